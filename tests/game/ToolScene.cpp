/*
 * Builds a small mouth with tools, or loads the real game scene, and plays the tools by moving a
 * simulated pointer. Build and LoadGame both fill the same pointers to the mouth, teeth, candies
 * and tools, which the other helpers rely on, so one of them comes first. A tool is then pressed,
 * led below the teeth and raised until its tip meets the target, with the last pointer position
 * carried from one move to the next. Contact probes count the physics steps of overlap that a
 * result took.
 */
#include "ToolScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/scenes/Common.h"
#include "app/scenes/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"

namespace game_test {

using engine::GameObject;
using engine::Sprite;
using engine::Transform;
using engine::Vector3;

namespace {

// Longest pointer move per step, in world units, so that a fast drag does not jump across a
// collider.
constexpr float kPointerStep = 0.25f;
constexpr int kSettleFrames = 9;  // 0.15 s: the tool's last follow tween (0.1 s) is over
constexpr float kTremble = 0.01f;

GameObject* Child(const std::string& name, Transform* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

}  // namespace

// The condition is tested before this step is counted. If the third contact brings it about, the
// next call sees steps at 3 and stores 3. From then on the condition is no longer called and the
// stored value stays, though steps goes on counting.
void ContactSteps::FixedUpdate() {
    if (stepsWhenTrue < 0 && condition && condition()) stepsWhenTrue = steps;
    if (a->isActiveAndEnabled() && b->isActiveAndEnabled() &&
        a->worldShape().Overlaps(b->worldShape()))
        ++steps;
}

void ToolScene::Build(const std::vector<ToothSetup>& setups, const std::vector<Vector3>& candyAt) {
    // The builder holds the arguments by reference and stays registered after Build returns, so
    // this scene may be loaded only from here, while they still exist.
    engine::SceneManager::Register("ToolTest", [&] {
        app::scenes::MakeCamera(engine::Color::white());
        engine::Instantiate("AudioManager");
        dentist = GameObject::Create("Dentist")->AddComponent<game::Dentist>();
        app::scenes::BuildStageTools(dentist, app::scenes::BuildTray(dentist)->transform());

        GameObject* mouth = Child("Boca", nullptr, kMouthAt);
        boca = mouth->AddComponent<game::Boca>();
        auto* area = mouth->AddComponent<engine::BoxCollider2D>();
        area->isTrigger = true;
        area->size = {5.6f, 2.4f};
        boca->_Agua = Child("Agua", mouth->transform());
        boca->tf_dientes = Child("Dientes", mouth->transform());
        Transform* dientes = boca->tf_dientes->transform();
        teeth.clear();
        for (size_t i = 0; i < setups.size(); ++i) {
            const ToothSetup& setup = setups[i];
            // Setups give world positions, while the tooth wants one local to its parent. With the
            // mouth at (0, 1.5), a tooth at (-1, 2.2) gets the local position (-1, 0.7).
            teeth.push_back(app::scenes::BuildTooth("Diente" + std::to_string(i), dientes,
                                                    setup.tipo, setup.zona,
                                                    dientes->InverseTransformPoint(setup.at)));
            boca->_Dientes.push_back(teeth.back());
        }
        candies.clear();
        Transform* candyParent = Child("Gominolas", mouth->transform())->transform();
        for (size_t i = 0; i < candyAt.size(); ++i) {
            candies.push_back(
                app::scenes::BuildCandy("Gominola" + std::to_string(i), candyParent,
                                        candyParent->InverseTransformPoint(candyAt[i])));
            boca->_Gominolas.push_back(candies.back());
        }

        vaso = app::scenes::BuildCup();
        aspirador = app::scenes::BuildSuction();
        dentist->_Boca = boca;
        TakeTools();
        // Open pliers that look unlike the closed ones, so a test sees which image shows.
        tenazas->_OpenSprite = Sprite::Load("sprites/game/tool_tweezers");
    });
    app.Load("ToolTest");
    app.Step();
    // Teeth were added in the order of the setups, so one index serves both.
    for (size_t i = 0; i < setups.size(); ++i) teeth[i]->Init(setups[i].estado, setups[i].carie);
}

// Copies plain pointers out of the current Dentist. They die with its scene, so each load has to
// call this again.
void ToolScene::TakeTools() {
    pinzasGominolas = dentist->_PinzasGominolas.get();
    tenazas = dentist->_Tenazas.get();
    cepillo = dentist->_Cepillo.get();
    gancho = dentist->_Gancho.get();
    pinzas = dentist->_Pinzas.get();
    fresa = dentist->_Fresa.get();
    empastador = dentist->_Empastador.get();
}

void ToolScene::LoadGame() {
    app.Load("Game");
    app.Step();
    dentist = game::Dentist::Instance();
    boca = game::Boca::Instance();
    vaso = game::Vaso::Instance();
    aspirador = game::Aspirador::Instance();
    TakeTools();
    teeth.clear();
    // Finds a travel height below the whole mouth: one unit under the lowest tooth, or the mouth's
    // own height if that is lower. With the mouth at 1.5 and teeth at 2.2 and 0.8, the candidates
    // are 1.5, 1.2 and -0.2, and -0.2 wins.
    travelY_ = boca->transform()->position().y;
    for (const auto& d : boca->Dientes()) {
        teeth.push_back(d.get());
        travelY_ = std::min(travelY_, d->transform()->position().y - 1);
    }
    candies.clear();
    for (const auto& g : boca->Gominolas()) candies.push_back(g.get());
}

bool ToolScene::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    return app.StepUntil(condition, maxSeconds);
}

bool ToolScene::RunUntilStage(Stage stage, double maxSeconds) {
    return RunUntil([&] { return dentist->CurrentGameState() == stage; }, maxSeconds);
}

void ToolScene::Grab(engine::Component* tool) {
    Press(tool->transform()->position());
}

// Remembers the spot because the next move interpolates from it, not from where the tool is.
void ToolScene::Press(Vector3 at) {
    last_ = at;
    pointer.Press(at);
}

void ToolScene::MoveTo(Vector3 at) {
    MoveToUntil(at, nullptr);
}

bool ToolScene::MoveToUntil(Vector3 at, const std::function<bool()>& stop) {
    Vector3 from = last_;
    // A distance of 1.1 gives 5 steps of 0.22. At least one step is made, so a move to the same
    // place still sends the pointer once.
    int steps = std::max(1, int(std::ceil(Vector3::Distance(from, at) / kPointerStep)));
    for (int i = 1; i <= steps; ++i) {
        last_ = Vector3::Lerp(from, at, float(i) / steps);
        pointer.Move(last_);
        if (stop && stop()) return true;
    }
    // A finger resting there still trembles a little while the tool catches up with it.
    for (int i = 0; i < kSettleFrames; ++i) {
        // Even rounds sit 0.01 to the right. The ninth and last round is even, so pointerAt ends
        // at that offset and the next move starts from there.
        last_ = at + Vector3{i % 2 == 0 ? kTremble : 0, 0};
        pointer.Move(last_);
        if (stop && stop()) return true;
    }
    return false;
}

// Shifts the target back by the tip's present offset from the tool. With the tip 1.5 above the
// tool, a target at height 2.2 needs the pointer at 0.7. The tenazas are held by their drag area,
// so its local position is added for them alone.
Vector3 ToolScene::PointerFor(engine::Component* tool, GameObject* tip, Vector3 target) const {
    Vector3 offset = tip->transform()->position() - tool->transform()->position();
    Vector3 grip;
    if (tool == tenazas) grip = tenazas->_DragArea->transform()->localPosition();
    return Vector3{target.x - offset.x + grip.x, target.y - offset.y + grip.y};
}

bool ToolScene::TipToUntil(engine::Component* tool, GameObject* tip, Vector3 target,
                           const std::function<bool()>& stop) {
    // Three legs: straight down from where the tip is, sideways at the travel height, then up to
    // the target. This keeps the tip off the other teeth on its way. The pointer position is
    // worked out anew for each leg, since the tip's offset may have changed as the tool moved.
    Vector3 now = tip->transform()->position();
    MoveTo(PointerFor(tool, tip, {now.x, travelY_}));
    MoveTo(PointerFor(tool, tip, {target.x, travelY_}));
    return MoveToUntil(PointerFor(tool, tip, target), stop);
}

void ToolScene::TipTo(engine::Component* tool, GameObject* tip, Vector3 target) {
    TipToUntil(tool, tip, target, nullptr);
}

void ToolScene::TipTo(engine::Component* tool, GameObject* tip, const game::Diente* diente) {
    TipTo(tool, tip, diente->transform()->position());
}

void ToolScene::Release() {
    pointer.Release();
}

ContactSteps* ToolScene::Work(engine::Component* tool, GameObject* tip, game::Diente* diente,
                              std::function<bool()> done, bool release) {
    // The probe exists before the tool is grabbed, so contact made during the approach and while
    // settling is counted too, not just that of the final wait.
    ContactSteps* probe = CountSteps(tip, diente, std::move(done));
    Grab(tool);
    TipTo(tool, tip, diente);
    RunUntil([&] { return probe->stepsWhenTrue >= 0; });
    if (release) Release();
    return probe;
}

ContactSteps* ToolScene::CountSteps(GameObject* tip, game::Diente* diente,
                                    std::function<bool()> condition) {
    return CountSteps(tip, diente->_Trigger.get(), std::move(condition));
}

// The probe gets an object of its own in the active scene, so it lasts no longer than that scene.
// The tip's own object must carry a Collider2D, because the lookup does not search its children.
ContactSteps* ToolScene::CountSteps(GameObject* tip, engine::Collider2D* other,
                                    std::function<bool()> condition) {
    auto* probe = GameObject::Create("ContactSteps")->AddComponent<ContactSteps>();
    probe->a = tip->GetComponent<engine::Collider2D>();
    probe->b = other;
    probe->condition = std::move(condition);
    return probe;
}

// Matches by the end of the clip name, so a short ending also counts longer paths that finish the
// same way. It goes through the whole play record, not just what the latest action started.
int ToolScene::Played(std::string_view clip) {
    const auto& played = engine::Audio::played();
    return int(std::count_if(played.begin(), played.end(),
                             [&](const engine::PlayRecord& r) { return r.clip.ends_with(clip); }));
}

}  // namespace game_test
