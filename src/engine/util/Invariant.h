#pragma once
// Engine invariants that a wiring fault would break. A check is a function that names the fault
// it finds ("" when sound), so a test can call it in any build; ENGINE_INVARIANT runs it only in
// builds without NDEBUG (Debug, the sanitizer builds) and stops there, at the fault, with its name.
#include <string>

namespace engine {

// Logs the broken invariant and aborts.
[[noreturn]] void InvariantBroken(const std::string& fault, const char* file, int line);

}  // namespace engine

#ifdef NDEBUG
#define ENGINE_INVARIANT(check) ((void)0)
#else
#define ENGINE_INVARIANT(check)                                    \
    do {                                                           \
        if (std::string fault_ = (check); !fault_.empty())         \
            ::engine::InvariantBroken(fault_, __FILE__, __LINE__); \
    } while (false)
#endif
