#include "DesktopLinks.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/util/Log.h"

namespace platform {

namespace {
bool SdlOpen(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    engine::Log::Warning("[Links] the system could not open {0}: {1}", address, SDL_GetError());
    return false;
}
}  // namespace

DesktopLinks::DesktopLinks(std::filesystem::path dataFolder, SystemOpener opener)
    : file_(kLinksFile, std::move(dataFolder)), opener_(opener ? std::move(opener) : SdlOpen) {}

// The address check comes before the headless one, so a bad address is "refused" even when there
// is no window.
std::string_view DesktopLinks::Hand(const std::string& address) {
    if (!IsWebOrStoreAddress(address)) {
        engine::Log::Warning("[Links] refused {0}: only web and store addresses open", address);
        return "refused";
    }
    if (engine::Engine::Get().headless()) return "headless";
    return opener_(address) ? "opened" : "failed";
}

bool DesktopLinks::OpenAddress(std::string_view address) {
    std::string text(address);
    engine::Log::Info("[Links] open {0}", text);
    std::string_view result = Hand(text);
    file_.Append({{"address", text}, {"result", std::string(result)}});
    return result == "opened";
}

}  // namespace platform
