#include "Scenes.h"

namespace app::scenes {

void BuildEmpty() {}

}  // namespace app::scenes
