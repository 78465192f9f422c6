#pragma once
// The window: an SDL window and renderer with the game view filling it, real-time frames
// from the performance counter, and the platform's events turned into engine input and
// application events. Mouse and the first touch are the one pointer. Without vsync the backend
// sleeps out the rest of each frame at the engine's target frame rate.
#include <SDL.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Backend.h"
#include "engine/core/Event.h"
#include "engine/util/Math.h"

namespace engine {

class SdlRenderTarget;

class SdlBackend : public Backend {
public:
    struct Options {
        int width = 1280, height = 720;
        std::string title = "Dentist";
    };
    // Null, with an error logged, when no window can be opened (no display).
    static std::unique_ptr<SdlBackend> Create(const Options& options);
    ~SdlBackend() override;

    double BeginFrame(double minimumFrameTime) override;
    void PollEvents() override;
    void Present() override;
    bool headless() const override { return false; }

    SDL_Window* window() const { return window_; }

    // The system asks the app to free memory (SDL_APP_LOWMEMORY).
    static Event<>& onLowMemory();

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool vsync);
    double SecondsSinceLastFrame() const;
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void SetPaused(bool paused);
    void UpdateView();
    Vector2 ToView(Vector2 window) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRenderTarget> target_;
    bool vsync_;
    Uint64 lastCounter_ = 0;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    std::set<SDL_FingerID> otherFingers_;
};

}  // namespace engine
