#pragma once
// Shorthands for building screens: canvases at the game's reference resolution, and images,
// labels and buttons placed by anchor, position and size in canvas units.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/popups/Popup.h"

namespace app::ui {

// The layout every screen is designed at.
constexpr engine::Vector2 kReference{1280, 720};
// A button in a corner of the screen: its size, and its centre's distance from both edges.
constexpr engine::Vector2 kCornerButtonSize{130, 130};
constexpr float kCornerInset = 85;
// The smallest a localized label shrinks to, as a share of its size, so that it fits its box.
constexpr float kLeastTextShare = 0.6f;
// How far a corner button steps towards the middle of an upright screen, clear of the row
// beside it (the menu's arrows at the bottom, the promotion bar at the top).
constexpr float kUprightStep = 150;

// A root canvas with input.
engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder,
                           engine::Transform* parent = nullptr);
// A rectangle anchored at `anchor` of its parent (0..1), its centre `position` away from it.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// Covers its parent.
engine::RectTransform* Fill(const std::string& name, engine::Transform* parent);
// Covers the screen's safe area, inside a root canvas: the place for buttons at its edges.
engine::Transform* SafeArea(engine::Canvas* canvas);
// A sprite under assets/sprites/, keeping its proportions.
engine::Image* Picture(engine::RectTransform* box, const std::string& sprite);
engine::Image* Tint(engine::RectTransform* box, engine::Color color);
engine::Text* Label(engine::RectTransform* box, const std::string& text, float size,
                    engine::Color color = engine::Color::Hex(0x3a2a4a),
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// Makes the object a button that clicks when tapped, as every button of the game does.
engine::Button* Clickable(engine::GameObject* go);
// A picture that reacts to taps.
engine::Button* PictureButton(const std::string& name, engine::Transform* parent,
                              engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size, const std::string& sprite);
// A label that shows its text code's text in the current language, shrinking (best fit) when a
// language's text would not fit its box.
engine::Text* LocalizedLabel(engine::RectTransform* box, const std::string& textCode,
                             const std::string& english, float size, engine::Color color);
// A popup on its own canvas, hidden until it opens: the dimmed stack puts it above the screen.
// `panel` is its framed middle.
// On an upright screen the button's box sits `by` from where it was placed.
void StepWhenUpright(engine::Button* button, engine::Vector2 by);

Quillomar::Popup* MakePopup(const std::string& name, engine::Vector2 size,
                            engine::RectTransform*& panel, engine::Transform* parent = nullptr);

}  // namespace app::ui
