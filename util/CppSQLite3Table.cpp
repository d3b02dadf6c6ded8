#include "util/CppSQLite3Table.h"

#include <cstdlib>
#include <utility>

#include <sqlite3.h>

#include "util/CppSQLite3Exception.h"
#include "util/SQLiteConstants.h"

CppSQLite3Table::CppSQLite3Table(CppSQLite3Table&& other) noexcept
    : m_results(std::exchange(other.m_results, nullptr)),
      m_rows(other.m_rows),
      m_columns(other.m_columns),
      m_currentRow(other.m_currentRow) {}

CppSQLite3Table& CppSQLite3Table::operator=(CppSQLite3Table&& other) noexcept {
  if (this == &other) return *this;
  Finalize();
  m_results = std::exchange(other.m_results, nullptr);
  m_rows = other.m_rows;
  m_columns = other.m_columns;
  m_currentRow = other.m_currentRow;
  return *this;
}

CppSQLite3Table::~CppSQLite3Table() { Finalize(); }

void CppSQLite3Table::Finalize() {
  if (m_results != nullptr) sqlite3_free_table(m_results);
  m_results = nullptr;
}

void CppSQLite3Table::CheckResults() const {
  if (m_results == nullptr) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Results pointer");
}

int CppSQLite3Table::NumFields() const {
  CheckResults();
  return m_columns;
}

int CppSQLite3Table::NumRows() const {
  CheckResults();
  return m_rows;
}

void CppSQLite3Table::SetRow(int row) {
  CheckResults();
  if (row < 0 || row >= m_rows) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid row index requested");
  m_currentRow = row;
}

void CppSQLite3Table::CheckColumn(int column) const {
  CheckResults();
  if (column < 0 || column >= m_columns) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
}

std::string CppSQLite3Table::FieldName(int column) const {
  CheckColumn(column);
  return m_results[column] != nullptr ? m_results[column] : "";
}

int CppSQLite3Table::ColumnIndex(const std::string& name) const {
  CheckResults();
  for (int column = 0; column < m_columns; ++column)
    if (m_results[column] != nullptr && name == m_results[column]) return column;
  throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field name requested");
}

const char* CppSQLite3Table::FieldValue(int column) const {
  CheckColumn(column);
  // The header row comes first, so the current row's values start one row further on.
  return m_results[(m_currentRow + 1) * m_columns + column];
}

const char* CppSQLite3Table::FieldValue(const std::string& name) const { return FieldValue(ColumnIndex(name)); }

bool CppSQLite3Table::FieldIsNull(int column) const { return FieldValue(column) == nullptr; }

bool CppSQLite3Table::FieldIsNull(const std::string& name) const { return FieldValue(name) == nullptr; }

int CppSQLite3Table::GetIntField(int column, int nullValue) const {
  const char* value = FieldValue(column);
  return value == nullptr ? nullValue : std::atoi(value);
}

int CppSQLite3Table::GetIntField(const std::string& name, int nullValue) const {
  return GetIntField(ColumnIndex(name), nullValue);
}

double CppSQLite3Table::GetFloatField(int column, double nullValue) const {
  const char* value = FieldValue(column);
  return value == nullptr ? nullValue : std::atof(value);
}

double CppSQLite3Table::GetFloatField(const std::string& name, double nullValue) const {
  return GetFloatField(ColumnIndex(name), nullValue);
}

std::string CppSQLite3Table::GetStringField(int column, const std::string& nullValue) const {
  const char* value = FieldValue(column);
  return value == nullptr ? nullValue : std::string(value);
}

std::string CppSQLite3Table::GetStringField(const std::string& name, const std::string& nullValue) const {
  return GetStringField(ColumnIndex(name), nullValue);
}
