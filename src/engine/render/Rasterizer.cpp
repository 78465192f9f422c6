/*
 * Each sprite and width under way has one job and a shared frame number, which later requests
 * refresh and the worker reads. Results come back through a locked list, and TakeDone clears their
 * keys so that they can be requested again.
 */
#include "Rasterizer.h"

#include "engine/core/Drivers.h"
#include "engine/render/Sprite.h"

namespace engine {

void Rasterizer::Request(const Sprite& sprite, int width, int64_t frame) {
    if (!sprite.isVector()) return;
    auto [it, added] = underWay_.try_emplace({sprite.id(), width});
    if (!added) {
        it->second->store(frame);
        return;
    }
    it->second = std::make_shared<Asked>(frame);
    worker_.Post([id = sprite.id(), name = sprite.name(), width, asked = it->second, now = frame_,
                  document = sprite.document(), codec = Drivers::Get().images,
                  finished = finished_] {
        Done done{id, name, width, std::nullopt};
        // Last asked for in frame 10, it is still rasterised in frame 12 but not in 13. A dropped
        // job reports back too, or its key would stay under way for good.
        if (now->load() - asked->load() <= kStaleFrames)
            done.pixels = Sprite::RasterizeDocument(*document, width, codec.get());
        std::lock_guard lock(finished->mutex);
        finished->done.push_back(std::move(done));
    });
}

std::vector<Rasterizer::Done>& Rasterizer::TakeDone(int64_t frame) {
    frame_->store(frame);
    taken_.clear();
    {
        std::lock_guard lock(finished_->mutex);
        taken_.swap(finished_->done);
    }
    for (const Done& d : taken_) underWay_.erase({d.sprite, d.width});
    return taken_;
}

void Rasterizer::Wait() {
    worker_.Drain();
}

}  // namespace engine
