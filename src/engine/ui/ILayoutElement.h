#pragma once
// What a layout asks of an object's components: the sizes it would like along an axis
// (0 = x, 1 = y). Graphics and layout groups answer; an object with none has sizes 0.

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called deepest first before the sizes along `axis` are read; x is settled before y.
    virtual void CalculateLayoutInput(int axis) {}
    virtual float minSize(int axis) const { return 0; }
    virtual float preferredSize(int axis) const { return 0; }
    // Share of the spare room it takes when a layout hands out more than the preferred sizes.
    virtual float flexibleSize(int axis) const { return 0; }
};

}  // namespace engine
