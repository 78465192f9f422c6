/*
 * Keeps each patient's sticker count in the preferences. Every read goes through Count, which sets
 * a value that is no count aside under another key. So even a plain query such as Has or Earned
 * can write and save.
 */
#include "StickerBook.h"

#include "engine/io/Prefs.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "game/session/PatientArt.h"

namespace game {

using engine::Prefs;

namespace {

// An int value gives itself whatever the default; any other value gives the default.
bool HoldsInt(const std::string& key) {
    // A stored 5 reads as 5 twice; text reads as 0 and 1. A missing key does too, which is why
    // Count asks HasKey first.
    return Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1);
}

}  // namespace

std::string StickerBook::Key(int patient) {
    return kKeyPrefix + std::to_string(patient);
}

int StickerBook::Count(int patient) {
    const std::string key = Key(patient);
    if (!Prefs::HasKey(key)) return 0;
    if (HoldsInt(key) && Prefs::GetInt(key) >= 0) return Prefs::GetInt(key);
    engine::Log::Warning(
        "[StickerBook.Count] {0} does not hold a sticker count; set it aside as {1}, and the "
        "place starts empty",
        key, key + kAsideSuffix);
    Prefs::RenameKey(key, key + kAsideSuffix);
    Prefs::Save();
    return 0;
}

int StickerBook::Earned() {
    int earned = 0;
    for (int id = 0; id < PatientArt::kCount; ++id) earned += Has(id);
    return earned;
}

void StickerBook::Earn(int patient) {
    // Count runs before the write, so an unreadable value is already set aside and the new count
    // is 1.
    Prefs::SetInt(Key(patient), engine::SaturatingAdd(Count(patient), 1));
    Prefs::Save();
}

void StickerBook::Clear() {
    for (int id = 0; id < PatientArt::kCount; ++id) {
        Prefs::DeleteKey(Key(id));
        Prefs::DeleteKey(Key(id) + kAsideSuffix);
    }
    Prefs::Save();
}

}  // namespace game
