#include "Common.h"
#include "Scenes.h"
#include "Ui.h"
#include "app/Services.h"
#include "framework/scenes/LoadingScreen.h"
#include "game/menu/GameLoader.h"

namespace app::scenes {

using namespace engine;

void BuildLoader() {
    MakeCamera(Color::Hex(0xbfe8ff));
    Canvas* canvas = ui::MakeCanvas("Loader", 0);
    ui::Picture(ui::Fill("Background", canvas->transform()), "ui/loading_background");
    AddServiceInstancer();
    GameObject::Create("GameLoader")->AddComponent<game::GameLoader>();
}

// The intermediate scene of every change shows the target's progress.
void BuildLoadingScene() {
    MakeCamera(Color::Hex(0xbfe8ff));
    Canvas* canvas = ui::MakeCanvas("Loading", 0);
    auto* root = canvas->transform();
    ui::Picture(ui::Fill("Background", root), "ui/loading_background")->preserveAspect = false;
    auto* frame = ui::Box("ProgressFrame", root, {0.5f, 0.3f}, {}, {800, 80});
    ui::Picture(frame, "ui/progress_frame");
    auto* fill = ui::Picture(ui::Fill("ProgressFill", frame->transform()), "ui/progress_fill");
    fill->preserveAspect = false;
    fill->SetFillAmount(0);
    auto* percent =
        ui::Label(ui::Box("Percent", root, {0.5f, 0.3f}, {0, 100}, {400, 90}), "0%", 60);
    auto* screen = canvas->gameObject()->AddComponent<Quillomar::LoadingScreen>();
    screen->progressImage = fill;
    screen->progressText = percent;
    screen->progressTextFormat = "{0:0}%";
    screen->progressTextFormatKey = "loading/progress";
}

}  // namespace app::scenes
