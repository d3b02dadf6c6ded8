// The time-and-sales pane's commands, its menu, its symbol menus, its settings and its title.
#include <algorithm>
#include <iterator>

#include "controls/Grid.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PaneData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneActivator.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/panes/ZIVViewInterface.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"

namespace {

// The menu's positions: the view's name (never a command), the match-grid columns and the marquee speeds.
constexpr int kMenuPosViewName = 1;
constexpr int kMenuPosColumns = 2;
constexpr int kMenuPosSpeeds = 3;

// The inverse of the lookup in SetSpeed: the place of the speed in kZIVSpeeds becomes an offset
// from kZIVCmdSpeedFirst, so the third entry gives kZIVCmdSpeedFirst + 2. A speed outside the
// table gives 0, which stands for no command.
UINT SpeedCommand(int speed) {
  for (size_t i = 0; i < std::size(kZIVSpeeds); ++i)
    if (kZIVSpeeds[i] == speed) return kZIVCmdSpeedFirst + static_cast<UINT>(i);
  return 0;
}

// The same columns for the view type: as many checked codes, the same symbol columns and name field, the
// same codes in the same order.
bool SameColumnSet(const ZIVModeData& a, const ZIVModeData& b) {
  // The view type of b decides which checked codes are compared on both sides. ApplySettingsCopy
  // passes the incoming settings as b, so the question is whether the view about to be shown gets
  // the same columns.
  const bool monitor = b.GetUIType() == kZIVUITypeMonitor;
  const auto codesA = monitor ? a.GetAlertCheckFields() : a.GetCheckFields();
  const auto codesB = monitor ? b.GetAlertCheckFields() : b.GetCheckFields();
  return codesA == codesB && a.GetShowSymbolIDField() == b.GetShowSymbolIDField() &&
         a.GetShowSymbolNameField() == b.GetShowSymbolNameField() && a.GetNameField() == b.GetNameField();
}

// Two missing lists count as the same; one missing list against a present one counts as a change.
bool SameList(ZIVModeData& a, ZIVModeData& b) {
  CListID* idA = a.GetListID(0);
  CListID* idB = b.GetListID(0);
  if (idA == nullptr || idB == nullptr) return idA == idB;
  return *idA == *idB;
}

}  // namespace

// ---- title ----------------------------------------------------------------------------------------------------

std::string ZIVPaneWnd::ListDisplayName(const CListID& id) const {
  CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (mgr == nullptr) return std::string();
  std::string name;
  const int type = id.GetType();
  // User and trade lists are told apart by their text, so without a text they have no name of
  // their own to look up. The group and special kinds are looked up whatever their text is.
  const bool named = (type == kListUser || type == kListTrade) ? !id.GetText().empty()
                                                               : (type == kListGroup || type == kListSpecial ||
                                                                  type == kListGroup2);
  if (named && mgr->GetListName(id, name) && !name.empty()) return name;
  // Any other list shows the name of the default list.
  if (mgr->GetListName(CListID(kListDefault, std::string()), name)) return name;
  return std::string();
}

std::string ZIVPaneWnd::GetTitle(BOOL full) {
  ZIVModeData* data = GetZIVModeData();
  const std::string mode = CPaneWnd::GetTitle(full);
  if (data == nullptr) return mode;
  const std::string view = LoadString(data->GetUIType() == 0 ? kIdsZIVViewMatch : kIdsZIVViewMonitor);
  if (data->GetUIType() == 0) {
    // The match view puts the list's name in front, giving "name mode-view". The monitor view, or
    // a list without a name, gives "mode-view" alone.
    CListID* id = data->GetListID(0);
    const std::string name = id != nullptr ? ListDisplayName(*id) : std::string();
    if (!name.empty()) return StrFormat("%s %s-%s", name.c_str(), mode.c_str(), view.c_str());
  }
  return StrFormat("%s-%s", mode.c_str(), view.c_str());
}

// ---- commands -------------------------------------------------------------------------------------------------

void ZIVPaneWnd::SetColumns(int columns) {
  ZIVModeData* data = GetZIVModeData();
  // Choosing the current column count again stops here, so the view is not torn down and the pane
  // is not marked modified for nothing.
  if (data == nullptr || data->GetColumn() == columns) return;
  data->SetColumn(columns);
  if (m_view) {
    // The view takes its column count in CreateView, so a new count means destroying and creating
    // its contents again. The view object itself stays, and the list has to be bound again after
    // the creation, before the layout.
    m_view->DestroyView();
    m_view->CreateView(this, GetViewRect(), m_titleRect, columns);
    m_view->BindList(m_listId);
    RecalcLayout();
  }
  Invalidate(FALSE);
  SetModified(2, TRUE, FALSE);
}

