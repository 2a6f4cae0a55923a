#pragma once

#include <string>
#include <string_view>

#include "engine/base/run_local.h"
#include "engine/net/http.h"

namespace vh {

/// The clock by which requests are signed.
struct SignHeaders {
    /// Added to the device's clock, once the database has said that it is wrong.
    static inline RunLocal<float> TimeHourOffset;

    /// Takes the database's time from a refusal that complains of ours. False for any other refusal.
    static bool CorrectClock(std::string_view refusal);
};

namespace AWS {
/// A request for one operation of the database, under Signature Version 4 with the deployment's keys.
HttpRequest SignTheHeaders(const std::string& body, std::string_view operation);
}  // namespace AWS

}  // namespace vh
