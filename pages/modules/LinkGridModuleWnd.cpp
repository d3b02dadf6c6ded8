#include "pages/modules/LinkGridModuleWnd.h"

#include <algorithm>
#include <iterator>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/LinkGridConstants.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "pages/modules/LinkViewConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Menu.h"

CLinkGridModuleWnd::CLinkGridModuleWnd() = default;

void CLinkGridModuleWnd::SetLinkGrid(CKVLinkGridWnd* grid, const char* windowClass) {
  m_linkGrid = grid;
  m_windowClass = windowClass;
}

int CLinkGridModuleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  const char* name = GetRuntimeClass()->m_lpszClassName;
  if (g_pStockMgr == nullptr || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::OnCreate() cannot register with the stock manager", name);
    return -1;
  }
  if (m_linkGrid == nullptr || !m_linkGrid->Create(m_windowClass, "", WS_CHILD | WS_VISIBLE, CRect(), this, kLinkViewGridId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s::OnCreate() the link grid cannot be made", name);
    return -1;
  }
  m_fontSize.ResetSize();
  if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->BroadcastListID(0, nullptr);
  ReloadLinks();
  return 0;
}

void CLinkGridModuleWnd::ApplyFont() {
  if (m_linkGrid == nullptr) return;
  const int size = CFontMgr2::GetMaxFontSize();
  m_linkGrid->SetFontSizes(size, size);
}

BOOL CLinkGridModuleWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* record = reinterpret_cast<const LinkGridNotify*>(lParam);
  if (record == nullptr || record->hdr.idFrom != kLinkViewGridId) return CChildViewWnd::OnNotify(wParam, lParam, result);
  OpenLink(record->index);
  if (result != nullptr) *result = 0;
  return TRUE;
}

void CLinkGridModuleWnd::OnDestroy() {
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  CChildViewWnd::OnDestroy();
}

void CLinkGridModuleWnd::OnSize(UINT type, int cx, int cy) {
  CChildViewWnd::OnSize(type, cx, cy);
  if (cx != 0 && cy != 0 && m_linkGrid != nullptr) ShowAndMoveWindow(m_linkGrid, 0, 0, cx, cy);
}

void CLinkGridModuleWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (m_linkGrid != nullptr) m_linkGrid->OnKey(ch);
  CChildViewWnd::OnKeyDown(ch, repeat, flags);
}

BOOL CLinkGridModuleWnd::PreTranslateMessage(MSG* msg) {
  // A space moves the highlight; the base would take it for the symbol entry.
  if (msg != nullptr && msg->message == WM_CHAR && msg->wParam == VK_SPACE) return FALSE;
  return CChildViewWnd::PreTranslateMessage(msg);
}

BOOL CLinkGridModuleWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case ID_FONT_LARGER:
      m_fontSize.Enlarge();
      return TRUE;
    case ID_FONT_SMALLER:
      m_fontSize.Shrink();
      return TRUE;
    case ID_FONT_DEFAULT:
      m_fontSize.ResetSize();
      return TRUE;
    default:
      return CChildViewWnd::OnCommand(wParam, lParam);
  }
}

BOOL CLinkGridModuleWnd::UpdateCommand(CCmdUI& cmdUI) {
  const UINT id = cmdUI.m_nID;
  const bool ruled = (id >= ID_FONT_LARGER && id <= ID_FONT_DEFAULT) || id == kCmdReload ||
                     (id >= kCmdLinkViewComboFirst && id <= kCmdLinkViewComboLast) ||
                     (id >= kCmdPageSplitFirst && id <= kCmdPageSplitLast) ||
                     std::find(std::begin(kLinkViewPageCommands), std::end(kLinkViewPageCommands), id) !=
                         std::end(kLinkViewPageCommands);
  if (!ruled) return FALSE;
  cmdUI.Enable(FALSE);
  return TRUE;
}

void CLinkGridModuleWnd::ApplyGridColors(CWnd* owner, CKVLinkGridWnd& grid) {
  CColorSet* colors = GetWndColorSet(owner);
  if (colors == nullptr) return;
  grid.SetColors(colors->GetActiveStyle(), colors->GetColor(kLinkViewColorBack),
                   colors->GetColor(kLinkViewColorCaption), colors->GetColor(kLinkViewColorCaptionBorder),
                   colors->GetColor(kLinkViewColorText), kLinkViewSpareValue, colors->GetColor(kLinkViewColorCellFill),
                   colors->GetColor(kLinkViewColorCellBorder), colors->GetColor(kLinkViewColorSpareA),
                   colors->GetColor(kLinkViewColorSpareB), colors->GetColor(kLinkViewColorSelected));
}

BOOL CLinkGridModuleWnd::TakeLinkPageNotice(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      if (wParam == kHqsGroupType || wParam == kHqsGroup) ReloadLinks();
      return TRUE;
    case WM_PANE_COLORS_CHANGED:
      if (m_linkGrid != nullptr) ApplyGridColors(this, *m_linkGrid);
      return TRUE;
    case WM_PANE_RELOAD:
    case WM_SECTOR_NOTIFY:
      return TRUE;
    default:
      return FALSE;
  }
}
