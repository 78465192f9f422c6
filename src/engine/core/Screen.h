#pragma once
// Size of the game view in pixels, set by the backend (the window, or the headless default).

namespace engine {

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
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = 96;
};

}  // namespace engine
