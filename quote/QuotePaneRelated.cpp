// The quote pane's dependent symbols: which underlyings and linked symbols its shown rows need, the inputs of
// the warrant and option values (historical volatility, years to expiry), and how a quote of one of those
// symbols reaches the rows that depend on it.

#include "quote/QuotePaneRelated.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include "data/QuoteDataBuf.h"
#include "data/QuoteFieldRules.h"
#include "data/StockList.h"
#include "data/StockTable.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/OptCalcEngine.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/TextCompare.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/WarrantAnalysisInputs.h"
#include "util/TitleList.h"

// Keeps the values that depend on a second symbol up to date, with m_related holding the state the
// methods share. RebuildFieldSets comes first, since the pool rebuilds and row updates do nothing
// while its flags are off. RebuildRelatedPool then collects the underlyings' IDs, which
// FillVolatilities walks, and RebuildLinkedPool maps each row to its linked symbol. When a quote
// arrives, UpdateDependentRows or UpdateLinkedRows finds the shown rows that use the symbol,
// recomputes their fields in the quote buffer and repaints the lines.
double QuoteHistoricalVolatility(const std::string& id) {
  std::vector<HQKLineRecord> bars;
  // One bar more than the number of days, because each return needs two closes: 21 bars would give
  // 20 returns. A shorter history counts as no volatility rather than as a rougher one.
  if (id.empty() || !HQGetKLines(id, HQ_FREQ_DAY, kQuoteVolatilityDays + 1, &bars) ||
      bars.size() < static_cast<size_t>(kQuoteVolatilityDays + 1))
    return kQuoteMissingDouble;
  std::vector<double> returns;
  for (size_t i = 1; i < bars.size(); ++i) {
    // The logarithm and the division need positive closes. Written as a negated comparison, the
    // test also turns away a NaN.
    if (!(bars[i - 1].close > 0) || !(bars[i].close > 0)) return kQuoteMissingDouble;
    returns.push_back(std::log(bars[i].close / bars[i - 1].close));
  }
  double mean = 0;
  for (double r : returns) mean += r;
  mean /= static_cast<double>(returns.size());
  double variance = 0;
  for (double r : returns) variance += (r - mean) * (r - mean);
  // Sample variance, divided by one less than the count, so at least two returns are needed.
  // Returns of 0.01 and -0.01 have mean 0 and squares adding to 0.0002, which is divided by 1.
  variance /= static_cast<double>(returns.size() - 1);
  // The daily variance is scaled to a year before the root is taken, then multiplied by
  // kQuotePercent. Other volatilities stored beside this one must be in the same unit.
  return std::sqrt(variance * kQuoteTradingDaysPerYear) * kQuotePercent;
}

// Compares whole entries without regard to case, so "B1" is not found in "AB1,C2". For "AB,CD" the
// passes start at 0 and 3, and the next start, 6, is past the size and ends the loop. Spaces
// around a comma are not trimmed.
bool QuoteIdListHas(const std::string& list, const std::string& id) {
  if (id.empty()) return false;
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (EqualsNoCase(list.substr(start, comma - start), id)) return true;
    start = comma + 1;
  }
  return false;
}

namespace {

// Keeps the list free of duplicates and stray commas: adding "CD" to "AB" gives "AB,CD", and
// adding "cd" after that changes nothing.
void AppendQuoteId(std::string& list, const std::string& id) {
  if (!id.empty() && !QuoteIdListHas(list, id)) list += (list.empty() ? "" : ",") + id;
}

}  // namespace

// The range is half open. With a screen start of 40, 20 rows per grid and 50 rows it is 40 to 50;
// a start beyond the rows gives an end below the start, so callers must loop with a less-than
// test.
void CQuotePaneWnd::GetShownRowRange(int& start, int& end) {
  CQuoteModeData* data = GetQuoteModeData();
  start = data != nullptr ? std::max(0, data->GetScreenStart()) : 0;
  end = std::min(start + GetRowsPerGrid(), static_cast<int>(m_rows.size()));
}

// Subtitle rows are skipped. The visitor gets a reference into m_rows, so it must not add or
// remove rows.
void CQuotePaneWnd::ForEachSymbolRow(BOOL shownOnly, const std::function<void(const QuoteRow&)>& visit) {
  int start = 0;
  int end = static_cast<int>(m_rows.size());
  if (shownOnly) GetShownRowRange(start, end);
  for (int r = start; r < end; ++r)
    if (m_rows[static_cast<size_t>(r)].IsSymbol()) visit(m_rows[static_cast<size_t>(r)]);
}

