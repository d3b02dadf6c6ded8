// The page window's page commands: renaming, ordering and deleting pages, the page tabs on or off, and the
// rotation through the pages.
#include <string>
#include <vector>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/dialogs/ChangeColOrderDlg.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/SetMultiPageRotateDlg.h"
#include "pages/dialogs/TabReNameDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/ChildViewWndClipboard.h"
#include "pages/model/MultiPageData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/WindowPlacement.h"
#include "pages/panes/PaneHost.h"

BOOL CPageViewWnd::ValidateTabName(const std::string& name, BOOL paneTab) {
  if (name.empty()) {
    kvShowMessage(IDS_TAB_NAME_EMPTY, MB_OK);
    return TRUE;
  }
  if (paneTab) {
    if (m_activeFrame == nullptr || !m_activeFrame->HasPaneNamed(name)) return FALSE;
    kvShowMessage(IDS_TAB_NAME_IN_USE, MB_OK);
    return TRUE;
  }
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || !set->HasPageNamed(name)) return FALSE;
  kvShowMessage(IDS_TAB_NAME_IN_USE, MB_OK);
  return TRUE;
}

std::string CPageViewWnd::MakeUniquePageName(const std::string& name) const {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || !set->HasPageNamed(name)) return name;
  for (int n = 1;; ++n) {
    std::string candidate = name + StrFormat("(%d)", n);
    if (!set->HasPageNamed(candidate)) return candidate;
  }
}

BOOL CPageViewWnd::RenameActivePage() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CPageData* page = GetActivePageData();
  if (page == nullptr) return FALSE;
  CTabReNameDlg dialog(page->GetName(), this, this);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  page->SetName(dialog.GetName());
  m_tabCtrl->SetItemText(m_activePage, dialog.GetName());
  m_tabCtrl->RecalcLayout();
  SetDocModified(2, TRUE, FALSE);
  return TRUE;
}

BOOL CPageViewWnd::ReorderPages(const std::vector<int>& order, int newActive) {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || static_cast<int>(order.size()) != GetPageWindowCount() || !set->ReorderPages(order))
    return FALSE;
  std::vector<std::unique_ptr<CPageSplitWnd>> splits;
  splits.reserve(order.size());
  for (int from : order) splits.push_back(std::move(m_splits[static_cast<size_t>(from)]));
  m_splits = std::move(splits);
  for (int i = 0; i < GetPageWindowCount(); ++i) m_tabCtrl->SetItemText(i, set->GetPage(i)->GetName());
  m_tabCtrl->SetCurSel(newActive);
  m_tabCtrl->RecalcLayout();
  m_activePage = newActive;
  set->SetActive(newActive);
  return TRUE;
}

BOOL CPageViewWnd::ChangePageOrder() {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  std::vector<std::string> names;
  std::vector<int> order;
  for (int i = 0; i < GetPageWindowCount(); ++i) {
    names.push_back(set->GetPage(i)->GetName());
    order.push_back(i);
  }
  CChangeColOrderDlg dialog(&names, &order, this);
  if (kvDoModal(&dialog) != IDOK || order.size() != names.size()) return FALSE;
  int newActive = m_activePage;
  for (size_t i = 0; i < order.size(); ++i) {
    const int j = order[i];
    CPageData* page = set->GetPage(j);
    if (page != nullptr && page->GetName() != names[i]) page->SetName(names[i]);
    if (j == m_activePage) newActive = static_cast<int>(i);
  }
  if (!ReorderPages(order, newActive)) return FALSE;
  // The new order is a change of the page set like any other: unmarked, it would be lost when the page closes.
  SetDocModified(2, TRUE, FALSE);
  return TRUE;
}

