// The quote pane's data updates: which rows it subscribes, its quote buffer, and how a quote reaches the cells
// that show it.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "data/QuoteDataBuf.h"
#include "data/StockList.h"
#include "data/StockTable.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/TextCompare.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneCues.h"
#include "quote/QuotePaneRelated.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuoteRowOrder.h"
#include "quote/QuoteSortKeys.h"
#include "util/TitleList.h"

void CQuotePaneWnd::GetSubscriptionWindow(int top, int perPage, int rowCount, int& start, int& count) {
  start = std::max(0, top - perPage);
  count = std::max(0, std::min(rowCount - start, kQuoteSubscribedPages * perPage));
}

std::string CQuotePaneWnd::GetSubscribedText() const { return m_mainPool->GetQuoteListText(m_nQuoteListId); }

std::string CQuotePaneWnd::SubscriptionText(int top) {
  int start = 0;
  int count = 0;
  GetSubscriptionWindow(top, GetRowsPerGrid(), static_cast<int>(m_rows.size()), start, count);
  std::string text;
  m_listTable->RemoveAll();
  for (int r = start; r < start + count; ++r) {
    const QuoteRow& row = m_rows[static_cast<size_t>(r)];
    std::string id;
    if (!row.IsSymbol() || !m_pList->GetSymbolID(row.entry, id, FALSE) || id.empty()) continue;
    text += (text.empty() ? "" : ",") + id;
    m_listTable->Add(id, row.entry);
  }
  return text;
}

void CQuotePaneWnd::SubscribeVisibleRows(int top, BOOL recompute) {
  CQuoteModeData* data = GetQuoteModeData();
  if (m_pList == nullptr || data == nullptr) return;
  int start = 0;
  int count = 0;
  GetSubscriptionWindow(top, GetRowsPerGrid(), static_cast<int>(m_rows.size()), start, count);
  const std::string text = SubscriptionText(top);
  if (m_nQuoteListId != 0)
    m_mainPool->UpdateQuoteListWithData(m_nQuoteListId, text, kQuoteListKind, kQuoteListFlag);
  else
    m_nQuoteListId = m_mainPool->AddQuoteListWithData(text, kQuoteListKind, kQuoteListFlag, kQuoteListRequest);
  // Inner-value rows find their row under the underlying's notices as well.
  const BOOL innerValue = IsFieldShown(kQuoteFieldInnerValue, FALSE);
  for (int r = start; r < start + count; ++r) {
    const QuoteRow& row = m_rows[static_cast<size_t>(r)];
    if (!row.IsSymbol()) continue;
    CStockKey* key = m_mainPool->FindPoolStockKey(row.name);
    if (key == nullptr) continue;
    if (innerValue || key->GetAttr().GetSymbolType() == kQuoteSymbolTypeInnerValue) {
      const std::string related = GetRelatedID(key);
      if (!related.empty()) m_listTable->Add(related, row.entry);
    }
    if (!key->GetSymbolID().empty()) m_listTable->Add(key->GetSymbolID(), row.entry);
  }
  m_nSubscribedTop = top;
  RebuildRelatedPool(TRUE);
  RefreshWarrantInputs(TRUE);
  SetChartCaption();
  FillVolatilities();
  FillExpiryYears(FALSE);
  RebuildLinkedPool(TRUE);
  if (recompute) {
    RecomputeVisibleRows();
    RepaintVisibleRows();
  } else {
    CreateQuoteBuffer(count, start);
    CurvesForVisibleRows();
  }
}

