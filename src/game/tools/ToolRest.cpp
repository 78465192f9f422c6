/*
 * Polls the tool in LateUpdate, so the picture follows activation without any event.
 */
#include "ToolRest.h"

namespace game {

void ToolRest::LateUpdate() {
    if (_Tool && _Picture) _Picture->SetEnabled(!_Tool->activeInHierarchy());
}

void ToolRest::Validate() const {
    Require(_Tool, "_Tool");
    Require(_Picture, "_Picture");
}

}  // namespace game
