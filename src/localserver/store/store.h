#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>

#include "localserver/store/record.h"

struct sqlite3;

namespace vh::server {

/// Every table of rows, in one SQLite file. Rows are changed in place and saved together by `Commit`.
/// Nothing is kept from one transaction to the next, so another process may use the file at the same time.
class Store {
public:
    /// Tables whose name starts with this are never served to clients.
    static constexpr std::string_view PrivatePrefix = "private/";

    explicit Store(const std::filesystem::path& file, bool durable = true);

    /// The row, empty when there is none. An empty row is not stored. The reference lasts until the transaction ends.
    Row& Open(std::string_view table, std::string_view key);
    bool Has(std::string_view table, std::string_view key) { return !Open(table, key).IsEmpty(); }
    void Delete(std::string_view table, std::string_view key) { Open(table, key) = Row(); }
    /// In alphabetical order, with the changes of this transaction.
    std::vector<std::string> Keys(std::string_view table);

    template <class RecordType>
    RecordType Get(std::string_view key) {
// The number of braces would depend on how far the record derives.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-braces"
        return RecordType{Open(RecordType::Table, key)};
#pragma GCC diagnostic pop
    }
    /// Calls `visit(key, record)` for each row of the record's table.
    template <class RecordType, class Visit>
    void ForEach(Visit visit) {
        for (const std::string& key : Keys(RecordType::Table)) visit(key, Get<RecordType>(key));
    }

    void Commit();
    void RollBack();

private:
    struct OpenRow {
        Row Stored, Current;
    };

    /// The first column of every result row.
    std::vector<std::string> Query(const char* sql, std::initializer_list<std::string_view> arguments = {});
    bool InTransaction() const;
    void Begin();
    void WriteChanges();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> File;
    std::map<std::pair<std::string, std::string>, OpenRow> OpenRows;
};

}  // namespace vh::server
