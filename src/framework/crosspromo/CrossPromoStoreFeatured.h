#pragma once
// The store's wide banner of the featured game, with its title in the strip below.
#include "CrossPromoStoreItem.h"

namespace Quillomar::CrossPromo {

class CrossPromoStoreFeatured : public CrossPromoStoreItem {
public:
    bool m_hasFeatured = false;
    bool HasFeatured() const { return m_hasFeatured; }
    CrossPromoStoreFeatured* Initialize(int index, LanguageCode systemLanguage);
    void Show() override;

protected:
    void LoadData() override;
    float NameAreaTop() const override { return 0.2f; }
    void SetHasImage(bool has) override { m_hasFeatured = has; }
};

}  // namespace Quillomar::CrossPromo
