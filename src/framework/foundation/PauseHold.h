#pragma once
// One Suspend of the pause manager that is resumed exactly once: for something that may end in
// several ways (an ad closed, failed or destroyed), whichever comes first thaws and the others
// find nothing left to undo. Released when it goes, too.
namespace Quillomar {

class PauseHold {
public:
    PauseHold() = default;
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;
    ~PauseHold() { Release(); }

    bool held() const { return held_; }
    // Each answers whether it changed anything.
    bool Take();
    bool Release();

private:
    bool held_ = false;
};

}  // namespace Quillomar
