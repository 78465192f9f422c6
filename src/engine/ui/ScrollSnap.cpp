/*
 * Rests a row of equally spaced panels with one in the centre by moving a single value, the
 * content's anchored x. page_ is the panel it heads for and centred_ the one it last rested on:
 * buttons, GoToScreen and the end of a drag set the first, and Update eases towards it, then
 * brings the second in line and raises onPageChanged. While a drag lasts, the drag handlers move
 * the content and Update leaves the offset alone. Update also calls Arrange each frame, so a new
 * panel count or page width is picked up without a call.
 */
#include "ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
// Past the first or last panel a drag moves the panels at this share of the pointer's speed.
constexpr float kEdgeResistance = 0.5f;
// Closer than this (canvas units) counts as arrived.
constexpr float kArrived = 0.5f;
// A release this long (seconds) after the last movement is no flick.
constexpr float kFlickWindow = 0.1f;
}  // namespace

int ScrollSnap::panelCount() const {
    int count = 0;
    if (content) content->ForEachActiveChild([&](RectTransform*) { ++count; });
    return count;
}

RectTransform* ScrollSnap::Panel(int index) const {
    RectTransform* found = nullptr;
    int i = 0;
    if (content)
        content->ForEachActiveChild([&](RectTransform* panel) {
            // An index outside the list matches nothing and leaves null.
            if (i++ == index) found = panel;
        });
    return found;
}

float ScrollSnap::PageWidth() const {
    if (pageWidth > 0) return pageWidth;
    auto* rect = GetComponent<RectTransform>();
    return rect ? rect->rect().width : 0;
}

void ScrollSnap::Arrange() {
    int count = panelCount();
    float width = PageWidth();
    // The stored count and width start at -1, so the first call with content goes through.
    if (!content || (count == arrangedCount_ && width == arrangedWidth_)) return;
    arrangedCount_ = count;
    arrangedWidth_ = width;
    // The content's left edge is placed from the centre of the visible area.
    content->SetAnchors({0.5f, content->anchorMin().y}, {0.5f, content->anchorMax().y});
    content->SetPivot({0, content->pivot().y});
    content->SetSizeDelta({count * width, content->sizeDelta().y});
    int i = 0;
    content->ForEachActiveChild([&](RectTransform* panel) {
        panel->SetAnchors({0, panel->anchorMin().y}, {0, panel->anchorMax().y});
        panel->SetPivot({0.5f, panel->pivot().y});
        // Panels 400 wide get their centres at 200, 600 and 1000 from the content's left edge.
        panel->SetAnchoredPosition({(i++ + 0.5f) * width, panel->anchoredPosition().y});
    });
    // Removing panels can leave the page past the end; an empty list uses page 0.
    page_ = std::clamp(page_, 0, std::max(0, count - 1));
    // The old offset belonged to the old spacing, so the list jumps to its page here instead of
    // easing.
    if (!dragging_) SetOffset(OffsetOf(float(page_)));
    UpdateArrows();
}

float ScrollSnap::OffsetOf(float page) const {
    // At width 400 and scale 1, page 0 gives -200 and page 1 gives -600. The content's scale
    // counts because it shrinks or widens the panel spacing but not the content's own offset.
    return -(page + 0.5f) * PageWidth() * content->transform()->localScale().x;
}

float ScrollSnap::PageAt(float offset) const {
    float step = PageWidth() * content->transform()->localScale().x;
    // Undoes OffsetOf: -600 at a step of 400 gives 1.5 - 0.5 = page 1.
    return step != 0 ? -offset / step - 0.5f : 0;
}

float ScrollSnap::offset() const {
    return content->anchoredPosition().x;
}

void ScrollSnap::SetOffset(float offset) {
    content->SetAnchoredPosition({offset, content->anchoredPosition().y});
}

void ScrollSnap::Start() {
    if (!content) {
        if (auto* rect = GetComponent<RectTransform>())
            rect->ForEachActiveChild([this](RectTransform* child) {
                if (!content) content = child;
            });
        if (!content) Log::Warning("ScrollSnap on {0} has no content", gameObject()->name());
    }
    if (previousButton) previousButton->onClick.Add(this, &ScrollSnap::PreviousScreen);
    if (nextButton) nextButton->onClick.Add(this, &ScrollSnap::NextScreen);
    // UpdateArrows does nothing until this is set.
    started_ = true;
    // Both start equal, so settling on the first panel raises no event. A page chosen earlier
    // through GoToScreen is replaced here.
    page_ = centred_ = std::clamp(startingScreen, 0, std::max(0, panelCount() - 1));
    Arrange();
    UpdateArrows();
}

