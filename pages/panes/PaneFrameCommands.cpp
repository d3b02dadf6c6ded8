// The pane frame's own commands: adding, closing, renaming and reordering tabs, the tab strip, MultiSync, the
// drawing tools, their item states and the tab menu.
#include <memory>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/ListID.h"
#include "pages/dialogs/ChangeColOrderDlg.h"
#include "pages/dialogs/TabReNameDlg.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrameRotation.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/WindowPlacement.h"

namespace {
// The questions of MultiSync: turning it on, turning it off (text, caption).
constexpr UINT IDS_MULTISYNC_ON_ASK = 59001;
constexpr UINT IDS_MULTISYNC_ON_CAPTION = 59000;
constexpr UINT IDS_MULTISYNC_OFF_ASK = 59003;
constexpr UINT IDS_MULTISYNC_OFF_CAPTION = 59002;

BOOL AskOkCancel(CWnd* owner, UINT text, UINT caption) {
  return MessageBoxA(owner->GetSafeHwnd(), LoadString(text), LoadString(caption), MB_OKCANCEL) == IDOK;
}
}  // namespace

// Two kinds of rotation block editing here: the page set's own (GetRotate) and this frame's tab
// rotation (IsRotating). A missing page view or page set also answers FALSE. UpdateTabCommand
// builds the add, close, rename, reorder and strip states on this answer, while MultiSync and the
// rotation settings use tests of their own.
BOOL CPaneFrame::CanEditTabs() const {
  CMultiPageData* set = GetPageView() != nullptr ? GetPageView()->GetSitePageSet() : nullptr;
  return set != nullptr && !set->GetSystem() && !set->GetLock() && !set->GetRotate() && !IsRotating();
}

// A tab lives in four places that share one index: the pane set (which owns the data),
// m_arrPaneData (raw pointers to that data), m_arrPanes (the windows) and the tab strip. AddTab,
// CloseTab and ReorderTabs must keep all four in step, or a tab would show another tab's pane.
BOOL CPaneFrame::AddTab() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CMultiPageData* pageSet = GetPageView() != nullptr ? GetPageView()->GetSitePageSet() : nullptr;
  CMultiPaneDataSet* set = GetPaneSet();
  if (pageSet == nullptr || set == nullptr || GetPageData() == nullptr) return FALSE;
  if (pageSet->CheckPaneLimit(1)) return FALSE;
  auto data = std::make_unique<CPaneData>();
  data->ResetAll();
  data->SetModeNo(PM_NONE);
  // The new pane starts with the rectangle and link group of the current one; without a current
  // pane the values of ResetAll stay.
  if (CPaneData* current = GetCurPaneData()) {
    data->SetRect(current->GetRect());
    data->SetSyncID(current->GetSyncID());
  }
  // The window is made before any list is touched, so a failure here leaves the frame as it was
  // and the new data is freed on return.
  std::unique_ptr<CPaneWnd> pane = CreatePaneWindow(PM_NONE, FALSE);
  if (!pane) return FALSE;
  // The new tab goes right after the current one: with tab 1 current it becomes tab 2, and with no
  // current tab (-1) it becomes tab 0.
  const int index = GetCurTab() + 1;
  // The raw pointer has to be taken before the move below, which leaves data empty.
  CPaneData* raw = data.get();
  set->GetPanes().insert(set->GetPanes().begin() + index, std::move(data));
  m_arrPaneData.insert(m_arrPaneData.begin() + index, raw);
  m_arrPanes.insert(m_arrPanes.begin() + index, std::move(pane));
  // GetPane(index) finds the new pane only because its window was inserted first.
  m_pTabCtrl->InsertItem(index, GetPane(index)->GetCaption(TRUE));
  m_pTabCtrl->SetCurSel(index);
  RecalcLayout();
  SetDocModified(2, FALSE, FALSE);
  SelectTab(index, FALSE);
  ShowTabStrip();
  RecalcLayout();
  // The new tab gets its mode at once.
  PostMessage(WM_COMMAND, ID_PANE_MODE_WIZARD, 0);
  return TRUE;
}

