// Every touch of the treatment answers with a sound and a movement, also where no tool works:
// a tooth knocks and wiggles, the patient squeezes its eyes at a tap on its face, a tap beside
// it twinkles, and a waiting tool pressed in the tray says "not yet" while the one whose turn it
// is bounces.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "game/ToolScene.h"
#include "game/session/Paciente.h"
#include "game/session/TouchAnswer.h"
#include "game/tools/ToolRest.h"

namespace game_test {
namespace {

using engine::Vector3;

class TouchAnswerTest : public ToolScene {
protected:
    void StartPlaying() {
        LoadGame();
        ASSERT_TRUE(RunUntil([&] { return !dentist->CurrentTools().empty(); }));
        app.StepSeconds(0.5);  // the tool has risen
        engine::Audio::ClearPlayed();
    }
};

TEST_F(TouchAnswerTest, ATapOnAToothTheFaceOrBesideItAnswers) {
    StartPlaying();
    auto* paciente = dentist->_Paciente.get();
    game::Diente* tooth = nullptr;
    for (auto& d : boca->Dientes())
        if (d->EstadoDiente() == Estado::sano) tooth = d.get();
    ASSERT_NE(tooth, nullptr);
    const Vector3 eyesRest = paciente->_Ojos->transform()->localScale();
    // Below the eyes and above the mouth: the nose.
    const Vector3 nose = paciente->_Ojos->transform()->position() + Vector3{0, -1.5f, 0};
    struct Case {
        const char* name;
        Vector3 at;
        const char* sound;
        std::function<bool()> moved;
    };
    const Case cases[] = {
        {"tooth", tooth->transform()->position(), "tap_tooth",
         [&] { return tooth->transform()->rotation() != 0; }},
        {"face", nose, "tap_face",
         [&] { return paciente->_Ojos->transform()->localScale().y < eyesRest.y * 0.9f; }},
        {"beside", {-10.5f, 0, 0}, "sparkle", [] { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Audio::ClearPlayed();
        Press(c.at);
        app.Step(3);
        EXPECT_EQ(Played(c.sound), 1);
        EXPECT_TRUE(c.moved());
        Release();
        app.StepSeconds(1);
    }
    EXPECT_EQ(tooth->transform()->rotation(), 0) << "the wiggle ends where it began";
    EXPECT_EQ(Played("tool_pick"), 0);
}

TEST_F(TouchAnswerTest, AWaitingToolSaysNotYetAndTheDueToolBounces) {
    StartPlaying();
    game::StageTool* due = dentist->CurrentTools().front();
    const Vector3 dueScale = due->transform()->localScale();
    game::ToolRest* drill = nullptr;
    for (auto* rest : engine::FindObjectsOfType<game::ToolRest>())
        if (rest->_Tool.get() == dentist->_Fresa->gameObject()) drill = rest;
    ASSERT_NE(drill, nullptr);
    const Vector3 picture = drill->_Picture->transform()->position();

    Press(picture);
    app.Step(3);
    EXPECT_EQ(Played("not_yet"), 1);
    EXPECT_NE(drill->_Picture->transform()->rotation(), 0) << "it wiggles in its slot";
    EXPECT_GT(due->transform()->localScale().x, dueScale.x) << "the due tool bounces";
    MoveTo(picture + Vector3{0, 3, 0});  // dragged out
    app.StepSeconds(1);
    Release();
    app.Step(2);
    EXPECT_FALSE(dentist->_Fresa->gameObject()->activeSelf()) << "not its turn";
    EXPECT_EQ(drill->_Picture->transform()->rotation(), 0);
    EXPECT_EQ(due->transform()->localScale(), dueScale) << "once";
    EXPECT_EQ(Played("not_yet"), 1);
}

}  // namespace
}  // namespace game_test
