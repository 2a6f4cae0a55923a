/*
 * Checks each logged error against the expectations that are alive, which enter a shared list when
 * constructed and leave it when destroyed. One mutex guards both the list and the counts.
 */
#include "support/expected_error.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>

#include "engine/base/text.h"

namespace vh::test {
namespace {

std::mutex Lock;
std::vector<ExpectedError*> Expectations;

}  // namespace

ExpectedError::ExpectedError(std::string part, Need need) : Part(std::move(part)), Needed(need) {
    const std::scoped_lock lock(Lock);
    Expectations.push_back(this);
}

ExpectedError::~ExpectedError() {
    const std::scoped_lock lock(Lock);
    std::erase(Expectations, this);
    if (Seen == 0 && Needed == Need::AtLeastOnce) ADD_FAILURE() << "No logged error contained: " << Part;
}

int ExpectedError::Count() const {
    const std::scoped_lock lock(Lock);
    return Seen;
}

void ExpectedError::Judge(const LogEntry& entry) {
    if (std::getenv("VORUNHALE_TEST_LOG")) std::cerr << entry.Text << '\n';
    if (entry.Level != LogLevel::Error) return;
    const std::scoped_lock lock(Lock);
    bool expected = false;
    // No early exit: an error that contains the texts of two expectations counts for both, though
    // one is enough for it to be accepted.
    for (ExpectedError* expectation : Expectations) {
        if (!Contains(entry.Text, expectation->Part)) continue;
        ++expectation->Seen;
        expected = true;
    }
    if (!expected) ADD_FAILURE() << "Logged error: " << entry.Text;
}

}  // namespace vh::test