BOOL CPaneFrame::CloseTab() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  if (!AskOkCancel(this, IDS_TAB_CLOSE_ASK, IDS_TAB_CLOSE_CAPTION)) return FALSE;
  CMultiPaneDataSet* set = GetPaneSet();
  if (set == nullptr || GetTabCount() <= 1) return FALSE;
  const int current = GetCurTab();
  if (current < 0 || current >= GetTabCount()) return FALSE;
  // Moving the window out keeps it alive past the erase below, so that its drawing tool can first
  // be ended and detached from the tool manager.
  std::unique_ptr<CPaneWnd> old = std::move(m_arrPanes[static_cast<size_t>(current)]);
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  if (CToolPaneBase* tool = old ? old->GetToolPane() : nullptr; tool != nullptr && tools != nullptr) {
    tools->EndCurTool(tool);
    tools->AttachToolPane(tool, FALSE);
  }
  m_arrPanes.erase(m_arrPanes.begin() + current);
  m_arrPaneData.erase(m_arrPaneData.begin() + current);
  m_pTabCtrl->DeleteItem(current);
  // The window is handed to Retire while its data still exists. The pane set, which owns the data,
  // drops it last, after the raw pointer has left m_arrPaneData.
  Retire(std::move(old));
  set->GetPanes().erase(set->GetPanes().begin() + current);
  // The left neighbour takes over: closing tab 3 selects tab 2. Closing tab 0 selects the new tab
  // 0, which was tab 1 before.
  const int next = current == 0 ? 0 : current - 1;
  set->SetActive(next);
  ShowTabStrip();
  RecalcLayout();
  SetDocModified(2, TRUE, FALSE);
  SelectTab(next, TRUE);
  m_pTabCtrl->SetCurSel(next);
  return TRUE;
}

BOOL CPaneFrame::RenameTab() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CPaneWnd* pane = GetCurPane();
  CPaneData* data = GetCurPaneData();
  if (pane == nullptr || data == nullptr) return FALSE;
  CTabReNameDlg dialog(pane->GetCaption(TRUE), this, this);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  data->SetPaneName(dialog.GetName());
  // The strip keeps its own copy of the text, so it is set beside the pane data and laid out again
  // for the new width.
  m_pTabCtrl->SetItemText(GetCurTab(), dialog.GetName());
  m_pTabCtrl->RecalcLayout();
  SetDocModified(2, TRUE, FALSE);
  return TRUE;
}

// The dialog edits both lists in place: afterwards order[i] is the old index of the tab that now
// stands at i, and names[i] is its text.
BOOL CPaneFrame::ReorderTabs() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CMultiPaneDataSet* set = GetPaneSet();
  if (set == nullptr) return FALSE;
  std::vector<std::string> names;
  std::vector<int> order;
  for (int i = 0; i < GetTabCount(); ++i) {
    names.push_back(GetPane(i)->GetCaption(TRUE));
    order.push_back(i);
  }
  CChangeColOrderDlg dialog(&names, &order, this);
  dialog.SetInitialSelection(GetCurTab());
  // Both lists are walked with one index below, so they must still have the same length.
  if (kvDoModal(&dialog) != IDOK || order.size() != names.size()) return FALSE;
  const int current = GetCurTab();
  int newCurrent = current;
  // This loop runs before anything moves, so j still addresses the old positions. Example: with
  // tab 1 current and order {2, 0, 1}, the old index 1 is found at i = 2, and newCurrent becomes
  // 2.
  for (size_t i = 0; i < order.size(); ++i) {
    const int j = order[i];
    // A name is stored only where it differs from the caption shown, so a tab that was merely
    // moved gets no explicit name.
    if (names[i] != GetPane(j)->GetCaption(TRUE)) GetPaneData(j)->SetPaneName(names[i]);
    if (j == current) newCurrent = static_cast<int>(i);
  }
  // The lists are rebuilt from the listed indices alone, so this runs only when there are as many
  // of them as panes in the set; a shorter list would drop panes.
  if (static_cast<int>(order.size()) == set->GetPaneCount()) {
    CMultiPaneDataSet::PaneArray panes;
    std::vector<std::unique_ptr<CPaneWnd>> windows;
    std::vector<CPaneData*> data;
    for (int j : order) {
      panes.push_back(std::move(set->GetPanes()[static_cast<size_t>(j)]));
      windows.push_back(std::move(m_arrPanes[static_cast<size_t>(j)]));
      // A raw pointer may simply be copied: moving the owning pointer in the pane set does not
      // change the address of the pane data.
      data.push_back(m_arrPaneData[static_cast<size_t>(j)]);
    }
    set->GetPanes() = std::move(panes);
    m_arrPanes = std::move(windows);
    m_arrPaneData = std::move(data);
  }
  for (size_t i = 0; i < names.size(); ++i) m_pTabCtrl->SetItemText(static_cast<int>(i), names[i]);
  set->SetActive(newCurrent);
  m_pTabCtrl->SetCurSel(newCurrent);
  m_pTabCtrl->RecalcLayout();
  // The order of the tabs is a view matter: the document stays unmodified.
  return TRUE;
}

