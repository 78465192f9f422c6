#pragma once
// The one cache of loaded assets (sprites, clips, fonts): each is loaded once by kind and key,
// and stays until unloaded while nothing else holds it. A load that fails is remembered as
// well, so a missing asset warns once rather than on every use. The engine unloads what is not
// in use when it resets and when the system runs low on memory.
//
//   auto clip = ResourceCache::Get<AudioClip>(name, [&] { return Decode(name); });
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

class ResourceCache {
public:
    // The cached T under `key`, or what `load` gives (a shared_ptr<T>, null on failure).
    template <class T, class Load>
    static std::shared_ptr<T> Get(std::string_view key, Load&& load) {
        auto& entries = Entries();
        Key at{std::type_index(typeid(T)), key};
        if (auto it = entries.find(at); it != entries.end())
            return std::static_pointer_cast<T>(it->second);
        std::shared_ptr<T> loaded = std::forward<Load>(load)();
        entries.emplace(Key{at.first, std::string(key)}, loaded);
        return loaded;
    }

    // Drops every entry that nothing outside the cache holds (failures too, so they are tried
    // again); gives how many went.
    static size_t UnloadUnused();
    static size_t size();

private:
    // The kind and the key; look-ups take the key as a view and allocate nothing.
    template <class S>
    using KeyOf = std::pair<std::type_index, S>;
    using Key = KeyOf<std::string_view>;
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const KeyOf<A>& a, const KeyOf<B>& b) const {
            if (a.first != b.first) return a.first < b.first;
            return std::string_view(a.second) < std::string_view(b.second);
        }
    };
    using Map = std::map<KeyOf<std::string>, std::shared_ptr<void>, Less>;
    static Map& Entries();
};

}  // namespace engine
