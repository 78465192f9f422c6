/*
 * Connects Attribution's static accessors to its ServiceSlot; both must name the same template
 * arguments to share one.
 */
#include "Attribution.h"

#include "NullAttribution.h"
#include "ServiceSlot.h"

namespace platform {

Attribution& Attribution::Get() {
    return ServiceSlot<Attribution, NullAttribution>::Get();
}

void Attribution::Set(std::unique_ptr<Attribution> service) {
    ServiceSlot<Attribution, NullAttribution>::Set(std::move(service));
}

}  // namespace platform