void ZIVPaneWnd::SetSpeed(UINT command) {
  ZIVModeData* data = GetZIVModeData();
  if (data == nullptr) return;
  // The subtraction is unsigned: a command below kZIVCmdSpeedFirst wraps to a huge index, fails
  // the size test and falls back to the default speed, as does one past the end of the table.
  const UINT index = command - kZIVCmdSpeedFirst;
  const int speed = index < std::size(kZIVSpeeds) ? kZIVSpeeds[index] : kZIVDefaultSpeed;
  if (data->GetMarqueeData() == speed) return;
  if (m_view) m_view->SetMarqueeSpeed(speed);
  data->SetMarqueeData(speed);
  SetModified(2, TRUE, FALSE);
}

// Commands of this pane are handled first and answered with TRUE, even when there was nothing to
// do; the rest go to the base class. OnPaneContextMenu relies on the result: FALSE sends the
// command on to the main frame.
BOOL ZIVPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  ZIVModeData* data = GetZIVModeData();
  if (data == nullptr) return CPaneWnd::OnCommand(wParam, lParam);
  CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this));
  switch (id) {
    case kZIVCmdFontLarger:
    case kZIVCmdFontSmaller:
    case kZIVCmdFontDefault:
      if (!IsReady()) return TRUE;
      if (id == kZIVCmdFontLarger) data->EnlargeFont();
      if (id == kZIVCmdFontSmaller) data->ShrinkFont();
      if (id == kZIVCmdFontDefault) data->ResetFontSize();
      // The view has to take the new fonts before the layout runs, because the title's height is
      // computed from the font.
      if (m_view) m_view->OnFontsChanged();
      RecalcLayout();
      Invalidate(FALSE);
      SetModified(2, TRUE, FALSE);
      return TRUE;
    case ID_PANE_SETTINGS:
      EditSettings();
      return TRUE;
    case kZIVCmdAddToList: {
      CListID* list = data->GetListID(0);
      // The guard is a local of this case, so it lives until the add dialog has returned.
      CSingleDBChecker guard;
      CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
      // The guard is asked last, after the list, the view and the manager are known to exist. The
      // symbol comes from m_pickedSymbol, which the symbol menus set before they are tracked.
      if (list != nullptr && m_view && mgr != nullptr && guard.Check(this))
        CKVSymbolListMgr::DoSymbolAddUI(mgr, g_pStockMgr->GetSymbolTableMgr(), this, m_pickedSymbol, list->GetText());
      return TRUE;
    }
    case ID_PANE_DEFAULT_FONTS:
      // Posted rather than sent: the main frame handles it from the message queue, after this
      // handler has returned.
      if (main != nullptr) main->PostMessage(WM_COMMAND, ID_PAGE_DEFAULT_FONTS, 0);
      return TRUE;
    case kZIVCmdShowTitle:
      data->SetShowTitle(!data->GetShowTitle());
      RecalcLayout();
      Invalidate(FALSE);
      SetModified(2, TRUE, FALSE);
      return TRUE;
    case kZIVCmdSortArrival:
    case kZIVCmdSortByColumn: {
      auto* rows = IsMonitor() ? dynamic_cast<IZIVMonitorRows*>(m_view.get()) : nullptr;
      // The sort field holds 0 for the order of arrival and 1 for the order by column;
      // OnUpdateZIVCommand uses the same two values for the check marks.
      const int sort = id == kZIVCmdSortArrival ? 0 : 1;
      if (rows == nullptr) return TRUE;
      if (data->GetSortField() == sort) {
        // The same mode again: the grid only shows its mode buttons as they were.
        if (IZIVMonitorGrid* grid = GetMonitor()) grid->SortBy(sort);
        return TRUE;
      }
      // The scroll bar and the view's first row are two records of one position, so both go back
      // to 0 before the rows change their order.
      if (m_scroll) m_scroll->SetScrollPos(0, TRUE);
      rows->SetFirstRow(0);
      data->SetSortField(sort);
      if (IZIVMonitorGrid* grid = GetMonitor()) grid->SortBy(sort);
      RecalcLayout();
      Invalidate(FALSE);
      return TRUE;
    }
    case kZIVCmdGridColumns:
    case kZIVCmdGridTabs:
      if (IZIVMonitorGrid* grid = GetMonitor()) {
        // The layout mode is set before the grid handles the command, so that the columns it
        // brings up are laid out from the first one on.
        if (id == kZIVCmdGridColumns) grid->GetMonitorGrid()->SetLayoutMode(kZIVLayoutFromFirst);
        grid->OnGridCommand(id);
        RecalcLayout();
        Invalidate(FALSE);
      }
      return TRUE;
    case kZIVArrowLeftId:
    case kZIVArrowRightId:
      ScrollGridColumns(id);
      return TRUE;
    case kZIVCmdAddToGroup: {
      std::string symbols;
      CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
      // The selection is read again here instead of being kept from the moment the menu was built;
      // with no selected symbol the command does nothing.
      if (m_view && mgr != nullptr && m_view->GetSelectedSymbols(symbols) > 0)
        CKVSymbolListMgr::DoGroupSymbolAdd(mgr, g_pStockMgr->GetSymbolTableMgr(), this, symbols);
      return TRUE;
    }
    default:
      break;
  }
  if (id >= kZIVCmdColumnsFirst && id <= kZIVCmdColumnsLast) {
    // Column counts start at 1: kZIVCmdColumnsFirst means one column and kZIVCmdColumnsFirst + 2
    // means three.
    SetColumns(static_cast<int>(id - (kZIVCmdColumnsFirst - 1)));
    return TRUE;
  }
  if (id >= kZIVCmdSpeedFirst && id <= kZIVCmdSpeedLast) {
    SetSpeed(id);
    return TRUE;
  }
  return CPaneWnd::OnCommand(wParam, lParam);
}

