#pragma once
// Targets for buttons that change the language.
#include "SystemLanguage.h"
#include "engine/core/Component.h"

namespace Quillomar {

class SetLanguageCallbacks : public engine::Component {
public:
    // Through the listed languages, wrapping around at both ends.
    void PrevLanguage();
    void NextLanguage();
    void SetLanguage(SystemLanguage language);
};

}  // namespace Quillomar
