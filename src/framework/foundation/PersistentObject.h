#pragma once
// Keeps its object alive across scene loads.
#include "engine/core/GameObject.h"

namespace Quillomar {

class PersistentObject : public engine::Component {
protected:
    void Start() override { engine::DontDestroyOnLoad(gameObject()); }
};

}  // namespace Quillomar
