#pragma once
// Installing the platform services. Every service starts as its null implementation. Each kind
// of device has a folder here (desktop/, ...) with its implementations, its build file and its
// InstallServices; the build compiles the folder that DENTIST_PLATFORM names.
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct ServiceOptions {
    std::filesystem::path dataFolder;  // where the services keep their files
    std::string deviceProfile;         // a device to play (`--device`); empty: this one
    std::string remoteConfig;          // the source of remote values (`--remote-config`); empty:
                                       // the packaged ones
    std::string adSandbox;             // how the ad SDK stand-in behaves (`--ad-sandbox`); empty:
                                       // its packaged profile
    uint64_t seed = 1;                 // the app's seed, for the stand-ins' own random choices
};

// Installs this build's implementation of every platform service.
void InstallServices(const ServiceOptions& options);
// Puts the null implementations back.
void UninstallServices();

}  // namespace platform
