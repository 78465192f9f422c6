#pragma once
// Shows the current language's text of `textCode` on the label of its object, and again after
// every language change. Backslash-n and backslash-r in a text become line breaks.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Quillomar {

class SetText : public engine::Component {
public:
    // Scene data. An empty code leaves the label as the scene set it.
    std::string textCode;
    // The label on the same object, unless set.
    engine::Ref<engine::Text> textComponent;

    const std::string& GetTextCode() const { return textCode; }
    // Shows the new code's text at once.
    void SetTextCode(const std::string& code);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void ApplyText(const std::string& text);

private:
    void CheckAndChangeText();
};

}  // namespace Quillomar
