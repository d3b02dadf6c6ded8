/*
 * Runs the life of a text page window: it registers for market notifications, calls the content
 * hooks in a fixed order, and paints through an offscreen bitmap. OnCreate registers, builds the
 * controls and then binds the data; OnDestroy undoes this before the base class finishes.
 * WindowProc turns the pane and market messages into calls of the same hooks.
 */
#include "web/TextViewWnd.h"

#include <algorithm>
#include <iterator>

#include "config/ColorSet.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "pages/modules/LinkViewConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageWindowConstants.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OffscreenDC.h"

CTextViewWnd::CTextViewWnd() = default;

CTextViewWnd::~CTextViewWnd() = default;

int CTextViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  m_registered = g_pStockMgr != nullptr && g_pStockMgr->AddNotifyWnd(GetSafeHwnd()) ? TRUE : FALSE;
  if (!m_registered) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTextViewWnd: no stock manager to register with");
  // Without registration or controls the window is refused. The result of BindData is not tested,
  // so a page without data still opens.
  if (!m_registered || !CreateHtmlCtrl()) return -1;
  BindData();
  return 0;
}

void CTextViewWnd::OnDestroy() {
  UnbindData();
  ReleaseHtmlCtrl();
  // The manager may already be gone at shutdown, hence the test.
  if (m_registered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_registered = FALSE;
  CChildViewWnd::OnDestroy();
}

void CTextViewWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  CColorSet* colors = GetWndColorSet(this);
  const COLORREF back = colors != nullptr ? colors->GetColor(kColorBack) : RGB(0, 0, 0);
  CDC* memory = COffscreenDC::Shared().GetDC(client.Size(), true);
  // Without an offscreen bitmap the page is drawn straight to the window, and the final copy is
  // skipped.
  CDC* target = memory != nullptr ? memory : &dc;
  target->FillSolidRect(client, back);
  Paint(target);
  if (memory != nullptr) dc.BitBlt(0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
}

LRESULT CTextViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_COLORS_CHANGED:
      ApplyStyle();
      return 0;
    case WM_PANE_RELOAD:
      // Data is requested before the content is rebuilt.
      RequestData();
      Reload();
      return 0;
    case WM_HQ_DATA_NOTIFY:
      OnHQDataNotify(wParam, lParam);
      return 0;
    default:
      return CChildViewWnd::WindowProc(message, wParam, lParam);
  }
}

BOOL CTextViewWnd::UpdateCommand(CCmdUI& cmdUI) {
  const UINT id = cmdUI.m_nID;
  if (id == kCmdReload) {
    cmdUI.Enable(TRUE);
    return TRUE;
  }
  // The page window's commands (split, merge, tabs, links ...) have nothing to act on in a text page.
  const bool pageCommand = (id >= kCmdPageSplitFirst && id <= kCmdPageSplitLast) ||
                           std::find(std::begin(kLinkViewPageCommands), std::end(kLinkViewPageCommands), id) !=
                               std::end(kLinkViewPageCommands);
  if (!pageCommand) return CChildViewWnd::UpdateCommand(cmdUI);
  cmdUI.Enable(FALSE);
  // TRUE marks the command as handled, so the base class cannot enable it again.
  return TRUE;
}
