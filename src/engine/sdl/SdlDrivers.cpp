#include "SdlDrivers.h"

#include "engine/core/Drivers.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SdlAssetReader.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/SdlRenderTarget.h"

namespace engine {

// Hands the engine its SDL implementations in one call. The asset reader, image codec and fonts
// are made here and shared, while offscreen targets and audio outputs come from factories that
// make a new one per call.
void SdlDrivers::Install() {
    Drivers::Install({
        .assets = std::make_shared<SdlAssetReader>(),
        .images = std::make_shared<SdlImageCodec>(),
        .text = std::make_shared<Fonts>(),
        .offscreen = [](int width, int height) -> std::unique_ptr<RenderTarget> {
            return SdlRenderTarget::CreateSoftware(width, height);
        },
        .audioOutput = [] { return std::unique_ptr<AudioOutput>(new SdlAudioOutput); },
    });
}

}  // namespace engine
