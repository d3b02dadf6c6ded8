// The quote table's commands and their update rules: switches of the settings, fonts, grids side by side, column
// fitting, partial sort, the column-set edits of the column menu and the settings sheet.
#include <algorithm>
#include <memory>
#include <string>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/excel/ExcelAp.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/ListID.h"
#include "frame/MainFrameIds.h"
#include "pages/model/ModeFontCommand.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/QuoteModeData.h"
#include "data/StockList.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuoteRowOrder.h"
#include "util/TitleList.h"

namespace {

// Settings that are absent count as no warrant layout, so a null pointer alone does not grey the
// copy commands in OnUpdateQuoteCommand.
bool IsWarrantLayout(CQuoteModeData* data) {
  return data != nullptr && data->GetShowType() == CQuoteModeData::kShowTypeWarrant;
}

}  // namespace

// The base class sees a command only when OnQuoteCommand returns FALSE; a TRUE from there ends the
// routing, even if the command had nothing to do.
BOOL CQuotePaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Menu items and accelerators only: a control's notification is no command of the pane.
  if (HIWORD(static_cast<std::uintptr_t>(wParam)) == 0 && lParam == 0 &&
      OnQuoteCommand(LOWORD(static_cast<std::uintptr_t>(wParam))))
    return TRUE;
  return CPaneWnd::OnCommand(wParam, lParam);
}

// Call this after the settings have changed, since the grid area is measured here and handed
// straight to Relayout. The grids are invalidated as well as the pane because each is a window of
// its own. FALSE leaves the background unerased.
void CQuotePaneWnd::RelayoutAndRepaint() {
  const CRect area = GridArea();
  Relayout(area.Width(), area.Height(), TRUE);
  for (auto& grid : m_grids) grid->Invalidate(FALSE);
  Invalidate(FALSE);
}