BOOL CPageViewWnd::DeleteActivePage() {
  if (MessageBoxA(GetSafeHwnd(), LoadString(IDS_PAGE_DELETE_ASK), LoadString(IDS_PAGE_DELETE_CAPTION), MB_OKCANCEL) !=
      IDOK)
    return FALSE;
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || GetPageWindowCount() <= 1 || GetActivePageData() == nullptr) return FALSE;
  const int a = m_activePage;
  SetFrameRotation(FALSE);
  SetPageActive(FALSE);
  if (m_activeFrame != nullptr) m_activeFrame->SetActive(FALSE);
  std::unique_ptr<CPageSplitWnd> split = std::move(m_splits[static_cast<size_t>(a)]);
  m_splits.erase(m_splits.begin() + a);
  split->MoveWindow(CRect());
  split->ShowWindow(SW_HIDE);
  split->DestroyWindow();
  m_activeFrame = nullptr;
  const int b = a == 0 ? 0 : a - 1;
  m_activePage = b;
  set->RemovePage(a);
  set->SetActive(b);
  set->SetPageCount(GetPageWindowCount());
  if (GetSplit(b) == nullptr) return TRUE;
  SwitchPage(-1, b);
  GetSplit(b)->ShowWindow(SW_SHOW);
  m_tabCtrl->DeleteItem(a);
  m_tabCtrl->SetCurSel(b);
  m_tabCtrl->RecalcLayout();
  // The last page left needs no tabs.
  if (GetPageWindowCount() == 1) SendMessage(WM_COMMAND, kCmdPageTabs, 0);
  SetDocModified(2, TRUE, FALSE);
  return TRUE;
}

BOOL CPageViewWnd::TogglePageTabs() {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return FALSE;
  set->SetShowTab(!set->GetShowTab());
  CRect client;
  GetClientRect(&client);
  PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  return TRUE;
}

BOOL CPageViewWnd::ToggleSyncSymbol() {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return FALSE;
  const BOOL on = set->GetSyncSymbol();
  // The symbol all pages followed goes at once, whatever the answer.
  if (on) set->SetCurrentSymbol(std::string());
  const std::string text = LoadString(on ? IDS_SYNC_SYMBOL_OFF_ASK : IDS_SYNC_SYMBOL_ON_ASK);
  const std::string caption = LoadString(on ? IDS_SYNC_SYMBOL_OFF_CAPTION : IDS_SYNC_SYMBOL_ON_CAPTION);
  if (MessageBoxA(GetSafeHwnd(), text, caption, MB_OKCANCEL) != IDOK) return FALSE;
  set->SetSyncSymbol(!on);
  std::string symbol;
  CPaneWnd* pane = GetActivePane();
  if (!on && pane != nullptr && pane->GetSymbol(symbol) && !symbol.empty())
    SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  return TRUE;
}

BOOL CPageViewWnd::SetPageRotation() {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CSetMultiPageRotateDlg dialog(this, set->GetRotate() ? 1 : 0, set->GetRotateTimer());
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  set->SetRotate(dialog.GetOption() == 1);
  set->SetRotateTimer(dialog.GetSeconds());
  UpdatePageRotationTimer();
  return TRUE;
}

void CPageViewWnd::UpdatePageRotationTimer() {
  CMultiPageData* set = GetMultiPageData();
  if (set != nullptr && set->GetRotate()) {
    m_pageRotationMs = static_cast<UINT>(set->GetRotateTimer()) * kPageMsPerSecond;
    SetTimer(kPageRotateTimerId, m_pageRotationMs);
  } else {
    m_pageRotationMs = 0;
    KillTimer(kPageRotateTimerId);
  }
}

void CPageViewWnd::NextPage() {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (main == nullptr || main->IsInPrintPreview()) return;
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || GetPageWindowCount() == 1 || GetActivePageData() == nullptr) return;
  const int b = set->GetActive();
  SetFrameRotation(FALSE);
  if (CPageSplitWnd* split = GetSplit(b)) {
    split->MoveWindow(CRect());
    split->ShowWindow(SW_HIDE);
  }
  const int next = b + 1 < GetPageWindowCount() ? b + 1 : 0;
  CPageSplitWnd* target = GetSplit(next);
  if (target == nullptr) return;
  SwitchPage(b, next);
  target->ShowWindow(SW_SHOW);
  m_tabCtrl->SetCurSel(next);
  SetDocModified(2, TRUE, FALSE);
}

void CPageViewWnd::OnTimer(UINT_PTR id) {
  if (id == kPageRotateTimerId)
    NextPage();
  else
    CChildViewWnd::OnTimer(id);
}

