#pragma once
// Shows one language's name as that language writes it (the text of `textCode` in its own
// column): the label of a language selector's panel, the same whatever language is current.
#include <string>

#include "SystemLanguage.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Quillomar {

class NativeLanguageName : public engine::Component {
public:
    // Scene data.
    SystemLanguage language = SystemLanguage::English;
    std::string textCode = "language_name";
    // The label on the same object, unless set.
    engine::Ref<engine::Text> textComponent;

protected:
    void Start() override;
};

}  // namespace Quillomar