// Works in three steps: test the id against the known set, take the three id ranges, then switch
// on single ids. A new command has to be added both to the known test and to a range or case
// below. TRUE means the id was taken, not that the action succeeded: the results of InsertColumn,
// RemoveColumn, OnDdeLink and OnPaneSettings are dropped.
BOOL CQuotePaneWnd::OnQuoteCommand(UINT id) {
  CQuoteModeData* data = GetQuoteModeData();
  const bool known =
      (id >= ID_QUOTE_INSERT_FIELD_FIRST && id <= ID_QUOTE_INSERT_FIELD_LAST) ||
      (id >= ID_FONT_LARGER && id <= ID_FONT_DEFAULT) || (id >= ID_QUOTE_GRIDS_FIRST && id <= ID_QUOTE_GRIDS_LAST) ||
      id == ID_PANE_SETTINGS || id == ID_PAGE_RELOAD_ITEM || id == ID_PANE_PREV_SYMBOL || id == ID_PANE_NEXT_SYMBOL ||
      id == ID_PANE_SHOW_TITLE || id == ID_QUOTE_SHOW_HEADER || id == ID_QUOTE_SHOW_UPDOWN ||
      id == ID_QUOTE_SHOW_SUTTLE || id == ID_QUOTE_FIT_COLUMNS || id == ID_QUOTE_SHOW_SUBTITLES ||
      id == ID_QUOTE_PARTIAL_SORT_OFF || id == ID_QUOTE_PARTIAL_SORT_ON || id == ID_QUOTE_REMOVE_COLUMN ||
      id == ID_QUOTE_TOGGLE_PARTIAL_SORT || id == ID_QUOTE_TOGGLE_CYCLE || id == ID_QUOTE_COLUMNS_LEFT ||
      id == ID_QUOTE_COLUMNS_RIGHT || id == ID_PANE_ADD_TO_LIST || id == ID_PANE_ADD_TYPED_TO_LIST ||
      id == ID_QUOTE_EDIT_SYMBOLS || id == ID_QUOTE_LINK_LIST || id == ID_QUOTE_LINK_SYMBOL;
  // Tested before the settings are, so an id foreign to this pane still goes on to the base class
  // when there are no settings.
  if (!known) return FALSE;
  // Every command needs the settings; taken (and nothing done) without them.
  if (data == nullptr) return TRUE;
  // The command id is itself the field number: it goes unchanged to InsertColumn as the field to
  // place after the menu's column.
  if (id >= ID_QUOTE_INSERT_FIELD_FIRST && id <= ID_QUOTE_INSERT_FIELD_LAST) {
    InsertColumn(m_nMenuColumn, static_cast<int>(id));
    return TRUE;
  }
  if (id >= ID_FONT_LARGER && id <= ID_FONT_DEFAULT) {
    OnFontSize(id);
    return TRUE;
  }
  if (id >= ID_QUOTE_GRIDS_FIRST && id <= ID_QUOTE_GRIDS_LAST) {
    // The id's distance from the base is the number of grids side by side, so base + 2 asks for
    // two. OnUpdateQuoteCommand uses the same sum to set the check mark.
    OnSetGridColumns(static_cast<int>(id - ID_QUOTE_GRIDS_BASE));
    return TRUE;
  }
  switch (id) {
    case ID_PANE_SETTINGS:
      OnPaneSettings();
      return TRUE;
    case ID_PANE_PREV_SYMBOL:
    case ID_PANE_NEXT_SYMBOL:
      // The commands reuse the pane's arrow-key handling. SendMessage returns only once the key
      // has been handled, so the frame's tabs are synchronized after the cursor move and not
      // before it.
      SendMessage(WM_KEYDOWN, id == ID_PANE_PREV_SYMBOL ? VK_UP : VK_DOWN, 0);
      SyncActiveFrameTabs();
      return TRUE;
    case ID_PANE_SHOW_TITLE:
      data->SetShowTitle(data->GetShowTitle() ? 0 : 1);
      SetModified(2, TRUE, FALSE);
      RelayoutAndRepaint();
      return TRUE;
    case ID_QUOTE_SHOW_HEADER:
      data->SetShowHeader(data->GetShowHeader() ? 0 : 1);
      // The grids are told of the switch before RelayoutAndRepaint, so the layout runs with the
      // header already shown or hidden.
      for (auto& grid : m_grids) grid->ShowHeader(data->GetShowHeader());
      SetModified(2, TRUE, FALSE);
      RelayoutAndRepaint();
      return TRUE;
    case ID_QUOTE_SHOW_UPDOWN:
    case ID_QUOTE_SHOW_SUTTLE:
      if (id == ID_QUOTE_SHOW_UPDOWN)
        data->SetShowUpDownSymbol(data->GetShowUpDownSymbol() ? 0 : 1);
      else
        data->SetShowSuttle(data->GetShowSuttle() ? 0 : 1);
      SetModified(2, TRUE, FALSE);
      for (auto& grid : m_grids) grid->Invalidate(FALSE);
      return TRUE;
    case ID_QUOTE_FIT_COLUMNS:
      // Settings and grids go back to the default first column together, before the widths are
      // fitted, so that both name the same scroll position. The arrows come last because
      // UpdateColumnArrows reads the first grid's client width, column widths and scroll column.
      data->SetFirstCol(GetDefaultFirstCol());
      for (auto& grid : m_grids) grid->SetFirstScrollColumn(GetDefaultFirstCol());
      RefitColumns(TRUE);
      RelayoutAndRepaint();
      UpdateColumnArrows();
      SetModified(2, TRUE, FALSE);
      return TRUE;
    case ID_QUOTE_SHOW_SUBTITLES:
      data->SetShowSubTitle(data->GetShowSubTitle() ? 0 : 1);
      // The rows are put in order first, so that the list pushed to the grids is the reordered
      // one.
      RestoreRowOrder();
      PushListToGrids(FALSE);
      RelayoutAndRepaint();
      return TRUE;
    case ID_QUOTE_PARTIAL_SORT_OFF:
    case ID_QUOTE_PARTIAL_SORT_ON:
      SetPartialSort(id == ID_QUOTE_PARTIAL_SORT_ON);
      return TRUE;
    case ID_QUOTE_TOGGLE_PARTIAL_SORT:
      SetPartialSort(!data->GetPartialSort());
      if (CWnd* parent = GetParent()) parent->SetFocus();
      return TRUE;
    case ID_QUOTE_REMOVE_COLUMN:
      // An answer other than Yes leaves the set as it is but still returns TRUE, so the command is
      // not offered to the base class.
      if (MessageBoxA(GetSafeHwnd(), LoadString(IDS_QUOTE_REMOVE_COLUMN_ASK), LoadString(IDS_QUOTE_BOX_CAPTION),
                      MB_YESNO) != IDYES)
        return TRUE;
      RemoveColumn(m_nMenuColumn);
      return TRUE;
    case ID_PANE_ADD_TO_LIST:
    case ID_PANE_ADD_TYPED_TO_LIST:
      DoAddSymbolInList(id == ID_PANE_ADD_TYPED_TO_LIST);
      return TRUE;
    case ID_QUOTE_EDIT_SYMBOLS:
      OnEditSymbol();
      return TRUE;
    case ID_QUOTE_LINK_LIST:
    case ID_QUOTE_LINK_SYMBOL:
      OnDdeLink(id);
      return TRUE;
    case ID_QUOTE_TOGGLE_CYCLE:
      OnToggleCycle();
      return TRUE;
    case ID_QUOTE_COLUMNS_LEFT:
    case ID_QUOTE_COLUMNS_RIGHT:
      ScrollGridColumns(id == ID_QUOTE_COLUMNS_RIGHT);
      return TRUE;
    // Reached by an id that passed the known test but has no case, such as ID_PAGE_RELOAD_ITEM.
    // FALSE lets OnCommand pass it on to CPaneWnd.
    default:
      return FALSE;
  }
}

