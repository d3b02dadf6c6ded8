// COptionPaneWnd: following the market. A quote names one symbol: the product's keys (the product, underlying,
// spot and month futures) repaint the summary and, for the month futures, the put side's arbitrage cells of the
// shown rows; a spot recomputes the derived values of the rows that read it; a shown contract updates its row's
// buffer entry and arbitrage cells, or in the spread view the spreads that use it. Only the rows and cells that
// changed are repainted, and a quote of a contract not on show costs nothing. A reload asks the service again for
// every key and blanks what the pane shows until the quotes return.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data/QuoteDataBuf.h"
#include "ext/login/KvsConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/TextCompare.h"
#include "quote/option/OptionModeData.h"
#include "platform/ui/CustomizeComboBox.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptSpreadQuoteGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionPaneWnd.h"

using namespace option;

LRESULT COptionPaneWnd::OnDataNotify(int type, const void* payload) {
  if (!IsReady()) return 0;
  if (type == kHqsQuote || type == kHqsQuoteOrTick || type == kHqsTick || type == kHqsListQuote) {
    if (payload == nullptr) return 0;
    const char* text = static_cast<const char*>(payload);
    return OnQuoteNotify(type, std::string(text, strnlen(text, kQuotePayloadBytes)));
  }
  if (type == 0) return 0;
  // The symbol table, a changed symbol of the chain, the product tables and a product group's notice bring the
  // chain again; the volatility tables recompute the shown rows' derived values.
  if (type == kHqsSymbolTable || type == kHqsSymbolChange || type == kHqsInfoData || type == kHqsGroupType ||
      type == kHqsGroup) {
    m_keyPool.DoHQSDataNotify(type, payload);
    return OnChainNotify(type, payload);
  }
  const int products = m_keyPool.DoHQSDataNotify(type, payload);
  const int spots = m_spotPool.DoHQSDataNotify(type, payload);
  const int contracts = m_quoteKeyPool.DoHQSDataNotify(type, payload);
  if (m_nViewType == kViewSpread && contracts > 0) {
    ComputeVisibleSpreadRows(TRUE);
    LoadSpreadRows();
  } else if (contracts > 0 || spots > 0) {
    FeedQuoteBuffers(TRUE, FALSE);
  }
  if (contracts > 0 || products > 0) UpdateArbitrage(TRUE);
  // The reference underlyings come with their information table, which may follow the chain.
  if (m_bShowArbitrage && m_underlyingSelector && m_underlyingSelector->GetCount() == 0 && products > 0) {
    ListReferenceUnderlyings();
    if (m_underlyingSelector->GetCount() > 0) {
      UpdateArbitrage(TRUE);
      RecalcLayout();
    }
  }
  if (!m_bPositioned) CentreOnMoney();
  if (products > 0 || spots > 0 || contracts > 0) RepaintAll();
  return contracts;
}

LRESULT COptionPaneWnd::OnChainNotify(int type, const void* payload) {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return 0;
  const auto* bytes = static_cast<const unsigned char*>(payload);
  // A 16-bit kind at the payload's start (types 11, 13 and 14); -1 without a payload.
  const int kind = bytes != nullptr ? bytes[0] | (bytes[1] << 8) : -1;
  const auto reload = [this] {
    if (m_nViewType == kViewSpread) ResetSpreadState();
    ReloadChain(TRUE, TRUE, TRUE, FALSE);
    RepaintAll();
  };
  switch (type) {
    case kHqsSymbolTable:
      reload();
      return 0;
    case kHqsSymbolChange: {
      if (bytes == nullptr) return 0;
      // The changed symbols' text from the payload's fifth byte, read within the payload.
      const char* text = reinterpret_cast<const char*>(bytes) + kSymbolChangeTextOffset;
      const std::string changed = LowerAscii(std::string(text, strnlen(text, kQuotePayloadBytes - kSymbolChangeTextOffset)));
      const auto named = [&changed](const std::string& id) {
        return !id.empty() && changed.find(LowerAscii(id)) != std::string::npos;
      };
      bool ours = std::any_of(m_arrPoolSymbols.begin(), m_arrPoolSymbols.end(), named);
      for (const auto& page : m_chain.MonthPages())
        for (const auto* side : {&page->calls, &page->puts})
          for (const OptionContract* record : *side) ours = ours || (record->index >= 0 && named(record->symbol));
      if (ours) reload();
      return 0;
    }
    case kHqsInfoData:
      if (kind == kInfoReferenceUnderlyings || kind == kInfoOptionProducts) {
        BuildProductMap();
        m_strSymbol = data->SymbolID();
        if (m_strSymbol.empty()) return 0;
        FillProductSelector();
        EnsureProductSelector();
        reload();
      } else if (kind == kInfoVolatilityFirst || kind == kInfoVolatilityLast) {
        FeedQuoteBuffers(TRUE, FALSE);
        RepaintAll();
      }
      return 0;
    default:
      // A group notice counts only for the option products' group kind.
      if (kind != COptionModeData::GetProductNotifyKind()) return 0;
      BuildProductMap();
      m_strSymbol = data->SymbolID();
      if (m_strSymbol.empty()) return 0;
      if (m_nViewType == kViewSpread) ResetSpreadState();
      ReloadChain(TRUE, TRUE, TRUE, FALSE);
      FillProductSelector();
      RepaintAll();
      return 0;
  }
}

