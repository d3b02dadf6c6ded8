#pragma once
// Numbers and statements of the SQLite layer and of the stores that keep named contents in it.

// The code of the layer's own errors (its name in messages is "CPPSQLITE_ERROR").
constexpr int CPPSQLITE_ERROR = 1000;
// How long a connection waits for a lock another connection holds, in milliseconds.
constexpr int kSqliteBusyTimeoutMs = 60000;

// The one table of the content stores: a key and its content in the blob text encoding.
inline constexpr const char* kStringDataTable = "tn_string_data";
inline constexpr const char* kStringDataCreateSql = "CREATE TABLE tn_string_data(id char(128), FileContent blob);";
