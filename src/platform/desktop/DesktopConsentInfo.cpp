/*
 * Plays the consent flow: Update sets the status from the region and any kept answer,
 * LoadConsentForm hands out a form, and showing that form raises a layer over the game. While the
 * layer is up, Tick turns a tap on a button into Answer, which stores the choice, lowers the layer
 * and calls the dismissal callback. The results of Update and LoadConsentForm are posted to the
 * main thread, whereas a dismissal is called straight from Tick.
 */
#include "DesktopConsentInfo.h"

#include "JsonLinesFile.h"
#include "SdkPainter.h"
#include "engine/core/MainThread.h"
#include "engine/core/Screen.h"
#include "engine/io/File.h"
#include "engine/io/FileCaps.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "platform/Device.h"

namespace platform {

namespace {

// Worked out anew at each use, so the drawn buttons and the areas tested for taps follow a change
// of screen size together.
ConsentFormLayout CurrentLayout() {
    return ConsentFormLayout::For(
        {float(engine::Screen::width()), float(engine::Screen::height())});
}

// The code itself goes to the caller unchanged: a profile with 7 yields error 7 with the text for
// an internal error.
std::string_view UpdateErrorMessage(int code) {
    switch (code) {
        case 2:
            return "Network error: the consent server could not be reached.";
        case 3:
            return "Misconfiguration: no privacy message is published for this app.";
        default:
            return "Internal error.";
    }
}

}  // namespace

// A loaded form; it may be shown again and again.
class DesktopConsentForm : public ConsentForm {
public:
    explicit DesktopConsentForm(std::shared_ptr<DesktopConsentInfo*> sdk) : sdk_(std::move(sdk)) {}
    void Show(FormErrorCallback onDismissed) override {
        // The cell is shared with the service, whose destructor nulls the pointer inside it; a
        // form shown after that does nothing and its callback is not called.
        if (*sdk_) (*sdk_)->Show(std::move(onDismissed));
    }

private:
    std::shared_ptr<DesktopConsentInfo*> sdk_;
};

DesktopConsentInfo::DesktopConsentInfo(const SandboxProfile& profile,
                                       std::filesystem::path dataFolder)
    : updateError_(profile.consentUpdateError),
      formLoadFails_(profile.consentFormLoadFails),
      dataFolder_(std::move(dataFolder)),
      self_(std::make_shared<DesktopConsentInfo*>(this)),
      layer_(
          [this] {
              SdkPainter::DrawConsentForm(CurrentLayout(), ConsentFormTexts::For(language_));
          },
          [](engine::Vector2) { return true; }),
      ticker_([this] { return Tick(); }) {
    ReadState();
    // With a kept answer CanRequestAds can be true before any Update, provided that answer allowed
    // ads.
    if (answered_) status_ = UserConsentStatus::Obtained;
}

DesktopConsentInfo::~DesktopConsentInfo() {
    *self_ = nullptr;
}

void DesktopConsentInfo::Update(const ConsentRequestParameters& parameters,
                                FormErrorCallback done) {
    bool regulated = Device::Get().facts().regulatedRegion;
    engine::Log::Info("[Consent] update: regulated region {0}, under the age of consent {1}",
                      regulated, parameters.tagForUnderAgeOfConsent);
    // A failed update leaves the status and the privacy options as they were, so an answer from an
    // earlier start still counts.
    if (updateError_ != 0) {
        FormError error{updateError_, std::string(UpdateErrorMessage(updateError_))};
        engine::MainThread::Post([done = std::move(done), error] { done(error); });
        return;
    }
    privacyOptions_ = regulated ? PrivacyOptionsRequirementStatus::Required
                                : PrivacyOptionsRequirementStatus::NotRequired;
    if (!regulated)
        status_ = UserConsentStatus::NotRequired;
    else
        status_ = answered_ ? UserConsentStatus::Obtained : UserConsentStatus::Required;
    engine::MainThread::Post([done = std::move(done)] { done(std::nullopt); });
}

// A refusal is an answer too: it is kept and not asked again at every retry or start; the
// privacy options can change it.
bool DesktopConsentInfo::CanRequestAds() const {
    // Unknown and Required both give false: without a kept answer, nothing is allowed until an
    // Update has succeeded.
    return status_ == UserConsentStatus::NotRequired ||
           (status_ == UserConsentStatus::Obtained && adsAllowed_);
}

void DesktopConsentInfo::LoadConsentForm(ConsentFormLoadCallback done) {
    if (formLoadFails_) {
        FormError error{1, "Internal error: the consent form could not be loaded."};
        engine::MainThread::Post([done = std::move(done), error] { done(nullptr, error); });
        return;
    }
    auto form = std::make_shared<DesktopConsentForm>(self_);
    engine::MainThread::Post([done = std::move(done), form] { done(form, std::nullopt); });
}

std::optional<engine::Rect> DesktopConsentInfo::allowButton() const {
    if (!formShowing()) return std::nullopt;
    return CurrentLayout().allow;
}

std::optional<engine::Rect> DesktopConsentInfo::declineButton() const {
    if (!formShowing()) return std::nullopt;
    return CurrentLayout().decline;
}

void DesktopConsentInfo::Show(FormErrorCallback onDismissed) {
    // There is room for one dismissal callback, so a second Show must not replace that of the form
    // already up; its caller gets an error instead.
    if (formShowing()) {
        FormError error{1, "A consent form is already showing."};
        engine::MainThread::Post([done = std::move(onDismissed), error] { done(error); });
        return;
    }
    onDismissed_ = std::move(onDismissed);
    layer_.SetUp(true);
    ticker_.Wake();
}

bool DesktopConsentInfo::Tick() {
    auto tap = layer_.TakeTap();
    ConsentFormLayout layout = CurrentLayout();
    auto on = [&](const engine::Rect& r) {
        // Both ends of the tap must lie in the same button: a press on allow that is released on
        // decline chooses neither.
        return tap && r.Contains(tap->down) && r.Contains(tap->up);
    };
    if (on(layout.allow))
        Answer(true);
    else if (on(layout.decline))
        Answer(false);
    // Read after Answer, so the result also covers a form that the dismissal callback has shown
    // again.
    return layer_.up();
}

void DesktopConsentInfo::Answer(bool adsAllowed) {
    engine::Log::Info("[Consent] the parent {0} ads", adsAllowed ? "allowed" : "did not allow");
    answered_ = true;
    adsAllowed_ = adsAllowed;
    // Outside a regulated region the status stays NotRequired, so CanRequestAds remains true
    // whatever the answer; the answer is still kept for later starts.
    if (status_ != UserConsentStatus::NotRequired) status_ = UserConsentStatus::Obtained;
    WriteState();
    layer_.SetUp(false);
    // The layer is down and the member emptied before the call, so the callback may show the form
    // again without being refused or losing its new callback.
    auto done = std::move(onDismissed_);
    onDismissed_ = nullptr;
    if (done) done(std::nullopt);
}

std::filesystem::path DesktopConsentInfo::StatePath() const {
    return JsonLinesFile::DataFolder(dataFolder_) / kStateFile;
}

void DesktopConsentInfo::ReadState() {
    std::error_code ec;
    auto text = engine::File::Read(StatePath(), engine::FileCaps::kState, ec);
    if (!text && ec == std::errc::no_such_file_or_directory) return;  // nothing answered yet
    if (!text) {
        engine::Log::Warning("[Consent] cannot read {0}: {1}; the parent will be asked again",
                             StatePath().string(), engine::File::Why(ec, engine::FileCaps::kState));
        return;
    }
    std::string error;
    // Text that does not parse becomes a JSON null and so takes the same path as a wrong shape,
    // such as [] or {"adsAllowed": "yes"}: answered_ stays false.
    auto state = engine::ParseJson(*text, error).value_or(nullptr);
    auto allowed = state.is_object() ? state.find("adsAllowed") : state.end();
    if (!state.is_object() || allowed == state.end() || !allowed->is_boolean()) {
        engine::Log::Warning("[Consent] {0} is not a consent state: the parent will be asked again",
                             StatePath().string());
        return;
    }
    answered_ = true;
    adsAllowed_ = allowed->get<bool>();
}

// A failed write is only logged; the answer in memory still holds for the rest of this run.
void DesktopConsentInfo::WriteState() const {
    std::error_code ec;
    nlohmann::json state{{"adsAllowed", adsAllowed_}};
    if (!engine::File::Write(StatePath(), state.dump(), ec))
        engine::Log::Error("[Consent] cannot keep the answer in {0}: {1}", StatePath().string(),
                           ec.message());
}

}  // namespace platform
