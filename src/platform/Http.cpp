/*
 * Routes Http's static accessors to the one ServiceSlot they share by template arguments.
 */
#include "Http.h"

#include "NullHttp.h"
#include "ServiceSlot.h"

namespace platform {

Http& Http::Get() {
    return ServiceSlot<Http, NullHttp>::Get();
}

void Http::Set(std::unique_ptr<Http> service) {
    ServiceSlot<Http, NullHttp>::Set(std::move(service));
}

}  // namespace platform
