#pragma once
// A dialog on its own canvas that opens and closes itself through the popup manager.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Quillomar {

class Popup : public engine::Component {
public:
    // Scene data.
    bool _canCloseWithBackButton = true;
    // Below 0 opens on top of other popups; 0 or more waits while another is open, higher first.
    int32_t _enqueuePriority = -1;
    std::string _screenName;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GraphicRaycaster> _raycaster;
    engine::Event<> OnOpenAnimation;
    engine::Event<> OnCloseAnimation;
    void Validate() const override;

    engine::Event<> OnOpen;
    engine::Event<> OnClose;

    void Open();
    void Close();
    bool isOpen() const { return _isOpen; }
    bool closing() const { return _closing; }
    bool canCloseWithBackButton() const { return _canCloseWithBackButton; }
    int32_t enqueuePriority() const { return _enqueuePriority; }
    const std::string& screenName() const { return _screenName; }
    bool IsOnTop() const;
    void SetCanCloseWithBackButton(bool canClose) { _canCloseWithBackButton = canClose; }
    void RemoveOnOpenActions() { OnOpen.Clear(); }
    void RemoveOnCloseActions() { OnClose.Clear(); }

    // For the manager.
    void SetCanvasOrder(int order);
    void SetInteractuable(bool on);
    void EndOpenActions();
    void EndCloseActions();

protected:
    virtual void OpenAnimation() { OnOpenAnimation.Invoke(); }
    virtual void CloseAnimation() { OnCloseAnimation.Invoke(); }

private:
    bool _isOpen = false;
    bool _closing = false;
};

}  // namespace Quillomar
