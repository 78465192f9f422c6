#pragma once
// Who makes the game: the splash shows the publisher, and the save folder carries both names.
#include <string_view>

namespace app {

inline constexpr std::string_view kPublisher = "Orbeno";
inline constexpr std::string_view kGameName = "Dentist";

}  // namespace app
