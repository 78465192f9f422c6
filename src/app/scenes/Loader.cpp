#include "Common.h"
#include "Scenes.h"
#include "Ui.h"
#include "app/Services.h"
#include "framework/scenes/LoadingScreen.h"
#include "game/menu/GameLoader.h"

namespace app::scenes {

using namespace engine;

// While the services start, the splash stays on screen.
void BuildLoader() {
    MakeCamera(Color::Hex(0xfff4e0));
    Canvas* canvas = ui::MakeCanvas("Loader", 0);
    BuildBrand(canvas->transform());
    AddServiceInstancer();
    GameObject::Create("GameLoader")->AddComponent<game::GameLoader>();
}

// The intermediate scene of every change shows the target's progress as a picture a child
// reads: a grey tooth that fills with a shining one from left to right, the figure small
// beside it for the grown-ups.
void BuildLoadingScene() {
    MakeCamera(Color::Hex(0xbfe8ff));
    Canvas* canvas = ui::MakeCanvas("Loading", 0);
    auto* root = canvas->transform();
    ui::Picture(ui::Fill("Background", root), "ui/loading_background")->preserveAspect = false;
    auto* tooth = ui::Box("ProgressTooth", root, {0.5f, 0.5f}, {0, 10}, {300, 300});
    ui::Picture(tooth, "ui/loading_tooth");
    auto* fill = ui::Picture(ui::Fill("ProgressFill", tooth->transform()), "ui/loading_tooth_full");
    fill->SetFillAmount(0);
    auto* percent =
        ui::Label(ui::Box("Percent", tooth->transform(), {1, 0.5f}, {70, -10}, {120, 50}), "0%", 34,
                  Color::Hex(0x3a2a4a), TextAnchor::MiddleLeft);
    auto* screen = canvas->gameObject()->AddComponent<Quillomar::LoadingScreen>();
    screen->progressImage = fill;
    screen->progressText = percent;
    screen->progressTextFormat = "{0:0}%";
    screen->progressTextFormatKey = "loading/progress";
}

}  // namespace app::scenes
