#pragma once
// Mixer groups in a tree under Master, and decibel parameters exposed by name that drive the
// volumes of groups. A group handle shares ownership of its mixer, so a source that outputs to
// a group keeps the whole mixer alive.
//
//   auto mixer = AudioMixer::Create("Main");
//   auto music = mixer->AddGroup("Music");             // under Master
//   mixer->ExposeVolume("Volume - Music", music);
//   mixer->SetFloat("Volume - Music", -80);            // silent
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), parent_(parent) {}

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer* audioMixer() const { return mixer_; }

    // The group's own attenuation as authored; an exposed parameter set with SetFloat
    // overrides it until ClearFloat.
    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float decibels);
    float currentVolumeDb() const { return override_.value_or(volumeDb_); }
    // Linear gain of this group times those of every group above it.
    float gain() const;

private:
    friend class AudioMixer;
    AudioMixer* mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0;
    std::optional<float> override_;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kMinDecibels = -80;  // and below: silence
    static constexpr float kMaxDecibels = 20;
    static float DecibelsToGain(float decibels);

    // A mixer with its Master group.
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixerGroup> master() { return Handle(groups_.front().get()); }
    // A new group under `parent`, Master when none is given.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              const std::shared_ptr<AudioMixerGroup>& parent = {});
    // The first group of that name, in creation order.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);

    // Makes the volume of `group`, a group of this mixer, settable as `parameter`.
    void ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
    // False, with a warning, for a parameter that is not exposed. Decibels are clamped to
    // [kMinDecibels, kMaxDecibels].
    bool SetFloat(std::string_view parameter, float decibels);
    // False when not exposed; else the parameter's current value.
    bool GetFloat(std::string_view parameter, float& decibels) const;
    // Returns the parameter to the group's authored volume.
    bool ClearFloat(std::string_view parameter);

private:
    explicit AudioMixer(std::string name);
    std::shared_ptr<AudioMixerGroup> Handle(AudioMixerGroup* group);
    AudioMixerGroup* Exposed(std::string_view parameter, const char* operation) const;

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*, std::less<>> parameters_;
};

}  // namespace engine
