// Cost of one device callback: 1024 stereo frames with a given number of pitched voices.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/VoiceMixer.h"

namespace {

void BM_VoiceMixerCallback(benchmark::State& state) {
    const int voices = int(state.range(0));
    std::vector<float> clip(44100 * 2);
    // A sawtooth from -0.5 to 0.49 that repeats every 100 samples.
    for (size_t i = 0; i < clip.size(); ++i) clip[i] = float(i % 100) / 100 - 0.5f;
    engine::VoiceMixer mixer;
    // The second setting differs by voice: voice 0 gets 0.9 * 44100 / 48000, about 0.827, and
    // voice 10 gets 0.919.
    for (int v = 0; v < voices; ++v)
        mixer.Start(v, {clip.data(), 44100, 2},
                    {0.1f, (0.9 + 0.01 * v) * 44100.0 / 48000.0, true, false});
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    // An item is one frame of one voice, so 8 voices make 8192 items per callback and rates
    // compare across voice counts.
    state.SetItemsProcessed(state.iterations() * 1024 * voices);
}
BENCHMARK(BM_VoiceMixerCallback)->Arg(1)->Arg(8)->Arg(32)->Arg(64);

}  // namespace