// The strip can be switched only in a frame with a single tab; with more tabs the call is refused,
// and UpdateTabCommand disables the item to match.
BOOL CPaneFrame::ToggleTabStrip() {
  CMultiPaneDataSet* set = GetPaneSet();
  if (set == nullptr || GetTabCount() > 1) return FALSE;
  set->SetShowTab(!set->GetShowTab());
  ShowTabStrip();
  RecalcLayout();
  SetDocModified(2, TRUE, FALSE);
  return TRUE;
}

BOOL CPaneFrame::SelectDrawingTool(UINT id) { return SelectPaneDrawingTool(this, GetCurPane(), id); }

// Uses nothing but the given host and pane, no member of the frame. The tool type is the command's
// distance from ID_DRAW_TOOL_FIRST, so the fourth command after it gives type 4. FALSE means that
// no tool was changed.
BOOL CPaneFrame::SelectPaneDrawingTool(CWnd* host, CPaneWnd* pane, UINT id) {
  IPaneMainFrame* main = GetPaneMainFrame(host);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  // A tool manager can only come from a main frame, so past this test main is not null either.
  if (pane == nullptr || tools == nullptr) return FALSE;
  const int type = static_cast<int>(id - ID_DRAW_TOOL_FIRST);
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  // The first command is left out of the toggle: choosing it again runs through the normal path
  // below. Putting a tool down needs no usability test, so it works on a pane that could not take
  // the tool.
  if (id != ID_DRAW_TOOL_FIRST && tools->GetCurToolType() == type) {
    // A second click on the current tool puts it down.
    main->HideInspector(TRUE);
    tools->SetCurToolType(kToolTypeNone);
    ::SetCursor(arrow);
    return TRUE;
  }
  CToolPaneBase* tool = pane->GetToolPane();
  // The first command needs no tool pane; the others need one that accepts the type.
  if (id != ID_DRAW_TOOL_FIRST && (tool == nullptr || !tool->IsToolUsable(type))) return FALSE;
  tools->SetCurToolType(type);
  if (CPaneData* data = pane->GetPaneData()) data->SetActiveToolCommand(static_cast<int>(id));
  CColorSet* colors = GetWndColorSet(host);
  // The cursor resource is counted from the colour set's base id. The first command, a missing
  // colour set and a cursor that fails to load all end with the arrow.
  HCURSOR cursor = id == ID_DRAW_TOOL_FIRST || colors == nullptr
                       ? arrow
                       : LoadCursorResource(colors->GetCursorBaseID() + static_cast<int>(id) - 7151);
  ::SetCursor(cursor != nullptr ? cursor : arrow);
  // Sent last, so that the pane gets the message with the inspector already the current tool.
  if (id == ID_DRAW_TOOL_INSPECTOR) pane->SendMessage(WM_PANE_CHILD_CMD, kToolTypeInspector, 1);
  return TRUE;
}

// The check mark follows the tool manager, not the pane, so an item can be checked and disabled at
// once when the current tool does not suit this pane.
void CPaneFrame::UpdatePaneDrawingTool(const CWnd* host, CPaneWnd* pane, CCmdUI& cmdUI) {
  const int type = static_cast<int>(cmdUI.m_nID - ID_DRAW_TOOL_FIRST);
  CToolPaneBase* tool = pane != nullptr ? pane->GetToolPane() : nullptr;
  IPaneMainFrame* main = GetPaneMainFrame(host);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  cmdUI.Enable(tool != nullptr && (cmdUI.m_nID == ID_DRAW_TOOL_FIRST || tool->IsToolUsable(type)));
  cmdUI.SetCheck(tools != nullptr && tools->GetCurToolType() == type ? 1 : 0);
}

