// The quote table's menus, built in code: the pane menu with its items enabled by position, the column menu with
// the insert popup from the column-set manager's field groups, and the row and chart symbol menus over the main
// frame's symbol menu. The pane and column menus are tracked for their command, which the pane runs when it is
// one of its own and the main frame runs otherwise.
#include <memory>
#include <string>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/Menu.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "util/TitleList.h"

namespace {

// Each menu is built anew for one click, enabled, then passed to TrackPaneMenu, which gets the
// choice back as a command ID. OnPaneContextMenu picks the pane or column menu by what lies under
// the point and stores the hit in m_nMenuGrid and m_nMenuColumn; the column menu's builders read
// m_nMenuColumn, so it must be set first. The pane menu is partly enabled by position, so its
// steps run in a fixed order: build, update by command, enable by position, remove items. The row
// and chart menus have another layout and get only the update by command.
void AppendItems(CMenu& menu, std::initializer_list<UINT> ids) {
  for (UINT id : ids) {
    if (id == 0)
      menu.AppendMenu(MF_SEPARATOR);
    else
      menu.AppendMenu(MF_STRING, id, LoadString(id));
  }
}

std::unique_ptr<CMenu> Popup(std::initializer_list<UINT> ids) {
  auto popup = std::make_unique<CMenu>();
  popup->CreatePopupMenu();
  AppendItems(*popup, ids);
  return popup;
}

}  // namespace

// Separators and popups take a position too. Counting from 0, the partial-sort popup is at 3, the
// settings at 4, a separator at 5, the grids popup at 6 and ID_QUOTE_FIT_COLUMNS at 7; the last
// fixed item, ID_PANE_NEXT_SYMBOL, is at 23. The page and pane-set entries are added after it, so
// the number of them does not disturb the count.
std::unique_ptr<CMenu> CQuotePaneWnd::BuildPaneMenu() {
  // The positions below are what the enabling rules count: keep their order.
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  AppendItems(*menu, {ID_PANE_SHOW_TITLE, ID_QUOTE_SHOW_SUBTITLES, ID_QUOTE_SHOW_HEADER});
  menu->AppendPopup(Popup({ID_QUOTE_PARTIAL_SORT_OFF, ID_QUOTE_PARTIAL_SORT_ON}), LoadString(IDS_QUOTE_PARTIAL_MENU));
  AppendItems(*menu, {ID_PANE_SETTINGS, 0});
  auto grids = std::make_unique<CMenu>();
  grids->CreatePopupMenu();
  for (UINT id = ID_QUOTE_GRIDS_FIRST; id <= ID_QUOTE_GRIDS_LAST; ++id) grids->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendPopup(std::move(grids), LoadString(IDS_QUOTE_GRIDS_MENU));
  AppendItems(*menu, {ID_QUOTE_FIT_COLUMNS, 0, ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_DEFAULT, 0,
                      ID_QUOTE_SHOW_UPDOWN, ID_QUOTE_SHOW_SUTTLE, ID_QUOTE_TOGGLE_CYCLE, ID_QUOTE_EDIT_SYMBOLS,
                      ID_QUOTE_LINK_LIST, ID_QUOTE_LINK_SYMBOL, 0, ID_PANE_COPY, ID_PANE_PASTE,
                      ID_PANE_PREV_SYMBOL, ID_PANE_NEXT_SYMBOL});
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  return menu;
}

// Must run after UpdatePaneMenu, whose result it overrides at the positions it touches, and before
// OnPrepareContextMenu, which may remove items and shift the rest. Without mode data the ordinary
// rules apply.
void CQuotePaneWnd::EnablePaneMenuPositions(CMenu& menu) {
  CQuoteModeData* data = GetQuoteModeData();
  const bool warrant = data != nullptr && data->GetShowType() == CQuoteModeData::kShowTypeWarrant;
  auto enable = [&menu](int position, bool on) {
    menu.EnableMenuItem(static_cast<UINT>(position), MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
  };
  if (warrant) {
    // Here the list names what stays on: an item newly added to the menu is grey in the warrant
    // layout until its position is put in kQuoteWarrantMenuPositions.
    for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
      bool on = false;
      for (int kept : kQuoteWarrantMenuPositions) on = on || kept == position;
      enable(position, on);
    }
    return;
  }
  const bool subTitles = m_nSubTitleRows > 0;
  for (int position : kQuoteSubTitleMenuPositions) enable(position, subTitles);
  // Needs a row beyond the subtitles: with 3 subtitle rows, 3 rows in all leave the item grey and
  // 4 enable it.
  enable(kQuoteRowsMenuPosition, !m_rows.empty() && static_cast<int>(m_rows.size()) > m_nSubTitleRows);
}