// Sets the enabled state and the check mark of one menu item from the mode data. FALSE means the
// item was not dealt with; commands outside the pane's own ranges are left to OnUpdatePaneCommand.
BOOL ZIVPaneWnd::OnUpdateZIVCommand(CCmdUI& cmdUI) {
  ZIVModeData* data = GetZIVModeData();
  if (data == nullptr) return FALSE;
  const UINT id = cmdUI.m_nID;
  const int type = data->GetType();
  if (id == kZIVCmdShowTitle) {
    cmdUI.Enable(type == kZIVTypeMatchGrids || type == 3);
    cmdUI.SetCheck(type != kZIVTypeMarquee && data->GetShowTitle());
    return TRUE;
  }
  if (id >= kZIVCmdColumnsFirst && id <= kZIVCmdColumnsLast) {
    cmdUI.Enable(type != kZIVTypeMarquee);
    // The same mapping as in OnCommand: with two columns set, the item kZIVCmdColumnsFirst + 1
    // gets the check. A marquee has no column count to show, so nothing is checked there.
    cmdUI.SetCheck(type != kZIVTypeMarquee && static_cast<int>(id - (kZIVCmdColumnsFirst - 1)) == data->GetColumn());
    return TRUE;
  }
  if (id >= kZIVCmdSpeedFirst && id <= kZIVCmdSpeedLast) {
    cmdUI.Enable(type != kZIVTypeMatchGrids);
    // A stored speed that is not in the table turns into 0 here and leaves the speed items
    // unchecked.
    cmdUI.SetCheck(type != kZIVTypeMatchGrids && SpeedCommand(data->GetMarqueeData()) == id);
    return TRUE;
  }
  if (id == kZIVCmdSortArrival || id == kZIVCmdSortByColumn) {
    cmdUI.Enable(IsMonitor());
    cmdUI.SetCheck(IsMonitor() && data->GetSortField() == (id == kZIVCmdSortArrival ? 0 : 1));
    return TRUE;
  }
  if (id == kZIVCmdFontLarger || id == kZIVCmdFontSmaller || id == kZIVCmdFontDefault) {
    BOOL enabled = TRUE;
    // The enabled state is applied only when the mode data answers for this command; otherwise the
    // item keeps the state it had.
    if (data->OnUpdateFontSize(id, &enabled)) cmdUI.Enable(enabled);
    return TRUE;
  }
  return OnUpdatePaneCommand(cmdUI);
}

// ---- menus ----------------------------------------------------------------------------------------------------

