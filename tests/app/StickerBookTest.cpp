// The sticker book in the menu: opened by its picture, it shows the stickers won and empty
// places for the rest, and a grown-up past the age check can clear it in the parents' area.
#include <gtest/gtest.h>

#include "AppFlow.h"
#include "engine/ui/Button.h"
#include "game/menu/StickerBook.h"
#include "game/menu/StickerBookView.h"
#include "game/session/PatientArt.h"

namespace app_flow {
namespace {

class StickerBookInApp : public AppFlow {
protected:
    // Which places of the open book show a sticker.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (auto* book : engine::FindObjectsOfType<game::StickerBookView>())
            for (auto& sticker : book->_Stickers) shown.push_back(sticker->activeSelf());
        return shown;
    }
    void Close(const std::string& popup) {
        for (auto* button : GameObject::Find(popup)->GetComponentsInChildren<engine::Button>())
            if (button->gameObject()->name() == "Close") TapUi(button->gameObject());
        app.StepSeconds(1);
    }
};

TEST_F(StickerBookInApp, ShowsTheStickersWonAndTheParentsCanClearIt) {
    game::StickerBook::Earn(2);
    game::StickerBook::Earn(9);
    ASSERT_TRUE(ReachMenu());
    TapUi("Stickers");
    app.StepSeconds(1);
    std::vector<bool> expected(game::PatientArt::kCount, false);
    expected[2] = expected[9] = true;
    EXPECT_EQ(Shown(), expected);
    Close("StickerBookPopup");

    TapUi("Parents");
    app.StepSeconds(1);
    ASSERT_TRUE(PassAgeCheck());
    app.StepSeconds(1);
    GameObject* clear = GameObject::Find("ClearStickers");
    ASSERT_NE(clear, nullptr);
    auto* button = clear->GetComponentInChildren<engine::Button>();
    EXPECT_TRUE(button->interactable());
    TapUi(button->gameObject());
    app.Step(2);
    EXPECT_EQ(game::StickerBook::Earned(), 0);
    EXPECT_FALSE(button->interactable()) << "nothing left to clear";
    Close("ParentalPopup");

    TapUi("Stickers");
    app.StepSeconds(1);
    EXPECT_EQ(Shown(), std::vector<bool>(game::PatientArt::kCount, false));
}

}  // namespace
}  // namespace app_flow
