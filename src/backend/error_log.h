#pragma once

#include <optional>
#include <string>

#include "engine/net/encoding.h"

namespace vh {

/// Posts the client's errors to the makers.
class ErrorLog {
public:
    /// Nothing is reported back. The server takes no extra data, so giving any throws.
    void WriteError(const std::string& errorType, const std::string& details, const std::string& stackTrace,
                    const std::optional<TextMap>& extraData = {}) const;
};

}  // namespace vh
