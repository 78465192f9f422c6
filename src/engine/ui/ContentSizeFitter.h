#pragma once
// Sizes its own rectangle to what the object's layout elements ask for (a layout group's
// content, a text's lines), along the axes that have a fit mode.
#include "RectTransform.h"
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
    void SetVerticalFit(FitMode mode) { SetFit(1, mode); }

    void Awake() override { RectTransform::Of(gameObject()); }
    void OnEnable() override { SetDirty(); }

    // Re-measures the content below and resizes now, without waiting for the canvas.
    void SetLayoutHorizontal();
    void SetLayoutVertical();
    // Resizes along an axis from the layout input already calculated.
    void Fit(int axis);

private:
    void SetFit(int axis, FitMode mode);
    void SetDirty();

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
