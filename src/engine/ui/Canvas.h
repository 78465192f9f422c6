#pragma once
// A screen-space UI layer. Its rectangle covers the game view at a scale that keeps the layout's
// proportions at any window size: with a reference resolution, one canvas unit is
// `scaleFactor()` pixels, matching the width (0), the height (1) or a blend of both; without
// one, a unit is a pixel. Canvases draw after the world, in sorting order, each drawing its
// graphics in hierarchy order (depth first, later siblings on top).
//
// A canvas below another one is part of it, unless it overrides the sorting: then it draws
// and takes pointer hits on its own, at its own sorting order (its layout stays its parent's).
// Layout runs when something below changed (a flagged rectangle, an object switched on or off,
// moved or reordered, a new screen size); a steady frame only checks.
//
// In camera mode a root canvas shows through its camera: it draws and takes pointer hits only
// while that camera is enabled; without a camera it shows as an overlay.
#include <cstdint>
#include <utility>

#include "RectTransform.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Canvas : public Component, public Overlay {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Zero: no scaling.
    Vector2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0;

    // Pixels per canvas unit.
    float scaleFactor() const;
    bool isRootCanvas() const;
    // The canvas that lays this one out: the topmost canvas above it, or itself.
    const Canvas* rootCanvas() const;
    Canvas* rootCanvas() { return const_cast<Canvas*>(std::as_const(*this).rootCanvas()); }
    // Whether it draws itself rather than as part of a canvas above.
    bool drawsOnItsOwn() const;
    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }

    // Brings the layout of the root canvas up to date.
    void Refresh();
    // The object of the topmost raycast target drawn by this canvas under the point.
    GameObject* Raycast(Vector2 screenPoint);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    int sortOrder() const override { return sortingOrder; }
    void Draw() override;

private:
    void DriveRootRect();
    static void Scan(RectTransform* node, uint64_t depth, bool& dirty, uint64_t& hash);
    static void Settle(RectTransform* node, const Rect& parent);
    void DrawTree(Transform* t, float alpha);
    GameObject* HitTree(Transform* t, Vector2 point, bool blocks);
    // In camera mode, with its camera switched off.
    bool hiddenByCamera() const;
    // Objects drawn by another canvas, or hidden with their canvas switched off.
    bool SkipsSubtree(const GameObject* go) const;

    uint64_t layoutHash_ = 0;
};

}  // namespace engine
