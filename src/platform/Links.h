#pragma once
// Opening an address outside the app: a web page in the browser, or a page of the app store.
// The app installs the implementation at start-up (InstallServices). Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace platform {

class Links {
public:
    virtual ~Links() = default;

    // Hands `address` to the system; false when nothing was opened.
    bool Open(std::string_view address);

    // Raised with every address asked for, before the system is handed it (for watchers such
    // as the monkey player's report).
    engine::Event<const std::string&> onOpen;

    // Whether the address is one the app may send the user to: http(s), or the store's
    // market:// scheme. Other schemes could start anything the system knows how to run.
    static bool IsWebOrStoreAddress(std::string_view address);

    // The installed service; until one is installed (or after Set(nullptr)), a NullLinks.
    static Links& Get();
    static void Set(std::unique_ptr<Links> service);

protected:
    virtual bool OpenAddress(std::string_view address) = 0;
};

}  // namespace platform