// Builds two comma-separated lists, fields and symbols, and hands them to the spreadsheet link.
// ID_QUOTE_LINK_LIST sends every symbol row of the pane, while the other id sends the single
// symbol from GetSymbol. Returns FALSE without linking when no field is left or the guard's check
// fails.
BOOL CQuotePaneWnd::OnDdeLink(UINT id) {
  if (GetQuoteModeData() == nullptr || !m_pTitleList) return FALSE;
  // The set's fields but those a spreadsheet cannot take.
  std::string fields;
  // Only field row 0 of the set is read. Fields 5 and 12 with a skipped one between them give
  // "5,12": the comma is put before an item only when the list already holds one.
  for (int column = 0; column < m_pTitleList->GetCount(); ++column) {
    const int field = m_pTitleList->GetFieldID(0, column);
    bool skipped = field <= 0 || field == kQuoteFieldAlert;
    for (int left : kQuoteLinkSkippedFields) skipped = skipped || field == left;
    if (!skipped) fields += (fields.empty() ? "" : ",") + std::to_string(field);
  }
  if (fields.empty()) return FALSE;
  std::string symbols;
  if (id == ID_QUOTE_LINK_LIST) {
    for (const QuoteRow& row : m_rows)
      if (row.IsSymbol()) symbols += (symbols.empty() ? "" : ",") + row.name;
  } else {
    GetSymbol(symbols);
  }
  // The guard is a local object, so it lives until the method returns and spans the link call
  // below.
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  if (!ddeQuoteSeltitle(LoadString(IDS_QUOTE_LINK_SERVER), LoadString(IDS_QUOTE_LINK_TOPIC), symbols, fields, 1)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "quote link: nothing was written for [%s]", symbols.c_str());
    return FALSE;
  }
  return TRUE;
}

