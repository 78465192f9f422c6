#include "Invariant.h"

#include <cstdio>
#include <cstdlib>

#include "Log.h"

namespace engine {

void InvariantBroken(const std::string& fault, const char* file, int line) {
    Log::Error("Engine invariant broken at {0}:{1}: {2}", file, line, fault);
    // The log may have only a memory sink; the reason must reach whoever sees the abort.
    std::fprintf(stderr, "Engine invariant broken at %s:%d: %s\n", file, line, fault.c_str());
    std::abort();
}

}  // namespace engine
