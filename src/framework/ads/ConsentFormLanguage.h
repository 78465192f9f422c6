#pragma once
// Tells the consent SDK the game's language, at start and at every change, so that the consent
// form a parent reads speaks the language of the game behind it rather than the device's.
#include "engine/core/Component.h"

namespace Quillomar {

class ConsentFormLanguage : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
};

}  // namespace Quillomar