// Setting the value already in force does nothing, so the pane is not marked modified for it.
// Otherwise the new setting is stored before the rows are reordered.
void CQuotePaneWnd::SetPartialSort(bool on) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || data->GetPartialSort() == on) return;
  data->SetPartialSort(on);
  // A sort in force is run again under the new setting. Without one the rows return to their
  // natural order, with the partial flag passed only when subtitles are shown too, and are then
  // pushed to the grids.
  if (m_nSortField >= 0 && m_nSortDir != QuoteRowOrder::kSortOff) {
    SortRows(m_nSortField);
  } else {
    QuoteRowOrder::RestoreNaturalOrder(m_rows, data->GetShowSubTitle() && on);
    PushListToGrids(FALSE);
  }
  for (auto& grid : m_grids) grid->Invalidate(FALSE);
  SetModified(2, TRUE, FALSE);
}

// ApplyFontCommand works on the settings directly, so the size is read before and after. A command
// that leaves it unchanged costs no font rebuild and does not mark the pane modified.
void CQuotePaneWnd::OnFontSize(UINT id) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !IsReady()) return;
  const int before = data->GetFontSize();
  ApplyFontCommand(*data, id);
  if (data->GetFontSize() == before) return;
  RefreshFonts();
  SetModified(2, TRUE, FALSE);
}

// The order matters: the fonts are created first, then the list is pushed and the columns fitted,
// then the pane is laid out. The arrows are updated last because their state depends on the fitted
// widths.
void CQuotePaneWnd::RefreshFonts() {
  CRect header;
  GetClientRect(&header);
  header.bottom = header.top + GetHeaderHeight(TRUE);
  InvalidateRect(&header, FALSE);
  CreateFonts();
  PushListToGrids(TRUE);
  FitColumns(TRUE);
  RelayoutAndRepaint();
  UpdateColumnArrows();
}

// All settings are written before RebuildGrids and the layout run. Choosing the count already in
// force returns early and keeps the scroll position.
void CQuotePaneWnd::OnSetGridColumns(int count) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || count == data->GetColumn()) return;
  data->SetColumn(count);
  // The page starts at the cursor row (the layout clamps it so the last page stays full): it stays in view.
  data->SetScreenStart(std::max(0, m_nCurRow));
  data->SetGridAlign(kQuoteGridAlignLeft);
  data->SetFirstCol(m_nFixedCols);
  RebuildGrids();
  RelayoutAndRepaint();
  UpdateColumnArrows();
  SetModified(2, TRUE, FALSE);
}

// The sheet edits a copy, so leaving it by anything but OK keeps the pane's settings untouched.
// Returns TRUE only after the edited copy has been applied.
BOOL CQuotePaneWnd::OnPaneSettings() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !m_pTitleList || IsPageLocked()) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  const CPaneWnd::SheetFactory& factory = GetModeSettingsSheet(PM_QUOTE);
  if (!factory) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "quote settings: no settings sheet is installed for the quote table");
    return FALSE;
  }
  auto copy = std::make_unique<CQuoteModeData>();
  copy->Copy(*data);
  std::unique_ptr<CModeSettingsSheet> sheet = factory(this, std::move(copy));
  // The copy was moved into the sheet, so this pointer is borrowed and good only while the sheet
  // lives. The cast gives null when the sheet holds settings of another kind.
  auto* edited = sheet ? dynamic_cast<CQuoteModeData*>(sheet->GetModeDataCopy()) : nullptr;
  if (edited == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "quote settings: the settings sheet holds no quote settings");
    return FALSE;
  }
  if (kvDoModal(sheet.get()) != IDOK) return FALSE;
  edited->SetAlertDefaults();
  // ApplyModeData compares the pane's settings with the copy, so the copy is handed over as it stands.
  if (!ApplyModeData(*edited)) return FALSE;
  // The announcement and the refilled combos follow only a successful ApplyModeData, so other
  // panes hear nothing of a cancelled or refused edit.
  KVSCall("", -1, kQuoteKvsKindSettings, kQuoteKvsListCountChange);
  m_bListReloaded = TRUE;
  FillKindCombo();
  FillListCombo();
  for (auto& grid : m_grids) grid->Invalidate(FALSE);
  Invalidate(FALSE);
  return TRUE;
}

