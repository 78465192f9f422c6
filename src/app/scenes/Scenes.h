#pragma once
// Scene builders: each creates its scene's objects and sets their scene data.

namespace app::scenes {

void BuildSplash();
void BuildLoader();
void BuildLoadingScene();
void BuildCharacterSelection();
void BuildGame();
// A blank scene for tests: without a camera one world unit is one pixel of the view.
void BuildEmpty();
// A debug scene with every kind of drawing: dentist --scene Showcase.
void BuildShowcase();

}  // namespace app::scenes
