#pragma once
// Opening an address from a browser page: a new tab, which keeps the game where it was. The
// rules, the log line and the trace are the desktop's (DesktopLinks); a browser that blocks
// the tab makes the opening fail.
#include <string>

namespace platform {

class WebLinks {
public:
    // The system opener for DesktopLinks: a new tab that cannot reach back into the page.
    static bool OpenInNewTab(const std::string& address);
};

}  // namespace platform