std::unique_ptr<CMenu> ZIVPaneWnd::BuildPaneMenu() {
  ZIVModeData* data = GetZIVModeData();
  auto menu = std::make_unique<CMenu>();
  if (data == nullptr || !menu->CreatePopupMenu()) return nullptr;
  // The order of the first four items is fixed: title at position 0, view name at 1, columns at 2
  // and speeds at 3. The kMenuPos constants address them by position below, so an item inserted
  // among them needs those constants changed too.
  menu->AppendMenu(MF_STRING, kZIVCmdShowTitle, LoadString(kZIVCmdShowTitle));
  menu->AppendMenu(MF_STRING, 0, LoadString(data->GetUIType() == 0 ? kIdsZIVViewMatch : kIdsZIVViewMonitor));
  auto columns = std::make_unique<CMenu>();
  columns->CreatePopupMenu();
  // The command numbers double as string resource numbers, so each command in the range needs a
  // string with the same number.
  for (UINT id = kZIVCmdColumnsFirst; id <= kZIVCmdColumnsLast; ++id) columns->AppendMenu(MF_STRING, id, LoadString(id));
  // The parent menu takes ownership of the submenu, and the local pointer is empty from here on.
  menu->AppendPopup(std::move(columns), LoadString(kIdsZIVMenuColumns));
  auto speeds = std::make_unique<CMenu>();
  speeds->CreatePopupMenu();
  for (UINT id = kZIVCmdSpeedFirst; id <= kZIVCmdSpeedLast; ++id) speeds->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendPopup(std::move(speeds), LoadString(kIdsZIVMenuSpeed));
  if (IsMonitor())
    for (UINT id : {kZIVCmdSortArrival, kZIVCmdSortByColumn}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id : {kZIVCmdFontLarger, kZIVCmdFontSmaller, kZIVCmdFontDefault}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id : {ID_PANE_SETTINGS, ID_PANE_DEFAULT_FONTS}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  OnPrepareContextMenu(menu.get());
  // The view name has command 0 and can't be addressed by command, hence the position. It is
  // grayed after OnPrepareContextMenu has had its turn with the menu.
  menu->EnableMenuItem(kMenuPosViewName, MF_BYPOSITION | MF_GRAYED);
  // Column count and marquee speed belong to the match view, so a monitor grays both submenus as a
  // whole.
  const UINT viewItems = MF_BYPOSITION | (IsMonitor() ? MF_GRAYED : MF_ENABLED);
  menu->EnableMenuItem(kMenuPosColumns, viewItems);
  menu->EnableMenuItem(kMenuPosSpeeds, viewItems);
  menu->AppendMenu(MF_SEPARATOR);
  std::string selected;
  // The same test as in the kZIVCmdAddToGroup case of OnCommand, so the item is enabled just when
  // the command would find symbols to add.
  const BOOL hasSelection = m_view && m_view->GetSelectedSymbols(selected) > 0;
  menu->AppendMenu(MF_STRING | (hasSelection ? MF_ENABLED : MF_GRAYED), kZIVCmdAddToGroup, LoadString(kIdsZIVAddToList));
  return menu;
}

void ZIVPaneWnd::OnPaneContextMenu(CPoint screen) {
  if (GetZIVModeData() == nullptr) return;
  CPaneActivator activator(this);
  std::unique_ptr<CMenu> menu = BuildPaneMenu();
  if (!menu) return;
  // Freeze returns the earlier state, which is put back after the menu closes. A view that was
  // already frozen therefore stays frozen.
  const BOOL frozen = m_view ? m_view->Freeze(TRUE) : FALSE;
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdateZIVCommand(cmdUI); });
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  // TrackPopupMenu runs its own message loop, and the pane may be destroyed during it. OnDestroy
  // sets m_closing and drops m_view, so both are tested before the view is touched again.
  if (!m_closing && m_view) m_view->Freeze(frozen);
  // With TPM_RETURNCMD the chosen command is the return value, and 0 means the menu was closed
  // without a choice.
  if (id == 0) return;
  // The main frame's command routing takes what the pane does not.
  if (!OnCommand(id, 0))
    if (CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) main->SendMessage(WM_COMMAND, id, 0);
}

