#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace vh {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Text;
};

/// The log. Any thread may write to it. Game code listens through `Engine::LoggedDispatcher`.
namespace Log {

void Write(LogLevel level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as an error; `where` names the object or task that it ended.
void CurrentException(std::string_view where);

}  // namespace Log

/// While it lives, it receives every entry on the thread that wrote it. With no sink, entries go to standard error.
class LogSink {
public:
    explicit LogSink(std::function<void(const LogEntry&)> receive);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    friend void Log::Write(LogLevel, std::string);
    std::function<void(const LogEntry&)> Receive;
};

/// A boundary: an exception ends `call` only, and is logged. Tells whether it ran to its end.
template <class Call>
bool Guard(std::string_view where, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        Log::CurrentException(where);
        return false;
    }
}

}  // namespace vh
