/*
 * Drives a paged list by swipes, arrow taps and direct calls, and checks which panel ends up
 * centred and what is reported. An input picks a new page at once, and CurrentPage already names
 * it while the panels are still moving. The page change is reported after they come to rest, so
 * the tests call Settle before looking at positions or at the recorded changes.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "UiScene.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollSnap.h"

namespace ui_test {
namespace {

// Three 800 x 500 panels in a list that fills the 1280 x 720 screen, arrows on either side,
// a button on each panel.
class ScrollSnapTest : public UiScene {
protected:
    // Members are built in the order they are declared, so the canvas must stay ahead of the
    // viewport and the viewport ahead of the content it is the parent of.
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* viewport = MakeBox("viewport", canvas->transform());
    RectTransform* content = MakeBox("content", viewport->transform());
    Button* previous = MakeButton("previous", canvas->transform(), {-580, 0});
    Button* next = MakeButton("next", canvas->transform(), {580, 0});
    ScrollSnap* snap = nullptr;
    std::vector<Button*> panelButtons;
    std::vector<std::pair<int, int>> changes;
    int panelClicks = 0;

    void SetUp() override {
        viewport->Stretch();
        viewport->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
        for (int i = 0; i < 3; ++i) {
            auto* panel =
                MakeBox("panel" + std::to_string(i), content->transform(), {}, {800, 500});
            panel->gameObject()->AddComponent<Image>();
            panelButtons.push_back(MakeButton("play", panel->transform()));
            panelButtons.back()->onClick.Add([this] { ++panelClicks; });
        }
        // The component is given its content, starting page and arrows before the first Step, so
        // that frame can already place the panels around page 1.
        snap = viewport->gameObject()->AddComponent<ScrollSnap>();
        snap->content = content;
        snap->startingScreen = 1;
        snap->previousButton = previous;
        snap->nextButton = next;
        // Pairs are stored as page now, then page before: {2, 1} is a move from page 1 to page 2.
        snap->onPageChanged.Add([this](int now, int before) { changes.push_back({now, before}); });
        app.Step();
    }

    // Moves the pointer in equal parts, so the number of steps sets the speed: -300 in 15 steps is
    // 20 pixels a step. A negative dx pulls the panels left and leads to the next page. The
    // default start is the screen's centre, on the middle panel's button.
    void DragBy(float dx, int steps, Vector2 from = {640, 360}) {
        pointer.PressScreen(from);
        for (int i = 1; i <= steps; ++i) pointer.MoveScreen({from.x + dx * i / steps, from.y});
        pointer.ReleaseScreen({from.x + dx, from.y});
    }
    void Tap(Vector2 at) {
        pointer.PressScreen(at);
        pointer.ReleaseScreen(at);
    }
    // A fatal assertion in a helper returns from the helper alone, so after a timeout the calling
    // test still goes on to its own checks.
    void Settle() {
        ASSERT_TRUE(app.StepUntil([&] { return snap->isSettled(); }, 5));
    }
    float PanelCentreX(int i) const { return snap->Panel(i)->ScreenRect().center().x; }
};

TEST_F(ScrollSnapTest, StartsCentredOnTheStartingPanel) {
    EXPECT_EQ(snap->panelCount(), 3);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_NEAR(PanelCentreX(1), 640, 0.01f);
    EXPECT_NEAR(PanelCentreX(2), 640 + 1280, 0.01f) << "panels lie a page width apart";
    EXPECT_TRUE(snap->isSettled());
    // Taking up the starting page is not reported as a change.
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(previous->interactable());
    EXPECT_TRUE(next->interactable());
}

// The distance and speed are both above those of the slow drag in the next test, and the result is
// still one page, not more.
TEST_F(ScrollSnapTest, ASwipeMovesOnePanelAndNotifiesOnceCentred) {
    DragBy(-300, 15);
    EXPECT_EQ(snap->CurrentPage(), 2) << "heading for the next panel";
    EXPECT_TRUE(changes.empty()) << "not centred yet";
    Settle();
    EXPECT_NEAR(PanelCentreX(2), 640, 0.01f);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(panelClicks, 0) << "the drag started on a panel's button without clicking it";

    DragBy(300, 15);
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_EQ(changes.back(), std::make_pair(1, 2));
}

// The first drag covers more ground than the second, 100 pixels against 60, but at 10 pixels a
// step instead of 20. Speed therefore decides, and the faster, shorter one turns the page.
TEST_F(ScrollSnapTest, AShortSlowDragSnapsBackAndAQuickFlickMovesAPanel) {
    DragBy(-100, 10);
    EXPECT_LT(PanelCentreX(1), 640) << "the panels followed the pointer";
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_NEAR(PanelCentreX(1), 640, 0.01f);
    EXPECT_TRUE(changes.empty());

    // 60 pixels at 1200 pixels a second: short, but fast.
    DragBy(60, 3);
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(ScrollSnapTest, ArrowsMoveOnePanelAndStopAtTheEnds) {
    // Menus keep moving while the game is paused.
    Time::SetTimeScale(0);
    // The right arrow's centre: 640 + 580 = 1220.
    Tap({1220, 360});
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FALSE(next->interactable());
    EXPECT_TRUE(previous->interactable());
    Tap({1220, 360});
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 2) << "no panel beyond the last";

    // The second call comes before the panels have moved a frame, so it must count from the page
    // being headed for: 2, then 1, then 0. Page 1 is passed without being reported.
    snap->PreviousScreen();
    snap->PreviousScreen();
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FALSE(previous->interactable());
    EXPECT_TRUE(next->interactable());
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}}))
        << "two steps before coming to rest notify once";

    // The target goes from 0 to 1 and back to 0. The report compares the page at rest with the
    // last one at rest, so nothing is added.
    snap->NextScreen();
    snap->PreviousScreen();
    Settle();
    EXPECT_EQ(changes.size(), 2u) << "back on the panel it rested on: no change";
}

// With this option, the arrow that has nowhere to go is switched off as an object instead of just
// being made unusable.
TEST_F(ScrollSnapTest, ArrowsCanHideAtTheEnds) {
    snap->hideArrowsAtEnds = true;
    snap->GoToScreen(0);
    Settle();
    EXPECT_FALSE(previous->gameObject()->activeSelf());
    EXPECT_TRUE(next->gameObject()->activeSelf());
}

// The viewport stretches with the canvas, so the page width grows from 1280 to 1920. The panels
// must be spaced and centred again, although no page was chosen.
TEST_F(ScrollSnapTest, KeepsItsPanelCentredWhenTheScreenChanges) {
    Screen::Set(1920, 1080);
    app.Step(2);
    EXPECT_NEAR(PanelCentreX(1), 960, 0.01f);
    EXPECT_NEAR(PanelCentreX(2), 960 + 1920, 0.01f);
}

}  // namespace
}  // namespace ui_test
