/*
 * Resets the saved per-launch state, then opens the patient choice from a routine once the audio
 * service exists.
 */
#include "GameLoader.h"

#include "DataAcces.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "framework/audio/AudioManager.h"
#include "framework/scenes/SceneNames.h"

namespace game {

void GameLoader::Start() {
    // Has to come before the writes below, since each of them would otherwise save on its own.
    engine::Prefs::Batch oneSave;
    DataAcces::AddNewSessionCount();
    DataAcces::SetCurrentSessionStartTime();
    DataAcces::ResetCharactersState();
    DataAcces::SetCanShowAddInMenu(false);
    DataAcces::SetComesFromGameFinish(false);
    StartRoutine(OpenMenuWhenReady());
}

engine::Routine GameLoader::OpenMenuWhenReady() {
    while (!Quillomar::AudioManager::Instance()) co_await engine::NextFrame();
    engine::SceneManager::LoadSceneAsync(Quillomar::SceneNames::CharacterSelection);
}

}  // namespace game
