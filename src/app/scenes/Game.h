#pragma once
// The pieces the "Game" scene is built from, shared with smaller scenes around one part of it
// (the tests' tool scene), so those cannot drift from the real one.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/util/Math.h"
#include "game/mouth/Diente.h"

namespace game {
class Aspirador;
class Dentist;
class Gominola;
class Vaso;
}  // namespace game

namespace app::scenes {

// Where the scene puts things, for the close view of the mouth (a play area 16:9, 10 units high,
// centred on the origin; other screen shapes see more around it). Points inside a drawing come
// from the drawing's own anchors.
struct GameLayout {
    static constexpr float kBackdropScale = 2.5f;          // its 24 x 16 units cover 60 x 40
    static constexpr engine::Vector3 kPatientAt{0, 2.7f};  // the body's centre
    static constexpr float kPatientScale = 2;  // the body's art is drawn at 100 pixels a unit
    static constexpr engine::Vector3 kTrayAt{0, -3.6f};
    static constexpr float kTrayScale = 0.9f;
    static constexpr float kAboveEyes = 0.25f;  // the view's room above the patient's eyes
    static constexpr float kToolScale = 0.62f;
    static constexpr float kToolAboveTray = 0.5f;  // above the centre of its slot
    // A waiting tool's picture in its slot, in the tray's space: its lower part behind the front.
    static constexpr float kRestScale = 0.45f;
    static constexpr float kRestAboveSlot = 1.25f;
    static constexpr engine::Vector3 kCupAt{-7.0f, -0.6f};
    static constexpr engine::Vector3 kSuctionAt{7.0f, 0.6f};
    static constexpr float kSuctionScale = 0.75f;
    // The mark that the water is too high, between the mouth and the suction tool.
    static constexpr engine::Vector3 kWaterMarkAt{5.3f, 1.9f};
    static constexpr float kWaterMarkScale = 1.3f;
    // The celebration's view: the patient's face and the healed mouth together, narrow enough
    // that the cup and the suction tool parked beside the play stay out of it up to 21:9.
    static constexpr engine::Vector3 kCelebrationViewAt{0, 2.1f};
    static constexpr float kCelebrationViewSize = 5.6f;
    // The sticker won, beside the laughing face, inside the celebration's view; its portrait
    // fills the ring inside the disc.
    static constexpr engine::Vector3 kStickerAt{7.0f, 4.9f};
    static constexpr float kStickerScale = 1.1f;
    static constexpr float kStickerFace = 0.55f;
};

// The tray the Dentist brings in at the start; sets `_Bandeja`.
engine::GameObject* BuildTray(game::Dentist* dentist);
// The seven stage tools, inactive, each resting above its slot of the tray; sets the Dentist's
// tool fields.
void BuildStageTools(game::Dentist* dentist, engine::Transform* tray);
game::Aspirador* BuildSuction();
game::Vaso* BuildCup();
// One tooth with every state's image, at `at` in `parent`'s space; an upper one for the upper
// quadrants.
game::Diente* BuildTooth(const std::string& name, engine::Transform* parent,
                         game::Diente::TiposDiente tipo, game::Diente::ZonasDiente zona,
                         engine::Vector3 at);
game::Gominola* BuildCandy(const std::string& name, engine::Transform* parent, engine::Vector3 at);

}  // namespace app::scenes