void CQuotePaneWnd::CreateQuoteBuffer(int count, int start) {
  CQuoteModeData* data = GetQuoteModeData();
  if (m_pList == nullptr || data == nullptr || !m_pTitleList) return;
  m_pQuoteData.reset();
  auto buffer = std::make_unique<CQuoteDataBuf>(this, false);
  std::vector<int> entries;
  const int end = std::min(start + count, static_cast<int>(m_rows.size()));
  for (int r = std::max(0, start); r < end; ++r) {
    const int entry = m_rows[static_cast<size_t>(r)].entry;
    if (entry < 0) break;
    if (entry < m_pList->GetCount()) entries.push_back(entry);
  }
  CQuoteLoadOptions options;
  const int visibleStart = data->GetScreenStart();
  const int visibleEnd = std::min(visibleStart + GetRowsPerGrid(), static_cast<int>(m_rows.size()));
  int position = 0;
  for (int r = visibleStart; r < visibleEnd; ++r)
    if (m_rows[static_cast<size_t>(r)].IsSymbol()) options.visibleRows[m_rows[static_cast<size_t>(r)].entry] = position++;
  std::vector<int> fields;
  for (int row = 0; row < m_pTitleList->GetFieldRowCount(); ++row)
    for (int column = 0; column < m_pTitleList->GetCount(); ++column) fields.push_back(m_pTitleList->GetFieldID(row, column));
  // The calculator's inputs: the volatility of a row's underlying, else its own; in the warrant layout the
  // years to expiry; the linked symbols of the rows.
  const QuoteRelatedState& related = *m_related;
  options.table1 = &related.volatilities;
  options.underlyingLookups = related.computedCols;
  options.relatedLookups = related.linkedCols;
  options.relatedSymbols = &related.linkedMap;
  if (data->GetShowType() == CQuoteModeData::kShowTypeWarrant) {
    options.currentSymbol = data->GetBaseSymbol();
    options.table3 = &related.expiryYears;
    options.useTable3 = true;
  }
  for (int entry : entries) StoreRelatedRatio(GetEntryStockKey(entry));
  buffer->SetStockList(m_pList);
  buffer->LoadQuoteRows(*m_mainPool, &m_related->relatedPool, &m_related->linkedPool, *m_pList, fields, entries,
                        nullptr, options);
  m_pQuoteData = std::move(buffer);
  // The cues of the rows before go with the old buffer; the K-bar states start from the new one.
  m_cues->ClearCues();
  FillKBarStates(TRUE);
  RepaintVisibleRows();
}

void CQuotePaneWnd::RecomputeVisibleRows() {
  if (GetQuoteModeData() == nullptr || m_pList == nullptr || m_pList->GetCount() == 0 || m_rows.empty() ||
      !m_pTitleList || m_pQuoteData == nullptr)
    return;
  const BOOL kbar = IsFieldShown(kQuoteFieldKBar, FALSE);
  for (auto& grid : m_grids) {
    const int lines = std::min(grid->GetShownRowCount(), grid->GetRowCount());
    for (int line = 0; line < lines; ++line) {
      const QuoteRow* row = grid->GetLineRow(line);
      // The only underlying of the list is no row of its own here.
      if (row == nullptr || !row->IsSymbol() || row->name == m_related->relatedIDs) continue;
      CStockKey* key = GetEntryStockKey(row->entry);
      if (key == nullptr) continue;
      key->UpdateQuote();
      UpdateRowFields(*row, key, 0);
      if (kbar) m_cues->UpdateKBarState(row->entry, key);
    }
  }
}

void CQuotePaneWnd::UpdateRowFields(const QuoteRow& row, CStockKey* key, int tickFlag) {
  CStockKey* underlying = nullptr;
  CStockKey* linked = nullptr;
  std::vector<double> inputs;
  if (m_related->computedCols) {
    const std::string underlyingId = GetRelatedID(key);
    underlying = GetUnderlyingKey(key);
    if (underlying != nullptr) {
      underlying->UpdateQuote();
      UpdateUnderlyingVolatility(underlyingId);
    }
    UpdateExpiryYears(row.name);
    inputs = RowInputs(row.name, underlyingId);
  }
  if (m_related->linkedCols) {
    auto it = m_related->linkedMap.find(row.name);
    if (it != m_related->linkedMap.end()) linked = m_related->linkedPool.FindPoolStockKey(it->second);
    if (linked != nullptr) linked->UpdateQuote();
  }
  StoreRelatedRatio(key);
  m_pQuoteData->UpdateField(key, underlying, linked, inputs, row.entry, nullptr, FALSE, 0);
  (void)tickFlag;
}

void CQuotePaneWnd::RepaintVisibleRows() {
  for (auto& grid : m_grids) {
    const int lines = std::min(grid->GetShownRowCount(), grid->GetRowCount());
    for (int line = 0; line < lines; ++line) {
      const QuoteRow* row = grid->GetLineRow(line);
      if (row != nullptr && row->IsSymbol() && grid->GetSafeHwnd() != nullptr) grid->InvalidateRow(line, TRUE);
    }
  }
}