BOOL CQuotePaneWnd::BuildInsertColumnMenu(CMenu* popup) {
  CKVTitleMgr* titles = m_pTitleList ? m_pTitleList->GetTitleMgr() : nullptr;
  if (popup == nullptr || titles == nullptr) return FALSE;
  const std::string plain = LoadString(IDS_QUOTE_INSERT_PLAIN);
  if (!plain.empty()) popup->AppendMenu(MF_STRING, ID_QUOTE_INSERT_FIELD_FIRST, plain);
  // The field number itself serves as the command ID, so TrackPaneMenu gets back the number of the
  // chosen field.
  auto fieldsPopup = [titles](const auto& fields) {
    auto menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
    for (int field : fields) {
      std::string name;
      // A field the manager cannot name is not offered.
      if (titles->GetFieldName(field, name) && !name.empty())
        menu->AppendMenu(MF_STRING, static_cast<UINT>(field), name);
    }
    return menu;
  };
  const std::string names = LoadString(IDS_QUOTE_INSERT_NAMES);
  if (!names.empty()) popup->AppendPopup(fieldsPopup(kQuoteInsertNameFields), names);
  const std::vector<std::string> groups = titles->GetFieldGroupNames();
  for (int group = 0; group < static_cast<int>(groups.size()); ++group)
    popup->AppendPopup(fieldsPopup(titles->GetFieldGroupContent(group)), groups[static_cast<size_t>(group)]);
  return TRUE;
}

// Expects the popup that BuildColumnMenu puts at position 1, with its two show items at 0 and 1.
// Without a submenu or a grid it returns FALSE and leaves both as they are.
BOOL CQuotePaneWnd::EnableColumnSubmenu(CMenu* submenu) {
  if (submenu == nullptr || m_grids.empty()) return FALSE;
  const int fixed = m_grids.front()->GetFixedColumnCount();
  // The last column the rule covers: with one fixed column only column 0, otherwise columns 0 and
  // 1. Further right both items stay enabled.
  const int past = fixed == 1 ? 0 : 1;
  bool first = true;
  bool second = true;
  if (m_nMenuColumn <= past && m_pTitleList && m_nMenuColumn >= 0 && m_nMenuColumn < m_pTitleList->GetCount()) {
    // Over the symbol's own columns the item that would show the same field again is off.
    const int field = m_pTitleList->GetFieldID(0, m_nMenuColumn);
    first = field != kFieldSymbolID;
    second = field != kFieldName;
  }
  submenu->EnableMenuItem(0, MF_BYPOSITION | (first ? MF_ENABLED : MF_GRAYED));
  submenu->EnableMenuItem(1, MF_BYPOSITION | (second ? MF_ENABLED : MF_GRAYED));
  return TRUE;
}

std::unique_ptr<CMenu> CQuotePaneWnd::BuildColumnMenu() {
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  AppendItems(*menu, {ID_QUOTE_REMOVE_COLUMN});
  menu->AppendPopup(Popup({ID_QUOTE_SHOW_UPDOWN, ID_QUOTE_SHOW_SUTTLE}), LoadString(IDS_QUOTE_COLUMN_SHOW));
  auto insert = std::make_unique<CMenu>();
  insert->CreatePopupMenu();
  BuildInsertColumnMenu(insert.get());
  menu->AppendPopup(std::move(insert), LoadString(IDS_QUOTE_INSERT_COLUMN));
  if (m_pTitleList) {
    // Column 0 stays, and so does a header column past the title list: with 5 titles, columns 1 to
    // 4 can be removed.
    const bool removable = m_nMenuColumn > 0 && m_nMenuColumn < m_pTitleList->GetCount();
    menu->EnableMenuItem(0, MF_BYPOSITION | (removable ? MF_ENABLED : MF_GRAYED));
    menu->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
    EnableColumnSubmenu(menu->GetSubMenu(1));
  }
  return menu;
}

// For the warrant layout the base class's preparation is skipped. Removal moves later items up, so
// the menu must not be addressed by position afterwards.
void CQuotePaneWnd::OnPrepareContextMenu(CMenu* menu) {
  CQuoteModeData* data = GetQuoteModeData();
  if (menu == nullptr || data == nullptr || data->GetShowType() != CQuoteModeData::kShowTypeWarrant) {
    CPaneWnd::OnPrepareContextMenu(menu);
    return;
  }
  // The warrant layout is no frame to copy or paste.
  RemoveCommandItems(menu, {ID_PANE_COPY, ID_PANE_PASTE});
}

void CQuotePaneWnd::TrackPaneMenu(CMenu& menu, CPoint screen, const CStockKey* key) {
  // TPM_RETURNCMD returns the chosen ID instead of sending a command message; 0 means nothing was
  // chosen. The key is null for the pane and column menus.
  const UINT id = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  if (id == 0) return;
  // The pane's own commands first; the rest are the main frame's (symbol functions, page items).
  if (id != ID_PANE_SEND_PRICE && RouteCommand(id, 0)) return;
  OnPopupCommand(id, key);
}

