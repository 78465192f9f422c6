#pragma once
// The engine log: lines at info, warning or error level, delivered to every registered sink.
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Format.h"
#include "engine/io/FileCaps.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };
std::string_view LevelName(LogLevel level);

// The line passed to Write is a view and carries no newline; a sink that keeps it must copy it.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

// The text sinks write each line as "LEVEL message". Text from outside may sit in a message, so
// what follows a line break in it is indented (no line of a message can pass for a line of its
// own) and other control characters are written as escapes, never reaching a console.
class StderrSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

// Past `maxBytes` a regular file is moved to "<path>.1", replacing an older one, and begun again.
class FileSink : public LogSink {
public:
    explicit FileSink(const std::string& path, size_t maxBytes = FileCaps::kLog);
    ~FileSink() override;
    bool ok() const { return file_ != nullptr; }
    void Write(LogLevel level, std::string_view line) override;

private:
    void Rotate();

    std::string path_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    bool rotates_ = false;
    std::FILE* file_ = nullptr;
};

// Keeps every line, for tests.
class MemorySink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view line) override;
    std::vector<Line> lines() const;
    std::vector<std::string> texts(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    // Counts lines, not occurrences: a line holding the fragment twice counts once.
    size_t Count(std::string_view fragment) const;
    void Clear();

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

class Log {
public:
    // Chosen over the template when there are no arguments, so braces in a plain message stay as
    // they are.
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    template <typename... Args>
    static void Info(std::string_view format, const Args&... args) {
        Write(LogLevel::Info, Format(format, args...));
    }
    template <typename... Args>
    static void Warning(std::string_view format, const Args&... args) {
        Write(LogLevel::Warning, Format(format, args...));
    }
    template <typename... Args>
    static void Error(std::string_view format, const Args&... args) {
        Write(LogLevel::Error, Format(format, args...));
    }

    static void Write(LogLevel level, std::string_view message);
    // A value from outside the code, cut to kShownBytes (on a character boundary) so that a
    // hostile one cannot flood the log.
    static std::string Cut(std::string_view value);
    static constexpr size_t kShownBytes = 200;
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
};

}  // namespace engine
