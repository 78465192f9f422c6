#pragma once
// Draws a frame in the Render phase: the camera's background, the world's sprites and particles
// by sorting layer and order, then the overlays (UI canvases) by their sorting order. A frame is
// drawn into the window, and into an off-screen target of the installed drivers for each
// screenshot due (or every frame when asked); a headless frame without a screenshot draws
// nothing.
#include <filesystem>

#include "engine/render/WorldDrawable.h"
#include "engine/util/Math.h"

namespace engine {

class RenderTarget;

// Something drawn after the world, such as a screen-space canvas.
class Overlay {
public:
    virtual ~Overlay() = default;
    // Lower draws first; equal orders draw in the order they were added.
    virtual int sortOrder() const = 0;
    // Called in the Render phase; draws through Graphics.
    virtual void Draw() = 0;
};

class Renderer {
public:
    // An overlay stays registered until removed; remove it before it is destroyed.
    static void AddOverlay(Overlay* overlay);
    static void RemoveOverlay(Overlay* overlay);
    static void AddWorld(WorldDrawable* drawable);
    static void RemoveWorld(WorldDrawable* drawable);

    // The window's target, drawn every frame (none when headless).
    static void SetWindowTarget(RenderTarget* target);
    // Renders the first frame at or after `seconds` of real time into a PNG of the game view.
    static void ScheduleScreenshot(std::filesystem::path file, double seconds);
    // Draws every frame into the off-screen target too, as a device without a GPU would.
    static void SetDrawEveryFrame(bool draw);
    // The scheduled screenshots that could not be drawn or written, since the last reset.
    static int FailedScreenshots();
    // Draws the world and overlays into `target` now (tests and screenshots).
    static void DrawFrame(RenderTarget& target);

private:
    friend class Engine;
    // The Render phase: the window's frame, then any screenshot due.
    static void RenderFrame();
    // Drops the scheduled screenshots and the software surface (an engine reset).
    static void Reset();
};

}  // namespace engine
