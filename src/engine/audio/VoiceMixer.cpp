#include "VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VoiceMixer::Start(int slot, PcmView pcm, const VoiceParams& params) {
    Voice& v = voices_[slot];
    v.pcm = pcm;
    v.params = params;
    v.position = 0;
    v.active = pcm.data && pcm.frames > 0;
}

void VoiceMixer::StopAll() {
    for (Voice& v : voices_) v.active = false;
}

// Linear interpolation between neighbouring frames resamples and pitches in one pass; a mono
// clip feeds both channels.
void VoiceMixer::MixVoice(Voice& v, float* out, int frames) {
    const PcmView& pcm = v.pcm;
    const double length = double(pcm.frames);
    const double step = v.params.step;
    const float gain = v.params.gain;
    const bool loop = v.params.loop;
    const int last = pcm.channels - 1;
    double pos = v.position;
    // Still decoding short of this block: the voice holds its place, silent, meanwhile.
    if (pcm.ready) {
        int64_t ready = pcm.ready->load(std::memory_order_acquire);
        if (ready < pcm.frames && pos + step * frames + 2 > double(ready)) return;
    }
    if (gain == 0) {
        // Unheard voices still advance, without touching the samples.
        pos += step * frames;
        if (pos >= length) {
            if (!loop)
                v.active = false;
            else
                pos = std::fmod(pos, length);
        }
        v.position = pos;
        return;
    }
    for (int i = 0; i < frames; ++i) {
        int64_t index = int64_t(pos);
        float frac = float(pos - double(index));
        int64_t next = index + 1;
        if (next >= pcm.frames) next = loop ? next - pcm.frames : -1;
        const float* a = pcm.data + index * pcm.channels;
        float l1 = 0, r1 = 0;
        if (next >= 0) {
            const float* b = pcm.data + next * pcm.channels;
            l1 = b[0];
            r1 = b[last];
        }
        out[2 * i] += gain * (a[0] + (l1 - a[0]) * frac);
        out[2 * i + 1] += gain * (a[last] + (r1 - a[last]) * frac);
        pos += step;
        if (pos >= length) {
            if (!loop) {
                v.active = false;
                break;
            }
            pos = std::fmod(pos, length);
        }
    }
    v.position = pos;
}

AudioLevel VoiceMixer::Mix(float* out, int frames) {
    const int count = 2 * frames;
    std::fill(out, out + count, 0.0f);
    for (Voice& v : voices_)
        if (v.active && (!paused_ || v.params.ignorePause)) MixVoice(v, out, frames);
    float peak = 0;
    double sumSquares = 0;
    for (int i = 0; i < count; ++i) {
        float s = std::clamp(out[i], -1.0f, 1.0f);
        out[i] = s;
        peak = std::max(peak, std::fabs(s));
        sumSquares += double(s) * s;
    }
    lastLevel_ = {peak, count > 0 ? float(std::sqrt(sumSquares / count)) : 0.0f};
    return lastLevel_;
}

}  // namespace engine
