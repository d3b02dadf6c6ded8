#include "util/CppSQLite3Query.h"

#include <utility>

#include <sqlite3.h>

#include "util/CppSQLite3Exception.h"
#include "util/SQLiteConstants.h"

CppSQLite3Query::CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool atEnd, bool ownsStatement)
    : m_db(db),
      m_statement(statement),
      m_atEnd(atEnd),
      m_columnCount(sqlite3_column_count(statement)),
      m_ownsStatement(ownsStatement) {}

CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept
    : m_db(other.m_db),
      m_statement(std::exchange(other.m_statement, nullptr)),
      m_atEnd(other.m_atEnd),
      m_columnCount(other.m_columnCount),
      m_ownsStatement(other.m_ownsStatement) {}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) noexcept {
  if (this == &other) return *this;
  IgnoreSQLiteFailure([this] { Finalize(); });
  m_db = other.m_db;
  m_statement = std::exchange(other.m_statement, nullptr);
  m_atEnd = other.m_atEnd;
  m_columnCount = other.m_columnCount;
  m_ownsStatement = other.m_ownsStatement;
  return *this;
}

CppSQLite3Query::~CppSQLite3Query() {
  IgnoreSQLiteFailure([this] { Finalize(); });
}

void CppSQLite3Query::CheckStatement() const {
  if (m_statement == nullptr) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
}

void CppSQLite3Query::CheckColumn(int column) const {
  CheckStatement();
  if (column < 0 || column >= m_columnCount)
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
}

bool CppSQLite3Query::Eof() const {
  CheckStatement();
  return m_atEnd;
}

void CppSQLite3Query::NextRow() {
  CheckStatement();
  const int rc = sqlite3_step(m_statement);
  if (rc == SQLITE_DONE) {
    m_atEnd = true;
  } else if (rc == SQLITE_ROW) {
    m_atEnd = false;
  } else {
    // A statement this query only reads through stays its owner's to finalise: it is reset instead, so the
    // owner never finalises it a second time.
    const int code = m_ownsStatement ? sqlite3_finalize(m_statement) : sqlite3_reset(m_statement);
    m_statement = nullptr;
    throw CppSQLite3Exception(code, sqlite3_errmsg(m_db));
  }
}

int CppSQLite3Query::NumFields() const {
  CheckStatement();
  return m_columnCount;
}

int CppSQLite3Query::FieldIndex(const std::string& name) const {
  CheckStatement();
  for (int column = 0; column < m_columnCount; ++column) {
    const char* columnName = sqlite3_column_name(m_statement, column);
    if (columnName != nullptr && name == columnName) return column;
  }
  throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field name requested");
}

std::string CppSQLite3Query::FieldName(int column) const {
  CheckColumn(column);
  const char* name = sqlite3_column_name(m_statement, column);
  return name != nullptr ? name : "";
}

std::string CppSQLite3Query::FieldDeclType(int column) const {
  CheckColumn(column);
  const char* type = sqlite3_column_decltype(m_statement, column);
  return type != nullptr ? type : "";
}

int CppSQLite3Query::FieldDataType(int column) const {
  CheckColumn(column);
  return sqlite3_column_type(m_statement, column);
}

const char* CppSQLite3Query::FieldValue(int column) const {
  CheckColumn(column);
  return reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
}

const char* CppSQLite3Query::FieldValue(const std::string& name) const { return FieldValue(FieldIndex(name)); }

bool CppSQLite3Query::FieldIsNull(int column) const { return FieldDataType(column) == SQLITE_NULL; }

bool CppSQLite3Query::FieldIsNull(const std::string& name) const { return FieldIsNull(FieldIndex(name)); }

int CppSQLite3Query::GetIntField(int column, int nullValue) const {
  return FieldIsNull(column) ? nullValue : sqlite3_column_int(m_statement, column);
}

int CppSQLite3Query::GetIntField(const std::string& name, int nullValue) const {
  return GetIntField(FieldIndex(name), nullValue);
}

std::int64_t CppSQLite3Query::GetInt64Field(int column, std::int64_t nullValue) const {
  return FieldIsNull(column) ? nullValue : sqlite3_column_int64(m_statement, column);
}

std::int64_t CppSQLite3Query::GetInt64Field(const std::string& name, std::int64_t nullValue) const {
  return GetInt64Field(FieldIndex(name), nullValue);
}

double CppSQLite3Query::GetFloatField(int column, double nullValue) const {
  return FieldIsNull(column) ? nullValue : sqlite3_column_double(m_statement, column);
}

double CppSQLite3Query::GetFloatField(const std::string& name, double nullValue) const {
  return GetFloatField(FieldIndex(name), nullValue);
}

std::string CppSQLite3Query::GetStringField(int column, const std::string& nullValue) const {
  if (FieldIsNull(column)) return nullValue;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
  const int length = sqlite3_column_bytes(m_statement, column);
  return text != nullptr ? std::string(text, static_cast<size_t>(length)) : std::string();
}

std::string CppSQLite3Query::GetStringField(const std::string& name, const std::string& nullValue) const {
  return GetStringField(FieldIndex(name), nullValue);
}

const unsigned char* CppSQLite3Query::GetBlobField(int column, int& length) const {
  CheckColumn(column);
  // The value first, then its byte count: the order SQLite asks for.
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(m_statement, column));
  length = sqlite3_column_bytes(m_statement, column);
  return bytes;
}

const unsigned char* CppSQLite3Query::GetBlobField(const std::string& name, int& length) const {
  return GetBlobField(FieldIndex(name), length);
}

void CppSQLite3Query::Finalize() {
  if (m_statement == nullptr || !m_ownsStatement) return;
  const int rc = sqlite3_finalize(m_statement);
  m_statement = nullptr;
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(m_db));
}
