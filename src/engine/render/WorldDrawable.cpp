/*
 * Numbers drawables as they are created, adds them to and removes them from the Renderer, and
 * caches the index of their sorting layer.
 */
#include "WorldDrawable.h"

#include "Renderer.h"
#include "SortingLayers.h"

namespace engine {

namespace {
uint64_t NextCreation() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

WorldDrawable::WorldDrawable() : creation_(NextCreation()) {}

WorldDrawable::~WorldDrawable() {
    StopDrawing();
}

void WorldDrawable::SetSortingLayerName(std::string name) {
    layerName_ = std::move(name);
    layerGeneration_ = 0;
}

int WorldDrawable::sortingLayerIndex() const {
    // The name is searched again only when the layers' generation differs from the cached one.
    if (layerGeneration_ != SortingLayers::generation()) {
        layerIndex_ = SortingLayers::IndexOf(layerName_);
        layerGeneration_ = SortingLayers::generation();
    }
    return layerIndex_;
}

void WorldDrawable::StartDrawing() {
    Renderer::AddWorld(this);
}

void WorldDrawable::StopDrawing() {
    Renderer::RemoveWorld(this);
}

}  // namespace engine
