#pragma once
// A button bound to an ad format: interactable while an ad of the format is loaded, not once it
// shows. What a click does is scene wiring.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdFormat.h"

namespace Quillomar {

class ButtonAdFormat : public engine::Component {
public:
    // Scene data.
    AdFormat _adFormat = AdFormat::Count;
    bool _loadOnStart = true;
    engine::Event<> onLoaded, onShown;

    engine::Button* button() const { return _button.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool Serves() const;
    void OnLoaded();
    void OnShown();

    engine::Ref<engine::Button> _button;
};

}  // namespace Quillomar
