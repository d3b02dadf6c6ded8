#include "util/TitleList.h"

#include <memory>

#include "ext/symbols/KVTitleMgr.h"

BOOL CTitleList::TakeDefault() {
  m_title = m_manager->GetDefault();
  return m_title != nullptr ? TRUE : FALSE;
}

BOOL CTitleList::SelectByID(const std::string& id, int flag) {
  Release();
  if (m_manager == nullptr) return FALSE;
  CKVTitle* title = nullptr;
  if (m_manager->GetTitle(id, &title, flag) && title != nullptr) {
    m_title = title;
    return TRUE;
  }
  delete title;
  return TakeDefault();
}

BOOL CTitleList::SelectByIndex(int index) {
  Release();
  if (m_manager == nullptr) return FALSE;
  CKVTitle* title = nullptr;
  if (index < m_manager->GetCount() && m_manager->GetTitle(index, &title) && title != nullptr) {
    m_title = title;
    return TRUE;
  }
  delete title;
  return TakeDefault();
}

void CTitleList::Release() {
  delete m_title;
  m_title = nullptr;
}

std::string CTitleList::GetID() const { return m_title != nullptr ? m_title->GetID() : std::string(); }
int CTitleList::GetCount() const { return m_title != nullptr ? m_title->GetCount() : 0; }
int CTitleList::GetCycleTime() const { return m_title != nullptr ? m_title->GetCycleTime() : 0; }

int CTitleList::GetFieldID(int row, int column) const {
  if (m_title == nullptr || m_title->GetCount() <= 0 || column >= m_title->GetCount() || row < 0) return 0;
  KVTitleField field;
  if (!m_title->GetTitleField(column, &field)) return 0;
  for (int r = row > 2 ? 2 : row; r >= 0; --r)
    if (field.fields[r] >= 1) return field.fields[r];
  return 0;
}

int CTitleList::GetFieldText(int row, int column, std::string& out) const {
  int fieldId = GetFieldID(row, column);
  if (fieldId == 0) return 0;
  if (!m_title->GetFieldText(fieldId, out)) return 0;
  return static_cast<int>(out.size());
}

int CTitleList::GetFieldRowCount() const {
  if (m_title == nullptr || m_title->GetCount() <= 0) return 0;
  int rows = 0;
  for (int column = 0; column < m_title->GetCount(); ++column) {
    KVTitleField field;
    if (!m_title->GetTitleField(column, &field)) return 0;
    for (int r = rows; r < 3; ++r)
      if (field.fields[r] > 0) rows = r + 1;
    if (rows >= 3) return rows;
  }
  return rows;
}

BOOL CTitleList::HasField(int fieldId) const {
  if (fieldId < 1 || m_title == nullptr) return FALSE;
  // Whole items of the list only: 21 is not found inside 213.
  const std::string list = "," + m_title->GetFieldList() + ",";
  return list.find("," + std::to_string(fieldId) + ",") != std::string::npos ? TRUE : FALSE;
}

BOOL CTitleList::FindInTitleMgr(BOOL* cycleChanged, BOOL* fieldsChanged) const {
  if (cycleChanged != nullptr) *cycleChanged = FALSE;
  if (fieldsChanged != nullptr) *fieldsChanged = FALSE;
  if (m_manager == nullptr || m_title == nullptr) return FALSE;
  std::unique_ptr<CKVTitle> found;
  for (int i = 0; i < m_manager->GetCount(); ++i) {
    CKVTitle* candidate = nullptr;
    if (!m_manager->GetTitle(i, &candidate) || candidate == nullptr) continue;
    if (candidate->GetID() == m_title->GetID()) {
      found.reset(candidate);
      break;
    }
    delete candidate;
  }
  if (!found) return FALSE;
  CKVTitle own;
  own.Copy(*m_title);
  if (cycleChanged != nullptr && own.GetCycleTime() != found->GetCycleTime()) *cycleChanged = TRUE;
  if (fieldsChanged != nullptr) {
    if (own.GetCount() != found->GetCount()) {
      *fieldsChanged = TRUE;
    } else {
      for (int c = 0; c < own.GetCount(); ++c) {
        KVTitleField a, b;
        own.GetTitleField(c, &a);
        found->GetTitleField(c, &b);
        if (a.fields[0] != b.fields[0] || a.fields[1] != b.fields[1] || a.fields[2] != b.fields[2]) {
          *fieldsChanged = TRUE;
          break;
        }
      }
    }
  }
  return *found != own ? FALSE : TRUE;
}
