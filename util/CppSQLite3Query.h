#pragma once
// The rows of one compiled SQLite query, read one at a time. A query is moved, never copied; the query the
// database makes owns its statement, the one a compiled statement makes only reads through it.

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class CppSQLite3Query {
 public:
  CppSQLite3Query() = default;
  CppSQLite3Query(CppSQLite3Query&& other) noexcept;
  // Finalises what this query held first.
  CppSQLite3Query& operator=(CppSQLite3Query&& other) noexcept;
  CppSQLite3Query(const CppSQLite3Query&) = delete;
  CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;
  virtual ~CppSQLite3Query();

  bool Eof() const;
  void NextRow();
  int NumFields() const;
  // The first column whose name is exactly name.
  int FieldIndex(const std::string& name) const;
  std::string FieldName(int column) const;
  // Empty for a column that is an expression.
  std::string FieldDeclType(int column) const;
  // SQLite's value type: 1 integer, 2 float, 3 text, 4 blob, 5 null.
  int FieldDataType(int column) const;

  // The value as text, null for NULL; valid until the query moves on.
  const char* FieldValue(int column) const;
  const char* FieldValue(const std::string& name) const;
  bool FieldIsNull(int column) const;
  bool FieldIsNull(const std::string& name) const;
  int GetIntField(int column, int nullValue = 0) const;
  int GetIntField(const std::string& name, int nullValue = 0) const;
  std::int64_t GetInt64Field(int column, std::int64_t nullValue = 0) const;
  std::int64_t GetInt64Field(const std::string& name, std::int64_t nullValue = 0) const;
  double GetFloatField(int column, double nullValue = 0.0) const;
  double GetFloatField(const std::string& name, double nullValue = 0.0) const;
  // The whole text, NUL bytes within it included.
  std::string GetStringField(int column, const std::string& nullValue = std::string()) const;
  std::string GetStringField(const std::string& name, const std::string& nullValue = std::string()) const;
  // The bytes of the value and their count; valid until the query moves on.
  const unsigned char* GetBlobField(int column, int& length) const;
  const unsigned char* GetBlobField(const std::string& name, int& length) const;

  void Finalize();

 private:
  friend class CppSQLite3DB;
  friend class CppSQLite3Statement;
  CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool atEnd, bool ownsStatement);

  void CheckStatement() const;
  void CheckColumn(int column) const;

  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_statement = nullptr;
  bool m_atEnd = true;
  int m_columnCount = 0;
  bool m_ownsStatement = false;
};