void ZIVPaneWnd::ShowListSymbolMenu(CPoint screen, int entry) {
  // The entry is a position in the list as it stands now; a click below the last row or a position
  // from a longer list ends here.
  if (m_list == nullptr || entry < 0 || entry >= m_list->GetCount()) return;
  std::string symbol;
  if (!m_list->GetSymbolID(entry, symbol, FALSE)) return;
  CStockKey* key = m_pool.GetPoolStockKey(symbol);
  // The picked symbol has to be stored before the menu is tracked, because OnCommand reads
  // m_pickedSymbol when "add to list" is chosen.
  m_pickedEntry = entry;
  m_pickedSymbol = symbol;
  // Without a pool key, or when no menu can be made for its attributes, an empty popup takes its
  // place. The items that TrackSymbolMenu appends are then still offered.
  std::unique_ptr<CMenu> menu = key != nullptr ? CreateSymbolMenu(key->GetAttr()) : nullptr;
  if (!menu) {
    menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
  }
  AnnounceSymbol(symbol, m_list != nullptr ? &m_listId : nullptr);
  TrackSymbolMenu(menu.get(), screen, key);
}

// The common end of both symbol menus: adds the pane's own items, tracks the menu and carries out
// the choice. The caller keeps ownership of the menu; key may be null, as it is when the call
// comes from ShowSymbolTextMenu.
void ZIVPaneWnd::TrackSymbolMenu(CMenu* menu, CPoint screen, const CStockKey* key) {
  // The separator is left out of an empty menu, which would otherwise start with a line.
  if (menu->GetMenuItemCount() > 0) menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, kZIVCmdAddToList, LoadString(kIdsZIVAddToList));
  AppendSendPriceMenu(menu);
  ActivateFrame();
  const BOOL frozen = m_view ? m_view->Freeze(TRUE) : FALSE;
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  // The pane's own item goes to OnCommand; another choice goes to OnPopupCommand with the symbol's
  // key. Both run while the view is still frozen, unlike in OnPaneContextMenu, where the view gets
  // its state back first.
  if (id == kZIVCmdAddToList) OnCommand(id, 0);
  else if (id != 0) OnPopupCommand(id, key);
  // The menu or the command may have closed the pane or replaced the view, so m_view is read again
  // instead of being remembered from before.
  if (!m_closing && m_view) m_view->Freeze(frozen);
}

// The menu for a symbol known by its type and text rather than by its entry in the list. No pool
// key is looked up, and the link target is set from the symbol before the menu opens.
void ZIVPaneWnd::ShowSymbolTextMenu(CPoint screen, int symbolType, int subType, const std::string& symbol) {
  std::unique_ptr<CMenu> menu = CreateSymbolMenuOfType(symbolType, subType, symbol);
  if (!menu) {
    menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
  }
  m_pickedSymbol = symbol;
  if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->SetLinkTarget(symbol);
  TrackSymbolMenu(menu.get(), screen, nullptr);
}

void ZIVPaneWnd::ShowTitleOnDoubleClick() {
  ZIVModeData* data = GetZIVModeData();
  // The double click can bring the title back but not hide it; hiding goes through
  // kZIVCmdShowTitle.
  if (data == nullptr || data->GetShowTitle()) return;
  data->SetShowTitle(TRUE);
  RecalcLayout();
  Invalidate(FALSE);
  SetModified(2, TRUE, FALSE);
}

// ---- settings -------------------------------------------------------------------------------------------------

void ZIVPaneWnd::EditSettings() {
  ZIVModeData* data = GetZIVModeData();
  const CPaneWnd::SheetFactory& makeSheet = GetModeSettingsSheet(PM_TS);
  // The factory may be empty, when no sheet is set for this mode; then, as on a locked page, the
  // command ends without a dialog.
  if (data == nullptr || IsPageLocked() || !makeSheet) return;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  // The sheet works on its own copy, so leaving it with anything but IDOK keeps the pane's data as
  // it was.
  auto copy = std::make_unique<ZIVModeData>();
  copy->Copy(*data);
  std::unique_ptr<CModeSettingsSheet> sheet = makeSheet(this, std::move(copy));
  // The pointer refers to the copy inside the sheet and is valid as long as the sheet lives, which
  // is until the end of this method.
  auto* edited = sheet ? dynamic_cast<ZIVModeData*>(sheet->GetModeDataCopy()) : nullptr;
  if (edited == nullptr || kvDoModal(sheet.get()) != IDOK) return;
  ApplySettingsCopy(*edited);
  UpdateFrameTabs();
  Invalidate(FALSE);
}

void ZIVPaneWnd::OnModeDataChanged(CModeData* copy) {
  // Mode data of another class fails the cast and is ignored, as is null.
  if (auto* settings = dynamic_cast<ZIVModeData*>(copy)) ApplySettingsCopy(*settings);
}

