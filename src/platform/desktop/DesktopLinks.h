#pragma once
// Opening addresses on a desktop. Every request is logged as "[Links] open <address>" and
// appended to opened_links.jsonl in the data folder with its "address" and "result": "opened",
// "failed" (the system could not), "refused" (not a web or store address, with a warning) or
// "headless" (no window: nothing opens).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "JsonLinesFile.h"
#include "platform/Links.h"

namespace platform {

class DesktopLinks : public Links {
public:
    static constexpr const char* kLinksFile = "opened_links.jsonl";
    // Hands an address to the system; true when it took it.
    using SystemOpener = std::function<bool(const std::string& address)>;

    // An empty `dataFolder` means the preferences' folder; an empty `opener` is SDL_OpenURL.
    explicit DesktopLinks(std::filesystem::path dataFolder = {}, SystemOpener opener = {});

protected:
    bool OpenAddress(std::string_view address) override;

private:
    // The result's name for the trace.
    std::string_view Hand(const std::string& address);

    JsonLinesFile file_;
    SystemOpener opener_;
};

}  // namespace platform
