/*
 * Decides which addresses are acceptable, announces each one opened, and reaches the service
 * through its ServiceSlot.
 */
#include "Links.h"

#include <optional>
#include <string>

#include "NullLinks.h"
#include "ServiceSlot.h"
#include "UrlScheme.h"

namespace platform {

bool Links::IsWebOrStoreAddress(std::string_view address) {
    std::optional<std::string> scheme = UrlScheme(address);
    if (!scheme || address.size() == scheme->size() + 3) return false;
    return scheme == "http" || scheme == "https" || scheme == "market";
}

bool Links::Open(std::string_view address) {
    // Raised first, so watchers also hear of an address that then fails to open.
    onOpen.Invoke(std::string(address));
    return OpenAddress(address);
}

Links& Links::Get() {
    return ServiceSlot<Links, NullLinks>::Get();
}

void Links::Set(std::unique_ptr<Links> service) {
    ServiceSlot<Links, NullLinks>::Set(std::move(service));
}

}  // namespace platform