void ZIVPaneWnd::ApplySettingsCopy(const ZIVModeData& source) {
  ZIVModeData* data = GetZIVModeData();
  // Applying the pane's own data to itself would find no difference, so it stops before the pane
  // is marked modified.
  if (data == nullptr || &source == data) return;
  SetModified(2, TRUE, FALSE);
  ZIVModeData copy;
  copy.Copy(source);
  // Without a view there is nothing to compare or rebuild; the settings are stored, and BuildView
  // reads them when it makes the view.
  if (!m_view) {
    data->Copy(copy);
    return;
  }
  // All differences are taken here, before data->Copy below. After that call both sides hold the
  // same values, and each test would report no change.
  const bool listChanged = !SameList(*data, copy);
  const bool speedChanged = data->GetMarqueeData() != copy.GetMarqueeData();
  const bool columnSet = SameColumnSet(*data, copy);
  const bool fontsChanged = data->GetFontSize() != copy.GetFontSize() ||
                            data->GetTextFontFace() != copy.GetTextFontFace() ||
                            data->GetDigitFontFace() != copy.GetDigitFontFace();
  const bool layoutChanged = data->IsSymbolLocked() != copy.IsSymbolLocked() || data->GetType() != copy.GetType() ||
                             data->GetColumn() != copy.GetColumn() || data->GetShowTitle() != copy.GetShowTitle() ||
                             data->GetShowHeader() != copy.GetShowHeader() ||
                             data->GetShowUpDownSymbol() != copy.GetShowUpDownSymbol() || fontsChanged || !columnSet;
  const bool viewChanged = data->GetType() != copy.GetType() || data->GetUIType() != copy.GetUIType() ||
                           data->GetFilterProd() != copy.GetFilterProd();
  const bool columnsChanged = copy.GetUIType() == 0 && copy.GetType() == kZIVTypeMatchGrids &&
                              data->GetColumn() != copy.GetColumn();
  const bool sortChanged = copy.GetUIType() == kZIVUITypeMonitor && data->GetSortField() != copy.GetSortField();
  // The old view is destroyed while the data still describe it; afterwards MakeView picks the new
  // view class from the new data.
  if (viewChanged) m_view->DestroyView();
  data->Copy(copy);
  // A change outside these flags is stored and ends here without a repaint. A change of the sort
  // field alone passes on to the sort step without a rebuild: from 0 to 1, the rows go to the top
  // and the grid sorts by 1.
  if (!listChanged && !speedChanged && !layoutChanged && !columnsChanged && !viewChanged) {
    if (!sortChanged) return;
  } else if (viewChanged || listChanged) {
    RebuildOnDemand();
    if (listChanged) {
      if (CListID* id = data->GetListID(0)) {
        // The other panes and the frame are told from a local copy of the list's ID, and the same
        // copy is attached to the data in between.
        CListID sent = *id;
        CPaneData* pane = GetPaneData();
        if (pane != nullptr) SendListIDChange(pane->GetSyncID(), &sent);
        data->AttachListID(sent);
        PassListIDToFrame(4, &sent);
      }
    }
  } else {
    // RebuildOnDemand still calls Freeze and DestroyView on this same object before it is
    // replaced, so a view class has to accept both after its contents are gone.
    m_view->DestroyView();
    RebuildOnDemand();
  }
  // The sort, font and speed steps come after the rebuild, so they reach the view that is now in
  // place. GetMonitor and m_view are read again for that reason.
  if (sortChanged) {
    if (m_scroll) m_scroll->SetScrollPos(0, TRUE);
    if (auto* rows = dynamic_cast<IZIVMonitorRows*>(m_view.get())) rows->SetFirstRow(0);
    if (IZIVMonitorGrid* grid = GetMonitor()) grid->SortBy(data->GetSortField());
  }
  if (fontsChanged && m_view) m_view->OnFontsChanged();
  if (speedChanged && m_view) m_view->SetMarqueeSpeed(data->GetMarqueeData());
  RecalcLayout();
  Invalidate(FALSE);
}

// Resets the fonts of the existing view and lays the pane out again. Before the pane is ready, or
// without a view, nothing happens and the pane is not marked modified.
void ZIVPaneWnd::ApplySettings() {
  if (!IsReady() || !m_view) return;
  m_view->OnFontsReset();
  RecalcLayout();
  Invalidate(FALSE);
  SetModified(2, TRUE, FALSE);
}
