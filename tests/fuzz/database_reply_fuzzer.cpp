/*
 * Feeds arbitrary text to the time parser and to the reader of database replies, and requires
 * every number in the rows it yields to be finite.
 */
#include "backend/database/database_utils.h"
#include "backend/time_text.h"
#include "fuzz/fuzzing.h"

using namespace vh;

void Fuzz(ByteSpan input) {
    // A refusal may name the database's time.
    if (const auto time = ParseTime(AsText(input))) FormatTimeStamp(*time);

    for (const DatabaseObject& row : DatabaseUtils::JsonToDBObjects(AsText(input)).Rows) {
        for (const std::string& name : row.Properties()) {
            if (std::holds_alternative<double>(row.GetValue(name))) Require(std::isfinite(row.GetDouble(name)));
        }
    }
}
