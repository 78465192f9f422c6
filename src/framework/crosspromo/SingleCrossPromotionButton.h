#pragma once
// A promotion button whose link and picture address are two remote values.
#include <string>

#include "CrossPromotionButton.h"

namespace Quillomar::CrossPromo {

// The remote keys of one promotion.
struct CrossPromoData {
    std::string m_link;   // the key whose value is the link
    std::string m_image;  // the key whose value is the picture's address
};

class SingleCrossPromotionButton : public CrossPromotionButton {
public:
    // Scene data.
    CrossPromoData m_crossPromo_Android;
    CrossPromoData m_crossPromo_iOS;  // the other mobile platform's; not read here

    const CrossPromoData& m_crossPromo() const { return m_crossPromo_Android; }

protected:
    bool GetRemoteConfigInfo(std::string& link, std::string& img_url) override;
};

}  // namespace Quillomar::CrossPromo
