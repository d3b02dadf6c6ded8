// COptionPaneWnd: the order of the shown page's rows. A header click sorts both sides by one column of one side
// (every row valued once, the call and the put of a row moving together); the third click puts the rows back in
// the page's strike order.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/QuoteDataBuf.h"
#include "data/QuoteDataItem.h"
#include "data/QuoteFieldRules.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Wnd.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

using namespace option;

void COptionPaneWnd::OnHeaderClick(UINT gridId, int column) {
  if (m_bTransposed) return;
  UINT field = 0;
  if (!GetColumnField(column, field)) return;
  const int side = gridId == kCallGridId ? 1 : 0;
  int order = kSortDescending;
  if (m_nSortOrder != kSortNone && m_nSortColumn == static_cast<int>(field) && m_nSortSide == side)
    order = m_nSortOrder == kSortDescending ? kSortAscending : kSortNone;
  m_nSortSide = side;
  m_nSortColumn = static_cast<int>(field);
  m_nSortOrder = order;
  if (COptionModeData* data = GetOptionModeData()) data->SetSortState(m_nSortSide, m_nSortColumn, m_nSortOrder);
  if (order == kSortNone)
    ReloadPage();
  else
    SortRows();
}

void COptionPaneWnd::ClearSort() {
  m_nSortOrder = kSortNone;
  m_nSortColumn = kNoSortColumn;
  if (COptionModeData* data = GetOptionModeData()) data->SetSortState(m_nSortSide, m_nSortColumn, m_nSortOrder);
}

void COptionPaneWnd::SortRows() {
  if (!m_page || m_page->calls.empty() || m_nSortOrder == kSortNone || m_nSortColumn < 0) return;
  const auto found = std::find(m_arrColumnIDs.begin(), m_arrColumnIDs.end(), static_cast<UINT>(m_nSortColumn));
  if (found == m_arrColumnIDs.end() || found - m_arrColumnIDs.begin() >= m_nColumnCount) return;
  const UINT field = static_cast<UINT>(m_nSortColumn);
  // Every row is valued, not only the shown ones.
  SubscribeVisibleRows(FALSE);
  RenewSpotKeys();
  FeedQuoteBuffers(FALSE, TRUE);
  UpdateArbitrage(FALSE);
  const std::vector<OptionContract*>& side = m_nSortSide == 1 ? m_page->calls : m_page->puts;
  std::vector<double> values(m_page->calls.size(), kMissingArbitrage);
  for (size_t row = 0; row < values.size() && row < side.size(); ++row) {
    const OptionContract* record = side[row];
    CStockKey* key = record != nullptr && record->index >= 0 ? m_quoteKeyPool.FindPoolStockKey(record->symbol) : nullptr;
    if (key == nullptr) continue;
    values[row] = field < kFirstArbitrageId ? GetSortValue(key, record->index, field)
                                            : GetArbitrageValue(static_cast<int>(row), field);
  }
  COptionChain::OrderRowsByValues(values, m_nSortOrder, m_page->calls, m_page->puts);
  UpdateArbitrage(TRUE);
  RepaintAll();
}

double COptionPaneWnd::GetSortValue(CStockKey* key, int row, UINT field) const {
  const CQuoteDataBuf* buffer = m_nSortSide == 1 ? m_pCallQuoteBuf.get() : m_pPutQuoteBuf.get();
  if (key == nullptr || buffer == nullptr) return kMissingArbitrage;
  if (field == kFieldOuterShare) {
    const int type = key->GetAttr().GetSymbolType();
    if ((type == kSortNoTradeValueType && key->GetAttr().GetSubType() != kSortNoTradeValueSubType) ||
        type == kSortNoTradeValueType2)
      return kMissingArbitrage;
    const int time = key->GetField(kTickFieldTime);
    if (time == kMissingInt || time <= 0) return kMissingArbitrage;
    std::string text;
    const int value = key->GetFieldString(static_cast<int>(field), text, 0);
    return value == kMissingInt ? kMissingArbitrage : value;
  }
  // As the grids draw it: a derived value from the buffer, a plain quote field from the key (the buffer blanks
  // the quote fields of a contract not traded yet today, whose bid and ask the grid still shows).
  std::string text;
  const int value = IsWarrantCalcField(static_cast<int>(field)) ? buffer->GetFieldValue(row, static_cast<int>(field), text)
                                                                : key->GetField(static_cast<int>(field));
  if (value == kQuoteMissing || value == kMissingInt) return kMissingArbitrage;
  if (value == 0 && std::find(std::begin(kZeroIsMissingFields), std::end(kZeroIsMissingFields), field) !=
                        std::end(kZeroIsMissingFields))
    return kMissingArbitrage;
  return value;
}

void COptionPaneWnd::ReloadPage() {
  if (!m_page || m_page->calls.empty()) return;
  if (m_nOptionType == kChainByMonth) {
    if (m_nMonthPage < 0 || m_nMonthPage >= static_cast<int>(m_chain.MonthPages().size())) return;
    const OptionMonthPage& entry = *m_chain.MonthPages()[static_cast<size_t>(m_nMonthPage)];
    m_page->text = COptionChain::MonthPageLabel(entry);
    m_page->calls = entry.calls;
    m_page->puts = entry.puts;
  } else {
    if (m_nStrikePage < 0 || m_nStrikePage >= static_cast<int>(m_chain.StrikePages().size())) return;
    const OptionStrikePage& entry = *m_chain.StrikePages()[static_cast<size_t>(m_nStrikePage)];
    m_page->text = entry.strike;
    m_page->calls = entry.calls;
    m_page->puts = entry.puts;
  }
  RefreshVisibleRows();
  RepaintAll();
}
