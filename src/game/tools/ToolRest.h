#pragma once
// A stage tool's picture standing in its tray slot while the tool itself is away, so the tray
// shows the tools still waiting and the one in use leaves its slot empty.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class ToolRest : public engine::Component {
public:
    // Scene data: the tool, and its picture in the slot.
    engine::Ref<engine::GameObject> _Tool;
    engine::Ref<engine::SpriteRenderer> _Picture;
    void Validate() const override;

    void LateUpdate() override;
};

}  // namespace game
