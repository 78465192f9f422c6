#pragma once
// Base of everything that lives in a scene and can be destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// A class name without namespaces or template arguments, for log lines.
std::string ClassName(const std::type_info& type);

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t instanceId() const { return id_; }
    // The run-time class name without namespaces, for log lines.
    std::string className() const;
    // Shared with every Ref to this object; false once it is destroyed.
    const std::shared_ptr<bool>& aliveFlag() const { return alive_; }
    // Destroy was requested and takes effect at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

protected:
    friend class World;
    void MarkDestroyPending() { destroyPending_ = true; }

private:
    uint64_t id_;
    std::shared_ptr<bool> alive_;
    bool destroyPending_ = false;
};

// The engine object behind a pointer, or none when its class is not one.
template <typename T>
const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return p;
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const Object*>(p);
    else
        return nullptr;
}

}  // namespace engine
