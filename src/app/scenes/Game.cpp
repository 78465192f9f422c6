// The treatment: the patient with the mouth in the middle of the screen, the tray of tools below
// it, the cup at the left, the suction tool at the right, two camera framings and the
// celebration.
#include "Game.h"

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
#include "engine/render/ArtAnchors.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/MuteAudioSource.h"
#include "framework/foundation/Accelerometer.h"
#include "game/effects/Celebration.h"
#include "game/effects/Globo.h"
#include "game/effects/StickerReward.h"
#include "game/effects/TouchParticleEmiter.h"
#include "game/menu/DataAcces.h"
#include "game/mouth/Boca.h"
#include "game/mouth/Carie.h"
#include "game/mouth/ClippedSpriteRenderer.h"
#include "game/mouth/Diente.h"
#include "game/mouth/Gominola.h"
#include "game/session/Dentist.h"
#include "game/session/HomeBtn.h"
#include "game/session/IdleHint.h"
#include "game/session/Paciente.h"
#include "game/session/PatientArt.h"
#include "game/session/PatientMood.h"
#include "game/session/PlayFraming.h"
#include "game/session/StageCheer.h"
#include "game/session/StagePrompts.h"
#include "game/session/TouchAnswer.h"
#include "game/tools/Aspirador.h"
#include "game/tools/Cepillo.h"
#include "game/tools/Empastador.h"
#include "game/tools/Fresa.h"
#include "game/tools/Gancho.h"
#include "game/tools/Pinzas.h"
#include "game/tools/PinzasGominolas.h"
#include "game/tools/Tenazas.h"
#include "game/tools/ToolArt.h"
#include "game/tools/ToolRest.h"
#include "game/tools/ToolSounds.h"
#include "game/tools/Vaso.h"

namespace app::scenes {

using namespace engine;
using game::Diente;

namespace {

constexpr int kCavityLooks = 3;

using L = GameLayout;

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
// The water shows inside the rim of the mouth's art, a superellipse a little inside its bounds.
constexpr engine::Vector2 kWaterClip{220.0f / 230, 135.0f / 145};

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

constexpr int kCandyLooks = 4;
constexpr float kTorsoTuck = 0.06f;  // in the body's units

// The balloons' colours, so the confetti match them.
const std::vector<Color> kConfettiTints = {Color::Hex(0xff4d5e), Color::Hex(0xffd23a),
                                           Color::Hex(0x4aa8ff), Color::Hex(0x5fd35a),
                                           Color::Hex(0xa66cf2)};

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
        ->SetLocalScale({0.8f, 0.8f, 1});
    carie->_cavidadRenderer = Picture("Hole", go->transform(), "hole_0", "DienteBase", 4);
    carie->_carieRenderer = Picture("Decay", go->transform(), "decay_0", "DienteBase", 5);
    for (int i = 0; i < kCavityLooks; ++i) {
        carie->_CariesSprites.push_back(Sprite::Load(Art("decay_" + std::to_string(i))));
        carie->_EmpastesSprites.push_back(Sprite::Load(Art("hole_" + std::to_string(i))));
    }
    return carie;
}

const ToothKind& KindOf(Diente::TiposDiente tipo) {
    for (const ToothKind& kind : kQuadrant)
        if (kind.tipo == tipo) return kind;
    return kQuadrant[0];
}

bool Upper(Diente::ZonasDiente zona) {
    return zona == Diente::ZonasDiente::arribaIzquierda ||
           zona == Diente::ZonasDiente::arribaDerecha;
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
                teeth.push_back(BuildTooth(name, parent, kQuadrant[i].tipo, zona, {cx, cy}));
            }
        }
    }
    return teeth;
}

