#pragma once
// The SDL backend's drivers: assets through SDL_RWops, images through SDL2_image, text through
// SDL_ttf, software render targets for screenshots and the SDL audio device. The window itself
// is the SdlBackend, installed apart, as a headless run uses these drivers too.
namespace engine {

class SdlDrivers {
public:
    static void Install();
};

}  // namespace engine
