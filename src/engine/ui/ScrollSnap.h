#pragma once
// A horizontal list of panels that always comes to rest with one panel centred. It sits on the
// visible area's rectangle; the panels are the active children of `content` (a child of it),
// which the list lines up a page width apart and slides.
//
// A drag moves the panels with the pointer. On release the list settles on the panel nearest
// the centre; when that is still the panel it started on, a drag of at least `swipeThreshold`
// of a page, or a quick flick, moves one panel in the drag's direction. The arrow buttons move
// one panel too, and are not interactable (or hidden) at the ends. Settling approaches the
// page exponentially on unscaled time by default, so a menu works while the game is paused.
// `onPageChanged(newlyCentred, previouslyCentred)` is raised when the list comes to rest on a
// panel other than the last one it rested on; CurrentPage() is the page it is heading for.
// A RectMask beside it hides the panels outside the visible area.
#include "Button.h"
#include "RectTransform.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class ScrollSnap : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // The panels' parent; the first child with a rectangle unless set.
    Ref<RectTransform> content;
    // The panel centred at the start; set before the list starts.
    int startingScreen = 0;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    bool hideArrowsAtEnds = false;
    // Distance between panel centres in canvas units; 0 for the width of the visible area.
    float pageWidth = 0;
    // Share of a page that a drag must cover to move a page.
    float swipeThreshold = 0.2f;
    // Canvas units per second at which a release moves a page, however short the drag.
    float flickSpeed = 1000;
    // Per second: how fast the list closes the distance to its page.
    float snapSpeed = 12;
    bool useUnscaledTime = true;

    Event<int, int> onPageChanged;

    int CurrentPage() const { return page_; }
    int panelCount() const;
    RectTransform* Panel(int index) const;
    // Neither dragged nor moving.
    bool isSettled() const { return !dragging_ && !snapping_; }

    void NextScreen();
    void PreviousScreen();
    // Heads for a panel (clamped to the list).
    void GoToScreen(int page);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    float PageWidth() const;
    // Lines the panels up when their number or the page width changed.
    void Arrange();
    // Content position that centres a (fractional) page, and the reverse.
    float OffsetOf(float page) const;
    float PageAt(float offset) const;
    float offset() const;
    void SetOffset(float offset);
    // Canvas units the pointer moved since it went down.
    float DragDistance(const PointerEventData& e) const;
    void UpdateArrows();
    void ShowArrow(Button* arrow, bool available);

    int page_ = 0;
    int centred_ = 0;
    bool started_ = false;
    bool dragging_ = false;
    bool snapping_ = false;
    float dragStartOffset_ = 0;
    float velocity_ = 0;
    bool measured_ = false;
    float lastDragOffset_ = 0;
    float lastDragTime_ = 0;
    int arrangedCount_ = -1;
    float arrangedWidth_ = -1;
};

}  // namespace engine
