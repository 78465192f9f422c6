#include "WebLinks.h"

#include <emscripten.h>

#include "engine/util/Log.h"

namespace platform {

namespace {
// "noopener" would hide whether the tab opened; cutting the opener afterwards does the same.
EM_JS(bool, OpenTab, (const char* address), {
    var tab = window.open(UTF8ToString(address), "_blank");
    if (!tab) return false;
    tab.opener = null;
    return true;
});
}  // namespace

bool WebLinks::OpenInNewTab(const std::string& address) {
    if (OpenTab(address.c_str())) return true;
    engine::Log::Warning("[Links] the browser did not open a tab for {0}", address);
    return false;
}

}  // namespace platform
