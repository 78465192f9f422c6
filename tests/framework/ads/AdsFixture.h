#pragma once
// The real ads manager on the virtual clock, with a scripted network serving every format in
// both regions on a device the test describes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ScriptedNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/ads/AdsManager.h"
#include "support/TestApp.h"

namespace ads_test {

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        auto d = std::make_unique<AdsDevice>();
        d->values.memoryMB = 4096;
        device = d.get();
        platform::Device::Set(std::move(d));
    }

    // Builds the manager; `setUp` sets scene data before it wakes.
    void Build(const std::function<void(Quillomar::AdsManager&)>& setUp = {}) {
        auto* go = engine::GameObject::Create("AdsManager");
        go->SetActive(false);
        network = go->AddComponent<ScriptedNetwork>();
        manager = go->AddComponent<Quillomar::AdsManager>();
        for (auto& slot : manager->m_worldWideAdsNetworks) slot = network;
        for (auto& slot : manager->m_russiaAdsNetworks) slot = network;
        if (setUp) setUp(*manager);
        go->SetActive(true);
    }
    // Builds, starts and waits for the SDK and the first loads to settle.
    void BuildAndStart(const std::function<void(Quillomar::AdsManager&)>& setUp = {}) {
        Build(setUp);
        manager->StartInitialization();
        app.StepSeconds(1);
    }
    static void Leave(bool resume = true) {
        engine::Engine::Get().SendApplicationPause(true);
        if (resume) engine::Engine::Get().SendApplicationPause(false);
    }

    testing_support::TestApp app;
    AdsDevice* device = nullptr;
    ScriptedNetwork* network = nullptr;
    Quillomar::AdsManager* manager = nullptr;
};

}  // namespace ads_test
