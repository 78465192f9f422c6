/*
 * Builds screen pieces as objects with components, each helper handing back the part its caller
 * goes on to adjust. Box and Fill make a rectangle; Picture, Tint, Label and Clickable then add to
 * an object that exists already, so the rectangle comes first and its graphic after it.
 * PictureButton, LocalizedLabel and MakePopup chain these steps. A popup's motion lives in
 * callbacks on its open and close events, which share one CanvasGroup and end each other's tweens
 * before they start their own.
 */
#include "Ui.h"

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PortraitPlacement.h"
#include "engine/ui/SafeArea.h"
#include "framework/audio/OnClickSound.h"
#include "framework/localization/SetText.h"

namespace app::ui {

using namespace engine;

Canvas* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    RectTransform::Of(go);  // at once: a canvas made inside a template wakes only later
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->referenceResolution = kReference;
    // Width and height count equally when the screen's shape differs from the reference.
    canvas->matchWidthOrHeight = 0.5f;
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    // Both anchors sit on one point, so the size delta is the box's whole size and does not grow
    // with the parent.
    rect->SetAnchors(anchor, anchor);
    // The centre pivot makes `position` that of the box's centre: a corner button 130 wide, placed
    // 85 from the edge, leaves 85 - 65 = 20 units free.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Fill(const std::string& name, Transform* parent) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->Stretch();
    return rect;
}

Transform* SafeArea(Canvas* canvas) {
    RectTransform* rect = Fill("SafeArea", canvas->transform());
    // The engine:: is needed: inside this namespace the plain name means this function, not the
    // component.
    rect->gameObject()->AddComponent<engine::SafeArea>();
    return rect->transform();
}

Image* Picture(RectTransform* box, const std::string& sprite) {
    auto* image = box->gameObject()->AddComponent<Image>();
    image->SetSprite(Sprite::Load("sprites/" + sprite));
    image->preserveAspect = true;
    return image;
}

Image* Tint(RectTransform* box, Color color) {
    auto* image = box->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* Label(RectTransform* box, const std::string& text, float size, Color color,
            TextAnchor alignment) {
    auto* label = box->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

Button* Clickable(GameObject* go) {
    auto* button = go->AddComponent<Button>();
    go->AddComponent<Quillomar::OnClickSound>()->audioName = "click";
    return button;
}

Button* PictureButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                      Vector2 size, const std::string& sprite) {
    auto* box = Box(name, parent, anchor, position, size);
    auto* image = Picture(box, sprite);
    auto* button = Clickable(box->gameObject());
    button->targetGraphic = image;
    return button;
}

// The English is the text the label starts with. At size 40 it may shrink to 40 x 0.6 = 24 and no
// further.
Text* LocalizedLabel(RectTransform* box, const std::string& textCode, const std::string& english,
                     float size, Color color) {
    Text* label = Label(box, english, size, color);
    // Translations run longer than the English: each shrinks to its box rather than overflow.
    label->SetBestFit(size * kLeastTextShare);
    box->gameObject()->AddComponent<Quillomar::SetText>()->textCode = textCode;
    return label;
}

namespace {

// Scales of the panel: it opens from 0.8 up to 1 and closes from 1 down to 0.9.
constexpr float kPopupFrom = 0.8f, kPopupTo = 0.9f;
constexpr float kPopupOpenSeconds = 0.2f, kPopupCloseSeconds = 0.15f;

// A popup grows in from a little smaller and fades in, and shrinks a little and fades out; it
// takes no taps while it goes.
void PopupMotion(Quillomar::Popup* popup, RectTransform* panel) {
    GameObject* shown = popup->gameObject();
    auto* group = shown->AddComponent<CanvasGroup>();
    Transform* box = panel->transform();
    // Copied into both callbacks below, which outlive this call. The group is the tween's target,
    // so killing the group's tweens ends a fade.
    auto fade = [group](float alpha, float duration) {
        return Tween::To(
            group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
            duration);
    };
    popup->OnOpenAnimation.Add([shown, group, box, fade] {
        // A close may still be running, and its completion would hide the popup that has just been
        // opened again.
        Tween::KillAll(group);
        Tween::KillAll(box->gameObject());
        shown->SetActive(true);
        // Opening starts from the same pose whatever came before: a close leaves the group at
        // alpha 0 and the panel at 0.9, and an interrupted one leaves them somewhere between.
        group->alpha = 0;
        group->blocksRaycasts = true;
        box->SetLocalScale({kPopupFrom, kPopupFrom, 1});
        fade(1, kPopupOpenSeconds);
        // OutBack swings a little past full size before it settles at 1.
        Tweens::Scale(box, 1, kPopupOpenSeconds).SetEase(Ease::OutBack);
    });
    popup->OnCloseAnimation.Add([shown, group, box, fade] {
        Tween::KillAll(group);
        Tween::KillAll(box->gameObject());
        // The object stays active for the 0.15 s of the fade, so input is cut here and not by
        // hiding it.
        group->blocksRaycasts = false;
        // Hidden only once the fade is done; doing it at once would cut the motion off.
        fade(0, kPopupCloseSeconds).OnComplete([shown] { shown->SetActive(false); });
        Tweens::Scale(box, kPopupTo, kPopupCloseSeconds).SetEase(Ease::InQuad);
    });
}

}  // namespace

// Reads the button's position as it is now, so call this after placing it; a later move does not
// carry over. A button at x = 85 stepped by 150 stands at 235 on an upright screen.
void StepWhenUpright(Button* button, Vector2 by) {
    auto* box = RectTransform::Of(button->gameObject());
    box->gameObject()->AddComponent<PortraitPlacement>()->portraitPosition =
        box->anchoredPosition() + by;
}

Quillomar::Popup* MakePopup(const std::string& name, Vector2 size, RectTransform*& panel,
                            Transform* parent) {
    Canvas* canvas = MakeCanvas(name, 1000, parent);
    auto* popup = canvas->gameObject()->AddComponent<Quillomar::Popup>();
    popup->_canvas = canvas;
    // MakeCanvas has already added the raycaster, so it is there to be found.
    popup->_raycaster = canvas->GetComponent<GraphicRaycaster>();
    panel = Box("Panel", canvas->transform(), {0.5f, 0.5f}, {}, size);
    // The frame stretches to the panel's size, whatever the sprite's own proportions.
    Picture(panel, "ui/panel")->preserveAspect = false;
    PopupMotion(popup, panel);
    // The open callback set up by PopupMotion is what makes it active again.
    canvas->gameObject()->SetActive(false);
    return popup;
}

}  // namespace app::ui
