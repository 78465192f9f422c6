/*
 * Handles drag start and end on its own, so the clips play whether or not the tool accepts the
 * drag.
 */
#include "ToolSounds.h"

#include "StageTool.h"

namespace game {

void ToolSounds::OnBeginDrag(engine::PointerEventData&) {
    StageTool::PlayClip(_GrabClip);
}

void ToolSounds::OnEndDrag(engine::PointerEventData&) {
    StageTool::PlayClip(_ReleaseClip);
}

void ToolSounds::Validate() const {
    Require(_GrabClip, "_GrabClip");
    Require(_ReleaseClip, "_ReleaseClip");
}

}  // namespace game
