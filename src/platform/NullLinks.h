#pragma once
// Opening addresses until a service is installed: nothing opens.
#include "Links.h"

namespace platform {

class NullLinks : public Links {
protected:
    bool OpenAddress(std::string_view) override { return false; }
};

}  // namespace platform
