/*
 * Lays out, draws and hit-tests a tree of interface objects. Refresh sizes the root rectangle to
 * the screen, scans the tree for changes and, only if it finds some, rebuilds the layout and
 * settles the rectangles from the top down. Draw and Raycast both refresh first, then walk the
 * tree with the same skipping rules, one forwards and the other backwards. Nested canvases leave
 * layout to the topmost one, which keeps the hash of the last layout.
 */
#include "Canvas.h"

#include <cmath>

#include "CanvasGroup.h"
#include "Graphic.h"
#include "LayoutRebuilder.h"
#include "RectMask.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
// The multiplication makes the order count, so swapping two siblings changes the hash.
uint64_t Mix(uint64_t hash, uint64_t value) {
    return (hash ^ value) * 1099511628211ull;
}
const RectMask* MaskOf(const GameObject* go) {
    auto* mask = go->GetComponent<RectMask>();
    return mask && mask->isActiveAndEnabled() ? mask : nullptr;
}
}  // namespace

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    Vector2 ref = root->referenceResolution;
    int width = Screen::width(), height = Screen::height();
    if (ref.x <= 0 || ref.y <= 0 || width <= 0 || height <= 0) return 1;
    // Blended in log space, so halving one side and doubling the other cancel out.
    float logWidth = std::log2(width / ref.x), logHeight = std::log2(height / ref.y);
    // With a 1920x1080 reference on a 960x2160 screen the logs are -1 and 1; a match of 0.5 blends
    // them to 0, a factor of 1. A match of 0 follows the width alone, 1 the height.
    return std::exp2(Lerp(logWidth, logHeight, Clamp01(root->matchWidthOrHeight)));
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::hiddenByCamera() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera &&
           !root->worldCamera->isActiveAndEnabled();
}

bool Canvas::drawsOnItsOwn() const {
    return isActiveAndEnabled() && (overrideSorting || isRootCanvas()) && !hiddenByCamera();
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}
void Canvas::OnEnable() {
    // Nested canvases register too; drawsOnItsOwn decides at each draw, so overrideSorting can
    // change without registering again.
    Renderer::AddOverlay(this);
    // Rectangles read before the first layout already see the screen.
    if (isRootCanvas()) DriveRootRect();
}
void Canvas::OnDisable() {
    Renderer::RemoveOverlay(this);
}

void Canvas::LateUpdate() {
    if (isRootCanvas()) Refresh();
}

void Canvas::DriveRootRect() {
    RectTransform* rect = rectTransform();
    float scale = scaleFactor();
    Vector2 screen{float(Screen::width()), float(Screen::height())};
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / scale);
    Transform* t = transform();
    t->SetPosition({screen.x / 2, screen.y / 2, 0});
    t->SetRotation(0);
    // Divides out the parent's scale so that the world scale equals the factor; an axis with zero
    // parent scale skips the division.
    Vector3 above = t->parent() ? t->parent()->lossyScale() : Vector3::one();
    t->SetLocalScale({above.x ? scale / above.x : scale, above.y ? scale / above.y : scale, 1});
}

void Canvas::Refresh() {
    Canvas* root = rootCanvas();
    if (root != this) return root->Refresh();
    if (!isActiveAndEnabled()) return;
    DriveRootRect();
    RectTransform* rect = rectTransform();
    bool dirty = false;
    uint64_t hash = 14695981039346656037ull;
    Scan(rect, 0, dirty, hash);
    if (!dirty && hash == layoutHash_) return;
    layoutHash_ = hash;
    LayoutRebuilder::Rebuild(rect);
    // The layout flags what it moved; placing everything settles those flags as well.
    rect->TakeLayoutDirty();
    Rect own = rect->rect();
    rect->ForEachActiveChild([&](RectTransform* child) { Settle(child, own); });
}

void Canvas::Scan(RectTransform* node, uint64_t depth, bool& dirty, uint64_t& hash) {
    // Taken at each visited node even when dirty is already set, or a leftover flag would force
    // another layout at the next refresh.
    dirty |= node->TakeLayoutDirty();
    hash = Mix(hash, node->gameObject()->instanceId() * 64 + depth);
    node->ForEachActiveChild([&](RectTransform* child) { Scan(child, depth + 1, dirty, hash); });
}

void Canvas::Settle(RectTransform* node, const Rect& parent) {
    // A node must be placed before its children, which follow its new rectangle. The flag is taken
    // afterwards so that this placement does not count as a change.
    node->FollowParent(parent);
    node->TakeLayoutDirty();
    Rect own = node->RectIn(parent);
    node->ForEachActiveChild([&](RectTransform* child) { Settle(child, own); });
}

bool Canvas::SkipsSubtree(const GameObject* go) const {
    if (!go->activeSelf()) return true;
    auto* canvas = go->GetComponent<Canvas>();
    // An overriding canvas draws its tree by itself, and a disabled one hides it. The test against
    // this lets an overriding canvas still walk its own root.
    return canvas && canvas != this && (canvas->overrideSorting || !canvas->enabled());
}

void Canvas::Draw() {
    if (!drawsOnItsOwn() || !Graphics::drawing()) return;
    Refresh();
    DrawTree(transform(), 1);
}

void Canvas::DrawTree(Transform* t, float alpha) {
    GameObject* go = t->gameObject();
    if (SkipsSubtree(go)) return;
    if (auto* group = go->GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled())
        alpha = group->EffectiveAlpha(alpha);
    if (auto* graphic = go->GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled())
        graphic->Draw(alpha);
    const RectMask* mask = MaskOf(go);
    // Pushed after the object's own graphic is drawn, so the mask clips only its children.
    if (mask) Graphics::PushClip(mask->clipRect());
    for (Transform* child : t->children()) DrawTree(child, alpha);
    if (mask) Graphics::PopClip();
}

GameObject* Canvas::Raycast(Vector2 screenPoint) {
    if (!drawsOnItsOwn()) return nullptr;
    Refresh();
    return HitTree(transform(), screenPoint, true);
}

GameObject* Canvas::HitTree(Transform* t, Vector2 point, bool blocks) {
    GameObject* go = t->gameObject();
    if (SkipsSubtree(go)) return nullptr;
    // Below a group that lets clicks through, blocks is false; a child group that blocks and
    // ignores its parents turns it back on, so the walk cannot stop early.
    if (auto* group = go->GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled())
        blocks = group->blocksRaycasts && (blocks || group->ignoreParentGroups);
    // Last drawn is on top; nothing outside a mask is hit.
    const RectMask* mask = MaskOf(go);
    const auto& children = t->children();
    if (!mask || mask->clipRect().Contains(point))
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (GameObject* hit = HitTree(*it, point, blocks)) return hit;
    auto* graphic = go->GetComponent<Graphic>();
    if (blocks && graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget &&
        graphic->Raycast(point))
        return go;
    return nullptr;
}

}  // namespace engine
