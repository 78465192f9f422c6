#pragma once
// The stack of open popups: each new one is drawn above the last with a shared dimming
// background just below it, only the top one takes input, the back key or a background tap
// closes the top one when it allows it, and popups that must wait queue by priority.
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "Popup.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar {

class PopupManager : public Singleton<PopupManager> {
public:
    // Scene data.
    int32_t baseCanvasOrder = 1000;
    int32_t stepCanvasOrder = 100;
    std::string screenEventName;
    std::string screenParameterName;
    engine::Ref<engine::Canvas> popupBackgroundCanvas;
    engine::Ref<engine::GraphicRaycaster> popupBackgroundRaycaster;
    engine::Ref<engine::Button> buttonBackground;
    engine::Event<> OpenBackgroundAnimation;
    engine::Event<> CloseBackgroundAnimation;
    void Validate() const override;

    int openPopupCount() const { return int(popupStack.size()); }
    // What the back key's readers ask: without a manager nothing can be open.
    static bool AnyPopupOpen() { return Instance() && Instance()->openPopupCount() > 0; }
    int enqueuedPopupCount() const { return int(popupsQueue.size()); }
    bool IsOnTop(const Popup* popup) const;
    // The popup on top of the stack; null when none is open.
    Popup* Top() const { return popupStack.empty() ? nullptr : popupStack.back().get(); }
    void SetOpenAnimatorBoolToTrue(engine::Animator* animator) { animator->SetBool("open", true); }
    void SetOpenAnimatorBoolToFalse(engine::Animator* animator) {
        animator->SetBool("open", false);
    }

    bool Push(Popup* popup);
    bool Pop(Popup* popup);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Higher priority first; equal priorities keep their order of arrival.
    struct PopupPriorityComparer {
        bool operator()(const engine::Ref<Popup>& a, const engine::Ref<Popup>& b) const {
            return Priority(a) > Priority(b);
        }
        static int64_t Priority(const engine::Ref<Popup>& p) {
            return p ? p->enqueuePriority() : INT64_MIN;
        }
    };
    void Enqueue(Popup* popup);
    void AdvanceQueue();
    void SetBackgroundOrder(int order);
    void CloseTopFromBackground();
    void RemoveNullPopupsOnStack(engine::Scene* previous, engine::Scene* next);

    std::vector<engine::Ref<Popup>> popupStack;  // back is the top
    std::multiset<engine::Ref<Popup>, PopupPriorityComparer> priorityQueueSet;
    std::deque<engine::Ref<Popup>> popupsQueue;
};

}  // namespace Quillomar