std::vector<game::Gominola*> BuildCandies(Transform* parent, const std::vector<Diente*>& teeth) {
    std::vector<int> free(teeth.size());
    for (size_t i = 0; i < free.size(); ++i) free[i] = int(i);
    std::vector<game::Gominola*> candies;
    int count = Random::Range(3, 7);
    for (int n = 0; n < count; ++n) {
        int pick = Random::Range(0, int(free.size()));
        Diente* tooth = teeth[free[pick]];
        free.erase(free.begin() + pick);
        bool upper = tooth->transform()->localPosition().y > 0;
        Vector3 at = tooth->transform()->localPosition() + Vector3{0, upper ? -0.18f : 0.18f};
        candies.push_back(BuildCandy("Gominola" + std::to_string(n), parent, at));
    }
    return candies;
}

game::Boca* BuildMouth(Transform* patient, Vector3 at) {
    GameObject* go = Child("Boca", patient, at);
    auto* mouth = Draw(go, "mouth_inside", "Default", 0);
    auto* boca = go->AddComponent<game::Boca>();
    // The suction tool drains the mouth while its nozzle is in here.
    auto* area = go->AddComponent<BoxCollider2D>();
    area->isTrigger = true;
    area->size = {2 * kMouthHalfWidth * 0.9f, 2 * kMouthHalfHeight * 0.8f};

    GameObject* level = Child("AguaLevel", go->transform(), {}, kWaterLevelScale);
    GameObject* agua = Child("Agua", level->transform(), {}, 1 / kWaterLevelScale);
    auto* water = Draw<game::ClippedSpriteRenderer>(agua, "water", "Default", 1);
    water->clipTo = mouth;
    water->clipHalfSize = kWaterClip;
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

// A point a drawing names, in its renderer's space.
Vector3 ArtPoint(const SpriteRenderer* art, std::string_view anchor) {
    if (!art->sprite()) return {};
    return ArtAnchors::Local(*art->sprite(), anchor).value_or(Vector3{});
}

game::Paciente* BuildPatient() {
    GameObject* go = Child("Paciente", nullptr, L::kPatientAt, L::kPatientScale);
    auto* paciente = go->AddComponent<game::Paciente>();
    paciente->_Accelerometer = go->AddComponent<Quillomar::Accelerometer>();
    for (int i = 0; i < game::PatientArt::kCount; ++i) {
        paciente->_Characters.push_back(Sprite::Load(game::PatientArt::Body(i)));
        paciente->_Eyes.push_back(Sprite::Load(game::PatientArt::Eye(i, true)));
        paciente->_Eyes.push_back(Sprite::Load(game::PatientArt::Eye(i, false)));
    }
    int id = std::clamp(game::DataAcces::GetCurrentCharacter(), 0, game::PatientArt::kCount - 1);
    paciente->_Cuerpo =
        Picture("Cuerpo", go->transform(), paciente->_Characters[id], "Background", 0);
    // The shirt goes on below the body's frame, for screens taller than the play, its top
    // tucked under the body so no seam shows between them.
    auto torso =
        Sprite::Load(game::PatientArt::Torso(id), Sprite::kDefaultPixelsPerUnit, {0.5f, 1});
    if (auto& body = paciente->_Cuerpo->sprite())
        Picture("Torso", go->transform(), torso, "Background", -1,
                {0, -body->size().y / 2 + kTorsoTuck});
    // The eyes sit where the body's art marks them; their parent moves them together.
    Vector3 left = ArtPoint(paciente->_Cuerpo.get(), "eye_left");
    Vector3 right = ArtPoint(paciente->_Cuerpo.get(), "eye_right");
    Vector3 between = (left + right) / 2;
    GameObject* ojos = Child("Ojos", go->transform(), between);
    paciente->_Ojos = ojos;
    paciente->_OjoIzquierdo = Picture("OjoIzquierdo", ojos->transform(), paciente->_Eyes[2 * id],
                                      "Background", 1, left - between);
    paciente->_OjoDerecho = Picture("OjoDerecho", ojos->transform(), paciente->_Eyes[2 * id + 1],
                                    "Background", 1, right - between);
    paciente->_Boca = BuildMouth(go->transform(), ArtPoint(paciente->_Cuerpo.get(), "mouth"));
    auto* mood = go->AddComponent<game::PatientMood>();
    mood->_Body = paciente->_Cuerpo->gameObject();
    mood->_Eyes = ojos;
    return paciente;
}

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return AudioClip::Load("audio/" + name);
}

