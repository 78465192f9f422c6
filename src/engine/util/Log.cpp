/*
 * Passes each log line to a shared list of sinks, which starts with one that writes to stderr. One
 * mutex guards the list and is held while the sinks write, so lines from several threads reach
 * them one at a time. For the same reason a sink must not log or change the list from its own
 * Write.
 */
#include "Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::mutex sinksMutex;
std::vector<std::shared_ptr<LogSink>>& Sinks() {
    // Built on first use, so code that logs during static initialisation already finds the list
    // ready.
    static std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<StderrSink>()};
    return sinks;
}
void Print(std::FILE* f, LogLevel level, std::string_view line) {
    // The precision arguments are needed because a string_view need not end in a null character.
    std::fprintf(f, "%.*s %.*s\n", int(LevelName(level).size()), LevelName(level).data(),
                 int(line.size()), line.data());
}
}  // namespace

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
    }
    return "?";
}

void StderrSink::Write(LogLevel level, std::string_view line) {
    Print(stderr, level, line);
}

FileSink::FileSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}
FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}
void FileSink::Write(LogLevel level, std::string_view line) {
    if (!file_) return;
    Print(file_, level, line);
    // Flushed after each line, so lines already written are not left in the process's buffer if it
    // crashes.
    std::fflush(file_);
}

void MemorySink::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(line)});
}
std::vector<MemorySink::Line> MemorySink::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}
std::vector<std::string> MemorySink::texts(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == level) out.push_back(l.text);
    return out;
}
size_t MemorySink::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::count_if(lines_.begin(), lines_.end(),
                         [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}
bool MemorySink::Contains(std::string_view fragment) const {
    // Takes no lock itself: Count does, and the mutex is not recursive.
    return Count(fragment) > 0;
}
void MemorySink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

std::string Log::Cut(std::string_view value) {
    if (value.size() <= kShownBytes) return std::string(value);
    // value[200] exists here because shorter values have returned. A three-byte character at bytes
    // 199 to 201 moves the cut back to 199, so 210 bytes end in "11 more bytes".
    size_t kept = kShownBytes;
    while (kept > 0 && (value[kept] & 0xC0) == 0x80) --kept;  // not inside a UTF-8 sequence
    return Format("{0}... ({1} more bytes)", value.substr(0, kept), value.size() - kept);
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(sinksMutex);
    for (auto& sink : Sinks()) sink->Write(level, message);
}
void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(sinksMutex);
    Sinks().push_back(std::move(sink));
}
void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(sinksMutex);
    // Removes each entry for this sink, even if it was added twice.
    std::erase(Sinks(), sink);
}
void Log::ClearSinks() {
    std::lock_guard lock(sinksMutex);
    Sinks().clear();
}

}  // namespace engine
