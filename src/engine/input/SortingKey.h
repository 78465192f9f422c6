#pragma once
// Where an object is drawn in the stack, for picking the topmost collider under the pointer. The
// object's renderer implements it; an object without one counts as layer 0, order 0.
namespace engine {

class SortingKey {
public:
    virtual ~SortingKey() = default;
    // The sorting layer's place in draw order: higher is drawn later, so on top.
    virtual int sortingLayerIndex() const = 0;
    // Order within the layer: higher is on top.
    virtual int sortingOrder() const = 0;
};

}  // namespace engine
