/*
 * Keeps each request together with its callback, so a test can look at it and answer it later.
 * ScriptedMobileAds hands out banners and stores full-screen loads, which Fill and FailLoad
 * complete on the calling thread; wrapping that call in OnWorkerThread moves the answer to another
 * thread. ScriptedConsentInfo settles its answer at the call and posts it to the main thread's
 * queue. ScriptedSdks installs both and exposes them through raw pointers that hold only during
 * its lifetime.
 */
#pragma once
// Stand-ins for the ad SDK and the consent SDK that record what the adapter passes them and
// answer only when the test says so. The ad SDK's answers may be given from a worker thread, as a
// real SDK gives them; the consent SDK answers in a later frame on the main thread.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "platform/ConsentInfo.h"
#include "platform/MobileAds.h"

namespace ads_test {

// Runs fn on a thread of its own and waits for it, as an SDK thread calls back.
inline void OnWorkerThread(const std::function<void()>& fn) {
    // The join makes everything fn wrote visible to the test and keeps locals captured by
    // reference alive long enough. An exception that leaves fn ends the process, so fn must not
    // throw.
    std::thread(fn).join();
}

// Loads and shows are only recorded. No event follows until the test raises one through listener.
class ScriptedBanner : public platform::BannerView {
public:
    std::string unitId;
    platform::AdSize size;
    platform::AdPosition position = platform::AdPosition::Bottom;
    platform::BannerListener listener;
    std::vector<platform::AdRequest> loads;
    platform::AdResponseInfo response;
    int shows = 0, hides = 0, destroys = 0;

    void SetListener(platform::BannerListener l) override { listener = std::move(l); }
    void Load(const platform::AdRequest& request) override { loads.push_back(request); }
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    void Destroy() override { ++destroys; }
    platform::AdResponseInfo ResponseInfo() const override { return response; }
};

// An ad for a single show. Opening, closing and the reward come from the test, through listener
// and onReward.
class ScriptedFullScreenAd : public platform::FullScreenAd {
public:
    platform::FullScreenAdType adType;
    platform::FullScreenAdListener listener;
    platform::AdResponseInfo response;
    // Empty until Show is called; the test calls it to grant the reward.
    std::function<void(const platform::AdReward&)> onReward;
    int shows = 0, destroys = 0;

    ScriptedFullScreenAd(platform::FullScreenAdType t, std::string responseId)
        : adType(t), response{std::move(responseId), "ScriptedAdapter"} {}
    platform::FullScreenAdType type() const override { return adType; }
    void SetListener(platform::FullScreenAdListener l) override { listener = std::move(l); }
    // True just until the first Show or Destroy, so an ad already on screen cannot be shown again.
    bool CanShow() const override { return destroys == 0 && shows == 0; }
    void Show(std::function<void(const platform::AdReward&)> reward) override {
        ++shows;
        onReward = std::move(reward);
    }
    void Destroy() override { ++destroys; }
    platform::AdResponseInfo ResponseInfo() const override { return response; }
};

// One open request. The test answers by calling completion, either with an ad or with an error.
struct FullScreenLoad {
    platform::FullScreenAdType type;
    std::string unitId;
    platform::AdRequest request;
    platform::FullScreenAdLoadCallback completion;
};

class ScriptedMobileAds : public platform::MobileAds {
public:
    platform::AdRequestConfiguration configuration;
    // Tells a configuration that was applied again from one applied once, which the stored value
    // alone cannot show.
    int configurationsApplied = 0;
    bool pauseOnBackground = false;
    std::function<void()> initCompletion;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;
    // Entries are appended and not removed by an answer, so an index keeps naming the same load
    // for the whole test.
    std::vector<FullScreenLoad> loads;

    void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground = pause; }
    void SetRequestConfiguration(const platform::AdRequestConfiguration& c) override {
        configuration = c;
        ++configurationsApplied;
    }
    platform::AdRequestConfiguration RequestConfiguration() const override { return configuration; }
    void Initialize(std::function<void()> completion) override {
        // The SDK does not become ready by itself; the test calls initCompletion when it should.
        initCompletion = std::move(completion);
    }
    std::string PluginVersion() const override { return "9.9.9"; }
    std::shared_ptr<platform::BannerView> CreateBanner(std::string unitId, platform::AdSize size,
                                                       platform::AdPosition position) override {
        auto banner = std::make_shared<ScriptedBanner>();
        banner->unitId = std::move(unitId);
        banner->size = size;
        banner->position = position;
        // The list shares ownership, so a test can still read the destroy count after the adapter
        // has let its banner go.
        banners.push_back(banner);
        return banner;
    }
    void LoadFullScreenAd(platform::FullScreenAdType type, std::string unitId,
                          const platform::AdRequest& request,
                          platform::FullScreenAdLoadCallback completion) override {
        loads.push_back({type, std::move(unitId), request, std::move(completion)});
    }

