/*
 * Lists the enabled virtual cameras and picks the live one by scanning that list on every call, so
 * a changed priority takes effect at the next call without any notification.
 */
#include "VirtualCamera.h"

#include <algorithm>

namespace engine {

namespace {
// In the order they were enabled.
std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
}  // namespace

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* c : Enabled())
        if (!live || c->priority >= live->priority) live = c;
    return live;
}

void VirtualCamera::OnEnable() {
    Enabled().push_back(this);
}
void VirtualCamera::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine
