// Editing a user list from the quote table: adding the typed symbol or a row's symbol, the edit dialog's
// inserts, replace, delete and moves, and saving and announcing a change so every pane reloads the list.
#include <algorithm>
#include <string>

#include "controls/SymbolBoxIds.h"
#include "controls/SymbolEditDlg.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuoteRowOrder.h"
#include "util/TitleList.h"

namespace {

// Changes the symbols of a user list from the quote table and keeps the table's rows, cursor and
// page in step with it. The edit dialog's requests arrive in OnSymbolEditCall, which hands them to
// the insert, replace, delete and move methods; a typed symbol arrives in DoAddSymbolInList. Those
// methods address m_pList by the entry and position stored in a row, then build m_rows again
// because the old numbers no longer fit. They do not save or announce: OnEditSymbol and
// DoAddSymbolInList do so when the edit is done. The cursor m_nCurRow counts sub-title rows too.
CKVSymbolListMgr* ListMgr() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr; }

}  // namespace

// The text goes to the log only and is not passed to KVSCall, so a caller can word it freely.
void CQuotePaneWnd::AnnounceListChange(const char* logText) {
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%s", logText);
  KVSCall("", -1, kQuoteKvsKindLists2, "");
}

// A missing list manager is treated like a failed save: both are logged, and the caller is not
// told and carries on.
void CQuotePaneWnd::SaveLists() {
  if (CKVSymbolListMgr* lists = ListMgr(); lists == nullptr || !lists->SaveSymbolList())
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuotePaneWnd: the symbol lists could not be saved");
}

// Sub-title rows take up places in m_rows but hold no symbol, so 12 rows with 2 sub-titles give
// 10.
int CQuotePaneWnd::GetEditRowCount() const { return static_cast<int>(m_rows.size()) - m_nSubTitleRows; }

// The edges are the first and last symbol rows, not the first and last rows. With a sub-title in
// row 0 and symbols in rows 1 to 4, a cursor on row 1 is at the top. A lone symbol under the
// cursor sets both flags; a table without symbols sets neither.
void CQuotePaneWnd::GetEdgeFlags(BYTE& atTop, BYTE& atBottom) const {
  int first = -1;
  int last = -1;
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
    if (!m_rows[static_cast<size_t>(i)].IsSymbol()) continue;
    if (first < 0) first = i;
    last = i;
  }
  atTop = first >= 0 && m_nCurRow == first ? 1 : 0;
  atBottom = last >= 0 && m_nCurRow == last ? 1 : 0;
}

// Empty means there is no symbol under the cursor: it is out of range or on a sub-title row.
std::string CQuotePaneWnd::CursorSymbol() const {
  if (m_nCurRow < 0 || m_nCurRow >= static_cast<int>(m_rows.size())) return std::string();
  const QuoteRow& row = m_rows[static_cast<size_t>(m_nCurRow)];
  return row.IsSymbol() ? row.name : std::string();
}

void CQuotePaneWnd::FollowCursorRow() {
  CQuoteModeData* data = GetQuoteModeData();
  const int page = GetRowsPerGrid();
  if (data == nullptr || page <= 0) return;
  // The smallest scroll that shows the cursor is used. With start 10 and 5 rows to a grid, a
  // cursor on row 15 gives 10 + (15 - 15 + 1) = 11, so rows 11 to 15 fill the slice; a cursor on
  // row 7 makes 7 the start.
  const int start = data->GetScreenStart();
  // The grids show consecutive slices: past a grid's last row the cursor is in the next grid already; past the
  // last grid's the page scrolls by one row.
  if (m_nCurRow >= start + page)
    data->SetScreenStart(start + (m_nCurRow - (start + page) + 1));
  else if (m_nCurRow < start)
    data->SetScreenStart(m_nCurRow);
  PlaceGridRows();
}

// TRUE means the symbol is already listed and the caller must give up its change. The user is told
// first, then the cursor goes to the existing row. Replacing a row with its own symbol counts as a
// duplicate too.
BOOL CQuotePaneWnd::ShowDuplicate(const std::string& symbol) {
  int row = -1;
  if (!FindSymbolRow(symbol, row)) return FALSE;
  MessageBoxA(GetSafeHwnd(), LoadString(IDS_QUOTE_SYMBOL_LISTED), LoadString(IDS_QUOTE_BOX_CAPTION), MB_OK);
  m_nCurRow = row;
  EnsureCursorVisible();
  return TRUE;
}

BOOL CQuotePaneWnd::InsertSymbolAt(const std::string& symbol, bool after) {
  CQuoteModeData* data = GetQuoteModeData();
  const CListID* id = data != nullptr ? data->GetListID(1) : nullptr;
  if (m_pList == nullptr || id == nullptr || symbol.empty() || !IsUserList()) return FALSE;
  if (ShowDuplicate(symbol)) return FALSE;
  // The count is taken before the insert, since the cursor step further down depends on how many
  // symbols there were.
  const int entries = m_pList->GetCount();
  // An empty list has no row to insert beside, so entry 0 and position 0 are passed and the cursor
  // is set from the top afterwards.
  if (entries == 0) {
    if (!m_pList->InsertSymbol(*id, 0, 0, symbol, TRUE)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuotePaneWnd: the list refused %s", symbol.c_str());
      return FALSE;
    }
    RebuildRowsInOrder();
    m_nCurRow = 0;
    SkipSubTitleRows(true);
    FollowCursorRow();
    return TRUE;
  }
  if (m_nCurRow < 0 || m_nCurRow >= static_cast<int>(m_rows.size())) return FALSE;
  const QuoteRow row = m_rows[static_cast<size_t>(m_nCurRow)];
  if (row.entry > kSubTitleEntryBase) return FALSE;
  if (!m_pList->InsertSymbol(*id, row.position, row.entry, symbol, after ? FALSE : TRUE)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuotePaneWnd: the list refused %s", symbol.c_str());
    return FALSE;
  }
  RebuildRowsInOrder();
  if (after && entries >= 2) ++m_nCurRow;
  // The new row is where the cursor stands (after: the row below the old cursor).
  int shown = -1;
  // The search corrects the cursor when the rebuilt order puts the new symbol elsewhere, as in a
  // sorted table. If it is not found, the cursor stays where the step above left it.
  if (FindSymbolRow(symbol, shown)) m_nCurRow = shown;
  FollowCursorRow();
  return TRUE;
}

BOOL CQuotePaneWnd::ReplaceCursorSymbol(const std::string& symbol) {
  CQuoteModeData* data = GetQuoteModeData();
  const CListID* id = data != nullptr ? data->GetListID(1) : nullptr;
  if (m_pList == nullptr || id == nullptr || symbol.empty() || !IsUserList()) return FALSE;
  if (ShowDuplicate(symbol)) return FALSE;
  if (m_pList->GetCount() == 0 || m_nCurRow < 0 || m_nCurRow >= static_cast<int>(m_rows.size())) return FALSE;
  const QuoteRow row = m_rows[static_cast<size_t>(m_nCurRow)];
  if (row.entry >= kSubTitleEntryBase) return FALSE;
  if (!m_pList->ReplaceSymbol(*id, row.position, row.entry, symbol))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuotePaneWnd: the list refused to replace with %s", symbol.c_str());
  // The row keeps its place whatever the list answered.
  const int cursor = m_nCurRow;
  // Sorting stops before the rows are rebuilt, so that the new symbol can stand in the old one's
  // row instead of being sorted away from it.
  StopAutoSort();
  RebuildRowsInOrder();
  // The saved cursor is held inside the rebuilt table: a cursor of 5 with 5 rows left becomes 4,
  // and with no rows it becomes 0.
  m_nCurRow = std::min(cursor, std::max(0, static_cast<int>(m_rows.size()) - 1));
  PlaceGridRows();
  AfterSelectionChange(FALSE, TRUE);
  return TRUE;
}

BOOL CQuotePaneWnd::DeleteSymbol() {
  CQuoteModeData* data = GetQuoteModeData();
  const CListID* id = data != nullptr ? data->GetListID(1) : nullptr;
  if (id == nullptr || m_pList == nullptr || !IsUserList() || m_rows.empty()) return FALSE;
  // A cursor off the page is brought into view before its row goes.
  if (m_nCurGrid < 0 && GetRowsPerGrid() > 0) EnsureCursorVisible();
  // The cursor is tested only now, because bringing it into view comes first. A sub-title row
  // cannot be deleted.
  if (m_nCurRow < 0 || m_nCurRow >= static_cast<int>(m_rows.size()) || !m_rows[static_cast<size_t>(m_nCurRow)].IsSymbol())
    return FALSE;
  const QuoteRow row = m_rows[static_cast<size_t>(m_nCurRow)];
  if (!m_pList->DeleteSymbol(*id, row.position, row.entry)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuotePaneWnd: the list refused to delete %s", row.name.c_str());
    return FALSE;
  }
  // The rows (entries and positions of the later rows shift down by one) are built again in the pane's order.
  RebuildRowsInOrder();
  // Deleting the last of five rows leaves the cursor at 4 with a last row of 3, so it moves to 3.
  // The outer max keeps it at 0 or above when nothing is left.
  m_nCurRow = std::max(0, std::min(m_nCurRow, GetLastRow()));
  SkipSubTitleRows(false);
  PlaceGridRows();
  return TRUE;
}

// Swaps the cursor's symbol with the nearest symbol in the given direction, stepping over
// sub-title rows. With symbols in rows 3 and 5 and a sub-title in row 4, moving down from row 3
// swaps rows 3 and 5. The cursor row itself may be a sub-title; the search then starts at the next
// symbol that way.
BOOL CQuotePaneWnd::MoveSymbol(bool down) {
  CQuoteModeData* data = GetQuoteModeData();
  const CListID* id = data != nullptr ? data->GetListID(1) : nullptr;
  const int count = static_cast<int>(m_rows.size());
  if (id == nullptr || m_pList == nullptr || !IsUserList() || m_nCurRow < 0 || m_nCurRow >= count) return FALSE;
  if (down ? m_nCurRow >= count - 1 : m_nCurRow <= 0) return FALSE;
  const int step = down ? 1 : -1;
  auto symbolRow = [this, count, step](int from) {
    for (int i = from; i >= 0 && i < count; i += step)
      if (m_rows[static_cast<size_t>(i)].IsSymbol()) return i;
    return -1;
  };
  const int first = symbolRow(m_nCurRow);
  const int second = first >= 0 ? symbolRow(first + step) : -1;
  // With no second symbol in that direction there is nothing to swap, even if sub-title rows
  // remain.
  if (first < 0 || second < 0 || first == second) return FALSE;
  const QuoteRow a = m_rows[static_cast<size_t>(first)];
  const QuoteRow b = m_rows[static_cast<size_t>(second)];
  if (!m_pList->SwapSymbols(*id, a.position, b.position, a.entry, b.entry)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuotePaneWnd: the list refused to swap %s and %s", a.name.c_str(),
              b.name.c_str());
    return FALSE;
  }
  RebuildRowsInOrder();
  // The cursor follows the moved symbol.
  SendMessage(WM_KEYDOWN, down ? VK_DOWN : VK_UP, 0);
  return TRUE;
}

// Returns the row count for GetEditRowCount, 1 for the other requests and 0 without a call record.
// That 1 does not mean the edit succeeded; the dialog reads the outcome from the fields filled in
// at the end. The key messages are sent, not posted, so the cursor has moved before those fields
// are read.
LRESULT CQuotePaneWnd::OnSymbolEditCall(WPARAM op, SymbolEditCall* call) {
  if (call == nullptr) return 0;
  switch (static_cast<SymbolEditOp>(op)) {
    case SymbolEditOp::GetEditRowCount:
      return GetEditRowCount();
    case SymbolEditOp::SelectPrevSymbol:
      SendMessage(WM_KEYDOWN, VK_UP, 0);
      break;
    case SymbolEditOp::SelectNextSymbol:
      SendMessage(WM_KEYDOWN, VK_DOWN, 0);
      break;
    case SymbolEditOp::DeleteSymbol:
      DeleteSymbol();
      break;
    case SymbolEditOp::MoveSymbolUp:
    case SymbolEditOp::MoveSymbolDown:
      MoveSymbol(static_cast<SymbolEditOp>(op) == SymbolEditOp::MoveSymbolDown);
      break;
    case SymbolEditOp::InsertSymbolBefore:
    case SymbolEditOp::InsertSymbolAfter:
      InsertSymbolAt(call->resolved, static_cast<SymbolEditOp>(op) == SymbolEditOp::InsertSymbolAfter);
      break;
    case SymbolEditOp::ReplaceSymbol:
      ReplaceCursorSymbol(call->resolved);
      break;
  }
  // The dialog shows where the pane now stands, also after a refusal.
  call->current = CursorSymbol();
  GetEdgeFlags(call->atFirstRow, call->atLastRow);
  return 1;
}

void CQuotePaneWnd::OnEditSymbol() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || m_pList == nullptr || !IsUserList()) return;
  // The guard lives until the method returns, so it covers the whole run of the dialog.
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  if (data->GetCycleMode()) {
    // The timer stops before the question, since a message box keeps dispatching messages and a
    // tick could page the table behind it. A No starts it again with the mode untouched; a Yes
    // leaves OnToggleCycle to clear the mode.
    KillTimer(kQuotePageCycleTimer);
    if (MessageBoxA(GetSafeHwnd(), LoadString(IDS_QUOTE_STOP_CYCLE_ASK), LoadString(IDS_QUOTE_BOX_CAPTION), MB_YESNO) !=
        IDYES) {
      SetTimer(kQuotePageCycleTimer, static_cast<UINT>(std::max(1, data->GetCycleTime()) * kQuoteMsPerSecond));
      return;
    }
    OnToggleCycle();
  }
  if (m_pList->GetCount() > 0) EnsureCursorVisible();
  // The joined ids are the record of the list before the dialog. Comparing them afterwards shows
  // whether the content or order changed, so moving the cursor alone, or moving a symbol down and
  // up again, counts as no change.
  const std::string before = m_pList->JoinSymbolIDs();
  BYTE atTop = 0;
  BYTE atBottom = 0;
  GetEdgeFlags(atTop, atBottom);
  SymbolEditServices services;
  services.symbolListMgr = ListMgr();
  // Both look-ups read g_pStockMgr when called, not when the dialog is built, and report "not
  // found" if it is null.
  services.lookUpSymbol = [](const std::string& text, std::string& id) {
    return g_pStockMgr != nullptr && g_pStockMgr->LookUpSymbolGetString(kSymLookUpID, text, std::string(), id) != FALSE;
  };
  services.lookUpName = [](const std::string& name, std::string& id) {
    return g_pStockMgr != nullptr && g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, name, std::string(), id) != FALSE;
  };
  CSymbolEditDlg dlg(CursorSymbol(), atTop, atBottom, this, std::move(services));
  kvDoModal(&dlg);
  const std::string after = m_pList->JoinSymbolIDs();
  // Closed without a change: nothing saved, nothing announced (an emptied list always is).
  if (m_pList->GetCount() > 0 && EqualsNoCase(before, after)) return;
  SaveLists();
  AnnounceListChange("OnEditSymbol 更動 SymbolList!!");
}

void CQuotePaneWnd::DoAddSymbolInList(BOOL typed) {
  CQuoteModeData* data = GetQuoteModeData();
  CKVSymbolListMgr* lists = ListMgr();
  if (data == nullptr || lists == nullptr) return;
  // A list manager was found above, which proves that g_pStockMgr is not null here.
  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  if (!m_strPendingSymbol.empty()) {
    // The pending symbol is copied and cleared before the dialog opens, so a call made while it is
    // open, or the next one, does not offer it again.
    const std::string pending = m_strPendingSymbol;
    m_strPendingSymbol.clear();
    CKVSymbolListMgr::DoSymbolAddUI(lists, table, this, pending, "");
    return;
  }
  const std::string text = typed ? GetSymbolBoxText() : std::string();
  if (text.empty() || !IsUserList()) {
    // The row's symbol goes to the library's add dialog.
    if (m_rows.empty() || m_nCurRow < 0 || m_nCurRow >= static_cast<int>(m_rows.size())) return;
    const QuoteRow& row = m_rows[static_cast<size_t>(m_nCurRow)];
    if (!row.IsSymbol()) return;
    CStockKey* key = GetEntryStockKey(row.entry);
    std::string underlying;
    // The last row menu was opened over the underlying's column: the underlying is offered.
    if (key != nullptr && m_nMenuField == kFieldUnderlying) {
      if (CStockKey* related = GetUnderlyingKey(key)) {
        key = related;
        underlying = related->GetSymbolID();
      }
    }
    // A row without a valid quote offers nothing.
    if (key != nullptr && !key->IsQuoteValid()) return;
    // Later choices override earlier ones: the cursor row's name, then the symbol of the entry the
    // menu was opened on, then the underlying if the menu was over that column.
    std::string symbol = row.name;
    std::string remembered;
    if (m_nMenuEntry >= 1 && m_pList->GetSymbolID(m_nMenuEntry, remembered, FALSE)) symbol = remembered;
    if (!underlying.empty() && m_nMenuEntry >= 1) symbol = underlying;
    // The menu's entry serves one add only; left set, it would override the cursor row the next
    // time.
    m_nMenuEntry = -1;
    SaveLists();
    CKVSymbolListMgr::DoSymbolAddUI(lists, table, this, symbol, "");
    return;
  }
  // The typed symbol goes into the user list before the cursor row.
  std::string symbol;
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (main == nullptr || !main->ResolveSymbolInput(text, symbol) || symbol.empty()) return;
  if (!InsertSymbolAt(symbol, false)) return;
  AfterSelectionChange(TRUE, TRUE);
  AnnounceListChange("DoAddSymbolInList 更動 SymbolList!!");
  SaveLists();
}
