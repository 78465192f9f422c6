// The parents' screens and the consent form in every language the game speaks, at a small phone,
// the design size and a wide phone: every label's drawn text fits its box, and lines break only
// at spaces or after hyphens.
#include <string>

#include "AppFlow.h"
#include "app/Services.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"
#include "framework/ads/ModifyConsentButton.h"
#include "framework/localization/Localization.h"
#include "platform/desktop/SdkPainter.h"

namespace app_flow {

namespace {

using engine::Rect;
using engine::TextStyle;
using Quillomar::SystemLanguage;

constexpr std::pair<int, int> kShapes[] = {{800, 480}, {1280, 720}, {2340, 1080}};
const char* const kParentsScreens[] = {"AgeVerificationPopup", "ParentalPopup", "SettingsPopup",
                                       "ExitPopup"};
// A pixel of rounding between the box and the glyphs.
constexpr float kSlack = 1;

// The text as drawn in `style` fits `box`, and each line ends at a space, a line break or a
// hyphen of the text.
void ExpectFits(const std::string& what, const std::string& text, const TextStyle& style,
                const Rect& box) {
    const engine::TextLayout* layout =
        engine::Graphics::LayoutText(text, style, style.wrap ? box.width : 0);
    ASSERT_NE(layout, nullptr) << "no text renderer";
    EXPECT_LE(layout->size.x, box.width + kSlack) << what << ": \"" << text << "\" too wide";
    EXPECT_LE(layout->size.y, box.height + kSlack) << what << ": \"" << text << "\" too tall";
    size_t at = 0;
    for (const std::string& line : layout->lines) {
        size_t begin = text.find(line, at);
        ASSERT_NE(begin, std::string::npos) << what << ": line \"" << line << "\"";
        size_t end = begin + line.size();
        bool atBoundary = end >= text.size() || line.empty() || text[end] == ' ' ||
                          text[end] == '\n' || line.back() == '-';
        EXPECT_TRUE(atBoundary) << what << ": \"" << text << "\" breaks inside a word after \""
                                << line << "\"";
        at = end;
    }
}

// A screen's popup, open or not.
Quillomar::Popup* PopupNamed(const std::string& name) {
    for (engine::Scene* scene : engine::LoadedScenesForSearch())
        for (engine::Transform* root : engine::SceneRoots(scene))
            for (auto* popup : root->gameObject()->GetComponentsInChildren<Quillomar::Popup>(true))
                if (popup->gameObject()->name() == name) return popup;
    return nullptr;
}

}  // namespace

class LabelsFit : public AppFlow {
protected:
    // The label as the frame draws it, in its box on screen.
    void ExpectLabelFits(const std::string& screen, engine::Text* label) {
        TextStyle style{
            .size = label->drawnSize(),
            .wrap = label->horizontalOverflow() == engine::Text::HorizontalOverflow::Wrap,
            .lineSpacing = label->lineSpacing()};
        style.font = label->font();
        ExpectFits(screen + "/" + label->gameObject()->name(), label->shownText(), style,
                   engine::RectTransform::Of(label->gameObject())->ScreenRect());
    }
};

TEST_F(LabelsFit, EveryParentsScreenInEveryLanguageAndShape) {
    ASSERT_TRUE(ReachMenu());
    for (const char* name : kParentsScreens) {
        Quillomar::Popup* popup = PopupNamed(name);
        ASSERT_NE(popup, nullptr) << name;
        popup->Open();
        app.Step(30);
    }
    // The privacy options show only where the consent SDK asks for them; shown here to measure.
    for (auto* options : PopupNamed("SettingsPopup")
                             ->gameObject()
                             ->GetComponentsInChildren<Quillomar::ModifyConsentButton>(true))
        options->gameObject()->SetActive(true);
    app.Step(3);
    auto* localization = Quillomar::Localization::Instance();
    for (auto [width, height] : kShapes) {
        engine::Screen::Set(width, height);
        for (SystemLanguage language : app::SelectableLanguages()) {
            SCOPED_TRACE(std::string(Quillomar::LanguageName(language)) + " " +
                         std::to_string(width) + "x" + std::to_string(height));
            localization->SetLanguage(language);
            app.StepSeconds(1.2);  // the parents' area settles its boxes a second later
            for (const char* name : kParentsScreens) {
                int measured = 0;
                for (auto* label :
                     GameObject::Find(name)->GetComponentsInChildren<engine::Text>()) {
                    if (label->shownText().empty()) continue;
                    ExpectLabelFits(name, label);
                    ++measured;
                }
                EXPECT_GT(measured, 0) << name << " is not open";
            }
        }
    }
    engine::Screen::Set(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(LabelsFit, TheConsentFormInEveryLanguageAndShape) {
    ASSERT_TRUE(ReachMenu());  // the text renderer and the packaged table
    const auto& english = platform::ConsentFormTexts::For("English");
    for (auto [width, height] : kShapes)
        for (SystemLanguage language : app::SelectableLanguages()) {
            std::string name(Quillomar::LanguageName(language));
            SCOPED_TRACE(name + " " + std::to_string(width) + "x" + std::to_string(height));
            const auto& texts = platform::ConsentFormTexts::For(name);
            if (language != SystemLanguage::English) {
                EXPECT_NE(texts.allow, english.allow) << "the form falls back to English";
            }
            auto layout = platform::ConsentFormLayout::For({float(width), float(height)});
            auto painted = platform::SdkPainter::ConsentFormTextsIn(layout, texts);
            ASSERT_EQ(painted.size(), 4u);
            for (const auto& text : painted)
                ExpectFits("consent form", text.text, text.style, text.box);
        }
}

}  // namespace app_flow
