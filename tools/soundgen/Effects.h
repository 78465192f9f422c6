#pragma once
// The interface and treatment sounds: short one-shots, and loops of one second for the tools
// held against a tooth.
#include <vector>

#include "Sound.h"

namespace soundgen {

std::vector<Sound> Effects();

}  // namespace soundgen
