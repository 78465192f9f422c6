#pragma once
// Named drawing layers in draw order, registered by the app: a later layer draws above the
// earlier ones. "Default" exists from the start; registering it again moves it to the end, so
// the app can place it among its own layers.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static constexpr std::string_view kDefault = "Default";

    // Appends a layer, or moves an existing one to the end; returns its place in the order.
    static int Register(std::string_view name);
    // The layer's place in the draw order. An unknown name warns once and gives Default's.
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& names();
    // Changes whenever the order changes, so callers may keep an index until then.
    static unsigned generation();
    // Back to "Default" alone.
    static void Reset();
};

}  // namespace engine
