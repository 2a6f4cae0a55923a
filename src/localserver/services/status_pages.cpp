/*
 * Answers small queries about the time, the version and who is online, and logs the errors that
 * clients report. The counts are read from the live population at each request.
 */
#include "core/version.h"
#include "engine/base/log.h"
#include "localserver/services/services.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr std::size_t LongestReport = 1000;

// Counts and areas are written as JSON texts: area 3 with two players gives
// {"Id":"3","OnlineUsers":"2"}.
std::string RoomList(const Population& online) {
    std::vector<std::string> rooms;
    for (const Room* room : online.Rooms()) {
        rooms.push_back(fmt::format(R"({{"Id":"{}","OnlineUsers":"{}"}})", int{room->Area}, room->Players().size()));
    }
    return fmt::format(R"({{"Rooms":[{}]}})", Join(rooms, ","));
}

WebReply LogClientError(const WebRequest& request) {
    std::string report = fmt::format("{} ({}, {})", request.Field("errorType"), request.Field("errorMessage"),
                                     request.Field("platform"));
    // Line breaks and other control characters become spaces, which keeps a report on one line of
    // the log. With a signed `char`, the bytes of non-ASCII letters would be negative and be
    // replaced too.
    std::replace_if(
        report.begin(), report.end(), [](unsigned char c) { return c < ' '; }, ' ');
    Log::Info("A client reports: {}", Substring(report, 0, LongestReport));
    return {};
}

}  // namespace

void AddStatusPages(World& world) {
    // The handlers run after this function has returned. They refer to the world and its
    // population themselves, so the world must live as long as they do.
    const Population& online = world.Online;
    world.OnGet("/Time", [&](const WebRequest&) { return FormatUtc(world.Utc()); });
    world.OnGet("/GameCodeVersion", [](const WebRequest&) { return std::string(GameVersion); });
    world.OnGet("/TotalOnline", [&](const WebRequest&) { return std::to_string(online.Players().size()); });
    world.OnGet("/RoomData", [&](const WebRequest&) { return WebReply(RoomList(online), 200, "application/json"); });
    world.OnGet("/CheckOnline", [&](const WebRequest& request) {
        return WebReply(online.FindPlayer(request.Field("user")) ? "true" : "false");
    });
    world.OnPost("/ClientErrorLog", LogClientError);
}

}  // namespace vh::server
