#include <cstdio>

#include "engine/platform/log_file.h"

namespace vh {

// A page has no files to keep: the log goes to the browser's console, through standard error.
LogFile::LogFile(const std::filesystem::path&)
    : Sink([](const LogEntry& entry) {
          const char* const level = entry.Level == LogLevel::Error     ? "error"
                                    : entry.Level == LogLevel::Warning ? "warning"
                                                                       : "info";
          std::fprintf(stderr, "%s: %s\n", level, entry.Text.c_str());
      }) {}

}  // namespace vh
