/*
 * Keeps the installed loop in a ServiceSlot; Get and Set must name the same type pair to share it.
 */
#include "MainLoop.h"

#include "NullMainLoop.h"
#include "ServiceSlot.h"

namespace platform {

MainLoop& MainLoop::Get() {
    return ServiceSlot<MainLoop, NullMainLoop>::Get();
}

void MainLoop::Set(std::unique_ptr<MainLoop> service) {
    ServiceSlot<MainLoop, NullMainLoop>::Set(std::move(service));
}

}  // namespace platform
