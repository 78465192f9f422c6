#pragma once
// The last lines of the engine log, for the on-screen console: a sink any thread may write to,
// read on the main thread. It keeps a fixed number of rows (a message of several lines takes
// one per line), so a chatty run costs no memory.
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Log.h"

namespace Quillomar {

class DebugLog : public engine::LogSink {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
        double seconds;  // since the sink started
    };

    // While one lives, lines written on its thread stay out of every DebugLog: the overlay's own
    // drawing logs (each new text it rasterises), and those lines must not feed its console,
    // which would draw them and log again.
    class Quiet {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

    explicit DebugLog(size_t capacity = 500);
    void Write(engine::LogLevel level, std::string_view line) override;

    // Changes with every line written, so a reader copies the lines only when there are new ones.
    uint64_t version() const;
    std::vector<Line> Lines() const;
    // The rows a message shows as: one per line of it, tabs and other control characters as
    // spaces.
    static std::vector<std::string> Rows(std::string_view message);
    // The "[Class.Operation]" that begins a framework line; empty for any other line.
    static std::string_view Tag(std::string_view line);

private:
    const size_t capacity_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    mutable std::mutex mutex_;
    std::deque<Line> lines_;
    uint64_t version_ = 0;
};

}  // namespace Quillomar
