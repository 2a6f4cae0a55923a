#pragma once

#include <string>

#include "engine/base/log.h"

namespace vh::test {

/// A logged error fails the running test, unless one of these is alive and its text is part of the error's.
class ExpectedError {
public:
    enum class Need { AtLeastOnce, Maybe };

    explicit ExpectedError(std::string part, Need need = Need::AtLeastOnce);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;

    int Count() const;

    /// The log's sink while tests run.
    static void Judge(const LogEntry& entry);

private:
    std::string Part;
    Need Needed;
    int Seen = 0;
};

}  // namespace vh::test
