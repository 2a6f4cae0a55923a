#pragma once

#include <string>

#include "backend/connection.h"
#include "backend/web_load_operation.h"

namespace vh {

class Client;

/// Joins and changes rooms for a signed-in account. One room is one area of the game.
class Multiplayer {
public:
    explicit Multiplayer(const Client& client) : UsedClient(client) {}

    /// The base address of the web API, to which paths such as "/Time" are appended.
    static std::string ServerEnvBaseURL();
    static WebLoadOperationRooms ListRooms();

    /// Joins over a new connection, which is closed again if the join fails or the owner of `success` has ended.
    void CreateJoinRoom(const std::string& roomID, const TextMap& roomData, const TextMap& joinData,
                        Callback<Ref<Connection>> success, Callback<BackendException> error = {}) const;
    /// Throws when a key or value contains "|". A change that the server does not confirm is never answered.
    static void ChangeRoom(Connection& connection, const std::string& roomID, const TextMap& roomData,
                           const TextMap& joinData, Callback<> success);

private:
    const Client& UsedClient;
};

}  // namespace vh