void CQuotePaneWnd::RefreshFieldCells(int index, int line, int field) {
  CQuoteGrid* grid = GetGrid(index);
  if (grid == nullptr || grid->GetSafeHwnd() == nullptr || !m_pTitleList) return;
  const int titled = m_pTitleList->GetCount();
  for (int column = 0; column < grid->GetColumnCount(); ++column) {
    bool shows = column == titled && field == kQuoteFieldAlert;
    for (int row = 0; !shows && column < titled && row < m_pTitleList->GetFieldRowCount(); ++row)
      shows = m_pTitleList->GetFieldID(row, column) == field;
    if (shows) grid->InvalidateCell(line, column);
  }
}

void CQuotePaneWnd::UpdateEntryRow(int entry, int tickFlag) {
  CStockKey* key = GetEntryStockKey(entry);
  if (key == nullptr) return;
  const BOOL kbar = IsFieldShown(kQuoteFieldKBar, FALSE);
  for (auto& grid : m_grids) {
    const int lines = std::min(grid->GetShownRowCount(), grid->GetRowCount());
    for (int line = 0; line < lines; ++line) {
      const QuoteRow* row = grid->GetLineRow(line);
      if (row == nullptr || row->entry != entry) continue;
      UpdateRowFields(*row, key, tickFlag);
      // The K-bar cell is painted again only when one of its four values moved.
      if (kbar && m_cues->UpdateKBarState(entry, key)) RefreshFieldCells(static_cast<int>(&grid - &m_grids[0]), line, kQuoteFieldKBar);
      // Only the cells whose values the buffer marks as changed are painted again.
      for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const int flag = m_pQuoteData->GetFieldFlag(entry, grid->GetColumnField(column));
        if (flag != 0 && flag != kQuoteMissing) {
          grid->InvalidateCell(line, column);
          // A changed value may no longer fit its column: the width timer looks again.
          m_bWidthsDirty = TRUE;
        }
      }
      // A pane without a page window (the mini-trade variant) shows an entry once; a page pane looks on.
      if (GetPageView() == nullptr && !grid->IsResizingColumn()) {
        m_bRowRepaint = tickFlag != 0;
        break;
      }
    }
  }
  m_bRowRepaint = FALSE;
}

