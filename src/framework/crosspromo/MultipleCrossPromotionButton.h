#pragma once
// A promotion button that picks one of a remote list of promotions at random, weighted by their
// probabilities, and reports taps as "more_games".
#include <optional>
#include <string>
#include <vector>

#include "CrossPromotionButton.h"

namespace Quillomar::CrossPromo {

struct CrossPromotionJson {
    std::string link;
    std::string img;
    int prob = 0;
    std::string nombre;
};

class MultipleCrossPromotionButton : public CrossPromotionButton {
public:
    // Scene data.
    std::string remoteConfig_key_android;
    std::string remoteConfig_key_ios;  // the other mobile platform's; not read here

    std::vector<CrossPromotionJson> crossPromotions;
    std::optional<CrossPromotionJson> currentCrossPromotion;

    const std::string& remoteConfig_key() const { return remoteConfig_key_android; }
    void OpenLink() override;

    // The list of a remote value; none when it is not a JSON array.
    static std::optional<std::vector<CrossPromotionJson>> ParseList(const std::string& text);
    // Sorts by ascending weight and picks for r in [0, 1): the first promotion after whose
    // weight the rest of W * r is no longer above 0. Negative weights count as 0.
    static const CrossPromotionJson& Pick(std::vector<CrossPromotionJson>& promotions, float r);

    // Pick with r drawn from the engine's generator.
    static const CrossPromotionJson& PickRandom(std::vector<CrossPromotionJson>& promotions);

protected:
    bool GetRemoteConfigInfo(std::string& link, std::string& img_url) override;
};

}  // namespace Quillomar::CrossPromo
