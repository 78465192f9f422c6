/*
 * One flag lets at most one Suspend be outstanding per hold.
 */
#include "PauseHold.h"

#include "PauseManager.h"

namespace Quillomar {

bool PauseHold::Take() {
    if (held_) return false;
    held_ = true;
    PauseManager::Suspend();
    return true;
}

bool PauseHold::Release() {
    // Keeps the destructor from resuming again after an explicit Release.
    if (!held_) return false;
    held_ = false;
    PauseManager::Resume();
    return true;
}

}  // namespace Quillomar
