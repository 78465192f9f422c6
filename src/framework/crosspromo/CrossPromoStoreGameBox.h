#pragma once
// A game's tile in the store: its icon (cycling when it has several) above its title.
#include "CrossPromoStoreItem.h"

namespace Quillomar::CrossPromo {

class CrossPromoStoreGameBox : public CrossPromoStoreItem {
public:
    bool m_hasIcon = true;
    bool HasIcon() const { return m_hasIcon; }
    CrossPromoStoreGameBox* Initialize(int index, LanguageCode systemLanguage);
    void Show() override;

protected:
    void LoadData() override;
    float NameAreaTop() const override;
    void SetHasImage(bool has) override { m_hasIcon = has; }
};

}  // namespace Quillomar::CrossPromo
