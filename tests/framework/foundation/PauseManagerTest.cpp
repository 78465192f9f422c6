/*
 * Checks that a freeze stops time, sound, input, animators and effects together and that the thaw
 * brings them back. Suspend and Resume work on a shared count, so each test has to end with as
 * many effective Resumes as Suspends, or the next would start frozen. Most of the state is global
 * to the engine and is read back from there.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/foundation/PauseManager.h"
#include "support/TestApp.h"

namespace {

using engine::Animator;
using engine::GameObject;
using engine::ParticleEmitter;
using Quillomar::PauseManager;

class PauseManagerTest : public ::testing::Test {
protected:
    PauseManagerTest() {
        app.Load("Empty");
        app.Step();
    }
    Animator* MakeAnimator(const char* name, float speed) {
        auto* a = GameObject::Create(name)->AddComponent<Animator>();
        a->AddState({"Idle", 1, true});
        a->SetSpeed(speed);
        return a;
    }
    // Compares with a normal state of scale 1 and sound on, so it does not suit a test that
    // changes these before the freeze.
    void ExpectFrozen(bool frozen) {
        EXPECT_EQ(PauseManager::IsSuspended(), frozen);
        EXPECT_EQ(engine::Time::timeScale(), frozen ? 0 : 1);
        EXPECT_EQ(engine::Audio::paused(), frozen);
        EXPECT_EQ(engine::EventSystem::enabled, !frozen);
    }
    testing_support::TestApp app;
};

TEST_F(PauseManagerTest, CallsNestAndOnlyTheLastResumeThaws) {
    PauseManager::Resume();  // without a Suspend: nothing
    ExpectFrozen(false);
    PauseManager::Suspend();
    PauseManager::Suspend();
    ExpectFrozen(true);
    PauseManager::Resume();
    ExpectFrozen(true);
    PauseManager::Resume();
    ExpectFrozen(false);
    PauseManager::Resume();  // one too many: the count stays at 0
    // Had the extra Resume taken the count to -1, this call would only bring it back to 0 and the
    // game would not freeze.
    PauseManager::Suspend();
    ExpectFrozen(true);
    PauseManager::Resume();
    ExpectFrozen(false);
    EXPECT_TRUE(app.log().Contains("[PauseManager.Suspend] timeScale=0, audio=False"));
    EXPECT_TRUE(app.log().Contains("[PauseManager.Resume] timeScale=1, audio=True"));
}

TEST_F(PauseManagerTest, RestoresTheStateItFoundNotADefault) {
    engine::Time::SetTimeScale(0.5f);
    engine::Audio::SetPaused(true);
    PauseManager::Suspend();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    PauseManager::Resume();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(engine::Audio::paused()) << "audio paused before the freeze stays paused";
}

TEST_F(PauseManagerTest, AnimatorsStopAndComeBackAtSpeedOne) {
    Animator* slow = MakeAnimator("Slow", 0.5f);
    Animator* stopped = MakeAnimator("Stopped", 0);
    Animator* gone = MakeAnimator("Gone", 1);
    app.Step();
    PauseManager::Suspend();
    EXPECT_EQ(slow->speed(), 0);
    // Destroyed during the freeze, so Resume has to pass over an animator that Suspend had
    // stopped.
    engine::Destroy(gone->gameObject());
    app.Step();
    Animator* later = MakeAnimator("Later", 2);  // made while frozen: left alone
    PauseManager::Resume();
    EXPECT_EQ(slow->speed(), 1);
    EXPECT_EQ(stopped->speed(), 0) << "one the freeze did not stop stays stopped";
    EXPECT_EQ(later->speed(), 2);
}

TEST_F(PauseManagerTest, PlayingEffectsPauseWithTheirChildrenAndPlayAgain) {
    GameObject* go = GameObject::Create("Burst");
    auto* parent = go->AddComponent<ParticleEmitter>();
    parent->burstCount = 5;
    auto* child = GameObject::Create("Child", go->transform())->AddComponent<ParticleEmitter>();
    auto* idle = GameObject::Create("Idle")->AddComponent<ParticleEmitter>();
    // Playing the parent plays the child as well, so one call sets up both; `idle` stands outside
    // this tree and stays untouched.
    parent->Play();
    PauseManager::Suspend();
    EXPECT_TRUE(parent->isPaused());
    EXPECT_TRUE(child->isPaused());
    EXPECT_FALSE(idle->isPaused());
    PauseManager::Resume();
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(idle->isPlaying()) << "an effect that was not playing is not started";
}

}  // namespace