// A tool's object, drawn and rigged.
struct RiggedTool {
    GameObject* tip;
    SpriteRenderer* art;

    template <typename Tool>
    Tool* Add() const {
        return art->gameObject()->template AddComponent<Tool>();
    }
    // A sound of the tool's own, an effect that the effects switch silences.
    AudioSource* OwnSource() const {
        auto* source = art->gameObject()->AddComponent<AudioSource>();
        art->gameObject()->AddComponent<Quillomar::MuteAudioSource>()->_channelType =
            Quillomar::AudioChannelType::SFX;
        if (auto* audio = Quillomar::AudioManager::Instance())
            source->SetOutputAudioMixerGroup(audio->EffectsGroup());
        return source;
    }
};

// A tool's object at its rest position `at`, drawn and rigged. Art drawn around its tip rather
// than its centre still rests at the same place.
RiggedTool ToolObject(const std::string& name, Vector3 at, float scale, const std::string& art,
                      bool active, bool pivotAtTip = false) {
    Vector2 pivot = pivotAtTip ? game::ToolArt::TipPivot(Art(art)) : Vector2{0.5f, 0.5f};
    GameObject* go = Child(name, nullptr, at, scale);
    auto* drawn = Draw(go, art, "Foreground", 10, pivot);
    if (const auto& sprite = drawn->sprite()) {
        Vector2 shift =
            Vector2{(pivot.x - 0.5f) * sprite->size().x, (pivot.y - 0.5f) * sprite->size().y} *
            scale;
        go->transform()->SetPosition(at + Vector3(shift));
    }
    GameObject* tip = game::ToolArt::Rig(drawn);
    auto* sounds = go->AddComponent<game::ToolSounds>();
    sounds->_GrabClip = Clip("tool_pick");
    sounds->_ReleaseClip = Clip("tool_back");
    go->SetActive(active);
    return {tip, drawn};
}

// The stage tools on the tray: the object's name, its art, the tray's anchor it rests above, and
// its scene data.
struct TrayTool {
    const char* name;
    const char* art;
    const char* slot;
    void (*wire)(game::Dentist& dentist, const RiggedTool& tool);
    // A pulled tooth is held at the pliers' own position, so they are drawn around their tip.
    bool pivotAtTip = false;
};

