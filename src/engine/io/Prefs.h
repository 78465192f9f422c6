#pragma once
// Preferences: int, float and string values by key, kept in one text file in the data folder.
// Keys and strings are any bytes. Getting a key stored as another type gives the default.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    // Loads prefs.txt from the folder, creating the folder if needed, and locks the folder
    // against other instances. A file that does not parse, or is too large, is moved aside with
    // an error line, and the store starts empty. A file that cannot be read, or a folder another
    // instance holds, is left alone: the store then never saves, and says so once.
    static void Open(const std::filesystem::path& dataDir);
    // Forgets everything in memory without saving. The store then works in memory only.
    static void Close();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int def = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float def = 0);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string def = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Moves a value, its type kept, to another key (replacing what that held); nothing when
    // `from` is absent.
    static void RenameKey(std::string_view from, std::string_view to);
    static void DeleteAll();

    // Replaces the file atomically: the old one stays whole until the new one is on disk. A
    // failure is logged once while it keeps recurring, and counted.
    static bool Save();
    // While one is alive, saves wait for the last one to end and are made there, once: for a
    // step that writes several values in a row. A save that has nothing new writes nothing.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // Empty until Open.
    static std::filesystem::path FilePath();
};

}  // namespace engine
