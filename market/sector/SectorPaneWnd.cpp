/*
 * Runs the sector pane: the group and sub group in the mode data select a list of sectors, whose
 * quotes feed a grid, a chart, a scatter view and two index information views. Notices arrive
 * through WindowProc and OnHqDataNotify, user input through the key, mouse, command and grid
 * handlers. Two numberings run side by side: the list index, in which notices report a sector, and
 * the display position, which the views use; m_order translates between them. Whatever changes the
 * list or the order must recompute the grid and the chart before they repaint, because their
 * values are kept by position.
 */
#include "market/sector/SectorPaneWnd.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "config/ColorSet.h"
#include "data/DataConstants.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/sector/SectorChart.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorDynamic.h"
#include "market/sector/SectorGrid.h"
#include "market/sector/SectorIdxInfo.h"
#include "market/sector/SectorMembers.h"
#include "market/sector/SectorNotify.h"
#include "market/sector/SectorTab.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SectorModeData.h"
#include "config/FontSize.h"
#include "tick/TickConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneActivator.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Menu.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/panes/ZIVConstants.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ScreenDC.h"

using namespace sector;

namespace {

// The list type of a symbol text, and the information-table notice's kind at the payload's start.
constexpr int kSymbolTextList = 5;
constexpr int kInfoNotify = 11;
// Both group notices make OnHqDataNotify rebuild the list, but just when there is no list or the
// list says it is out of date.
constexpr int kGroupTypeNotify = 13;
constexpr int kGroupNotify = 14;
// The split ratios when nothing is saved.
constexpr double kRatioHalf = 0.5;
// With the index information and the scatter view both shown, the two horizontal separators stand
// at 0.33 and 0.66 of the height below the title: at y 198 and 396 for 600 pixels and no title.
constexpr double kRatioThird = 0.33;
constexpr double kRatioLower = 0.66;
// The saved rates are pairs of a part and its whole. Entries 0 and 1 give the vertical separator,
// entries 2 and 3 the upper one; the second pair is saved only while the index information is
// shown, so a list of two entries is valid.
constexpr size_t kRatioEntriesVertical = 2;
constexpr size_t kRatioEntriesAll = 4;
// The focus child the last press went to.
constexpr int kFocusUpperInfo = 1;
// These values go into m_focusChild. 0 means that none of the three views took the press, and the
// pane then handles the keys itself.
constexpr int kFocusLowerInfo = 2;
constexpr int kFocusDynamic = 3;
// Layout 2 gives the chart at least this many text heights, the grid the rest from twelve.
constexpr int kChartMinHeights = 6;
constexpr int kGridMinHeights = 12;
// The grid cells the index keys' changes touch.
constexpr int kIndexQuoteColumns[] = {CSectorGrid::kShareColumn, CSectorGrid::kDifferenceColumn,
                                      CSectorGrid::kPrevShareColumn};
// An index tick leaves the previous share unmarked. The full quote path also reloads the field 177
// values and marks that column as well.
constexpr int kIndexTickColumns[] = {CSectorGrid::kShareColumn, CSectorGrid::kDifferenceColumn};

}  // namespace

// Just the C++ objects are made here; their windows follow in OnCreate. RecalcLayout and
// ActivateIdxInfo therefore test a child's window handle before they use it.
CSectorPaneWnd::CSectorPaneWnd()
    : m_chart(std::make_unique<CSectorChart>(this)),
      m_grid(std::make_unique<CSectorGrid>(this)),
      m_tab(std::make_unique<CSectorTab>()),
      m_dynamic(std::make_unique<CSectorDynamic>(this)),
      m_upperInfo(std::make_unique<CSectorIdxInfoFI>()),
      m_lowerInfo(std::make_unique<CSectorIdxInfo>()) {}

// OnDestroy releases the list too. ReleaseList clears the pointer, so running both gives the
// reference back once, and a pane whose window was never made still releases it.
CSectorPaneWnd::~CSectorPaneWnd() { ReleaseList(); }

bool CSectorPaneWnd::Register() { return RegisterPaneWndClass(PM_SECTOR, RUNTIME_CLASS(CSectorPaneWnd)); }

// Gives null when the pane has no mode data or data of another kind, so callers test the result
// before they read a setting.
CSectorModeData* CSectorPaneWnd::GetSectorModeData() const {
  return dynamic_cast<CSectorModeData*>(GetModeData(PM_SECTOR));
}

BOOL CSectorPaneWnd::IsBareFullScreen() const {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr && main->IsBareFullScreen();
}

void CSectorPaneWnd::ReleaseList() {
  if (m_list != nullptr) m_list->Release();
  m_list = nullptr;
}

// A missing key reads as "--", the same text an empty cell would show, rather than as an empty
// string.
std::string CSectorPaneWnd::KeyName(const CStockKey* key) {
  if (key == nullptr) return "--";
  std::string name;
  key->GetFieldString(kFieldName, name, 0);
  return name;
}

// ---- accessors ----------------------------------------------------------------------------------------------------

int CSectorPaneWnd::GetSectorCount() const { return m_list != nullptr ? m_list->GetCount() : 0; }

// Goes from position to list index through m_order, then to the symbol and its key in the pool:
// with list index 4 sorted to the top, position 0 gives the key of list entry 4. Each failing step
// gives null. The index is checked against the list's count because LoadSectorList replaces the
// list before the order is reset, so the order can for a moment hold entries of a longer list.
CStockKey* CSectorPaneWnd::GetSectorKey(int position) const {
  if (m_list == nullptr || m_list->GetCount() == 0) return nullptr;
  const int index = m_order.GetListIndex(position);
  std::string id;
  if (index < 0 || index >= m_list->GetCount() || !m_list->GetSymbolID(index, id, FALSE) || id.empty()) return nullptr;
  return const_cast<CStockkeyPoolMgr&>(m_sectorPool).FindPoolStockKey(id);
}

// The output is emptied first, so a caller that ignores the result, as SetCurrentSector does, gets
// no symbol of an earlier call when there is no list or the position is outside the order.
BOOL CSectorPaneWnd::GetSectorSymbol(int position, std::string& out) const {
  out.clear();
  if (m_list == nullptr) return FALSE;
  const int index = m_order.GetListIndex(position);
  return index >= 0 && m_list->GetSymbolID(index, out, FALSE) ? TRUE : FALSE;
}

// m_names is kept by list index, not by position, so a sort does not have to move the names; the
// order alone decides which one a position shows.
std::string CSectorPaneWnd::GetSectorName(int position) const {
  const int index = m_order.GetListIndex(position);
  return index >= 0 && index < static_cast<int>(m_names.size()) ? m_names[static_cast<size_t>(index)] : std::string();
}

// The way back from a notice's list index to a row. An index past the list's end gives -1 even if
// the order still holds it from a longer list.
int CSectorPaneWnd::FindDisplayPosition(int listIndex) const {
  if (m_list == nullptr || listIndex >= m_list->GetCount()) return -1;
  return m_order.FindDisplayPosition(listIndex);
}

// Group "2" is measured against two indices and needs valid quotes of both; the other groups need
// just the first. A group without an index has no first key and gives FALSE.
BOOL CSectorPaneWnd::HasIndexQuotes() const {
  const CStockKey* first = m_indexKeys[0];
  const CStockKey* second = m_indexKeys[1];
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr || first == nullptr || !first->IsQuoteValid()) return FALSE;
  return !EqualsNoCase(data->GetGroupIdx(), "2") || (second != nullptr && second->IsQuoteValid()) ? TRUE : FALSE;
}

std::string CSectorPaneWnd::GetMemberSymbols() const { return JoinIds(m_members); }

// ---- the sector list ----------------------------------------------------------------------------------------------

void CSectorPaneWnd::LoadSectorConfig() {
  CInfoArray rows = CStockKey().GetInfoArray(CSectorConfig::kInfoTable);
  // The table comes on request the first time the program asks for it.
  if (rows.empty() && CStockKey::AddInfoData(CSectorConfig::kInfoTable))
    rows = CStockKey().GetInfoArray(CSectorConfig::kInfoTable);
  m_config.Load(rows);
}

// FALSE means no configuration, no sub group or a list that could not be made; TRUE can still
// leave m_list null when the sub group has no members entry. Callers therefore go by
// GetSectorCount, which is 0 without a list. The old list is released at the start, so a failure
// does not leave the previous group's sectors on show.
BOOL CSectorPaneWnd::LoadSectorList() {
  m_members.clear();
  ReleaseList();
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr || m_config.GetGroupKeys().empty()) return FALSE;
  // This comes before the sub group is tested, so the defaults below apply only to mode data that
  // still has no sub group after the migration.
  if (!data->GetGroupID().empty()) CSectorConfig::MigrateGroupID(*data);
  // Defaults are written back into the mode data, not just used here, because the title, the index
  // binding and the settings comparison read the group from there. A group that is already set is
  // kept and just its first sub group filled in.
  if (data->GetGroupSubIdx().empty()) {
    if (data->GetGroupIdx().empty()) data->SetGroupIdx(m_config.GetGroupKeys().front());
    const std::vector<std::string> subs = m_config.GetSubGroupKeys(data->GetGroupIdx());
    if (subs.empty()) return FALSE;
    data->SetGroupSubIdx(subs.front());
  }
  const std::vector<std::string>* members = m_config.GetMembers(data->GetGroupSubIdx());
  if (members == nullptr) return TRUE;
  m_caption = m_config.GetGroupName(data->GetGroupIdx()) + m_config.GetSubGroupName(data->GetGroupSubIdx());
  m_members = *members;
  const std::string text = JoinIds(m_members);
  // A quote list number of 0 means no subscription yet. A number already held is refilled instead
  // of added again; this is also how a pane that ActivateData emptied gets its quotes back.
  if (m_quoteList != 0)
    m_sectorPool.UpdateQuoteListWithData(m_quoteList, text, TRUE, FALSE);
  else
    m_quoteList = m_sectorPool.AddQuoteListWithData(text, TRUE, FALSE, TRUE);
  // Must follow the subscription, which is what brings the members' keys into the pool: run before
  // it on a fresh pool, this would drop the whole list. The list below is built from what is left,
  // so its entries have keys.
  DropUnknownMembers();
  CListID id;
  id.SetData(kSymbolTextList, JoinIds(m_members), TRUE);
  CStockList* list = nullptr;
  if (g_pStockMgr == nullptr || !g_pStockMgr->CreateStockList(&id, &list, TRUE) || list == nullptr) {
    // m_list is still null from the release at the start, so after a failure the pane has zero
    // sectors.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE,
              ("CSectorPaneWnd: the sector list of " + data->GetGroupSubIdx() + " could not be made").c_str());
    return FALSE;
  }
  m_list = list;
  m_list->RebuildTable();
  CStockKey* first = m_members.empty() ? nullptr : m_sectorPool.FindPoolStockKey(m_members.front());
  // BindIndexKeys reads this code to choose the index of group "1", so the list has to be loaded
  // before the index keys are bound.
  m_marketCode = first != nullptr ? first->GetAttr().GetSubExchange() : std::string();
  LoadSectorNames();
  return TRUE;
}

void CSectorPaneWnd::DropUnknownMembers() {
  m_members.erase(std::remove_if(m_members.begin(), m_members.end(),
                                 [&](const std::string& id) { return m_sectorPool.GetPoolStockKey(id) == nullptr; }),
                  m_members.end());
}

// Adds exactly one name per list entry, the symbol itself where the table has no name, so that
// m_names stays aligned with the list index. Skipping an entry would shift the names after it. It
// also runs alone when the information table arrives later.
void CSectorPaneWnd::LoadSectorNames() {
  m_names.clear();
  if (m_list == nullptr) return;
  for (int i = 0; i < m_list->GetCount(); ++i) {
    std::string id;
    m_list->GetSymbolID(i, id, FALSE);
    const std::string name = m_config.GetMemberName(id);
    m_names.push_back(name.empty() ? id : name);
  }
}

CStockKey* CSectorPaneWnd::BindIndexKey(const std::string& symbol) {
  if (m_indexPool.AddPoolStockKey(symbol, FALSE, TRUE, TRUE, FALSE) == nullptr) return nullptr;
  return m_indexPool.GetPoolStockKey(symbol);
}

// Chooses the index the shares are measured against. For group "1" the market code decides: "T"
// gives TSE.TW, "O" gives OTC.TW, another code gives no index. m_indexLess marks group "4", which
// has no index by design; for other groups a null first key means that the index is absent, and
// OnHqDataNotify then stops early.
void CSectorPaneWnd::BindIndexKeys() {
  m_indexPool.ClearPoolStockKey();
  // The pointers refer to keys of the pool just cleared, so they are set to null together with it.
  // Other code that clears this pool does the same.
  m_indexKeys[0] = m_indexKeys[1] = nullptr;
  m_indexLess = FALSE;
  CSectorModeData* data = GetSectorModeData();
  const std::string group = data != nullptr ? data->GetGroupIdx() : std::string();
  if (EqualsNoCase(group, "1")) {
    if (m_marketCode == "T") m_indexKeys[0] = BindIndexKey("TSE.TW");
    if (m_marketCode == "O") m_indexKeys[0] = BindIndexKey("OTC.TW");
  } else if (EqualsNoCase(group, "2")) {
    CStockKey* first = BindIndexKey("000001.SH");
    CStockKey* second = first != nullptr ? BindIndexKey("399106.SZ") : nullptr;
    if (first != nullptr && second != nullptr) {
      m_indexKeys[0] = first;
      m_indexKeys[1] = second;
    } else {
      // Both national indices or none: one alone would give the shares half a market.
      m_indexPool.ClearPoolStockKey();
    }
  } else if (EqualsNoCase(group, "3")) {
    m_indexKeys[0] = BindIndexKey("HSI.HK");
  } else if (EqualsNoCase(group, "4")) {
    m_indexLess = TRUE;
  }
  // The keys take the quote and the ticks at once, so that the first computation of the shares
  // need not wait for the next index notice.
  for (CStockKey* key : m_indexKeys) {
    if (key == nullptr) continue;
    key->UpdateQuote();
    key->UpdateTick(1, 0, 0);
  }
}

// Loads the list first, because the binding of the index keys needs its market code. The order is
// reset only when the number of sectors changed, so a pane that is activated again keeps the
// user's sort. Two groups can have the same count, though: callers that change the group call
// ResetSectors themselves.
void CSectorPaneWnd::StartData() {
  RestartRotationTimer();
  LoadSectorList();
  BindIndexKeys();
  if (GetSectorCount() != m_order.GetCount()) ResetSectors();
}

// Goes back to the list order. m_sortColumn is left alone, so a caller that drops the sort for
// good clears the column itself.
void CSectorPaneWnd::ResetSectors() {
  m_order.Reset(GetSectorCount());
  m_sortDirection = CSectorOrder::kUnsorted;
}

// Fits the grid to the current list. The row count comes first, since the scroll bar and the
// values depend on it. The sort mark is cleared here, so callers that keep a sort set the column
// again afterwards.
void CSectorPaneWnd::SetupGrid() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  m_grid->ShowHeader(data->GetShowHeader());
  m_grid->SetFirstRow(0);
  m_grid->SetRowCount(GetSectorCount());
  m_grid->MeasureRowHeight();
  m_grid->UpdateScrollBar();
  m_grid->SetSortColumn(-1);
  m_grid->LoadField177Values();
  m_grid->Recompute(TRUE);
  m_grid->CalcColumnRects();
  m_grid->ApplyCycleSettings();
}

// Sorts by the column in the direction of m_sortDirection, which must be set before. Names and
// keys are gathered by current display position, which is what CSectorOrder expects; gathered by
// list index they would go to the wrong entries once the order is no longer the list's.
void CSectorPaneWnd::SortSectors(int column) {
  CSectorModeData* data = GetSectorModeData();
  const int count = m_order.GetCount();
  if (column == 0) {
    std::vector<std::string> names(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p)
      if (const CStockKey* key = GetSectorKey(p)) names[static_cast<size_t>(p)] = KeyName(key);
    m_order.SortByNames(names, m_sortDirection);
    return;
  }
  int effective = column;
  // The bar column shows the current measure, so it sorts as the column with the same figures: the
  // rate for type kTypeChange, the share for kTypeShare, the difference otherwise. A change of the
  // type therefore calls for a new sort, which OnTypeTabChanged and AdvanceType make.
  if (column == CSectorGrid::kBarColumn && data != nullptr) {
    const int type = data->GetType();
    effective = type == kTypeChange ? CSectorGrid::kRateColumn
                : type == kTypeShare ? CSectorGrid::kShareColumn
                                     : CSectorGrid::kDifferenceColumn;
  }
  std::vector<std::optional<double>> keys(static_cast<size_t>(count));
  // Indexed by the column number itself, so the entries must follow the grid's columns up to
  // kValueColumn. Entry 0 just fills the place of the name column, which was dealt with above.
  const int fields[] = {0, kTickFieldTime, kFieldLast, kFieldChange, kFieldChangeRatio, kFieldTotalVolume};
  if (effective >= CSectorGrid::kTimeColumn && effective <= CSectorGrid::kValueColumn) {
    for (int p = 0; p < count; ++p)
      if (const CStockKey* key = GetSectorKey(p)) keys[static_cast<size_t>(p)] = key->GetField(fields[effective]);
  } else if (effective == CSectorGrid::kShareColumn) {
    // Shares are computed over the whole list: volumes of 300, 100 and none give 75, 25 and 0. A
    // sector without a key thus sorts as 0 here, while in the plain field columns it keeps its
    // previous key.
    std::vector<std::optional<int>> values(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p)
      if (const CStockKey* key = GetSectorKey(p)) values[static_cast<size_t>(p)] = key->GetField(kFieldTotalVolume);
    const std::vector<double> shares = CSectorOrder::Shares(values);
    for (int p = 0; p < count; ++p) keys[static_cast<size_t>(p)] = shares[static_cast<size_t>(p)];
  } else {
    // These two columns come from the arrays the grid keeps by position. They must belong to the
    // present order, which is why OnSortColumn recomputes the grid after it resets the order and
    // before it sorts.
    const int array = effective == CSectorGrid::kPrevShareColumn ? CSectorGrid::kPrevShareArray
                                                                 : CSectorGrid::kDifferenceArray;
    for (int p = 0; p < count; ++p) keys[static_cast<size_t>(p)] = m_grid->GetColumnValue(array, p);
  }
  m_order.SortByKeys(keys, m_sortDirection);
}

// A header click. Repeated clicks on one column go descending, ascending, then back to the list
// order. The third click also sets the column to -1, so a fourth counts as a click on a new column
// and starts with descending again.
void CSectorPaneWnd::OnSortColumn(int column) {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  // A new column starts from the list order with direction unsorted, so its first click gives
  // descending whatever the old column had. The grid's arrays are refreshed for that order before
  // SortSectors reads them.
  if (column != m_sortColumn) {
    ResetSectors();
    m_grid->LoadField177Values();
    m_grid->Recompute(TRUE);
    m_chart->CalcValues();
  }
  m_sortDirection = CSectorOrder::NextDirection(m_sortDirection);
  if (m_sortDirection == CSectorOrder::kUnsorted) column = -1;
  m_sortColumn = column;
  m_grid->SetSortColumn(column);
  // Direction and column go into the mode data, from which InitialUpdate restores the sort.
  data->SetSortType(m_sortDirection);
  data->SetSortColumn(column);
  if (m_sortDirection != CSectorOrder::kUnsorted)
    SortSectors(column);
  else
    ResetSectors();
  // Each position may now stand for another sector, so all that is kept by position is computed
  // again before the repaint.
  m_grid->LoadField177Values();
  m_grid->Recompute(TRUE);
  m_chart->CalcValues();
  m_grid->Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
}

// ---- notifications ------------------------------------------------------------------------------------------------

void CSectorPaneWnd::ReloadKeys() {
  // The index keys are taken along with the sectors, since the shares depend on both. The second
  // index entry is null for groups with one index, hence the null test in the loop.
  std::vector<CStockKey*> keys(std::begin(m_indexKeys), std::end(m_indexKeys));
  if (m_list != nullptr)
    for (const std::string& id : m_members) keys.push_back(m_sectorPool.GetPoolStockKey(id));
  for (CStockKey* key : keys) {
    if (key == nullptr) continue;
    // Nothing of the old trades survives: the quote and the day's trades are taken whole again.
    key->ClearBuffer(kKeyBufferTrades);
    key->UpdateQuote();
    key->UpdateTick(1, 0, 0);
    key->UpdateData(kKeyBufferTrades);
  }
}

// While a splitter is tracked nothing is painted; the request is just noted, and OnSuspend
// repaints when it is called with FALSE.
void CSectorPaneWnd::RepaintViews() {
  if (IsSplitterTracking()) {
    SetRedrawPending(TRUE);
    return;
  }
  m_grid->Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
  if (m_idxInfoShown)
    for (CSectorIdxInfo* view : InfoViews()) view->RepaintAll();
}

// Takes a notice for one sector through to its row and its chart column. With anyUpdate the step
// goes on even if the key reports no new quote, and the field 177 values are reloaded first;
// without it an unchanged quote ends here. The list index is turned into a position only at the
// end, since the sort decides the row.
void CSectorPaneWnd::TakeSectorQuote(int listIndex, BOOL anyUpdate) {
  std::string id;
  if (m_list == nullptr || !m_list->GetSymbolID(listIndex, id, FALSE)) return;
  CStockKey* key = m_sectorPool.FindPoolStockKey(id);
  if (key == nullptr) return;
  // The pool brought the key up to date with the notice already: the change it saw counts too.
  const BOOL poolUpdated = key->IsQuoteUpdated();
  key->UpdateQuote();
  const BOOL updated = poolUpdated || key->IsQuoteUpdated();
  if (anyUpdate) m_grid->LoadField177Values();
  if (!anyUpdate && !updated) return;
  const int position = FindDisplayPosition(listIndex);
  // A second filter: a notice that leaves the row's figures as they are costs no recomputation and
  // no repaint.
  if (position < 0 || m_grid->IsRowUnchanged(key, position)) return;
  m_grid->UpdateRow(position, TRUE);
  // The values are brought up to date even while drawing is deferred, so the later repaint shows
  // the right figures. A TRUE result affects more than this sector and repaints the whole chart;
  // otherwise the sector's own column is enough, if it has an area.
  const BOOL grew = m_chart->CalcValues();
  if (IsSplitterTracking()) {
    SetRedrawPending(TRUE);
    return;
  }
  m_grid->MarkChanged(position, -1);
  CRect column;
  if (!grew && m_chart->GetColumnRect(position, &column) && !column.IsRectEmpty())
    m_chart->InvalidateRect(&column, FALSE);
  else
    m_chart->Invalidate(FALSE);
  // Paints the chart at once instead of waiting until the message queue is empty.
  m_chart->UpdateWindow();
}

void CSectorPaneWnd::TakeLateSectorQuotes() {
  // A subscription's first quotes reach the store without a notice: a sector still without a price takes what the
  // store holds at the index's next quote, instead of showing "--" until it trades again.
  for (int p = 0; p < GetSectorCount(); ++p) {
    CStockKey* key = GetSectorKey(p);
    if (key == nullptr || key->GetField(kFieldLast) != kMissingInt) continue;
    key->UpdateQuote();
    if (key->GetField(kFieldLast) != kMissingInt) m_grid->UpdateRow(p, TRUE);
  }
}

void CSectorPaneWnd::TakeIndexNotify(int type, const void* payload) {
  // The shares follow the index: their cells of every row are marked, the chart repainted (later while the page
  // defers drawing).
  const auto showShares = [this](const auto& columns) {
    if (IsSplitterTracking()) {
      SetRedrawPending(TRUE);
      return;
    }
    for (int r = 0; r < m_grid->GetRowCount(); ++r)
      for (int c : columns) m_grid->MarkChanged(r, c);
    m_chart->Invalidate(FALSE);
  };
  // Each index key decides for itself whether the notice concerns it; a result of 0 passes on to
  // the next one. Group "2" has two keys, so the loop must not end after the first.
  for (CStockKey* key : m_indexKeys) {
    if (key == nullptr || key->OnHQSDataNotify(type, payload) == 0) continue;
    if (type == kHqsQuote) {
      key->UpdateQuote();
      key->UpdateTick(1, 0, 0);
      // Before the recomputation, so that sectors which just got their first price already count
      // in the shares.
      TakeLateSectorQuotes();
      // The top row is remembered because the grid is set up anew below. It is restored if it
      // still exists, otherwise the grid starts at the top: a top row of 12 with 10 rows left
      // gives 0.
      const int first = m_grid->GetTopRow();
      m_grid->LoadField177Values();
      m_grid->Recompute(FALSE);
      m_grid->CalcColumnRects();
      m_chart->CalcValues();
      m_grid->SetSortColumn(m_sortColumn);
      m_grid->ScrollTo(first < m_grid->GetRowCount() ? first : 0);
      showShares(kIndexQuoteColumns);
    } else if (type >= kHqsQuoteOrTick && type <= kHqsListQuote && NotifyTouchesQuote(type, payload)) {
      // The update mark is read before and after UpdateQuote, since the change may have been taken
      // in either step. If neither shows one, the shares stay as they are and nothing is computed.
      const BOOL before = key->IsQuoteUpdated();
      key->UpdateQuote();
      if (!before && !key->IsQuoteUpdated()) continue;
      m_grid->Recompute(FALSE);
      m_chart->CalcValues();
      showShares(kIndexTickColumns);
    }
  }
}

// The order matters: notices that replace the list come first, so that the rest works on the new
// one; then the list names the sector concerned, the pool updates its keys, and only then are the
// sector, the index and the information views brought up to date from them. Returns the list's
// answer, or 0 when the pane takes no part.
LRESULT CSectorPaneWnd::OnHqDataNotify(int type, const void* payload) {
  if (!IsReady()) return 0;
  // A new symbol table replaces the keys, so list, index and grid are built again. StartData keeps
  // the user's order if the number of sectors is the same, and the sort mark that SetupGrid
  // cleared is put back for it.
  if (type == kHqsSymbolTable || type == static_cast<int>(kHqsSymbolChange)) {
    StartData();
    SetupGrid();
    m_chart->CalcValues();
    m_grid->SetSortColumn(m_sortColumn);
    SyncGridSelection();
    RepaintViews();
  } else if (type == kGroupTypeNotify || type == kGroupNotify) {
    if (m_list == nullptr || !m_list->IsUpToDate()) {
      LoadSectorList();
      BindIndexKeys();
      // Unlike the branch above, the order is dropped here whatever the count, because the group
      // may hold other sectors in the same number.
      ResetSectors();
      SetupGrid();
      m_chart->CalcValues();
      SyncGridSelection();
      CRect client;
      GetClientRect(&client);
      RecalcLayout(client.Width(), client.Height());
      RepaintViews();
      Invalidate(FALSE);
    }
  }
  // Without the index the shares have no base, so the pane ignores quotes until it is bound; an
  // inactive pane has its index keys cleared and stops here as well. m_indexLess lets the group
  // through that needs none.
  if (m_list == nullptr || (m_indexKeys[0] == nullptr && !m_indexLess)) return 0;
  const int result = m_list->CheckNotify(type, reinterpret_cast<LPARAM>(payload), nullptr, nullptr);
  // The pool has to see the notice before TakeSectorQuote reads the key; the update mark it leaves
  // there is used as well.
  m_sectorPool.DoHQSDataNotify(type, payload);
  if (type == kInfoNotify && payload != nullptr) {
    std::uint16_t kind = 0;
    // Copied byte by byte, since the payload is a plain pointer with no promised alignment for a
    // 16-bit read.
    std::memcpy(&kind, payload, sizeof(kind));
    if (kind == CSectorConfig::kInfoTable) {
      LoadSectorConfig();
      LoadSectorNames();
      // The chart's labels are the table's names.
      m_chart->Invalidate(FALSE);
    }
  }
  // The upper 16 bits of a non-zero answer are the list index: 0x30001 >> 16 is list entry 3. It
  // is not a display position.
  if (result != 0 && type == kHqsQuote) TakeSectorQuote(result >> 16, FALSE);
  if (result != 0 && type >= kHqsQuoteOrTick && type <= kHqsListQuote && NotifyTouchesQuote(type, payload))
    TakeSectorQuote(result >> 16, TRUE);
  TakeIndexNotify(type, payload);
  if (m_idxInfoShown) {
    m_upperInfo->OnDataNotify(type, payload);
    m_lowerInfo->OnDataNotify(type, payload);
  }
  return result;
}

// ---- selection ----------------------------------------------------------------------------------------------------

void CSectorPaneWnd::SetCurrentSector(int position) {
  // The symbol goes into slot 0 of the mode data before the followers are refreshed, because that
  // is where they and GetLinkedKey look for the current sector. A position outside the order
  // stores an empty symbol.
  m_selectedPosition = position;
  std::string symbol;
  GetSectorSymbol(position, symbol);
  if (CSectorModeData* data = GetSectorModeData()) data->SetActiveSymbolID(0, symbol);
  RefreshFollowers();
  SetModified(2, TRUE, FALSE);
}

// Selects by symbol. The same symbol again, in any letter case, refreshes nothing but still
// scrolls its row into view.
void CSectorPaneWnd::SelectSector(const std::string& symbol) {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  if (!EqualsNoCase(symbol, data->GetActiveSymbolID(0))) {
    data->SetActiveSymbolID(0, symbol);
    SyncGridSelection();
    RefreshFollowers();
  }
  m_grid->EnsureSelectionVisible();
}

void CSectorPaneWnd::SyncGridSelection() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  // A copy is needed, since selecting in the grid can put another symbol into the mode data. Only
  // such a change refreshes the followers; an unchanged symbol spares them the reload.
  const std::string before = data->GetActiveSymbolID(0);
  m_grid->SelectSymbol(before);
  m_selectedPosition = m_grid->GetSelectedRow();
  if (!EqualsNoCase(before, data->GetActiveSymbolID(0))) RefreshFollowers();
}

// ---- creation, layout and drawing ---------------------------------------------------------------------------------

int CSectorPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  // The chain ends at the first child that fails. The -1 then makes Windows destroy the pane, so
  // the later handlers can count on all children.
  if (!m_chart->Create(this, kChartId) || m_tab->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kTabId) == FALSE ||
      m_grid->Create(this, CRect(), kGridId) == -1 || !m_dynamic->Create(this, kDynamicId) ||
      !m_upperInfo->Create(this, kUpperInfoId) || !m_lowerInfo->Create(this, kLowerInfoId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSectorPaneWnd: a child view could not be made");
    return -1;
  }
  return 0;
}

// Takes things down from the data to the windows: timer, index keys, subscription, pool, list,
// then the children. The quote list is removed while the pool still holds its keys, and its number
// goes back to 0 so that it cannot be removed twice.
void CSectorPaneWnd::OnDestroy() {
  KillTimer(kRotationTimer);
  m_indexPool.ClearPoolStockKey();
  m_indexKeys[0] = m_indexKeys[1] = nullptr;
  if (m_quoteList != 0) m_sectorPool.RemoveQuoteListWithData(m_quoteList);
  m_quoteList = 0;
  m_sectorPool.ClearPoolStockKey();
  ReleaseList();
  m_dynamic->DestroyWindow();
  m_lowerInfo->DestroyWindow();
  m_upperInfo->DestroyWindow();
  m_grid->DestroyWindow();
  m_tab->DestroyWindow();
  m_chart->DestroyWindow();
  CPaneWnd::OnDestroy();
}

