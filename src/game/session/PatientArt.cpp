/*
 * Joins a fixed path, the id and, for some drawings, a suffix: Eye(3, true) gives
 * "sprites/game/eye_3_left". The id is not checked here, so keeping it below kCount is up to the
 * caller.
 */
#include "PatientArt.h"

namespace game {

std::string PatientArt::Portrait(int id, bool happy) {
    return "sprites/menu/patient_" + std::to_string(id) + (happy ? "_happy" : "_sad");
}

std::string PatientArt::Body(int id) {
    return "sprites/game/body_" + std::to_string(id);
}

std::string PatientArt::Torso(int id) {
    return "sprites/game/torso_" + std::to_string(id);
}

std::string PatientArt::HappyFace(int id) {
    return "sprites/game/happy_" + std::to_string(id);
}

std::string PatientArt::Eye(int id, bool left) {
    return "sprites/game/eye_" + std::to_string(id) + (left ? "_left" : "_right");
}

}  // namespace game
