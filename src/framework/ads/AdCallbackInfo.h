#pragma once
// What an adapter reports with each ad callback, and the reward of a rewarded ad.
#include <string>

namespace Quillomar {

struct AdCallbackInfo {
    std::string type;      // the network's name
    std::string adUnitId;  // the id the network reports for the ad; may be empty
    std::string error;     // the network's error message; may be empty

    // The description every callback log line ends with.
    std::string Display() const;
};

struct AdReward {
    std::string label;  // the reward type the network names
    double amount = 0;
};

}  // namespace Quillomar
