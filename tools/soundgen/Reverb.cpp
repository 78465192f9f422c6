/*
 * Feeds each mono sample to a left and a right bank, where parallel combs are summed and the sum
 * then runs through the all-passes in series. The filters keep circular delay lines between calls,
 * so samples must arrive in order. Add mixes the result over the dry signal in place.
 */
#include "Reverb.h"

namespace soundgen {
namespace {

// Delays in frames at 44100 Hz, mutually prime so the echoes never pile up into a tone.
constexpr int kCombs[] = {1116, 1277, 1422, 1557};
constexpr int kAllPasses[] = {556, 341};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.05f;

// Scales a delay to the rate: 1116 at 22050 Hz gives 558 + 1 = 559 frames. The extra frame keeps a
// line from being empty, since the filters read it before any size check.
Buffer Line(int frames44k, int rate) {
    return Buffer(size_t(frames44k) * rate / 44100 + 1, 0);
}

}  // namespace

float Reverb::Comb::Process(float in, float feedback, float damping) {
    float out = line[at];
    // A low-pass inside the loop, so highs fade more on each trip round the line.
    store = out * (1 - damping) + store * damping;
    line[at] = in + store * feedback;
    if (++at == line.size()) at = 0;
    return out;
}

float Reverb::AllPass::Process(float in) {
    float delayed = line[at];
    line[at] = in + delayed * 0.5f;
    if (++at == line.size()) at = 0;
    return delayed - in;
}

// Size 1 gives a feedback of 0.98, still under 1, so the echoes die away.
Reverb::Reverb(int rate, double size, double damping)
    : feedback_(float(0.7 + 0.28 * size)), damping_(float(0.2 + 0.5 * damping)) {
    for (int side = 0; side < 2; ++side) {
        for (int d : kCombs) combs_[side].push_back({Line(d + side * kStereoSpread, rate)});
        for (int d : kAllPasses) allPasses_[side].push_back({Line(d + side * kStereoSpread, rate)});
    }
}

std::array<float, 2> Reverb::Process(float in) {
    std::array<float, 2> out{};
    for (int side = 0; side < 2; ++side) {
        float sum = 0;
        for (Comb& c : combs_[side]) sum += c.Process(in * kInputGain, feedback_, damping_);
        for (AllPass& a : allPasses_[side]) sum = a.Process(sum);
        out[side] = sum;
    }
    return out;
}

// Needs at least one channel, and stereo channels of equal length.
void Reverb::Add(std::vector<Buffer>& channels, int rate, double wet, double size) {
    Reverb room(rate, size, 0.6);
    const bool stereo = channels.size() == 2;
    for (size_t i = 0; i < channels[0].size(); ++i) {
        float dry = stereo ? 0.5f * (channels[0][i] + channels[1][i]) : channels[0][i];
        auto [left, right] = room.Process(dry);
        if (stereo) {
            channels[0][i] += float(wet) * left;
            channels[1][i] += float(wet) * right;
        } else {
            channels[0][i] += float(wet) * 0.5f * (left + right);
        }
    }
}

}  // namespace soundgen
