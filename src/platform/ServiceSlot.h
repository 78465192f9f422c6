#pragma once
// Where a platform service's implementation lives: the one installed, or else its null
// implementation, which answers with safe defaults and does no I/O. Code that runs before the app
// installs its services, or after it takes them down, still has a service to call.
#include <memory>

namespace platform {

template <typename Service, typename Null>
class ServiceSlot {
public:
    static Service& Get() {
        auto& installed = Installed();
        if (!installed) installed = std::make_unique<Null>();
        return *installed;
    }
    // nullptr puts the null implementation back.
    static void Set(std::unique_ptr<Service> service) { Installed() = std::move(service); }

private:
    // Never destroyed: a service may hold handlers on engine events that static destruction
    // would tear down before it. The app takes its services down itself.
    static std::unique_ptr<Service>& Installed() {
        static auto& installed = *new std::unique_ptr<Service>;
        return installed;
    }
};

}  // namespace platform
