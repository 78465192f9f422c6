#pragma once
// The game's saved data: chosen patient, patients treated in this launch, session counters,
// sound and music switches and the two flags that steer the menu. Every write is saved at once.
#include <string>

namespace game {

class DataAcces {
public:
    static constexpr const char* CHARACTERS_LIST = "ASDWTRSBsegs+ergze";
    static constexpr const char* CURRENT_CARRACTER = "bsgfxr-\u00b4+ergzetdsdgt";
    static constexpr const char* CAN_SHOW_ADD = "vrsdvjnew43ffrosvknsdfglsd";
    static constexpr const char* SESSION_COUNT = "sdtrgrsgsdfgasdfakliu422";
    static constexpr const char* SESSION_START_TIME = "rvsiu4gy287gfaksjf2io378";
    static constexpr const char* MUSIC_ENABLED = "s4jcyka3i87bau4iwkyg1";
    static constexpr const char* SOUND_ENABLED = "akiu3ho98h4aliuho37";
    static constexpr const char* GAME_FINISH = "akiuiGl384aliuho37";

    static void SetCurrentCharacter(int character);
    static int GetCurrentCharacter();

    // Adds the patient as untreated when the stored map lacks it.
    static bool IsCharacterDone(int character);
    static void CharacterDone(int character);
    static void ResetCharactersState();

    static bool CanShowAddInMenu();
    static void SetCanShowAddInMenu(bool canShow);
    static bool ComesFromGameFinish();
    static void SetComesFromGameFinish(bool gameFinish);

    static int GeSessionCount();
    static void AddNewSessionCount();
    // UTC, as "MM/dd/yyyy HH:mm:ss" inside JSON quotes.
    static void SetCurrentSessionStartTime();
    static std::string GetCurrentSesionStart();

    static void SaveMusicEnable(bool enabled);
    static bool GetMusicEnabled();
    static void SaveSoundEnable(bool enabled);
    static bool GetSoundEnabled();
};

}  // namespace game
