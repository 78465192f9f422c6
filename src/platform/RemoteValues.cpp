/*
 * Flattens the top level of a JSON object into a map of texts, or gives the reason when the text
 * is not such an object.
 */
#include "RemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/util/Json.h"

namespace platform {

std::optional<RemoteValues::Values> RemoteValues::Parse(std::string_view text, std::string& error) {
    std::string reason;
    auto document = engine::ParseJson(text, reason);
    if (!document) {
        error = "the document is " + reason;
        return std::nullopt;
    }
    if (!document->is_object()) {
        error = "the document is not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document->items()) {
        // Strings are copied directly because dump() would keep their quotes; the number 1.50
        // becomes "1.5" and {"a": 1} becomes {"a":1}. A null leaves its key out, as if undefined.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (!value.is_null())
            values[key] = value.dump();
    }
    return values;
}

}  // namespace platform
