/*
 * Holds the review service in a ServiceSlot; a reference from Get() goes stale at the next Set().
 */
#include "StoreReview.h"

#include "NullStoreReview.h"
#include "ServiceSlot.h"

namespace platform {

StoreReview& StoreReview::Get() {
    return ServiceSlot<StoreReview, NullStoreReview>::Get();
}

void StoreReview::Set(std::unique_ptr<StoreReview> service) {
    ServiceSlot<StoreReview, NullStoreReview>::Set(std::move(service));
}

}  // namespace platform
