/*
 * Throws a ring of interface images outwards from the point of each press. The images are a fixed
 * set from the scene, hidden at the start and reused: a press restarts them all at the touched
 * point and tweens position, scale and alpha together, and the end of the fade hides them again.
 */
#include "ScreenSparkle.h"

#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Vector2;

void ScreenSparkle::Start() {
    for (const auto& spark : _Sparks)
        if (spark) spark->gameObject()->SetActive(false);
}

void ScreenSparkle::Update() {
    if (engine::Input::GetMouseButtonDown(0)) Burst(engine::Input::mousePosition().xy());
}

void ScreenSparkle::Burst(Vector2 screen) {
    auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    auto* root = canvas ? canvas->rootCanvas()->rectTransform() : nullptr;
    if (!root || _Sparks.empty()) return;
    // Turns screen pixels into canvas units from the canvas's lower left corner: at scale factor
    // 2, a press 300 pixels right of it gives x 150.
    Vector2 at = (screen - root->ScreenRect().min()) * (1 / canvas->scaleFactor());
    for (size_t i = 0; i < _Sparks.size(); ++i) {
        engine::Image* spark = _Sparks[i].get();
        if (!spark) continue;
        auto* box = engine::RectTransform::Of(spark->gameObject());
        // Spaces the sparks evenly round the circle by index: of 8 sparks, number 2 gets pi/2 and
        // flies straight up.
        float angle = 2 * std::numbers::pi_v<float> * float(i) / float(_Sparks.size());
        Vector2 to = at + Vector2{std::cos(angle), std::sin(angle)} * kSpread;
        // The fade targets the image and the move its object, so both are cleared; an old fade
        // ending late would hide the restarted spark.
        engine::Tween::KillAll(spark);
        engine::Tween::KillAll(spark->gameObject());
        spark->gameObject()->SetActive(true);
        box->SetAnchoredPosition(at);
        box->transform()->SetLocalScale({1, 1, 1});
        spark->SetColor(engine::Color::white());
        engine::Tween::To(
            spark->gameObject(), [box] { return box->anchoredPosition(); },
            [box](Vector2 p) { box->SetAnchoredPosition(p); }, to, kSeconds)
            .SetEase(engine::Ease::OutQuad);
        engine::Tweens::Scale(box->transform(), 0.3f, kSeconds);
        engine::Tweens::Fade(spark, 0, kSeconds).OnComplete([spark] {
            spark->gameObject()->SetActive(false);
        });
    }
}

void ScreenSparkle::Validate() const {
    RequireItems(_Sparks, "_Sparks");
}

}  // namespace game
