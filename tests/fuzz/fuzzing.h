#pragma once

#include <cstdlib>

#include "engine/base/byte_reader.h"
#include "engine/base/log.h"

/// Each fuzzer defines this. A `GameError` is the proper answer to bad input; anything else is a finding.
void Fuzz(vh::ByteSpan input);

inline void Require(bool holds) {
    if (!holds) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vh::LogSink silence([](const vh::LogEntry&) {});
    try {
        Fuzz({data, size});
    } catch (const vh::GameError&) {
    }
    return 0;
}
