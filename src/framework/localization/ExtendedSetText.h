#pragma once
// A localized text between a fixed prefix and suffix, such as "(" and ")".
#include "SetText.h"

namespace Quillomar {

class ExtendedSetText : public SetText {
public:
    // Scene data.
    std::string _prefixText;
    std::string _suffixText;

protected:
    void ApplyText(const std::string& text) override {
        SetText::ApplyText(_prefixText + text + _suffixText);
    }
};

}  // namespace Quillomar
