#include "ext/symbols/TitleEditDlg.h"

#include <algorithm>
#include <cstdlib>

#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"

namespace {

const CRect kTitleSetsRect(12, 12, 172, 330);
const CRect kTitleFieldsRect(184, 76, 364, 330);
const CRect kTitleColumnsRect(464, 76, 644, 330);

}  // namespace

CTitleEditDlg::CTitleEditDlg(CWnd* owner, const CKVTitleMgr& mgr, const std::string& startId)
    : CDialog(kIdTitleEditDlg, owner), m_mgr(mgr), m_chosenId(startId) {
  for (int i = 0; i < mgr.GetCount(); ++i) {
    CKVTitle* raw = nullptr;
    if (!mgr.GetTitle(i, &raw) || raw == nullptr) continue;
    m_titles.push_back(*raw);
    delete raw;
  }
  for (int k = 0; k < mgr.GetFieldCount(); ++k) m_fieldIds.push_back(mgr.GetFieldID(k));
  for (size_t i = 0; i < m_titles.size(); ++i)
    if (m_titles[i].GetID() == startId) m_current = static_cast<int>(i);
  if (m_current < 0 && !m_titles.empty()) m_current = 0;
}

void CTitleEditDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kTextTitleEditCaption).Size(656, 380);
  tpl.Edit(kIdTitleName, CRect(184, 12, 644, 36), ES_AUTOHSCROLL);
  tpl.Static(0, kTextTitleCycle, CRect(184, 44, 284, 68));
  tpl.Edit(kIdTitleCycle, CRect(290, 44, 364, 68), ES_AUTOHSCROLL);
  tpl.Button(kIdTitleAddColumn, kTextTitleAdd, CRect(372, 120, 456, 146));
  tpl.Button(kIdTitleRemoveColumn, kTextTitleRemove, CRect(372, 154, 456, 180));
  tpl.Button(kIdTitleColumnUp, kTextTitleUp, CRect(372, 206, 456, 232));
  tpl.Button(kIdTitleColumnDown, kTextTitleDown, CRect(372, 240, 456, 266));
  tpl.Button(kIdTitleNewSet, kTextTitleNewSet, CRect(12, 340, 92, 368));
  tpl.Button(kIdTitleDeleteSet, kTextTitleDeleteSet, CRect(98, 340, 178, 368));
  tpl.Button(IDOK, kTextSearchOK, CRect(456, 340, 546, 368), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextSearchCancel, CRect(554, 340, 644, 368));
}

BOOL CTitleEditDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_sets.GetSafeHwnd() == nullptr) m_sets.CreateListBox(this, kIdTitleSets, kTitleSetsRect);
  if (m_fields.GetSafeHwnd() == nullptr) m_fields.CreateListBox(this, kIdTitleFields, kTitleFieldsRect);
  if (m_columns.GetSafeHwnd() == nullptr) m_columns.CreateListBox(this, kIdTitleColumns, kTitleColumnsRect);
  for (int field : m_fieldIds) {
    std::string name;
    m_mgr.GetFieldName(field, name);
    m_fields.AddString(StrFormat("%s (%d)", name.c_str(), field));
  }
  if (!m_fieldIds.empty()) m_fields.SetCurSel(0);
  FillSets();
  ShowCurrent();
  return TRUE;
}

CKVTitle* CTitleEditDlg::Current() {
  return m_current >= 0 && m_current < static_cast<int>(m_titles.size()) ? &m_titles[static_cast<size_t>(m_current)]
                                                                          : nullptr;
}

void CTitleEditDlg::FillSets() {
  m_filling = true;
  m_sets.ResetContent();
  for (const CKVTitle& title : m_titles)
    m_sets.AddString(m_mgr.IsSysTitle(title.GetID()) ? title.GetName() + kTextTitleSystemMark : title.GetName());
  if (m_current >= 0) m_sets.SetCurSel(m_current);
  m_filling = false;
}

void CTitleEditDlg::ShowCurrent() {
  CKVTitle* title = Current();
  m_filling = true;
  SetDlgItemText(kIdTitleName, title != nullptr ? title->GetName() : std::string());
  SetDlgItemText(kIdTitleCycle, title != nullptr ? std::to_string(title->GetCycleTime()) : std::string());
  m_filling = false;
  // A system set keeps its shipped name and can only be changed, never deleted.
  const BOOL system = title != nullptr && m_mgr.IsSysTitle(title->GetID()) && m_added.count(title->GetID()) == 0;
  if (CWnd* name = GetDlgItem(kIdTitleName)) name->EnableWindow(title != nullptr && !system);
  if (CWnd* remove = GetDlgItem(kIdTitleDeleteSet)) remove->EnableWindow(title != nullptr && !system);
  FillColumns(0);
}