// TRUE says that the id belongs to this frame, not that the command succeeded: a refused or
// cancelled command also answers TRUE. FALSE is left for foreign ids.
BOOL CPaneFrame::OnTabCommand(UINT id) {
  if (id >= ID_DRAW_TOOL_FIRST && id <= ID_DRAW_TOOL_LAST) {
    SelectDrawingTool(id);
    return TRUE;
  }
  switch (id) {
    case ID_PANE_PASTE_INSERT:
      AddTab();
      return TRUE;
    case ID_TAB_CLOSE:
      CloseTab();
      return TRUE;
    case ID_TAB_RENAME:
      RenameTab();
      return TRUE;
    case ID_TAB_REORDER:
      ReorderTabs();
      return TRUE;
    case ID_TAB_STRIP:
      ToggleTabStrip();
      return TRUE;
    case ID_TAB_MULTISYNC:
      ToggleMultiSync();
      return TRUE;
    case ID_TAB_ROTATE_NEXT:
      RotateNext();
      return TRUE;
    case ID_TAB_ROTATION:
      SetTabRotation(this);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CPaneFrame::ToggleMultiSync() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CMultiPaneDataSet* set = GetPaneSet();
  if (set == nullptr) return FALSE;
  // The state before the switch; it picks the question, and its opposite is stored after OK.
  const BOOL on = set->GetMultiSync();
  if (on) set->SetFrameSymbol(std::string());
  if (!AskOkCancel(this, on ? IDS_MULTISYNC_OFF_ASK : IDS_MULTISYNC_ON_ASK,
                   on ? IDS_MULTISYNC_OFF_CAPTION : IDS_MULTISYNC_ON_CAPTION))
    return FALSE;
  set->SetMultiSync(!on);
  CPaneData* data = GetCurPaneData();
  CModeData* mode = data != nullptr ? data->GetCurModeData() : nullptr;
  const CListID* list = mode != nullptr ? mode->GetListID(0) : nullptr;
  std::string symbol;
  // GetPageView gives only the site interface, so the window behind it is reached by a cast, which
  // may yield null.
  CWnd* page = dynamic_cast<CWnd*>(GetPageView());
  // The list goes to the page before the symbol. SendMessage returns only after the page has
  // handled it, so the text pointers passed need to live no longer than the call.
  if (list != nullptr && page != nullptr) {
    page->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(list), reinterpret_cast<LPARAM>(list->GetText().c_str()));
    mode->GetSymbolID(symbol);
    page->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  }
  // Also reached without a list or a page window, as symbol is then never filled.
  if (symbol.empty()) {
    m_pTabCtrl->SetDeleteStr(std::string());
    UpdateSymbolCaption(FALSE);
  }
  return TRUE;
}