void CSectorPaneWnd::InitialUpdate() {
  CSectorModeData* data = GetSectorModeData();
  if (data != nullptr) {
    // The data is loaded just on the first run. Each further call applies the mode data's view
    // settings again to what is already there.
    if (!IsReady()) {
      // The table comes before StartData, since LoadSectorList gives up without group keys, and
      // both pools are set up before any key is put into them.
      LoadSectorConfig();
      m_indexPool.Init(std::string());
      m_sectorPool.Init(std::string());
      StartData();
      ResetSectors();
      SetupGrid();
      m_chart->CalcValues();
    }
    if (CColorSet* colors = GetWndColorSet(this)) {
      m_tab->SetColorSet(colors);
      m_tab->SetBKColor(colors->GetColor(kSectorColorBack));
    }
    m_tab->ResetTabs(data->GetNationalIndex());
    m_grid->SetColumnCount();
    m_grid->MeasureRowHeight();
    m_grid->ScrollTo(static_cast<int>(data->GetScreenStart(0)));
    m_dynamic->Init();
    if (!data->GetShowScatter()) m_dynamic->ResetView(FALSE);
    if (CFontRef font = data->GetFontRef(kSectorTextFont)) m_tab->SetTabFont(&font->GetFont(), FALSE);
    // The saved sort is applied only now, because ResetSectors and SetupGrid above clear the
    // direction and the mark. The grid is recomputed afterwards, as its values are kept by
    // position.
    m_sortDirection = data->GetSortType();
    m_sortColumn = data->GetSortColumn();
    if (m_sortDirection != 0) {
      m_grid->SetSortColumn(m_sortColumn);
      SortSectors(m_sortColumn);
      m_grid->Recompute(TRUE);
    }
    SyncGridSelection();
    // Set before the next three steps: the activation, the ratios and the layout all read this
    // flag rather than the mode data.
    m_idxInfoShown = data->GetShowIdxInfo();
    ActivateIdxInfo();
    LoadSplitRatios();
    CRect client;
    GetClientRect(&client);
    RecalcLayout(client.Width(), client.Height());
    m_grid->Invalidate(FALSE);
    m_chart->Invalidate(FALSE);
    Invalidate(FALSE);
    m_tab->SetTabRotate(data->GetChartRotate());
  }
  CPaneWnd::InitialUpdate();
}

// One and a half text heights: a text 16 pixels high gives 24. 0 stands for no title, whether it
// is switched off or has no font, so the layout can use the result without asking.
int CSectorPaneWnd::GetTitleHeight() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr || !data->GetShowTitle()) return 0;
  CFontRef font = data->GetLargerFontRef(kSectorTextFont);
  if (!font) return 0;
  CDC* dc = CGrid::GetMemDC(1, 1, FALSE);
  CFont* old = dc->SelectObject(&font->GetFont());
  const int h = dc->GetTextExtent("國").cy;
  dc->SelectObject(old);
  return h + h / 2;
}

// Shares out the client area from the outside in: title at the top, the right column beyond the
// vertical separator, the type tab at the bottom, and the rest for grid and chart. In w and b the
// right and bottom edges of that rest shrink along the way, so the blocks cannot change places.
void CSectorPaneWnd::RecalcLayout(int width, int height) {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr || m_grid->GetSafeHwnd() == nullptr) return;
  const int t = GetTitleHeight();
  CalcSplitterRects(width, height);
  int w = width;
  int b = height;
  const bool scatter = data->GetShowScatter() != FALSE;
  const auto hideWnd = [](CWnd& wnd) {
    wnd.MoveWindow(0, 0, 0, 0);
    wnd.ShowWindow(SW_HIDE);
  };
  if (m_idxInfoShown || scatter) {
    const CRect& vertical = m_splitRects[kSplitVertical];
    // The index information stands above the scatter view; without it the scatter view takes the whole column.
    const int top = m_idxInfoShown ? m_splitRects[kSplitLower].bottom : 0;
    if (m_idxInfoShown) {
      const CRect& upper = m_splitRects[kSplitUpper];
      // The sizes are held at 0 or more, since in a very low pane the title can reach below the
      // separator and the difference turns negative.
      m_upperInfo->MoveWindow(vertical.right, t, width - vertical.right, std::max(0, upper.top - t));
      m_upperInfo->ShowWindow(SW_SHOW);
      // Without the scatter view there is no lower separator and its rectangle is empty, so the
      // lower view runs to the pane's bottom.
      const int lowerEnd = scatter ? m_splitRects[kSplitLower].top : height;
      m_lowerInfo->MoveWindow(vertical.right, upper.bottom, width - vertical.right, std::max(0, lowerEnd - upper.bottom));
      m_lowerInfo->ShowWindow(SW_SHOW);
    } else {
      hideWnd(*m_upperInfo);
      hideWnd(*m_lowerInfo);
    }
    if (scatter) {
      m_dynamic->MoveWindow(vertical.right, top, width - vertical.right, std::max(0, height - top));
      m_dynamic->ShowWindow(SW_SHOW);
    } else {
      hideWnd(*m_dynamic);
    }
    w = vertical.left;
  } else {
    hideWnd(*m_dynamic);
    hideWnd(*m_upperInfo);
    hideWnd(*m_lowerInfo);
  }
  // The tab chooses the measure of the chart, so it goes with the chart, and it gives up its place
  // in bare full screen.
  const bool tabShown = data->GetShowChart() && data->GetShowTab() && !IsBareFullScreen();
  if (tabShown) {
    b = height - kSectorTabHeight;
    m_tab->MoveWindow(0, b, w, kSectorTabHeight);
    m_tab->ShowWindow(SW_SHOW);
  } else {
    m_tab->MoveWindow(0, 0, 0, 0);
    m_tab->ShowWindow(SW_HIDE);
  }
  CFontRef font = data->GetFontRef(kSectorTextFont);
  const int fh = font ? font->GetHeight() : 0;
  const auto hide = [](CWnd& wnd) {
    wnd.MoveWindow(0, 0, 0, 0);
    wnd.ShowWindow(SW_HIDE);
  };
  const auto place = [](CWnd& wnd, int left, int top, int right, int bottom) {
    wnd.MoveWindow(left, top, right - left, std::max(0, bottom - top));
    wnd.ShowWindow(SW_SHOW);
  };
  const bool table = data->GetShowTable() != FALSE, chart = data->GetShowChart() != FALSE;
  const int layout = data->GetLayout();
  // In this layout the bars are a column of the grid, so the grid alone fills the space, even when
  // just the chart is asked for as in the branch further down.
  if (table && chart && layout == kLayoutBarColumn) {
    place(*m_grid, 0, t, w, b);
    hide(*m_chart);
  } else if (table && chart && layout == kLayoutChart) {
    // s is the line between grid and chart. With a text height of 10, no title, b at 600 and a
    // grid that wants 700, less than 120 is left below, so s becomes 480 and the chart gets 120.
    // With b at 150 and a least grid height of 100, s is 100; the 50 left is not more than 60, and
    // the chart is hidden.
    int s = m_grid->GetTotalHeight() + 2 * t;
    if (s <= 0) s = (b / 6) * 4;
    if (b - s < kGridMinHeights * fh) s = std::max(b - kGridMinHeights * fh, t + m_grid->GetMinHeight());
    const int c = b - s;
    if (c > kChartMinHeights * fh) {
      place(*m_grid, 0, t, w, s);
      place(*m_chart, 0, s, w, b);
    } else {
      // The tab is hidden along with the chart, so the grid also takes the strip that b had set
      // aside for it.
      place(*m_grid, 0, t, w, tabShown ? height : b);
      hide(*m_chart);
      hide(*m_tab);
    }
  } else if (table && !chart) {
    hide(*m_chart);
    hide(*m_tab);
    place(*m_grid, 0, t, w, b);
  } else if (chart && !table && layout == kLayoutBarColumn) {
    place(*m_grid, 0, t, w, b);
    hide(*m_chart);
  } else if (chart && !table && layout == kLayoutChart) {
    place(*m_chart, 0, t, w, b);
    hide(*m_grid);
  }
  // The columns are built again at the end, because their set and widths depend on the settings
  // and on the width the grid has just been given.
  m_grid->RemoveAllColumns();
  m_grid->SetupColumns();
  m_grid->LayoutScrollBar();
  m_grid->CalcColumnRects();
}

// ---- the separators -----------------------------------------------------------------------------------------------

void CSectorPaneWnd::CalcSplitterRects(int width, int height) {
  CSectorModeData* data = GetSectorModeData();
  const bool scatter = data != nullptr && data->GetShowScatter();
  // An empty rectangle means that the separator is not there. Drawing and hit tests rely on this,
  // so rectangles of an earlier layout must not survive.
  for (CRect& r : m_splitRects) r = CRect();
  if (!m_idxInfoShown && !scatter) return;
  const int t = GetTitleHeight();
  const int x = static_cast<int>(width * m_verticalRatio);
  // The ratios count from below the title. With a height of 624, a title of 24 and a ratio of 0.5,
  // yA is 300 and the separator covers y 323 to 325.
  const int yA = static_cast<int>((height - t) * m_upperRatio);
  const int yB = static_cast<int>((height - t) * m_lowerRatio);
  // Two pixels around the line: a width of 800 at 0.5 gives x 399 to 401. With the scatter view
  // alone the separator starts at the very top, as that view then takes the whole column.
  m_splitRects[kSplitVertical] = CRect(x - 1, scatter && !m_idxInfoShown ? 0 : t, x + 1, height);
  if (!m_idxInfoShown) return;
  m_splitRects[kSplitUpper] = CRect(x, yA + t - 1, width, yA + t + 1);
  if (scatter) m_splitRects[kSplitLower] = CRect(x, yB + t - 1, width, yB + t + 1);
}

// Sets just the two horizontal ratios, to thirds with the scatter view and to halves without it.
// The vertical ratio keeps its value, and so do the others when no index information is shown.
void CSectorPaneWnd::ResetSplitRatios() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  if (m_idxInfoShown && data->GetShowScatter()) {
    m_upperRatio = kRatioThird;
    m_lowerRatio = kRatioLower;
  } else if (m_idxInfoShown) {
    m_upperRatio = kRatioHalf;
    m_lowerRatio = kRatioLower;
  }
}

void CSectorPaneWnd::LoadSplitRatios() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  const std::vector<UINT>& rates = data->GetSeparateRate();
  // Rates that are missing or too short fall back to the defaults, and a whole of 0 is never
  // divided by.
  if (rates.size() < kRatioEntriesVertical) {
    ResetSplitRatios();
    return;
  }
  m_verticalRatio = rates[1] == 0 ? kRatioHalf : static_cast<double>(rates[0]) / rates[1];
  if (!m_idxInfoShown) return;
  if (rates.size() < kRatioEntriesAll) {
    ResetSplitRatios();
    return;
  }
  if (data->GetShowScatter()) {
    m_lowerRatio = kRatioLower;
    // With the scatter view the saved whole ends at the lower separator, not at the pane's bottom,
    // so the quotient is scaled by that separator's ratio: 200 of 400 gives 0.5 * 0.66 = 0.33 of
    // the height.
    m_upperRatio = rates[3] == 0 ? kRatioThird : static_cast<double>(rates[2]) / rates[3] * kRatioLower;
  } else {
    m_upperRatio = rates[3] == 0 ? kRatioThird : static_cast<double>(rates[2]) / rates[3];
    m_lowerRatio = kRatioLower;
  }
}

// Writes what LoadSplitRatios reads, taken from the rectangles, so these must match the current
// layout. Without a separator there is nothing to measure, and the saved rates stay.
void CSectorPaneWnd::SaveSplitRatios() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr || (!m_idxInfoShown && !data->GetShowScatter())) return;
  CRect client;
  GetClientRect(&client);
  const int t = GetTitleHeight();
  // The left column's width and the client's; with the index information its upper part and both parts.
  std::vector<UINT> rates = {static_cast<UINT>(std::max(0, m_splitRects[kSplitVertical].left + 1)),
                             static_cast<UINT>(client.Width())};
  if (m_idxInfoShown) {
    const int upper = m_splitRects[kSplitUpper].top - t;
    const int lower = (data->GetShowScatter() ? m_splitRects[kSplitLower].top : client.Height()) -
                      m_splitRects[kSplitUpper].bottom;
    // The added 1 and 2 give the separator's own pixels back. With 600 pixels, no title or scatter
    // view and a separator at 299 to 301, upper and lower are 299 each; 300 and 600 are saved,
    // which loads as 0.5 again.
    rates.push_back(static_cast<UINT>(std::max(0, upper + 1)));
    rates.push_back(static_cast<UINT>(std::max(0, upper + lower + 2)));
  }
  data->SetSeparateRate(rates);
}

void CSectorPaneWnd::DrawSplitters(CDC* dc) {
  CColorSet* colors = GetWndColorSet(this);
  const COLORREF colour = colors != nullptr ? colors->GetColor(kSectorColorSeparator) : 0;
  const bool dragging = m_dragSplitter != 0;
  for (int i = 0; i < kSplitCount; ++i) {
    // While a drag runs each separator stays where it was last drawn.
    const CRect r = dragging ? m_drawnRects[i] : m_splitRects[i];
    // Remembered for a later drag, during which TrackSplitter already moves m_splitRects.
    if (!dragging) m_drawnRects[i] = r;
    if (r.IsRectEmpty()) continue;
    // The vertical rectangle is two pixels wide for the mouse, but just its right pixel is
    // painted; the horizontal ones are filled whole.
    if (i == kSplitVertical)
      dc->FillSolidRect(CRect(r.left + 1, r.top, r.left + 2, r.bottom), colour);
    else
      dc->FillSolidRect(r, colour);
  }
}

// Inverts the screen under the tracker, so a second call with the same rectangle removes it again.
// m_trackerShown tells which of the two states holds; m_trackerRect must not change while it is
// set, or the old image stays on the screen. The screen DC is used so that the line also shows
// over the child windows.
void CSectorPaneWnd::DrawSplitTracker() {
  if (m_trackerRect.IsRectEmpty()) return;
  CRect screen = m_trackerRect;
  ::ClientToScreen(GetSafeHwnd(), &screen);
  CScreenDC dc;
  CBrush halftone;
  halftone.CreateHalftoneBrush();
  CBrush* old = dc.SelectObject(&halftone);
  dc.PatBlt(screen.left, screen.top, screen.Width(), screen.Height(), PATINVERT);
  // The old brush goes back into the DC before the local halftone brush is destroyed, because a
  // GDI object must not be deleted while it is selected.
  dc.SelectObject(old);
  m_trackerShown = !m_trackerShown;
}

void CSectorPaneWnd::UpdateSplitterCursor(CPoint point) {
  // m_dragSplitter holds the separator's index plus 1, and 0 stands for no drag. During a drag the
  // cursor follows the separator held, even if the mouse has run ahead of it.
  const bool vertical = m_dragSplitter == kSplitVertical + 1 ||
                        (m_dragSplitter == 0 && m_splitRects[kSplitVertical].PtInRect(point));
  const bool upper = m_dragSplitter == kSplitUpper + 1 ||
                     (m_dragSplitter == 0 && m_idxInfoShown && m_splitRects[kSplitUpper].PtInRect(point));
  SetCursor(LoadCursor(nullptr, vertical ? IDC_SIZEWE : upper ? IDC_SIZENS : IDC_ARROW));
}

// Moves the held separator to the mouse. Beyond the margins it returns FALSE and leaves the
// separator at its last valid place. The ratios are not touched until the button is released, so a
// drag can still be cancelled.
BOOL CSectorPaneWnd::TrackSplitter(CPoint point) {
  CSectorModeData* data = GetSectorModeData();
  CRect client;
  GetClientRect(&client);
  const int which = m_dragSplitter - 1;
  if (data == nullptr || which < 0) return FALSE;
  CRect moved = m_splitRects[which];
  if (which == kSplitVertical) {
    if (point.x < kSplitMargin || point.x > client.Width() - kSplitMargin) return FALSE;
    moved.left = point.x - 1;
    moved.right = point.x + 1;
  } else {
    // With the scatter view the upper separator has to stay kSplitLowerGap above the lower one, so
    // that the lower index information keeps some height.
    const int bottom = data->GetShowScatter() ? m_splitRects[kSplitLower].top - kSplitLowerGap
                                              : client.Height() - kSplitMargin;
    if (point.y < kSplitMargin || point.y > bottom) return FALSE;
    moved.top = point.y - 1;
    moved.bottom = point.y + 1;
  }
  // The old tracker is removed before m_trackerRect changes, since drawing it a second time at the
  // same place is what erases it.
  if (m_trackerShown) DrawSplitTracker();
  InvalidateRect(&m_splitRects[which], FALSE);
  m_splitRects[which] = moved;
  m_trackerRect = moved;
  DrawSplitTracker();
  return TRUE;
}

void CSectorPaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr || (!m_idxInfoShown && !data->GetShowScatter())) {
    CPaneWnd::OnLButtonDown(flags, point);
    return;
  }
  // The lower separator keeps its ratio: it never drags.
  if (m_splitRects[kSplitVertical].PtInRect(point))
    m_dragSplitter = kSplitVertical + 1;
  else if (m_idxInfoShown && m_splitRects[kSplitUpper].PtInRect(point))
    m_dragSplitter = kSplitUpper + 1;
  if (m_dragSplitter == 0) {
    CPaneWnd::OnLButtonDown(flags, point);
    return;
  }
  // The capture brings the mouse moves and the release here even when they happen over a child
  // view or outside the pane.
  SetCapture();
  m_trackerRect = m_splitRects[m_dragSplitter - 1];
  DrawSplitTracker();
  m_buttonDown = TRUE;
  // A press without a move leaves this FALSE, and the release then changes neither the ratios nor
  // the mode data.
  m_moved = FALSE;
}

void CSectorPaneWnd::OnMouseMove(UINT flags, CPoint point) {
  if (m_buttonDown) {
    m_moved = TRUE;
    TrackSplitter(point);
  }
  UpdateSplitterCursor(point);
  CPaneWnd::OnMouseMove(flags, point);
}

void CSectorPaneWnd::OnLButtonUp(UINT flags, CPoint point) {
  if (m_dragSplitter == 0) {
    CPaneWnd::OnLButtonUp(flags, point);
    return;
  }
  ReleaseCapture();
  // The tracker goes before the new layout paints; inverted afterwards, it would leave its mark on
  // the fresh picture.
  if (m_trackerShown) DrawSplitTracker();
  if (m_moved) {
    CRect client;
    GetClientRect(&client);
    const int t = GetTitleHeight();
    // The rectangle starts one pixel before the line, so 1 is added: 399 in a width of 800 gives
    // 400 / 800 = 0.5.
    if (client.Width() > 0) m_verticalRatio = (m_splitRects[kSplitVertical].left + 1.0) / client.Width();
    if (m_idxInfoShown && client.Height() > t)
      m_upperRatio = (m_splitRects[kSplitUpper].top + 1.0 - t) / (client.Height() - t);
    // Cleared before the layout and the repaint, because DrawSplitters shows the old places while
    // a drag is on. The rates are saved after RecalcLayout, which sets the rectangles they are
    // measured from.
    m_dragSplitter = 0;
    RecalcLayout(client.Width(), client.Height());
    SaveSplitRatios();
    SetModified(1, TRUE, FALSE);
    Invalidate(FALSE);
  }
  m_dragSplitter = 0;
  m_buttonDown = FALSE;
  m_moved = FALSE;
  m_trackerRect = CRect();
}

// Ends a drag without effect: the ratios were not changed yet, so computing the rectangles from
// them puts the separators back. It can be called when no drag is on, as the pane's context menu
// does.
void CSectorPaneWnd::CancelSplitterDrag() {
  if (m_dragSplitter != 0) ReleaseCapture();
  if (m_trackerShown) DrawSplitTracker();
  m_dragSplitter = 0;
  m_buttonDown = FALSE;
  m_moved = FALSE;
  m_trackerRect = CRect();
  CRect client;
  GetClientRect(&client);
  CalcSplitterRects(client.Width(), client.Height());
  for (const CRect& r : m_splitRects)
    if (!r.IsRectEmpty()) InvalidateRect(&r, FALSE);
}

BOOL CSectorPaneWnd::PreTranslateMessage(MSG* msg) {
  const BOOL handled = CPaneWnd::PreTranslateMessage(msg);
  const UINT m = msg != nullptr ? msg->message : 0;
  if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDOWN || m == WM_RBUTTONDBLCLK) {
    // Which child the press went to: the keys follow it there.
    m_focusChild = 0;
    // Walks from the window pressed up to the pane, since the press usually lands in a child of
    // one of the views. A press in the grid, the chart or the pane itself finds no match and
    // leaves 0.
    for (CWnd* w = CWnd::FromHandle(msg->hwnd); w != nullptr && w != this; w = w->GetParent()) {
      if (w == m_dynamic.get()) m_focusChild = kFocusDynamic;
      if (m_idxInfoShown && w == m_upperInfo.get()) m_focusChild = kFocusUpperInfo;
      if (m_idxInfoShown && w == m_lowerInfo.get()) m_focusChild = kFocusLowerInfo;
    }
  }
  return handled;
}

void CSectorPaneWnd::RefreshFollowers() {
  CSectorModeData* data = GetSectorModeData();
  // The views read the current sector from the mode data when they reload, so the new symbol must
  // be stored there before this is called. Views not loaded yet are passed over.
  if (m_idxInfoShown && m_upperInfo->IsLoaded()) m_upperInfo->ResetSelection();
  if (m_idxInfoShown && m_lowerInfo->IsLoaded()) m_lowerInfo->ResetSelection();
  if (data != nullptr && data->GetShowScatter() && m_dynamic->IsInitialised()) m_dynamic->ReloadMembers();
}

void CSectorPaneWnd::RefreshLowerInfo() {
  if (m_idxInfoShown && m_lowerInfo->IsLoaded()) m_lowerInfo->ResetSelection();
}

// The sector is searched by the symbol in the mode data and not by m_selectedPosition, so the
// answer holds after a new sort as well. Null means an unknown kind or a symbol that is not in the
// list.
CStockKey* CSectorPaneWnd::GetLinkedKey(int kind) const {
  if (kind == kLinkedMember) return m_upperInfo->GetActiveKey();
  CSectorModeData* data = GetSectorModeData();
  if (kind != kLinkedSector || data == nullptr) return nullptr;
  for (int p = 0; p < GetSectorCount(); ++p) {
    CStockKey* key = GetSectorKey(p);
    if (key != nullptr && EqualsNoCase(key->GetAttr().GetID(), data->GetActiveSymbolID(0))) return key;
  }
  return nullptr;
}

void CSectorPaneWnd::ShowSectorInfo(const std::string& symbol) {
  CSectorModeData* data = GetSectorModeData();
  // The upper index information follows the symbol the scatter view picked.
  if (data == nullptr || !m_idxInfoShown || EqualsNoCase(symbol, data->GetActiveSymbolID(1))) return;
  m_upperInfo->SelectMember(symbol);
}

void CSectorPaneWnd::ActivateIdxInfo() {
  if (m_upperInfo->GetSafeHwnd() == nullptr) return;
  CSectorModeData* data = GetSectorModeData();
  if (data != nullptr && m_idxInfoShown) {
    // The upper view first: the lower one lists the peers of its active member.
    const std::pair<CSectorIdxInfo*, int> views[] = {{m_upperInfo.get(), data->GetFITabType()},
                                                     {m_lowerInfo.get(), data->GetCSTabType()}};
    for (const auto& [view, type] : views) {
      view->SetShowHeader(data->GetShowHeader());
      view->SetShowUpDownSign(data->GetShowUpDownSymbol());
      view->SetType(type);
      view->ShowTabs(TRUE);
      // Each view is activated after its settings are in place, so that it starts with the right
      // type and header.
      view->Activate(TRUE);
    }
  } else {
    m_upperInfo->Activate(FALSE);
    m_lowerInfo->Activate(FALSE);
  }
}

void CSectorPaneWnd::ApplyIdxInfoSettings() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr || !m_idxInfoShown) return;
  m_upperInfo->SetType(data->GetFITabType());
  m_lowerInfo->SetType(data->GetCSTabType());
  for (CSectorIdxInfo* view : InfoViews()) {
    view->SetShowHeader(data->GetShowHeader());
    view->SetShowUpDownSign(data->GetShowUpDownSymbol());
  }
}

void CSectorPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // A minimised or empty window keeps its last layout, and sizes that come before the first update
  // are ignored, because there is no data to lay out yet.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || !IsReady()) return;
  RecalcLayout(cx, cy);
}

void CSectorPaneWnd::DrawTitle(CDC* dc) {
  CSectorModeData* data = GetSectorModeData();
  CColorSet* colors = GetWndColorSet(this);
  const int height = GetTitleHeight();
  if (data == nullptr || colors == nullptr || height == 0) return;
  CFontRef font = data->GetLargerFontRef(kSectorTextFont);
  if (!font) return;
  CRect client;
  GetClientRect(&client);
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetTextColor(colors->GetColor(kSectorColorText));
  dc->SetBkMode(TRANSPARENT);
  CRect r(2, 0, client.right, height);
  // DT_NOPREFIX keeps an ampersand in the caption as it is instead of underlining the letter after
  // it.
  dc->DrawText(m_caption, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  dc->SelectObject(old);
}

void CSectorPaneWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  CColorSet* colors = GetWndColorSet(this);
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors != nullptr ? colors->GetColor(kSectorColorBack) : 0);
  CSectorModeData* data = GetSectorModeData();
  if (data != nullptr && data->GetShowTitle()) DrawTitle(dc);
  if (data != nullptr && (m_idxInfoShown || data->GetShowScatter())) DrawSplitters(dc);
  m_tab->SelectTypeTab();
}

void CSectorPaneWnd::PrintContent(CDC* dc, int scale) {
  if (dc == nullptr) return;
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  if (data->GetShowTitle() || m_idxInfoShown || data->GetShowScatter()) OnDraw(dc);
  CRect pane;
  GetWindowRect(&pane);
  // A child's place in the pane, scaled for the printer: 50 pixels from the left at scale 4 gives
  // 200. The origin is moved there for each child and put back afterwards, otherwise the offsets
  // would add up from child to child.
  const auto offsetOf = [&](CWnd& child) {
    CRect place;
    child.GetWindowRect(&place);
    return CPoint(scale * (place.left - pane.left), scale * (place.top - pane.top));
  };
  if (m_idxInfoShown) {
    for (CSectorIdxInfo* view : InfoViews()) {
      const CPoint at = offsetOf(*view);
      const CPoint before = dc->OffsetViewportOrg(at.x, at.y);
      view->Print(dc, scale);
      dc->SetViewportOrg(before.x, before.y);
    }
  }
  if (data->GetShowScatter() && m_dynamic->IsWindowVisible()) {
    const CPoint at = offsetOf(*m_dynamic);
    const CPoint before = dc->OffsetViewportOrg(at.x, at.y);
    m_dynamic->PrintView(dc, scale);
    dc->SetViewportOrg(before.x, before.y);
  }
  // In the bar column layout the grid draws the bars, so it is printed for the chart setting too,
  // and the separate chart below is left out.
  if ((data->GetShowChart() && data->GetLayout() == kLayoutBarColumn) || data->GetShowTable()) {
    const CPoint at = offsetOf(*m_grid);
    const CPoint before = dc->OffsetViewportOrg(at.x, at.y);
    m_grid->Paint(*dc);
    dc->SetViewportOrg(before.x, before.y);
  }
  if (data->GetShowChart() && data->GetLayout() != kLayoutBarColumn && m_chart->IsWindowVisible()) {
    const CPoint at = offsetOf(*m_chart);
    const CPoint before = dc->OffsetViewportOrg(at.x, at.y);
    m_chart->PrintChart(dc);
    dc->SetViewportOrg(before.x, before.y);
  }
  if (data->GetShowTab() && data->GetShowChart() && m_tab->IsWindowVisible()) {
    const CPoint at = offsetOf(*m_tab);
    m_tab->PrintTo(dc, scale, at.x, at.y);
  }
}

// Claims the character message of the space bar, whose key message switches the measure in
// OnKeyDown.
BOOL CSectorPaneWnd::IsToolKeyMessage(const MSG* msg) const {
  return msg != nullptr && msg->message == WM_CHAR && msg->wParam == VK_SPACE;
}

void CSectorPaneWnd::OnSuspend(BOOL suspend) {
  // Catches up on the repaint that was noted while a splitter was tracked. The values were
  // computed at the time, so it is enough to paint.
  if (suspend || !IsRedrawPending()) return;
  m_grid->Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
  Invalidate(FALSE);
  SetRedrawPending(FALSE);
}

std::string CSectorPaneWnd::GetTitle(BOOL /*full*/) {
  const std::string mode = GetModeName();
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return mode;
  // The title can be asked for before the first update has loaded the table, so it is loaded here
  // if needed. Without a group name just the mode's name is shown.
  if (!m_config.HasNames()) LoadSectorConfig();
  const std::string group = m_config.GetGroupName(data->GetGroupIdx());
  if (group.empty()) return mode;
  return group + m_config.GetSubGroupName(data->GetGroupSubIdx()) + " " + mode;
}

void CSectorPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (!active) {
    KillTimer(kRotationTimer);
    m_indexPool.ClearPoolStockKey();
    m_indexKeys[0] = m_indexKeys[1] = nullptr;
    // The subscription is emptied but its number kept, so that StartData can refill it. The list
    // and the order stay too, which lets the pane come back with the same sort.
    if (m_quoteList != 0) m_sectorPool.UpdateQuoteListWithData(m_quoteList, std::string(), TRUE, FALSE);
  } else if (IsReady()) {
    StartData();
  }
  if (m_idxInfoShown)
    for (CSectorIdxInfo* view : InfoViews()) view->SetQuotesActive(active);
}

std::vector<CSectorIdxInfo*> CSectorPaneWnd::InfoViews() const { return {m_upperInfo.get(), m_lowerInfo.get()}; }

// ---- the measure --------------------------------------------------------------------------------------------------

void CSectorPaneWnd::RestartRotationTimer() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr || GetSafeHwnd() == nullptr) return;
  // A cycle time below 1 counts as 1 second. The timer runs even with the rotation switched off;
  // OnTimer asks for the setting at each tick, so switching it on or off needs no restart. Setting
  // the same timer again just replaces its interval.
  SetTimer(kRotationTimer, static_cast<UINT>(std::max(1, data->GetChartCycleTime()) * kSectorMsPerSecond));
}

void CSectorPaneWnd::RefreshTypeView() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  m_tab->SelectTypeTab();
  if (data->GetLayout() == kLayoutBarColumn) {
    m_grid->Recompute(FALSE);
    m_grid->Invalidate(FALSE);
  } else {
    m_chart->CalcValues();
    m_chart->Invalidate(FALSE);
  }
}

