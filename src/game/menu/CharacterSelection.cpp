/*
 * On entry, fills the slots with patients, counts a game that was just finished, and then opens
 * the popups that are due or shows an ad. The panel list reports the centred panel to
 * ArrowButtonsControl, which keeps it in selected_panel; PressPlay looks up that panel's patient,
 * and LaunchGame stores the choice before it asks the scene loader for the game.
 */
#include "CharacterSelection.h"

#include "DataAcces.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/util/Random.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/RemoteConfigPopupsManager.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneNames.h"

namespace game {

void CharacterSelection::Start() {
    LoadCharacters();
    auto* ads = Quillomar::AdsManager::Instance();
    auto* popups = Quillomar::RemoteConfigPopupsManager::Instance();
    // The game is counted before any ad, so a popup due at its end opens first instead of under
    // an interstitial; the flag goes at once, so a return from the store is no second game.
    if (DataAcces::ComesFromGameFinish()) {
        DataAcces::SetComesFromGameFinish(false);
        if (popups) popups->GameFinished(1);
    }
    // The popups due before an ad open first; the ad follows once they are closed.
    if (DataAcces::CanShowAddInMenu() && popups)
        popups->BeforeInterstitial();
    else if (DataAcces::CanShowAddInMenu() && ads)
        ads->ShowInterstitialAd();
    if (ads) ads->HideBanner();
    if (auto* audio = Quillomar::AudioManager::Instance()) audio->PlayMusic(_ThemeClip, 0.3f);
}

std::vector<int> CharacterSelection::GetCharactersIDsToLoad() const {
    std::vector<int> ids;
    engine::Prefs::Batch oneSave;  // ids never seen are written, all in one save
    // A patient's id is its index in charactersSpritesSad, so the length of that list sets how
    // many patients there are.
    for (int id = 0; id < int(charactersSpritesSad.size()); ++id)
        if (!DataAcces::IsCharacterDone(id)) ids.push_back(id);
    return ids;
}

void CharacterSelection::LoadCharacters() {
    std::vector<Character*> slots;
    if (_CharactersParent) slots = _CharactersParent->GetComponentsInChildren<Character>();
    std::vector<int> ids = GetCharactersIDsToLoad();
    // A new round starts as soon as the untreated patients cannot fill the slots: with five slots
    // and four patients left, the states are reset and the list is built again.
    if (ids.size() < slots.size()) {
        DataAcces::ResetCharactersState();
        ids = GetCharactersIDsToLoad();
    }
    for (Character* slot : slots) {
        // Still possible after a reset when there are fewer patients than slots; the remaining
        // slots are then left without an Init.
        if (ids.empty()) break;
        int pick = engine::Random::Range(0, int(ids.size()));
        slot->Init(ids[pick]);
        // A picked id leaves the list, so no patient appears in two slots.
        ids.erase(ids.begin() + pick);
    }
}

void CharacterSelection::ArrowButtonsControl(int centeredPanel, int) {
    selected_panel = centeredPanel;
    if (_LeftButton) _LeftButton->SetActive(centeredPanel != 0);
    int panels = PanelScroller ? PanelScroller->panelCount() : 0;
    // With three panels, the right arrow hides at panel 2, since 3 equals 2 + 1. Without a
    // scroller the count is 0 and the arrow stays visible.
    if (_RightButton) _RightButton->SetActive(panels != centeredPanel + 1);
}

void CharacterSelection::PressPlay() {
    if (!PanelScroller) return;
    auto* panel = PanelScroller->Panel(selected_panel);
    auto* slot = panel ? panel->gameObject()->GetComponentInChildren<Character>() : nullptr;
    if (slot) LaunchGame(slot->character());
}

void CharacterSelection::LaunchGame(int character) {
    // Cleared at launch so that a game left unfinished is not counted when the menu opens again.
    DataAcces::SetComesFromGameFinish(false);
    DataAcces::SetCurrentCharacter(character);
    if (auto* loader = Quillomar::SceneLoader::Instance())
        loader->LoadScene(Quillomar::SceneNames::Game);
}

void CharacterSelection::Update() {
    // While a popup is open the key is ignored here, so the menu does not react underneath it.
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !Quillomar::PopupManager::AnyPopupOpen())
        OnGoBackButtonPressed.Invoke();
}

void CharacterSelection::Validate() const {
    Require(_CharactersParent, "_CharactersParent");
    Require(_ThemeClip, "_ThemeClip");
    Require(PanelScroller, "PanelScroller");
    Require(_LeftButton, "_LeftButton");
    Require(_RightButton, "_RightButton");
    Require(charactersSpritesSad, "charactersSpritesSad");
    Require(charactersSpritesHappy, "charactersSpritesHappy");
}

}  // namespace game
