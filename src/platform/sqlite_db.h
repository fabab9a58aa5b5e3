#pragma once

#include <memory>
#include <string>

#include <sqlite3.h>

namespace platform {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

// Null (with `error` set) when the text does not compile against this database.
SqliteStatement Prepare(sqlite3* db, const char* sql, std::string& error);

// Runs a statement that needs no parameters and whose rows are not wanted.
bool Execute(sqlite3* db, const char* sql, std::string& error);

// The last error of the connection, as "message (code N)".
std::string ErrorText(sqlite3* db);

}  // namespace platform
