#pragma once
// The two music loops: the menu's (calm, F major) and the treatment's (livelier, C major).
#include <vector>

#include "Sound.h"

namespace soundgen {

std::vector<Sound> Music();

}  // namespace soundgen
