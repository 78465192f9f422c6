#include "ConsoleSink.h"

#include <algorithm>
#include <cstdio>

namespace app {

void ConsoleSink::Write(engine::LogLevel level, std::string_view line) {
    bool headline = std::any_of(std::begin(kHeadlines), std::end(kHeadlines),
                                [&](auto p) { return line.starts_with(p); });
    if (level == engine::LogLevel::Info && headline) {
        // Printed as the command line's own messages are, without a level.
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        return;
    }
    if (verbose_ || level != engine::LogLevel::Info) StderrSink::Write(level, line);
}

}  // namespace app
