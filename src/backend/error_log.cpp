#include "backend/error_log.h"

#include "backend/multiplayer.h"
#include "engine/platform/system_info.h"

namespace vh {

void ErrorLog::WriteError(const std::string& errorType, const std::string& details, const std::string& stackTrace,
                          const std::optional<TextMap>& extraData) const {
    if (extraData) throw GameError("_extraData is not yet implemented.");
    EasyURL::PostURL(Multiplayer::ServerEnvBaseURL() + "/ClientErrorLog", {{"errorType", errorType},
                                                                           {"errorMessage", details},
                                                                           {"stackTrace", stackTrace},
                                                                           {"platform", SystemInfo::Facts().Platform}});
}

}  // namespace vh
