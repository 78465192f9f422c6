#pragma once
// Rasterises vector sprites on a worker thread, so that a new size never stalls a frame. A
// request that has not been asked for again in the last frames by the time the worker reaches
// it is dropped, so a zoom rasterises only the sizes the worker can keep up with.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/util/WorkQueue.h"

namespace engine {

class Sprite;

class Rasterizer {
public:
    // A request not asked for again in this many frames is dropped.
    static constexpr int64_t kStaleFrames = 2;

    struct Done {
        uint64_t sprite = 0;
        std::string name;  // the sprite's, for the log
        int width = 0;
        std::optional<Bitmap> pixels;  // none when it was dropped or could not be rasterised
    };

    // Asks, in `frame`, for `sprite` rasterised `width` pixels wide (a vector sprite); asking
    // again for one under way keeps it wanted.
    void Request(const Sprite& sprite, int width, int64_t frame);
    // At the start of `frame`: what finished since the last call, in the order it finished;
    // valid until the next call.
    std::vector<Done>& TakeDone(int64_t frame);
    // Waits until every request made so far has finished (tests).
    void Wait();

private:
    struct Finished {
        std::mutex mutex;
        std::vector<Done> done;
    };
    using Asked = std::atomic<int64_t>;  // the last frame a request was asked for in

    std::map<std::pair<uint64_t, int>, std::shared_ptr<Asked>> underWay_;
    std::shared_ptr<Asked> frame_ = std::make_shared<Asked>(0);
    std::shared_ptr<Finished> finished_ = std::make_shared<Finished>();
    std::vector<Done> taken_;  // kept, so steady frames allocate nothing
    WorkQueue worker_;         // last: joined before the rest goes
};

}  // namespace engine
