/*
 * Serves rows from SQLite through a cache that lasts for one transaction. The first `Open` or
 * `Keys` begins the transaction, and callers then change the cached rows in place. `Commit` writes
 * the rows that differ from their stored copy, and `RollBack` forgets them; both empty the cache,
 * which ends every reference that `Open` gave out.
 */
#include "localserver/store/store.h"

#include <sqlite3.h>

#include "engine/base/log.h"
#include "localserver/store/row_json.h"

namespace vh::server {
namespace {

constexpr int BusyTimeoutMilliseconds = 5000;

}  // namespace

Store::Store(const std::filesystem::path& file, bool durable) : File(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, so it gets its owner before
    // the result is tested.
    File.reset(opened);
    if (result != SQLITE_OK) throw GameError("Cannot open {}: {}", file.string(), sqlite3_errstr(result));

    using std::filesystem::perms;
    // This follows the opening, which creates the file when there is none.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
    Query(durable ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
    Query("PRAGMA journal_mode = WAL");
    Query("CREATE TABLE IF NOT EXISTS rows (tableName TEXT, key TEXT, json TEXT, PRIMARY KEY (tableName, key))");
}

Row& Store::Open(std::string_view table, std::string_view key) {
    std::pair<std::string, std::string> address(table, key);
    if (const auto found = OpenRows.find(address); found != OpenRows.end()) return found->second.Current;

    Begin();
    const auto texts = Query("SELECT json FROM rows WHERE tableName = ? AND key = ?", {table, key});
    const Row row = texts.empty() ? Row() : RowFromJsonText(texts.front());
    // The nodes of a map stay where they are, so opening more rows leaves earlier references
    // valid.
    return OpenRows.emplace(std::move(address), OpenRow{row, row}).first->second.Current;
}

std::vector<std::string> Store::Keys(std::string_view table) {
    Begin();
    // The query sees only what is in the database, so pending changes go there first. They are
    // still part of the transaction and can be rolled back.
    WriteChanges();
    return Query("SELECT key FROM rows WHERE tableName = ? ORDER BY key", {table});
}

void Store::Commit() {
    if (!InTransaction()) return;
    WriteChanges();
    Query("COMMIT");
    OpenRows.clear();
}

void Store::RollBack() {
    OpenRows.clear();
    if (InTransaction()) Guard("the local server's store", [&] { Query("ROLLBACK"); });
}

// Asking SQLite stays right even when it has ended a transaction by itself after an error.
bool Store::InTransaction() const { return sqlite3_get_autocommit(File.get()) == 0; }

void Store::Begin() {
    // Takes the write lock before the first read, so no other process can change a row between its
    // reading and its saving.
    if (!InTransaction()) Query("BEGIN IMMEDIATE");
}

void Store::WriteChanges() {
    for (auto& [address, row] : OpenRows) {
        if (row.Current == row.Stored) continue;
        const auto& [table, key] = address;
        if (row.Current.IsEmpty()) {
            Query("DELETE FROM rows WHERE tableName = ? AND key = ?", {table, key});
        } else {
            if (key.empty()) throw GameError("A row of {} cannot be stored without a key.", table);
            Query("INSERT OR REPLACE INTO rows VALUES (?, ?, ?)", {table, key, ToJsonText(row.Current)});
        }
        // Without this, a new row written by `Keys` and then emptied would equal its old, empty
        // copy, and its deletion would be skipped.
        row.Stored = row.Current;
    }
}

std::vector<std::string> Store::Query(const char* sql, std::initializer_list<std::string_view> arguments) {
    const auto failure = [&] { return GameError("The store failed at \"{}\": {}", sql, sqlite3_errmsg(File.get())); };

    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(File.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) throw failure();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const std::string_view text : arguments) {
        // Parameters count from 1. `SQLITE_STATIC` makes no copy, so the texts must outlive the
        // statement, as the caller's arguments do.
        sqlite3_bind_text(prepared, ++position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    std::vector<std::string> results;
    int state = 0;
    while ((state = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        results.emplace_back(text, static_cast<std::size_t>(sqlite3_column_bytes(prepared, 0)));
    }
    if (state != SQLITE_DONE) throw failure();
    return results;
}

}  // namespace vh::server
