#pragma once
// Base of what a canvas draws (images, texts): a colour, a tint that buttons and toggles set,
// and whether the pointer can hit it. Drawn in screen pixels by its canvas, in hierarchy order.
#include "ILayoutElement.h"
#include "RectTransform.h"
#include "engine/core/Component.h"
#include "engine/render/Graphics.h"
#include "engine/util/Math.h"

namespace engine {

class Graphic : public Component, public ILayoutElement {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Multiplies the colour; the looks of a button's states, kept apart from the colour so a
    // fade of the colour and a press do not undo each other.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // Whether a pointer over it hits it.
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    void Awake() override { RectTransform::Of(gameObject()); }
    // What layouts measure changes with it.
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

    // Draws with the alpha of the canvas groups above multiplied in.
    virtual void Draw(float groupAlpha) = 0;
    virtual bool Raycast(Vector2 screenPoint) const;

protected:
    Color DrawColor(float groupAlpha) const;
    // Where a part of the rectangle (in its own space, pivot at the origin) goes on screen.
    Placement PlacementOf(const Rect& local) const;
    void SetLayoutDirty();

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
};

}  // namespace engine
