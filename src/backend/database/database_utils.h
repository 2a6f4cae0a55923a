#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/database/database_object.h"

namespace vh {

/// What one answer of the database holds.
struct DatabaseReply {
    std::vector<DatabaseObject> Rows;
    /// Keys of a batch that the database put off.
    std::vector<std::string> UnprocessedKeys;
};

/// Turns the database's replies into rows.
class DatabaseUtils {
public:
    static constexpr const char* KeyAttribute = "uniqueKey";

    /// Throws `DatabaseException` for a reply that cannot be read in full.
    static DatabaseReply JsonToDBObjects(std::string_view reply);

private:
    class Converter;
};

}  // namespace vh
