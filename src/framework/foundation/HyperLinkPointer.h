#pragma once
// Opens the link of its label that the pointer clicks. The label on the same object carries the
// links as link spans whose identifiers are the addresses; it must be a raycast target to get
// the clicks. Each address opens after the parents' age check.
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"

namespace Quillomar {

class HyperLinkPointer : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace Quillomar
