#pragma once

#include <filesystem>
#include <functional>

#include "engine/base/log.h"

namespace vh {

/// While it lives, the log goes to standard error and to a file. The file is bounded in size, and those of the last
/// runs are kept beside it. If it cannot be written, standard error alone is used.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file);

private:
    LogSink Sink;
};

}  // namespace vh