void CQuotePaneWnd::RebuildFieldSets() {
  QuoteRelatedState& state = *m_related;
  state.computedFields.clear();
  state.linkedFields.clear();
  for (int field : kQuoteComputedFields)
    if (IsFieldShown(field, FALSE)) state.computedFields.push_back(field);
  // The first number of a pair is the column looked for, the second the field to recompute when
  // the linked symbol changes. Several columns may share one such field, which is kept once.
  for (const auto& pair : kQuoteLinkedFields)
    if (IsFieldShown(pair[0], FALSE) &&
        std::find(state.linkedFields.begin(), state.linkedFields.end(), pair[1]) == state.linkedFields.end())
      state.linkedFields.push_back(pair[1]);
  state.computedCols = !state.computedFields.empty();
  state.linkedCols = !state.linkedFields.empty();
}

std::string CQuotePaneWnd::GetRelatedID(const CStockKey* key) {
  std::string id;
  GetUnderlyingSymbol(key, id, FALSE);
  return id;
}

// RebuildRelatedPool puts an underlying in the related pool only if the main pool lacks it, so
// both have to be searched. Look the key up again after a rebuild, which empties the related pool.
CStockKey* CQuotePaneWnd::GetUnderlyingKey(const CStockKey* key) {
  const std::string id = GetRelatedID(key);
  if (id.empty()) return nullptr;
  if (CStockKey* related = m_related->relatedPool.FindPoolStockKey(id)) return related;
  return m_mainPool->FindPoolStockKey(id);
}

std::string CQuotePaneWnd::GetUnderlyingID(const std::string& symbol) {
  CStockKey* key = m_mainPool->FindPoolStockKey(symbol);
  if (key == nullptr) return std::string();
  const CStockAttr& attr = key->GetAttr();
  const int type = attr.GetSymbolType();
  const int sub = attr.GetSubType();
  if (type == kQuoteSymbolTypeFutures) {
    // Futures of the "T" and "O" sub-exchanges are linked through the stock manager's related lists, which
    // this terminal's market does not give; they have no underlying here.
    if (EqualsNoCase(attr.GetSubExchange(), "T") || EqualsNoCase(attr.GetSubExchange(), "O")) return std::string();
    return attr.GetSpotID(FALSE);
  }
  // Other types have no linked symbol: an option of subtype 1 or a stock of subtype 0 gives an
  // empty ID, while a stock of subtype 8 gives its spot ID.
  if ((type == kQuoteSymbolTypeOption && sub != 1) || type == kQuoteSymbolTypeSpread ||
      (type == kQuoteSymbolTypeStock && (sub == 1 || sub == 8)))
    return attr.GetSpotID(FALSE);
  return std::string();
}

void CQuotePaneWnd::RebuildRelatedPool(BOOL visibleOnly) {
  QuoteRelatedState& state = *m_related;
  if (!state.computedCols) return;
  state.relatedPool.ClearPoolStockKey();
  state.relatedIDs.clear();
  std::string subscribe;
  ForEachSymbolRow(visibleOnly, [&](const QuoteRow& row) {
    const std::string id = GetRelatedID(GetEntryStockKey(row.entry));
    if (id.empty() || QuoteIdListHas(state.relatedIDs, id)) return;
    AppendQuoteId(state.relatedIDs, id);
    // relatedIDs takes every underlying found, the subscription only those outside the main pool.
    // If A is in the main pool and B is not, relatedIDs is "A,B" and the subscription "B".
    if (m_mainPool->FindPoolStockKey(id) == nullptr && state.relatedPool.AddPoolStockKey(id, 0, 1, 0, 0) != nullptr)
      AppendQuoteId(subscribe, id);
  });
  // The underlyings the main pool does not hold are kept live by the related pool's own quote list.
  if (m_nRelatedListId != 0)
    state.relatedPool.UpdateQuoteListWithData(m_nRelatedListId, subscribe, kQuoteListKind, kQuoteListFlag);
  else if (!subscribe.empty())
    m_nRelatedListId = state.relatedPool.AddQuoteListWithData(subscribe, kQuoteListKind, kQuoteListFlag, kQuoteListRequest);
}

