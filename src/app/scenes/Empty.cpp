#include "Scenes.h"
#include "engine/GameObject.h"

namespace app::scenes {

void BuildEmpty() {
    engine::GameObject::Create("Main Camera");
}

}  // namespace app::scenes