void CSectorPaneWnd::SwitchType(BOOL previous) {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  // Without a selected tab GetCurSel gives -1, which counts as the first tab.
  const int tab = std::max(0, m_tab->GetCurSel());
  // Tabs count from 0, types from 1. With three types, tab 2 goes forward to (2 + 1) % 3 + 1 = 1,
  // and tab 0 goes back to (0 + 2) % 3 + 1 = 3. The 2 is a step back only for a count of three.
  data->SetType((tab + (previous ? 2 : 1)) % kTypeCount + 1);
  RefreshTypeView();
  SetModified(1, TRUE, FALSE);
}

void CSectorPaneWnd::OnTypeTabChanged() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  data->SetType(m_tab->GetCurSel() + 1);
  if (!data->GetShowTable()) m_chart->Invalidate(FALSE);
  if (data->GetLayout() == kLayoutBarColumn) {
    // The bar column stands for another measure now, so its sort is made again. The selection is
    // then matched by symbol, because the sector may have moved to another row.
    if (m_sortColumn == CSectorGrid::kBarColumn) SortSectors(m_sortColumn);
    m_grid->Recompute(FALSE);
    SyncGridSelection();
    m_grid->Invalidate(FALSE);
  } else if (data->GetLayout() == kLayoutChart) {
    m_chart->CalcValues();
    m_chart->Invalidate(FALSE);
  }
  SetModified(1, TRUE, FALSE);
}

// The rotation's step: after the last type comes the first again. It does not mark the page as
// modified, unlike a change the user makes through the tab or the keys.
void CSectorPaneWnd::AdvanceType() {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  data->SetType(data->GetType() % kTypeCount + 1);
  if (data->GetLayout() == kLayoutBarColumn) {
    if (m_sortColumn == CSectorGrid::kBarColumn) SortSectors(m_sortColumn);
    m_grid->Recompute(FALSE);
  } else {
    m_chart->CalcValues();
  }
  m_grid->Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
  Invalidate(FALSE);
  m_tab->SelectTypeTab();
}

void CSectorPaneWnd::OnTimer(UINT_PTR id) {
  CSectorModeData* data = GetSectorModeData();
  // m_busy is set while a menu or the settings sheet is open. Both run their own message loops, in
  // which the timer goes on, and without the test the measure would change behind them.
  if (id == kRotationTimer && data != nullptr && data->GetChartRotate() && !m_busy) AdvanceType();
  CPaneWnd::OnTimer(id);
}

CWnd* CSectorPaneWnd::FocusedChild() const {
  if (m_focusChild == kFocusDynamic) return m_dynamic.get();
  if (m_focusChild == kFocusUpperInfo) return m_upperInfo.get();
  if (m_focusChild == kFocusLowerInfo) return m_lowerInfo.get();
  return nullptr;
}

void CSectorPaneWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  // The view pressed last gets every key, the space bar too. Just when none is marked do the
  // measure keys and the grid's scroll keys work.
  if (CWnd* child = FocusedChild()) {
    child->SendMessage(WM_KEYDOWN, ch, 0);
    return;
  }
  if (ch == VK_BACK || ch == VK_SPACE) {
    SwitchType(ch == VK_BACK);
    return;
  }
  if (ch == VK_PRIOR || ch == VK_NEXT || ch == VK_UP || ch == VK_DOWN || ch == VK_SCROLL) {
    m_grid->SendMessage(WM_KEYDOWN, ch, 0);
    return;
  }
  CPaneWnd::OnKeyDown(ch, repeat, flags);
}

BOOL CSectorPaneWnd::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/) {
  // Each wheel message scrolls one page; of delta just the sign counts. It goes to the index
  // information pressed last, otherwise to the grid if that can scroll.
  const WPARAM code = delta > 0 ? SB_PAGEUP : SB_PAGEDOWN;
  if (m_focusChild == kFocusUpperInfo || m_focusChild == kFocusLowerInfo)
    FocusedChild()->SendMessage(WM_VSCROLL, code, 0);
  else if (m_grid->CanScroll())
    m_grid->SendMessage(WM_VSCROLL, code, 0);
  return TRUE;
}

BOOL CSectorPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kTabId && HIWORD(wParam) == CSectorTab::kNotifyRotation) {
    // The tab has already changed its own state, so the mode data takes it over. The timer reads
    // it there at the next tick.
    if (CSectorModeData* data = GetSectorModeData()) data->SetChartRotate(m_tab->GetTabRotate());
    return TRUE;
  }
  switch (LOWORD(wParam)) {
    case ID_PANE_SETTINGS:
      EditSettings();
      return TRUE;
    case kZIVCmdAddToList:
      OnAddToSymbolList();
      return TRUE;
    case kCmdToggleTitle:
    case kCmdToggleHeader:
    case kCmdToggleUpDownSymbol:
    case kCmdToggleSuttle:
      OnToggle(LOWORD(wParam));
      return TRUE;
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      OnFontCommand(LOWORD(wParam));
      return TRUE;
    default:
      return CPaneWnd::OnCommand(wParam, lParam);
  }
}

// ---- commands and settings ----------------------------------------------------------------------------------------

void CSectorPaneWnd::Relayout() {
  CRect client;
  GetClientRect(&client);
  RecalcLayout(client.Width(), client.Height());
  Invalidate(FALSE);
  m_grid->Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
}

void CSectorPaneWnd::OnToggle(UINT id) {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  switch (id) {
    case kCmdToggleTitle:
      data->SetShowTitle(!data->GetShowTitle());
      // Title and header take height away from the views and need a new layout; the two sign
      // settings further down just change what the columns need.
      Relayout();
      break;
    case kCmdToggleHeader:
      data->SetShowHeader(!data->GetShowHeader());
      m_grid->ShowHeader(data->GetShowHeader());
      Relayout();
      ApplyIdxInfoSettings();
      break;
    case kCmdToggleUpDownSymbol:
      data->SetShowUpDownSymbol(!data->GetShowUpDownSymbol());
      m_grid->CalcColumnRects();
      ApplyIdxInfoSettings();
      break;
    case kCmdToggleSuttle:
      data->SetShowSuttle(!data->GetShowSuttle());
      m_grid->CalcColumnRects();
      break;
    default:
      // An unknown command leaves before the page is marked as modified.
      return;
  }
  Invalidate(FALSE);
  m_grid->Invalidate(FALSE);
  SetModified(2, TRUE, FALSE);
}

BOOL CSectorPaneWnd::OnUpdateSectorCommand(CCmdUI& cmdUI) {
  CSectorModeData* data = GetSectorModeData();
  if (data != nullptr) {
    const UINT id = cmdUI.m_nID;
    if (id == kCmdToggleTitle) cmdUI.SetCheck(data->GetShowTitle());
    if (id == kCmdToggleHeader) cmdUI.SetCheck(data->GetShowHeader());
    if (id == kCmdToggleUpDownSymbol) cmdUI.SetCheck(data->GetShowUpDownSymbol());
    if (id == kCmdToggleSuttle) cmdUI.SetCheck(data->GetShowSuttle());
  }
  return OnUpdatePaneCommand(cmdUI);
}

void CSectorPaneWnd::OnFontCommand(UINT id) {
  CSectorModeData* data = GetSectorModeData();
  if (!IsReady() || data == nullptr) return;
  const BOOL changed = id == ID_FONT_LARGER ? data->EnlargeFont() : id == ID_FONT_SMALLER ? data->ShrinkFont()
                                                                                          : data->ResetFontSize();
  if (!changed) return;
  // The row height is measured before the layout, which uses the grid's total height to divide the
  // space between grid and chart.
  m_grid->MeasureRowHeight();
  m_dynamic->SendMessage(WM_SECTOR_NOTIFY, 0, 0);
  Relayout();
  for (CSectorIdxInfo* view : InfoViews()) view->Relayout();
  SetModified(2, TRUE, FALSE);
}

void CSectorPaneWnd::EditSettings() {
  CSectorModeData* data = GetSectorModeData();
  const SheetFactory& factory = GetModeSettingsSheet(PM_SECTOR);
  // Until the sector settings sheet is handed down, the command does nothing.
  if (data == nullptr || !factory || IsPageLocked()) return;
  // The state before editing, against which OnModeDataChanged finds what changed. It exists only
  // while the sheet is open, so changes reported at other times are ignored there.
  m_before = std::make_unique<CSectorModeData>();
  m_before->Copy(*data);
  m_busy = TRUE;
  EditModeSettings(factory);
  m_busy = FALSE;
  m_before.reset();
}

void CSectorPaneWnd::OnModeDataChanged(CModeData* /*copy*/) {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr || !m_before) return;
  data->Validate();
  ApplyChangedSettings(*m_before);
}

