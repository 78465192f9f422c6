#include "Drivers.h"

#include "engine/io/FileAssetReader.h"

namespace engine {

namespace {
// Never destroyed: assets may still be read while the program exits.
Drivers& Installed() {
    static Drivers& drivers = *new Drivers{std::make_shared<FileAssetReader>()};
    return drivers;
}
}  // namespace

const Drivers& Drivers::Get() {
    return Installed();
}

void Drivers::Install(Drivers drivers) {
    if (!drivers.assets) drivers.assets = std::make_shared<FileAssetReader>();
    Installed() = std::move(drivers);
}

}  // namespace engine
