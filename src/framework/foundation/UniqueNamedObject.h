#pragma once
// Marks an object that must exist once per name; see UniqueNamedObjectInstancer.
#include "engine/core/GameObject.h"

namespace Quillomar {

class UniqueNamedObject : public engine::Component {};

}  // namespace Quillomar