// Compares the settings one by one and does just the work that the differences need. Changes that
// move the views set the layout flag, so that one Relayout near the end serves them all, after the
// flags, fonts and rows it depends on are up to date.
void CSectorPaneWnd::ApplyChangedSettings(const CSectorModeData& before) {
  CSectorModeData* data = GetSectorModeData();
  if (data == nullptr) return;
  bool layout = false;
  if (data->GetCycleMode() != before.GetCycleMode()) m_grid->ApplyCycleSettings();
  if (data->GetNationalIndex() != before.GetNationalIndex()) m_tab->ResetTabs(data->GetNationalIndex());
  if (data->GetChartRotate() != before.GetChartRotate() || data->GetChartCycleTime() != before.GetChartCycleTime()) {
    m_tab->SetTabRotate(data->GetChartRotate());
    RestartRotationTimer();
  }
  if (data->GetFontSize() != before.GetFontSize() || data->GetTextFontFace() != before.GetTextFontFace() ||
      data->GetDigitFontFace() != before.GetDigitFontFace()) {
    m_grid->MeasureRowHeight();
    if (CFontRef font = data->GetFontRef(kSectorTextFont)) m_tab->SetTabFont(&font->GetFont(), TRUE);
    layout = true;
  }
  if (data->GetShowIdxInfo() != before.GetShowIdxInfo() || data->GetShowScatter() != before.GetShowScatter()) {
    // The flag is renewed first, since the activation and the ratios depend on it. The ratios are
    // loaded again because their meaning changes with the set of views shown.
    m_idxInfoShown = data->GetShowIdxInfo();
    ActivateIdxInfo();
    m_dynamic->ResetView(data->GetShowScatter());
    LoadSplitRatios();
    layout = true;
  }
  if (data->GetShowTitle() != before.GetShowTitle() || data->GetShowTable() != before.GetShowTable() ||
      data->GetShowChart() != before.GetShowChart() || data->GetLayout() != before.GetLayout() ||
      data->GetShowTab() != before.GetShowTab()) {
    m_grid->SetColumnCount();
    m_chart->CalcValues();
    layout = true;
  }
  if (data->GetGroupIdx() != before.GetGroupIdx() || !EqualsNoCase(data->GetGroupSubIdx(), before.GetGroupSubIdx())) {
    // Another classification: its sectors in the list order, the first one selected.
    data->SetSortType(CSectorOrder::kUnsorted);
    data->SetSortColumn(-1);
    m_sortColumn = -1;
    m_grid->ClearRowCache();
    m_chart->ResetValues();
    StartData();
    // Needed although StartData can reset the order: it does so only when the count differs, and
    // another group may have as many sectors as the old one.
    ResetSectors();
    SetupGrid();
    m_chart->CalcValues();
    // The old group's symbol is removed before position 0 is selected, so that it is not looked up
    // in the new list. With an empty list the stored symbol stays empty.
    data->SetActiveSymbolID(0, std::string());
    m_grid->SelectSymbol(std::string());
    SetCurrentSector(0);
    // Another market: the scatter view's sectors and indices are another group's.
    if (data->GetGroupIdx() != before.GetGroupIdx()) m_dynamic->ResetView(data->GetShowScatter());
    BroadcastListID();
    UpdateFrameTabs();
    layout = true;
  }
  if (data->GetType() != before.GetType()) {
    RefreshTypeView();
  }
  bool fields = data->GetShowUpDownSymbol() != before.GetShowUpDownSymbol() ||
                data->GetShowSuttle() != before.GetShowSuttle();
  for (int f = 0; f < CSectorModeData::kShowFieldCount; ++f)
    fields = fields || data->GetShowField(f) != before.GetShowField(f);
  if (fields) m_grid->CalcColumnRects();
  if (data->GetShowHeader() != before.GetShowHeader()) {
    m_grid->ShowHeader(data->GetShowHeader());
    layout = true;
  }
  if (layout) Relayout();
  ApplyIdxInfoSettings();
  if (data->GetFontSize() != before.GetFontSize() || data->GetTextFontFace() != before.GetTextFontFace() ||
      data->GetDigitFontFace() != before.GetDigitFontFace())
    for (CSectorIdxInfo* view : InfoViews()) view->Relayout();
  Invalidate(FALSE);
  m_grid->Invalidate(FALSE);
}

// FALSE means that there is no menu for this place, and the callers then show the pane's own menu.
// A position of -1 has no key and ends that way.
BOOL CSectorPaneWnd::TrackSectorMenu(CWnd* owner, CPoint corner, int position, BOOL withList, BOOL rightButton) {
  return TrackSymbolMenu(owner, corner, position >= 0 ? GetSectorKey(position) : nullptr, withList, rightButton);
}

void CSectorPaneWnd::ShowMemberMenu(CWnd* grid, CStockKey* member, const CRect& cell) {
  if (grid == nullptr || member == nullptr) return;
  CPoint corner(cell.left, cell.bottom);
  ::ClientToScreen(grid->GetSafeHwnd(), &corner);
  TrackSymbolMenu(grid, corner, member, TRUE, TRUE);
}

// TRUE means that the menu was shown, even if the user chose nothing, so that callers do not open
// a second one. TPM_RETURNCMD hands the choice back as the result instead of sending a command
// message, and it is carried out here.
BOOL CSectorPaneWnd::TrackSymbolMenu(CWnd* owner, CPoint corner, CStockKey* key, BOOL withList, BOOL rightButton) {
  if (key == nullptr) return FALSE;
  std::unique_ptr<CMenu> menu = CreateSymbolMenu(key->GetAttr());
  if (!menu) return FALSE;
  CPaneActivator activator(this);
  // Kept in a member because OnAddToSymbolList takes no argument and is reached from OnCommand as
  // well.
  m_menuSymbol = key->GetSymbolID();
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, kZIVCmdAddToList, LoadString(IDS_SECTOR_MENU_ADD_TO_LIST));
  AppendSendPriceMenu(menu.get());
  CListID listId;
  listId.SetData(kSymbolTextList, GetMemberSymbols(), TRUE);
  AnnounceSymbol(m_menuSymbol, withList ? &listId : nullptr);
  // Stops the rotation while the menu is open; the timer goes on in the menu's message loop.
  m_busy = TRUE;
  const UINT command = menu->TrackPopupMenu(TPM_RETURNCMD | (rightButton ? TPM_RIGHTBUTTON : 0), corner.x, corner.y, owner);
  m_busy = FALSE;
  if (command == kZIVCmdAddToList)
    OnAddToSymbolList();
  else
    OnPopupCommand(command, key);
  return TRUE;
}

void CSectorPaneWnd::ShowGridContextMenu(CWnd* grid, CPoint screen, int position, int column, const CRect& cell) {
  // Just the name column has the symbol menu, placed under the cell. Other columns, and a row
  // without a key, get the pane's menu at the mouse.
  if (column == 0 && grid != nullptr) {
    CPoint corner(cell.left, cell.bottom);
    ::ClientToScreen(grid->GetSafeHwnd(), &corner);
    if (TrackSectorMenu(grid, corner, position, TRUE, TRUE)) return;
  }
  OnPaneContextMenu(screen);
}

void CSectorPaneWnd::ShowSectorMenu(CWnd* chart, CPoint screen, int position, const CRect& label) {
  if (chart != nullptr && !label.IsRectEmpty()) {
    CPoint corner(label.left, label.bottom);
    ::ClientToScreen(chart->GetSafeHwnd(), &corner);
    if (TrackSectorMenu(chart, corner, position, FALSE, FALSE)) return;
  }
  OnPaneContextMenu(screen);
}

void CSectorPaneWnd::OnAddToSymbolList() {
  CSectorModeData* data = GetSectorModeData();
  if (m_list == nullptr || data == nullptr || g_pStockMgr == nullptr || m_menuSymbol.empty()) return;
  const CListID* listId = data->GetListID(1);
  CKVSymbolListMgr::DoSymbolAddUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this,
                                  m_menuSymbol, listId != nullptr ? listId->GetText() : std::string());
}

void CSectorPaneWnd::OnPaneContextMenu(CPoint screen) {
  // A menu takes the mouse away, so a drag would not see its button release; it is ended first and
  // the separators go back.
  CancelSplitterDrag();
  if (GetSectorModeData() == nullptr) return;
  CPaneActivator activator(this);
  std::unique_ptr<CMenu> menu = BuildContextMenu();
  if (!menu) return;
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, ID_PANE_SETTINGS, LoadString(IDS_SECTOR_MENU_SETTINGS));
  for (UINT toggle : {kCmdToggleTitle, kCmdToggleHeader, kCmdToggleUpDownSymbol, kCmdToggleSuttle})
    menu->AppendMenu(MF_STRING, toggle, LoadString(toggle));
  // Sets the check marks of the toggles from the mode data just before the menu shows.
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdateSectorCommand(cmdUI); });
  m_busy = TRUE;
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  m_busy = FALSE;
  // The choice takes the normal command route through OnCommand. 0 means that the menu was closed
  // without one.
  if (id != 0) SendMessage(WM_COMMAND, id, 0);
}

BOOL CSectorPaneWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->hwndFrom == m_grid->GetSafeHwnd()) {
    // The grid's notices use the code field for their value: the column of a header click, the row
    // of a row click, or whether a column is being resized.
    if (wParam == GRID_NOTIFY_HEADER_CLICK) {
      OnSortColumn(static_cast<int>(header->code));
      m_grid->EnsureSelectionVisible();
    } else if (wParam == GRID_NOTIFY_RESIZE_STATE) {
      m_grid->SetResizingColumn(header->code != 0);
    } else if (wParam == GRID_NOTIFY_ROW_CLICK) {
      m_grid->SelectVisibleRow(static_cast<int>(header->code));
    }
  }
  return CPaneWnd::OnNotify(wParam, lParam, result);
}

LRESULT CSectorPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnHqDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_KVS_NOTIFY:
      if (IsReady() && wParam == kKvsNotifyData && lParam != 0) {
        std::int32_t code = 0;
        // Copied because the code lies at an offset in a block of bytes, where a direct 32-bit
        // read could be misaligned.
        std::memcpy(&code, reinterpret_cast<const char*>(lParam) + kKvsCodeOffset, sizeof(code));
        if (code == kKvsRelayout && m_idxInfoShown) {
          for (CSectorIdxInfo* view : InfoViews()) view->SendMessage(WM_KVS_NOTIFY, wParam, lParam);
          m_dynamic->SendMessage(WM_KVS_NOTIFY, wParam, lParam);
        }
        if (code == kKvsRepaintFirst || code == kKvsRepaintSecond) {
          Invalidate(FALSE);
          RepaintViews();
        }
      }
      return 0;
    case WM_PANEFRAME_SELECT_TAB:
      OnTypeTabChanged();
      return 0;
    case WM_PANE_COLORS_CHANGED:
      if (IsReady()) {
        if (CColorSet* colors = GetWndColorSet(this)) m_tab->SetBKColor(colors->GetColor(kSectorColorBack));
        Invalidate(FALSE);
        m_grid->Invalidate(FALSE);
        m_chart->Invalidate(FALSE);
        m_tab->Invalidate(FALSE);
        if (m_idxInfoShown)
          for (CSectorIdxInfo* view : InfoViews()) view->OnColorsChanged();
        m_dynamic->SendMessage(WM_PANE_COLORS_CHANGED, wParam, lParam);
      }
      return 0;
    case WM_PANE_RELOAD: {
      if (!IsReady()) return 1;
      ReloadKeys();
      // Taken before the caches are cleared and used again once the rows are back.
      const int firstRow = m_grid->GetTopRow();
      m_grid->ClearRowCache();
      m_chart->ResetValues();
      m_grid->RefreshNames();
      m_grid->Recompute(TRUE);
      m_chart->CalcValues();
      if (m_idxInfoShown)
        for (CSectorIdxInfo* view : InfoViews()) view->OnReload();
      m_dynamic->SendMessage(WM_PANE_RELOAD, wParam, lParam);
      // The user stays where he was in the list.
      m_grid->ScrollTo(firstRow < m_grid->GetRowCount() ? firstRow : 0);
      m_grid->UpdateScrollBar();
      RepaintViews();
      // The pane, the grid and the chart are painted before the message returns, so the reload is
      // visible at once and not just when the queue is empty.
      for (CWnd* wnd : {static_cast<CWnd*>(this), static_cast<CWnd*>(m_grid.get()), static_cast<CWnd*>(m_chart.get())})
        wnd->UpdateWindow();
      return 1;
    }
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}