BOOL CPaneFrame::UpdateTabCommand(CCmdUI& cmdUI) {
  const UINT id = cmdUI.m_nID;
  if (id >= ID_DRAW_TOOL_FIRST && id <= ID_DRAW_TOOL_LAST) {
    UpdatePaneDrawingTool(this, GetCurPane(), cmdUI);
    return TRUE;
  }
  const int tabs = GetTabCount();
  switch (id) {
    case ID_PANE_PASTE_INSERT:
      cmdUI.Enable(CanEditTabs() && GetPageData() != nullptr && tabs < kMaxFrameTabs);
      return TRUE;
    case ID_TAB_REORDER:
    case ID_TAB_CLOSE:
      cmdUI.Enable(CanEditTabs() && tabs > 1);
      return TRUE;
    case ID_TAB_RENAME:
      cmdUI.Enable(CanEditTabs());
      return TRUE;
    case ID_TAB_STRIP:
      cmdUI.Enable(CanEditTabs() && tabs == 1);
      cmdUI.SetCheck(IsTabStripShown() ? 1 : 0);
      return TRUE;
    case ID_TAB_ROTATION:
      cmdUI.Enable(CanSetTabRotation(this));
      return TRUE;
    // Unlike CanEditTabs this does not ask IsRotating, so MultiSync stays available while the
    // frame's own tabs rotate.
    case ID_TAB_MULTISYNC: {
      CMultiPageData* set = GetPageView() != nullptr ? GetPageView()->GetSitePageSet() : nullptr;
      cmdUI.Enable(set != nullptr && !set->GetSystem() && !set->GetLock() && !set->GetRotate());
      cmdUI.SetCheck(IsMultiSync() ? 1 : 0);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// Answers 1 when a choice was carried out, and -1 when there was no menu, nothing was chosen or
// the current tab was picked again.
LRESULT CPaneFrame::OnTabContextMenu(CPoint point) {
  IPaneFrameSite* site = GetPageView();
  if (site != nullptr) site->ActivateFrame(this);
  CMultiPageData* set = site != nullptr ? site->GetSitePageSet() : nullptr;
  if (!m_tabsShown || set == nullptr) return -1;
  CMenu menu;
  menu.CreatePopupMenu();
  const int current = GetCurTab();
  for (int i = 0; i < GetTabCount(); ++i) {
    UINT flags = MF_STRING;
    if (i == current) flags |= MF_CHECKED;
    if (set->GetRotate()) flags |= MF_GRAYED;
    // Tabs take the ids from 1 up, because TrackPopupMenu returns 0 when the menu is dismissed.
    menu.AppendMenu(flags, static_cast<UINT>(i + 1), m_pTabCtrl->GetItemText(i));
  }
  menu.AppendMenu(MF_SEPARATOR);
  // The command rows by the menu position each takes.
  std::vector<std::pair<UINT, UINT>> rows;
  const PaneServices& services = GetPaneServices();
  const int state = services.tradeBarState ? services.tradeBarState() : 0;
  if (state == kTradeBarStateTabCommands && !set->GetSystem()) {
    const int tabs = GetTabCount();
    const BOOL blocked = set->GetLock() || set->GetRotate();
    for (const auto& [text, command] : kTabMenuRows) {
      const std::string caption = LoadString(text);
      // A row without a command or without a text becomes a separator and gets no entry in rows.
      if (command == 0 || caption.empty()) {
        menu.AppendMenu(MF_SEPARATOR);
        continue;
      }
      BOOL disabled = blocked;
      BOOL checked = FALSE;
      switch (command) {
        case ID_PANE_PASTE_INSERT:
          disabled = disabled || tabs >= kMaxFrameTabs || IsRotating();
          break;
        case ID_TAB_CLOSE:
        case ID_TAB_REORDER:
          disabled = disabled || tabs == 1 || IsRotating();
          break;
        case ID_TAB_RENAME:
          disabled = disabled || IsRotating();
          break;
        case ID_TAB_MULTISYNC:
          checked = site->GetActiveFrame() != nullptr && site->GetActiveFrame()->IsMultiSync();
          break;
        case ID_TAB_STRIP:
          disabled = disabled || tabs > 1;
          checked = IsTabStripShown();
          break;
        case ID_TAB_ROTATION:
          disabled = disabled || tabs == 1;
          break;
        default:
          break;
      }
      // The item count serves as id and cannot meet a tab's id. Example: 3 tabs use ids 1 to 3,
      // the separator makes 4 items, so the first command row gets at least id 4.
      const UINT position = static_cast<UINT>(menu.GetMenuItemCount());
      menu.AppendMenu(MF_STRING | (disabled ? MF_GRAYED : 0) | (checked ? MF_CHECKED : 0), position, caption);
      rows.emplace_back(position, command);
    }
  }
  CPoint screen = point;
  ClientToScreen(GetSafeHwnd(), &screen);
  const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  if (chosen >= 1 && static_cast<int>(chosen) <= GetTabCount()) {
    const int tab = static_cast<int>(chosen) - 1;
    if (tab == current) return -1;
    m_pTabCtrl->SetCurSel(tab);
    // The message carries the new tab and the one left, so current must be the value read before
    // the menu opened.
    SendMessage(WM_PANEFRAME_SELECT_TAB, static_cast<WPARAM>(tab), static_cast<LPARAM>(current));
    return 1;
  }
  for (const auto& [position, command] : rows) {
    if (position != chosen) continue;
    SendMessage(WM_COMMAND, command, 0);
    return 1;
  }
  return -1;
}
