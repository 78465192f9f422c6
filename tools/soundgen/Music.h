#pragma once
// The music loops: the menu's (calm, F major) and the treatment's two (livelier, C and G
// major), each long enough that a treatment hears it round only once or twice.
#include <vector>

#include "Sound.h"

namespace soundgen {

std::vector<Sound> Music();

}  // namespace soundgen
