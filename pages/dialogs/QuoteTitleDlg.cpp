#include "pages/dialogs/QuoteTitleDlg.h"

#include <memory>

#include "data/StockMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "util/DlgSeparator.h"

namespace {

inline constexpr const char* kTextQuoteTitleCaption = "欄位組合";
inline constexpr const char* kTextQuoteTitleOK = "確定";
inline constexpr const char* kTextQuoteTitleCancel = "取消";
const CRect kQuoteTitleComboRect(12, 12, 236, 36);
const CRect kQuoteTitleNewRect(244, 12, 268, 36);
const CRect kQuoteTitleEditRect(272, 12, 296, 36);
const CRect kQuoteTitleSeparatorRect(12, 44, 296, 48);
const CRect kQuoteTitleFieldsRect(12, 56, 296, 176);
// The mask colour of the button strip.
constexpr COLORREF kQuoteTitleMask = 0xC0C0C0;
// The edit control keeps a few pixels of margin on each side of its text.
constexpr int kQuoteTitleEditMargin = 4;

}  // namespace

CFQuoteTitle::CFQuoteTitle(CWnd* parent, const CQuoteModeData* modeData) : CDialog(IDD_QUOTE_TITLE, parent) {
  if (modeData == nullptr) return;
  m_modeData.Copy(*modeData);
  m_titleId = m_modeData.GetTitleListID();
}

CFQuoteTitle::~CFQuoteTitle() = default;

void CFQuoteTitle::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kTextQuoteTitleCaption).Size(308, 226);
  tpl.ComboBox(IDC_QT_TITLES, kQuoteTitleComboRect, CBS_DROPDOWNLIST);
  tpl.Static(IDC_QT_SEPARATOR, std::string(), kQuoteTitleSeparatorRect);
  tpl.Edit(IDC_QT_FIELDS, kQuoteTitleFieldsRect, ES_MULTILINE | ES_READONLY);
  tpl.Button(IDOK, kTextQuoteTitleOK, CRect(108, 188, 198, 214), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextQuoteTitleCancel, CRect(206, 188, 296, 214));
}

CComboBox* CFQuoteTitle::Titles() const { return GetDlgItemAs<CComboBox>(IDC_QT_TITLES); }
CEdit* CFQuoteTitle::Fields() const { return GetDlgItemAs<CEdit>(IDC_QT_FIELDS); }

CKVTitleMgr* CFQuoteTitle::TitleMgr() { return g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr; }

BOOL CFQuoteTitle::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* separator = GetDlgItem(IDC_QT_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  m_images.Create(GetResBitmapPath(IDB_PD_LIST_TOOLS), 16, kQuoteTitleMask);
  if (m_btnNew.GetSafeHwnd() == nullptr)
    m_btnNew.Create(std::string(), WS_CHILD | WS_VISIBLE, kQuoteTitleNewRect, this, IDC_QT_NEW);
  if (m_btnEdit.GetSafeHwnd() == nullptr)
    m_btnEdit.Create(std::string(), WS_CHILD | WS_VISIBLE, kQuoteTitleEditRect, this, IDC_QT_EDIT);
  m_btnNew.SetIcon(&m_images, kQuoteTitleNewImage);
  m_btnEdit.SetIcon(&m_images, kQuoteTitleEditImage);
  m_btnNew.SetBtnStyle(kQuoteTitleButtonStyle, 1);
  m_btnEdit.SetBtnStyle(kQuoteTitleButtonStyle, 1);
  FillList();
  ShowFields();
  return TRUE;
}

void CFQuoteTitle::CheckTitleID() {
  if (g_pStockMgr == nullptr || g_pStockMgr->HasTitle(m_titleId)) return;
  std::string id;
  g_pStockMgr->GetDefaultTitleID(id);
  m_titleId = id;
}

