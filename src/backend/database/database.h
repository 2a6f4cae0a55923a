#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/database/database_object.h"
#include "backend/errors.h"
#include "engine/base/callback.h"
#include "engine/net/encoding.h"

namespace vh {

class Client;
class DatabaseCommand;

using DatabaseRows = std::vector<DatabaseObject>;

/// A handle on a load. Dropping it aborts nothing, and a load whose callbacks' owner has ended needs no aborting.
class DatabaseOperation {
public:
    DatabaseOperation() = default;
    explicit DatabaseOperation(std::weak_ptr<DatabaseCommand> command) : Command(std::move(command)) {}

    /// No callback of the load runs after this.
    void Abort() const;
    bool IsPending() const;

private:
    std::weak_ptr<DatabaseCommand> Command;
};

/// Reads rows of the game's database; only the room server writes them. Tables go by their short names.
///
/// A refusal goes to `error`, or to the log when there is none. A load that gets no reply at all calls nothing.
class Database {
public:
    static constexpr std::size_t MaxKeys = 100;

    explicit Database(const Client& client) : MyClient(client) {}

    /// Gives the row, or none when the table has no such key.
    DatabaseOperation Load(const std::string& table, const std::string& key,
                           Callback<std::optional<DatabaseObject>> success,
                           Callback<BackendException> error = {}) const;
    /// Gives the rows that exist, in any order.
    DatabaseOperation Load(const std::string& table, const std::vector<std::string>& keys,
                           Callback<DatabaseRows> success, Callback<BackendException> error = {}) const;
    /// Looks at up to `limit` rows and gives those whose text attributes equal `filters`. With `properties`, rows hold
    /// only those attributes, and their key only with `includeKey`.
    DatabaseOperation LoadRange(const std::string& table, const TextMap& filters,
                                const std::vector<std::string>& properties, std::uint32_t limit,
                                Callback<DatabaseRows> success, Callback<BackendException> error = {},
                                bool includeKey = false) const;

    /// Like `Load`, for a caller that must not be left waiting: no reply is an error too.
    DatabaseOperation LoadOrFail(const std::string& table, const std::string& key,
                                 Callback<std::optional<DatabaseObject>> success,
                                 Callback<BackendException> error) const;
    /// Gives a new, empty row for an account that has none yet. No reply is an error.
    void LoadMyPlayerObject(const Callback<DatabaseObject>& success, Callback<BackendException> error = {}) const;

private:
    std::shared_ptr<DatabaseCommand> NewCommand(const std::string& table, Callback<BackendException> error) const;

    const Client& MyClient;
};

}  // namespace vh