LRESULT COptionPaneWnd::OnQuoteNotify(int type, const std::string& symbol) {
  (void)type;
  if (symbol.empty()) return 0;
  CStockKey* key = m_keyPool.FindPoolStockKey(symbol);
  CStockKey* spot = m_spotPool.FindPoolStockKey(symbol);
  int first = 0, end = 0;
  ShownRows(first, end);
  if (key != nullptr && key->UpdateQuote()) {
    // A price of more digits moves the lines' later parts.
    PlaceSummaryLines();
    InvalidateRect(&m_rcSummary, FALSE);
    if (EqualsNoCase(symbol, m_strSpotID)) {
      // The at-the-money strike follows the spot: the strip and the spread grid's strike columns mark it.
      InvalidateRect(&m_rcStrikes, FALSE);
      if (m_nViewType == kViewSpread && m_spreadGrid && m_spreadGrid->GetSafeHwnd() != nullptr)
        m_spreadGrid->Invalidate(FALSE);
    }
    // The underlying ratio's column repaints on every shown row when one of the product's keys changes.
    const auto ratio =
        std::find(m_arrColumnIDs.begin(), m_arrColumnIDs.end(), static_cast<UINT>(kFieldUnderlyingRatio));
    if (ratio != m_arrColumnIDs.end())
      for (int r = first; r < end; ++r)
        for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get()}) {
          int line = 0, column = 0;
          GridCellOf(r, static_cast<int>(ratio - m_arrColumnIDs.begin()), line, column);
          if (grid != nullptr) grid->InvalidateCellArea(line, column);
        }
    // The month futures weigh against every shown row's synthetic futures.
    if (m_bShowArbitrage && m_page && EqualsNoCase(symbol, m_strMonthFuturesID))
      for (int r = first; r < end; ++r)
        for (size_t c = 0; c < m_arrColumnIDs.size(); ++c) {
          if (m_arrColumnIDs[c] < kFirstArbitrageId ||
              !ComputeArbitrageCell(r, m_arrColumnIDs[c], static_cast<int>(c), TRUE) || !m_putGrid)
            continue;
          int line = 0, column = 0;
          GridCellOf(r, static_cast<int>(c), line, column);
          m_putGrid->InvalidateCellArea(line, column);
        }
  }
  if (spot != nullptr && spot->UpdateQuote() && m_nViewType != kViewSpread) OnSpotQuote(symbol);
  if (key == nullptr && spot == nullptr && m_page && m_page->topRow >= 0) {
    // A contract of another page, or of no page, is not among the keys: nothing to do.
    if (CStockKey* contract = m_quoteKeyPool.FindPoolStockKey(symbol)) {
      contract->UpdateQuote();
      OnContractQuote(contract, symbol);
    }
  }
  if (!m_bPositioned) CentreOnMoney();
  return key != nullptr || spot != nullptr ? 1 : 0;
}

void COptionPaneWnd::OnSpotQuote(const std::string& symbol) {
  if (!m_page || !ShowsSpotFields()) return;
  CStockKey* spot = m_spotPool.FindPoolStockKey(symbol);
  int first = 0, end = 0;
  ShownRows(first, end);
  for (int r = first; r < end; ++r)
    for (int side = 0; side < 2; ++side) {
      const OptionContract* record = (side == 0 ? m_page->calls : m_page->puts)[static_cast<size_t>(r)];
      CQuoteDataBuf* buffer = (side == 0 ? m_pCallQuoteBuf : m_pPutQuoteBuf).get();
      if (buffer == nullptr || record->index < 0 || !EqualsNoCase(record->spot, symbol)) continue;
      buffer->UpdateOptionRow(m_quoteKeyPool.FindPoolStockKey(record->symbol), spot, record->index, nullptr, {},
                              FALSE, 0);
      InvalidateDataRow(side == 0 ? m_callGrid.get() : m_putGrid.get(), r);
    }
}