void ScrollSnap::OnDestroy() {
    // Undoes the subscriptions made in Start, so a button that outlives the list does not call
    // into it.
    if (previousButton) previousButton->onClick.Remove(this, &ScrollSnap::PreviousScreen);
    if (nextButton) nextButton->onClick.Remove(this, &ScrollSnap::NextScreen);
}

void ScrollSnap::NextScreen() {
    GoToScreen(page_ + 1);
}
void ScrollSnap::PreviousScreen() {
    GoToScreen(page_ - 1);
}

void ScrollSnap::GoToScreen(int page) {
    page_ = std::clamp(page, 0, std::max(0, panelCount() - 1));
    // Set even when the page stays the same, so a short drag eases back to its panel.
    snapping_ = true;
    UpdateArrows();
}

void ScrollSnap::Update() {
    if (!content) return;
    Arrange();
    if (dragging_ || !snapping_) return;
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    float target = OffsetOf(float(page_));
    // The exponential makes the pace independent of the frame rate: at snapSpeed 12 and 1/60
    // second, about 82% of the distance remains after each step.
    float next = target + (offset() - target) * std::exp(-snapSpeed * dt);
    if (std::abs(next - target) < kArrived) {
        next = target;
        snapping_ = false;
    }
    SetOffset(next);
    // Checked on arrival, so several quick arrow presses raise one event, from the last resting
    // panel to the final one.
    if (!snapping_ && page_ != centred_) {
        int previous = centred_;
        centred_ = page_;
        onPageChanged.Invoke(page_, previous);
    }
}

float ScrollSnap::DragDistance(const PointerEventData& e) const {
    float scale = transform()->lossyScale().x;
    return scale != 0 ? (e.screenPosition.x - e.pressScreenPosition.x) / scale : 0;
}

void ScrollSnap::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    snapping_ = false;
    dragStartOffset_ = offset() - DragDistance(e);
    velocity_ = 0;
    measured_ = false;
    lastDragOffset_ = offset();
    lastDragTime_ = Time::unscaledTime();
}

void ScrollSnap::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    float wanted = dragStartOffset_ + DragDistance(e);
    // Offsets fall as pages rise, so the first page is the upper bound: with first at -200, a
    // wanted -100 becomes -150.
    float first = OffsetOf(0), last = OffsetOf(float(std::max(0, panelCount() - 1)));
    if (wanted > first) wanted = first + (wanted - first) * kEdgeResistance;
    if (wanted < last) wanted = last + (wanted - last) * kEdgeResistance;
    SetOffset(wanted);
    // Events of one frame are measured together with the next frame's.
    float now = Time::unscaledTime();
    if (now > lastDragTime_) {
        float speed = (wanted - lastDragOffset_) / (now - lastDragTime_);
        // The first sample is taken whole, as averaging it with the initial 0 would halve it.
        velocity_ = measured_ ? Lerp(velocity_, speed, 0.5f) : speed;
        measured_ = true;
        lastDragOffset_ = wanted;
        lastDragTime_ = now;
    }
}

void ScrollSnap::OnEndDrag(PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    float distance = DragDistance(e);
    int last = std::max(0, panelCount() - 1);
    int nearest = std::clamp(int(std::lround(PageAt(offset()))), 0, last);
    int target = nearest;
    // Applies when the panels would otherwise fall back to the same page: at width 400 and
    // threshold 0.2, a drag of 100 units passes the required 80 and turns the page.
    if (nearest == page_ && distance != 0) {
        bool swipe = std::abs(distance) >= swipeThreshold * PageWidth();
        // velocity_ changes only in OnDrag, so a pointer held still keeps its old speed and has to
        // be ruled out by time.
        bool recent = Time::unscaledTime() - lastDragTime_ <= kFlickWindow;
        // The product is positive only when the last movement went the same way as the whole drag,
        // so flicking back does not turn the page.
        bool flick = recent && std::abs(velocity_) >= flickSpeed && velocity_ * distance > 0;
        // Dragging to the left brings the next panel in.
        if (swipe || flick) target = page_ + (distance < 0 ? 1 : -1);
    }
    GoToScreen(target);
}

void ScrollSnap::UpdateArrows() {
    if (!started_) return;
    ShowArrow(previousButton.get(), page_ > 0);
    // In an empty list this compares 0 with -1, so neither arrow is available.
    ShowArrow(nextButton.get(), page_ < panelCount() - 1);
}

void ScrollSnap::ShowArrow(Button* arrow, bool available) {
    if (!arrow) return;
    if (hideArrowsAtEnds)
        arrow->gameObject()->SetActive(available);
    else
        arrow->SetInteractable(available);
}

}  // namespace engine