void CTitleEditDlg::FillColumns(int select) {
  m_columns.ResetContent();
  CKVTitle* title = Current();
  if (title == nullptr) return;
  for (int c = 0; c < title->GetCount(); ++c) {
    KVTitleField field;
    title->GetTitleField(c, &field);
    std::string name;
    m_mgr.GetFieldName(field.fields[0], name);
    m_columns.AddString(StrFormat("%s (%d)", name.c_str(), field.fields[0]));
  }
  if (title->GetCount() > 0) m_columns.SetCurSel(std::clamp(select, 0, title->GetCount() - 1));
}

void CTitleEditDlg::EditColumns(int command) {
  CKVTitle* title = Current();
  if (title == nullptr) return;
  std::vector<int> fields;
  for (int c = 0; c < title->GetCount(); ++c) {
    KVTitleField field;
    title->GetTitleField(c, &field);
    fields.push_back(field.fields[0]);
  }
  const int column = m_columns.GetCurSel();
  const int count = static_cast<int>(fields.size());
  int select = column;
  switch (command) {
    case kIdTitleAddColumn: {
      const int chosen = m_fields.GetCurSel();
      if (chosen < 0 || chosen >= static_cast<int>(m_fieldIds.size())) return;
      const int field = m_fieldIds[static_cast<size_t>(chosen)];
      // A set shows a field once.
      if (std::find(fields.begin(), fields.end(), field) != fields.end()) return;
      select = column < 0 ? count : column + 1;
      fields.insert(fields.begin() + select, field);
      break;
    }
    case kIdTitleRemoveColumn:
      // The last column stays: a set without columns shows nothing.
      if (column < 0 || count < 2) return;
      fields.erase(fields.begin() + column);
      break;
    case kIdTitleColumnUp:
      if (column < 1) return;
      std::swap(fields[static_cast<size_t>(column)], fields[static_cast<size_t>(column - 1)]);
      select = column - 1;
      break;
    case kIdTitleColumnDown:
      if (column < 0 || column + 1 >= count) return;
      std::swap(fields[static_cast<size_t>(column)], fields[static_cast<size_t>(column + 1)]);
      select = column + 1;
      break;
    default:
      return;
  }
  title->SetColumnFields(fields);
  FillColumns(select);
}

void CTitleEditDlg::NewSet() {
  // The new set's ID: one neither the manager nor this dialog's new sets use.
  std::string id = m_mgr.NewTitleID();
  for (int n = 1; std::any_of(m_titles.begin(), m_titles.end(), [&id](const CKVTitle& t) { return t.GetID() == id; });
       ++n)
    id = m_mgr.NewTitleID() + "_" + std::to_string(n);
  // It starts from the columns of the set it was made from, or from the symbol code alone.
  CKVTitle title(id, kTextTitleNewName, 0);
  if (CKVTitle* from = Current()) {
    title.CopyColumnsFrom(*from);
  } else {
    title.AddColumn(1);
  }
  m_titles.push_back(title);
  m_added.insert(id);
  m_current = static_cast<int>(m_titles.size()) - 1;
  FillSets();
  ShowCurrent();
}

void CTitleEditDlg::DeleteSet() {
  CKVTitle* title = Current();
  if (title == nullptr || (m_mgr.IsSysTitle(title->GetID()) && m_added.count(title->GetID()) == 0)) return;
  if (m_added.erase(title->GetID()) == 0) m_removed.insert(title->GetID());
  m_titles.erase(m_titles.begin() + m_current);
  m_current = std::min(m_current, static_cast<int>(m_titles.size()) - 1);
  FillSets();
  ShowCurrent();
}

void CTitleEditDlg::OnOK() {
  if (CKVTitle* title = Current()) m_chosenId = title->GetID();
  CDialog::OnOK();
}

BOOL CTitleEditDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (m_filling) return CDialog::OnCommand(wParam, lParam);
  switch (id) {
    case kIdTitleSets:
      if (code == LBN_SELCHANGE) {
        m_current = m_sets.GetCurSel();
        ShowCurrent();
        return TRUE;
      }
      break;
    case kIdTitleName:
      if (code == EN_CHANGE) {
        if (CKVTitle* title = Current()) {
          title->SetName(GetDlgItemText(kIdTitleName));
          const int keep = m_current;
          FillSets();
          m_current = keep;
        }
        return TRUE;
      }
      break;
    case kIdTitleCycle:
      if (code == EN_CHANGE) {
        if (CKVTitle* title = Current())
          title->SetCycleTime(std::clamp(std::atoi(GetDlgItemText(kIdTitleCycle).c_str()), 0, kMaxTitleCycleSeconds));
        return TRUE;
      }
      break;
    case kIdTitleAddColumn:
    case kIdTitleRemoveColumn:
    case kIdTitleColumnUp:
    case kIdTitleColumnDown:
      if (code == BN_CLICKED) EditColumns(id);
      return TRUE;
    case kIdTitleNewSet:
      if (code == BN_CLICKED) NewSet();
      return TRUE;
    case kIdTitleDeleteSet:
      if (code == BN_CLICKED) DeleteSet();
      return TRUE;
    default:
      break;
  }
  return CDialog::OnCommand(wParam, lParam);
}
