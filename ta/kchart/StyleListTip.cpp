/*
 * Shows a list row's full name as a tool tip over a dialog. Create installs two handlers on the
 * tip, and both end in RowAt, which finds the row under a point by testing the row rectangles in
 * the dialog's coordinates.
 */
#include "ta/kchart/StyleListTip.h"

#include "ext/base/KVLog.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/kchart/KChartConstants.h"

using namespace kchart;

BOOL CStyleListTip::Create(CDialog* dialog, CListBox* list) {
  m_dialog = dialog;
  m_list = list;
  m_tip = std::make_unique<CToolTipCtrl>();
  if (dialog == nullptr || list == nullptr || !m_tip->Create(dialog)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStyleListTip::Create() the tip of the style list cannot be made");
    m_tip.reset();
    return FALSE;
  }
  // Names are shown as they are: an '&' in a name is no mnemonic.
  m_tip->ModifyStyle(0, TTS_NOPREFIX);
  m_tip->SetMaxTipWidth(kStyleTipMaxWidth);
  // Both handlers capture this, so the object has to stay at its address for as long as the tip
  // may call them.
  m_tip->SetHitTest([this](CPoint point, CRect* rect) {
    return RowAt(point, rect) >= 0 ? m_list->GetDlgCtrlID() : -1;
  });
  m_tip->SetNeedTextHandler([this](UINT, CPoint point) { return GetTextAt(point); });
  m_tip->Activate(TRUE);
  return TRUE;
}

int CStyleListTip::RowAt(CPoint point, CRect* rect) const {
  if (m_list == nullptr || m_dialog == nullptr) return -1;
  for (int i = 0; i < m_list->GetCount(); ++i) {
    CRect row;
    if (!m_list->GetItemRect(i, &row)) continue;
    // Row rectangles start in the list's client coordinates and go through screen coordinates to
    // the dialog's, where the point is given.
    ClientToScreen(m_list->GetSafeHwnd(), &row);
    ScreenToClient(m_dialog->GetSafeHwnd(), &row);
    if (!row.PtInRect(point)) continue;
    if (rect != nullptr) *rect = row;
    return i;
  }
  return -1;
}

std::string CStyleListTip::GetTextAt(CPoint point) const {
  const int row = RowAt(point, nullptr);
  return row >= 0 ? m_list->GetText(row) : std::string();
}