void COptionPaneWnd::OnContractQuote(CStockKey* key, const std::string& symbol) {
  if (m_nViewType == kViewSpread) {
    RecomputeSpreadRowsOf(symbol);
    return;
  }
  // The chain's records know their side: the shown rows of one side hold the contract, or none does.
  int first = 0, end = 0;
  ShownRows(first, end);
  int row = -1;
  bool call = false;
  for (int side = 0; side < 2 && row < 0; ++side)
    for (int r = first; r < end && row < 0; ++r) {
      const OptionContract* record = (side == 0 ? m_page->calls : m_page->puts)[static_cast<size_t>(r)];
      if (record->index < 0 || !EqualsNoCase(record->symbol, symbol)) continue;
      row = r;
      call = side == 0;
    }
  if (row < 0) return;
  const OptionContract* record = (call ? m_page->calls : m_page->puts)[static_cast<size_t>(row)];
  const int daysLeft = m_nDaysLeft;
  ComputeDaysLeft();
  if (daysLeft != m_nDaysLeft) Invalidate(FALSE);
  // The at-the-money call entering or leaving a secondary state brings or takes the status title.
  if (call && m_rcSpreadTitle.IsRectEmpty() == (IsStatusTitleWanted() != FALSE)) {
    RecalcLayout();
    Invalidate(FALSE);
  }
  if (CQuoteDataBuf* buffer = (call ? m_pCallQuoteBuf : m_pPutQuoteBuf).get()) {
    const std::string spot = key->GetAttr().GetSpotID(FALSE);
    buffer->UpdateOptionRow(key, spot.empty() ? nullptr : m_spotPool.FindPoolStockKey(spot), record->index, nullptr,
                            {}, FALSE, 0);
  }
  if (m_bShowArbitrage)
    for (size_t c = 0; c < m_arrColumnIDs.size(); ++c)
      if (m_arrColumnIDs[c] >= kFirstArbitrageId) ComputeArbitrageCell(row, m_arrColumnIDs[c], static_cast<int>(c), TRUE);
  InvalidateDataRow(call ? m_callGrid.get() : m_putGrid.get(), row);
  // A call's quote moves the row's arbitrage cells, which the put grid shows.
  if (call && m_bShowArbitrage) InvalidateDataRow(m_putGrid.get(), row);
}

void COptionPaneWnd::InvalidateDataRow(COptGrid* grid, int dataRow) {
  if (grid == nullptr || !m_page) return;
  if (!m_bTransposed) {
    grid->InvalidateRowArea(dataRow - m_page->topRow);
    return;
  }
  // Turned over, a contract is a column: its cell in every field row.
  for (size_t c = 0; c < m_arrColumnIDs.size(); ++c) {
    int line = 0, column = 0;
    GridCellOf(dataRow, static_cast<int>(c), line, column);
    grid->InvalidateCellArea(line, column);
  }
}

LRESULT COptionPaneWnd::OnKvsNotify(WPARAM kind, const void* notice) {
  if (!IsReady() || kind != static_cast<WPARAM>(KVS_NOTIFY_COMMAND) || notice == nullptr) return 0;
  const char* bytes = static_cast<const char*>(notice);
  std::int32_t item = 0;
  std::memcpy(&item, bytes + KVS_NOTICE_CODE_OFFSET, sizeof item);
  const char* text = bytes + KVS_NOTICE_TEXT_OFFSET;
  const std::string number(text, strnlen(text, KVS_NOTICE_BYTES - KVS_NOTICE_TEXT_OFFSET));
  if (item == kNoticeMarks) {
    if (std::atoi(number.c_str()) != 0) {
      StartMarkTimer();
      SetModified(1, TRUE, FALSE);
    } else {
      StopMarkTimer();
    }
  } else if (item >= kNoticeRepaintFirst && item <= kNoticeRepaintLast) {
    for (COptGrid* grid : {m_callGrid.get(), m_putGrid.get(), static_cast<COptGrid*>(m_spreadGrid.get())})
      if (grid != nullptr && grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
  }
  return 0;
}

void COptionPaneWnd::OnReload() {
  const std::string pooled = COptionChain::JoinIds(m_arrPoolSymbols);
  if (!pooled.empty()) m_keyPool.UpdateStocksData(1, pooled);
  for (CQuoteDataBuf* buffer : {m_pCallQuoteBuf.get(), m_pPutQuoteBuf.get()})
    if (buffer != nullptr) buffer->ResetRows();
  const std::string shown = COptionChain::JoinIds(m_arrVisibleIDs);
  if (!shown.empty()) m_quoteKeyPool.UpdateStocksData(1, shown);
  // Until the quotes return no spread cell shows, or trades, a price of before.
  ResetSpreadTexts();
  RepaintAll();
  RebuildSpreadRows();
}
