#pragma once
// Name lookup shared by the sound libraries: built once from the list, warns on misses.
#include <map>
#include <string>
#include <vector>

#include "engine/util/Log.h"

namespace Quillomar {

// Holds positions, not pointers: the list may grow after the index is built.
template <typename Entry>
class LibraryIndex {
public:
    // `label` names the entries in log lines ("Audio asset", "Sound effect"). A duplicate name
    // stops the build: later entries are not reachable.
    void Build(const std::vector<Entry>& entries, const char* label) {
        label_ = label;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!map_.emplace(entries[i]._name, i).second) {
                engine::Log::Error(std::string("Duplicate ") + label_ + " \"" + entries[i]._name +
                                   "\": later entries are not reachable");
                return;
            }
        }
    }
    // `entries` is the list the index was built from.
    const Entry* Get(const std::vector<Entry>& entries, const std::string& id) const {
        auto it = map_.find(id);
        if (it == map_.end() || it->second >= entries.size()) {
            engine::Log::Warning(std::string(label_) + " \"" + id + "\" doesn't exist.");
            return nullptr;
        }
        const Entry& entry = entries[it->second];
        if (!entry._clip)
            engine::Log::Warning(std::string(label_) + " \"" + id + "\" clip is null.");
        return &entry;
    }

private:
    const char* label_ = "";
    std::map<std::string, size_t> map_;
};

}  // namespace Quillomar
