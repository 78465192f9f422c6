/*
 * Passes each log message to the registered sinks, in the order they were added. One mutex covers
 * both the list and the writing, so messages from different threads don't interleave. The stderr
 * and file sinks share one printed form with control characters escaped, while the memory sink
 * keeps messages as given. The file sink has no lock of its own and relies on being written
 * through Log.
 */
#include "Log.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Held while the sinks write, and not recursive: a sink that logs from its own Write would lock it
// twice.
std::mutex sinksMutex;
std::vector<std::shared_ptr<LogSink>>& Sinks() {
    // Built on first use with a stderr sink, so messages logged before any setup still appear.
    static std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<StderrSink>()};
    return sinks;
}
void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
}

// The line as the text sinks write it, ending in a line break.
std::string Printed(LogLevel level, std::string_view message) {
    std::string out(LevelName(level));
    out += ' ';
    for (size_t i = 0; i < message.size(); ++i) {
        const unsigned char c = message[i];
        // U+0080 to U+009F, the C1 controls, which some terminals obey as ESC sequences.
        const bool c1 = c == 0xC2 && i + 1 < message.size() && (message[i + 1] & 0xE0) == 0x80;
        if (c == '\n') {
            // The indent marks the rest of a message as a continuation, since a new entry starts
            // at the margin with its level.
            out += "\n    ";
        } else if (c1) {
            AppendEscaped(out, c);
            AppendEscaped(out, message[++i]);
        } else if ((c < 0x20 && c != '\t') || c == 0x7F) {
            AppendEscaped(out, c);
        } else {
            out += char(c);
        }
    }
    out += '\n';
    return out;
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
    // NUL bytes were escaped by Printed, so the C string holds the whole line.
    std::fputs(Printed(level, line).c_str(), stderr);
}

// A failed open leaves file_ null, and Write then does nothing.
FileSink::FileSink(const std::string& path, size_t maxBytes)
    : path_(path), maxBytes_(maxBytes), file_(std::fopen(path.c_str(), "a")) {
    // Only a regular file is moved aside: --log may name a terminal or a pipe.
    struct stat info {};
    rotates_ = file_ && ::fstat(::fileno(file_), &info) == 0 && S_ISREG(info.st_mode);
    // Appending continues an existing file, so its present size counts towards the limit.
    if (rotates_) bytes_ = size_t(info.st_size);
}
FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}
void FileSink::Write(LogLevel level, std::string_view line) {
    if (!file_) return;
    std::string text = Printed(level, line);
    // Checked before writing: with a limit of 100, 80 bytes written and 30 to come, the file is
    // moved first. An empty file is not moved, and a single message longer than the limit is still
    // written whole.
    if (rotates_ && bytes_ > 0 && bytes_ + text.size() > maxBytes_) Rotate();
    // Rotate leaves file_ null when it cannot reopen the path.
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    // Flushed per message, so the last one is out of the process's buffer if the program aborts
    // next.
    std::fflush(file_);
    bytes_ += text.size();
}
// Needs an open file. Only one older file is kept, because the rename replaces the previous one.
void FileSink::Rotate() {
    std::fclose(file_);
    const std::string older = path_ + ".1";
    std::rename(path_.c_str(), older.c_str());
    file_ = std::fopen(path_.c_str(), "w");
    bytes_ = 0;
    if (!file_) return;
    std::string note = Printed(
        LogLevel::Info,
        Format("the log went past {0} bytes; the lines before are in {1}", maxBytes_, older));
    std::fputs(note.c_str(), file_);
    // The note itself counts towards the new file's limit.
    bytes_ = note.size();
}

void MemorySink::Write(LogLevel level, std::string_view line) {
    // Its own lock, because tests and other readers reach the lines without going through Log.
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
    // Count takes the lock, so locking here as well would deadlock.
    return Count(fragment) > 0;
}
void MemorySink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

std::string Log::Cut(std::string_view value) {
    if (value.size() <= kShownBytes) return std::string(value);
    // value[kept] is the first byte dropped. If a three-byte character starts one byte before the
    // limit, that byte is a continuation, and the cut moves back to the character's start.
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
    // Matches by pointer and removes every entry for the sink; an unknown sink changes nothing.
    std::lock_guard lock(sinksMutex);
    std::erase(Sinks(), sink);
}
// Removes the initial stderr sink too, so messages go nowhere until AddSink is called.
void Log::ClearSinks() {
    std::lock_guard lock(sinksMutex);
    Sinks().clear();
}

}  // namespace engine
