/*
 * Gives the shared store item its featured-banner side: which picture to load, with its default
 * and failure warning, and a fade-in as the reveal.
 */
#include "CrossPromoStoreFeatured.h"

#include "CrossPromoInfoLoader.h"

namespace Quillomar::CrossPromo {

// Returns the derived type, so a caller can chain without a cast.
CrossPromoStoreFeatured* CrossPromoStoreFeatured::Initialize(int index, LanguageCode language) {
    CrossPromoStoreItem::Initialize(index, language);
    return this;
}

void CrossPromoStoreFeatured::LoadData() {
    auto* loader = CrossPromoInfoLoader::Instance();
    CrossPromoGameInfo* game = loader ? loader->Game(Index) : nullptr;
    if (!game) return;
    m_hasFeatured = game->m_hasFeatured;
    LoadPictureAndTitle(game->m_featuredSpriteURL, Utilities::GetDefaultFeatured(),
                        Utilities::WarnFeaturedFailed);
}

void CrossPromoStoreFeatured::Show() {
    StartRoutine(CR_FadeIn(kRevealSeconds));
}

}  // namespace Quillomar::CrossPromo
