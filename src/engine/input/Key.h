#pragma once
// Keyboard keys. Backends map the platform's keys onto these; the Android back key is Escape.
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    Escape, Space, Return, Backspace, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F12,
    kCount
};
// clang-format on

// From the enumerator's name ("Escape", "LeftArrow", "A", "Alpha0"), ignoring case; none for an
// unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
