// The patient lives: it blinks while nothing happens, squeezes its eyes at the drill and
// giggles with the brush, and every mood ends with the eyes and the body at their rest.
#include <gtest/gtest.h>

#include "game/ToolScene.h"
#include "game/session/PatientMood.h"

namespace game_test {
namespace {

using engine::Vector3;
using game::PatientMood;

TEST_F(ToolScene, ThePatientBlinksFlinchesAndGigglesAndComesBackToRest) {
    LoadGame();
    PatientMood* mood = engine::FindObjectsOfType<PatientMood>().front();
    engine::Transform* eyes = mood->_Eyes->transform();
    engine::Transform* body = mood->_Body->transform();
    const Vector3 eyesRest = eyes->localScale();
    const Vector3 bodyRest{1, 1, 1};  // as the scene drew it; breathing only stretches it up
    EXPECT_GE(body->localScale().y, bodyRest.y);
    EXPECT_LE(body->localScale().y, PatientMood::kBreath);

    app.StepSeconds(PatientMood::kBlinkEvery[0] + 0.05);
    EXPECT_EQ(mood->blinks(), 1);
    EXPECT_LT(eyes->localScale().y, eyesRest.y * 0.5f) << "the eyes shut";
    app.StepSeconds(0.2);
    EXPECT_EQ(eyes->localScale(), eyesRest);

    game::Fresa::FresaGrapped.Invoke();
    app.StepSeconds(0.1);
    EXPECT_LT(eyes->localScale().y, eyesRest.y * 0.8f) << "squeezed at the drill";
    app.StepSeconds(1);
    EXPECT_EQ(eyes->localScale(), eyesRest);

    game::Cepillo::CepilloGrapped.Invoke();
    app.StepSeconds(2);
    EXPECT_LT(eyes->localScale().y, eyesRest.y) << "still laughing while the brush is held";
    game::Cepillo::CepilloDropped.Invoke();
    EXPECT_EQ(eyes->localScale(), eyesRest);
    EXPECT_EQ(body->localScale(), bodyRest);
}

}  // namespace
}  // namespace game_test
