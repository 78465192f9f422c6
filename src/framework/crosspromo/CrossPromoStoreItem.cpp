/*
 * Carries an item from covered to tappable. Awake locks the button and OnEnable puts up the cover;
 * Initialize then records which game it is and calls the subclass's LoadData, which can hand over
 * to LoadPictureAndTitle. Success leads to the subclass's Show and failure straight to CR_FadeIn,
 * whose end removes the cover and unlocks the button. The catalogue entry is looked up by Index
 * both when loading and on a tap, not kept in between.
 */
#include "CrossPromoStoreItem.h"

#include "CrossPromoInfoLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/parental/AgeVerification.h"

namespace Quillomar::CrossPromo {

void CrossPromoStoreItem::Validate() const {
    Require(m_gameIcon, "m_gameIcon");
    Require(m_background, "m_background");
    Require(m_gameNameText, "m_gameNameText");
    Require(m_fadeImg, "m_fadeImg");
    Require(m_button, "m_button");
}

void CrossPromoStoreItem::Awake() {
    if (m_button) {
        m_button->onClick.Add(this, &CrossPromoStoreItem::Click);
        m_button->SetInteractable(false);
    }
}

void CrossPromoStoreItem::OnEnable() {
    if (m_fadeImg) m_fadeImg->gameObject()->SetActive(true);
}

void CrossPromoStoreItem::OnDestroy() {
    if (m_button) m_button->onClick.Remove(this, &CrossPromoStoreItem::Click);
}

void CrossPromoStoreItem::Initialize(int index, LanguageCode systemLanguage) {
    StartRoutine(ResizeAfterFirstFrame());
    // Index and language have to be in place before LoadData, since the game and its title are
    // looked up by them.
    Index = index;
    m_systemLanguage = systemLanguage;
    LoadData();
}

void CrossPromoStoreItem::LoadPictureAndTitle(const std::string& url,
                                              std::shared_ptr<engine::Sprite> placeholder,
                                              void (*warn)(const std::string&)) {
    auto* loader = CrossPromoInfoLoader::Instance();
    CrossPromoGameInfo* game = loader ? loader->Game(Index) : nullptr;
    if (!game) return;
    // The answer can come after the item is gone, so both callbacks hold a Ref and test it before
    // touching the item.
    engine::Ref<CrossPromoStoreItem> self = this;
    Utilities::RequestImage(
        m_gameIcon.get(), url, std::move(placeholder),
        [self, url, warn] {
            warn(url);
            if (!self) return;
            self->SetHasImage(false);
            self->StartRoutine(self->CR_FadeIn(kRevealSeconds));
        },
        [self] {
            if (self) self->Show();
        });
    if (m_gameNameText) m_gameNameText->SetText(loader->GetGameName(Index, m_systemLanguage));
    if (m_background) m_background->SetColor(game->m_color);
}

engine::Routine CrossPromoStoreItem::ResizeAfterFirstFrame() {
    // NameAreaTop can depend on the item's laid-out size, so the title strip is placed at the end
    // of the frame.
    co_await engine::EndOfFrame();
    ResizeGameNameBox();
}

void CrossPromoStoreItem::ResizeGameNameBox() {
    auto* title =
        m_gameNameText ? engine::RectTransform::Of(m_gameNameText->gameObject()) : nullptr;
    if (!title) return;
    // A top of 0.23 gives the title the full width and the lowest 23% of the height; the zero size
    // delta and position make it fill those anchors exactly.
    title->SetAnchors({0, 0}, {1, NameAreaTop()});
    title->SetSizeDelta({0, 0});
    title->SetAnchoredPosition({0, 0});
}

engine::Routine CrossPromoStoreItem::CR_FadeIn(float duration) {
    float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        // Real time keeps the fade going while game time is paused. At 0.125 s of 0.5 s the
        // cover's alpha is 1 - 0.25 = 0.75.
        float t = engine::Time::realtimeSinceStartup() - start;
        if (t >= duration) break;
        if (m_fadeImg) m_fadeImg->SetColor({1, 1, 1, engine::Clamp01(1 - t / duration)});
        co_await engine::NextFrame();
    }
    if (m_fadeImg) m_fadeImg->gameObject()->SetActive(false);
    if (m_button) m_button->SetInteractable(true);
}

void CrossPromoStoreItem::Click() {
    OpenStoreLink();
}

void CrossPromoStoreItem::OpenStoreLink() {
    auto* loader = CrossPromoInfoLoader::Instance();
    CrossPromoGameInfo* game = loader ? loader->Game(Index) : nullptr;
    if (!game) return;
    bool fromBar = loader->storeThrough() == StoreThrough::BannerGame;
    std::string from = fromBar ? loader->ClickedBannerGame() : "StoreButton";
    // A visit through a banner takes link 0, others link 1. A pscn value already in the link is
    // replaced, not doubled.
    AgeVerification::OpenOutsideLink(
        Utilities::AddParamsToURL(game->m_links[fromBar ? 0 : 1], {{"pscn", from}}));
}

}  // namespace Quillomar::CrossPromo
