#pragma once
// Keeps its object only on the platforms it is meant for; this build is the Android one.
#include "engine/core/GameObject.h"

namespace Quillomar {

class ActivateOnBuildTarget : public engine::Component {
public:
    // Scene data.
    bool android = true;
    bool iOS = false;
    bool webGL = false;

protected:
    void Awake() override { gameObject()->SetActive(android); }
};

}  // namespace Quillomar