LRESULT CQuotePaneWnd::OnDataNotify(int type, LPARAM payload) {
  if (!IsReady() || m_pList == nullptr || GetQuoteModeData() == nullptr) return 0;
  if (type == kQuoteNotifyStatus) {
    OnMarketStatus(payload);
    return 0;
  }
  if (type == kQuoteNotifyBackProc) {
    OnBackProcStatus(payload);
    return 0;
  }
  if (type == kQuoteNotifySymbolTable) {
    // The symbol table was rebuilt: the quote list goes, and the next subscription makes a new one.
    m_mainPool->RemoveQuoteListWithData(m_nQuoteListId);
    m_nQuoteListId = 0;
    m_nSubscribedTop = -1;
    const CRect area = GridArea();
    Relayout(area.Width(), area.Height(), TRUE);
  }
  // A changed symbol table or changed symbols may give list entries other records and keys: the kept sort keys
  // are read afresh.
  if (type == kQuoteNotifySymbolTable || type == kQuoteNotifySymbolChange) m_sortKeys->Reset();
  std::vector<int> entries;
  const int result = m_pList->CheckNotify(type, payload, &entries, m_listTable.get());
  // The prices before the update, so the rows' cues can tell a rise from a fall.
  std::map<int, int> previousPrices;
  for (int entry : entries) {
    if (CStockKey* key = GetEntryStockKey(entry)) previousPrices[entry] = key->GetField(kFieldLast);
  }
  m_mainPool->DoHQSDataNotify(type, reinterpret_cast<const void*>(payload));
  m_related->relatedPool.DoHQSDataNotify(type, reinterpret_cast<const void*>(payload));
  m_related->linkedPool.DoHQSDataNotify(type, reinterpret_cast<const void*>(payload));
  // The related list's own symbols: their quotes change the ratio of the rows that name them.
  if (type >= kQuoteNotifyQuote && type <= kQuoteNotifyListQuote) AcceptRelatedNotify(type, payload);
  if (type == kQuoteNotifyInfo) {
    // The information lists changed: kinds 14 and 15 (the tick-size tables) feed the warrant values of every
    // row. No list claims such a notice as its own, so the list's answer is not waited for.
    std::int16_t kind = 0;
    if (payload != 0) std::memcpy(&kind, reinterpret_cast<const void*>(payload), sizeof(kind));
    if (kind == kQuoteInfoKindA || kind == kQuoteInfoKindB) RecomputeInfoFields();
    return result;
  }
  if (type == kQuoteNotifySymbolChange || type == kQuoteNotifyGroupType || type == kQuoteNotifyGroup) {
    if (result != 0) {
      if (type == kQuoteNotifySymbolChange)
        RebuildRowsInOrder();
      else
        ReloadChangedGroup();
    }
    return result;
  }
  if (type < kQuoteNotifyQuote || type > kQuoteNotifyListQuote) return result;
  // Alert ticks arrive under the alert ids, which no list entry names.
  UpdateAlertColumn();
  if (payload == 0) return result;
  if (type == kQuoteNotifyQuote) m_bListReloaded = TRUE;
  if (m_pList->GetCount() == 0 || m_rows.empty() || m_pQuoteData == nullptr) return result;
  // The symbol the quote names: an underlying or a linked symbol of shown rows as well as a row of its own.
  const char* named = reinterpret_cast<const char*>(payload);
  const std::string symbol(named, strnlen(named, kQuoteNotifySymbolBytes));
  const bool relatedHit = QuoteIdListHas(m_related->relatedIDs, symbol);
  if (relatedHit) {
    CStockKey* key = m_related->relatedPool.FindPoolStockKey(symbol);
    if (key == nullptr) key = m_mainPool->FindPoolStockKey(symbol);
    if (key != nullptr) {
      key->UpdateQuote();
      RefreshWarrantInputs(FALSE);
      UpdateUnderlyingVolatility(symbol);
    }
  }
  const bool linkedHit = QuoteIdListHas(m_related->linkedIDs, symbol);
  if (linkedHit)
    if (CStockKey* key = m_related->linkedPool.FindPoolStockKey(symbol)) key->UpdateQuote();
  for (int entry : entries) {
    if (entry < 0 || entry >= m_pList->GetCount()) break;
    std::string id;
    int known = 0;
    if (!m_pList->GetSymbolID(entry, id, FALSE)) continue;
    if ((linkedHit || relatedHit) && !EqualsNoCase(id, symbol)) continue;
    if (!m_listTable->Lookup(id, known)) continue;
    UpdateEntryRow(entry, 0);
    const auto previous = previousPrices.find(entry);
    CStockKey* key = GetEntryStockKey(entry);
    if (key != nullptr && previous != previousPrices.end()) ApplyRowCues(entry, key, previous->second);
  }
  if (relatedHit) {
    UpdateDependentRows(symbol);
    UpdateWarrantCurves(symbol);
  }
  if (linkedHit) UpdateLinkedRows(symbol);
  return result;
}

void CQuotePaneWnd::RebuildRowsInOrder() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return;
  // Changed symbols take their new records; the rows keep the pane's sort.
  BuildRows();
  if (m_nSortDir != QuoteRowOrder::kSortOff && m_nSortField >= 0)
    SortRows(m_nSortField);
  else
    QuoteRowOrder::RestoreNaturalOrder(m_rows, data->GetShowSubTitle() && data->GetPartialSort());
  PushListToGrids(FALSE);
  const CRect area = GridArea();
  Relayout(area.Width(), area.Height(), TRUE);
  // An inserted symbol, or the server's list in its new order, may name related symbols the list did not.
  RefreshRelatedLists();
  StartDataTimers();
  for (auto& grid : m_grids)
    if (grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
}

void CQuotePaneWnd::ReloadChangedGroup() {
  m_nFieldRow = 0;
  m_nSortField = 0;
  LoadGroupNames();
  FillKindCombo();
  ReloadList(FALSE, FALSE, TRUE);
  FillListCombo();
}