    // Answers the oldest open full-screen load with an ad; returns it.
    std::shared_ptr<ScriptedFullScreenAd> Fill(size_t load, const std::string& responseId) {
        // The index counts from 0 in the order of the LoadFullScreenAd calls, and at() throws
        // std::out_of_range for a load that was not requested.
        auto ad = std::make_shared<ScriptedFullScreenAd>(loads.at(load).type, responseId);
        // The completion runs before Fill returns, so the adapter has already handled the ad when
        // the test receives it.
        loads.at(load).completion(ad, std::nullopt);
        return ad;
    }
    void FailLoad(size_t load, const std::string& message) {
        // A failed load carries a null ad and an error; a filled one carries an ad and no error.
        loads.at(load).completion(nullptr, platform::AdError{3, message});
    }
};

class ScriptedConsentForm : public platform::ConsentForm {
public:
    int shows = 0;
    platform::FormErrorCallback onDismissed;
    void Show(platform::FormErrorCallback dismissed) override {
        ++shows;
        onDismissed = std::move(dismissed);
    }
};

class ScriptedConsentInfo : public platform::ConsentInfo {
public:
    // The answers of the coming updates, in order; success once they are used up.
    std::deque<platform::FormError> updateErrors;
    platform::PrivacyOptionsRequirementStatus privacy =
        platform::PrivacyOptionsRequirementStatus::NotRequired;
    platform::UserConsentStatus consent = platform::UserConsentStatus::NotRequired;
    bool canRequestAds = true;
    bool formAvailable = true;
    std::optional<platform::FormError> formError;
    std::vector<platform::ConsentRequestParameters> updates;
    std::vector<std::shared_ptr<ScriptedConsentForm>> forms;

    void Update(const platform::ConsentRequestParameters& parameters,
                platform::FormErrorCallback done) override {
        updates.push_back(parameters);
        // Stays empty for success. With one scripted error, the first update fails and the second
        // succeeds.
        std::optional<platform::FormError> error;
        if (!updateErrors.empty()) {
            error = updateErrors.front();
            updateErrors.pop_front();
        }
        // The answer is posted and not called directly, so Update returns before done runs, and
        // the caller must cope with the gap.
        engine::MainThread::Post([done, error] { done(error); });
    }
    platform::PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override {
        return privacy;
    }
    platform::UserConsentStatus consentStatus() const override { return consent; }
    bool CanRequestAds() const override { return canRequestAds; }
    void LoadConsentForm(platform::ConsentFormLoadCallback done) override {
        std::shared_ptr<ScriptedConsentForm> form;
        // The same form goes into the list and to the callback, so the test can dismiss the very
        // form the caller shows. Without an available form the callback gets null.
        if (formAvailable) forms.push_back(form = std::make_shared<ScriptedConsentForm>());
        // formError is copied now; changing it later does not alter an answer already posted. It
        // is independent of formAvailable, so a test can deliver a form, an error, both or
        // neither.
        engine::MainThread::Post([done, form, error = formError] { done(form, error); });
    }
};

// Installs both for the life of a test and puts the null ones back after it.
struct ScriptedSdks {
    // Both are owned by the platform once installed, and these pointers dangle after the
    // destructor.
    ScriptedMobileAds* ads;
    ScriptedConsentInfo* consent;
    ScriptedSdks() {
        auto a = std::make_unique<ScriptedMobileAds>();
        auto c = std::make_unique<ScriptedConsentInfo>();
        ads = a.get();
        consent = c.get();
        platform::MobileAds::Set(std::move(a));
        platform::ConsentInfo::Set(std::move(c));
    }
    ~ScriptedSdks() {
        platform::MobileAds::Set(nullptr);
        platform::ConsentInfo::Set(nullptr);
    }
};

}  // namespace ads_test
