/*
 * Gives each object a unique id and a shared alive flag that outlives it, and turns a run-time
 * type into a short class name for log lines.
 */
#include "Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

namespace {
uint64_t nextId = 1;
}

Object::Object() : id_(nextId++), alive_(std::make_shared<bool>(true)) {}
Object::~Object() {
    *alive_ = false;
}

std::string Object::className() const {
    return ClassName(typeid(*this));
}

std::string ClassName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // "ns::Foo<ns::Bar>" reads as "Foo".
    name = name.substr(0, name.find('<'));
    // Searched only after the cut, or the last "::" could be one inside the template arguments.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
