/*
 * Checks that a panel resizes nested boxes itself once a language change has had a second to
 * settle. A text box sits inside a layout group, each with its own fitter, and the panel must fit
 * the inner box before the outer one, whose height depends on it. The test measures one line,
 * lengthens the text, raises the language event and looks at the heights just before and just
 * after the second is up.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/localization/Localization.h"
#include "framework/parental/ParentalPanel.h"
#include "support/TestApp.h"

using namespace Quillomar;
using namespace engine;

namespace {

ContentSizeFitter* Fitted(RectTransform* box) {
    auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    return fitter;
}

// Outside any canvas nothing lays the boxes out but the panel itself.
TEST(ParentalPanelLayout, BoxesSettleOneSecondAfterTheLanguageChanges) {
    testing_support::TestApp app;
    auto* localization = GameObject::Create("Localization")->AddComponent<Localization>();
    auto* content = GameObject::Create("Content")->AddComponent<RectTransform>();
    content->SetSizeDelta({600, 10});
    content->gameObject()->AddComponent<VerticalLayoutGroup>();
    auto* intro = GameObject::Create("Intro", content->transform())->AddComponent<RectTransform>();
    intro->SetSizeDelta({600, 10});
    auto* label = intro->gameObject()->AddComponent<Text>();
    label->SetFontSize(30);
    label->SetText("One line");
    Fitted(intro);
    auto* holder = GameObject::Create("ParentalPanel");
    holder->SetActive(false);  // wakes once wired
    auto* panel = holder->AddComponent<ParentalPanel>();
    panel->contentSizeFitter = Fitted(content);
    holder->SetActive(true);
    app.Step();
    ASSERT_EQ(panel->allContentSizeFitters().size(), 2u);
    EXPECT_EQ(panel->allContentSizeFitters().front()->gameObject(), intro->gameObject())
        << "deepest first";
    panel->AdaptContentSize();
    // The height for one line is the yardstick for the rest. It must exceed the 10 set above, or
    // the fitters have done nothing.
    float oneLine = content->rect().height;
    ASSERT_GT(oneLine, 10);

    label->SetText("A first line\nand a second\nand a third");
    localization->OnChangeLanguage.Invoke();
    // 0.9 seconds falls short of the delay and the further 0.2 makes 1.1, so the two checks stand
    // on either side of the one second mark.
    app.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(content->rect().height, oneLine);
    app.StepSeconds(0.2);
    // Three lines should come to about three times one line. The factor of 2.5 leaves room for
    // spacing and rounding, yet two lines would not reach it.
    EXPECT_GT(intro->rect().height, 2.5f * oneLine);
    EXPECT_GE(content->rect().height, intro->rect().height) << "the outer box follows the inner";

    // The panel must take its handler off the language event when it goes, or the next change
    // would call a destroyed object.
    Destroy(panel->gameObject());
    app.Step();
    EXPECT_TRUE(localization->OnChangeLanguage.empty());
}

}  // namespace