const TrayTool kTrayTools[] = {
    {"PinzasGominolas", "tool_tweezers", "slot0",
     [](game::Dentist& dentist, const RiggedTool& t) {
         auto* tool = t.Add<game::PinzasGominolas>();
         tool->_GrapArea = t.tip;
         tool->_InteractionClip = Clip("candy_pick");
         dentist._PinzasGominolas = tool;
     }},
    {"Tenazas", "tool_pliers", "slot1",
     [](game::Dentist& dentist, const RiggedTool& t) {
         auto* tool = t.Add<game::Tenazas>();
         tool->_GrapArea = t.tip;
         // The finger holds the pliers this far below the jaws in world units: the tooth they
         // carry shows just above a fingertip, where the child sees where it goes.
         tool->_DragArea = Child("DragArea", t.art->transform(), {0, -1.5f});
         tool->_SpriteRenderer = t.art;
         tool->_CloseSprite = tool->_OpenSprite = t.art->sprite();
         tool->_RemoveClip = Clip("pliers_pull");
         tool->_NewTeethClip = Clip("new_tooth");
         dentist._Tenazas = tool;
     },
     true},
    {"Cepillo", "tool_brush", "slot2",
     [](game::Dentist& dentist, const RiggedTool& t) {
         auto* tool = t.Add<game::Cepillo>();
         tool->_InteractionArea = t.tip;
         tool->_AudioSource = t.OwnSource();
         tool->_InteractionClip = Clip("brush");
         tool->_InteractionParticles =
             Emitter("Foam", t.tip->transform(), {.sprite = "bubble", .count = 6, .speed = 1.5f});
         dentist._Cepillo = tool;
     }},
    {"Gancho", "tool_scaler", "slot3",
     [](game::Dentist& dentist, const RiggedTool& t) {
         auto* tool = t.Add<game::Gancho>();
         tool->_InteractionArea = t.tip;
         tool->_InteractionClip = Clip("scrape");
         tool->_InteractionParticles = Emitter("Scrapings", t.tip->transform(),
                                               {.sprite = "confetti", .count = 6, .size = 0.15f});
         dentist._Gancho = tool;
     }},
    {"Pinzas", "tool_tweezers", "slot4",
     [](game::Dentist& dentist, const RiggedTool& t) {
         auto* tool = t.Add<game::Pinzas>();
         tool->_GrapArea = t.tip;
         tool->_InteractionClip = Clip("new_tooth");
         // The held piece shows large, and in front: the tweezers draw on the carried
         // pieces' layer, under them.
         tool->_PieceScale = 2.2f;
         t.art->SetSortingLayerName("Drag");
         t.art->SetSortingOrder(-10);
         dentist._Pinzas = tool;
     }},
    {"Fresa", "tool_drill", "slot5",
     [](game::Dentist& dentist, const RiggedTool& t) {
         auto* tool = t.Add<game::Fresa>();
         tool->_InteractionArea = t.tip;
         tool->_AudioSource = t.OwnSource();
         tool->_InteractionClip = Clip("drill");
         tool->_PickToolClip = Clip("drill_pickup");
         tool->_ParticleSystem = Emitter("Debris", t.tip->transform(),
                                         {.sprite = "confetti", .count = 6, .size = 0.12f});
         dentist._Fresa = tool;
     }},
    {"Empastador", "tool_filler", "slot6",
     [](game::Dentist& dentist, const RiggedTool& t) {
         auto* tool = t.Add<game::Empastador>();
         tool->_InteractionArea = t.tip;
         tool->_ParticleSystem = Emitter("Sparkles", t.tip->transform(),
                                         {.sprite = "sparkle", .count = 5, .size = 0.2f});
         dentist._Empastador = tool;
     }},
};

// Where a tool rests above the tray's slot `slot`, in the world.
// The centre of a slot of the tray's art, in the tray's space.
Vector3 SlotPoint(Transform* tray, const char* slot) {
    auto* art = tray->gameObject()->GetComponent<SpriteRenderer>();
    std::optional<Vector3> local;
    if (art && art->sprite()) local = ArtAnchors::Local(*art->sprite(), slot);
    return local.value_or(Vector3{});
}

Vector3 RestAbove(Transform* tray, const char* slot) {
    return tray->TransformPoint(SlotPoint(tray, slot)) + Vector3{0, L::kToolAboveTray};
}

Template BalloonTemplate() {
    return [](Transform* parent) {
        GameObject* go = Child("Globo", parent, {}, 0.9f);
        auto* globo = go->AddComponent<game::Globo>();
        globo->_SpriteRenderer = Draw(go, "balloon_0", "Foreground", 50);
        for (int i = 0; i < 5; ++i)
            globo->_GlobosImages.push_back(Sprite::Load(Art("balloon_" + std::to_string(i))));
        // The balloon's round part, not its string.
        auto* collider = go->AddComponent<CircleCollider2D>();
        collider->radius = 0.75f;
        collider->offset = {0, 0.35f};
        globo->_Collider = collider;
        globo->_ParticleSystem =
            Emitter("Pop", go->transform(),
                    {.sprite = "confetti", .count = 16, .size = 0.3f, .speed = 4, .order = 51});
        globo->_ParticleSystem->tints = kConfettiTints;
        globo->_ExplotionClip = Clip("balloon_pop");
        globo->_Speed = 2.5f;
        return go;
    };
}

