#pragma once
// Marks an object that must exist once per name; see UniqueNamedObjectInstancer.
#include "engine/GameObject.h"

namespace Quillomar {

class UniqueNamedObject : public engine::Component {};

}  // namespace Quillomar
