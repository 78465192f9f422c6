/*
 * Splits log messages into rows and keeps the newest ones under a mutex, dropping the oldest
 * beyond the capacity. Readers get a copy, so they hold no lock while using it.
 */
#include "DebugLog.h"

namespace Quillomar {

namespace {
// A depth rather than a flag, so that an inner Quiet ending doesn't lift the outer one.
thread_local int quietDepth = 0;
}  // namespace

DebugLog::Quiet::Quiet() {
    ++quietDepth;
}

DebugLog::Quiet::~Quiet() {
    --quietDepth;
}

DebugLog::DebugLog(size_t capacity) : capacity_(capacity) {}

void DebugLog::Write(engine::LogLevel level, std::string_view line) {
    if (quietDepth > 0) return;
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // Splitting happens before the lock is taken, which keeps other threads' wait short.
    auto rows = Rows(line);
    std::lock_guard lock(mutex_);
    for (auto& row : rows) lines_.push_back({level, std::move(row), seconds});
    while (lines_.size() > capacity_) lines_.pop_front();
    ++version_;
}

std::vector<std::string> DebugLog::Rows(std::string_view message) {
    std::vector<std::string> rows(1);
    for (char c : message) {
        if (c == '\n')
            rows.emplace_back();
        else if (c != '\r')
            rows.back() += (unsigned char)c < ' ' ? ' ' : c;
    }
    // Blank rows go: "a\tb\r\n\nc" leaves "a b" and "c".
    std::erase_if(rows, [](const std::string& row) {
        return row.find_first_not_of(' ') == std::string::npos;
    });
    if (rows.empty()) rows.emplace_back();
    return rows;
}

uint64_t DebugLog::version() const {
    std::lock_guard lock(mutex_);
    return version_;
}

std::vector<DebugLog::Line> DebugLog::Lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

std::string_view DebugLog::Tag(std::string_view line) {
    if (line.empty() || line[0] != '[') return {};
    size_t end = line.find(']');
    if (end == std::string_view::npos) return {};
    std::string_view tag = line.substr(0, end + 1);
    // "[Ads.Show] done" gives "[Ads.Show]"; "[12.5 s]" gives nothing because of the space.
    bool named = tag.find('.') != std::string_view::npos && tag.find(' ') == std::string_view::npos;
    return named ? tag : std::string_view{};
}

}  // namespace Quillomar
