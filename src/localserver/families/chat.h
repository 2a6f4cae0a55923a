#pragma once

namespace vh::server {

/// Whose private messages a player takes. It is a player's `State`: the client says it again at every sign-in.
struct PrivateMessageOption {
    enum class Blocks { Nobody, Strangers, Everyone };

    Blocks Level = Blocks::Nobody;
};

}  // namespace vh::server