void CQuotePaneWnd::RebuildLinkedPool(BOOL visibleOnly) {
  QuoteRelatedState& state = *m_related;
  if (!state.linkedCols) return;
  state.linkedPool.ClearPoolStockKey();
  state.linkedIDs.clear();
  state.linkedMap.clear();
  ForEachSymbolRow(visibleOnly, [&](const QuoteRow& row) {
    CStockKey* key = m_mainPool->FindPoolStockKey(row.name);
    if (key == nullptr) return;
    const CStockAttr& attr = key->GetAttr();
    const bool futuresT = attr.GetSymbolType() == kQuoteSymbolTypeFutures &&
                          EqualsNoCase(attr.GetSubExchange(), kQuoteLinkedFuturesSubExch);
    // Futures of this one sub-exchange share a fixed symbol, although GetUnderlyingID may return
    // nothing for them.
    const std::string id = futuresT ? std::string(kQuoteLinkedFuturesID) : GetUnderlyingID(row.name);
    if (id.empty()) return;
    CStockKey* linked = state.linkedPool.FindPoolStockKey(id);
    if (linked == nullptr) linked = state.linkedPool.AddPoolStockKey(id, 0, 1, 0, 0);
    // The map and the subscription use the ID the key reports, when it has one, because
    // UpdateLinkedRows compares incoming symbols with the mapped ID.
    std::string readId = id;
    if (!futuresT && linked != nullptr && !linked->GetSymbolID().empty()) readId = linked->GetSymbolID();
    state.linkedMap[row.name] = readId;
    AppendQuoteId(state.linkedIDs, readId);
  });
  // An existing list is updated even with an empty text, so that old symbols do not stay in it. A
  // first list is made only when there is something to ask for.
  if (m_nLinkedListId != 0)
    state.linkedPool.UpdateQuoteListWithData(m_nLinkedListId, state.linkedIDs, kQuoteListKind, kQuoteListFlag);
  else if (!state.linkedIDs.empty())
    m_nLinkedListId = state.linkedPool.AddQuoteListWithData(state.linkedIDs, kQuoteListKind, kQuoteListFlag, kQuoteListRequest);
}

void CQuotePaneWnd::FillVolatilities() {
  QuoteRelatedState& state = *m_related;
  state.volatilities.clear();
  CQuoteModeData* data = GetQuoteModeData();
  if (m_pQuoteData == nullptr || data == nullptr) return;
  const bool warrantLayout = data->GetShowType() == CQuoteModeData::kShowTypeWarrant;
  size_t start = 0;
  // The test for an empty list is needed because the start of 0 would otherwise allow one pass
  // with an empty ID.
  while (start <= state.relatedIDs.size() && !state.relatedIDs.empty()) {
    size_t comma = state.relatedIDs.find(',', start);
    if (comma == std::string::npos) comma = state.relatedIDs.size();
    const std::string id = state.relatedIDs.substr(start, comma - start);
    start = comma + 1;
    // The warrant layout's base symbol takes the analysis volatility (in %), once the analysis has one.
    if (warrantLayout && EqualsNoCase(id, data->GetBaseSymbol())) {
      if (m_analysis->GetVolatility() != kQuoteMissingDouble)
        state.volatilities[id] = m_analysis->GetVolatility() * kQuotePercent;
      // Taken even when the analysis has no volatility yet: the base symbol then has no entry, and
      // its own history is not used instead.
      continue;
    }
    const double volatility = QuoteHistoricalVolatility(id);
    // Only a positive value is stored. An unchanged price gives 0 and leaves no entry, which lets
    // RowInputs fall back to the row's own volatility.
    if (volatility > 0) state.volatilities[id] = volatility;
  }
  if (!state.computedCols) return;
  // A row's own volatility serves where its underlying has none.
  if (!warrantLayout)
    ForEachSymbolRow(TRUE, [&](const QuoteRow& row) {
      const double volatility = QuoteHistoricalVolatility(row.name);
      if (volatility > 0) state.volatilities[row.name] = volatility;
    });
}