void CQuotePaneWnd::OnPaneContextMenu(CPoint screen) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  ActivateFrame();
  for (auto& grid : m_grids)
    if (grid->IsResizingColumn()) return;
  // The grid under the point, and a header column of it.
  int column = -1;
  m_nMenuGrid = -1;
  // The first grid containing the point is taken. When none does, m_nMenuGrid stays -1 and the
  // pane menu opens.
  for (size_t i = 0; i < m_grids.size(); ++i) {
    CRect rect;
    m_grids[i]->GetWindowRect(&rect);
    if (!rect.PtInRect(screen)) continue;
    m_nMenuGrid = static_cast<int>(i);
    CPoint client = screen;
    ::ScreenToClient(m_grids[i]->GetSafeHwnd(), &client);
    CRect header;
    int hit = -1;
    if (m_grids[i]->HitTestHeaderColumn(client.x, client.y, &hit, &header)) column = hit;
    break;
  }
  std::unique_ptr<CMenu> menu;
  if (column >= 0) {
    if (data->GetShowType() == CQuoteModeData::kShowTypeWarrant) return;
    m_nMenuColumn = column;
    menu = BuildColumnMenu();
    OnPrepareContextMenu(menu.get());
  } else {
    m_nMenuColumn = -1;
    menu = BuildPaneMenu();
    UpdatePaneMenu(*menu);
    EnablePaneMenuPositions(*menu);
    OnPrepareContextMenu(menu.get());
  }
  TrackPaneMenu(*menu, screen, nullptr);
}

// The quote handler is asked first, and the general pane handler sees only what it declines. Items
// appended after this call would miss the update.
void CQuotePaneWnd::UpdatePaneMenu(CMenu& menu) {
  menu.UpdateCommandUI([this](CCmdUI& cmdUI) {
    if (!OnUpdateQuoteCommand(cmdUI)) OnUpdatePaneCommand(cmdUI);
  });
}

void CQuotePaneWnd::OnRowContextMenu(CWnd*, CPoint, int row, CPoint screen, int field) {
  if (m_pList == nullptr || row < 0 || row >= static_cast<int>(m_rows.size())) return;
  const QuoteRow& target = m_rows[static_cast<size_t>(row)];
  if (!target.IsSymbol()) return;
  CStockKey* key = GetEntryStockKey(target.entry);
  if (key == nullptr) return;
  std::string symbol = key->GetSymbolID();
  // Over the underlying's column the menu, the announcement and the command's key are the
  // underlying's, if its key is found. m_nMenuEntry and m_nMenuRow still name the clicked row.
  if (field == kFieldUnderlying) {
    if (CStockKey* underlying = GetUnderlyingKey(key)) {
      key = underlying;
      symbol = underlying->GetSymbolID();
    }
  }
  m_nMenuEntry = target.entry;
  m_nMenuRow = row;
  m_nMenuField = field;
  std::unique_ptr<CMenu> menu = CreateSymbolMenu(key->GetAttr());
  if (!menu) return;
  // Announced only once a menu exists, so a symbol without one leaves the other panes' symbol
  // alone.
  AnnounceSymbol(symbol, GetListID());
  ActivateFrame();
  m_bMenuOpen = TRUE;
  if (GetQuoteModeData() != nullptr) {
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, ID_PANE_ADD_TO_LIST, LoadString(IDS_QUOTE_ADD_TO_LIST));
    if (IsUserList()) menu->AppendMenu(MF_STRING, ID_QUOTE_EDIT_SYMBOLS, LoadString(IDS_QUOTE_EDIT_SYMBOLS));
    AppendSendPriceMenu(menu.get());
  }
  m_bMenuOpen = FALSE;
  UpdatePaneMenu(*menu);
  TrackPaneMenu(*menu, screen, key);
}

LRESULT CQuotePaneWnd::OnChartSymbolMenu(const char* symbolText, CPoint screen) {
  if (symbolText == nullptr || GetPaneMainFrame(this) == nullptr) return 0;
  const std::string symbol = symbolText;
  SetPendingSymbol(symbol);
  if (m_mainPool && m_mainPool->FindPoolStockKey(symbol) != nullptr) AnnounceSymbol(symbol, GetListID());
  // Without g_pStockMgr both stay 0, and the menu is requested for type 0 and subtype 0.
  int type = 0;
  int sub = 0;
  if (g_pStockMgr != nullptr) {
    g_pStockMgr->LookUpSymbolGetInt(kQuoteSymbolMenuAttrA, symbol, std::string(), &type);
    g_pStockMgr->LookUpSymbolGetInt(kQuoteSymbolMenuAttrB, symbol, std::string(), &sub);
  }
  std::unique_ptr<CMenu> menu = CreateSymbolMenuOfType(type, sub, symbol);
  if (!menu) return 0;
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, ID_PANE_ADD_TO_LIST, LoadString(IDS_QUOTE_ADD_TO_LIST));
  UpdatePaneMenu(*menu);
  TrackPaneMenu(*menu, screen, m_mainPool ? m_mainPool->FindPoolStockKey(symbol) : nullptr);
  return 0;
}
