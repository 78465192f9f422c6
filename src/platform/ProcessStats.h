#pragma once
// Memory use of this process, for the autoplay's report and the benchmarks.
#include <cstdint>

namespace platform {

struct ProcessStats {
    // Resident memory now and at its peak, in kilobytes; 0 when the system does not say.
    static int64_t ResidentKB();
    static int64_t PeakResidentKB();
};

}  // namespace platform
