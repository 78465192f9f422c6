/*
 * Reads memory figures from Linux's /proc, scanning the status text afresh on each call.
 */
#include "ProcessStats.h"

#include <fstream>
#include <string>

namespace platform {

namespace {
// A "VmRSS:    1234 kB" line of /proc/self/status.
int64_t StatusField(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon stops a match on a longer name; stoll skips the blanks and stops at the unit,
    // giving 1234.
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1));
    // Also reached when the file cannot be opened.
    return 0;
}
}  // namespace

int64_t ProcessStats::ResidentKB() {
    return StatusField("VmRSS");
}
int64_t ProcessStats::PeakResidentKB() {
    return StatusField("VmHWM");
}

}  // namespace platform
