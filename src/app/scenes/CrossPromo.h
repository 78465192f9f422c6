#pragma once
// The promotion of the studio's other games: the packaged templates of the loader, the bar tile,
// the store tile and the store banner; the store scene; and the menu's corner with the bar and
// the store button.
namespace engine {
class Transform;
}

namespace app::scenes {

void RegisterCrossPromoTemplates();
void BuildCrossPromoStore();
// The parents' corner of a screen: the store button at the top left and the bar beside it.
void AddCrossPromoCorner(engine::Transform* canvas);

}  // namespace app::scenes
