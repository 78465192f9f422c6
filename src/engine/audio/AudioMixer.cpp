/*
 * Keeps a tree of volume groups and works out their linear gain. The mixer owns the groups and
 * links them by raw pointers, while callers get handles that keep the whole mixer alive. A
 * parameter name leads to a group, whose override then replaces its authored volume until cleared.
 */
#include "AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Log.h"

namespace engine {

namespace {
float ClampDecibels(float decibels) {
    return std::clamp(decibels, AudioMixer::kMinDecibels, AudioMixer::kMaxDecibels);
}
}  // namespace

void AudioMixerGroup::SetVolumeDb(float decibels) {
    volumeDb_ = ClampDecibels(decibels);
}

// Walks up to Master, multiplying: a group at -20 dB under a Master at -20 dB gives 0.1 x 0.1 =
// 0.01. One silent group on the way makes the result 0.
float AudioMixerGroup::gain() const {
    float g = 1;
    for (const AudioMixerGroup* group = this; group; group = group->parent_)
        g *= AudioMixer::DecibelsToGain(group->currentVolumeDb());
    return g;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // 20 dB gives 10 and -20 dB gives 0.1. The lowest level would give 0.0001, so it is cut to an
    // exact 0.
    return decibels <= kMinDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    // Master is first and no method removes groups, so groups_.front() is valid for the mixer's
    // whole life.
    groups_.push_back(std::make_unique<AudioMixerGroup>(this, "Master", nullptr));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    // The constructor is private, which make_shared could not call.
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Handle(AudioMixerGroup* group) {
    // The aliasing constructor: the handle points at the group but counts as an owner of the
    // mixer.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(
    std::string name, const std::shared_ptr<AudioMixerGroup>& parent) {
    AudioMixerGroup* under = groups_.front().get();
    if (parent && parent->mixer_ == this)
        under = parent.get();
    else if (parent)
        Log::Warning(
            "[AudioMixer] {0}: parent group \"{1}\" belongs to another mixer; \"{2}\" "
            "goes under Master",
            name_, parent->name(), name);
    // Each group has its own allocation, so the pointers held by children and parameters stay
    // valid when the vector grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(this, std::move(name), under));
    return Handle(groups_.back().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g->name() == name) return Handle(g.get());
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter,
                              const std::shared_ptr<AudioMixerGroup>& group) {
    if (!group || group->mixer_ != this) {
        Log::Warning("[AudioMixer] {0}: \"{1}\" needs a group of this mixer", name_, parameter);
        return;
    }
    // A name exposed again moves to the new group. The pointer is raw because a handle stored here
    // would make the mixer own itself and never be freed.
    parameters_[std::move(parameter)] = group.get();
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view parameter, const char* operation) const {
    auto it = parameters_.find(parameter);
    if (it != parameters_.end()) return it->second;
    if (operation)
        Log::Warning("[AudioMixer] {0}.{1}: no exposed parameter \"{2}\"", name_, operation,
                     parameter);
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Exposed(parameter, "SetFloat");
    // The override sits in the group, so two parameters exposing the same group share one value.
    if (group) group->override_ = ClampDecibels(decibels);
    return group != nullptr;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    AudioMixerGroup* group = Exposed(parameter, nullptr);
    if (group) decibels = group->currentVolumeDb();
    return group != nullptr;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    AudioMixerGroup* group = Exposed(parameter, "ClearFloat");
    if (group) group->override_.reset();
    return group != nullptr;
}

}  // namespace engine
