#include "Prefs.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "File.h"
#include "FileCaps.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

constexpr std::string_view kFileName = "prefs.txt";
constexpr std::string_view kLockName = "prefs.lock";
constexpr std::string_view kHeader = "prefs 1";
// Type tags, by index of the Value alternative.
constexpr std::string_view kTags[] = {"int", "float", "string"};

struct Store {
    fs::path dir;  // empty while not open
    Entries entries;
    std::optional<File::Lock> lock;
    bool readOnly = false;     // the file must not be saved over
    std::string lastFailure;   // why the last save failed; empty after a good one
    int repeatedFailures = 0;  // saves that failed like the last one since it was logged
    std::string saved;         // what the file holds, as read or last written
    int batches = 0;           // Batch objects alive
    bool pending = false;      // a save was asked for inside them
};
Store store;

// Backslash and control bytes become escapes, so every byte survives and each entry stays on
// one line; UTF-8 and other bytes are left as they are, for a person reading the file.
std::string Escape(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out;
}

// "xHH" as the byte it stands for.
std::optional<char> HexByte(std::string_view text) {
    unsigned byte = 0;
    if (text.size() < 3 || text[0] != 'x') return std::nullopt;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + 3, byte, 16);
    if (ec != std::errc{} || end != text.data() + 3) return std::nullopt;
    return char(byte);
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        std::string_view escape = text.substr(i + 1);
        if (escape.starts_with('\\')) {
            out += '\\';
            i += 1;
        } else if (auto byte = HexByte(escape)) {
            out += *byte;
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string ValueText(const Value& value) {
    return std::visit(
        [](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                return Escape(v);
            } else {
                return ToText(v);  // floats in their shortest round-trip form
            }
        },
        value);
}

std::optional<Value> ParseValue(std::string_view tag, std::string_view text) {
    if (tag == kTags[0]) return ParseNumber<int>(text);
    if (tag == kTags[1]) return ParseNumber<float>(text);
    if (tag == kTags[2]) return Unescape(text);
    return std::nullopt;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The count lets a file cut short at a line break be told from a whole one.
std::string EndLine(size_t count) {
    return "end\t" + std::to_string(count);
}

std::string Serialize(const Entries& entries) {
    std::string text = std::string(kHeader) + '\n';
    for (const auto& [key, value] : entries) {
        text += kTags[value.index()];
        text += '\t' + Escape(key) + '\t' + ValueText(value) + '\n';
    }
    return text + EndLine(entries.size()) + '\n';
}

bool AddEntry(std::string_view line, Entries& entries) {
    auto fields = Split(line, '\t');
    if (fields.size() != 3) return false;
    auto key = Unescape(fields[1]);
    auto value = ParseValue(fields[0], fields[2]);
    return key && value && entries.emplace(std::move(*key), std::move(*value)).second;
}

// Why the text is not a prefs file; empty when it is, and `entries` holds what it says.
std::string Parse(std::string_view text, Entries& entries) {
    if (!text.ends_with('\n')) return "it does not end with a line break";
    auto lines = Split(text.substr(0, text.size() - 1), '\n');
    if (lines.front() != kHeader) return Format("line 1 is not \"{0}\"", kHeader);
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        if (!AddEntry(lines[i], entries)) return Format("line {0} is not a valid entry", i + 1);
    }
    if (lines.size() < 2 || lines.back() != EndLine(entries.size())) {
        return "its end line is missing or counts other entries";
    }
    return {};
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", std::gmtime(&now));
    return text;
}

// A name next to `path` that no earlier set-aside file has taken.
fs::path AsideName(const fs::path& path) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Keeps the unreadable file for whoever wants to look at it, and out of the way of Save.
void SetAside(const fs::path& path, const std::string& reason) {
    const fs::path aside = AsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error(
            "[Prefs] {0} is unreadable ({1}) and could not be moved to {2}: {3}; "
            "starting empty",
            path.string(), reason, aside.string(), ec.message());
    } else {
        Log::Error("[Prefs] {0} is unreadable ({1}); moved it to {2} and started empty",
                   path.string(), reason, aside.string());
    }
}

