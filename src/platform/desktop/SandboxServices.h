#pragma once
// The stand-ins for the SDKs a store build would carry, for every kind of device that has none:
// the consent form, the two ad SDKs and the review sheet, drawn on screen from one sandbox
// profile (`--ad-sandbox`, else the packaged one).
#include "platform/PlatformServices.h"

namespace platform {

void InstallSandboxServices(const ServiceOptions& options);

}  // namespace platform
