#pragma once
// The real "Game" scene, headless, with helpers to shape the random mouth before the tray
// arrives (the first stage is decided 1.3 s after the start).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/util/Log.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Carie.h"
#include "game/mouth/Diente.h"
#include "game/session/Dentist.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Empastador.h"
#include "game/tools/Fresa.h"
#include "game/tools/Gancho.h"
#include "game/tools/Pinzas.h"
#include "game/tools/PinzasGominolas.h"
#include "game/tools/Tenazas.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

namespace game_tests {

class GameScene : public ::testing::Test {
protected:
    using Estado = game::Diente::EstadosDiente;
    using EstadoCarie = game::Diente::EstadosCarie;
    using State = game::Dentist::GameState;

    testing_support::TestApp app{3};
    testing_support::PointerDriver pointer;

    // Loads the scene and runs its first frames: every component has started, the cup and the
    // suction have taken their places off screen.
    void SetUp() override {
        app.Load("Game");
        app.Step(3);
    }

    game::Boca* boca() { return game::Boca::Instance(); }
    game::Dentist* dentist() { return game::Dentist::Instance(); }
    std::vector<game::Diente*> Teeth() {
        std::vector<game::Diente*> teeth;
        for (auto& d : boca()->Dientes()) teeth.push_back(d.get());
        return teeth;
    }
    game::Diente* FirstOfKind(game::Diente::TiposDiente tipo) {
        for (game::Diente* d : Teeth())
            if (d->TipoDiente() == tipo) return d;
        return nullptr;
    }
    // Nothing to treat: no candies listed, every tooth healthy without a cavity.
    void EmptyMouth() {
        boca()->SetGominolas({});
        for (game::Diente* d : Teeth()) d->Init(Estado::sano, EstadoCarie::sano);
    }
    std::vector<std::string> StageLog() {
        std::vector<std::string> lines;
        for (auto& line : app.log().texts(engine::LogLevel::Info))
            if (line.rfind("GameState Over: ", 0) == 0) lines.push_back(line);
        return lines;
    }
    // The names of the stage tools whose objects are active.
    std::vector<std::string> ActiveTools() {
        game::Dentist* d = dentist();
        std::vector<std::string> names;
        for (engine::Component* tool : std::initializer_list<engine::Component*>{
                 d->_PinzasGominolas.get(), d->_Tenazas.get(), d->_Cepillo.get(), d->_Gancho.get(),
                 d->_Pinzas.get(), d->_Fresa.get(), d->_Empastador.get()})
            if (tool && tool->gameObject()->activeSelf())
                names.push_back(tool->gameObject()->name());
        return names;
    }
    // Runs until the stage has been decided after the tray's arrival.
    bool StepPastIntro() {
        return app.StepUntil([&] { return dentist()->CurrentGameState() != State::Intro; }, 3);
    }
};

}  // namespace game_tests
