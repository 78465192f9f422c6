#pragma once
// Scene builders: each creates its scene's objects and sets their scene data.

namespace app::scenes {

void BuildEmpty();

}  // namespace app::scenes
