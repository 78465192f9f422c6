/*
 * Numbers objects from 1 and clears a shared alive flag when one is destroyed.
 */
#include "Object.h"

namespace engine {

namespace {
uint64_t nextId = 1;
}

Object::Object() : id_(nextId++), alive_(std::make_shared<bool>(true)) {}
Object::~Object() { *alive_ = false; }

}  // namespace engine
