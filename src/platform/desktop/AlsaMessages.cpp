#include "AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "engine/util/Log.h"

namespace platform {

namespace {

using Handler = void (*)(const char* file, int line, const char* function, int error,
                         const char* format, ...);
using SetHandler = int (*)(Handler);

void ToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    engine::Log::Info("[Audio] ALSA {0}: {1}", function ? function : "", text);
}

}  // namespace

void RouteAlsaMessagesToLog() {
    // The library SDL loads itself; opened here, it is the same one, and it stays loaded.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&ToLog);
}

}  // namespace platform
