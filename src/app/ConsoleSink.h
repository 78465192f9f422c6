#pragma once
// The console of a person running the game: warnings, errors and the few lines that say where
// things are and which scene runs (those that begin with a headline prefix); with `verbose`,
// every line. The log file keeps everything.
#include <string_view>

#include "engine/util/Log.h"

namespace app {

class ConsoleSink : public engine::StderrSink {
public:
    // The app's own lines, and the engine's line for each scene loaded.
    static constexpr std::string_view kAppPrefix = "dentist: ";
    static constexpr std::string_view kHeadlines[] = {kAppPrefix, "Scene loaded: "};

    explicit ConsoleSink(bool verbose) : verbose_(verbose) {}
    void Write(engine::LogLevel level, std::string_view line) override;

private:
    bool verbose_;
};

}  // namespace app
