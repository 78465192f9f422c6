#include "Links.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "NullLinks.h"
#include "ServiceSlot.h"

namespace platform {

bool Links::IsWebOrStoreAddress(std::string_view address) {
    size_t colon = address.find("://");
    if (colon == std::string_view::npos || colon + 3 == address.size()) return false;
    std::string scheme(address.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return scheme == "http" || scheme == "https" || scheme == "market";
}

Links& Links::Get() {
    return ServiceSlot<Links, NullLinks>::Get();
}

void Links::Set(std::unique_ptr<Links> service) {
    ServiceSlot<Links, NullLinks>::Set(std::move(service));
}

}  // namespace platform
