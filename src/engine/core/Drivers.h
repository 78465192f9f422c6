#pragma once
// What the engine reads, decodes, draws off screen and plays through. The core implements only
// the defaults: assets read as plain files, and nothing decoded, drawn off screen or heard. A
// backend library fills these in at start-up (SdlDrivers::Install()); the Backend that runs the
// frames (window or headless) is separate, so a headless run still decodes and takes
// screenshots through the same drivers.
#include <functional>
#include <memory>

namespace engine {

class AssetReader;
class AudioOutput;
class ImageCodec;
class RenderTarget;
class TextRenderer;

struct Drivers {
    std::shared_ptr<AssetReader> assets;
    std::shared_ptr<ImageCodec> images;
    std::shared_ptr<TextRenderer> text;
    // A target of its own pixels, for screenshots; null when it cannot be made.
    std::function<std::unique_ptr<RenderTarget>(int width, int height)> offscreen;
    std::function<std::unique_ptr<AudioOutput>()> audioOutput;

    static const Drivers& Get();
    // Replaces the installed drivers; assets left empty read plain files.
    static void Install(Drivers drivers);
};

}  // namespace engine
