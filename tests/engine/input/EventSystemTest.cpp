/*
 * Feeds pointer input to the event system and checks which object hears which event, in what order
 * and with what data. A driver presses, moves and releases in world units or screen pixels; the
 * event system looks for a target among UI raycasters first and then among colliders, and calls
 * the handlers found on it or on a parent. Logging components copy each event into a shared
 * journal, which the tests compare as "object.Event" entries. Most tests share a camera that maps
 * one world unit to 72 pixels, so positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/SortingKey.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/PointerDriver.h"
#include "support/TestApp.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;

namespace {

struct Heard {
    std::string entry;  // "who.What"
    // A copy, as handlers get the event by reference and its contents differ from one call to the
    // next.
    PointerEventData data;
};
using Journal = std::vector<Heard>;

// Handles all the press, click and drag events used here, so a missing entry in the journal means
// the event was not sent to this object.
class PointerLog : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    explicit PointerLog(Journal* journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("Click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("EndDrag", e); }

private:
    void Note(const char* what, const PointerEventData& e) {
        journal_->push_back({gameObject()->name() + "." + what, e});
    }
    Journal* journal_;
};

// Has no drag handler and no down handler, to show that a click needs neither.
class ClickOnly : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// Gives its object a place in the sorting: the layer is compared first, the order only within a
// layer.
class Sorted : public engine::Component, public engine::SortingKey {
public:
    Sorted(int layer, int order) : layer_(layer), order_(order) {}
    int sortingLayerIndex() const override { return layer_; }
    int sortingOrder() const override { return order_; }

private:
    int layer_, order_;
};

// A canvas that hits its object left of `edge` pixels.
class FakeCanvas : public engine::PointerRaycaster {
public:
    // The default edge lies far beyond the pixel positions used here, so the canvas hits
    // everywhere. It registers itself and is not copied into the event system, so it must stay at
    // its address while it lives.
    FakeCanvas(int order, bool enabled, GameObject* target, float edge = 1e9f)
        : order_(order), enabled_(enabled), target_(target), edge_(edge) {
        engine::EventSystem::AddRaycaster(this);
    }
    // Takes the raycaster out again, so the end of a canvas's scope is enough to switch it off.
    ~FakeCanvas() override { engine::EventSystem::RemoveRaycaster(this); }
    int sortOrder() const override { return order_; }
    bool raycastEnabled() const override { return enabled_; }
    GameObject* Raycast(Vector2 screen) const override {
        // Null means nothing was hit, and the search goes on with the next raycaster.
        return screen.x < edge_ ? target_ : nullptr;
    }

private:
    int order_;
    bool enabled_;
    GameObject* target_;
    float edge_;
};

class Pointer : public ::testing::Test {
protected:
    testing_support::TestApp app;
    testing_support::PointerDriver pointer;
    Journal journal;

    void SetUp() override {
        auto* camera = GameObject::Create("camera");
        camera->transform()->SetPosition({0, 0, -10});
        // The size is half the visible height: 10 units over 720 pixels. World (0, 0) lies at
        // pixel (640, 360), and (1, 0) at (712, 360).
        camera->AddComponent<engine::Camera>()->orthographicSize = 5;  // 72 px per unit
    }
    // Makes a square collider centred on the position, with a log beside it; size is the full
    // side, so 2 reaches 1 unit each way.
    GameObject* Target(const std::string& name, Vector3 position, float size,
                       engine::Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider2D>()->size = {size, size};
        go->AddComponent<PointerLog>(&journal);
        return go;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (auto& h : journal) out.push_back(h.entry);
        return out;
    }
    // Finds the nth entry of that name, counting from 0. The count goes down only on a matching
    // name, because && skips the decrement otherwise.
    const PointerEventData& Data(const std::string& entry, int nth = 0) const {
        for (auto& h : journal)
            if (h.entry == entry && nth-- == 0) return h.data;
        // Static, so the returned reference stays valid after the failure has been recorded.
        static PointerEventData none;
        ADD_FAILURE() << "no " << entry;
        return none;
    }
};

void ExpectAt(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    // Exact, unlike x and y: the position lies on the plane z = 0, not at the camera's -10.
    EXPECT_EQ(actual.z, 0);
}

TEST_F(Pointer, DragGoesToTheTopmostColliderWithWorldPositions) {
    Target("back", {0, 0}, 4);
    auto* front = Target("front", {1, 0}, 2);
    // Layer 1 beats the sticker's layer 0 although its order, -3, is far below 50.
    front->AddComponent<Sorted>(1, -3);
    Target("sticker", {1, 0}, 2)->AddComponent<Sorted>(0, 50);  // lower layer, created later

    // Two units in four moves are 0.5 units or 36 pixels each. The first move already passes the
    // threshold, so BeginDrag and the first Drag both come from it, at x = 1.5.
    pointer.Drag({1, 0}, {3, 0}, 4);

    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"front.Down", "front.BeginDrag", "front.Drag", "front.Drag",
                                        "front.Drag", "front.Drag", "front.Up", "front.EndDrag"}));
    ExpectAt(Data("front.Down").worldPosition, {1, 0});
    EXPECT_EQ(Data("front.Down").pointerPress, front);
    ExpectAt(Data("front.BeginDrag").worldPosition, {1.5f, 0});
    EXPECT_EQ(Data("front.Drag").delta, Vector2(36, 0));
    // The press position stays that of the press at world (1, 0), while the delta is that of a
    // single move.
    EXPECT_EQ(Data("front.Drag").pressScreenPosition, Vector2(712, 360));
    ExpectAt(Data("front.Drag", 3).worldPosition, {3, 0});
    EXPECT_EQ(Data("front.Drag", 3).pointerDrag, front);
    ExpectAt(Data("front.EndDrag").worldPosition, {3, 0});
    // The drag target is released once EndDrag has been sent.
    EXPECT_EQ(engine::EventSystem::draggedObject(), nullptr);
}

TEST_F(Pointer, EqualSortingGoesToTheObjectCreatedLast) {
    Target("first", {0, 0}, 2);
    Target("second", {0.5f, 0}, 2);
    // Both squares cover x = 0.25: the first reaches from -1 to 1, the second from -0.5 to 1.5.
    pointer.Tap({0.25f, 0});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"second.Down", "second.Up", "second.Click"}));
}

TEST_F(Pointer, UIRaycastersComeFirstByOrderSkippingThoseWithInputOff) {
    Target("tooth", {0, 0}, 4);
    auto* button = GameObject::Create("button");
    button->AddComponent<PointerLog>(&journal);
    auto* panel = GameObject::Create("panel");
    panel->AddComponent<PointerLog>(&journal);
    auto* blocked = GameObject::Create("blocked");
    blocked->AddComponent<PointerLog>(&journal);
    {
        FakeCanvas low(0, true, button);
        // Has the highest order of the three, so it would take both taps if disabled raycasters
        // were asked.
        FakeCanvas off(10, false, blocked);
        // Asked before low, but hits only left of pixel 620: the tap at 600 goes to the panel, the
        // one at 660 falls through to the button.
        FakeCanvas high(5, true, panel, 620);
        pointer.TapScreen({600, 360});
        pointer.TapScreen({660, 360});
        EXPECT_TRUE(engine::EventSystem::IsPointerOverUI());
        EXPECT_EQ(Entries(),
                  (std::vector<std::string>{"panel.Down", "panel.Up", "panel.Click", "button.Down",
                                            "button.Up", "button.Click"}));
    }
    journal.clear();
    // The canvases are gone with their scope. Pixel 660 is 20 / 72, about 0.28 units right of the
    // centre, well within the tooth's 2.
    pointer.TapScreen({660, 360});
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"tooth.Down", "tooth.Up", "tooth.Click"}));
}

TEST_F(Pointer, MovingPastTheThresholdTurnsAClickIntoADrag) {
    struct Case {
        float threshold, move;
        bool click, drag;
    };
    const Case cases[] = {
        {10, 0, true, false},   // a tap
        {10, 9, true, false},   // a shaky finger
        {10, 11, false, true},  // a drag
        {30, 20, true, false},  // a larger threshold
    };
    Target("tooth", {0, 0}, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.move << " px past a " << c.threshold << " px threshold");
        journal.clear();
        // The threshold is static, so each case sets its own before the press.
        engine::EventSystem::dragThreshold = c.threshold;
        pointer.PressScreen({640, 360});
        // Goes half way first. With a move of 11 this is 5.5 pixels, still under the threshold of
        // 10, so the drag begins only with the release position and must still get both its begin
        // and its end.
        pointer.MoveScreen({640 + c.move / 2, 360});
        pointer.ReleaseScreen({640 + c.move, 360});
        auto entries = Entries();
        auto has = [&](const char* e) {
            return std::find(entries.begin(), entries.end(), e) != entries.end();
        };
        EXPECT_EQ(has("tooth.Click"), c.click);
        EXPECT_EQ(has("tooth.BeginDrag"), c.drag);
        EXPECT_EQ(has("tooth.EndDrag"), c.drag);
        // Down and Up are sent in either case; only Click and the drag events exclude each other.
        EXPECT_TRUE(has("tooth.Down") && has("tooth.Up"));
    }
}

TEST_F(Pointer, AClickNeedsTheReleaseOnTheSameHandler) {
    auto* button = GameObject::Create("button");
    button->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    auto* clicks = button->AddComponent<ClickOnly>();
    Target("other", {4, 0}, 2);
    // The button reaches 1 unit each way, so (0.8, 0.8) is still on it, although the pointer has
    // moved about 58 pixels along each axis.
    pointer.Drag({0, 0}, {0.8f, 0.8f}, 3);
    EXPECT_EQ(clicks->clicks, 1) << "with no drag handler no drag begins, so it still clicks";
    // Released over the other object, so the click is sent to neither of them.
    pointer.Drag({0, 0}, {4, 0}, 3);
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_TRUE(journal.empty()) << "other got neither the press nor a click";
}

TEST_F(Pointer, HandlersBubbleToTheNearestEnabledParent) {
    auto* grandparent = GameObject::Create("grandparent");
    grandparent->AddComponent<PointerLog>(&journal);
    auto* parent = GameObject::Create("parent", grandparent->transform());
    auto* parentLog = parent->AddComponent<PointerLog>(&journal);
    // A disabled handler counts as absent, so the search passes it and goes on to the grandparent.
    parentLog->SetEnabled(false);
    auto* child = GameObject::Create("child", parent->transform());
    // The child can be hit but handles nothing, which sends the search up through its parents.
    child->AddComponent<engine::BoxCollider2D>();

    pointer.Tap({0, 0});
    // Now the nearer handler takes the events and the grandparent gets none: they stop at the
    // first handler found.
    parentLog->SetEnabled(true);
    pointer.Tap({0, 0});
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"grandparent.Down", "grandparent.Up", "grandparent.Click",
                                        "parent.Down", "parent.Up", "parent.Click"}));
}

TEST(PointerWithoutCamera, WorldIsScreenPixels) {
    testing_support::TestApp app;
    Journal journal;
    auto* go = GameObject::Create("target");
    go->transform()->SetPosition({300, 200});
    go->AddComponent<engine::BoxCollider2D>()->size = {100, 100};
    go->AddComponent<PointerLog>(&journal);
    // Without a camera the collider covers pixels 250 to 350 by 150 to 250, so (310, 190) hits it.
    testing_support::PointerDriver().TapScreen({310, 190});
    // Stops the test before journal[0] is read from an empty list.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0].data.worldPosition, Vector3(310, 190, 0));
}

}  // namespace
