// The treatment: the patient with the mouth in the middle of the screen, the tray of tools below
// it, the cup at the left, the suction tool at the right, two camera framings and the
// celebration.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Common.h"
#include "Scenes.h"
#include "Ui.h"
#include "app/Services.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "game/effects/Celebration.h"
#include "game/effects/Globo.h"
#include "game/effects/TouchParticleEmiter.h"
#include "game/menu/DataAcces.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Carie.h"
#include "game/mouth/ClippedSpriteRenderer.h"
#include "game/mouth/Diente.h"
#include "game/mouth/Gominola.h"
#include "game/session/Dentist.h"
#include "game/session/HomeBtn.h"
#include "game/session/Paciente.h"
#include "game/session/PatientArt.h"
#include "game/session/StagePrompts.h"
#include "game/tools/Aspirador.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Empastador.h"
#include "game/tools/Fresa.h"
#include "game/tools/Gancho.h"
#include "game/tools/Pinzas.h"
#include "game/tools/PinzasGominolas.h"
#include "game/tools/Tenazas.h"
#include "game/tools/ToolArt.h"
#include "game/tools/Vaso.h"

namespace app::scenes {

using namespace engine;
using game::Diente;

namespace {

constexpr int kCavityLooks = 3;

// World layout, for the close view of the mouth (16:9, 10 units high, centred on the origin).
constexpr Vector3 kPatientAt{0, 2.7f};  // the body's centre; the mouth comes 2.2 below it
constexpr float kPatientScale = 2;      // the body's art is drawn at 100 pixels a unit
constexpr Vector3 kTrayAt{0, -4.1f};
constexpr float kTrayScale = 0.9f;
constexpr float kToolScale = 0.62f;
constexpr float kToolAboveTray = 0.5f;
constexpr Vector3 kCupAt{-7.0f, -0.6f};
constexpr Vector3 kSuctionAt{7.0f, 0.6f};
constexpr float kSuctionScale = 0.75f;

// Inside the mouth, in the mouth art's units (100 pixels a unit, centred on the mouth).
constexpr float kMouthHalfWidth = 2.25f, kMouthHalfHeight = 1.4f, kMouthRoundness = 2.6f;
constexpr float kGumLine = 0.75f;          // where the art's gums end, above and below the centre
constexpr float kGumRim = 0.15f;           // the gums' height at the mouth's corners
constexpr float kToothScale = 0.78f;       // the teeth's art, next to the mouth's
constexpr float kToothGap = -0.015f;       // neighbours overlap a little, the back ones behind
constexpr float kToothHalfHeight = 0.36f;  // of the drawn tooth body, art units
constexpr float kToothInGum = 0.03f;
// The water's unit of level is its parent's unit: this parent makes a level of 0 sink the
// water just below the mouth, where the clip hides it.
constexpr float kWaterLevelScale = 2.5f;

const Color kBackground = Color::Hex(0xbfe8ff);

// One tooth of a quadrant, from the middle of the mouth outwards.
struct ToothKind {
    Diente::TiposDiente tipo;
    const char* shape;  // art name part
    float bodyWidth;    // width of the drawn tooth without its highlight margin, art units
};
const ToothKind kQuadrant[] = {
    {Diente::TiposDiente::pala, "incisor", 0.5f},
    {Diente::TiposDiente::incisivo, "incisor", 0.5f},
    {Diente::TiposDiente::colmillo, "canine", 0.5f},
    {Diente::TiposDiente::muela, "molar", 0.7f},
    {Diente::TiposDiente::muela, "molar", 0.7f},
};

std::string Art(const std::string& name) {
    return "sprites/game/" + name;
}

GameObject* Child(const std::string& name, Transform* parent, Vector3 local = {}, float scale = 1) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalScale({scale, scale, 1});
    return go;
}

template <typename R = SpriteRenderer>
R* Draw(GameObject* go, std::shared_ptr<Sprite> sprite, const char* layer, int order) {
    auto* renderer = go->AddComponent<R>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

template <typename R = SpriteRenderer>
R* Draw(GameObject* go, const std::string& sprite, const char* layer, int order,
        Vector2 pivot = {0.5f, 0.5f}) {
    return Draw<R>(go, Sprite::Load(Art(sprite), Sprite::kDefaultPixelsPerUnit, pivot), layer,
                   order);
}

// `sprite` is an art name or a loaded sprite.
template <typename S>
SpriteRenderer* Picture(const std::string& name, Transform* parent, const S& sprite,
                        const char* layer, int order, Vector3 local = {}) {
    return Draw(Child(name, parent, local), sprite, layer, order);
}

struct Burst {
    const char* sprite;
    int count = 10;
    float size = 0.3f;
    float speed = 3;
    float lifetime = 0.6f;
    int order = 20;
};

ParticleEmitter* Emitter(const std::string& name, Transform* parent, const Burst& burst) {
    auto* emitter = Child(name, parent)->AddComponent<ParticleEmitter>();
    emitter->sprite = Sprite::Load(Art(burst.sprite));
    emitter->burstCount = burst.count;
    emitter->duration = burst.lifetime;
    emitter->startSize = {burst.size * 0.7f, burst.size};
    emitter->speed = {burst.speed * 0.5f, burst.speed};
    emitter->lifetime = {burst.lifetime * 0.6f, burst.lifetime};
    emitter->angularVelocity = {-180, 180};
    emitter->endScale = 0.4f;
    emitter->SetSortingLayerName("Foreground");
    emitter->SetSortingOrder(burst.order);
    return emitter;
}

// The y of the mouth's rim above its centre at x (the art's superellipse).
float MouthRim(float x) {
    float u = std::min(std::fabs(x) / kMouthHalfWidth, 0.99f);
    return kMouthHalfHeight * std::pow(1 - std::pow(u, kMouthRoundness), 1 / kMouthRoundness);
}

GameObject* StateImage(const std::string& name, Transform* tooth, const std::string& art,
                       int order) {
    return Picture(name, tooth, art, "DienteBase", order)->gameObject();
}

game::Carie* BuildCavity(Transform* tooth, bool upper) {
    // Towards the gum, clear of the corner a broken tooth loses.
    GameObject* go = Child("Carie", tooth, {0, upper ? 0.1f : -0.1f}, 0.85f);
    auto* carie = go->AddComponent<game::Carie>();
    // The filling lies under the hole and shows as the hole fades.
    Picture("Filling", go->transform(), "filling", "DienteBase", 3)
        ->transform()
        ->SetLocalScale({0.7f, 0.7f, 1});
    carie->_cavidadRenderer = Picture("Hole", go->transform(), "hole_0", "DienteBase", 4);
    carie->_carieRenderer = Picture("Decay", go->transform(), "decay_0", "DienteBase", 5);
    for (int i = 0; i < kCavityLooks; ++i) {
        carie->_CariesSprites.push_back(Sprite::Load(Art("decay_" + std::to_string(i))));
        carie->_EmpastesSprites.push_back(Sprite::Load(Art("hole_" + std::to_string(i))));
    }
    return carie;
}

Diente* BuildTooth(const std::string& name, Transform* parent, const ToothKind& kind, bool upper,
                   Diente::ZonasDiente zona, Vector3 at) {
    GameObject* go = Child(name, parent, at, kToothScale);
    auto* diente = go->AddComponent<Diente>();
    diente->_TipoDiente = kind.tipo;
    diente->_ZonaDiente = zona;
    const std::string art = std::string("tooth_") + kind.shape + (upper ? "_upper" : "_lower");
    diente->_DienteBase = StateImage("Base", go->transform(), art, 0);
    diente->_DienteMuerto = StateImage("Dead", go->transform(), art + "_dead", 0);
    diente->_DienteRoto = StateImage("Broken", go->transform(), art + "_broken", 0);
    diente->_PiezaDienteRoto =
        StateImage("Piece", diente->_DienteRoto->transform(), art + "_piece", 1);
    diente->_Suciedad = Picture("Dirt", go->transform(), art + "_dirt", "DienteBase", 2);
    diente->_Sarro = Picture("Tartar", go->transform(), art + "_tartar", "DienteBase", 2);
    diente->_Carie = BuildCavity(go->transform(), upper);
    diente->_OutlineRenderer =
        Picture("Outline", go->transform(), art + "_outline", "DienteBase", 6);
    diente->_OutlineRenderer->SetColor({1, 1, 1, 0});
    diente->_DoneParticle = Emitter("DoneParticle", go->transform(),
                                    {.sprite = "star", .count = 12, .size = 0.35f, .speed = 3});

    // A child's finger or a tool finds the tooth anywhere on its drawing.
    auto* trigger = go->AddComponent<BoxCollider2D>();
    trigger->isTrigger = true;
    if (auto& sprite = diente->_DienteBase->GetComponent<SpriteRenderer>()->sprite())
        trigger->size = sprite->size();
    diente->_Trigger = trigger;
    return diente;
}

// The 20 primary teeth, upper jaw then lower, each from the screen's left to its right.
std::vector<Diente*> BuildTeeth(Transform* parent) {
    std::vector<Diente*> teeth;
    for (bool upper : {true, false}) {
        // Centres from the middle outwards.
        float x = 0;
        std::vector<float> centres;
        for (const ToothKind& kind : kQuadrant) {
            float half = kind.bodyWidth * kToothScale / 2;
            x += (centres.empty() ? kToothGap / 2 : kToothGap) + half;
            centres.push_back(x);
            x += half;
        }
        for (int side : {-1, 1}) {
            using Z = Diente::ZonasDiente;
            Z zona = upper ? (side < 0 ? Z::arribaIzquierda : Z::arribaDerecha)
                           : (side < 0 ? Z::abajoIzquierda : Z::abajoDerecha);
            for (int j = 0; j < 5; ++j) {
                int i = side < 0 ? 4 - j : j;  // left to right across the screen
                float cx = side * centres[i];
                // The tooth comes out of the gum, which follows the mouth's rim at the corners.
                float gum = std::min(kGumLine, MouthRim(cx) - kGumRim);
                float cy = gum - kToothHalfHeight * kToothScale + kToothInGum;
                if (!upper) cy = -cy;
                std::string name = std::string("Diente_") + (upper ? "Up" : "Down") +
                                   (side < 0 ? "Left" : "Right") + std::to_string(i);
                teeth.push_back(BuildTooth(name, parent, kQuadrant[i], upper, zona, {cx, cy}));
            }
        }
    }
    return teeth;
}

std::vector<game::Gominola*> BuildCandies(Transform* parent, const std::vector<Diente*>& teeth) {
    std::vector<int> free(teeth.size());
    for (size_t i = 0; i < free.size(); ++i) free[i] = int(i);
    std::vector<std::shared_ptr<Sprite>> looks;
    for (int i = 0; i < 4; ++i) looks.push_back(Sprite::Load(Art("candy_" + std::to_string(i))));
    std::vector<game::Gominola*> candies;
    int count = Random::Range(3, 7);
    for (int n = 0; n < count; ++n) {
        int pick = Random::Range(0, int(free.size()));
        Diente* tooth = teeth[free[pick]];
        free.erase(free.begin() + pick);
        bool upper = tooth->transform()->localPosition().y > 0;
        Vector3 at = tooth->transform()->localPosition() + Vector3{0, upper ? -0.18f : 0.18f};
        GameObject* go = Child("Gominola" + std::to_string(n), parent, at, 0.5f);
        auto* candy = go->AddComponent<game::Gominola>();
        candy->_SpriteRenderer = Draw(go, "candy_0", "DienteBase", 20);
        candy->_Sprites = looks;
        auto* collider = go->AddComponent<CircleCollider2D>();
        collider->isTrigger = true;
        collider->radius = 0.4f;
        candies.push_back(candy);
    }
    return candies;
}

game::Boca* BuildMouth(Transform* patient) {
    GameObject* go = Child("Boca", patient, {0, -1.1f});
    auto* mouth = Draw(go, "mouth_inside", "Default", 0);
    auto* boca = go->AddComponent<game::Boca>();
    // The suction tool drains the mouth while its nozzle is in here.
    auto* area = go->AddComponent<BoxCollider2D>();
    area->isTrigger = true;
    area->size = {2 * kMouthHalfWidth * 0.9f, 2 * kMouthHalfHeight * 0.8f};

    GameObject* level = Child("AguaLevel", go->transform(), {}, kWaterLevelScale);
    GameObject* agua = Child("Agua", level->transform(), {}, 1 / kWaterLevelScale);
    auto* water = Draw<game::ClippedSpriteRenderer>(agua, "water", "Default", 1);
    // Inside the rim of mouth_inside.svg: a superellipse of 220x135 in its 230x145 half size.
    water->clipTo = mouth;
    water->clipHalfSize = {220.0f / 230, 135.0f / 145};
    water->clipRoundness = kMouthRoundness;
    boca->_Agua = agua;

    GameObject* dientes = Child("Dientes", go->transform());
    boca->tf_dientes = dientes;
    std::vector<Diente*> teeth = BuildTeeth(dientes->transform());
    for (Diente* d : teeth) boca->_Dientes.push_back(d);
    for (auto* candy : BuildCandies(Child("Gominolas", go->transform())->transform(), teeth))
        boca->_Gominolas.push_back(candy);
    return boca;
}

game::Paciente* BuildPatient() {
    GameObject* go = Child("Paciente", nullptr, kPatientAt, kPatientScale);
    auto* paciente = go->AddComponent<game::Paciente>();
    for (int i = 0; i < game::PatientArt::kCount; ++i) {
        paciente->_Characters.push_back(Sprite::Load(game::PatientArt::Body(i)));
        paciente->_Eyes.push_back(Sprite::Load(game::PatientArt::Eye(i, true)));
        paciente->_Eyes.push_back(Sprite::Load(game::PatientArt::Eye(i, false)));
    }
    int id = std::clamp(game::DataAcces::GetCurrentCharacter(), 0, game::PatientArt::kCount - 1);
    paciente->_Cuerpo =
        Picture("Cuerpo", go->transform(), paciente->_Characters[id], "Background", 0);
    // The eyes sit where the body's art marks them (320,300 and 580,300 of 900x900).
    GameObject* ojos = Child("Ojos", go->transform(), {0, 1.5f});
    paciente->_Ojos = ojos;
    paciente->_OjoIzquierdo = Picture("OjoIzquierdo", ojos->transform(), paciente->_Eyes[2 * id],
                                      "Background", 1, {-1.3f, 0});
    paciente->_OjoDerecho = Picture("OjoDerecho", ojos->transform(), paciente->_Eyes[2 * id + 1],
                                    "Background", 1, {1.3f, 0});
    paciente->_Boca = BuildMouth(go->transform());
    return paciente;
}

// A tool's object at its rest position, drawn and rigged; returns the tip.
// A tool whose art is drawn around `pivot` still rests at the same place on the tray.
GameObject* ToolObject(const std::string& name, Vector3 at, float scale, const std::string& art,
                       bool active, SpriteRenderer** renderer = nullptr,
                       Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = Child(name, nullptr, at, scale);
    auto* drawn = Draw(go, art, "Foreground", 10, pivot);
    if (auto sprite = drawn->sprite())
        go->transform()->SetPosition(at + Vector3{0,
                                                  (pivot.y - 0.5f) * sprite->pixelSize().y /
                                                      Sprite::kDefaultPixelsPerUnit * scale,
                                                  0});
    if (renderer) *renderer = drawn;
    GameObject* tip = game::ToolArt::Rig(drawn, Art(art));
    go->SetActive(active);
    return tip;
}

// Above tray slot `slot` (tray.svg: slot centres 146 pixels apart, the first at 113 of 1100).
Vector3 Slot(int slot) {
    return kTrayAt + Vector3{(113 + 145.67f * slot - 550) / 100 * kTrayScale, kToolAboveTray};
}

template <typename Tool>
Tool* AddTool(GameObject* tip) {
    return tip->transform()->parent()->gameObject()->template AddComponent<Tool>();
}

AudioSource* OwnSource(Component* tool) {
    return tool->gameObject()->AddComponent<AudioSource>();
}

void BuildTools(game::Dentist* dentist) {
    using namespace game;
    auto clip = [](const char* name) { return AudioClip::Load(std::string("audio/") + name); };

    GameObject* tip = ToolObject("PinzasGominolas", Slot(0), kToolScale, "tool_tweezers", false);
    auto* candyTweezers = AddTool<PinzasGominolas>(tip);
    candyTweezers->_GrapArea = tip;
    candyTweezers->_InteractionClip = clip("candy_pick");
    dentist->_PinzasGominolas = candyTweezers;

    SpriteRenderer* pliersArt = nullptr;
    // Pivoted in the jaws, where a pulled tooth is held (tool_pliers.svg tip: 80,24 of 160x420).
    tip = ToolObject("Tenazas", Slot(1), kToolScale, "tool_pliers", false, &pliersArt,
                     {0.5f, 1 - 24.0f / 420});
    auto* pliers = AddTool<Tenazas>(tip);
    pliers->_GrapArea = tip;
    // The finger holds the handles, this far below the jaws in world units.
    pliers->_DragArea = Child("DragArea", pliersArt->transform(), {0, -2.55f});
    pliers->_SpriteRenderer = pliersArt;
    pliers->_CloseSprite = pliers->_OpenSprite = pliersArt->sprite();
    pliers->_RemoveClip = clip("pliers_pull");
    pliers->_NewTeethClip = clip("new_tooth");
    dentist->_Tenazas = pliers;

    tip = ToolObject("Cepillo", Slot(2), kToolScale, "tool_brush", false);
    auto* brush = AddTool<Cepillo>(tip);
    brush->_InteractionArea = tip;
    brush->_AudioSource = OwnSource(brush);
    brush->_InteractionClip = clip("brush");
    brush->_InteractionParticles =
        Emitter("Foam", tip->transform(), {.sprite = "bubble", .count = 6, .speed = 1.5f});
    dentist->_Cepillo = brush;

    tip = ToolObject("Gancho", Slot(3), kToolScale, "tool_scaler", false);
    auto* hook = AddTool<Gancho>(tip);
    hook->_InteractionArea = tip;
    hook->_InteractionClip = clip("scrape");
    hook->_InteractionParticles =
        Emitter("Scrapings", tip->transform(), {.sprite = "confetti", .count = 6, .size = 0.15f});
    dentist->_Gancho = hook;

    tip = ToolObject("Pinzas", Slot(4), kToolScale, "tool_tweezers", false);
    auto* tweezers = AddTool<Pinzas>(tip);
    tweezers->_GrapArea = tip;
    tweezers->_InteractionClip = clip("new_tooth");
    dentist->_Pinzas = tweezers;

    tip = ToolObject("Fresa", Slot(5), kToolScale, "tool_drill", false);
    auto* drill = AddTool<Fresa>(tip);
    drill->_InteractionArea = tip;
    drill->_AudioSource = OwnSource(drill);
    drill->_InteractionClip = clip("drill");
    drill->_PickToolClip = clip("drill_pickup");
    drill->_ParticleSystem =
        Emitter("Debris", tip->transform(), {.sprite = "confetti", .count = 6, .size = 0.12f});
    dentist->_Fresa = drill;

    tip = ToolObject("Empastador", Slot(6), kToolScale, "tool_filler", false);
    auto* filler = AddTool<Empastador>(tip);
    filler->_InteractionArea = tip;
    filler->_ParticleSystem =
        Emitter("Sparkles", tip->transform(), {.sprite = "sparkle", .count = 5, .size = 0.2f});
    dentist->_Empastador = filler;

    tip = ToolObject("Aspirador", kSuctionAt, kSuctionScale, "tool_suction", true);
    auto* suction = AddTool<Aspirador>(tip);
    suction->_InteractionArea = tip;
    suction->_clipInteraccion = clip("suction");
    suction->_InteractionParticles =
        Emitter("Drops", tip->transform(), {.sprite = "bubble", .count = 4, .size = 0.2f});
}

void BuildCup() {
    GameObject* go = Child("Vaso", nullptr, kCupAt);
    Draw(go, "cup", "Foreground", 5);
    auto* cup = go->AddComponent<game::Vaso>();
    // The rim of cup.svg (90,44 of 180x220).
    cup->_ObjectsHolder = Child("ObjectsHolder", go->transform(), {0, 0.5f});
    cup->_ObjectInParticleSystem =
        Emitter("Splash", go->transform(), {.sprite = "bubble", .count = 10, .size = 0.3f});
    cup->_ObjectInParticleSystem->transform()->SetLocalPosition({0, 0.66f});
    cup->_DropObjectClip = AudioClip::Load("audio/candy_drop");
}

Template BalloonTemplate() {
    return [](Transform* parent) {
        GameObject* go = Child("Globo", parent, {}, 0.9f);
        auto* globo = go->AddComponent<game::Globo>();
        globo->_SpriteRenderer = Draw(go, "balloon_0", "Foreground", 50);
        for (int i = 0; i < 5; ++i)
            globo->_GlobosImages.push_back(Sprite::Load(Art("balloon_" + std::to_string(i))));
        // The balloon's round part (the upper 180 of its 260 pixels).
        auto* collider = go->AddComponent<CircleCollider2D>();
        collider->radius = 0.75f;
        collider->offset = {0, 0.35f};
        globo->_Collider = collider;
        globo->_ParticleSystem =
            Emitter("Pop", go->transform(),
                    {.sprite = "confetti", .count = 16, .size = 0.3f, .speed = 4, .order = 51});
        globo->_ExplotionClip = AudioClip::Load("audio/balloon_pop");
        globo->_Speed = 2.5f;
        return go;
    };
}

void BuildCelebration() {
    GameObject* go = Child("Celebration", nullptr);
    auto* celebration = go->AddComponent<game::Celebration>();
    GameObject* shown = Child("CelebrationObject", go->transform());
    celebration->_CelebrationObject = shown;
    // The happy patient beside the healed mouth, where the cup was.
    // Its image is the patient's own, given when the celebration starts.
    auto* happy =
        Child("HappyPatient", shown->transform(), {-6.4f, 0.4f})->AddComponent<SpriteRenderer>();
    happy->SetSortingLayerName("Foreground");
    happy->SetSortingOrder(40);
    celebration->_CharacterImage = happy;
    for (int id = 0; id < game::PatientArt::kCount; ++id)
        celebration->CharactersImages.push_back(Sprite::Load(game::PatientArt::Portrait(id, true)));
    auto* confetti = Emitter("Confetti", shown->transform(),
                             {.sprite = "confetti",
                              .count = 40,
                              .size = 0.3f,
                              .speed = 5,
                              .lifetime = 2.5f,
                              .order = 45});
    confetti->transform()->SetLocalPosition({0, 5.5f});
    confetti->direction = -90;
    confetti->spread = 150;
    confetti->radius = 6;
    confetti->looping = true;
    confetti->playOnAwake = true;
    confetti->gravity = {0, -3};
    celebration->_CelebrationClip = AudioClip::Load("audio/celebration");
    celebration->_Globo = BalloonTemplate();
    shown->SetActive(false);
}

void BuildTouchSparkle() {
    auto* touch = Child("TouchParticles", nullptr)->AddComponent<game::TouchParticleEmiter>();
    touch->_ParticleSystem = Emitter("Sparkle", touch->transform(),
                                     {.sprite = "sparkle",
                                      .count = 6,
                                      .size = 0.35f,
                                      .speed = 2.5f,
                                      .lifetime = 0.4f,
                                      .order = 100});
}

void BuildCameras(game::Dentist* dentist) {
    Camera* camera = MakeCamera(kBackground);
    camera->isMain = true;
    dentist->_CameraBrain = camera->gameObject()->AddComponent<CameraBrain>();
    auto* first = Child("FirstCamera", nullptr, {0, 3.6f})->AddComponent<VirtualCamera>();
    first->orthographicSize = 6.5f;
    auto* close = Child("GamePlayCamera", nullptr, {})->AddComponent<VirtualCamera>();
    close->orthographicSize = 5;
    dentist->_FirstCamera = first;
    dentist->_GamePlayCamera = close;
}

void BuildHomeButton() {
    Canvas* canvas = ui::MakeCanvas("GameUI", 10);
    auto* home =
        ui::PictureButton("Home", canvas->transform(), {0, 1}, {85, -85}, {130, 130}, "ui/home");
    auto* go = GameObject::Create("HomeBtn");
    home->onClick.Add(go->AddComponent<game::HomeBtn>(), &game::HomeBtn::GoHome);
}

}  // namespace

void BuildGame() {
    AddServiceInstancer();
    auto* dentist = GameObject::Create("Dentist")->AddComponent<game::Dentist>();
    dentist->gameObject()->AddComponent<game::StagePrompts>();  // after the session's own handler
    BuildCameras(dentist);
    dentist->_ThemeClip = AudioClip::Load("audio/game_music");
    dentist->_Paciente = BuildPatient();
    dentist->_Boca = dentist->_Paciente->_Boca;
    GameObject* tray = Picture("Bandeja", nullptr, "tray", "Foreground", 0, kTrayAt)->gameObject();
    tray->transform()->SetLocalScale({kTrayScale, kTrayScale, 1});
    dentist->_Bandeja = tray;
    BuildTools(dentist);
    BuildCup();
    BuildCelebration();
    BuildTouchSparkle();
    BuildHomeButton();
}

}  // namespace app::scenes
