/*
 * Orders open popups on a stack and moves the shared background with them. Popup::Open calls Push,
 * which either shows the popup or queues it; Popup::Close calls Pop, which hands input back to the
 * popup below, completes a close requested while that one was covered, and then tries the queue.
 * Escape and the background button both go through CloseTopFromBackground. A change of active
 * scene drops references to destroyed popups.
 */
#include "PopupManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/util/Log.h"
#include "framework/events/EventManager.h"

namespace Quillomar {

using engine::Log;

namespace {
// Reports a popup that comes to the top; scene data without an event or a screen name sends
// nothing.
void SendScreenEvent(const std::string& eventName, const std::string& parameterName,
                     const Popup* popup) {
    if (eventName.empty() || !popup || popup->screenName().empty()) return;
    if (auto* events = EventManager::Instance())
        events->Send(eventName, parameterName, popup->screenName());
}
}  // namespace

bool PopupManager::IsOnTop(const Popup* popup) const {
    return !popupStack.empty() && popupStack.back().get() == popup;
}

void PopupManager::Start() {
    if (buttonBackground)
        buttonBackground->onClick.Add(this, &PopupManager::CloseTopFromBackground);
}

void PopupManager::OnDestroy() {
    if (buttonBackground)
        buttonBackground->onClick.Remove(this, &PopupManager::CloseTopFromBackground);
}

void PopupManager::OnEnable() {
    engine::SceneManager::activeSceneChanged.Add(this, &PopupManager::RemoveNullPopupsOnStack);
}

void PopupManager::OnDisable() {
    engine::SceneManager::activeSceneChanged.Remove(this, &PopupManager::RemoveNullPopupsOnStack);
}

void PopupManager::SetBackgroundOrder(int order) {
    if (popupBackgroundCanvas) popupBackgroundCanvas->sortingOrder = order;
}

bool PopupManager::Push(Popup* popup) {
    if (!popupStack.empty()) {
        // False tells the caller to hold back EndOpenActions, which AdvanceQueue runs when the
        // popup is shown.
        if (popup->enqueuePriority() >= 0) {
            Enqueue(popup);
            return false;
        }
        if (popupStack.back()) popupStack.back()->SetInteractuable(false);
    }
    // The depth before the push sets the order: with base 1000 and step 100, the second popup gets
    // 1100 and the background 1099, which covers the first popup at 1000.
    int order = baseCanvasOrder + int(popupStack.size()) * stepCanvasOrder;
    popup->SetCanvasOrder(order);
    popup->SetInteractuable(true);
    popupStack.push_back(popup);
    if (popupStack.size() == 1) {
        OpenBackgroundAnimation.Invoke();
        Log::Info("[PopupManager.Push] Background opened");
    }
    SetBackgroundOrder(order - 1);
    if (popupBackgroundRaycaster) popupBackgroundRaycaster->SetEnabled(true);
    SendScreenEvent(screenEventName, screenParameterName, popup);
    Log::Info("[PopupManager.Push] {0} order: {1}; Background order: {2}; stack count = {3}",
              popup->gameObject()->name(), order, order - 1, popupStack.size());
    return true;
}

bool PopupManager::Pop(Popup* popup) {
    // Comes before the top test, so a covered popup whose close is put off stops taking input too.
    popup->SetInteractuable(false);
    if (!IsOnTop(popup)) {
        Log::Warning("[PopupManager.Pop] WARNING: trying to remove popup not on top of stack");
        return false;
    }
    popupStack.pop_back();
    if (!popupStack.empty()) {
        Popup* top = popupStack.back().get();
        int count = int(popupStack.size());
        SetBackgroundOrder(baseCanvasOrder + stepCanvasOrder * (count - 1) - 1);
        if (top) {
            top->SetInteractuable(true);
            SendScreenEvent(screenEventName, screenParameterName, top);
            // For a stack A, B, C with B already closing, popping C surfaces B, which ends its
            // close and is popped in turn, leaving A on top.
            if (top->closing()) {
                top->EndCloseActions();
                Pop(top);
            }
        }
    } else {
        CloseBackgroundAnimation.Invoke();
        Log::Info("[PopupManager.Pop] Background closed");
    }
    AdvanceQueue();
    Log::Info("[PopupManager.Pop] stack count = {0}", popupStack.size());
    return true;
}

// A multiset puts a newcomer after the waiting popups of its priority, so none is dropped.
void PopupManager::Enqueue(Popup* popup) {
    // The deque holds the queue between calls and the set only sorts it: waiting priorities 5, 2
    // and a new 5 give 5, new 5, 2.
    priorityQueueSet.clear();
    priorityQueueSet.insert(popupsQueue.begin(), popupsQueue.end());
    priorityQueueSet.insert(popup);
    popupsQueue.assign(priorityQueueSet.begin(), priorityQueueSet.end());
}

void PopupManager::AdvanceQueue() {
    if (popupsQueue.empty()) return;
    engine::Ref<Popup> next = popupsQueue.front();
    popupsQueue.pop_front();
    priorityQueueSet.clear();
    priorityQueueSet.insert(popupsQueue.begin(), popupsQueue.end());
    // While the stack is not empty, Push queues a popup of priority 0 or more again and returns
    // false, so its open actions do not run early.
    if (next && Push(next.get())) next->EndOpenActions();
}

void PopupManager::CloseTopFromBackground() {
    if (popupStack.empty()) return;
    Popup* top = popupStack.back().get();
    // A top popup that refuses the back button blocks the key; those below it are not tried.
    if (top && top->canCloseWithBackButton()) top->Close();
}

void PopupManager::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) CloseTopFromBackground();
}

void PopupManager::RemoveNullPopupsOnStack(engine::Scene*, engine::Scene*) {
    std::erase_if(popupStack, [](const engine::Ref<Popup>& p) { return !p; });
    // With no popup left, the close animation event is invoked even if the background was already
    // closed, so its listeners must bear a repeat.
    if (!popupStack.empty())
        SetBackgroundOrder(baseCanvasOrder + stepCanvasOrder * (int(popupStack.size()) - 1) - 1);
    else
        CloseBackgroundAnimation.Invoke();
    Log::Info("[PopupManager.RemoveNullPopupsOnStack] Background order: {0}",
              popupBackgroundCanvas ? popupBackgroundCanvas->sortingOrder : 0);
    std::deque<engine::Ref<Popup>> kept;
    // Keeps the first of equal references, so the waiting order survives.
    for (auto& p : popupsQueue)
        if (p && std::find(kept.begin(), kept.end(), p) == kept.end()) kept.push_back(p);
    popupsQueue = std::move(kept);
}

void PopupManager::Validate() const {
    Require(popupBackgroundCanvas, "popupBackgroundCanvas");
    Require(popupBackgroundRaycaster, "popupBackgroundRaycaster");
    Require(buttonBackground, "buttonBackground");
}

}  // namespace Quillomar
