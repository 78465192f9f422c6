#pragma once
// A named value of an analytics event or an attribution event: text, 64-bit float or 64-bit
// integer, as both services take them.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using EventValue = std::variant<std::string, double, int64_t>;

struct EventParameter {
    std::string name;
    EventValue value;
};

// "string", "double" or "integer".
std::string_view KindName(const EventValue& value);
// [{"name": ..., "kind": ..., "value": ...}, ...] in order.
nlohmann::ordered_json ToJson(const std::vector<EventParameter>& parameters);

}  // namespace platform
