/*
 * Puts one catalogue game's first icon and title on a grid tile. The shared Initialize calls back
 * LoadData here, whose picture request ends in Show when the icon arrives. Show then starts the
 * icon cycle, if there are several addresses, together with the fade that enables the tap.
 */
#include "CrossPromoStoreGameBox.h"

#include "CrossPromoInfoLoader.h"
#include "engine/ui/RectTransform.h"

namespace Quillomar::CrossPromo {

CrossPromoStoreGameBox* CrossPromoStoreGameBox::Initialize(int index, LanguageCode language) {
    CrossPromoStoreItem::Initialize(index, language);
    return this;
}

void CrossPromoStoreGameBox::LoadData() {
    auto* loader = CrossPromoInfoLoader::Instance();
    CrossPromoGameInfo* game = loader ? loader->Game(Index) : nullptr;
    if (!game) return;
    m_hasIcon = game->m_hasIcon;
    LoadPictureAndTitle(game->m_iconSpritesURLs.empty() ? "" : game->m_iconSpritesURLs.front(),
                        Utilities::GetDefaultIcon(), Utilities::WarnIconFailed);
}

void CrossPromoStoreGameBox::Show() {
    auto* loader = CrossPromoInfoLoader::Instance();
    CrossPromoGameInfo* game = loader ? loader->Game(Index) : nullptr;
    if (game && game->m_iconSpritesURLs.size() > 1)
        StartRoutine(Utilities::CR_IconAnimation(m_gameIcon, game->m_iconSpritesURLs));
    StartRoutine(CR_FadeIn(kRevealSeconds));
}

float CrossPromoStoreGameBox::NameAreaTop() const {
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!rect || rect->rect().height <= 0) return 0;
    // Leaves a square of the tile's own width at the top and gives the title the rest: 100 wide by
    // 130 high gives 1 - 100/130, about 0.23.
    return 1 - rect->rect().width / rect->rect().height;
}

}  // namespace Quillomar::CrossPromo
