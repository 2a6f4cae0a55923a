/*
 * Passes each entry to the registered sinks in order of registration, under one lock for the whole
 * process. A sink registers itself when built and leaves the list when destroyed.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace vh {
namespace {

struct SinkList {
    // Recursive, so that a sink may itself log from `Receive` without blocking its own thread.
    std::recursive_mutex Lock;
    std::vector<LogSink*> All;
};

// Never destroyed, because other threads and static destructors may log while the program exits.
SinkList& Sinks() {
    static auto* const sinks = new SinkList;
    return *sinks;
}

}  // namespace

LogSink::LogSink(std::function<void(const LogEntry&)> receive) : Receive(std::move(receive)) {
    const std::scoped_lock lock(Sinks().Lock);
    Sinks().All.push_back(this);
}

LogSink::~LogSink() {
    // Waits for a write in progress on another thread, so no sink is destroyed while it is being
    // called there.
    const std::scoped_lock lock(Sinks().Lock);
    std::erase(Sinks().All, this);
}

void Log::Write(LogLevel level, std::string text) {
    const LogEntry entry{level, std::move(text)};
    const std::scoped_lock lock(Sinks().Lock);
    if (Sinks().All.empty()) std::fprintf(stderr, "%s\n", entry.Text.c_str());
    for (const LogSink* sink : Sinks().All) sink->Receive(entry);
}

void Log::CurrentException(std::string_view where) {
    std::string text = "Unknown error.";
    try {
        // Rethrown to learn its type. Outside a handler there is nothing to rethrow and the
        // program would terminate.
        throw;
    } catch (const std::exception& error) {
        text = error.what();
    } catch (...) {
    }
    Write(LogLevel::Error, where.empty() ? text : fmt::format("{} [{}]", text, where));
}

}  // namespace vh
