// The effects switch silences every effect of the game, the brush's and the drill's own
// sound sources too.
#include <gtest/gtest.h>

#include "AppFlow.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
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

}  // namespace
}  // namespace app_flow
