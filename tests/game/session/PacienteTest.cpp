#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/GameScene.h"
#include "game/menu/DataAcces.h"
#include "game/session/Paciente.h"
#include "game/session/PatientArt.h"

namespace game_tests {
namespace {

using engine::Vector2;
using engine::Vector3;

class Patient : public GameScene {
protected:
    // The finger's world point is taken through the camera: let it reach the mouth first.
    void SetUp() override {
        GameScene::SetUp();
        app.StepSeconds(2.5);
    }
    game::Paciente* paciente() { return dentist()->_Paciente.get(); }
    Vector2 Rest() { return paciente()->OjosPosicionInicial(); }
    Vector2 Eyes() { return paciente()->_Ojos->transform()->position().xy(); }
    float Offset() { return Vector2::Distance(Eyes(), Rest()); }
};

TEST_F(Patient, IsDressedAsTheStoredPatient) {
    int id = game::DataAcces::GetCurrentCharacter();
    EXPECT_EQ(paciente()->_Cuerpo->sprite()->name(), game::PatientArt::Body(id));
    EXPECT_EQ(paciente()->_OjoIzquierdo->sprite()->name(), game::PatientArt::Eye(id, true));
    EXPECT_EQ(paciente()->_OjoDerecho->sprite()->name(), game::PatientArt::Eye(id, false));
}

// A stored id far out of range keeps the patient as it was (no eye index is computed from it).
TEST_F(Patient, AnIdOutOfRangeKeepsThePatientAsItWas) {
    const std::string body = paciente()->_Cuerpo->sprite()->name();
    const std::string eye = paciente()->_OjoDerecho->sprite()->name();
    paciente()->Init(2000000000);
    EXPECT_EQ(paciente()->_Cuerpo->sprite()->name(), body);
    EXPECT_EQ(paciente()->_OjoDerecho->sprite()->name(), eye);
}

TEST_F(Patient, EyesFollowTheFingerByATenthAndNeverBeyond08) {
    // Each frame's new tween closes most of the gap; a second brings the eyes there.
    pointer.Press(Vector3(Rest() + Vector2{2, 0}));
    app.StepSeconds(1);
    EXPECT_NEAR(Vector2::Distance(Eyes(), Rest() + Vector2{0.2f, 0}), 0, 1e-3);

    float largest = 0;
    for (Vector2 far : {Vector2{8.5f, -4.5f}, Vector2{-8.5f, 4.5f}, Vector2{0, -30}}) {
        pointer.Move(Vector3(far));
        for (int i = 0; i < 30; ++i) {
            app.Step();
            largest = std::max(largest, Offset());
            EXPECT_LE(Offset(), 0.8f + 1e-4f);
        }
    }
    EXPECT_NEAR(largest, 0.8f, 1e-3);
    pointer.Release();
    app.StepSeconds(1);
    EXPECT_NEAR(Offset(), 0, 1e-3) << "back to rest once the finger is up";
}

TEST_F(Patient, AShakeSpinsTheEyesAndTheFingerWaitsForTheLastSpiral) {
    pointer.Shake();  // strong acceleration for a few frames
    pointer.Press(Vector3(Rest() + Vector2{3, 0}));
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        app.Step();
        largest = std::max(largest, Offset());
    }
    EXPECT_GT(largest, 0.3f) << "the eyes spiral out";
    EXPECT_GT(Vector2::Distance(Eyes(), Rest() + Vector2{0.3f, 0}), 0.01f)
        << "no following during the spiral";
    app.StepSeconds(2);
    EXPECT_NEAR(Vector2::Distance(Eyes(), Rest() + Vector2{0.3f, 0}), 0, 1e-3);
    pointer.Release();

    // A script's shake does the same (in a window the D key queues one).
    app.StepSeconds(0.5);
    auto script = engine::InputScript::Parse(
        std::to_string(engine::Time::realtimeAsDouble()) + " shake", "script");
    ASSERT_TRUE(script.script) << script.error;
    engine::Input::PlayScript(std::move(*script.script));
    app.StepSeconds(0.5);
    EXPECT_GT(Offset(), 0.01f);
    app.StepSeconds(3);  // a shake lasts a few frames, each starting the spiral again
    EXPECT_NEAR(Offset(), 0, 1e-3);
}

}  // namespace
}  // namespace game_tests
