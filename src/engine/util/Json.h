#pragma once
// Reading JSON that comes from outside the code: files, servers, stored preferences.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Arrays and objects nest at most this deep. Serialising a value recurses once a level, so a
// text tens of thousands of levels deep would overflow the stack when it is dumped again.
constexpr int kMaxJsonDepth = 64;

// The value of the whole of `text`; none when it is not JSON (a NUL byte anywhere included) or
// nests too deep, with what it is instead in
// `error` ("not valid JSON: ...", "nested deeper than 64 levels").
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

}  // namespace engine
