/*
 * Mixes the voice table into interleaved stereo. Mix cuts a request into blocks, and for each one
 * MixBlock sums the voices bus by bus in a scratch buffer, meters each bus, adds it to the output
 * and passes the total through the limiter. Every voice carries its position and lap from block to
 * block, as the limiter does its gain, so block borders are not heard. Streamed voices read only
 * frames already decoded and then release those they have passed.
 */
#include "VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "AudioStream.h"

namespace engine {

namespace {
// Per output frame, the limiter's gain closes this share of its distance to 1: about 80 ms.
constexpr float kRelease = 1.0f / 3840;
}  // namespace

float LevelMeter::rms() const {
    // A frame holds two samples, hence the doubled divisor; a cleared meter reads 0 instead of
    // dividing by zero.
    return frames > 0 ? float(std::sqrt(sumSquares / double(2 * frames))) : 0.0f;
}

void LevelMeter::Add(const float* samples, int count) {
    for (int i = 0; i < 2 * count; ++i) {
        peak = std::max(peak, std::fabs(samples[i]));
        sumSquares += double(samples[i]) * samples[i];
    }
    frames += count;
}

// Leaves the limiter's gain and the last level alone, so clearing the meters never changes the
// sound.
void VoiceMixer::ClearMeters() {
    busMeters_.fill({});
    outputMeter_ = {};
    overs_ = 0;
}

void VoiceMixer::Start(int slot, PcmView pcm, const VoiceParams& params) {
    Voice& v = voices_[slot];
    v.pcm = pcm;
    v.params = params;
    v.position = 0;
    v.lap = 0;
    // A view without samples or without frames leaves the slot inactive, so mixing never meets a
    // null source or a clip length of 0.
    v.active = (pcm.data || pcm.stream) && pcm.frames > 0;
}

bool VoiceMixer::Ready(const Voice& v, int frames) {
    const PcmView& pcm = v.pcm;
    // The frame after the last one read, for the interpolation, and a spare.
    const int64_t reach = int64_t(v.position + v.params.step * frames) + 2;
    // A stream counts decoded frames across laps, so the lap's start is taken off first. At lap
    // 100000, position 500, step 1 and 256 frames, reach is 758 and 100758 frames must be decoded.
    if (pcm.stream) return pcm.stream->decoded() - v.lap >= reach;
    if (!pcm.ready) return true;
    int64_t ready = pcm.ready->load(std::memory_order_acquire);
    // Near the clip's end reach can exceed its length; a fully decoded clip is enough then, or the
    // last block would wait forever.
    return ready >= pcm.frames || ready >= reach;
}

void VoiceMixer::Wrap(Voice& v, double& pos) {
    const double length = double(v.pcm.frames);
    if (!v.params.loop) {
        v.active = false;
        return;
    }
    // The step may pass several laps at once: with 1000 frames and pos 2300, lap grows by 2000 and
    // pos becomes 300.
    v.lap += int64_t(pos / length) * v.pcm.frames;
    pos = std::fmod(pos, length);
}

// Linear interpolation between neighbouring frames resamples and pitches in one pass; a mono
// clip feeds both channels.
void VoiceMixer::MixVoice(Voice& v, float* out, int frames) {
    const PcmView& pcm = v.pcm;
    const double length = double(pcm.frames);
    const double step = v.params.step;
    const float gain = v.params.gain;
    const int last = pcm.channels - 1;
    // Still decoding short of this block: the voice holds its place, silent, meanwhile.
    if (!Ready(v, frames)) return;
    double pos = v.position;
    if (gain == 0) {
        // Unheard voices still advance, without touching the samples.
        pos += step * frames;
        if (pos >= length) Wrap(v, pos);
    } else {
        // A stream goes on into the next lap past the clip's last frame; samples wrap to 0.
        auto frame = [&](int64_t index) {
            if (pcm.stream) return pcm.stream->Frame(v.lap + index);
            return pcm.data + (index < pcm.frames ? index : 0) * pcm.channels;
        };
        for (int i = 0; i < frames; ++i) {
            int64_t index = int64_t(pos);
            float frac = float(pos - double(index));
            const float* a = frame(index);
            float l1 = 0, r1 = 0;
            // The last frame of a voice that does not loop has no neighbour, so it fades towards 0
            // instead of reading past the end.
            if (index + 1 < pcm.frames || v.params.loop) {
                const float* b = frame(index + 1);
                l1 = b[0];
                r1 = b[last];
            }
            out[2 * i] += gain * (a[0] + (l1 - a[0]) * frac);
            out[2 * i + 1] += gain * (a[last] + (r1 - a[last]) * frac);
            pos += step;
            if (pos >= length) {
                Wrap(v, pos);
                if (!v.active) break;
            }
        }
    }
    v.position = pos;
    // The frame at int64_t(pos) is still the left neighbour of the next sample, so only those
    // before it are given up.
    if (pcm.stream) pcm.stream->Release(v.lap + int64_t(pos));
}

void VoiceMixer::MixBlock(float* out, int frames) {
    const int count = 2 * frames;
    std::fill(out, out + count, 0.0f);
    bool sounding = false;
    for (int bus = 0; bus < kMaxBuses; ++bus) {
        bool any = false;
        for (Voice& v : voices_) {
            if (!v.active || v.params.bus != bus || (paused_ && !v.params.ignorePause)) continue;
            if (!any) std::fill(busBlock_.begin(), busBlock_.begin() + count, 0.0f);
            any = true;
            MixVoice(v, busBlock_.data(), frames);
        }
        if (!any) continue;
        sounding = true;
        busMeters_[bus].Add(busBlock_.data(), frames);
        for (int i = 0; i < count; ++i) out[i] += busBlock_[i];
    }
    // Runs on silent blocks too, so the gain goes on recovering between sounds.
    Limit(out, frames);
    if (sounding) outputMeter_.Add(out, frames);
}

void VoiceMixer::Limit(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = out[2 * i];
        float& right = out[2 * i + 1];
        float peak = std::max(std::fabs(left), std::fabs(right));
        overs_ += int(std::fabs(left) > 1) + int(std::fabs(right) > 1);
        float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        // One gain for both channels keeps the stereo balance. A peak of 1.96 needs 0.5 and gets
        // it at once; a quiet frame after it moves the gain only to about 0.50013.
        limiterGain_ = std::min(needed, limiterGain_ + (1 - limiterGain_) * kRelease);
        left *= limiterGain_;
        right *= limiterGain_;
    }
}

AudioLevel VoiceMixer::Mix(float* out, int frames) {
    // The scratch buffer holds kBlock frames, so 600 frames are mixed as 256, 256 and 88.
    for (int done = 0; done < frames; done += kBlock)
        MixBlock(out + 2 * done, std::min(kBlock, frames - done));
    LevelMeter block;
    block.Add(out, frames);
    lastLevel_ = {block.peak, block.rms()};
    return lastLevel_;
}

}  // namespace engine