void CFQuoteTitle::FillList() {
  CComboBox* combo = Titles();
  CKVTitleMgr* mgr = TitleMgr();
  if (combo == nullptr) return;
  CheckTitleID();
  combo->ResetContent();
  int selected = -1;
  const int count = mgr != nullptr ? mgr->GetCount() : 0;
  for (int i = 0; i < count; ++i) {
    CKVTitle* raw = nullptr;
    if (!mgr->GetTitle(i, &raw)) continue;
    std::unique_ptr<CKVTitle> title(raw);
    combo->AddString(title->GetName());
    if (title->GetID() == m_titleId) selected = i;
  }
  combo->SetCurSel(selected);
  UpdateEditButton();
}

void CFQuoteTitle::UpdateEditButton() {
  CComboBox* combo = Titles();
  CKVTitleMgr* mgr = TitleMgr();
  const int sel = combo != nullptr ? combo->GetCurSel() : -1;
  const BOOL enable = sel >= 0 && mgr != nullptr && sel < mgr->GetCount();
  if (m_btnEdit.GetSafeHwnd() != nullptr) m_btnEdit.EnableWindow(enable);
}

void CFQuoteTitle::ShowFields() {
  CEdit* edit = Fields();
  CComboBox* combo = Titles();
  if (edit == nullptr || combo == nullptr) return;
  edit->SetText(std::string());
  CheckTitleID();
  CKVTitleMgr* mgr = TitleMgr();
  CKVTitle* raw = nullptr;
  const int sel = combo->GetCurSel();
  if (sel < 0 || mgr == nullptr || !mgr->GetTitle(sel, &raw)) return;
  std::unique_ptr<CKVTitle> title(raw);
  CRect box;
  edit->GetClientRect(&box);
  const int width = box.Width() - 2 * kQuoteTitleEditMargin;
  CDC measure;
  std::string text;
  std::string line;
  for (int c = 0; c < title->GetCount(); ++c) {
    KVTitleField field;
    if (!title->GetTitleField(c, &field) || field.fields[0] <= 0) continue;
    std::string name;
    title->GetFieldText(field.fields[0], name);
    // A name that would make the line wider than the box starts the next line.
    if (!line.empty() && measure.GetTextExtent(line + name).cx > width) {
      text += line + "\r\n";
      line.clear();
    }
    line += name + " ";
  }
  text += line;
  edit->SetText(text);
  Invalidate();
}

void CFQuoteTitle::OnSelChange() {
  CComboBox* combo = Titles();
  CKVTitleMgr* mgr = TitleMgr();
  CKVTitle* raw = nullptr;
  if (combo != nullptr && mgr != nullptr && mgr->GetTitle(combo->GetCurSel(), &raw)) {
    std::unique_ptr<CKVTitle> title(raw);
    m_titleId = title->GetID();
  }
  UpdateEditButton();
  ShowFields();
}

void CFQuoteTitle::OnNewTitle() {
  CKVTitleMgr* mgr = TitleMgr();
  if (mgr == nullptr || !mgr->DoTitleNewUI(this)) return;
  FillList();
  if (CComboBox* combo = Titles()) combo->SetCurSel(combo->GetCount() - 1);
  OnSelChange();
  ShowFields();
}

void CFQuoteTitle::OnEditTitle() {
  CKVTitleMgr* mgr = TitleMgr();
  CComboBox* combo = Titles();
  if (mgr == nullptr || combo == nullptr) return;
  CheckTitleID();
  std::string id = m_titleId;
  if (mgr->DoTitleEditUI(this, id) == 0) return;
  // The list is read again so the entry shows the set's name as the editor left it; the same entry stays
  // selected.
  const int sel = combo->GetCurSel();
  FillList();
  combo->SetCurSel(sel);
  UpdateEditButton();
  ShowFields();
}

BOOL CFQuoteTitle::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_QT_NEW && code == BN_CLICKED) {
    OnNewTitle();
    return TRUE;
  }
  if (id == IDC_QT_EDIT && code == BN_CLICKED) {
    OnEditTitle();
    return TRUE;
  }
  if (id == IDC_QT_TITLES && code == CBN_SELCHANGE) {
    OnSelChange();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CFQuoteTitle::OnPaint(CDC& dc) {
  CDialog::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_QT_SEPARATOR, kQuoteTitleSeparatorMargin);
}

void CFQuoteTitle::OnOK() {
  m_modeData.SetTitleListID(m_titleId);
  CDialog::OnOK();
}
