#include "ToolScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/scenes/Common.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mouth/Carie.h"
#include "game/tools/ToolArt.h"

namespace game_test {

using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kPointerStep = 0.25f;
constexpr int kSettleFrames = 9;  // 0.15 s: the tool's last follow tween (0.1 s) is over
constexpr float kTremble = 0.01f;

GameObject* Child(const std::string& name, Transform* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

SpriteRenderer* Drawn(const std::string& name, Transform* parent, const char* layer = "DienteBase",
                      Vector3 local = {}) {
    auto* renderer = Child(name, parent, local)->AddComponent<SpriteRenderer>();
    renderer->SetSortingLayerName(layer);
    return renderer;
}

std::shared_ptr<Sprite> Art(const std::string& name) {
    return Sprite::Load("sprites/game/" + name);
}

game::Diente* MakeTooth(int index, const ToothSetup& setup, Transform* parent) {
    GameObject* go = Child("Diente" + std::to_string(index), parent);
    go->transform()->SetPosition(setup.at);
    auto* diente = go->AddComponent<game::Diente>();
    diente->_TipoDiente = setup.tipo;
    diente->_ZonaDiente = setup.zona;
    diente->_DienteBase = Child("Base", go->transform());
    diente->_Suciedad = Drawn("Dirt", go->transform());
    diente->_Sarro = Drawn("Tartar", go->transform());
    GameObject* cavity = Child("Carie", go->transform());
    auto* carie = cavity->AddComponent<game::Carie>();
    carie->_carieRenderer = Drawn("Decay", cavity->transform());
    carie->_cavidadRenderer = Drawn("Hole", cavity->transform());
    carie->_CariesSprites = {Art("decay_0")};
    carie->_EmpastesSprites = {Art("hole_0")};
    diente->_Carie = carie;
    diente->_DienteRoto = Child("Broken", go->transform());
    diente->_PiezaDienteRoto =
        Drawn("Piece", diente->_DienteRoto->transform(), "DienteBase", {0, 0.15f})->gameObject();
    diente->_DienteMuerto = Child("Dead", go->transform());
    diente->_OutlineRenderer = Drawn("Outline", go->transform());
    diente->_OutlineRenderer->SetColor({1, 1, 1, 0});
    diente->_DoneParticle = Child("Done", go->transform())->AddComponent<engine::ParticleEmitter>();
    auto* trigger = go->AddComponent<engine::BoxCollider2D>();
    trigger->isTrigger = true;
    trigger->size = {0.6f, 0.7f};
    diente->_Trigger = trigger;
    return diente;
}

game::Gominola* MakeCandy(int index, Vector3 at, Transform* parent) {
    GameObject* go = Child("Gominola" + std::to_string(index), parent);
    go->transform()->SetPosition(at);
    auto* candy = go->AddComponent<game::Gominola>();
    candy->_SpriteRenderer = go->AddComponent<SpriteRenderer>(Art("candy_0"));
    candy->_SpriteRenderer->SetSortingLayerName("DienteBase");
    candy->_SpriteRenderer->transform()->SetLocalScale({0.4f, 0.4f, 1});
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = 0.5f;  // in the candy's (scaled) space: 0.2 in the world
    return candy;
}

// A tool object at its rest position, drawn with its art and rigged; inactive unless asked.
template <typename Tool>
Tool* MakeTool(const std::string& name, const std::string& art, Vector3 at, bool active = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({ToolScene::kToolScale, ToolScene::kToolScale, 1});
    auto* renderer = go->AddComponent<SpriteRenderer>(Art(art));
    renderer->SetSortingLayerName("Foreground");
    game::ToolArt::Rig(renderer, "sprites/game/" + art);
    go->SetActive(active);
    return go->AddComponent<Tool>();
}

GameObject* TipOf(engine::Component* tool) {
    return tool->transform()->Find("Tip")->gameObject();
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::AudioClip::Load("audio/" + name);
}

// Short bursts whose particles outlive them, so the emitter plays throughout a contact.
engine::ParticleEmitter* Particles(GameObject* parent) {
    auto* emitter =
        Child("Particles", parent->transform())->AddComponent<engine::ParticleEmitter>();
    emitter->duration = 0.2f;
    emitter->lifetime = 0.5f;
    return emitter;
}

}  // namespace

void ContactSteps::FixedUpdate() {
    if (stepsWhenTrue < 0 && condition && condition()) stepsWhenTrue = steps;
    if (a->isActiveAndEnabled() && b->isActiveAndEnabled() &&
        a->worldShape().Overlaps(b->worldShape()))
        ++steps;
}

void ToolScene::Build(const std::vector<ToothSetup>& setups, const std::vector<Vector3>& candyAt) {
    engine::SceneManager::Register("ToolTest", [&] {
        app::scenes::MakeCamera(engine::Color::white());
        engine::Instantiate("AudioManager");
        dentist = GameObject::Create("Dentist")->AddComponent<game::Dentist>();
        dentist->_Bandeja = Child("Bandeja", nullptr, {0, kTrayY - 0.4f});

        GameObject* mouth = Child("Boca", nullptr, kMouthAt);
        boca = mouth->AddComponent<game::Boca>();
        auto* area = mouth->AddComponent<engine::BoxCollider2D>();
        area->isTrigger = true;
        area->size = {5.6f, 2.4f};
        boca->_Agua = Child("Agua", mouth->transform());
        boca->tf_dientes = Child("Dientes", mouth->transform());
        teeth.clear();
        for (size_t i = 0; i < setups.size(); ++i) {
            teeth.push_back(MakeTooth(int(i), setups[i], boca->tf_dientes->transform()));
            boca->_Dientes.push_back(teeth.back());
        }
        candies.clear();
        GameObject* candyParent = Child("Gominolas", mouth->transform());
        for (size_t i = 0; i < candyAt.size(); ++i) {
            candies.push_back(MakeCandy(int(i), candyAt[i], candyParent->transform()));
            boca->_Gominolas.push_back(candies.back());
        }

        GameObject* cup = Child("Vaso", nullptr, kCupAt);
        vaso = cup->AddComponent<game::Vaso>();
        vaso->_ObjectsHolder = Child("ObjectsHolder", cup->transform(), {0, 0.5f});
        vaso->_ObjectInParticleSystem = Particles(cup);
        vaso->_DropObjectClip = Clip("candy_drop");

        aspirador = MakeTool<game::Aspirador>("Aspirador", "tool_suction", kSuctionAt, true);
        aspirador->_InteractionArea = TipOf(aspirador);
        aspirador->_clipInteraccion = Clip("suction");
        aspirador->_InteractionParticles = Particles(TipOf(aspirador));

        auto slot = [](int i) { return Vector3{-6.0f + 2 * i, kTrayY}; };
        pinzasGominolas =
            MakeTool<game::PinzasGominolas>("PinzasGominolas", "tool_tweezers", slot(0));
        pinzasGominolas->_GrapArea = TipOf(pinzasGominolas);
        pinzasGominolas->_InteractionClip = Clip("candy_pick");

        tenazas = MakeTool<game::Tenazas>("Tenazas", "tool_pliers", slot(1));
        tenazas->_GrapArea = TipOf(tenazas);
        tenazas->_DragArea = Child("DragArea", tenazas->transform(), {0, -1.4f});
        tenazas->_SpriteRenderer = tenazas->GetComponent<SpriteRenderer>();
        tenazas->_CloseSprite = Art("tool_pliers");
        tenazas->_OpenSprite = Art("tool_tweezers");
        tenazas->_RemoveClip = Clip("pliers_pull");
        tenazas->_NewTeethClip = Clip("new_tooth");

        cepillo = MakeTool<game::Cepillo>("Cepillo", "tool_brush", slot(2));
        cepillo->_InteractionArea = TipOf(cepillo);
        cepillo->_AudioSource = cepillo->gameObject()->AddComponent<engine::AudioSource>();
        cepillo->_InteractionClip = Clip("brush");
        cepillo->_InteractionParticles = Particles(TipOf(cepillo));

        gancho = MakeTool<game::Gancho>("Gancho", "tool_scaler", slot(3));
        gancho->_InteractionArea = TipOf(gancho);
        gancho->_InteractionClip = Clip("scrape");
        gancho->_InteractionParticles = Particles(TipOf(gancho));

        pinzas = MakeTool<game::Pinzas>("Pinzas", "tool_tweezers", slot(4));
        pinzas->_GrapArea = TipOf(pinzas);
        pinzas->_InteractionClip = Clip("new_tooth");

        fresa = MakeTool<game::Fresa>("Fresa", "tool_drill", slot(5));
        fresa->_InteractionArea = TipOf(fresa);
        fresa->_AudioSource = fresa->gameObject()->AddComponent<engine::AudioSource>();
        fresa->_InteractionClip = Clip("drill");
        fresa->_PickToolClip = Clip("drill_pickup");
        fresa->_ParticleSystem = Particles(TipOf(fresa));

        empastador = MakeTool<game::Empastador>("Empastador", "tool_filler", slot(6));
        empastador->_InteractionArea = TipOf(empastador);
        empastador->_ParticleSystem = Particles(TipOf(empastador));

        dentist->_Boca = boca;
        dentist->_PinzasGominolas = pinzasGominolas;
        dentist->_Tenazas = tenazas;
        dentist->_Cepillo = cepillo;
        dentist->_Gancho = gancho;
        dentist->_Pinzas = pinzas;
        dentist->_Fresa = fresa;
        dentist->_Empastador = empastador;
    });
    app.Load("ToolTest");
    app.Step();
    for (size_t i = 0; i < setups.size(); ++i) teeth[i]->Init(setups[i].estado, setups[i].carie);
}

void ToolScene::LoadGame() {
    app.Load("Game");
    app.Step();
    dentist = game::Dentist::Instance();
    boca = game::Boca::Instance();
    vaso = game::Vaso::Instance();
    aspirador = game::Aspirador::Instance();
    pinzasGominolas = dentist->_PinzasGominolas.get();
    tenazas = dentist->_Tenazas.get();
    cepillo = dentist->_Cepillo.get();
    gancho = dentist->_Gancho.get();
    pinzas = dentist->_Pinzas.get();
    fresa = dentist->_Fresa.get();
    empastador = dentist->_Empastador.get();
    teeth.clear();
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

void ToolScene::Press(Vector3 at) {
    last_ = at;
    pointer.Press(at);
}

void ToolScene::MoveTo(Vector3 at) {
    MoveToUntil(at, nullptr);
}

bool ToolScene::MoveToUntil(Vector3 at, const std::function<bool()>& stop) {
    Vector3 from = last_;
    int steps = std::max(1, int(std::ceil(Vector3::Distance(from, at) / kPointerStep)));
    for (int i = 1; i <= steps; ++i) {
        last_ = Vector3::Lerp(from, at, float(i) / steps);
        pointer.Move(last_);
        if (stop && stop()) return true;
    }
    // A finger resting there still trembles a little while the tool catches up with it.
    for (int i = 0; i < kSettleFrames; ++i) {
        last_ = at + Vector3{i % 2 == 0 ? kTremble : 0, 0};
        pointer.Move(last_);
        if (stop && stop()) return true;
    }
    return false;
}

Vector3 ToolScene::PointerFor(engine::Component* tool, GameObject* tip, Vector3 target) const {
    Vector3 offset = tip->transform()->position() - tool->transform()->position();
    Vector3 grip;
    if (tool == tenazas) grip = tenazas->_DragArea->transform()->localPosition();
    return Vector3{target.x - offset.x + grip.x, target.y - offset.y + grip.y};
}

bool ToolScene::TipToUntil(engine::Component* tool, GameObject* tip, Vector3 target,
                           const std::function<bool()>& stop) {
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

ContactSteps* ToolScene::CountSteps(GameObject* tip, engine::Collider2D* other,
                                    std::function<bool()> condition) {
    auto* probe = GameObject::Create("ContactSteps")->AddComponent<ContactSteps>();
    probe->a = tip->GetComponent<engine::Collider2D>();
    probe->b = other;
    probe->condition = std::move(condition);
    return probe;
}

int ToolScene::Played(std::string_view clip) {
    const auto& played = engine::Audio::played();
    return int(std::count_if(played.begin(), played.end(),
                             [&](const engine::PlayRecord& r) { return r.clip == clip; }));
}

}  // namespace game_test
