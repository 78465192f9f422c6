/*
 * Keeps a stored count of the native watchdog's reports. Awake loads the count, registers the two
 * callbacks and starts the watchdog; ANRDetected then raises, saves and announces it.
 */
#include "SystemControlQLM.h"

#include "engine/io/Prefs.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "platform/NativeWatchdog.h"

namespace Quillomar {

void SystemControlQLM::Awake() {
    Singleton::Awake();
    // Must come before the watchdog starts: a report handled first would count from 0 and
    // overwrite the stored total.
    m_anrCount = engine::Prefs::GetInt(PP_ANR_AMOUNT, 0);
    engine::Ref<SystemControlQLM> self = this;
    auto& watchdog = platform::NativeWatchdog::Get();
    watchdog.create({[self](const std::string& info) {
                         if (self) self->ANRDetected(info);
                     },
                     [self](const std::string& text) {
                         if (self) self->DebugFromJava(text);
                     }});
    watchdog.start();
}

void SystemControlQLM::InitSystemControlQLM(engine::Button* button) {
    if (button) button->SetInteractable(false);
    platform::NativeWatchdog::Get().start();
}

void SystemControlQLM::ANRDetected(const std::string& info) {
    engine::Log::Warning("[ANR tracker]: " + info);
    // Stays at the int32_t maximum instead of wrapping to a negative count, for which HadANR would
    // return false.
    m_anrCount = engine::SaturatingAdd(m_anrCount, 1);
    engine::Prefs::SetInt(PP_ANR_AMOUNT, m_anrCount);
    // Saved before the event, so a listener that fails cannot cost the new count.
    engine::Prefs::Save();
    OnANRDetected.Invoke(m_anrCount);
}

void SystemControlQLM::DebugFromJava(const std::string& text) {
    engine::Log::Warning("[FROM JAVA]: " + text);
}

}  // namespace Quillomar
