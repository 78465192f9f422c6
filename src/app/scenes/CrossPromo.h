#pragma once
// The promotion of the studio's other games: the packaged templates of the loader, the bar tile,
// the store tile and the store banner; the store scene; and the menu's corner with the store
// button, which opens the store after the parents' age check.
namespace engine {
class Transform;
}

namespace app::scenes {

void RegisterCrossPromoTemplates();
void BuildCrossPromoStore();
// The store button at the top left of `canvas`: the one promotion a child's screen carries.
void AddCrossPromoCorner(engine::Transform* canvas);

}  // namespace app::scenes