// Another instance on the same folder would overwrite this one's saves and it theirs.
void LockFolder() {
    std::error_code ec;
    store.lock = File::TryLock(store.dir / kLockName, ec);
    // Held, the folder's leftover temporary files are nobody's: a killed run left them.
    if (store.lock) File::RemoveTemporaries(store.dir);
    if (store.lock || ec != std::errc::resource_unavailable_try_again) return;
    Log::Error("[Prefs] {0} is in use by another instance of the game; running without saving",
               store.dir.string());
    store.readOnly = true;
}

// A file that could not be read may still be whole: it is kept, and never saved over.
void KeepUnread(const fs::path& path, const std::error_code& ec) {
    Log::Error("[Prefs] {0} cannot be read: {1} (errno {2}); keeping it and running without saving",
               path.string(), ec.message(), ec.value());
    store.readOnly = true;
}

void Load(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return;  // first run
    Entries entries;
    auto text = File::Read(path, FileCaps::kPrefs, ec);
    // What is no file of ours or too large to be one is moved aside; a file that merely cannot be
    // read now may still be whole.
    if (!text && ec.category() == File::ReadError(File::Refused::TooLarge).category())
        return SetAside(path, File::Why(ec, FileCaps::kPrefs));
    if (!text) return KeepUnread(path, ec);
    std::string reason = Parse(*text, entries);
    if (reason.empty()) {
        store.entries = std::move(entries);
        store.saved = std::move(*text);
    } else {
        SetAside(path, reason);
    }
}

void ReportRepeatedFailures() {
    if (store.repeatedFailures > 0) {
        Log::Error("[Prefs] {0} more saves failed the same way", store.repeatedFailures);
    }
    store.repeatedFailures = 0;
}

// The first of a run of failures alike is logged; the rest are counted.
void NoteSaveFailure(const std::string& reason) {
    if (reason == store.lastFailure) {
        ++store.repeatedFailures;
        return;
    }
    ReportRepeatedFailures();
    store.lastFailure = reason;
    Log::Error("[Prefs] could not save {0}: {1}", Prefs::FilePath().string(), reason);
}

template <typename T>
T Get(std::string_view key, T def) {
    auto it = store.entries.find(key);
    if (it == store.entries.end()) return def;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : def;
}

void Set(std::string_view key, Value value) {
    store.entries.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

void Prefs::Open(const fs::path& dataDir) {
    Close();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("[Prefs] could not create {0}: {1}; saving will fail", dataDir.string(),
                   ec.message());
    }
    store.dir = dataDir;
    LockFolder();
    Load(FilePath());
}

void Prefs::Close() {
    ReportRepeatedFailures();
    store = Store{};
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
int Prefs::GetInt(std::string_view key, int def) {
    return Get(key, def);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
float Prefs::GetFloat(std::string_view key, float def) {
    return Get(key, def);
}
void Prefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}
std::string Prefs::GetString(std::string_view key, std::string def) {
    return Get(key, std::move(def));
}

bool Prefs::HasKey(std::string_view key) {
    return store.entries.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = store.entries.find(key);
    if (it != store.entries.end()) store.entries.erase(it);
}

void Prefs::RenameKey(std::string_view from, std::string_view to) {
    auto it = store.entries.find(from);
    if (it == store.entries.end() || from == to) return;
    Value value = std::move(it->second);
    store.entries.erase(it);
    store.entries.insert_or_assign(std::string(to), std::move(value));
}

void Prefs::DeleteAll() {
    store.entries.clear();
}

bool Prefs::Save() {
    if (store.dir.empty()) {
        Log::Warning("[Prefs] not opened on a data folder; nothing saved");
        return false;
    }
    if (store.readOnly) return false;  // said at Open
    if (store.batches > 0) {
        store.pending = true;
        return true;
    }
    std::string text = Serialize(store.entries);
    // Each write syncs twice; the file already says this.
    if (text == store.saved) return true;
    std::error_code ec;
    if (!File::Write(FilePath(), text, ec)) {
        NoteSaveFailure(ec.message());
        return false;
    }
    store.saved = std::move(text);
    ReportRepeatedFailures();
    store.lastFailure.clear();
    return true;
}

Prefs::Batch::Batch() {
    ++store.batches;
}

Prefs::Batch::~Batch() {
    if (--store.batches > 0 || !store.pending) return;
    store.pending = false;
    Save();
}

fs::path Prefs::FilePath() {
    return store.dir.empty() ? fs::path{} : store.dir / kFileName;
}

}  // namespace engine