// Outside the warrant layout the map is left empty, and that is how RowInputs knows to pass no
// years.
void CQuotePaneWnd::FillExpiryYears(BOOL visibleOnly) {
  QuoteRelatedState& state = *m_related;
  state.expiryYears.clear();
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || data->GetShowType() != CQuoteModeData::kShowTypeWarrant) return;
  ForEachSymbolRow(visibleOnly, [&](const QuoteRow& row) {
    if (m_mainPool->FindPoolStockKey(row.name) == nullptr) return;
    // The entry has to exist first, because UpdateExpiryYears changes only symbols already in the
    // map.
    state.expiryYears[row.name] = kQuoteMissingDouble;
    UpdateExpiryYears(row.name);
  });
}

void CQuotePaneWnd::UpdateExpiryYears(const std::string& id) {
  QuoteRelatedState& state = *m_related;
  auto it = state.expiryYears.find(id);
  CStockKey* key = m_mainPool->FindPoolStockKey(id);
  if (it == state.expiryYears.end() || key == nullptr) return;
  CQuoteModeData* data = GetQuoteModeData();
  const int days = CWarrantCalcEngine::GetRemDay(key);
  if (days == kMissingInt) {
    it->second = kQuoteMissingDouble;
  } else if (data != nullptr && data->GetShowType() == CQuoteModeData::kShowTypeWarrant) {
    // The years left once the warrant has been held for the analysis panel's holding days.
    it->second = m_analysis->YearsToExpiry(days);
  } else {
    it->second = COptCalcEngine::CalcYearPeriod(days);
  }
}

void CQuotePaneWnd::UpdateUnderlyingVolatility(const std::string& id) {
  QuoteRelatedState& state = *m_related;
  auto it = state.volatilities.find(id);
  CQuoteModeData* data = GetQuoteModeData();
  if (data != nullptr && data->GetShowType() == CQuoteModeData::kShowTypeWarrant &&
      EqualsNoCase(id, data->GetBaseSymbol())) {
    // The warrant layout's base takes the analysis volatility, not its own history.
    if (m_analysis->GetVolatility() != kQuoteMissingDouble)
      state.volatilities[id] = m_analysis->GetVolatility() * kQuotePercent;
    return;
  }
  // Symbols that FillVolatilities gave no entry are not added here, and a history that yields
  // nothing positive leaves the old value in place.
  if (it == state.volatilities.end()) return;
  const double volatility = QuoteHistoricalVolatility(id);
  if (volatility > 0) it->second = volatility;
}

// The order of the inputs is fixed: volatility, rate, years. With volatility 25 and half a year
// left a warrant-layout row gets 25, the missing value and 0.5; other rows get just the 25. The
// underlying's volatility comes before the row's own, and the missing value stands in when neither
// is known.
std::vector<double> CQuotePaneWnd::RowInputs(const std::string& rowId, const std::string& underlyingId) const {
  const auto& map = m_related->volatilities;
  double volatility = kQuoteMissingDouble;
  auto under = map.find(underlyingId);
  if (under != map.end() && under->second > 0) {
    volatility = under->second;
  } else if (auto own = map.find(rowId); own != map.end()) {
    volatility = own->second;
  }
  std::vector<double> inputs{volatility};
  // The warrant layout (the only one that keeps years) values its rows at the years left after the analysis's
  // holding days, in the place the calculator reads the years from (after a rate, which the layout has none
  // of), as the rows' first load does.
  auto years = m_related->expiryYears.find(rowId);
  if (years != m_related->expiryYears.end()) inputs.insert(inputs.end(), {kQuoteMissingDouble, years->second});
  return inputs;
}

// Takes the symbol of an underlying whose quote changed. Only the computed fields of the shown
// rows that depend on it are redone, and the repaint follows once after the last row.
void CQuotePaneWnd::UpdateDependentRows(const std::string& symbol) {
  QuoteRelatedState& state = *m_related;
  if (m_pQuoteData == nullptr || !state.computedCols) return;
  ForEachSymbolRow(TRUE, [&](const QuoteRow& row) {
    CStockKey* key = GetEntryStockKey(row.entry);
    if (key == nullptr || !EqualsNoCase(GetRelatedID(key), symbol)) return;
    CStockKey* underlying = GetUnderlyingKey(key);
    const std::vector<double> inputs = RowInputs(row.name, symbol);
    for (int field : state.computedFields)
      m_pQuoteData->UpdateField(key, underlying, nullptr, inputs, row.entry, nullptr, FALSE, field);
  });
  InvalidateShownBufferLines();
}

