#pragma once
// The consent SDK: the consent information of this user and the consent form. The app installs
// the implementation at start-up (InstallServices).
//
// Calls and callbacks are on the main thread; a callback never runs inside the call that asked
// for it (it comes in a later frame), so the caller may handle it directly.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Rect.h"

namespace platform {

enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
enum class UserConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
std::string_view PrivacyOptionsRequirementStatusName(PrivacyOptionsRequirementStatus status);
std::string_view UserConsentStatusName(UserConsentStatus status);

struct FormError {
    int code = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// Empty when the call succeeded.
using FormErrorCallback = std::function<void(std::optional<FormError> error)>;

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // `onDismissed` runs when the user has answered; the form may be shown again later.
    virtual void Show(FormErrorCallback onDismissed) = 0;
};

// A form, an error, or both.
using ConsentFormLoadCallback =
    std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)>;

class ConsentInfo {
public:
    virtual ~ConsentInfo() = default;

    // Asks for this user's consent information; the statuses below are valid once `done` ran
    // without an error.
    virtual void Update(const ConsentRequestParameters& parameters, FormErrorCallback done) = 0;
    virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
    virtual UserConsentStatus consentStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void LoadConsentForm(ConsentFormLoadCallback done) = 0;
    // The language the app speaks (its text-table name, "Spanish"), which a parent may have
    // chosen over the device's; the form speaks it where the SDK can.
    virtual void SetLanguage(std::string_view language) {}

    // The consent form on screen, in screen pixels (origin bottom left), for automated play
    // and tests; an SDK that cannot tell reports no form.
    virtual bool formShowing() const { return false; }
    // The choice that lets the app show (non-personalised) ads, while the form shows.
    virtual std::optional<engine::Rect> allowButton() const { return std::nullopt; }

    // The installed SDK; until one is installed (or after Set(nullptr)), a NullConsentInfo.
    static ConsentInfo& Get();
    static void Set(std::unique_ptr<ConsentInfo> service);
};

}  // namespace platform
