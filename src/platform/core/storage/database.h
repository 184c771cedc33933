// A thin owner of one SQLite connection. One thread at a time may use it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/types.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), m_isDamage(isDamage) {}

    /// Whether the file's contents are at fault, rather than the host.
    bool IsDamage() const { return m_isDamage; }

private:
    bool m_isDamage;
};

/// Every failure throws DatabaseError.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string, std::span<const BYTE>>;

    /// The first row of a result. It holds a read lock while it lives, and what it gives is valid for as long.
    class Row {
    public:
        explicit operator bool() const { return m_exists; }
        std::int64_t Number(int column) const;
        std::span<const BYTE> Bytes(int column) const;
        std::string_view Text(int column) const;

    private:
        friend Database;
        struct Rewind {
            void operator()(sqlite3_stmt* statement) const;
        };

        std::unique_ptr<sqlite3_stmt, Rewind> m_statement;
        bool m_exists = false;
    };

    /// Takes the path as it is, without resolving its links.
    explicit Database(const std::string& path);

    /// Runs statements that take no parameters.
    void Execute(const char* sql);
    /// Runs one statement. Its text must be a literal: it is compiled once and remembered by its address.
    Row Query(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Runs the body with other writers held off. All its changes are kept, or none when it throws.
    template <typename Body>
    void Transact(Body body) {
        Query("BEGIN IMMEDIATE");
        try {
            body();
            Query("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void Check(int result) const;
    sqlite3_stmt* Compiled(const char* sql);
    void RollBack() noexcept;

    std::unique_ptr<sqlite3, Close> m_connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Close>> m_statements;
};

}  // namespace platform
