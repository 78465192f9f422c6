/*
 * Turns the lifecycle calls of a component into text entries, so that a test can compare their
 * order across objects. Several recorders may write to one journal, told apart by their tags.
 */
#pragma once
// A component that writes every lifecycle call it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void FixedUpdate() override {
        if (recordUpdates) Note("FixedUpdate");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    // Cleared, it silences the three per-frame calls and leaves the other entries.
    bool recordUpdates = true;

private:
    // Tag "r" and call "OnDestroy" give the entry "r.OnDestroy".
    void Note(const std::string& what) { journal_->push_back(tag_ + "." + what); }
    // Not owned: the journal must outlive the component, up to its OnDestroy.
    Journal* journal_;
    std::string tag_;
};

}  // namespace testing_support
