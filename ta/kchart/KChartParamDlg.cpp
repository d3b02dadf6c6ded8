/*
 * Shows the items of a CKChartParamData object in a list box and passes the picked position back
 * to that object. The template holds the frame and the two buttons; the list box is created during
 * initialisation, filled, and then measured so that the window can shrink around it. Selection
 * changes reach the data at once, but nothing here calls ApplyTo, so chart settings change only if
 * the dialog's user does that.
 */
#include "ta/kchart/KChartParamDlg.h"

#include <string>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartParamData.h"

using namespace kchart;

CKChartParamDlg::CKChartParamDlg(CWnd* parent) : CDialog(IDD_KCHART_PARAM, parent) {}

void CKChartParamDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kParamDlgWidth, kParamDlgHeight);
  tpl.Static(IDC_KPARAM_FRAME, std::string(),
             CRect(kParamDlgListLeft - kParamDlgFrameMargin, kParamDlgListTop - kParamDlgFrameMargin,
                   kParamDlgListRight + kParamDlgFrameMargin, kParamDlgListBottom + kParamDlgFrameMargin));
  // Buttons are placed leftwards from the frame's right edge: with right 200, width 50 and margin
  // 5, Cancel spans 150-200 and OK 95-145.
  const int right = kParamDlgListRight + kParamDlgFrameMargin;
  const int bottom = kParamDlgButtonTop + kParamDlgButtonHeight;
  tpl.Button(IDOK, LoadString(IDS_KCHART_DLG_OK),
             CRect(right - 2 * kParamDlgButtonWidth - kParamDlgFrameMargin, kParamDlgButtonTop,
                   right - kParamDlgButtonWidth - kParamDlgFrameMargin, bottom),
             BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_KCHART_DLG_CANCEL),
             CRect(right - kParamDlgButtonWidth, kParamDlgButtonTop, right, bottom));
}

BOOL CKChartParamDlg::OnInitDialog() {
  if (!CDialog::OnInitDialog()) return FALSE;
  if (!m_list.CreateListBox(this, IDC_KPARAM_LIST,
                            CRect(kParamDlgListLeft, kParamDlgListTop, kParamDlgListRight, kParamDlgListBottom))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKChartParamDlg::OnInitDialog() the list cannot be created");
    return FALSE;
  }
  // Filling comes first because the fitting step measures the items in the list.
  FillList();
  FitListToItems();
  GotoDlgCtrl(&m_list);
  return TRUE;
}

void CKChartParamDlg::FillList() {
  std::vector<std::string> items;
  std::string caption;
  int index = -1;
  // Prepare is not called here, so the items must already be built. Without data the caption and
  // list stay empty.
  if (m_data != nullptr) {
    m_data->GetItems(&items);
    caption = m_data->GetCaption();
    index = m_data->GetSelIndex();
  }
  SetWindowText(caption);
  m_list.ResetContent();
  for (const std::string& item : items) m_list.AddString(item);
  m_list.SetCurSel(index);  // an index outside the list selects nothing
}

CRect CKChartParamDlg::ChildRect(int id) const {
  CRect rect;
  if (CWnd* child = GetDlgItem(id)) {
    child->GetWindowRect(&rect);
    // MoveWindow places a child in its parent's client coordinates, hence the conversion from
    // screen coordinates.
    ScreenToClient(GetSafeHwnd(), &rect);
  }
  return rect;
}

void CKChartParamDlg::FitListToItems() {
  const int count = m_list.GetCount();
  int total = 0;
  for (int i = 0; i < count; ++i) total += m_list.GetItemHeight(i);
  if (count == 0 || total == 0) return;
  const int last = m_list.GetItemHeight(count - 1);
  const CRect list = ChildRect(IDC_KPARAM_LIST);
  const CRect frame = ChildRect(IDC_KPARAM_FRAME);
  const int margin = list.top - frame.top;
  int removed = 0;
  int listHeight = list.Height();
  // Shrinks only when more than three rows would stay blank, and keeps one spare row. With height
  // 200 and five rows of 16, 120 exceeds 48, so the list becomes 96 high and 104 is removed.
  if (list.Height() - total > 3 * last) {
    listHeight = total + last;
    removed = list.Height() - last - total;
    m_list.MoveWindow(list.left, list.top, list.Width(), listHeight);
  }
  // The frame is refitted even when the list keeps its height, with the top margin repeated below.
  if (CWnd* frameWnd = GetDlgItem(IDC_KPARAM_FRAME))
    frameWnd->MoveWindow(frame.left, frame.top, frame.Width(), 2 * margin + listHeight);
  if (removed == 0) return;
  // Buttons and window bottom move up by the same amount, preserving the spacing between them.
  for (int id : {IDOK, IDCANCEL}) {
    const CRect button = ChildRect(id);
    if (CWnd* wnd = GetDlgItem(id)) wnd->MoveWindow(button.left, button.top - removed, button.Width(), button.Height());
  }
  CRect window;
  GetWindowRect(&window);
  MoveWindow(window.left, window.top, window.Width(), window.Height() - removed);
}

BOOL CKChartParamDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_KPARAM_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
    OnSelChange();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CKChartParamDlg::OnSelChange() {
  // With no selection GetCurSel gives -1, so SetSelIndex implementations must accept it.
  if (m_data != nullptr) m_data->SetSelIndex(m_list.GetCurSel());
}

void CKChartParamDlg::OnOK() {
  // A typed number selects its item without telling the dialog: the selection reaches the data here.
  OnSelChange();
  CDialog::OnOK();
}
