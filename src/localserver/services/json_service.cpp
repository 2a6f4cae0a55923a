/*
 * Routes each POST to "/" by its target header and does the JSON work around the operations.
 * `AddOperation` fills a table kept in the world's state, whose entries parse the body, call the
 * operation and write its result as text. Refusals and JSON errors leave as a `Refusal` whose text
 * is itself JSON, with a type and a message.
 */
#include "localserver/services/json_service.h"

namespace vh::server {
namespace {

constexpr int DeepestBody = 16;

struct Operations {
    std::map<std::string, World::Route> ByTarget;
};

Json ParseBody(const std::string& text) {
    // Copying and comparing recurse, so depth is bounded while reading.
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > DeepestBody) throw ServiceError("SerializationException", "The request is nested too deeply.");
        return true;
    });
}

// Bytes that are not valid UTF-8 are replaced, where `dump` would throw by default.
std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

void AddOperation(World& world, const std::string& target, const std::string& contentType,
                  std::function<Json(const WebRequest&, const Json&)> operation) {
    auto& operations = world.State<Operations>().ByTarget;
    // Only the first operation adds the route to "/"; later ones just join the table, which the
    // route searches at each request.
    if (operations.empty()) {
        world.OnPost("/", [&operations](const WebRequest& request) {
            const auto found = operations.find(request.Header("x-amz-target"));
            Require(found != operations.end(),
                    R"({"__type":"UnknownOperationException","message":"Unknown operation."})");
            return found->second(request);
        });
    }
    operations[target] = [contentType, operation = std::move(operation)](const WebRequest& request) {
        const auto refusal = [](const std::string& type, const char* text) {
            return Refusal(ToText({{"__type", type}, {"message", text}}));
        };
        try {
            return WebReply(ToText(operation(request, ParseBody(request.Body))), 200, contentType);
        } catch (const ServiceError& error) {
            // This handler must stand before the one for `Refusal`, its base class, or the error's
            // own type would be lost.
            throw refusal(error.Type, error.what());
        } catch (const Refusal& error) {
            throw refusal("ValidationException", error.what());
        } catch (const Json::exception&) {
            throw refusal("SerializationException", "The request could not be read.");
        }
    };
}

}  // namespace vh::server
