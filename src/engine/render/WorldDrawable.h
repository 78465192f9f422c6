#pragma once
// Base of what is drawn among the world's sprites (sprite renderers, particle emitters): a
// sorting layer by name and an order within it. Draw order is layer, then order, then creation.
#include <cstdint>
#include <string>

#include "engine/input/SortingKey.h"

namespace engine {

class WorldDrawable : public SortingKey {
public:
    WorldDrawable();
    ~WorldDrawable() override;

    const std::string& sortingLayerName() const { return layerName_; }
    // An unknown name warns once and draws on "Default".
    void SetSortingLayerName(std::string name);
    int sortingOrder() const override { return order_; }
    void SetSortingOrder(int order) { order_ = order; }
    int sortingLayerIndex() const override;
    // Ties of layer and order draw in creation order.
    uint64_t creation() const { return creation_; }

    // Draws through Graphics, in the Render phase.
    virtual void Draw() = 0;

protected:
    // Drawn while registered: components register while enabled.
    void StartDrawing();
    void StopDrawing();

private:
    std::string layerName_{"Default"};
    int order_ = 0;
    uint64_t creation_;
    mutable int layerIndex_ = 0;
    mutable unsigned layerGeneration_ = 0;
};

}  // namespace engine