BOOL CPageViewWnd::OnPageCommand(UINT id) {
  switch (id) {
    case kCmdPageNew:
      NewPage();
      return TRUE;
    case kCmdPageInsert:
      InsertPagesFromOpenDialog();
      return TRUE;
    case kCmdPageOrder:
      ChangePageOrder();
      return TRUE;
    case kCmdPageDelete:
      DeleteActivePage();
      return TRUE;
    case kCmdPageRename:
      RenameActivePage();
      return TRUE;
    case kCmdPageTabs:
      TogglePageTabs();
      return TRUE;
    case kCmdPageNext:
      NextPage();
      return TRUE;
    case kCmdPageSyncSymbol:
      ToggleSyncSymbol();
      return TRUE;
    case kCmdPageRotation:
      SetPageRotation();
      return TRUE;
    case ID_PANE_PASTE:
    case kCmdPagePasteChoice:
      PasteFrame(id == kCmdPagePasteChoice);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CPageViewWnd::UpdatePageCommand(CCmdUI& cmdUI) {
  // The active frame gives the state of its tab commands and drawing tools.
  if (m_activeFrame != nullptr && m_activeFrame->UpdateTabCommand(cmdUI)) return TRUE;
  CMultiPageData* set = GetMultiPageData();
  // Every page command leaves a system page set, a locked one and a rotating one alone.
  const BOOL editable = set != nullptr && !set->GetSystem() && !set->GetLock() && !set->GetRotate();
  const int pages = set != nullptr ? set->GetPageCount() : 0;
  switch (cmdUI.m_nID) {
    case kCmdPageNew:
    case kCmdPageInsert:
      cmdUI.Enable(editable && pages < kMaxPagesPerSet);
      return TRUE;
    case kCmdPageOrder:
    case kCmdPageDelete:
      cmdUI.Enable(editable && pages >= 2);
      return TRUE;
    case kCmdPageRename:
      cmdUI.Enable(editable);
      return TRUE;
    case ID_PANE_PASTE:
    case kCmdPagePasteChoice:
      cmdUI.Enable(m_doc != nullptr && m_doc->IsPageDocument() && m_activeFrame != nullptr &&
                   !m_activeFrame->IsRotating() && set != nullptr && !set->GetLock() && IsClipboardDataAvailable());
      return TRUE;
    case kCmdPageTabs:
      cmdUI.Enable(editable && pages <= 1);
      cmdUI.SetCheck(set != nullptr && set->GetShowTab() ? 1 : 0);
      return TRUE;
    case kCmdPageSyncSymbol:
      cmdUI.Enable(editable);
      cmdUI.SetCheck(set != nullptr && set->GetSyncSymbol() ? 1 : 0);
      return TRUE;
    case kCmdPageRotation:
      cmdUI.Enable(set != nullptr && !set->GetSystem() && !set->GetLock() && pages != 1);
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CPageViewWnd::OnPageTabMenu(CPoint point) {
  CMultiPageData* set = GetMultiPageData();
  CMenu menu;
  menu.CreatePopupMenu();
  const int tabs = m_tabCtrl->GetItemCount();
  const int current = m_tabCtrl->GetCurSel();
  for (int i = 0; i < tabs; ++i)
    menu.AppendMenu(MF_STRING | (i == current ? MF_CHECKED : 0), static_cast<UINT>(i + 1), m_tabCtrl->GetItemText(i));
  menu.AppendMenu(MF_SEPARATOR);
  std::vector<std::pair<UINT, UINT>> rows;
  const PaneServices& services = GetPaneServices();
  const int state = services.tradeBarState ? services.tradeBarState() : 0;
  if (m_doc != nullptr && set != nullptr && state == kTradeBarStatePageCommands) {
    for (const auto& [text, command] : kPageTabMenuRows) {
      const std::string caption = LoadString(text);
      if (command == 0 || caption.empty()) {
        menu.AppendMenu(MF_SEPARATOR);
        continue;
      }
      CCmdUI ui;
      ui.m_nID = command;
      // The rows follow the commands' own item states.
      if (!UpdatePageCommand(ui)) ui.m_enabled = FALSE;
      const UINT position = static_cast<UINT>(menu.GetMenuItemCount());
      menu.AppendMenu(MF_STRING | (ui.m_enabled ? 0 : MF_GRAYED) | (ui.m_checked ? MF_CHECKED : 0), position, caption);
      rows.emplace_back(position, command);
    }
  }
  CPoint screen = point;
  ClientToScreen(GetSafeHwnd(), &screen);
  const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  for (const auto& [position, command] : rows) {
    if (position != chosen) continue;
    SendMessage(WM_COMMAND, command, 0);
    return 0;
  }
  if (chosen >= 1 && static_cast<int>(chosen) <= tabs && static_cast<int>(chosen) - 1 != current) {
    m_tabCtrl->SetCurSel(static_cast<int>(chosen) - 1);
    SendMessage(WM_PAGE_TAB_CHANGED, chosen - 1, static_cast<LPARAM>(current));
  }
  return 0;
}
