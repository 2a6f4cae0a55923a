/*
 * Builds one spdlog logger that writes to standard error and, where possible, to a rotating file,
 * and wraps it in the function that `LogFile` hands to its `Sink`.
 */
#include "engine/platform/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace vh {
namespace {

// This is 4 MiB, so with two older files the logs take up about 12 MiB at most.
constexpr std::size_t MaxFileBytes = 4 << 20;
constexpr std::size_t OlderFilesKept = 2;

spdlog::level::level_enum LevelOf(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

std::function<void(const LogEntry&)> OpenWriter(const std::filesystem::path& file) {
    const auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    try {
        // The final `true` rotates on opening, so each run starts a new file.
        logger->sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), MaxFileBytes, OlderFilesKept, true));
    } catch (const spdlog::spdlog_ex& error) {
        // Standard error is already attached, so the failure is reported there.
        logger->log(spdlog::level::warn, spdlog::string_view_t(error.what()));
    }
    // Reaches only the sinks present at this moment, so it must follow the adding of the file.
    logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::info);
    return [logger](const LogEntry& entry) { logger->log(LevelOf(entry.Level), spdlog::string_view_t(entry.Text)); };
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& file) : Sink(OpenWriter(file)) {}

}  // namespace vh
