// The consent SDK hears the game's language when the service starts and at every change, and
// nothing more once the service is gone.
#include "LocalizationFixture.h"
#include "framework/ads/ConsentFormLanguage.h"
#include "platform/NullConsentInfo.h"

namespace localization_test {

namespace {

class RecordingConsentInfo : public platform::NullConsentInfo {
public:
    explicit RecordingConsentInfo(std::vector<std::string>& heard) : heard_(heard) {}
    void SetLanguage(std::string_view language) override { heard_.emplace_back(language); }

private:
    std::vector<std::string>& heard_;
};

}  // namespace

TEST_F(LocalizationTest, TheConsentFormSpeaksTheGamesLanguage) {
    std::vector<std::string> heard;
    platform::ConsentInfo::Set(std::make_unique<RecordingConsentInfo>(heard));
    auto* localization = Make({English, Spanish, Russian});
    localization->SetLanguage(Spanish);
    auto* go = engine::GameObject::Create("Ads");
    go->AddComponent<Quillomar::ConsentFormLanguage>();
    app.Step();
    localization->SetLanguage(Russian);
    engine::Destroy(go);
    app.Step();
    localization->SetLanguage(English);
    EXPECT_EQ(heard, (std::vector<std::string>{"Spanish", "Russian"}));
    platform::ConsentInfo::Set(nullptr);
}

}  // namespace localization_test
