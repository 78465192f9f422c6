#pragma once
// The ears of the scene: the mix is heard only while an AudioListener is active and enabled.
// Disabling the only one silences everything (sounds still play, unheard).
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
