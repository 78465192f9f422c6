#pragma once
// The scheme of an absolute address ("https" of "HTTPS://host/..."), lower-cased; none when the
// text does not start with a well-formed scheme and "://".
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> UrlScheme(std::string_view address);

}  // namespace platform
