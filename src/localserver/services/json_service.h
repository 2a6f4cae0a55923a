#pragma once

#include <nlohmann/json.hpp>

#include "localserver/world/world.h"

namespace vh::server {

using Json = nlohmann::ordered_json;

/// A refusal by the identity service or the database, which name its kind.
class ServiceError : public Refusal {
public:
    ServiceError(std::string type, const std::string& text) : Refusal(text), Type(std::move(type)) {}

    std::string Type;
};

/// Serves the operation that clients name as `target` in the header "X-Amz-Target" of a POST to "/".
void AddOperation(World& world, const std::string& target, const std::string& contentType,
                  std::function<Json(const WebRequest& request, const Json& body)> operation);

}  // namespace vh::server
