#pragma once
// A remote-configuration value read as a JSON object whose keys are a record's field names:
// absent keys keep the record's defaults; a value that is empty, not JSON, not an object, or has
// a field of the wrong type is no document at all, so the caller keeps its defaults whole.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quillomar {

class RemoteDocument {
public:
    // The object under `key` of the remote configuration; none when unreadable.
    static std::optional<nlohmann::json> Object(std::string_view key);
    // The text of a value as such an object; none when it is empty, not JSON or no object.
    static std::optional<nlohmann::json> Parse(std::string_view text);

    // Reads `name` of `object` into `field` when present; false when it has the wrong type.
    template <typename T>
    static bool Read(const nlohmann::json& object, const char* name, T& field) {
        auto it = object.find(name);
        if (it == object.end()) return true;
        bool fits = std::is_integral_v<T> ? it->is_number_integer() : it->is_number();
        if (fits && std::is_integral_v<T>) {
            auto value = it->get<int64_t>();
            fits = value >= INT32_MIN && value <= INT32_MAX;
        }
        if (fits) field = it->get<T>();
        return fits;
    }
};

}  // namespace Quillomar
