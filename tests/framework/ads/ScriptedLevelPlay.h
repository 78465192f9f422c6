#pragma once
// A stand-in for the mediation SDK that records what the adapter passes it; the test raises the
// SDK's events through `listener`. And the ad system over it, as the region that uses it has it:
// the adapter serves the banner, the interstitial and the rewarded video.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/ConsentManager.h"
#include "framework/ads/levelplay/LevelPlayAdsNetwork.h"
#include "platform/NullLevelPlay.h"
#include "support/TestApp.h"

namespace ads_test {

class ScriptedLevelPlay : public platform::NullLevelPlay {
public:
    std::map<std::string, std::string> metaData;
    std::string initKey;
    platform::LevelPlayListener listener;
    bool interstitialReady = false;
    std::vector<bool> appPauses;

    void SetMetaData(const std::string& key, const std::string& value) override {
        metaData[key] = value;
    }
    void SetListener(platform::LevelPlayListener l) override { listener = std::move(l); }
    void Init(const std::string& appKey) override { initKey = appKey; }
    void OnApplicationPause(bool paused) override { appPauses.push_back(paused); }
    bool IsInterstitialReady() const override { return interstitialReady; }

    // Installs one for the life of the caller's test and puts the null one back after it; made
    // after the test's app, which installs the services of its own.
    struct Installed {
        ScriptedLevelPlay* sdk;
        Installed() {
            auto f = std::make_unique<ScriptedLevelPlay>();
            sdk = f.get();
            platform::LevelPlay::Set(std::move(f));
        }
        ~Installed() { platform::LevelPlay::Set(nullptr); }
    };
};

struct LevelPlayAds {
    Quillomar::LevelPlayAdsNetwork* adapter = nullptr;
    Quillomar::AdsManager* manager = nullptr;
};

// A consent manager and the ads object, started, with the SDK reported ready.
inline LevelPlayAds StartLevelPlayAds(testing_support::TestApp& app, ScriptedLevelPlay& sdk,
                                      bool childDirected = true) {
    auto* consentObject = engine::GameObject::Create("ConsentManager");
    consentObject->AddComponent<Quillomar::ConsentManager>()->m_tagForChildDirectedTreatment =
        childDirected;
    auto* go = engine::GameObject::Create("AdsManager");
    go->SetActive(false);
    LevelPlayAds ads;
    ads.adapter = go->AddComponent<Quillomar::LevelPlayAdsNetwork>();
    ads.adapter->m_appKey_android = "android-key";
    ads.manager = go->AddComponent<Quillomar::AdsManager>();
    ads.manager->m_russiaAdsNetworks =
        ads.manager->m_worldWideAdsNetworks = {ads.adapter, ads.adapter, ads.adapter};
    ads.manager->m_queueRequests = false;
    go->SetActive(true);
    ads.manager->StartInitialization();
    app.Step();
    sdk.listener.onInitialized();
    app.StepSeconds(1.5);
    return ads;
}

}  // namespace ads_test