// TRUE means the item's state is settled here; FALSE leaves it to further handling. The settings
// may be null, so each read of them is guarded, and the check marks are then cleared.
BOOL CQuotePaneWnd::OnUpdateQuoteCommand(CCmdUI& cmdUI) {
  CQuoteModeData* data = GetQuoteModeData();
  const UINT id = cmdUI.m_nID;
  if (id >= ID_QUOTE_INSERT_FIELD_FIRST && id <= ID_QUOTE_INSERT_FIELD_LAST) return TRUE;
  if (id == ID_PANE_COPY || id == kCmdCopyPageSet) {
    CMultiPageData* set = GetPageSet();
    CPageData* page = set != nullptr ? set->GetActivePage() : nullptr;
    // Either sign of a warrant display disables copying: this pane's layout or the active page. A
    // missing page set or page counts as no warrant page.
    cmdUI.Enable(!IsWarrantLayout(data) && !(page != nullptr && page->IsWarrantPage()));
    // The frame decides the rest of its own rule.
    return FALSE;
  }
  switch (id) {
    case ID_PANE_ADD_TO_LIST:
      cmdUI.Enable(TRUE);
      return TRUE;
    case ID_PANE_PREV_SYMBOL:
    case ID_PANE_NEXT_SYMBOL:
      cmdUI.Enable(m_pList != nullptr && m_pList->GetCount() > 0);
      return TRUE;
    case ID_PANE_SHOW_TITLE: {
      const CListID* list = data != nullptr ? data->GetListID(1) : nullptr;
      cmdUI.SetCheck(data != nullptr && data->GetShowTitle());
      // The title switch is greyed only for a list of type kListSymbols; with no list it stays
      // enabled.
      cmdUI.Enable(list == nullptr || list->GetType() != kListSymbols);
      return TRUE;
    }
    case ID_QUOTE_SHOW_HEADER:
      cmdUI.SetCheck(data != nullptr && data->GetShowHeader());
      return TRUE;
    case ID_QUOTE_SHOW_UPDOWN:
      cmdUI.SetCheck(data != nullptr && data->GetShowUpDownSymbol());
      return TRUE;
    case ID_QUOTE_SHOW_SUTTLE:
      cmdUI.SetCheck(data != nullptr && data->GetShowSuttle());
      return TRUE;
    case ID_QUOTE_SHOW_SUBTITLES:
      cmdUI.SetCheck(data != nullptr && data->GetShowSubTitle());
      return TRUE;
    case ID_QUOTE_EDIT_SYMBOLS:
      cmdUI.Enable(IsUserList());
      return TRUE;
    case ID_QUOTE_PARTIAL_SORT_OFF:
    case ID_QUOTE_PARTIAL_SORT_ON:
      cmdUI.Enable(data != nullptr);
      // The two items act as a radio pair. With partial sort on, the ON item compares true with
      // true and is checked, while the OFF item compares true with false and is not.
      cmdUI.SetCheck(data != nullptr && data->GetPartialSort() == (id == ID_QUOTE_PARTIAL_SORT_ON));
      return TRUE;
    default:
      break;
  }
  if (id >= ID_QUOTE_GRIDS_FIRST && id <= ID_QUOTE_GRIDS_LAST) {
    cmdUI.Enable(data != nullptr);
    cmdUI.SetCheck(data != nullptr && static_cast<int>(id) == data->GetColumn() + static_cast<int>(ID_QUOTE_GRIDS_BASE));
    return TRUE;
  }
  if (id >= ID_FONT_LARGER && id <= ID_FONT_SMALLER && data != nullptr) {
    BOOL enabled = TRUE;
    // The item is touched only when OnUpdateFontSize reports a result; otherwise its state stays
    // as it was, though the id is still taken.
    if (data->OnUpdateFontSize(id, &enabled)) cmdUI.Enable(enabled);
    return TRUE;
  }
  return FALSE;
}
