/*
 * Compiles and runs SQL through SQLite's C interface and turns failures into text read from the
 * connection.
 */
#include "platform/sqlite_db.h"

namespace platform {

SqliteStatement Prepare(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        // Read before the finalize, since a later call on the connection may replace its last
        // error.
        error = ErrorText(db);
        sqlite3_finalize(statement);
        return nullptr;
    }
    return SqliteStatement(statement);
}

bool Execute(sqlite3* db, const char* sql, std::string& error) {
    SqliteStatement statement = Prepare(db, sql, error);
    if (!statement) return false;
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(statement.get());
    }
    if (rc == SQLITE_DONE) return true;
    error = ErrorText(db);
    return false;
}

std::string ErrorText(sqlite3* db) {
    return std::string(sqlite3_errmsg(db)) + " (code " +
           std::to_string(sqlite3_extended_errcode(db)) + ")";
}

}  // namespace platform
