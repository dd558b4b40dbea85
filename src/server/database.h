#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vashtel::server {

// One prepared SQL statement; values are always bound, never pasted into the text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& value);
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& BindNull(int index);

    // Advances to the next row; false when there is none.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    std::string Text(int column) const;
    std::int64_t Int(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// An open SQLite file in write-ahead mode, so that every committed call survives the process being killed.
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Execute(const char* sql);
    Statement Prepare(const char* sql) { return Statement(db_, sql); }
    std::int64_t Changes() const { return sqlite3_changes(db_); }

private:
    sqlite3* db_ = nullptr;
};

// Begins a write transaction and rolls it back unless Commit is called.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace vashtel::server
