#pragma once
// A headless app with a fixed device language and a Localization built from a table in the
// test, so that the machine's own locale never leaks in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/localization/Localization.h"
#include "platform/Device.h"
#include "support/TestApp.h"

namespace localization_test {

class FakeDevice : public platform::Device {
public:
    explicit FakeDevice(std::string language) { facts_.language = std::move(language); }
    const platform::DeviceFacts& facts() const override { return facts_; }

private:
    platform::DeviceFacts facts_;
};

inline void SetDeviceLanguage(const std::string& language) {
    platform::Device::Set(std::make_unique<FakeDevice>(language));
}

using Quillomar::SystemLanguage;
constexpr SystemLanguage English = SystemLanguage::English;
constexpr SystemLanguage Spanish = SystemLanguage::Spanish;
constexpr SystemLanguage French = SystemLanguage::French;
constexpr SystemLanguage Russian = SystemLanguage::Russian;
constexpr SystemLanguage Catalan = SystemLanguage::Catalan;
constexpr SystemLanguage Basque = SystemLanguage::Basque;

class LocalizationTest : public ::testing::Test {
protected:
    testing_support::TestApp app;

    LocalizationTest() { SetDeviceLanguage("English"); }
    ~LocalizationTest() override { platform::Device::Set(nullptr); }

    // A Localization over `table` alone (no packaged tables), awake at once.
    Quillomar::Localization* Make(std::vector<SystemLanguage> languages,
                                  const std::string& table = "",
                                  std::vector<Quillomar::FallbackLanguage> fallbacks = {}) {
        auto* go = engine::GameObject::Create("Localization");
        go->SetActive(false);
        auto* l = go->AddComponent<Quillomar::Localization>();
        l->_languages = std::move(languages);
        l->_fallbackLanguages = std::move(fallbacks);
        l->textsResources.clear();
        go->SetActive(true);
        if (!table.empty()) l->Add({"Test", table}, "");
        return l;
    }
};

}  // namespace localization_test
