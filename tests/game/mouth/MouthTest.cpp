/*
 * Checks the teeth and the water of the game scene's mouth by driving them directly. Most tests
 * put a tooth into a known state with Init, call a treatment or raise a tool's grab and drop
 * events, then compare the state the tooth reports with its images, outline, sounds and particles.
 * State often changes on the call itself while movement and fades need time, so the tests step the
 * app between a call and the checks on its animation. Played sounds add up in one shared list,
 * which is why it is cleared just before an action whose sound is counted.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/util/Random.h"
#include "game/GameScene.h"

namespace game_tests {
namespace {

using game::Diente;
using Tipo = Diente::TiposDiente;
using Zona = Diente::ZonasDiente;

class Mouth : public GameScene {
protected:
    // Counts the plays of exactly this clip since the list was last cleared, so call ClearPlayed
    // before the action under test.
    static size_t Sounds(const std::string& clip) {
        const auto& played = engine::Audio::played();
        return std::count_if(played.begin(), played.end(),
                             [&](const engine::PlayRecord& r) { return r.clip == clip; });
    }
    // A missing reference counts as not shown, so teeth that lack one of the images can be checked
    // the same way.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static bool Shown(const engine::Ref<engine::SpriteRenderer>& r) {
        return r && r->gameObject()->activeSelf();
    }
    static float Alpha(const engine::Ref<engine::SpriteRenderer>& r) { return r->color().a; }
};

// The 20 teeth are four quadrants of five. Each touch area must be at least as large as the drawn
// tooth, so a child can hit any part of it.
TEST_F(Mouth, SceneHoldsThePrimarySetWithCandiesAndWholeToothTouchAreas) {
    std::vector<Diente*> teeth = Teeth();
    ASSERT_EQ(teeth.size(), 20u);
    std::map<Zona, std::vector<Tipo>> quadrants;
    for (Diente* d : teeth) {
        quadrants[d->ZonaDiente()].push_back(d->TipoDiente());
        engine::Rect drawn = d->_DienteBase->GetComponent<engine::SpriteRenderer>()->bounds();
        engine::Shape2D area = d->_Trigger->worldShape();
        EXPECT_TRUE(d->_Trigger->isTrigger);
        // The shape stores half sizes, so they are doubled before the comparison; the small margin
        // absorbs float rounding.
        EXPECT_GE(2 * area.halfSize.x, drawn.width - 1e-4f) << d->gameObject()->name();
        EXPECT_GE(2 * area.halfSize.y, drawn.height - 1e-4f) << d->gameObject()->name();
        // GetTrozoDiente finds the loose piece by position, as the last child of _DienteRoto, so a
        // child added after it in the scene would be taken for the piece.
        EXPECT_EQ(d->GetTrozoDiente(), d->_DienteRoto->transform()->GetChild(
                                           d->_DienteRoto->transform()->childCount() - 1));
    }
    const std::vector<Tipo> outwards{Tipo::pala, Tipo::incisivo, Tipo::colmillo, Tipo::muela,
                                     Tipo::muela};
    // The binding copies each entry, so reversing the list here leaves the map untouched.
    for (auto [zona, tipos] : quadrants) {
        // Left quadrants run from the corner to the middle, right ones the other way.
        if (zona == Zona::arribaIzquierda || zona == Zona::abajoIzquierda)
            std::reverse(tipos.begin(), tipos.end());
        EXPECT_EQ(tipos, outwards) << int(zona);
    }
    EXPECT_EQ(quadrants.size(), 4u);
    EXPECT_GE(boca()->Gominolas().size(), 3u);
    EXPECT_LE(boca()->Gominolas().size(), 6u);
}

// 400 seeds with 20 teeth give 8000 samples: 12 front teeth a mouth make 4800 and 8 molars make
// 3200. The seeds are fixed, so the shares come out the same on each run, and the 0.03 margin is
// there for the spread of the samples.
TEST_F(Mouth, RandomMouthsOverManySeeds) {
    std::map<Estado, int> front, molars;
    int frontCount = 0, molarCount = 0, alive = 0, cavities = 0, deadWithCavity = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random::Seed(seed);
        boca()->Init();
        for (Diente* d : Teeth()) {
            bool molar = d->TipoDiente() == Tipo::muela;
            ++(molar ? molars : front)[d->EstadoDiente()];
            ++(molar ? molarCount : frontCount);
            bool cavity = d->EstadoCarie() == EstadoCarie::carie;
            if (d->EstadoDiente() == Estado::muerto) {
                // Dead teeth are kept out of the cavity share, which is measured over living teeth
                // only; any cavity on a dead one is counted apart and must stay at zero.
                deadWithCavity += cavity;
            } else {
                ++alive;
                cavities += cavity;
            }
        }
    }
    // Front teeth draw the five states evenly, a fifth each. For molars the broken fifth falls to
    // healthy, so sano is expected at 0.2 + 0.2 = 0.4.
    for (Estado e : {Estado::sano, Estado::sucio, Estado::sarro, Estado::roto, Estado::muerto})
        EXPECT_NEAR(front[e] / double(frontCount), 0.2, 0.03) << int(e);
    EXPECT_EQ(molars[Estado::roto], 0) << "a broken molar is drawn healthy";
    EXPECT_NEAR(molars[Estado::sano] / double(molarCount), 0.4, 0.03);
    EXPECT_NEAR(cavities / double(alive), 0.3, 0.03);
    EXPECT_EQ(deadWithCavity, 0);
}

// Dirt and tartar are drawn over the base image, while the broken and dead images replace it. The
// cavity and the outline do not depend on the state.
TEST_F(Mouth, InitShowsTheImagesOfTheState) {
    struct Case {
        Estado estado;
        bool base, dirt, tartar, broken, dead;
    };
    // A molar would not do here, because Init turns roto into sano for it, as the end of this test
    // shows.
    Diente* tooth = FirstOfKind(Tipo::colmillo);
    for (const Case& c : {Case{Estado::sano, true, false, false, false, false},
                          Case{Estado::sucio, true, true, false, false, false},
                          Case{Estado::sarro, true, false, true, false, false},
                          Case{Estado::roto, false, false, false, true, false},
                          Case{Estado::muerto, false, false, false, false, true}}) {
        tooth->Init(c.estado, EstadoCarie::carie);
        EXPECT_EQ(tooth->EstadoDiente(), c.estado);
        EXPECT_EQ(Shown(tooth->_DienteBase), c.base) << int(c.estado);
        EXPECT_EQ(Shown(tooth->_Suciedad), c.dirt) << int(c.estado);
        EXPECT_EQ(Shown(tooth->_Sarro), c.tartar) << int(c.estado);
        EXPECT_EQ(Shown(tooth->_DienteRoto), c.broken) << int(c.estado);
        EXPECT_EQ(Shown(tooth->_DienteMuerto), c.dead) << int(c.estado);
        // Init shows the cavity it is asked for even on a dead tooth; it is the random filling
        // that never pairs the two.
        EXPECT_TRUE(tooth->_Carie->gameObject()->activeSelf());
        EXPECT_EQ(Alpha(tooth->_OutlineRenderer), 0);
    }
    EXPECT_FALSE(Shown(tooth->_PiezaDienteRoto)) << "a broken tooth shows its gap";

    Diente* molar = FirstOfKind(Tipo::muela);
    molar->Init(Estado::roto, EstadoCarie::sano);
    EXPECT_EQ(molar->EstadoDiente(), Estado::sano);
    EXPECT_TRUE(Shown(molar->_DienteBase));
    EXPECT_FALSE(Shown(molar->_DienteRoto));
    EXPECT_FALSE(molar->_Carie->gameObject()->activeSelf());
}

// The cavity state is not stored but worked out from two flags: without quitada it is carie, even
// with a filling set; quitada alone is esperandoEmpaste; both together are sano. Each flag also
// hides its own image, independently of the other.
TEST_F(Mouth, CavityStateComesFromTheFlagsWhileTheCavityIsShown) {
    Diente* tooth = Teeth()[4];
    tooth->Init(Estado::sano, EstadoCarie::carie);
    game::Carie* carie = tooth->_Carie.get();
    struct Case {
        bool empaste, quitada;
        EstadoCarie expected;
    };
    for (const Case& c :
         {Case{true, true, EstadoCarie::sano}, Case{true, false, EstadoCarie::carie},
          Case{false, true, EstadoCarie::esperandoEmpaste},
          Case{false, false, EstadoCarie::carie}}) {
        carie->SetEmpastePuesto(c.empaste);
        carie->SetCarieQuitada(c.quitada);
        EXPECT_EQ(tooth->EstadoCarie(), c.expected) << c.empaste << c.quitada;
        EXPECT_EQ(carie->_cavidadRenderer->enabled(), !c.empaste);
        EXPECT_EQ(carie->_carieRenderer->enabled(), !c.quitada);
    }
    // The last case left both flags false, which reads as carie while the cavity is active, so the
    // sano below can only come from the hidden object.
    carie->gameObject()->SetActive(false);
    EXPECT_EQ(tooth->EstadoCarie(), EstadoCarie::sano) << "flags say decay, but no cavity shown";
}

// Each case makes one call fewer than needed and checks that nothing has finished, then makes the
// last call and expects the state change, the particles and one sound together.
TEST_F(Mouth, TreatmentsFinishOnTheCallThatFadesTheirImageOut) {
    struct Case {
        const char* name;
        Estado estado;
        EstadoCarie carie;
        bool drilled;
        // On paper 100 steps of 0.01 empty an opaque image, but float rounding leaves a trace, so
        // the 101st call finishes it; likewise 51 instead of 50 for 0.02.
        int calls;  // 32-bit float steps of 0.01 or 0.02 from an opaque image
        std::function<void(Diente*)> step;
        std::function<bool(Diente*)> done;
    };
    const Case cases[] = {
        {"LimpiarDiente", Estado::sucio, EstadoCarie::sano, false, 101, &Diente::LimpiarDiente,
         [](Diente* d) { return d->EstadoDiente() == Estado::sano; }},
        {"QuitarSarro", Estado::sarro, EstadoCarie::sano, false, 101, &Diente::QuitarSarro,
         [](Diente* d) { return d->EstadoDiente() == Estado::sano; }},
        {"QuitarCarie", Estado::sano, EstadoCarie::carie, false, 51, &Diente::QuitarCarie,
         [](Diente* d) { return d->EstadoCarie() == EstadoCarie::esperandoEmpaste; }},
        {"PonerEmpaste", Estado::sano, EstadoCarie::carie, true, 51, &Diente::PonerEmpaste,
         [](Diente* d) { return d->EstadoCarie() == EstadoCarie::sano; }},
    };
    Diente* tooth = FirstOfKind(Tipo::pala);
    for (const Case& c : cases) {
        tooth->Init(c.estado, c.carie);
        // A filling is only awaited once the decay is gone, so this case sets that flag by hand
        // instead of drilling first.
        if (c.drilled) tooth->_Carie->SetCarieQuitada(true);
        app.Step();  // a newly shown cavity starts
        // The previous case ended with particles playing and a sound logged on this same tooth;
        // both are reset or the checks before the last call would fail.
        tooth->_DoneParticle->Stop(true, true);
        engine::Audio::ClearPlayed();
        for (int i = 1; i < c.calls; ++i) c.step(tooth);
        EXPECT_FALSE(c.done(tooth)) << c.name;
        EXPECT_FALSE(tooth->_DoneParticle->isPlaying()) << c.name;
        EXPECT_EQ(Sounds("audio/acierto"), 0u) << c.name;
        c.step(tooth);
        EXPECT_TRUE(c.done(tooth)) << c.name << " after " << c.calls << " calls";
        EXPECT_TRUE(tooth->_DoneParticle->isPlaying()) << c.name;
        EXPECT_EQ(Sounds("audio/acierto"), 1u) << c.name;
    }
}

TEST_F(Mouth, RepairedBrokenIncisorKeepsItsCavity) {
    Diente* tooth = FirstOfKind(Tipo::incisivo);
    tooth->Init(Estado::roto, EstadoCarie::carie);
    app.Step();
    engine::Transform* piece = tooth->GetTrozoDiente();
    // The resting place is taken in world space before the piece is detached, so it can be
    // compared after the piece has changed parents twice.
    engine::Vector3 home = piece->position();
    // The tweezers carry the piece away on the drag layer.
    piece->SetParent(nullptr);
    piece->SetPosition({3, -3});
    piece->gameObject()->SetActive(true);
    piece->gameObject()->GetComponent<engine::SpriteRenderer>()->SetSortingLayerName("Drag");

    // State, parent and sorting layer are right as soon as this returns, while the piece still has
    // to travel home; the images are checked only after that 0.3 seconds.
    tooth->ArreglarDienteRoto();
    EXPECT_EQ(tooth->EstadoDiente(), Estado::sano) << "at once";
    EXPECT_EQ(piece->parent(), tooth->_DienteRoto->transform());
    EXPECT_EQ(piece->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingLayerName(),
              "DienteBase");
    app.StepSeconds(0.3);
    EXPECT_NEAR(engine::Vector3::Distance(piece->position(), home), 0, 1e-4);
    EXPECT_EQ(tooth->EstadoCarie(), EstadoCarie::carie);
    EXPECT_TRUE(Shown(tooth->_DienteBase));
    EXPECT_FALSE(Shown(tooth->_DienteRoto));
}

// Base and outline must change layer together, or the outline would be drawn at a different depth
// from its tooth. The touch area is switched off by the pull and stays off after placing.
TEST_F(Mouth, PulledToothIsDrawnAboveTheMouthUntilPlacedAgain) {
    Diente* tooth = FirstOfKind(Tipo::colmillo);
    tooth->Init(Estado::muerto, EstadoCarie::sano);
    auto* base = tooth->_DienteBase->GetComponent<engine::SpriteRenderer>();
    tooth->QuitarDienteMuerto();
    EXPECT_FALSE(tooth->_Trigger->enabled());
    EXPECT_EQ(base->sortingLayerName(), "Drag");
    EXPECT_EQ(tooth->_OutlineRenderer->sortingLayerName(), "Drag");
    // Makes the pulled tooth a healthy one before it is placed; the sounds are cleared after it so
    // that the single one counted belongs to ColocarDiente.
    tooth->Init(Estado::sano, EstadoCarie::sano);
    engine::Audio::ClearPlayed();
    tooth->ColocarDiente();
    EXPECT_EQ(base->sortingLayerName(), "DienteBase");
    EXPECT_FALSE(tooth->_Trigger->enabled()) << "a new tooth needs no treatment";
    EXPECT_EQ(Sounds("audio/acierto"), 1u);
    EXPECT_TRUE(tooth->_DoneParticle->isPlaying());
}

TEST_F(Mouth, OnlyTeethTheGrabbedToolCanTreatPulse) {
    EmptyMouth();
    Diente* decayed = FirstOfKind(Tipo::muela);
    Diente* healthy = FirstOfKind(Tipo::pala);
    decayed->Init(Estado::sano, EstadoCarie::carie);
    app.Step();

    // The event is raised directly, without a drag, and the outline is already at half strength
    // when the call returns.
    game::ToothTool::Grapped.Invoke(dentist()->_Fresa.get());
    EXPECT_EQ(Alpha(decayed->_OutlineRenderer), 0.5f);
    app.StepSeconds(0.5);
    EXPECT_GT(Alpha(decayed->_OutlineRenderer), 0.6f);
    // At 1.5 seconds after the grab the outline has to be below 0.9, which rules out one that only
    // rises and then stays fully lit.
    app.StepSeconds(1);
    EXPECT_LT(Alpha(decayed->_OutlineRenderer), 0.9f) << "back and forth";
    EXPECT_EQ(Alpha(healthy->_OutlineRenderer), 0);
    game::ToothTool::Dropped.Invoke();
    app.StepSeconds(0.15);
    EXPECT_EQ(Alpha(decayed->_OutlineRenderer), 0);
    // A pulse that had merely been covered by the fade would light the outline again within this
    // second.
    app.StepSeconds(1);
    EXPECT_EQ(Alpha(decayed->_OutlineRenderer), 0) << "the pulse was stopped";
}

// Each tool's grab lights the one tooth it can treat, through the tool's own statement of it.
TEST_F(Mouth, EachToolPulsesTheToothItNeeds) {
    struct Case {
        const char* tool;
        Estado estado;
        EstadoCarie carie;
    };
    for (const Case& c : {Case{"_Tenazas", Estado::muerto, EstadoCarie::sano},
                          Case{"_Cepillo", Estado::sucio, EstadoCarie::sano},
                          Case{"_Gancho", Estado::sarro, EstadoCarie::sano},
                          Case{"_Fresa", Estado::sano, EstadoCarie::carie},
                          Case{"_Empastador", Estado::sano, EstadoCarie::esperandoEmpaste}}) {
        SCOPED_TRACE(c.tool);
        EmptyMouth();
        Diente* treated = FirstOfKind(Tipo::colmillo);
        treated->Init(c.estado, c.carie);
        app.Step();
        // The waiting state is derived from the cavity's flags, so it is set up by marking the
        // decay as removed with no filling in place.
        if (c.carie == EstadoCarie::esperandoEmpaste) treated->_Carie->SetCarieQuitada(true);
        game::Dentist* d = dentist();
        const std::map<std::string, game::ToothTool*> tools{{"_Tenazas", d->_Tenazas.get()},
                                                            {"_Cepillo", d->_Cepillo.get()},
                                                            {"_Gancho", d->_Gancho.get()},
                                                            {"_Fresa", d->_Fresa.get()},
                                                            {"_Empastador", d->_Empastador.get()}};
        // All five tools are tried on each tooth, 25 pairs in total, so a tool that lights a tooth
        // meant for another one fails as well.
        for (const auto& [name, tool] : tools) {
            game::ToothTool::Grapped.Invoke(tool);
            EXPECT_EQ(Alpha(treated->_OutlineRenderer), name == c.tool ? 0.5f : 0) << name;
            for (Diente* other : Teeth()) {
                if (other == treated) continue;
                EXPECT_EQ(Alpha(other->_OutlineRenderer), 0) << name;
            }
            game::ToothTool::Dropped.Invoke();
            // Lets the outline fade to zero before the next grab; otherwise its remainder would
            // look like a response to the wrong tool.
            app.StepSeconds(0.15);
        }
    }
}

// Setting _waterAmount directly only prepares a level; the notifications counted here come from
// the three FillWater calls.
TEST_F(Mouth, WaterLevelStaysWithinZeroAndOneAndEveryRequestNotifies) {
    int raised = 0;
    auto token = game::Boca::OnWaterFilled.Add([&] { ++raised; });
    engine::Transform* agua = boca()->_Agua->transform();
    // The water starts one unit below its full height, so full is the starting y plus 1 and level
    // 0 is full minus 1.
    float full = agua->localPosition().y + 1;  // set up at level 0, one unit below
    boca()->_waterAmount = 0.7f;
    // 0.7 + 0.5 would be 1.2 and is held at 1; the second call finds the water already full and
    // still notifies.
    boca()->FillWater(0.5f, false);
    boca()->FillWater(0.5f, false);
    EXPECT_EQ(boca()->_waterAmount, 1);
    boca()->FillWater(0, false);
    EXPECT_EQ(raised, 3) << "also when the level did not change";
    // The level changes at once but the image slides to it, so the height is read only after the
    // slide has ended.
    app.StepSeconds(1.05);
    EXPECT_NEAR(agua->localPosition().y, full, 1e-4);

    boca()->_waterAmount = 0.2f;
    // 0.2 - 1 would be -0.8 and is held at 0, which brings the image back to its starting height.
    boca()->FillWater(-1, false);
    EXPECT_EQ(boca()->_waterAmount, 0);
    app.StepSeconds(1.05);
    EXPECT_NEAR(agua->localPosition().y, full - 1, 1e-4);
    // The handler holds a reference to the local counter, and the event outlives this test, so it
    // must be removed before the counter goes away.
    game::Boca::OnWaterFilled.Remove(token);
}

}  // namespace
}  // namespace game_tests
