/*
 * Takes a bar tile from catalogue index to screen. Initialize stores the index and the tap action
 * and requests the first icon, Show starts the icon cycle and the fade, and DrowAttention adds a
 * pulse and a sway. The game's record is looked up again by Index whenever it is needed, so no
 * pointer into the loader's list is kept between calls.
 */
#include "CrossPromoBarGameBox.h"

#include <cmath>

#include "CrossPromoInfoLoader.h"
#include "Utilities.h"
#include "engine/core/Time.h"
#include "engine/util/Math.h"
#include "framework/events/EventManager.h"
#include "framework/parental/AgeVerification.h"

namespace Quillomar::CrossPromo {

void CrossPromoBarGameBox::Validate() const {
    Require(m_canvas, "m_canvas");
    Require(m_gameIcon, "m_gameIcon");
    Require(m_group, "m_group");
    Require(m_button, "m_button");
}

void CrossPromoBarGameBox::Awake() {
    if (m_button) m_button->onClick.Add(this, &CrossPromoBarGameBox::Click);
    // The tile stays transparent until Show starts the fade.
    if (m_group) m_group->alpha = 0;
}

void CrossPromoBarGameBox::OnDestroy() {
    if (m_button) m_button->onClick.Remove(this, &CrossPromoBarGameBox::Click);
}

CrossPromoBarGameBox* CrossPromoBarGameBox::Initialize(int index,
                                                       BannerGameClickAction redirectTo) {
    Index = index;
    m_redirectTo = redirectTo;
    LoadData();
    return this;
}

void CrossPromoBarGameBox::LoadData() {
    auto* loader = CrossPromoInfoLoader::Instance();
    CrossPromoGameInfo* game = loader ? loader->Game(Index) : nullptr;
    if (!game || !m_gameIcon) return;
    m_hasIcon = game->m_hasIcon;
    std::string url = game->m_iconSpritesURLs.empty() ? "" : game->m_iconSpritesURLs.front();
    // The failure callback can run after the tile is gone, so it tests the Ref before it writes to
    // the tile.
    engine::Ref<CrossPromoBarGameBox> self = this;
    Utilities::RequestImage(m_gameIcon.get(), url, Utilities::GetDefaultIcon(), [self, url] {
        Utilities::WarnIconFailed(url);
        if (self) self->m_hasIcon = false;
    });
}

void CrossPromoBarGameBox::Show() {
    auto* loader = CrossPromoInfoLoader::Instance();
    CrossPromoGameInfo* game = loader ? loader->Game(Index) : nullptr;
    // A cycle needs at least two icons; a single one stays as LoadData requested it.
    if (game && game->m_iconSpritesURLs.size() > 1)
        StartRoutine(Utilities::CR_IconAnimation(m_gameIcon, game->m_iconSpritesURLs));
    StartRoutine(CR_FadeIn(0.5f));
}

engine::Routine CrossPromoBarGameBox::CR_FadeIn(float duration) {
    float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        float elapsed = engine::Time::realtimeSinceStartup() - start;
        if (elapsed >= duration) break;
        if (m_group) m_group->alpha = engine::Clamp01(elapsed);
        co_await engine::NextFrame();
    }
    if (m_group) {
        m_group->alpha = 1;
        m_group->SetEnabled(false);
    }
}

void CrossPromoBarGameBox::DrowAttention() {
    if (m_canvas) {
        m_canvas->overrideSorting = true;
        m_canvas->sortingOrder = 20;
    }
    StartRoutine(CR_ZoomAnimation(0.25f));
    StartRoutine(CR_RotateAnimation(5));
}

engine::Routine CrossPromoBarGameBox::CR_ZoomAnimation(float maxScaleVariation) {
    float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        float t = engine::Time::realtimeSinceStartup() - start;
        // Maps the sine from -1..1 to 0..1, so the tile never shrinks below its normal size. With
        // a variation of 0.25 the scale is 1.125 at t = 0, 1.25 at 0.25 s and 1 at 0.75 s, one
        // pulse a second.
        float s = 1 + maxScaleVariation * (std::sin(2 * engine::kPi * t) + 1) / 2;
        transform()->SetLocalScale({s, s, s});
        co_await engine::NextFrame();
    }
}

engine::Routine CrossPromoBarGameBox::CR_RotateAnimation(float maxAngle) {
    float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        float t = engine::Time::realtimeSinceStartup() - start;
        // One full sway takes two seconds: with maxAngle 5 the angle is 5 at 0.5 s, 0 at 1 s and
        // -5 at 1.5 s.
        transform()->SetLocalRotation(maxAngle * std::sin(engine::kPi * t));
        co_await engine::NextFrame();
    }
}

void CrossPromoBarGameBox::Click() {
    auto* loader = CrossPromoInfoLoader::Instance();
    CrossPromoGameInfo* game = loader ? loader->Game(Index) : nullptr;
    if (!game) return;
    if (m_redirectTo == BannerGameClickAction::GAME) {
        OpenGameLink();
        return;
    }
    // Reached by the store route alone, as the GAME route has returned above. Passing the bundle
    // on makes the loader record the visit as coming from a banner game.
    if (auto* events = EventManager::Instance())
        events->Send("BannerClick", "Game", game->m_bundle);
    loader->GoToStoreScene(Index, game->m_bundle);
}

void CrossPromoBarGameBox::OpenGameLink() {
    auto* loader = CrossPromoInfoLoader::Instance();
    if (CrossPromoGameInfo* game = loader ? loader->Game(Index) : nullptr)
        AgeVerification::OpenOutsideLink(game->m_links[0]);
}

}  // namespace Quillomar::CrossPromo
