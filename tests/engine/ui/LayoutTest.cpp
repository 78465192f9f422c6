/*
 * Lays out boxes under a layout group or content fitter and compares the resulting rectangles with
 * ones worked out by hand. A test applies its settings, lets a frame run and then reads ScreenRect
 * or rect; one check calls a fitter directly instead of waiting for a frame. Screen rectangles are
 * in pixels with the origin at the bottom left, so stacking downwards makes y smaller. The last
 * test counts calls to a probe component, which shows when layout runs rather than where it puts
 * things.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

// Counts the layout passes that reach it.
class LayoutProbe : public Component, public ILayoutElement {
public:
    // Runs once for an axis, so a layout of both axes adds 2; which axis it was is not recorded.
    void CalculateLayoutInput(int) override { ++passes; }
    // The same answer for either axis and on each call, so the probe itself gives the layout no
    // reason to run again.
    float preferredSize(int) const override { return 40; }
    int passes = 0;
};

// The UiScene base is built first, so the engine is up and the screen has its default 1280 x 720
// when the canvas is made. The expected positions count on that size: its centre is (640, 360).
class LayoutTest : public UiScene {
protected:
    Canvas* canvas = MakeCanvas("canvas");

    // Children of `parent` with these sizes, the third one switched off.
    std::vector<RectTransform*> Children(Transform* parent, std::vector<Vector2> sizes) {
        std::vector<RectTransform*> out;
        // Boxes start at their parent's centre, so any other position found later comes from the
        // group. They are added in index order, which is the order the group lays them out in.
        for (size_t i = 0; i < sizes.size(); ++i)
            out.push_back(MakeBox("child" + std::to_string(i), parent, {}, sizes[i]));
        return out;
    }
};

// Each child hangs below the previous one: the first has its bottom at 560 - 20 - 50 = 490, the
// second at 490 - 5 - 30 = 455.
TEST_F(LayoutTest, VerticalLayoutStacksActiveChildrenFromTheTop) {
    // 300 x 400 at the screen's centre: left 490, top 560.
    auto* column = MakeBox("column", canvas->transform(), {}, {300, 400});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({.left = 10, .top = 20});
    group->SetSpacing(5);
    auto kids = Children(column->transform(), {{100, 50}, {100, 30}, {100, 60}, {200, 40}});
    // An inactive child takes neither height nor spacing, so the fourth box follows the second
    // directly, at 455 - 5 - 40 = 410.
    kids[2]->gameObject()->SetActive(false);

    struct Case {
        const char* name;
        TextAnchor alignment;
        bool controlWidth;
        std::vector<Rect> expected;  // children 0, 1 and 3
    };
    // Horizontal centring happens inside the padding: the free width runs from 500 to 790 with its
    // middle at 645, so a box 100 wide starts at 595 and one 200 wide at 545. A controlled width
    // takes the full 290.
    const Case cases[] = {
        {"upper left",
         TextAnchor::UpperLeft,
         false,
         {{500, 490, 100, 50}, {500, 455, 100, 30}, {500, 410, 200, 40}}},
        {"upper centre",
         TextAnchor::UpperCenter,
         false,
         {{595, 490, 100, 50}, {595, 455, 100, 30}, {545, 410, 200, 40}}},
        // 130 of content and 20 of padding in 400: 125 spare above and below.
        {"middle centre",
         TextAnchor::MiddleCenter,
         false,
         {{595, 365, 100, 50}, {595, 330, 100, 30}, {545, 285, 200, 40}}},
        {"children as wide as the column",
         TextAnchor::UpperLeft,
         true,
         {{500, 490, 290, 50}, {500, 455, 290, 30}, {500, 410, 290, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        group->SetChildAlignment(c.alignment);
        // Control and expansion of the width are switched together. Height stays with the children
        // in all cases, so 50, 30 and 40 hold throughout.
        group->SetChildControlSize(c.controlWidth, false);
        group->SetChildForceExpand(c.controlWidth, false);
        // The rectangles are read after a frame, once the group has placed its children under the
        // new settings.
        app.Step();
        ExpectRectNear(kids[0]->ScreenRect(), c.expected[0]);
        ExpectRectNear(kids[1]->ScreenRect(), c.expected[1]);
        ExpectRectNear(kids[3]->ScreenRect(), c.expected[2]);
    }
}

// Along the row, x advances by a child's width plus the spacing: 440 + 10 = 450, then 450 + 50 +
// 20 = 520.
TEST_F(LayoutTest, HorizontalLayoutLinesChildrenUpFromTheLeft) {
    // 400 x 100 at the screen's centre: left 440, top 410.
    auto* row = MakeBox("row", canvas->transform(), {}, {400, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({.left = 10, .top = 10});
    group->SetSpacing(20);
    group->SetChildAlignment(TextAnchor::MiddleLeft);
    auto kids = Children(row->transform(), {{50, 40}, {80, 60}});
    app.Step();
    // Centred in the 90 below the top padding.
    ExpectRectNear(kids[0]->ScreenRect(), {450, 335, 50, 40});
    // The free height runs from 310 to 400, middle 355, so the box 60 high starts at 325 and the
    // one 40 high at 335.
    ExpectRectNear(kids[1]->ScreenRect(), {520, 325, 80, 60});
}

// The children start at 1 x 1 and the cell size replaces that. Columns step by 110, giving 470,
// 580 and 690; rows step down by 90, giving 510 - 80 = 430 and then 340.
TEST_F(LayoutTest, GridFillsCellsFromItsStartCorner) {
    // 340 x 300 at the screen's centre: left 470, top 510. Cells 100 x 80, 10 apart.
    auto* area = MakeBox("grid", canvas->transform(), {}, {340, 300});
    auto* grid = area->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    auto kids = Children(area->transform(), {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});

    struct Case {
        const char* name;
        TextAnchor alignment;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        std::vector<Vector2> bottomLefts;
    };
    using Corner = GridLayoutGroup::Corner;
    using Axis = GridLayoutGroup::Axis;
    // The start corner changes the order of filling inside the block, not where the block sits.
    // From the lower right the first child takes (690, 340), yet the two rows still touch the top
    // of the area because the alignment is upper left.
    const Case cases[] = {
        {"rows from the upper left",
         TextAnchor::UpperLeft,
         Corner::UpperLeft,
         Axis::Horizontal,
         {{470, 430}, {580, 430}, {690, 430}, {470, 340}, {580, 340}}},
        // 320 of cells in 340: 10 to spare on each side.
        {"centred rows",
         TextAnchor::UpperCenter,
         Corner::UpperLeft,
         Axis::Horizontal,
         {{480, 430}, {590, 430}, {700, 430}, {480, 340}, {590, 340}}},
        {"rows from the lower right",
         TextAnchor::UpperLeft,
         Corner::LowerRight,
         Axis::Horizontal,
         {{690, 340}, {580, 340}, {470, 340}, {690, 430}, {580, 430}}},
        // Two rows of three columns, filled down each column first.
        {"columns first",
         TextAnchor::UpperLeft,
         Corner::UpperLeft,
         Axis::Vertical,
         {{470, 430}, {470, 340}, {580, 430}, {580, 340}, {690, 430}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetChildAlignment(c.alignment);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        // The count means columns or rows depending on the constraint. Nothing in the loop goes
        // back to FixedColumnCount, so a vertical case has to come after the horizontal ones,
        // which would otherwise be limited to three rows instead of three columns.
        if (c.axis == Axis::Vertical)
            grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
        grid->SetConstraintCount(c.axis == Axis::Vertical ? 2 : 3);
        app.Step();
        for (size_t i = 0; i < kids.size(); ++i) {
            // Nested inside the case's trace, so a failure names both the case and the child.
            SCOPED_TRACE(i);
            Rect r = kids[i]->ScreenRect();
            ExpectRectNear(r, {c.bottomLefts[i].x, c.bottomLefts[i].y, 100, 80});
        }
    }
}

// The outer height depends on the inner one, which depends on its lines. Sized in the wrong order,
// the outer box would still see the inner height of 0 in the first frame and come out at 75
// instead of 105.
TEST_F(LayoutTest, SizeFittersSettleInnerBoxesBeforeOuterOnesInOneFrame) {
    // An outer column holding a header and an inner column, both sized to their content.
    auto* outer =
        MakeRect("outer", canvas->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {300, 0});
    auto* outerGroup = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    outerGroup->SetPadding({.top = 10, .bottom = 10});
    outerGroup->SetSpacing(5);
    outer->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    MakeBox("header", outer->transform(), {}, {300, 50});
    // Starts with no height, and its group gets no padding or spacing, so the fitted height is the
    // plain sum of its lines: 30, then 30 + 40 = 70, then 70 + 20 = 90.
    auto* inner = MakeBox("inner", outer->transform(), {}, {300, 0});
    inner->gameObject()->AddComponent<VerticalLayoutGroup>();
    inner->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    MakeBox("line0", inner->transform(), {}, {300, 30});
    app.Step();
    EXPECT_FLOAT_EQ(inner->rect().height, 30);
    EXPECT_FLOAT_EQ(outer->rect().height, 10 + 50 + 5 + 30 + 10);

    // A new box two levels down has to reach both fitters: inner grows from 30 to 70 and outer
    // from 105 to 145.
    MakeBox("line1", inner->transform(), {}, {300, 40});
    app.Step();
    EXPECT_FLOAT_EQ(inner->rect().height, 70);
    EXPECT_FLOAT_EQ(outer->rect().height, 10 + 50 + 5 + 70 + 10);
    EXPECT_NEAR(outer->ScreenRect().yMax(), 720, 0.01f) << "it grows down from its top anchor";

    MakeBox("line2", inner->transform(), {}, {300, 20});
    // Called on the outer fitter alone, yet the inner box has to be refitted first: outer can
    // reach 165 only once inner stands at 90.
    outer->GetComponent<ContentSizeFitter>()->SetLayoutVertical();
    EXPECT_FLOAT_EQ(inner->rect().height, 90) << "at once, without a frame";
    EXPECT_FLOAT_EQ(outer->rect().height, 10 + 50 + 5 + 90 + 10);
}

// The preferred height comes from wrapping the text at the label's width, so the width must be
// settled before the height is asked for. The bounds on one line are loose because the exact
// height depends on the font.
TEST_F(LayoutTest, WrappedTextIsAsTallAsItsLinesAtItsWidth) {
    auto* label = MakeBox("label", canvas->transform(), {}, {600, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetText("one two three four five six seven eight");
    text->SetFontSize(24);
    label->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    app.Step();
    float oneLine = label->rect().height;
    EXPECT_GT(oneLine, 20);
    EXPECT_LT(oneLine, 60);

    // The test changes the width, but the height belongs to the fitter, so the current y is handed
    // back as it is.
    label->SetSizeDelta({100, label->sizeDelta().y});
    app.Step();
    EXPECT_GE(label->rect().height, 3 * oneLine) << "narrower, it wraps onto more lines";
}

// The probe sits on the first child while the changes are made to its sibling, the column or the
// screen, so its count tells whether the column as a whole was laid out again.
TEST_F(LayoutTest, LayoutRunsOnlyWhenSomethingBelowChanged) {
    auto* column = MakeBox("column", canvas->transform(), {}, {300, 400});
    column->gameObject()->AddComponent<VerticalLayoutGroup>();
    auto kids = Children(column->transform(), {{100, 50}, {100, 50}});
    auto* probe = kids[0]->gameObject()->AddComponent<LayoutProbe>();
    app.Step();
    // Taken as a baseline, since the number of passes in the first frame is not what is tested.
    // Without the check that it is above zero, the equalities below could also hold for a probe
    // that was never called.
    int settled = probe->passes;
    ASSERT_GT(settled, 0);

    app.Step(5);
    EXPECT_EQ(probe->passes, settled) << "steady frames only check";

    // The group itself positions this child. If a new position counted as a change, the group's
    // own placing could set off another layout in the next frame.
    kids[1]->transform()->SetLocalScale({2, 2, 1});
    kids[1]->SetAnchoredPosition({5, 5});
    app.Step();
    EXPECT_EQ(probe->passes, settled) << "moving or scaling needs no layout";

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The changes build on one another, so their order matters: the child is switched off before
    // it is switched on, and it still stands second when it is moved to the front, which makes
    // that a real reordering.
    const Change changes[] = {
        {"a size",
         [&] {
             kids[1]->SetSizeDelta({100, 80});
         }},
        {"a child switched off", [&] { kids[1]->gameObject()->SetActive(false); }},
        {"a child switched on", [&] { kids[1]->gameObject()->SetActive(true); }},
        {"a new child", [&] { MakeBox("late", column->transform()); }},
        {"the order of children", [&] { kids[1]->transform()->SetAsFirstSibling(); }},
        {"a layout setting", [&] { column->GetComponent<VerticalLayoutGroup>()->SetSpacing(12); }},
        {"the screen size", [&] { Screen::Set(1024, 768); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        int before = probe->passes;
        change.make();
        // Three frames give a repeating layout time to show: a change that caused work in each of
        // them would add 6 passes, not 2.
        app.Step(3);
        EXPECT_EQ(probe->passes, before + 2) << "one pass on each axis";
    }
}

}  // namespace
}  // namespace ui_test