void CQuotePaneWnd::UpdateLinkedRows(const std::string& symbol) {
  QuoteRelatedState& state = *m_related;
  if (m_pQuoteData == nullptr || !state.linkedCols) return;
  ForEachSymbolRow(TRUE, [&](const QuoteRow& row) {
    CStockKey* key = m_mainPool->FindPoolStockKey(row.name);
    auto linked = state.linkedMap.find(row.name);
    if (key == nullptr || linked == state.linkedMap.end()) return;
    const std::string readId = key->GetSymbolID().empty() ? row.name : key->GetSymbolID();
    // A row reacts to two symbols, its linked one and its own. Rows without an entry in linkedMap
    // were already passed over, even for a quote of their own.
    if (!EqualsNoCase(symbol, linked->second) && !EqualsNoCase(symbol, readId)) return;
    CStockKey* linkedKey = state.linkedPool.FindPoolStockKey(linked->second);
    if (!EqualsNoCase(symbol, readId)) {
      for (int field : state.linkedFields)
        m_pQuoteData->UpdateField(key, nullptr, linkedKey, {}, row.entry, nullptr, FALSE, field);
    } else {
      // The key is refreshed before the buffer is updated from it. A quote of the linked symbol
      // leaves the row's key as it is and redoes only linkedFields.
      key->UpdateQuote();
      m_pQuoteData->UpdateField(key, nullptr, linkedKey, {}, row.entry, nullptr, FALSE, 0);
    }
  });
  InvalidateShownBufferLines();
}

void CQuotePaneWnd::RecomputeInfoFields() {
  if (m_pQuoteData == nullptr) return;
  std::vector<int> fields;
  for (int field : kQuoteInfoFields)
    if (IsFieldShown(field, FALSE)) fields.push_back(field);
  if (fields.empty()) return;
  ForEachSymbolRow(TRUE, [&](const QuoteRow& row) {
    CStockKey* key = GetEntryStockKey(row.entry);
    // Rows the buffer does not hold yet are left out; this call refreshes values and does not load
    // rows.
    if (m_pQuoteData->FindRow(row.entry) == nullptr || key == nullptr) return;
    CStockKey* underlying = GetUnderlyingKey(key);
    const std::vector<double> inputs = RowInputs(row.name, GetRelatedID(key));
    for (int field : fields) m_pQuoteData->UpdateField(key, underlying, nullptr, inputs, row.entry, nullptr, FALSE, field);
  });
  InvalidateShownBufferLines();
}

// Reads m_pQuoteData without a check, so callers must return early when there is no buffer, as the
// update methods above do.
void CQuotePaneWnd::InvalidateShownBufferLines() {
  for (auto& grid : m_grids) {
    if (grid->GetSafeHwnd() == nullptr) continue;
    // A grid may have room for more lines than it has rows, or more rows than it shows; the
    // smaller number bounds the loop.
    const int lines = std::min(grid->GetShownRowCount(), grid->GetRowCount());
    for (int line = 0; line < lines; ++line) {
      const QuoteRow* row = grid->GetLineRow(line);
      // Only the rows the buffer holds have values to show.
      if (row != nullptr && row->IsSymbol() && m_pQuoteData->FindRow(row->entry) != nullptr) grid->InvalidateRow(line, TRUE);
    }
  }
}

void CQuotePaneWnd::ResubscribeForSettings() {
  CQuoteModeData* data = GetQuoteModeData();
  if (m_pList == nullptr || data == nullptr) return;
  std::string text = SubscriptionText(data->GetScreenStart());
  // The shown rows' underlyings join the main pool's own list here, and AppendQuoteId leaves out
  // those SubscriptionText already names.
  ForEachSymbolRow(TRUE, [&](const QuoteRow& row) { AppendQuoteId(text, GetRelatedID(GetEntryStockKey(row.entry))); });
  if (m_nQuoteListId != 0)
    m_mainPool->UpdateQuoteListWithData(m_nQuoteListId, text, kQuoteListKind, kQuoteListFlag);
  else
    m_nQuoteListId = m_mainPool->AddQuoteListWithData(text, kQuoteListKind, kQuoteListFlag, kQuoteListRequest);
  UpdateAlertColumn();
}
