#include "Ui.h"

#include "engine/render/Sprite.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SafeArea.h"

namespace app::ui {

using namespace engine;

Canvas* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    RectTransform::Of(go);  // at once: a canvas made inside a template wakes only later
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->referenceResolution = kReference;
    canvas->matchWidthOrHeight = 0.5f;
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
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

Button* PictureButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                      Vector2 size, const std::string& sprite) {
    auto* box = Box(name, parent, anchor, position, size);
    auto* image = Picture(box, sprite);
    auto* button = box->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

}  // namespace app::ui
