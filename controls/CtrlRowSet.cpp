/*
 * Finds and replaces row items by id, passes their flags on to the dialog's windows and stacks the
 * rows. ApplyStates moves nothing, so hiding or showing a control changes the spacing only at the
 * next Arrange. Arrange gives each row the rectangle that the rows above it left.
 */
#include "controls/CtrlRowSet.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/ui/Dialog.h"

CCtrlRowItem CCtrlRowSet::FindItem(int id) const {
  for (const CCtrlRowLayout& row : m_rows)
    for (const CCtrlRowItem& item : row.GetItems())
      if (item.GetID() == id) return item;
  return CCtrlRowItem();
}

void CCtrlRowSet::SetItem(const CCtrlRowItem& item) {
  for (CCtrlRowLayout& row : m_rows)
    for (CCtrlRowItem& mine : row.GetItems())
      if (mine.GetID() == item.GetID()) mine = item;
}

BOOL CCtrlRowSet::ApplyStates(CDialog* dialog) const {
  for (const CCtrlRowLayout& row : m_rows) {
    for (const CCtrlRowItem& item : row.GetItems()) {
      CWnd* control = dialog != nullptr ? dialog->GetDlgItem(item.GetID()) : nullptr;
      if (control == nullptr || control->GetSafeHwnd() == nullptr) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCtrlRowSet::ApplyStates: control %d is missing", item.GetID());
        return FALSE;
      }
      control->EnableWindow(item.IsEnabled());
      control->ShowWindow(item.IsVisible() ? SW_SHOW : SW_HIDE);
    }
  }
  return TRUE;
}

int CCtrlRowSet::Arrange(const CRect& rect, CDialog* dialog) {
  CRect left = rect;
  for (CCtrlRowLayout& row : m_rows) {
    // A row's height is taken off even when its controls did not fit. Once nothing is left, the
    // rows below are not arranged and their controls stay where they were.
    left.top += row.Arrange(left, dialog);
    if (left.IsRectEmpty()) return 0;
  }
  return left.Height();
}
