// The "games_settings" document of the menu buttons.
#include "FuzzSupport.h"
#include "framework/popups/MenuButtonsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    Quillomar::MenuButtonsManager::ParseSettings(fuzz::Text(data, size));
    return 0;
}
