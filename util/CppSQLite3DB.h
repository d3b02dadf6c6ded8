#pragma once
// One connection to an SQLite database file: opens it, runs statements, and makes queries, compiled
// statements and whole result tables. Every failure is thrown as a CppSQLite3Exception. One thread at a time.

#include <cstdint>
#include <string>

#include "util/CppSQLite3Query.h"
#include "util/CppSQLite3Statement.h"
#include "util/CppSQLite3Table.h"

struct sqlite3;

class CppSQLite3DB {
 public:
  CppSQLite3DB();
  CppSQLite3DB(const CppSQLite3DB&) = delete;
  CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;
  // Closes the connection; a failure to close is swallowed.
  virtual ~CppSQLite3DB();

  // Opens (creating when missing) the file inside the folder. The two are joined into one path, so the
  // process's current directory, which other threads rely on, is never touched; an absolute file name is
  // opened as it stands. On success the busy time-out applies.
  void Open(const std::string& folder, const std::string& fileName);
  // Splits the path at its last backslash into folder and file name (the backslash belongs to neither); a
  // path without one is opened as it stands, relative to the current directory.
  void Open(const std::string& path);
  void Close();

  // Runs the statements of the text; the rows the last one changed.
  int Exec(const std::string& sql);
  // Compiles the first statement of the text and steps to its first row (Eof when it yields none).
  CppSQLite3Query ExecQuery(const std::string& sql);
  // The integer in the first column of the first row, nullValue when that is NULL.
  int ExecScalar(const std::string& sql, int nullValue = 0);
  CppSQLite3Table GetTable(const std::string& sql);
  CppSQLite3Statement CompileStatement(const std::string& sql);
  // Whether a table of exactly that name exists (the name is a bound value, never part of the SQL).
  bool TableExists(const std::string& name);
  std::int64_t LastRowId() const;
  // Stores the time-out and applies it to an open connection; SQLite's result (0 while closed).
  int SetBusyTimeout(int milliseconds);
  bool IsAutoCommitOn();

 private:
  void CheckDB() const;
  sqlite3_stmt* Compile(const std::string& sql);

  sqlite3* m_db = nullptr;
  int m_busyTimeoutMs;
};
