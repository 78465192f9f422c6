/*
 * Runs a parent and a child particle emitter through simulated time and checks when each emits,
 * plays and holds particles. The fixture gives them different burst sizes and lifetimes, so their
 * counts tell them apart. An emitter counts as playing while it emits or still has live particles,
 * and most checks rest on that difference.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

class ParticleEmitterTest : public ::testing::Test {
protected:
    ParticleEmitterTest() {
        app.Load("Empty");
        GameObject* go = GameObject::Create("Burst");
        parent = go->AddComponent<ParticleEmitter>();
        parent->burstCount = 5;
        parent->lifetime = 0.5f;
        child = GameObject::Create("Child", go->transform())->AddComponent<ParticleEmitter>();
        child->burstCount = 3;
        child->lifetime = 1.0f;
    }
    testing_support::TestApp app;
    ParticleEmitter* parent;
    ParticleEmitter* child;
};

TEST_F(ParticleEmitterTest, PlayBurstsParentAndChildrenWhichDieAfterTheirLifetime) {
    EXPECT_FALSE(parent->isPlaying());
    parent->Play();
    EXPECT_EQ(parent->particleCount(), 5);
    EXPECT_EQ(child->particleCount(), 3);
    EXPECT_TRUE(child->isPlaying());
    // Past the parent's lifetime of 0.5 s but short of the child's 1 s, so only the parent's burst
    // is gone.
    app.StepSeconds(0.6);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(parent->isEmitting());  // its 1 s cycle runs on
    EXPECT_EQ(child->particleCount(), 3);
    // Now at 1.1 s, beyond both the emission cycle and the child's particles.
    app.StepSeconds(0.5);
    EXPECT_FALSE(parent->isEmitting());
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleEmitterTest, StreamsPauseAndStop) {
    parent->burstCount = 0;
    parent->rateOverTime = 20;
    parent->looping = true;
    parent->lifetime = 10;
    parent->Play(false);
    app.StepSeconds(1.0);
    // 20 a second for one second, give or take one for how frames fall. With a lifetime of 10 s
    // none has died yet.
    EXPECT_NEAR(parent->particleCount(), 20, 1);
    EXPECT_EQ(child->particleCount(), 0);  // not played with the parent this time

    parent->Pause();
    int paused = parent->particleCount();
    app.StepSeconds(0.5);
    EXPECT_EQ(parent->particleCount(), paused);
    EXPECT_TRUE(parent->isPaused());
    EXPECT_FALSE(parent->isPlaying());

    parent->Play();
    parent->Stop();
    EXPECT_FALSE(parent->isEmitting());
    EXPECT_TRUE(parent->isPlaying());  // its particles live on
    app.StepSeconds(0.5);
    EXPECT_EQ(parent->particleCount(), paused);
    // With both flags set the live particles go too, so playing ends at once.
    parent->Stop(true, true);
    EXPECT_FALSE(parent->isPlaying());
}

}  // namespace
