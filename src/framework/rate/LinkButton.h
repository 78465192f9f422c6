#pragma once
// A button that opens a configured address outside the app, for a grown-up: the parents' age
// check comes first.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillomar {

class LinkButton : public engine::Component {
public:
    // Scene data; the button on this object when unset.
    engine::Ref<engine::Button> button;
    std::string url;
    void Validate() const override { Require(url, "url"); }

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillomar
