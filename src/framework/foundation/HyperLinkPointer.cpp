/*
 * Maps a click's screen position to a link span and hands its identifier to AgeVerification.
 */
#include "HyperLinkPointer.h"

#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "framework/parental/AgeVerification.h"

namespace Quillomar {

void HyperLinkPointer::OnPointerClick(engine::PointerEventData& e) {
    auto* label = GetComponent<engine::Text>();
    int index = label ? label->FindLinkAt(e.screenPosition) : -1;
    // A missing label also yields -1, so the click ends before links() is read.
    if (index < 0) return;
    const std::string& id = label->links()[index].id;
    engine::Log::Info("[HyperLinkPointer.OnPointerClick] link {0}", id);
    AgeVerification::OpenOutsideLink(id);
}

}  // namespace Quillomar
