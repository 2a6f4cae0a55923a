#include "backend/database/database.h"

#include "backend/client.h"
#include "backend/database/database_command.h"
#include "backend/database/database_utils.h"
#include "backend/settings.h"

namespace vh {

void DatabaseOperation::Abort() const {
    if (const auto command = Command.lock()) command->Abort();
}

bool DatabaseOperation::IsPending() const {
    const auto command = Command.lock();
    return command && command->IsPending();
}

DatabaseOperation Database::Load(const std::string& table, const std::string& key,
                                 Callback<std::optional<DatabaseObject>> success,
                                 Callback<BackendException> error) const {
    const auto command = NewCommand(table, std::move(error));
    command->RowLoaded = std::move(success);
    return command->GetItem(key);
}

DatabaseOperation Database::Load(const std::string& table, const std::vector<std::string>& keys,
                                 Callback<DatabaseRows> success, Callback<BackendException> error) const {
    if (keys.size() > MaxKeys) throw GameError("Cannot load more than 100 objects at once.");
    const auto command = NewCommand(table, std::move(error));
    command->RowsLoaded = std::move(success);
    return command->BatchGetItem(keys);
}

DatabaseOperation Database::LoadRange(const std::string& table, const TextMap& filters,
                                      const std::vector<std::string>& properties, std::uint32_t limit,
                                      Callback<DatabaseRows> success, Callback<BackendException> error,
                                      bool includeKey) const {
    std::vector<std::string> projection = properties;
    if (includeKey && !projection.empty()) projection.emplace_back(DatabaseUtils::KeyAttribute);
    const auto command = NewCommand(table, std::move(error));
    command->RowsLoaded = std::move(success);
    return command->Scan(filters, projection, limit);
}

DatabaseOperation Database::LoadOrFail(const std::string& table, const std::string& key,
                                       Callback<std::optional<DatabaseObject>> success,
                                       Callback<BackendException> error) const {
    const auto command = NewCommand(table, std::move(error));
    command->RowLoaded = std::move(success);
    command->FailsWithoutReply = true;
    return command->GetItem(key);
}

void Database::LoadMyPlayerObject(const Callback<DatabaseObject>& success, Callback<BackendException> error) const {
    const auto orNew = [success](const std::optional<DatabaseObject>& row) { success(row.value_or(DatabaseObject())); };
    LoadOrFail("PlayerObjects", MyClient.ConnectUserId, {TheRun(), orNew}, std::move(error));
}

std::shared_ptr<DatabaseCommand> Database::NewCommand(const std::string& table,
                                                      Callback<BackendException> error) const {
    auto command = std::make_shared<DatabaseCommand>();
    command->Table = table;
    command->WireTable = MyClient.GameName + "_" + Settings().TableNames.ValueOr(table, table);
    command->Failed = std::move(error);
    return command;
}

}  // namespace vh
