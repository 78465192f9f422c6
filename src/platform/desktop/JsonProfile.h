#pragma once
// Reading the JSON profiles that tell a desktop stand-in what to play (a device, an ad SDK).
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// `profile` is a file (absolute, with an extension or starting with "."), or else the name of an
// asset such as "config/devices/phone". What goes wrong is logged under `tag` ("[Device]") naming
// the `kind` ("device profile"); none then.
std::optional<nlohmann::json> ReadJsonProfile(const std::string& profile, std::string_view tag,
                                              std::string_view kind);

}  // namespace platform
