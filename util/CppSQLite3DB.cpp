/*
 * Wraps one SQLite connection and turns SQLite's error codes into exceptions. Queries and compiled
 * statements both start in Compile, which checks that the connection is open and hands over a
 * statement the caller must see finalized. Those objects work on this connection, so they must be
 * finished before Close can succeed.
 */
#include "util/CppSQLite3DB.h"

#include <sqlite3.h>

#include "util/CppSQLite3Exception.h"
#include "util/SQLiteConstants.h"

CppSQLite3DB::CppSQLite3DB() : m_busyTimeoutMs(kSqliteBusyTimeoutMs) {}

CppSQLite3DB::~CppSQLite3DB() {
  IgnoreSQLiteFailure([this] { Close(); });
}

// Folder "data" and file "a.db" open "./data/a.db"; with folder "/data" the path is "/data/a.db".
void CppSQLite3DB::Open(const std::string& folder, const std::string& fileName) {
  std::string path = fileName;
  if (!folder.empty() && (fileName.empty() || fileName.front() != '/'))
    path = folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
  // This SQLite reads names beginning "file:" as URIs with options of their own: a relative path is spelt
  // from "./" so a name is only ever a file's name.
  if (path.empty() || path.front() != '/') path = "./" + path;
  // A handle left by an earlier failed open is released first.
  Close();
  const int rc = sqlite3_open(path.c_str(), &m_db);
  // On failure the handle SQLite returned is kept (Close or the destructor release it), as its message is.
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, m_db != nullptr ? sqlite3_errmsg(m_db) : nullptr);
  // The time-out belongs to the connection, so the stored value is applied anew at each open.
  SetBusyTimeout(m_busyTimeoutMs);
}

void CppSQLite3DB::Open(const std::string& path) {
  const size_t slash = path.rfind('\\');
  if (slash == std::string::npos) {
    Open(std::string(), path);
    return;
  }
  Open(path.substr(0, slash), path.substr(slash + 1));
}

void CppSQLite3DB::Close() {
  if (m_db == nullptr) return;
  // SQLite refuses to close while statements are unfinalized. The handle is then kept, so Close
  // can be called again once they are gone.
  if (sqlite3_close(m_db) != SQLITE_OK) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Unable to close database");
  m_db = nullptr;
}

void CppSQLite3DB::CheckDB() const {
  if (m_db == nullptr) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
}

sqlite3_stmt* CppSQLite3DB::Compile(const std::string& sql) {
  CheckDB();
  sqlite3_stmt* statement = nullptr;
  // Only the first statement is compiled; text after it is ignored.
  const int rc = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr);
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db));
  // A text of blanks or comments compiles to no statement at all.
  if (statement == nullptr) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
  return statement;
}

int CppSQLite3DB::Exec(const std::string& sql) {
  CheckDB();
  char* error = nullptr;
  const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
  // This message was allocated by SQLite for the caller, unlike the text of sqlite3_errmsg, which
  // belongs to the connection; true is passed only for the allocated kind.
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, error, true);
  // Counts the latest INSERT, UPDATE or DELETE, so after a CREATE TABLE it still gives the earlier
  // count.
  return sqlite3_changes(m_db);
}

CppSQLite3Query CppSQLite3DB::ExecQuery(const std::string& sql) {
  sqlite3_stmt* statement = Compile(sql);
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return CppSQLite3Query(m_db, statement, rc == SQLITE_DONE, true);
  // Finalizing returns the failed step's error code, and the statement is released before the
  // throw.
  const int code = sqlite3_finalize(statement);
  throw CppSQLite3Exception(code, sqlite3_errmsg(m_db));
}

int CppSQLite3DB::ExecScalar(const std::string& sql, int nullValue) {
  CppSQLite3Query query = ExecQuery(sql);
  // No row is an error, but a NULL is not: max() over an empty table yields one NULL row and so
  // gives nullValue.
  if (query.Eof() || query.NumFields() < 1) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid scalar query");
  return query.GetIntField(0, nullValue);
}

CppSQLite3Table CppSQLite3DB::GetTable(const std::string& sql) {
  CheckDB();
  char** results = nullptr;
  int rows = 0;
  int columns = 0;
  char* error = nullptr;
  const int rc = sqlite3_get_table(m_db, sql.c_str(), &results, &rows, &columns, &error);
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, error, true);
  // The array starts with the column names, which rows does not count: 2 rows of 3 columns make 9
  // entries.
  return CppSQLite3Table(results, rows, columns);
}

CppSQLite3Statement CppSQLite3DB::CompileStatement(const std::string& sql) {
  sqlite3_stmt* statement = Compile(sql);
  return CppSQLite3Statement(m_db, statement);
}

bool CppSQLite3DB::TableExists(const std::string& name) {
  CppSQLite3Statement statement =
      CompileStatement("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1;");
  statement.Bind(1, name);
  CppSQLite3Query query = statement.ExecQuery();
  // The comparison is case-sensitive, and views and temporary tables are not found.
  return !query.Eof() && query.GetIntField(0, 0) > 0;
}

std::int64_t CppSQLite3DB::LastRowId() const { return m_db != nullptr ? sqlite3_last_insert_rowid(m_db) : 0; }

int CppSQLite3DB::SetBusyTimeout(int milliseconds) {
  m_busyTimeoutMs = milliseconds;
  return m_db != nullptr ? sqlite3_busy_timeout(m_db, milliseconds) : SQLITE_OK;
}

bool CppSQLite3DB::IsAutoCommitOn() {
  CheckDB();
  // False between a BEGIN and its COMMIT or ROLLBACK.
  return sqlite3_get_autocommit(m_db) != 0;
}
