#pragma once
// The app's end of the native unresponsive-app watchdog: counts, over the app's whole life, the
// times the main thread stopped responding, and raises OnANRDetected with the new count.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar {

class SystemControlQLM : public Singleton<SystemControlQLM> {
public:
    static constexpr std::string_view PP_ANR_AMOUNT = "bKqdyq7u5zITYibD";

    // Scene data.
    engine::Event<int32_t> OnANRDetected;

    bool HadANR() const { return m_anrCount > 0; }
    int32_t anrCount() const { return m_anrCount; }
    void InitSystemControlQLM(engine::Button* button);

    // Entry points of the native side, called on the main thread.
    void ANRDetected(const std::string& info);
    void DebugFromJava(const std::string& text);

protected:
    void Awake() override;

private:
    int32_t m_anrCount = 0;
};

}  // namespace Quillomar
