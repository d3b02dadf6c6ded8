/*
 * Keeps one table window stretched over its client area and passes work on to it. Sizes, font
 * commands, the reload command and print requests all end in calls or messages to that table,
 * while other commands go to the base class.
 */
#include "pages/modules/FXTableViewWnd.h"

#include "platform/ui/Menu.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PrintDialog.h"

int CFXTableViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_table.Create("", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kTableId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFXTableViewWnd::OnCreate() the table cannot be made");
    return -1;
  }
  return 0;
}

void CFXTableViewWnd::OnSize(UINT type, int cx, int cy) {
  CChildViewWnd::OnSize(type, cx, cy);
  // A minimised window reports a size of 0 by 0; the table then keeps its last size.
  if (cx <= 0 || cy <= 0 || m_table.GetSafeHwnd() == nullptr) return;
  m_table.MoveWindow(0, 0, cx, cy);
}

BOOL CFXTableViewWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (m_table.GetSafeHwnd() != nullptr) {
    switch (LOWORD(wParam)) {
      case ID_FONT_LARGER:
      case ID_FONT_SMALLER:
      case ID_FONT_DEFAULT:
        // SendMessage returns only after the table has handled the command.
        m_table.SendMessage(WM_COMMAND, wParam, lParam);
        return TRUE;
      case kCmdReload:
        m_table.SendMessage(WM_PANE_RELOAD, 0, 0);
        return TRUE;
      default:
        break;
    }
  }
  return CChildViewWnd::OnCommand(wParam, lParam);
}

BOOL CFXTableViewWnd::UpdateCommand(CCmdUI& cmdUI) {
  if (cmdUI.m_nID == kCmdReload) {
    cmdUI.Enable(TRUE);
    return TRUE;
  }
  BOOL enabled = FALSE;
  // The table decides about the font commands. Before it has a window, or for an id it does not
  // take, cmdUI stays untouched.
  if (m_table.GetSafeHwnd() == nullptr || !m_table.IsFontCmdEnabled(cmdUI.m_nID, &enabled)) return FALSE;
  cmdUI.Enable(enabled);
  return TRUE;
}

void CFXTableViewWnd::PrintView(CDC* dc, int printRange, int /*orientation*/, CPrintInfo* info) {
  if (info != nullptr)
    m_table.PrintTable(dc, printRange, info->m_nCurPage, info->GetMaxPage());
  else
    m_table.PrintTable(dc, printRange, 0, 0);
}
