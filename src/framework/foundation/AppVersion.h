#pragma once
// Shows the application's version in a label.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace Quillomar {

class AppVersion : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Text> _version;
    void Validate() const override { Require(_version, "_version"); }

protected:
    void Start() override {
        if (_version) _version->SetText(platform::Device::Get().facts().version);
    }
};

}  // namespace Quillomar
