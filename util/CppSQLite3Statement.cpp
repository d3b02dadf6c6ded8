#include "util/CppSQLite3Statement.h"

#include <utility>

#include <sqlite3.h>

#include "platform/core/StrFormat.h"
#include "util/CppSQLite3Exception.h"
#include "util/SQLiteConstants.h"

CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement&& other) noexcept
    : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr)) {}

CppSQLite3Statement& CppSQLite3Statement::operator=(CppSQLite3Statement&& other) noexcept {
  if (this == &other) return *this;
  IgnoreSQLiteFailure([this] { Finalize(); });
  m_db = other.m_db;
  m_statement = std::exchange(other.m_statement, nullptr);
  return *this;
}

CppSQLite3Statement::~CppSQLite3Statement() {
  IgnoreSQLiteFailure([this] { Finalize(); });
}

void CppSQLite3Statement::CheckDB() const {
  if (m_db == nullptr) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
}

void CppSQLite3Statement::CheckStatement() const {
  if (m_statement == nullptr) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
}

int CppSQLite3Statement::Exec() {
  CheckDB();
  CheckStatement();
  const int rc = sqlite3_step(m_statement);
  if (rc == SQLITE_DONE) {
    const int changes = sqlite3_changes(m_db);
    Reset();
    return changes;
  }
  const int code = sqlite3_reset(m_statement);
  throw CppSQLite3Exception(code, sqlite3_errmsg(m_db));
}

CppSQLite3Query CppSQLite3Statement::ExecQuery() {
  CheckDB();
  CheckStatement();
  const int rc = sqlite3_step(m_statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return CppSQLite3Query(m_db, m_statement, rc == SQLITE_DONE, false);
  const int code = sqlite3_reset(m_statement);
  throw CppSQLite3Exception(code, sqlite3_errmsg(m_db));
}

void CppSQLite3Statement::CheckBind(int rc, const char* what) const {
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, what);
}

void CppSQLite3Statement::Bind(int param, int value) {
  CheckStatement();
  CheckBind(sqlite3_bind_int(m_statement, param, value), "Error binding int param");
}

void CppSQLite3Statement::Bind(int param, double value) {
  CheckStatement();
  CheckBind(sqlite3_bind_double(m_statement, param, value), "Error binding double param");
}

void CppSQLite3Statement::Bind(int param, std::string_view text) {
  CheckStatement();
  // An empty view may carry no pointer, which SQLite would bind as NULL rather than as the empty text.
  const char* data = text.data() != nullptr ? text.data() : "";
  CheckBind(sqlite3_bind_text64(m_statement, param, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
            "Error binding string param");
}

void CppSQLite3Statement::Bind(int param, const unsigned char* bytes, int length) {
  CheckStatement();
  CheckBind(sqlite3_bind_blob(m_statement, param, bytes, length, SQLITE_TRANSIENT), "Error binding blob param");
}

void CppSQLite3Statement::BindNull(int param) {
  CheckStatement();
  CheckBind(sqlite3_bind_null(m_statement, param), "Error binding NULL param");
}

int CppSQLite3Statement::ParamIndex(const std::string& name) const {
  CheckStatement();
  const int index = sqlite3_bind_parameter_index(m_statement, name.c_str());
  if (index == 0)
    throw CppSQLite3Exception(CPPSQLITE_ERROR,
                              StrFormat("Parameter '%s' is not valid for this statement", name.c_str()));
  return index;
}

void CppSQLite3Statement::Reset() {
  CheckStatement();
  const int rc = sqlite3_reset(m_statement);
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db));
}

void CppSQLite3Statement::Finalize() {
  if (m_statement == nullptr) return;
  const int rc = sqlite3_finalize(m_statement);
  m_statement = nullptr;
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db));
}
