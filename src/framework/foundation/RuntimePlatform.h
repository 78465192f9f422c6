#pragma once
// The kind of system this build runs on, for scene data that acts on some platforms only.
namespace Quillomar {

enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

constexpr RuntimePlatform CurrentPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#else
    return RuntimePlatform::Desktop;
#endif
}

}  // namespace Quillomar
