/*
 * Turns one remote configuration value into a weighted list of promotions and chooses the one the
 * button offers. GetRemoteConfigInfo drives the work: ParseList reads the text, PickRandom sorts
 * the list and draws from it, and the result goes out through link and img_url. The pick is also
 * kept in currentCrossPromotion, from which OpenLink later takes the name it reports.
 */
#include "MultipleCrossPromotionButton.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "framework/events/EventManager.h"
#include "framework/events/FirebaseManager.h"

namespace Quillomar::CrossPromo {

std::optional<std::vector<CrossPromotionJson>> MultipleCrossPromotionButton::ParseList(
    const std::string& text) {
    std::string error;
    auto document = text.empty() ? std::nullopt : engine::ParseJson(text, error);
    if (!document || !document->is_array()) return std::nullopt;
    std::vector<CrossPromotionJson> list;
    for (const auto& item : *document) {
        if (!item.is_object()) continue;
        CrossPromotionJson promotion;
        // A missing or non-string value leaves the field empty; the promotion is still listed.
        auto text_of = [&](const char* key, std::string& field) {
            if (auto it = item.find(key); it != item.end() && it->is_string()) field = *it;
        };
        text_of("link", promotion.link);
        text_of("img", promotion.img);
        text_of("nombre", promotion.nombre);
        // The clamp comes before the cast so that a huge number cannot overflow int; fractions are
        // cut, so 12.7 becomes 12 and 0.5 becomes 0.
        if (auto it = item.find("prob"); it != item.end() && it->is_number())
            promotion.prob = int(std::clamp(it->get<double>(), 0.0, 1e9));
        list.push_back(std::move(promotion));
    }
    return list;
}

// The list must not be empty, which GetRemoteConfigInfo checks beforehand. With weights 10, 30 and
// 60 and r = 0.5, x starts at 50, falls to 40, then 10, then -50, so the third is returned.
const CrossPromotionJson& MultipleCrossPromotionButton::Pick(
    std::vector<CrossPromotionJson>& promotions, float r) {
    std::stable_sort(promotions.begin(), promotions.end(),
                     [](const auto& a, const auto& b) { return a.prob < b.prob; });
    float total = 0;
    for (const auto& p : promotions) total += float(std::max(p.prob, 0));
    float x = total * r;
    for (const auto& p : promotions) {
        x -= float(std::max(p.prob, 0));
        if (x <= 0) return p;
    }
    // Reached only if float rounding leaves x slightly above 0 after the last weight.
    return promotions.back();
}

// A float holds 24 bits exactly, so the quotient cannot round up to 1.
const CrossPromotionJson& MultipleCrossPromotionButton::PickRandom(
    std::vector<CrossPromotionJson>& promotions) {
    // In [0, 1): 24 random bits.
    return Pick(promotions, float(engine::Random::Next() >> 40) / float(1 << 24));
}

bool MultipleCrossPromotionButton::GetRemoteConfigInfo(std::string& link, std::string& img_url) {
    FirebaseManager* firebase = FirebaseManager::Instance();
    auto list = ParseList(firebase ? firebase->GetValue(remoteConfig_key_android) : "");
    if (!list || list->empty()) {
        engine::Log::Error("RemoteConfig key '{0}' does not exist", remoteConfig_key_android);
        return false;
    }
    crossPromotions = std::move(*list);
    // The optional stores a copy, so the pick does not depend on later changes to crossPromotions.
    currentCrossPromotion = PickRandom(crossPromotions);
    link = currentCrossPromotion->link;
    img_url = currentCrossPromotion->img;
    return true;
}

void MultipleCrossPromotionButton::OpenLink() {
    CrossPromotionButton::OpenLink();
    if (currentCrossPromotion)
        if (auto* events = EventManager::Instance())
            events->Send("more_games", "game", currentCrossPromotion->nombre);
}

}  // namespace Quillomar::CrossPromo
