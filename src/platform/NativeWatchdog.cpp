/*
 * Keeps the watchdog in a ServiceSlot whose Get() builds the null one when the slot is empty, so
 * create() and start() can be called unconditionally.
 */
#include "NativeWatchdog.h"

#include "ServiceSlot.h"

namespace platform {

namespace {
class NullNativeWatchdog : public NativeWatchdog {
public:
    void create(Callbacks) override {}
    void start() override {}
};
}  // namespace

NativeWatchdog& NativeWatchdog::Get() {
    return ServiceSlot<NativeWatchdog, NullNativeWatchdog>::Get();
}

void NativeWatchdog::Set(std::unique_ptr<NativeWatchdog> service) {
    ServiceSlot<NativeWatchdog, NullNativeWatchdog>::Set(std::move(service));
}

}  // namespace platform
