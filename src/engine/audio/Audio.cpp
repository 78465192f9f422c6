/*
 * Starts, follows and ends the voices of the game's sounds, and settles who mixes them. A sound
 * takes a slot in voices_, which holds its clip and source, while the mixer's slot of the same
 * index plays it; slot and generation together form the id a caller keeps. An open device mixes on
 * its own thread, so the mixer is then touched under the device lock. Without one, EndFrame mixes
 * as many frames as the real clock says are due. Refresh links the two sides: it frees ended
 * voices and passes the current settings of the others to the mixer.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>

#include "AudioClip.h"
#include "AudioMixer.h"
#include "AudioSource.h"
#include "AudioStream.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
constexpr int kChunkFrames = 1024;
}  // namespace

Audio& Audio::Get() {
    return Engine::Get().audio();
}

// Two samples for each frame, 2 x 1024 = 2048 floats: the most that MixFrames has mixed in one go.
Audio::Audio() : scratch_(2 * kChunkFrames) {
    clockStart_ = Time::realtimeAsDouble();
}

void Audio::ChooseOutput() {
    if (outputChosen_) return;
    // Set before the attempt, so a device that does not open is not tried again until Reset.
    outputChosen_ = true;
    if (!Engine::Get().headless()) device_.Open(&mixer_);
}

VoiceId Audio::Start(AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volumeScale,
                     bool oneShot) {
    // Comes first because ParamsFor divides by the device's frequency, and because an open device
    // decides how a stream is fed.
    ChooseOutput();
    if (listenersAwake_ == 0 && !warnedNoListener_) {
        Log::Warning("[Audio] no AudioListener in the scene: sounds play unheard");
        warnedNoListener_ = true;
    }
    // Held to the end, so the device's thread never mixes a slot that is only half filled in.
    AudioDevice::Lock lock(device_);
    // A voice that ended since the last refresh is free already.
    int slot = 0;
    while (slot < VoiceMixer::kMaxVoices && voices_[slot].clip && mixer_.active(slot)) ++slot;
    if (slot == VoiceMixer::kMaxVoices) {
        if (!warnedFull_)
            Log::Warning("[Audio] all {0} voices are busy: \"{1}\" is not played",
                         VoiceMixer::kMaxVoices, clip->name());
        warnedFull_ = true;
        // The empty id has slot -1, which Find turns away, so Stop does nothing with it and
        // Playing and Seconds answer false and 0.
        return {};
    }
    Voice& v = voices_[slot];
    v.clip = clip;
    v.stream = clip->streamed() ? std::make_shared<AudioStream>(clip) : nullptr;
    // With a device the feeder keeps the stream ahead; else the mixing frame fills it.
    if (v.stream && device_.isOpen() && DENTIST_THREADS) AudioStream::Feed(v.stream);
    v.source = source;
    // Tells a voice that never had a source from one whose source is gone: the reference is null
    // in both cases.
    v.sourced = source != nullptr;
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    // Makes older ids of this slot stale: {3, 7} no longer matches once slot 3 is at generation 8.
    ++v.generation;
    Record(v);
    mixer_.Start(slot, v.stream ? v.stream->view() : clip->stream(), ParamsFor(v));
    return {slot, v.generation};
}

void Audio::Record(const Voice& v) {
    PlayRecord r{{}, v.clip->name(), v.volumeScale, 1, {}, v.oneShot};
    if (AudioSource* s = v.source.get()) {
        r.source = s->gameObject()->name();
        // A source at 0.5 playing with a scale of 0.8 is recorded as 0.4. Later changes to the
        // source do not alter the record.
        r.volume *= s->volume();
        r.pitch = s->pitch();
        if (auto& group = s->outputAudioMixerGroup()) r.group = group->name();
    }
    played_.push_back(std::move(r));
    if (played_.size() > kMaxRecords) played_.pop_front();
}

int Audio::BusOf(const std::string& group) {
    // Buses are given out in order from 1 and kept until Reset, so reaching an unnamed one means
    // the group is new.
    for (int bus = 1; bus < VoiceMixer::kMaxBuses; ++bus) {
        if (busGroups_[bus] == group) return bus;
        if (busGroups_[bus].empty()) {
            busGroups_[bus] = group;
            return bus;
        }
    }
    return 0;
}

VoiceParams Audio::ParamsFor(const Voice& v) {
    VoiceParams p;
    // Without an enabled listener a voice is silenced, not stopped: it plays on unheard.
    float gain = listenersEnabled_ > 0 ? v.volumeScale : 0.0f;
    float pitch = 1;
    if (const AudioSource* s = v.source.get()) {
        gain *= s->mute() ? 0.0f : s->volume();
        if (auto& group = s->outputAudioMixerGroup()) {
            gain *= group->gain();
            p.bus = BusOf(group->name());
        }
        pitch = s->pitch();
        // A one-shot ends by itself even when its source is set to loop.
        p.loop = !v.oneShot && s->loop();
        p.ignorePause = s->ignoreListenerPause();
    }
    p.gain = gain;
    // Clip frames to advance for each output frame: a 22050 Hz clip on a 44100 Hz output steps by
    // 0.5 at pitch 1 and by 1 at pitch 2.
    p.step = pitch * double(v.clip->frequency()) / device_.frequency();
    return p;
}

// The slot must be in use and still hold the same voice the id was given for; otherwise the result
// is null.
const Audio::Voice* Audio::Find(VoiceId id) const {
    if (id.slot < 0) return nullptr;
    const Voice& v = voices_[id.slot];
    return v.clip && v.generation == id.generation ? &v : nullptr;
}

void Audio::Stop(VoiceId id) {
    if (!Find(id)) return;
    {
        // The mixer lets go before Free below, since the voice owns the samples being played.
        AudioDevice::Lock lock(device_);
        mixer_.Stop(id.slot);
    }
    voices_[id.slot].Free();
}

// Ends the source's one-shots too, not just its latest voice.
void Audio::StopSource(const AudioSource* source) {
    AudioDevice::Lock lock(device_);
    for (int i = 0; i < VoiceMixer::kMaxVoices; ++i) {
        if (voices_[i].clip && voices_[i].sourced && voices_[i].source == source) {
            mixer_.Stop(i);
            voices_[i].Free();
        }
    }
}

bool Audio::Playing(VoiceId id) const {
    if (!Find(id)) return false;
    AudioDevice::Lock lock(device_);
    // A voice that has ended keeps its clip until the next Refresh, so finding it is not enough.
    return mixer_.active(id.slot);
}

bool Audio::SourcePlaying(const AudioSource* source) const {
    AudioDevice::Lock lock(device_);
    for (int i = 0; i < VoiceMixer::kMaxVoices; ++i)
        if (voices_[i].clip && voices_[i].sourced && voices_[i].source == source &&
            mixer_.active(i))
            return true;
    return false;
}

float Audio::Seconds(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return 0;
    AudioDevice::Lock lock(device_);
    if (!mixer_.active(id.slot)) return 0;
    // Time within the clip, not time since the start: frame 66150 of a 44100 Hz clip is 1.5 s,
    // reached sooner at a higher pitch.
    return float(mixer_.position(id.slot) / v->clip->frequency());
}

void Audio::Refresh() {
    AudioDevice::Lock lock(device_);
    for (int i = 0; i < VoiceMixer::kMaxVoices; ++i) {
        Voice& v = voices_[i];
        if (!v.clip) continue;
        // A source destroyed without being disabled first (a reset) ends its voices here.
        if (!mixer_.active(i) || (v.sourced && !v.source)) {
            mixer_.Stop(i);
            v.Free();
        } else {
            // A change to a source's volume, mute, pitch, loop or group reaches a playing voice
            // here, so at the next refresh and not at once.
            mixer_.Update(i, ParamsFor(v));
        }
    }
}

void Audio::AwaitSamples(int frames) {
    for (int i = 0; i < VoiceMixer::kMaxVoices; ++i) {
        const Voice& v = voices_[i];
        if (!v.clip || !mixer_.active(i)) continue;
        // The furthest clip frame this block needs: from position 1000 at step 0.5, 1024 output
        // frames reach 1000 + 512 + 2 = 1514. The 2 covers the rounding down and leaves a frame to
        // spare.
        auto reach = int64_t(mixer_.position(i) + ParamsFor(v).step * double(frames)) + 2;
        if (v.stream)
            v.stream->Fill(mixer_.lap(i) + reach);
        else
            v.clip->AwaitFrames(reach);
    }
}

AudioLevel Audio::MixFrames(int64_t frames) {
    float peak = 0;
    double sumSquares = 0;
    for (int64_t done = 0; done < frames;) {
        int n = int(std::min<int64_t>(kChunkFrames, frames - done));
        // Mixed here, the frames are heard by no one: waiting for a clip still decoding keeps
        // what is mixed the same from run to run.
        AwaitSamples(n);
        AudioLevel level = mixer_.Mix(scratch_.data(), n);
        peak = std::max(peak, level.peak);
        // Weighted by length because the last block may be short: 1500 frames are mixed as 1024
        // and 476.
        sumSquares += double(level.rms) * level.rms * n;
        done += n;
    }
    // With no frames the earlier level stands, and nothing is divided by zero.
    if (frames > 0) lastLevel_ = {peak, float(std::sqrt(sumSquares / double(frames)))};
    return lastLevel_;
}

void Audio::EndFrame() {
    // Frames due by the real clock, counted from the start so rounding never drifts. The
    // clock runs before the first sound too, so a sound started in a frame sounds for all of
    // that frame.
    int64_t due = std::llround((Time::realtimeAsDouble() - clockStart_) * device_.frequency());
    // At 44100 Hz, 0.1 s after the start 4410 frames are due; if 3675 are counted already, this
    // frame owes 735.
    int64_t frames = std::max<int64_t>(due - clockFrames_, 0);
    clockFrames_ += frames;
    // The frames counted above are dropped, so the first sound finds no backlog to mix.
    if (!outputChosen_) return;
    Refresh();
    // Without threads no feeder runs between frames: each frame tops the streams up (a ring
    // holds 0.7 s, longer than any frame).
    if (!DENTIST_THREADS && device_.isOpen())
        for (Voice& v : voices_)
            if (v.stream) v.stream->Fill();
    if (!device_.isOpen()) MixFrames(frames);
}

void Audio::Reset() {
    // Closed first: the device must not be mixing while the mixer is replaced and the clips are
    // released.
    device_.Close();
    // Afresh, the limiter too: a loud sum before the reset must not quieten what follows it.
    mixer_ = VoiceMixer();
    // Free leaves the generation alone, so ids from before the reset do not match voices started
    // after it.
    for (Voice& v : voices_) v.Free();
    played_.clear();
    // The next Start picks the output again and so opens the device anew.
    outputChosen_ = false;
    paused_ = false;
    warnedNoListener_ = warnedFull_ = false;
    listenersEnabled_ = listenersAwake_ = 0;
    clockStart_ = Time::realtimeAsDouble();
    clockFrames_ = 0;
    lastLevel_ = {};
    busGroups_.fill({});
}

void Audio::SetPaused(bool paused) {
    Audio& a = Get();
    a.paused_ = paused;
    AudioDevice::Lock lock(a.device_);
    a.mixer_.SetPaused(paused);
}

bool Audio::paused() {
    return Get().paused_;
}
int Audio::outputFrequency() {
    return Get().device_.frequency();
}
bool Audio::deviceOpen() {
    return Get().device_.isOpen();
}

int Audio::activeVoiceCount() {
    Audio& a = Get();
    AudioDevice::Lock lock(a.device_);
    int count = 0;
    for (int i = 0; i < VoiceMixer::kMaxVoices; ++i)
        count += a.voices_[i].clip && a.mixer_.active(i);
    return count;
}

// Refers to the live list, which changes as voices start; copy it to keep a snapshot.
const std::deque<PlayRecord>& Audio::played() {
    return Get().played_;
}
void Audio::ClearPlayed() {
    Get().played_.clear();
}

AudioLevel Audio::lastLevel() {
    Audio& a = Get();
    AudioDevice::Lock lock(a.device_);
    // With a device the mixer holds the latest level; without one MixFrames has stored it.
    return a.device_.isOpen() ? a.mixer_.lastLevel() : a.lastLevel_;
}

AudioLevel Audio::Mix(int frames) {
    Audio& a = Get();
    if (a.device_.isOpen()) {
        Log::Warning("[Audio] Mix: the output device mixes; nothing mixed here");
        return {};
    }
    // Takes in source changes made since the last frame before mixing.
    a.Refresh();
    return a.MixFrames(frames);
}

}  // namespace engine

namespace engine {

// Buses that mixed nothing are left out. Bus 0 keeps an empty name and also carries the groups
// that found no free bus.
std::vector<GroupLevel> Audio::groupLevels() {
    Audio& a = Get();
    AudioDevice::Lock lock(a.device_);
    std::vector<GroupLevel> levels;
    for (int bus = 0; bus < VoiceMixer::kMaxBuses; ++bus)
        if (a.mixer_.busMeter(bus).frames > 0)
            levels.push_back({a.busGroups_[bus], a.mixer_.busMeter(bus)});
    return levels;
}

LevelMeter Audio::outputLevel() {
    Audio& a = Get();
    AudioDevice::Lock lock(a.device_);
    // Copied under the lock, so the meter is not read while a block is being added to it.
    return a.mixer_.outputMeter();
}

int64_t Audio::oversBeforeLimiter() {
    Audio& a = Get();
    AudioDevice::Lock lock(a.device_);
    return a.mixer_.oversBeforeLimiter();
}

void Audio::ClearMeters() {
    Audio& a = Get();
    AudioDevice::Lock lock(a.device_);
    a.mixer_.ClearMeters();
}

}  // namespace engine
