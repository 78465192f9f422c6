#pragma once
// Opening addresses until a service is installed: nothing opens.
#include "Links.h"

namespace platform {

class NullLinks : public Links {
public:
    bool Open(std::string_view) override { return false; }
};

}  // namespace platform
