/*
 * Holds the patient id that the menu deals to this slot and shows the matching picture from the
 * menu's happy or sad list. Choosing the slot reports the id as an event, then passes it back to
 * the menu, which launches the game.
 */
#include "Character.h"

#include "CharacterSelection.h"
#include "DataAcces.h"
#include "engine/util/Log.h"
#include "framework/events/EventManager.h"
#include "framework/events/FirebaseManager.h"

namespace game {

void Character::Init(int character) {
    // The id is stored before the checks, so the slot can launch its patient even when no picture
    // could be set.
    _character = character;
    auto* menu = CharacterSelection::Instance();
    if (!menu || !_CharacterImage) return;
    const auto& sprites = DataAcces::IsCharacterDone(character) ? menu->charactersSpritesHappy
                                                                : menu->charactersSpritesSad;
    if (character >= 0 && character < int(sprites.size()))
        _CharacterImage->SetSprite(sprites[character]);
}

void Character::CharacterSelected() {
    auto* firebase = Quillomar::FirebaseManager::Instance();
    auto* events = Quillomar::EventManager::Instance();
    // Only the event depends on these services; the launch below goes ahead without them.
    if (firebase && firebase->IsInitialized() && events)
        events->Send("CharacterSelected", "Character", std::to_string(_character));
    engine::Log::Info("CHARACTER SELECTED == {0}", _character);
    auto sprite = _CharacterImage ? _CharacterImage->sprite() : nullptr;
    engine::Log::Info("CHARACTER IMAGE == " + (sprite ? sprite->name() : std::string()));
    if (auto* menu = CharacterSelection::Instance()) menu->LaunchGame(_character);
}

void Character::Validate() const {
    Require(_CharacterImage, "_CharacterImage");
}

}  // namespace game
