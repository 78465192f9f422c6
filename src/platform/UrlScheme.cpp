/*
 * Checks and lower-cases the text before the first "://".
 */
#include "UrlScheme.h"

#include <cctype>

namespace platform {

std::optional<std::string> UrlScheme(std::string_view address) {
    size_t colon = address.find("://");
    // The test for 0 also keeps address[0] from being read when the text is empty.
    if (colon == std::string_view::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(address[0])))
        return std::nullopt;
    std::string scheme;
    for (char c : address.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
        scheme += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

}  // namespace platform
