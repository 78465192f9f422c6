#include "Common.h"
#include "Scenes.h"
#include "Ui.h"
#include "app/Services.h"
#include "game/HomeBtn.h"

namespace app::scenes {

using namespace engine;

void BuildGame() {
    MakeCamera(Color::Hex(0xbfe8ff));
    AddServiceInstancer();
    Canvas* canvas = ui::MakeCanvas("GameUI", 10);
    auto* home = ui::PictureButton("Home", canvas->transform(), {0, 1}, {85, -85}, {130, 130},
                                   "ui/home");
    auto* go = GameObject::Create("HomeBtn");
    home->onClick.Add(go->AddComponent<game::HomeBtn>(), &game::HomeBtn::GoHome);
}

}  // namespace app::scenes
