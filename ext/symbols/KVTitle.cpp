#include "ext/symbols/KVTitle.h"

CKVTitle::CKVTitle(std::string id, std::string name, int cycleTime)
    : m_id(std::move(id)), m_name(std::move(name)), m_cycleTime(cycleTime) {}

BOOL CKVTitle::GetTitleField(int column, KVTitleField* out) const {
  if (out == nullptr || column < 0 || column >= GetCount()) return FALSE;
  for (int row = 0; row < 3; ++row) out->fields[row] = m_columns[static_cast<size_t>(column)][static_cast<size_t>(row)];
  return TRUE;
}

BOOL CKVTitle::GetFieldText(int fieldId, std::string& out) const {
  if (!m_texts) return FALSE;
  auto it = m_texts->find(fieldId);
  if (it == m_texts->end()) return FALSE;
  out = it->second;
  return TRUE;
}

std::string CKVTitle::GetFieldList() const {
  std::string list;
  for (const auto& column : m_columns)
    for (int field : column)
      if (field > 0) list += (list.empty() ? "" : ",") + std::to_string(field);
  return list;
}

std::string CKVTitle::GetColumnFieldList() const {
  std::string list;
  for (const auto& column : m_columns) list += (list.empty() ? "" : ",") + std::to_string(column[0]);
  return list;
}

void CKVTitle::SetColumnFields(const std::vector<int>& row0Fields) {
  std::vector<std::array<int, 3>> columns;
  for (int field : row0Fields) {
    std::array<int, 3> column{field, 0, 0};
    for (const auto& old : m_columns)
      if (old[0] == field) column = old;
    columns.push_back(column);
  }
  m_columns = std::move(columns);
}

void CKVTitle::AddColumn(int row0, int row1, int row2) { m_columns.push_back({row0, row1, row2}); }

bool CKVTitle::operator==(const CKVTitle& other) const {
  return m_id == other.m_id && m_name == other.m_name && m_cycleTime == other.m_cycleTime &&
         m_columns == other.m_columns;
}

void CKVTitle::CopyColumnsFrom(const CKVTitle& other) {
  const std::string id = m_id;
  const std::string name = m_name;
  *this = other;
  m_id = id;
  m_name = name;
}
