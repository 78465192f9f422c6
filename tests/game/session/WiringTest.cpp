// A session and a mouth that the scene left unwired: each missing field is reported once, when
// the scene loads, and the treatment still plays through without them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/mouth/Boca.h"
#include "game/session/Dentist.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using State = game::Dentist::GameState;

TEST(Wiring, AnUnwiredSessionReportsItsFieldsOnceAtLoadAndPlaysOn) {
    testing_support::TestApp app;
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Bare", [] {
        GameObject::Create("Boca")->AddComponent<game::Boca>();
        GameObject::Create("Dentist")->AddComponent<game::Dentist>();
    });
    app.Load("Bare");
    auto atLoad = app.log().texts(engine::LogLevel::Warning);
    EXPECT_EQ(app.log().Count("Missing scene data: Dentist._Bandeja"), 1u);
    EXPECT_EQ(app.log().Count("Missing scene data: Dentist._Tenazas"), 1u);
    EXPECT_EQ(app.log().Count("Missing scene data: Boca._Agua"), 1u);

    app.Step();
    auto* dentist = game::Dentist::Instance();
    ASSERT_NE(dentist, nullptr);
    ASSERT_EQ(dentist->CurrentGameState(), State::Intro);
    dentist->GameStateOver(State::Intro);  // no tray to bring it
    app.Step();
    EXPECT_EQ(dentist->CurrentGameState(), State::Ending) << "an empty mouth needs no tool";
    EXPECT_EQ(app.log().texts(engine::LogLevel::Warning), atLoad) << "nothing said twice";
}

}  // namespace
