#pragma once

#include "engine/net/http.h"
#include "support/test_game.h"

namespace vh::test {

/// Runs the game until the reply has come.
inline HttpResponse Fetch(TestGame& game, HttpRequest request) {
    struct Asker : Owner {
        std::optional<HttpResponse> Reply;
    } asker;
    Http::Send(std::move(request), &asker, [&](const HttpResponse& response) { asker.Reply = response; });
    EXPECT_TRUE(game.WaitUntil([&] { return asker.Reply.has_value(); }));
    return asker.Reply.value_or(HttpResponse());
}

}  // namespace vh::test
