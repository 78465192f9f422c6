#pragma once
// Children in a row or a column, `spacing` apart. By default they keep their own sizes; with
// child control a layout sets their size from their layout elements, and with force expand
// they share the spare room too.
#include "LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Assign(spacing_, spacing); }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlSize(bool width, bool height);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpand(bool width, bool height);

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform* child, int axis) const;
    // True when `axis` runs across the row or column rather than along it.
    bool Across(int axis) const { return (axis == 1) != vertical_; }
    float Padding(int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool forceExpand_[2] = {false, false};
};

}  // namespace engine
