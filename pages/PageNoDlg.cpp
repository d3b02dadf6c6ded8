#include "pages/PageNoDlg.h"

#include <utility>

#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "pages/PageNoList.h"
#include "pages/PageNoListDlg.h"
#include "pages/modules/KeyBoardMap.h"
#include "platform/ui/CommCtrl.h"

namespace {

const CRect kPageNoListRect(8, 8, 300, 330);
const CRect kPageNoAssignRect(308, 8, 388, 34);
const CRect kPageNoClearRect(308, 40, 388, 66);
const CRect kPageNoShowListRect(220, 338, 300, 364);
const CRect kPageNoOkRect(308, 338, 388, 364);
constexpr int kPageNoColumnMargin = 20;
constexpr int kPageNoVirtualUp = 0x26;
constexpr int kPageNoVirtualDown = 0x28;

CPageNoDlg::PageAsker& Asker() {
  static CPageNoDlg::PageAsker asker;
  return asker;
}

// The dialog's size is kept for the next opening in this run.
CSize& RememberedSize() {
  static CSize size;
  return size;
}

}  // namespace

void CPageNoDlg::SetPageAsker(PageAsker asker) { Asker() = std::move(asker); }

CPageNoDlg::CPageNoDlg(CWnd* parent) : CResizeDialog(IDD_PAGENO, parent) {}

void CPageNoDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_PAGENO_PAGE)).Size(396, 372).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  tpl.Button(IDC_PAGELIST_BUTTON1, LoadString(IDS_PAGENO_ASSIGN), kPageNoAssignRect);
  tpl.Button(IDC_PAGELIST_BUTTON2, LoadString(IDS_PAGENO_CLEAR), kPageNoClearRect);
  tpl.Button(IDC_PAGELIST_BUTTON3, LoadString(IDS_PAGENO_SHOW_LIST), kPageNoShowListRect);
  tpl.Button(IDOK, LoadString(IDS_PAGENO_OK), kPageNoOkRect, BS_DEFPUSHBUTTON);
}

BOOL CPageNoDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, kPageNoListRect, this,
                IDC_PAGELIST_LIST);
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  SetResize(IDC_PAGELIST_BUTTON1, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  SetResize(IDC_PAGELIST_BUTTON2, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  SetResize(&m_list, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_PAGELIST_BUTTON3, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDOK, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  if (RememberedSize().cx > 0 && RememberedSize().cy > 0) {
    CRect rect;
    GetWindowRect(&rect);
    MoveWindow(rect.left, rect.top, RememberedSize().cx, RememberedSize().cy);
    CenterWindow();
  }
  Fill();
  return TRUE;
}

void CPageNoDlg::Fill() {
  CRect rect;
  m_list.GetClientRect(&rect);
  const int width = rect.Width();
  m_list.InsertColumn(0, LoadString(IDS_PAGENO_NUMBER), LVCFMT_LEFT, width / 3);
  m_list.InsertColumn(1, LoadString(IDS_PAGENO_PAGE), LVCFMT_LEFT, width - width / 3 - kPageNoColumnMargin);
  const int orderReturnClass = CKeyBoardMap::GetOrderReturnClass();
  for (int number = CPageNoList::kFirstUserNumber; number < CPageNoList::kNumbers; ++number) {
    const int row = m_list.InsertItem(number - CPageNoList::kFirstUserNumber, std::to_string(number));
    std::string address, name;
    if (CPageNoList::IsNameShown(number, orderReturnClass) && CPageNoList::Get(number, address, name))
      m_list.SetItemText(row, 1, name);
  }
  m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  UpdateClearButton(0);
}

void CPageNoDlg::UpdateClearButton(int row) {
  if (CWnd* clear = GetDlgItem(IDC_PAGELIST_BUTTON2)) clear->EnableWindow(!m_list.GetItemText(row, 1).empty());
}

void CPageNoDlg::Assign() {
  if (m_list.GetItemCount() == 0) return;
  std::string path;
  if (!Asker() || !Asker()(this, path) || path.empty()) return;
  int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) row = 0;
  CPageNoList::SetUser(CPageNoList::kFirstUserNumber + row, path);
  m_list.SetItemText(row, 1, CPageNoList::NameFromAddress(path));
  m_modified = TRUE;
  UpdateClearButton(row);
}

void CPageNoDlg::Clear() {
  int last = -1;
  for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) {
    CPageNoList::SetUser(CPageNoList::kFirstUserNumber + row, std::string());
    m_list.SetItemText(row, 1, std::string());
    m_modified = TRUE;
    last = row;
  }
  if (last >= 0) UpdateClearButton(last);
}

BOOL CPageNoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_PAGELIST_BUTTON1: Assign(); return TRUE;
    case IDC_PAGELIST_BUTTON2: Clear(); return TRUE;
    case IDC_PAGELIST_BUTTON3: {
      CPageNoListDlg list(this);
      list.DoModal();
      return TRUE;
    }
    default: return CResizeDialog::OnCommand(wParam, lParam);
  }
}

BOOL CPageNoDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_PAGELIST_LIST)) {
    if (header->code == NM_DBLCLK) {
      UpdateClearButton(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
      return TRUE;
    }
    if (header->code == LVN_KEYDOWN) {
      const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(lParam);
      const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
      if (key->wVKey == kPageNoVirtualUp && selected > 0) UpdateClearButton(selected - 1);
      if (key->wVKey == kPageNoVirtualDown && selected >= 0 && selected + 1 < m_list.GetItemCount())
        UpdateClearButton(selected + 1);
      return TRUE;
    }
  }
  return CResizeDialog::OnNotify(wParam, lParam, result);
}

void CPageNoDlg::OnSize(UINT type, int cx, int cy) {
  CResizeDialog::OnSize(type, cx, cy);
  if (m_list.GetSafeHwnd() == nullptr) return;
  m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
  m_list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
}

void CPageNoDlg::OnDestroy() {
  CRect rect;
  GetWindowRect(&rect);
  RememberedSize() = CSize(rect.Width(), rect.Height());
  CResizeDialog::OnDestroy();
}

void CPageNoDlg::OnOK() {
  CResizeDialog::OnOK();
  if (m_modified && CPageNoList::Save()) KVSCall("", -1, kKvsCallPageNumbersChanged, "");
}
