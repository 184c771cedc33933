/*
 * Opens a SQLite connection, runs statements on it and turns failing result codes into exceptions.
 * A query takes its compiled statement from a cache, binds the parameters, steps once and returns
 * a row that resets the statement when it goes. The row and the cache share that statement, so a
 * row must be gone before the same literal is queried again and before the database is destroyed.
 */
#include "platform/core/storage/database.h"

#include <sqlite3.h>

namespace platform {
namespace {

// A statement that meets another connection's lock retries for up to 30 seconds before it fails as
// busy.
constexpr int kBusyTimeoutMs = 30'000;

/// SQLite's own way to the host's files resolves links, and then refuses a path of more than 512 bytes.
const char* FileSystemThatKeepsPaths() {
    // Static, because SQLite keeps the pointer that it is given at registration.
    static sqlite3_vfs fileSystem;
    static const char* const name = [] {
        fileSystem = *sqlite3_vfs_find(nullptr);
        fileSystem.zName = "keeps-paths";
        fileSystem.xFullPathname = [](sqlite3_vfs*, const char* path, int capacity, char* fullPath) {
            sqlite3_snprintf(capacity, fullPath, "%s", path);
            return SQLITE_OK;
        };
        // Zero leaves the default as it was, so only a connection that asks for this name gets it.
        sqlite3_vfs_register(&fileSystem, 0);
        return fileSystem.zName;
    }();
    return name;
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLite makes its own copy, as the cached statement keeps its bindings after the caller's
    // parameters are gone.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, std::span<const BYTE> bytes) {
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

}  // namespace

std::int64_t Database::Row::Number(int column) const {
    return sqlite3_column_int64(m_statement.get(), column);
}

std::span<const BYTE> Database::Row::Bytes(int column) const {
    // The blob is asked for before its length, so that the length is that of the blob form. A NULL
    // column gives a null pointer and zero, which makes an empty span.
    const auto* bytes = static_cast<const BYTE*>(sqlite3_column_blob(m_statement.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement.get(), column))};
}

std::string_view Database::Row::Text(int column) const {
    const std::span<const BYTE> bytes = Bytes(column);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void Database::Row::Rewind::operator()(sqlite3_stmt* statement) const {
    // Ends the statement's read lock but keeps it compiled for the next query.
    sqlite3_reset(statement);
}

void Database::Close::operator()(sqlite3* connection) const {
    // This refuses to close while statements remain. They go first because m_statements is
    // declared after m_connection and so is destroyed before it.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, kFlags, FileSystemThatKeepsPaths());
    // Owned before the result is checked: a failed open usually still yields a connection, which
    // must be closed and which holds the message for Check.
    m_connection.reset(connection);
    Check(result);
    Check(sqlite3_busy_timeout(connection, kBusyTimeoutMs));
    // Closing must not write to a file that is about to be set aside as damaged.
    Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

Database::Row Database::Query(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = Compiled(sql);
    Row row;
    // Owned before binding, so that the statement is also reset when a bind or the step throws.
    row.m_statement.reset(statement);
    int index = 0;
    for (const Parameter& parameter : parameters) {
        // SQLite numbers parameters from 1, though it numbers a row's columns from 0.
        ++index;
        Check(std::visit([&](const auto& value) { return Bind(statement, index, value); }, parameter));
    }
    // A statement without rows, such as an insert, does all its work in this one step and ends
    // with SQLITE_DONE, so its row tests false.
    const int result = sqlite3_step(statement);
    Check(result);
    row.m_exists = result == SQLITE_ROW;
    return row;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        // Our statements are right, so a plain error means that a table is missing.
        const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        throw DatabaseError(sqlite3_errmsg(m_connection.get()), isDamage);
    }
}

sqlite3_stmt* Database::Compiled(const char* sql) {
    // If compiling throws, the entry stays null and the next query with this text tries again.
    auto& compiled = m_statements[sql];
    if (!compiled) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
        compiled.reset(statement);
    }
    return compiled.get();
}

void Database::RollBack() noexcept {
    // The result is ignored: SQLite may already have rolled back by itself, and the caller is
    // about to rethrow the first error.
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace platform
