/*
 * Turns parameters into JSON, each value keeping its own type beside the name of its kind.
 */
#include "EventParameter.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string_view KindName(const EventValue& value) {
    // Same order as the alternatives of EventValue, because index() selects the name.
    static constexpr std::string_view kNames[] = {"string", "double", "integer"};
    return kNames[value.index()];
}

nlohmann::ordered_json ToJson(const std::vector<EventParameter>& parameters) {
    // Made an array explicitly, so an empty list gives [] and not null.
    auto list = nlohmann::ordered_json::array();
    for (const auto& p : parameters) {
        nlohmann::ordered_json entry{{"name", p.name}, {"kind", KindName(p.value)}};
        std::visit([&](const auto& v) { entry["value"] = v; }, p.value);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace platform
