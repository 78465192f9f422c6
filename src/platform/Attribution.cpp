#include "Attribution.h"

#include "DesktopAttribution.h"

namespace platform {

namespace {
std::unique_ptr<Attribution>& Installed() {
    static std::unique_ptr<Attribution> service;
    return service;
}
}  // namespace

Attribution& Attribution::Get() {
    auto& service = Installed();
    if (!service) service = std::make_unique<DesktopAttribution>();
    return *service;
}

void Attribution::Set(std::unique_ptr<Attribution> service) {
    Installed() = std::move(service);
}

}  // namespace platform
