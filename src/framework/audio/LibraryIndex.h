#pragma once
// Name lookup shared by the sound libraries: built once from the list, warns on misses.
#include <map>
#include <string>
#include <vector>

#include "engine/util/Log.h"

namespace Quillomar {

template <typename Entry>
class LibraryIndex {
public:
    // `label` names the entries in log lines ("Audio asset", "Sound effect"). A duplicate name
    // stops the build: later entries are not reachable.
    void Build(const std::vector<Entry>& entries, const char* label) {
        label_ = label;
        for (const auto& e : entries) {
            if (!map_.emplace(e._name, &e).second) {
                engine::Log::Error(std::string("Duplicate ") + label_ + " \"" + e._name +
                                   "\": later entries are not reachable");
                return;
            }
        }
    }
    const Entry* Get(const std::string& id) const {
        auto it = map_.find(id);
        if (it == map_.end()) {
            engine::Log::Warning(std::string(label_) + " \"" + id + "\" doesn't exist.");
            return nullptr;
        }
        if (!it->second->_clip)
            engine::Log::Warning(std::string(label_) + " \"" + id + "\" clip is null.");
        return it->second;
    }

private:
    const char* label_ = "";
    std::map<std::string, const Entry*> map_;
};

}  // namespace Quillomar
