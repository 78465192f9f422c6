#pragma once
// Watches for progress a player can see: the scene, the treatment's stage, each tooth and candy,
// the popups open and whether a full-screen ad or the consent form shows. Anything changing
// counts; the watch keeps the time of the last change and the longest wait between changes.
#include <string>

namespace app {

class ProgressWatch {
public:
    // Call once a frame with the game time; returns the seconds since the last change.
    double Observe(double now);
    double longestWait() const { return longest_; }
    // What showed during the longest wait.
    const std::string& longestWaitAt() const { return longestAt_; }
    const std::string& signature() const { return signature_; }

    static std::string Signature();

private:
    std::string signature_;
    double lastChange_ = -1;
    double longest_ = 0;
    std::string longestAt_;
};

}  // namespace app
