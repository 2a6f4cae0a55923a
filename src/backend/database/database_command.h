#pragma once

#include <memory>
#include <string>

#include "backend/database/database.h"
#include "engine/net/http.h"

namespace vh {

/// One load, through as many requests as it takes: it is repeated after a clock correction, and for keys that the
/// database put off. Whatever it is waiting for keeps it alive.
class DatabaseCommand : public std::enable_shared_from_this<DatabaseCommand> {
public:
    DatabaseOperation GetItem(const std::string& key);
    DatabaseOperation BatchGetItem(const std::vector<std::string>& keys);
    DatabaseOperation Scan(const TextMap& filters, const std::vector<std::string>& projection, std::uint32_t limit);

    void Abort();
    bool IsPending() const { return !IsOver; }

    std::string Table, WireTable;
    /// One of the two is given.
    Callback<std::optional<DatabaseObject>> RowLoaded;
    Callback<DatabaseRows> RowsLoaded;
    Callback<BackendException> Failed;
    bool FailsWithoutReply = false;

private:
    DatabaseOperation ExecuteCommand(std::string_view operation, std::string body);
    void Send();
    void Complete(const HttpResponse& response);
    void Accept(const std::string& replyText);
    void AskAgainFor(std::vector<std::string> keys);
    void Fail(const BackendException& error);
    bool IsWanted() const { return RowLoaded.IsWanted() || RowsLoaded.IsWanted(); }

    std::string_view OperationName;
    std::string Body;
    HttpCall Call;
    DatabaseRows Rows;
    int ClockCorrections = 0, BatchRepeats = 0;
    bool IsOver = false;
};

}  // namespace vh
