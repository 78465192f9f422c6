#pragma once
// The patients' drawings by patient id: the menu's sad and happy portraits, the body, its shirt
// below and the two eyes in the chair, and the laughing eyes of the celebration. The ids run
// from 0 to kCount - 1; tools/art/faces.py draws one patient per id, and a new patient there
// needs kCount raised here.
#include <string>

namespace game {

class PatientArt {
public:
    static constexpr int kCount = 12;

    // Sprite names, as Sprite::Load takes them: "sprites/menu/patient_3_happy".
    static std::string Portrait(int id, bool happy);
    static std::string Body(int id);
    // The shirt below the body's frame, and the laughing eyes drawn over the body's own.
    static std::string Torso(int id);
    static std::string HappyFace(int id);
    static std::string Eye(int id, bool left);
};

}  // namespace game