// The sticker won, beside the laughing face, behind the balloons: the peel-off disc, the
// patient's happy portrait inside its ring, and the star and the smiling tooth at its rim.
void BuildStickerReward(Transform* celebration) {
    auto* reward = Child("StickerReward", celebration)->AddComponent<game::StickerReward>();
    GameObject* sticker = Child("Sticker", reward->transform(), L::kStickerAt, L::kStickerScale);
    reward->_Sticker = sticker;
    Draw(Child("Back", sticker->transform()), Sprite::Load("sprites/ui/sticker_back"), "Foreground",
         40);
    reward->_Portrait = Draw(Child("Portrait", sticker->transform(), {}, L::kStickerFace),
                             Sprite::Load(game::PatientArt::Portrait(0, true)), "Foreground", 41);
    Draw(Child("Badges", sticker->transform()), Sprite::Load("sprites/ui/sticker_badges"),
         "Foreground", 42);
    for (int id = 0; id < game::PatientArt::kCount; ++id)
        reward->_Portraits.push_back(Sprite::Load(game::PatientArt::Portrait(id, true)));
    reward->_FanfareClip = Clip("sticker_fanfare");
}

void BuildCelebration() {
    GameObject* go = Child("Celebration", nullptr);
    auto* celebration = go->AddComponent<game::Celebration>();
    GameObject* shown = Child("CelebrationObject", go->transform());
    celebration->_CelebrationObject = shown;
    // The patient itself laughs: its laughing eyes go over its own, in the body's frame; the
    // image is the patient's, given when the celebration starts.
    auto* happy = Child("HappyPatient", shown->transform(), L::kPatientAt, L::kPatientScale)
                      ->AddComponent<SpriteRenderer>();
    happy->SetSortingLayerName("Background");
    happy->SetSortingOrder(2);
    celebration->_CharacterImage = happy;
    // While it shows, the view steps back to take in the whole laughing face on any screen.
    auto* view = Child("CelebrationCamera", shown->transform(), L::kCelebrationViewAt)
                     ->AddComponent<VirtualCamera>();
    view->orthographicSize = L::kCelebrationViewSize;
    view->priority = 2;
    for (int id = 0; id < game::PatientArt::kCount; ++id)
        celebration->CharactersImages.push_back(Sprite::Load(game::PatientArt::HappyFace(id)));
    auto* confetti = Emitter("Confetti", shown->transform(),
                             {.sprite = "confetti",
                              .count = 40,
                              .size = 0.45f,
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
    confetti->tints = kConfettiTints;
    celebration->_CelebrationClip = Clip("celebration");
    celebration->_Globo = BalloonTemplate();
    BuildStickerReward(shown->transform());
    shown->SetActive(false);
}

// Big enough to see around a child's finger: about two fingertips across at a phone's size.
void BuildTouchSparkle() {
    auto* touch = Child("TouchParticles", nullptr)->AddComponent<game::TouchParticleEmiter>();
    touch->_ParticleSystem = Emitter("Sparkle", touch->transform(),
                                     {.sprite = "sparkle",
                                      .count = 8,
                                      .size = 0.9f,
                                      .speed = 3.5f,
                                      .lifetime = 0.5f,
                                      .order = 100});
}

void BuildTouchAnswer(game::Paciente* paciente) {
    auto* answer = GameObject::Create("TouchAnswer")->AddComponent<game::TouchAnswer>();
    answer->_Face = paciente->_Cuerpo;
    answer->_Mood = paciente->GetComponent<game::PatientMood>();
    answer->_ToothClip = Clip("tap_tooth");
    answer->_FaceClip = Clip("tap_face");
    answer->_AirClip = Clip("sparkle");
}

void BuildStageCheer(game::Dentist* dentist, game::PatientMood* mood) {
    auto* cheer = dentist->gameObject()->AddComponent<game::StageCheer>();
    Vector3 mouth = dentist->_Boca ? dentist->_Boca->transform()->position() : Vector3{};
    cheer->_Burst = Emitter(
        "StageCheer", nullptr,
        {.sprite = "star", .count = 30, .size = 1.3f, .speed = 7, .lifetime = 1.1f, .order = 60});
    cheer->_Burst->transform()->SetPosition(mouth);
    cheer->_Burst->radius = 1.5f;
    cheer->_CheerClip = Clip("stage_cheer");
    cheer->_Mood = mood;
}

// The guide of the idle hint: a see-through copy of a tool, and the hand that drags it.
void BuildIdleHint() {
    auto* hint = GameObject::Create("IdleHint")->AddComponent<game::IdleHint>();
    GameObject* guide = Child("Guide", hint->transform());
    hint->_Guide = guide;
    hint->_Ghost =
        Draw(Child("Ghost", guide->transform()), Sprite::Load(Art("tool_brush")), "Foreground", 70);
    Vector2 fingertip = game::ToolArt::TipPivot(Art("hand"));
    hint->_Hand =
        Draw(Child("Hand", guide->transform(), {}, 1.4f), "hand", "Foreground", 71, fingertip);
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

// The play view reaches from the top of the patient's eyes to the foot of the tray.
void FramePlay(game::Dentist* dentist) {
    auto* framing = dentist->_GamePlayCamera->gameObject()->AddComponent<game::PlayFraming>();
    framing->_GamePlayCamera = dentist->_GamePlayCamera;
    framing->_Top = dentist->_Paciente->_OjoIzquierdo->bounds().yMax() + L::kAboveEyes;
    framing->_Bottom = dentist->_Bandeja->GetComponent<SpriteRenderer>()->bounds().y;
}

void BuildHomeButton() {
    Canvas* canvas = ui::MakeCanvas("GameUI", 10);
    auto* home =
        ui::PictureButton("Home", ui::SafeArea(canvas), {0, 1},
                          {ui::kCornerInset, -ui::kCornerInset}, ui::kCornerButtonSize, "ui/home");
    auto* go = GameObject::Create("HomeBtn");
    home->onClick.Add(go->AddComponent<game::HomeBtn>(), &game::HomeBtn::GoHome);
}

// Two treatment tunes, taken in turn by the patients, so the next patient sounds new.
const char* ThemeOf(int patient) {
    return patient % 2 ? "game_music_2" : "game_music";
}

}  // namespace

GameObject* BuildTray(game::Dentist* dentist) {
    GameObject* tray =
        Picture("Bandeja", nullptr, "tray", "Foreground", 0, L::kTrayAt)->gameObject();
    tray->transform()->SetLocalScale({L::kTrayScale, L::kTrayScale, 1});
    dentist->_Bandeja = tray;
    return tray;
}

void BuildStageTools(game::Dentist* dentist, Transform* tray) {
    for (const TrayTool& row : kTrayTools) {
        RiggedTool tool = ToolObject(row.name, RestAbove(tray, row.slot), L::kToolScale, row.art,
                                     false, row.pivotAtTip);
        row.wire(*dentist, tool);
        // Its small picture stands in the slot, behind the tray's front, while it is away.
        auto* rest = Child(std::string(row.name) + "Rest", tray, SlotPoint(tray, row.slot));
        auto* restful = rest->AddComponent<game::ToolRest>();
        restful->_Tool = tool.art->gameObject();
        restful->_Picture =
            Draw(Child("Picture", rest->transform(), {0, L::kRestAboveSlot}, L::kRestScale),
                 row.art, "Foreground", -1);
        // The whole picture takes a finger, standing part and slot alike.
        auto* area = restful->_Picture->gameObject()->AddComponent<BoxCollider2D>();
        if (const auto& sprite = restful->_Picture->sprite()) area->size = sprite->size();
        restful->_Collider = area;
        restful->_NotYetClip = Clip("not_yet");
    }
}

game::Aspirador* BuildSuction() {
    RiggedTool rigged =
        ToolObject("Aspirador", L::kSuctionAt, L::kSuctionScale, "tool_suction", true);
    // The hose hangs from the handle and runs off the bottom of any screen.
    auto* hose = Draw(Child("Hose", rigged.art->transform()),
                      Sprite::Load(Art("suction_tube"), Sprite::kDefaultPixelsPerUnit, {0.5f, 1}),
                      "Foreground", 9);
    hose->transform()->SetLocalPosition(ArtPoint(rigged.art, "tube") - ArtPoint(hose, "top"));
    auto* suction = rigged.Add<game::Aspirador>();
    suction->_InteractionArea = rigged.tip;
    suction->_clipInteraccion = Clip("suction");
    suction->_InteractionParticles =
        Emitter("Drops", rigged.tip->transform(), {.sprite = "bubble", .count = 4, .size = 0.2f});
    auto* mark = Picture("TooHighMarker", nullptr, "water_high", "Foreground", 30, L::kWaterMarkAt);
    mark->transform()->SetLocalScale({L::kWaterMarkScale, L::kWaterMarkScale, 1});
    suction->_TooHighMarker = mark->gameObject();
    return suction;
}

game::Vaso* BuildCup() {
    GameObject* go = Child("Vaso", nullptr, L::kCupAt);
    SpriteRenderer* art = Draw(go, "cup", "Foreground", 5);
    auto* cup = go->AddComponent<game::Vaso>();
    cup->_ObjectsHolder = Child("ObjectsHolder", go->transform(), ArtPoint(art, "holder"));
    cup->_ObjectInParticleSystem =
        Emitter("Splash", go->transform(), {.sprite = "bubble", .count = 10, .size = 0.3f});
    cup->_ObjectInParticleSystem->transform()->SetLocalPosition(ArtPoint(art, "rim"));
    cup->_DropObjectClip = Clip("candy_drop");
    return cup;
}

Diente* BuildTooth(const std::string& name, Transform* parent, Diente::TiposDiente tipo,
                   Diente::ZonasDiente zona, Vector3 at) {
    GameObject* go = Child(name, parent, at, kToothScale);
    auto* diente = go->AddComponent<Diente>();
    diente->_TipoDiente = tipo;
    diente->_ZonaDiente = zona;
    const bool upper = Upper(zona);
    const std::string art =
        std::string("tooth_") + KindOf(tipo).shape + (upper ? "_upper" : "_lower");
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

game::Gominola* BuildCandy(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* go = Child(name, parent, at, 0.5f);
    auto* candy = go->AddComponent<game::Gominola>();
    candy->_SpriteRenderer = Draw(go, "candy_0", "DienteBase", 20);
    for (int i = 0; i < kCandyLooks; ++i)
        candy->_Sprites.push_back(Sprite::Load(Art("candy_" + std::to_string(i))));
    auto* collider = go->AddComponent<CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = 0.4f;
    return candy;
}

void BuildGame() {
    AddServiceInstancer();
    auto* dentist = GameObject::Create("Dentist")->AddComponent<game::Dentist>();
    dentist->gameObject()->AddComponent<game::StagePrompts>();  // after the session's own handler
    BuildCameras(dentist);
    dentist->_ThemeClip = Clip(ThemeOf(game::DataAcces::GetCurrentCharacter()));
    // The clinic wall fills whatever the screen shows around the play.
    Picture("Backdrop", nullptr, "backdrop", "Background", -20)
        ->transform()
        ->SetLocalScale({L::kBackdropScale, L::kBackdropScale, 1});
    dentist->_Paciente = BuildPatient();
    dentist->_Boca = dentist->_Paciente->_Boca;
    BuildStageCheer(dentist, dentist->_Paciente->GetComponent<game::PatientMood>());
    BuildIdleHint();
    BuildStageTools(dentist, BuildTray(dentist)->transform());
    FramePlay(dentist);
    BuildSuction();
    BuildCup();
    BuildCelebration();
    BuildTouchSparkle();
    BuildTouchAnswer(dentist->_Paciente.get());
    BuildHomeButton();
}

}  // namespace app::scenes
