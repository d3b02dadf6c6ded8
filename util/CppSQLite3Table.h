#pragma once
// A whole SQLite result held as texts (SQLite's get-table): the column names, then every row, one current
// row at a time. Moved, never copied.

#include <string>

class CppSQLite3Table {
 public:
  CppSQLite3Table() = default;
  CppSQLite3Table(CppSQLite3Table&& other) noexcept;
  CppSQLite3Table& operator=(CppSQLite3Table&& other) noexcept;
  CppSQLite3Table(const CppSQLite3Table&) = delete;
  CppSQLite3Table& operator=(const CppSQLite3Table&) = delete;
  virtual ~CppSQLite3Table();

  int NumFields() const;
  int NumRows() const;
  void SetRow(int row);
  std::string FieldName(int column) const;
  // The value of the current row as text, null for NULL.
  const char* FieldValue(int column) const;
  const char* FieldValue(const std::string& name) const;
  bool FieldIsNull(int column) const;
  bool FieldIsNull(const std::string& name) const;
  // Numbers are read from the text as the C library reads them (atoi, atof).
  int GetIntField(int column, int nullValue = 0) const;
  int GetIntField(const std::string& name, int nullValue = 0) const;
  double GetFloatField(int column, double nullValue = 0.0) const;
  double GetFloatField(const std::string& name, double nullValue = 0.0) const;
  std::string GetStringField(int column, const std::string& nullValue = std::string()) const;
  std::string GetStringField(const std::string& name, const std::string& nullValue = std::string()) const;

  void Finalize();

 private:
  friend class CppSQLite3DB;
  CppSQLite3Table(char** results, int rows, int columns) : m_results(results), m_rows(rows), m_columns(columns) {}

  void CheckResults() const;
  void CheckColumn(int column) const;
  int ColumnIndex(const std::string& name) const;

  char** m_results = nullptr;
  int m_rows = 0;
  int m_columns = 0;
  int m_currentRow = 0;
};
