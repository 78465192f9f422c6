// The effects switch silences every effect of the game, the brush's and the drill's own
// sound sources too. Every effect plays through the effects bus, which goes down while a voice
// prompt speaks, as the music does, and comes back up after it.
#include <gtest/gtest.h>

#include <cmath>

#include "AppFlow.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/localization/LocalizedAudios.h"
#include "game/menu/Character.h"
#include "game/session/Dentist.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Fresa.h"

namespace app_flow {
namespace {

class EffectsSwitch : public AppFlow {};

TEST_F(EffectsSwitch, TurnedOffItMutesTheToolsOwnSoundsAndOnAgainUnmutesThem) {
    ASSERT_TRUE(ReachMenu());
    Quillomar::AudioManager::Instance()->SetSFX(false, true);
    auto slots = engine::FindObjectsOfType<game::Character>();
    ASSERT_FALSE(slots.empty());
    TapUi(slots.front()->gameObject());
    ASSERT_TRUE(Reach("Game"));
    app.Step(2);  // the session hides its tools when it starts
    auto* dentist = game::Dentist::Instance();
    ASSERT_TRUE(dentist);
    for (engine::Component* own : {static_cast<engine::Component*>(dentist->_Cepillo.get()),
                                   static_cast<engine::Component*>(dentist->_Fresa.get())}) {
        ASSERT_TRUE(own);
        engine::GameObject* tool = own->gameObject();
        SCOPED_TRACE(tool->name());
        tool->SetActive(true);  // as when its stage brings it in
        app.Step();
        auto* sound = tool->GetComponent<engine::AudioSource>();
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->mute());
        Quillomar::AudioManager::Instance()->SetSFX(true, true);
        EXPECT_FALSE(sound->mute());
        Quillomar::AudioManager::Instance()->SetSFX(false, true);
    }
}

TEST_F(EffectsSwitch, EveryEffectGoesThroughTheBusThatDucksUnderAPrompt) {
    ASSERT_TRUE(ReachMenu());
    auto slots = engine::FindObjectsOfType<game::Character>();
    ASSERT_FALSE(slots.empty());
    TapUi(slots.front()->gameObject());
    ASSERT_TRUE(Reach("Game"));
    app.Step(2);
    auto* audio = Quillomar::AudioManager::Instance();
    auto bus = audio->_effectsBus;
    ASSERT_TRUE(bus);
    auto* dentist = game::Dentist::Instance();
    for (engine::Component* own : {static_cast<engine::Component*>(dentist->_Cepillo.get()),
                                   static_cast<engine::Component*>(dentist->_Fresa.get())})
        EXPECT_EQ(own->GetComponent<engine::AudioSource>()->outputAudioMixerGroup(), bus);
    EXPECT_EQ(audio->_sfxJuke->outputAudioMixerGroup(), bus);

    // Let the stage's own prompt end, then say one.
    auto* voice = Quillomar::LocalizedAudios::Instance();
    ASSERT_TRUE(app.StepUntil([&] { return !voice->IsPlaying(); }, 10));
    app.Step();
    const float rest = bus->gain();
    ASSERT_TRUE(voice->Play("stage/drill"));
    EXPECT_NEAR(20 * std::log10(bus->gain() / rest), -audio->_effectsDuckDb, 0.01);
    ASSERT_TRUE(app.StepUntil([&] { return !voice->IsPlaying(); }, 10));
    app.Step();
    EXPECT_FLOAT_EQ(bus->gain(), rest);
}

}  // namespace
}  // namespace app_flow
