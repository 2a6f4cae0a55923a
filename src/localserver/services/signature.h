#pragma once

#include "engine/base/time.h"
#include "localserver/services/secrets.h"
#include "localserver/world/web.h"

namespace vh::server {

/// Throws a `ServiceError` unless the request carries a version 4 signature made with `keys`, close to `now`.
void CheckSignature(const WebRequest& request, const DatabaseKeys& keys, UtcTime now);

}  // namespace vh::server
