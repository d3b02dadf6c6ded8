#pragma once
// A compiled SQLite statement run again and again with other bound values. Parameters are numbered from 1 or
// named; texts and bytes are copied at bind time. Moved, never copied.

#include <string>
#include <string_view>

#include "util/CppSQLite3Query.h"

struct sqlite3;
struct sqlite3_stmt;

class CppSQLite3Statement {
 public:
  CppSQLite3Statement() = default;
  CppSQLite3Statement(CppSQLite3Statement&& other) noexcept;
  CppSQLite3Statement& operator=(CppSQLite3Statement&& other) noexcept;
  CppSQLite3Statement(const CppSQLite3Statement&) = delete;
  CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;
  virtual ~CppSQLite3Statement();

  // Runs the statement once: the rows it changed; the statement is reset for the next run.
  int Exec();
  // Runs it once and reads its rows through the returned query (which does not own the statement: Reset
  // before the next run).
  CppSQLite3Query ExecQuery();

  void Bind(int param, int value);
  void Bind(int param, double value);
  void Bind(int param, std::string_view text);
  void Bind(int param, const char* text) { Bind(param, std::string_view(text)); }
  void Bind(int param, const unsigned char* bytes, int length);
  void BindNull(int param);
  void Bind(const std::string& name, int value) { Bind(ParamIndex(name), value); }
  void Bind(const std::string& name, double value) { Bind(ParamIndex(name), value); }
  void Bind(const std::string& name, std::string_view text) { Bind(ParamIndex(name), text); }
  void Bind(const std::string& name, const char* text) { Bind(ParamIndex(name), std::string_view(text)); }
  void Bind(const std::string& name, const unsigned char* bytes, int length) {
    Bind(ParamIndex(name), bytes, length);
  }
  void BindNull(const std::string& name) { BindNull(ParamIndex(name)); }

  void Reset();
  void Finalize();

 private:
  friend class CppSQLite3DB;
  CppSQLite3Statement(sqlite3* db, sqlite3_stmt* statement) : m_db(db), m_statement(statement) {}

  int ParamIndex(const std::string& name) const;
  void CheckDB() const;
  void CheckStatement() const;
  void CheckBind(int rc, const char* what) const;

  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_statement = nullptr;
};
