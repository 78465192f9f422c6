#pragma once
// The display record of one catalogue game, owned by the loader; screens refer to it by index.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Math.h"

namespace Quillomar::CrossPromo {

struct CrossPromoGameInfo {
    std::string m_bundle = "MissingGameBundle";
    std::vector<std::string> m_iconSpritesURLs;
    std::string m_featuredSpriteURL;
    std::array<std::string, 2> m_links;  // 0: from the bar, 1: from the store
    engine::Color m_color = engine::Color::white();
    int m_indexInRetrievedList = 0;
    bool m_hasIcon = true;
    bool m_hasFeatured = false;
    bool m_isFeaturedReady = false;

    // "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA", or one of a few colour names; all four
    // components 0 for any other text.
    static engine::Color ParseColor(std::string_view text);
};

}  // namespace Quillomar::CrossPromo
