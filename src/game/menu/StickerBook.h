#pragma once
// The stickers a child has won: one place per patient, earned by treating that patient, kept
// in the preferences under a key of its own per place ("Sticker_3" holds how many times the
// sticker of patient 3 was won). A value that is not such a count is set aside under
// "Sticker_3.unreadable" with a warning, and only that place starts empty; every other sticker
// and every other saved value stay as they were.
#include <string>

namespace game {

class StickerBook {
public:
    static constexpr const char* kKeyPrefix = "Sticker_";
    static constexpr const char* kAsideSuffix = ".unreadable";

    static std::string Key(int patient);
    // Times the patient's sticker was won; 0 for none.
    static int Count(int patient);
    static bool Has(int patient) { return Count(patient) > 0; }
    // Places that hold a sticker.
    static int Earned();
    // One more of the patient's sticker, saved at once.
    static void Earn(int patient);
    // Empties the book, set-aside values too (the parents' area).
    static void Clear();
};

}  // namespace game
