#pragma once
// Scene builders: each creates its scene's objects and sets their scene data.

namespace app::scenes {

void BuildEmpty();
void BuildSplash();
void BuildLoader();
void BuildLoadingScene();
void BuildCharacterSelection();
void BuildGame();
// A debug scene with every kind of drawing: dentist --scene Showcase.
void BuildShowcase();

}  // namespace app::scenes
