// The lines of a --script file.
#include "FuzzSupport.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    engine::InputScript::Parse(fuzz::Text(data, size), "fuzz.script");
    return 0;
}
