// One frame of the game scene during a stage: its simulation alone, the simulation with the
// drawing of the frame into a software target (1280 x 720 and 2340 x 1080), and a bare SDL loop
// that draws the same images at the same places on the same kind of target. The drawn frames are
// timed once they are steady: rasterising the art at the window's sizes comes before.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/App.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderTarget.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "platform/PlatformServices.h"

namespace {

// Frames drawn before the timed ones: past the time the textures of passing sizes are kept.
constexpr int kWarmUpFrames = 2 * engine::RenderTarget::kKeepFrames + 10;

// The game scene in its candy stage, with the close view of the mouth settled.
void LoadGameStage(int width = 1280, int height = 720) {
    auto& engine = engine::Engine::Get();
    engine.Reset();
    engine.SetBackend(std::make_unique<engine::HeadlessBackend>());
    app::InstallDrivers();
    engine::Resources::SetRoot(DENTIST_ASSETS_DIR);
    auto data = std::filesystem::temp_directory_path() / "dentist-game-bench";
    std::filesystem::remove_all(data);
    engine::Prefs::Open(data);
    platform::InstallServices({data});
    engine::Random::Seed(3);
    engine::Screen::Set(width, height);
    app::RegisterScenes();
    engine::SceneManager::LoadSceneNow("Game");
    for (int i = 0; i < 300; ++i) engine.Frame();
}

void BM_GameFrame_Simulation(benchmark::State& state) {
    LoadGameStage();
    for (auto _ : state) engine::Engine::Get().Frame();
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_GameFrame_Simulation)->Unit(benchmark::kMicrosecond);

void DrawnFrame(engine::RenderTarget& target) {
    engine::Engine::Get().Frame();
    engine::Renderer::DrawFrame(target);
}

void BM_GameFrame_SimulationAndDrawing(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    LoadGameStage(width, height);
    auto target = engine::SdlRenderTarget::CreateSoftware(width, height);
    for (int i = 0; i < kWarmUpFrames; ++i) DrawnFrame(*target);
    for (auto _ : state) DrawnFrame(*target);
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_GameFrame_SimulationAndDrawing)
    ->Args({1280, 720})
    ->Args({2340, 1080})
    ->Unit(benchmark::kMicrosecond);

struct Draw {
    SDL_Texture* texture;
    SDL_Rect where;
};

SDL_Rect ScreenRect(engine::Rect r) {
    // Screen pixels have their origin at the bottom left; SDL's at the top left.
    return {int(r.x), int(float(engine::Screen::height()) - r.y - r.height), int(r.width),
            int(r.height)};
}

// The images of the scene, rasterised once at their drawn size, as a bare program would hold them.
std::vector<Draw> SceneImages(SDL_Renderer* renderer) {
    std::vector<Draw> draws;
    auto add = [&](const engine::Sprite* sprite, engine::Rect screen) {
        if (!sprite || screen.width < 1 || screen.height < 1) return;
        std::optional<engine::Bitmap> image = sprite->Rasterize(int(std::lround(screen.width)));
        if (!image) return;
        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height,
                                               32, image->width * 4, SDL_PIXELFORMAT_ARGB8888);
        // At the image's own size, as a bare program draws what it rasterised for the screen.
        SDL_Rect where = ScreenRect(screen);
        where.w = image->width;
        where.h = image->height;
        draws.push_back({SDL_CreateTextureFromSurface(renderer, pixels), where});
        SDL_FreeSurface(pixels);
    };
    auto* camera = engine::Camera::main();
    for (auto* r : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
        if (!r->isActiveAndEnabled() || !camera) continue;
        engine::Rect world = r->bounds();
        engine::Vector3 a = camera->WorldToScreenPoint({world.x, world.y, 0});
        engine::Vector3 b = camera->WorldToScreenPoint({world.xMax(), world.yMax(), 0});
        add(r->sprite().get(), {a.x, a.y, b.x - a.x, b.y - a.y});
    }
    for (auto* image : engine::FindObjectsOfType<engine::Image>())
        if (image->isActiveAndEnabled())
            add(image->sprite().get(),
                engine::RectTransform::Of(image->gameObject())->ScreenRect());
    return draws;
}

void BM_BareSdl_SameImages(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    LoadGameStage(width, height);
    // The scene as the drawn benchmark times it.
    for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Get().Frame();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<Draw> draws = SceneImages(renderer);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 191, 232, 255, 255);
        SDL_RenderClear(renderer);
        for (const Draw& d : draws) SDL_RenderCopy(renderer, d.texture, nullptr, &d.where);
        SDL_RenderPresent(renderer);
    }
    state.counters["images"] = double(draws.size());
    for (const Draw& d : draws) SDL_DestroyTexture(d.texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_BareSdl_SameImages)
    ->Args({1280, 720})
    ->Args({2340, 1080})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
