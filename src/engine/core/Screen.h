#pragma once
// Size of the game view in pixels and the refresh rate of the display showing it, set by the
// backend (the window, or the headless defaults); the safe area, set from the device's facts.

namespace engine {

// The edges that notches and rounded corners cover, as shares of the view's width (left,
// right) and height (bottom, top); UI that must be touched stays inside them.
struct SafeInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SafeInsets&) const = default;
};

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void Set(int width, int height, float dpi = 96) {
        width_ = width;
        height_ = height;
        dpi_ = dpi;
    }
    static SafeInsets safeInsets() { return safeInsets_; }
    static void SetSafeInsets(SafeInsets insets) { safeInsets_ = insets; }
    // Hz, of the display's current mode.
    static int refreshRate() { return refreshRate_; }
    static void SetRefreshRate(int hz) { refreshRate_ = hz; }
    // Whether the display may dim and sleep while the game runs untouched; the window backend
    // applies it.
    static bool neverSleep() { return neverSleep_; }
    static void SetNeverSleep(bool never) { neverSleep_ = never; }
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr int kDefaultRefreshRate = 60;

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = 96;
    static inline int refreshRate_ = kDefaultRefreshRate;
    static inline bool neverSleep_ = false;
    static inline SafeInsets safeInsets_;
};

}  // namespace engine
