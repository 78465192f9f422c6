#pragma once
// A small explicit mouth for the tool tests, built as the scene "ToolTest" from the game scene's
// own pieces: a Dentist with the tray and the seven stage tools, a mouth whose teeth and candies
// the test places and sets, the cup, the suction tool and the audio manager. The tools are played
// with the real pointer, tip first:
//
//   Build({{.at = {-1, 2.2f}, .estado = Estado::sucio}});
//   ASSERT_TRUE(RunUntilStage(Stage::Wash));
//   Grab(cepillo);
//   TipTo(cepillo, cepillo->_InteractionArea.get(), teeth[0]);
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/scenes/Game.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/Math.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Diente.h"
#include "game/mouth/Gominola.h"
#include "game/session/Dentist.h"
#include "game/tools/Aspirador.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Empastador.h"
#include "game/tools/Fresa.h"
#include "game/tools/Gancho.h"
#include "game/tools/Pinzas.h"
#include "game/tools/PinzasGominolas.h"
#include "game/tools/Tenazas.h"
#include "game/tools/Vaso.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace game_test {

using Estado = game::Diente::EstadosDiente;
using EstadoCarie = game::Diente::EstadosCarie;
using Zona = game::Diente::ZonasDiente;
using Tipo = game::Diente::TiposDiente;
using Stage = game::Dentist::GameState;

struct ToothSetup {
    engine::Vector3 at;  // world position
    Estado estado = Estado::sano;
    EstadoCarie carie = EstadoCarie::sano;
    Zona zona = Zona::arribaIzquierda;
    Tipo tipo = Tipo::pala;
};

// Counts the physics steps in which two colliders overlap and notes how many had passed when a
// condition first held. It looks in FixedUpdate, before the step's trigger pass and with the
// same positions, so a change made by step n's contact is seen with n steps counted.
class ContactSteps : public engine::Component {
public:
    engine::Collider2D* a = nullptr;
    engine::Collider2D* b = nullptr;
    std::function<bool()> condition;
    int steps = 0;
    int stepsWhenTrue = -1;

    void FixedUpdate() override;
};

class ToolScene : public ::testing::Test {
public:
    static constexpr engine::Vector3 kSuctionAt = app::scenes::GameLayout::kSuctionAt;
    static constexpr engine::Vector3 kMouthAt{0, 1.5f};

protected:
    testing_support::TestApp app;
    testing_support::PointerDriver pointer;

    game::Dentist* dentist = nullptr;
    game::Boca* boca = nullptr;
    std::vector<game::Diente*> teeth;
    std::vector<game::Gominola*> candies;
    game::Vaso* vaso = nullptr;
    game::Aspirador* aspirador = nullptr;
    game::PinzasGominolas* pinzasGominolas = nullptr;
    game::Tenazas* tenazas = nullptr;
    game::Cepillo* cepillo = nullptr;
    game::Gancho* gancho = nullptr;
    game::Pinzas* pinzas = nullptr;
    game::Fresa* fresa = nullptr;
    game::Empastador* empastador = nullptr;

    // Loads the scene, gives each tooth its state and cavity once everything has started (the
    // mouth draws random ones first), and leaves the treatment in Intro.
    void Build(const std::vector<ToothSetup>& setups,
               const std::vector<engine::Vector3>& candyAt = {});
    // Loads the real "Game" scene instead and takes its parts (the random mouth as drawn).
    void LoadGame();
    bool RunUntilStage(Stage stage, double maxSeconds = 10);
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    // Presses on the tool where it rests, or anywhere.
    void Grab(engine::Component* tool);
    void Press(engine::Vector3 at);
    // Moves the pointer to `at` in short steps, then rests there (trembling by a hundredth of a
    // unit, as a finger does) while the tool catches up.
    void MoveTo(engine::Vector3 at);
    // The same, stopping at once after the first frame at which `stop` holds (true then).
    bool MoveToUntil(engine::Vector3 at, const std::function<bool()>& stop);
    // Moves the pointer so the tool's tip comes onto `target`: first below the mouth, then up.
    void TipTo(engine::Component* tool, engine::GameObject* tip, engine::Vector3 target);
    void TipTo(engine::Component* tool, engine::GameObject* tip, const game::Diente* diente);
    // The same, stopping at once on the way up after the step at which `stop` holds.
    bool TipToUntil(engine::Component* tool, engine::GameObject* tip, engine::Vector3 target,
                    const std::function<bool()>& stop);
    engine::Vector3 pointerAt() const { return last_; }
    void Release();

    // Where the pointer must be for the tip to be on `target`, the tool unturned.
    engine::Vector3 PointerFor(engine::Component* tool, engine::GameObject* tip,
                               engine::Vector3 target) const;
    // Grabs the tool, holds its tip on the tooth until `done` and lets go unless asked to keep
    // holding; the counter tells the steps of contact `done` took (-1: it never held).
    ContactSteps* Work(engine::Component* tool, engine::GameObject* tip, game::Diente* diente,
                       std::function<bool()> done, bool release = true);
    // Counts contact steps between a tool's tip and a tooth until `condition` holds.
    ContactSteps* CountSteps(engine::GameObject* tip, game::Diente* diente,
                             std::function<bool()> condition);
    ContactSteps* CountSteps(engine::GameObject* tip, engine::Collider2D* other,
                             std::function<bool()> condition);

    size_t LogCount(std::string_view fragment) { return app.log().Count(fragment); }

public:
    // Voices started with a clip whose name ends so ("audio/brush", or "/stage/drill" for a
    // prompt in any language), from any source.
    static int Played(std::string_view clip);

private:
    // The Dentist's stage tools.
    void TakeTools();

    engine::Vector3 last_;
    float travelY_ = -0.3f;  // the tips travel along here, below every tooth
};

}  // namespace game_test
