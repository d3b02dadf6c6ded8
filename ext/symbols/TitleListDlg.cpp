#include "ext/symbols/TitleListDlg.h"

#include <memory>

#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgConstants.h"

namespace {

constexpr UINT kIdTitleListDlg = 0x5304;
const CRect kTitleListsRect(12, 12, 212, 290);
const CRect kTitleColumnsRect(224, 12, 424, 290);
inline constexpr const char* kTextTitleListCaption = "欄位清單";
inline constexpr const char* kTextTitleDefault = "設為預設";
inline constexpr const char* kTextTitleDefaultLabel = "預設：%s";

// The caption of a column: its first field's caption, else the field number.
std::string ColumnText(const CKVTitle& title, int column) {
  KVTitleField field;
  if (!title.GetTitleField(column, &field)) return std::string();
  std::string text;
  if (title.GetFieldText(field.fields[0], text) && !text.empty()) return text;
  return StrFormat("%d", field.fields[0]);
}

}  // namespace

CTitleListDlg::CTitleListDlg(CWnd* owner, CKVTitleMgr& titles) : CDialog(kIdTitleListDlg, owner), m_titles(titles) {
  std::unique_ptr<CKVTitle> current(titles.GetDefault());
  if (current != nullptr) m_defaultId = current->GetID();
}

void CTitleListDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kTextTitleListCaption).Size(436, 350);
  tpl.Static(kIdTitleListDefaultName, std::string(), CRect(12, 298, 212, 318));
  tpl.Button(kIdTitleListDefault, kTextTitleDefault, CRect(224, 296, 324, 322));
  tpl.Button(IDOK, kTextSearchOK, CRect(236, 318, 326, 344), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextSearchCancel, CRect(334, 318, 424, 344));
}

BOOL CTitleListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_lists.GetSafeHwnd() == nullptr) m_lists.CreateListBox(this, kIdTitleListLists, kTitleListsRect);
  if (m_columns.GetSafeHwnd() == nullptr) m_columns.CreateListBox(this, kIdTitleListColumns, kTitleColumnsRect);
  int selected = m_titles.GetCount() > 0 ? 0 : -1;
  for (int i = 0; i < m_titles.GetCount(); ++i) {
    CKVTitle* title = nullptr;
    if (!m_titles.GetTitle(i, &title)) continue;
    std::unique_ptr<CKVTitle> owned(title);
    m_lists.AddString(title->GetName());
    if (title->GetID() == m_defaultId) selected = i;
  }
  m_lists.SetCurSel(selected);
  ShowColumns();
  ShowDefault();
  return TRUE;
}

void CTitleListDlg::ShowColumns() {
  m_columns.ResetContent();
  CKVTitle* title = nullptr;
  if (!m_titles.GetTitle(m_lists.GetCurSel(), &title)) return;
  std::unique_ptr<CKVTitle> owned(title);
  for (int column = 0; column < title->GetCount(); ++column) m_columns.AddString(ColumnText(*title, column));
}

void CTitleListDlg::ShowDefault() {
  std::string name;
  CKVTitle* title = nullptr;
  if (m_titles.GetTitle(m_defaultId, &title, 0)) {
    std::unique_ptr<CKVTitle> owned(title);
    name = title->GetName();
  }
  SetDlgItemText(kIdTitleListDefaultName, StrFormat(kTextTitleDefaultLabel, name.c_str()));
}

BOOL CTitleListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kIdTitleListLists:
      if (HIWORD(wParam) == LBN_SELCHANGE) ShowColumns();
      return TRUE;
    case kIdTitleListDefault: {
      CKVTitle* title = nullptr;
      if (!m_titles.GetTitle(m_lists.GetCurSel(), &title)) return TRUE;
      std::unique_ptr<CKVTitle> owned(title);
      m_defaultId = title->GetID();
      ShowDefault();
      return TRUE;
    }
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

void CTitleListDlg::OnOK() {
  m_titles.SetDefaultID(m_defaultId);
  // The default is kept in the user's file, so the choice outlives the session (a manager read from text has
  // no user folder and keeps it in memory).
  m_titles.SaveTitleList();
  CDialog::OnOK();
}

int CKVTitleMgr::DoTitleListUI(CWnd* owner) {
  CTitleListDlg dialog(owner, *this);
  return static_cast<int>(dialog.DoModal());
}
