// COptionPaneWnd: loading the product's chain, choosing and preparing the page on show, subscribing its
// contracts, feeding the quote buffers and the arbitrage values of its rows.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "data/QuoteDataBuf.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/CustomizeComboBox.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

namespace {

using namespace option;

// The derived fields of the quote buffers that need the contract's spot.
constexpr UINT kSpotFields[] = {kCalcDelta, kCalcGamma, kCalcVega, kCalcTheta, kCalcRho, kCalcTimeValue,
                                kCalcEffectiveGearing, kCalcMoneyness, kFieldTheoreticalPrice, kCalcImpliedVol,
                                kQuoteFieldTipChart, kFieldUnderlyingRatio, kFieldChainExerciseRatio,
                                kCalcScenarioPrice, kCalcScenarioSecond, kOptTheoretical, kOptImpliedVol, kCalcDaysLeft,
                                kFieldUnderlyingChange, kFieldUnderlyingChangeRatio, kCalcUnderlyingPrice};

// The contract attribute text of each symbol, in the order given; empty for a symbol without one.
std::vector<std::string> ContractAttributes(const std::vector<std::string>& symbols) {
  std::vector<std::string> texts(symbols.size());
  HQExtAttr* records = nullptr;
  int count = 0;
  // The answer is matched to the symbols purely by position, record i for symbols[i], so it is
  // used only when there are exactly as many records as symbols. With one left out, every later
  // text would shift onto the wrong contract.
  if (HQGetExtendAttr(COptionChain::JoinIds(symbols), kExtAttrContract, &records, &count) &&
      count == static_cast<int>(symbols.size())) {
    // strnlen stops at the size of the field, so a text that fills it without a closing zero is
    // not read past its end.
    for (int i = 0; i < count; ++i)
      texts[static_cast<size_t>(i)] = TrimWhitespace(std::string(records[i].text, strnlen(records[i].text, sizeof records[i].text)));
    delete[] records;
    return texts;
  }
  // A short answer may still have handed over an array, so it is released before the single
  // requests. A null pointer does no harm here.
  delete[] records;
  // The market data left some symbol out: each is asked alone, so that every text stays with its symbol.
  for (size_t i = 0; i < symbols.size(); ++i) {
    // The pointer starts null for each request, so the delete[] below is valid whether or not the
    // call gave a record. A symbol without exactly one record keeps the empty text it was created
    // with.
    HQExtAttr* one = nullptr;
    int n = 0;
    if (HQGetExtendAttr(symbols[i], kExtAttrContract, &one, &n) && n == 1)
      texts[i] = TrimWhitespace(std::string(one[0].text, strnlen(one[0].text, sizeof one[0].text)));
    delete[] one;
  }
  return texts;
}

// Reads a field as a number and tells "no value" apart from a real zero: a null key, an empty text
// and the no-value text all give kMissingArbitrage. Callers must compare with that constant before
// calculating.
double FieldNumber(const CStockKey* key, int field) {
  if (key == nullptr) return kMissingArbitrage;
  std::string text;
  const double value = key->GetDoubleFieldString(field, text);
  return text.empty() || text == kNoValueText ? kMissingArbitrage : value;
}

}  // namespace

// ---- the chain ----------------------------------------------------------------------------------------------------

BOOL COptionPaneWnd::LoadChainSymbols(std::vector<std::string>& symbols, BOOL full, BOOL rebuild) {
  // The flags choose how much is read. full reads the product, its underlying and its spot again;
  // rebuild fetches the contracts. With neither, the call returns TRUE with symbols still empty,
  // so an empty list alone does not mean failure.
  symbols.clear();
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return FALSE;
  if (full) {
    // The pool is emptied before the product is read from the settings, so keys of the former
    // product do not linger. m_arrPoolSymbols is cleared with it because it lists what was put in
    // the pool.
    m_keyPool.ClearPoolStockKey();
    m_strSymbol = data->SymbolID();
    m_arrPoolSymbols.clear();
    if (!m_strSymbol.empty() && m_keyPool.AddPoolStockKey(m_strSymbol, 0, 1, 1, 0) != nullptr)
      m_arrPoolSymbols.push_back(m_strSymbol);
  }
  // Without full this finds the key that an earlier full load left in the pool. Everything below
  // reads its attributes from this key, so the load cannot go on without it.
  CStockKey* product = m_strSymbol.empty() ? nullptr : m_keyPool.FindPoolStockKey(m_strSymbol);
  if (product == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionPaneWnd: the product %s has no key", m_strSymbol.c_str());
    return FALSE;
  }
  if (full) {
    m_strUnderlyingID = product->GetExtAttrField(kExtAttrUnderlying, "V1");
    if (!m_strUnderlyingID.empty()) {
      m_keyPool.AddPoolStockKey(m_strUnderlyingID, 0, 1, 1, 0);
      m_arrPoolSymbols.push_back(m_strUnderlyingID);
      if (CStockKey* underlying = m_keyPool.FindPoolStockKey(m_strUnderlyingID)) {
        const std::string read = underlying->GetAttr().GetReadID();
        if (!read.empty() && m_keyPool.AddPoolStockKey(read, 0, 1, 1, 0) != nullptr) m_arrPoolSymbols.push_back(read);
      }
    }
    // The spot id is kept as a member because AddUnderlyingKeys and SpotKey need it long after
    // this load. It may be empty, and the at-the-money row is then unknown.
    m_strSpotID = product->GetAttr().GetSpotID(FALSE);
    if (!m_strSpotID.empty() && m_keyPool.AddPoolStockKey(m_strSpotID, 0, 1, 1, 0) != nullptr)
      m_arrPoolSymbols.push_back(m_strSpotID);
  }
  if (!full && !rebuild) {
    ListReferenceUnderlyings();
    return TRUE;
  }
  if (g_pStockMgr == nullptr || !g_pStockMgr->GetRelatedIDs(product->GetAttr().GetID(), kRelationContracts, symbols))
    return FALSE;
  // The further products (the weekly series) join the chain with their contracts.
  const std::string further = product->GetExtAttrField(kExtAttrFurtherProducts, "V1");
  size_t start = 0;
  // Walks a comma-separated list: "A, B" gives "A", then "B" with the blank trimmed, and an empty
  // part is skipped. A further product whose contracts cannot be fetched is left out without
  // failing the load.
  while (start < further.size()) {
    const size_t comma = further.find(',', start);
    const std::string id = TrimWhitespace(further.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    std::vector<std::string> more;
    if (!id.empty() && g_pStockMgr->GetRelatedIDs(id, kRelationContracts, more))
      symbols.insert(symbols.end(), more.begin(), more.end());
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  ListReferenceUnderlyings();
  return TRUE;
}

// Texts and symbols are paired by index. That holds because ContractAttributes returns one text
// for each symbol, empty where nothing was found.
void COptionPaneWnd::BuildChain(const std::vector<std::string>& symbols) {
  const std::vector<std::string> texts = ContractAttributes(symbols);
  std::vector<COptionChain::LoadedSymbol> loaded;
  loaded.reserve(symbols.size());
  for (size_t i = 0; i < symbols.size(); ++i) loaded.emplace_back(symbols[i], texts[i]);
  m_chain.Build(loaded);
}

// reset and rebuild both throw the chain away and build it anew, and reset also implies the full
// load. With full alone the product keys are read again while the chain and the page on show stay.
BOOL COptionPaneWnd::ReloadChain(BOOL reset, BOOL full, BOOL rebuild, BOOL keepSelectors) {
  const bool rebuilt = reset || rebuild;
  if (rebuilt) {
    StopMarkTimer();
    StopShiftHoverTimer();
    // The page goes before the chain is freed because it holds plain pointers to the chain's
    // contract records. The timers are stopped first for the same reason, and the page numbers
    // fall back to -1, meaning no page.
    m_page.reset();
    m_chain.Free();
    m_nMonthPage = m_nStrikePage = -1;
    if (!keepSelectors && m_pageSelector) m_pageSelector->ResetContent();
  }
  std::vector<std::string> symbols;
  if (!LoadChainSymbols(symbols, reset || full, rebuilt)) {
    // After a rebuild request the page and the chain are already gone here, so the tabs, the
    // layout and the grids are brought in line with the empty pane before the failure is reported.
    UpdateFrameTabs();
    RecalcLayout();
    UpdateGridMetrics();
    RepaintAll();
    return FALSE;
  }
  if (rebuilt) {
    BuildChain(symbols);
    StartMarkTimer();
    StartShiftHoverTimer();
    // The order matters: filling the selectors sets the page number from the new chain,
    // PreparePage works on that number, and ShowPage then copies the prepared rows.
    FillPageSelectors();
    PreparePage();
    ClearSort();
    ShowPage(!keepSelectors, !keepSelectors);
  }
  UpdateFrameTabs();
  return TRUE;
}

void COptionPaneWnd::FillPageSelectors() {
  if (!m_pageSelector) return;
  // Items are added in the order of the chain's pages, so an item's position in the selector
  // equals its page number. SelectPage relies on this when it passes one index to both.
  m_pageSelector->ResetContent();
  if (m_nOptionType == kChainByMonth) {
    m_nMonthPage = m_chain.DefaultMonthPage();
    for (const auto& page : m_chain.MonthPages()) {
      const int item = m_pageSelector->AddString(COptionChain::MonthPageLabel(*page));
      m_pageSelector->SetItemData(item, kMonthPageItem);
    }
  } else {
    m_nStrikePage = m_chain.StrikePages().empty() ? -1 : 0;
    for (const auto& page : m_chain.StrikePages()) {
      const int item = m_pageSelector->AddString(page->strike);
      m_pageSelector->SetItemData(item, kStrikePageItem);
    }
  }
  // Runs after the default page was chosen and before the selector is set, so that a page
  // remembered in the settings can replace the default.
  RestoreActiveItem();
  m_pageSelector->SetCurSel(m_nOptionType == kChainByMonth ? m_nMonthPage : m_nStrikePage);
  m_pageSelector->Invalidate(FALSE);
  FillSpreadPageSelector();
}

void COptionPaneWnd::FillProductSelector() {
  if (!m_productSelector || g_pStockMgr == nullptr) return;
  m_productSelector->ResetContent();
  m_arrProducts.clear();
  std::vector<std::string> row;
  // Names and m_arrProducts must run in step, since a position in the selector stands for a
  // product symbol. If their lengths differ the selector stays empty.
  if (!g_pStockMgr->FindProductRow(m_strSymbol, row) || row.size() <= 4) return;
  std::vector<std::string> names;
  g_pStockMgr->ListProducts(row[1], row[2], names, m_arrProducts);
  if (names.size() != m_arrProducts.size()) return;
  // Falls back to the first entry when the current product is not in the list.
  int selected = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    m_productSelector->AddString(names[i]);
    if (EqualsNoCase(m_arrProducts[i], m_strSymbol)) selected = static_cast<int>(i);
  }
  m_productSelector->SetCurSel(selected);
}

// ---- the page selection in the settings ---------------------------------------------------------------------------

std::string COptionPaneWnd::ActiveItemText() const {
  // The text is the chain kind, a comma and the page's label, or empty when no page is selected. A
  // label is stored instead of a page number because numbers move when pages come and go.
  if (m_nOptionType == kChainByMonth) {
    if (m_nMonthPage < 0 || m_nMonthPage >= static_cast<int>(m_chain.MonthPages().size())) return std::string();
    return StrFormat("%d,%s", kChainByMonth,
                     COptionChain::MonthPageLabel(*m_chain.MonthPages()[static_cast<size_t>(m_nMonthPage)]).c_str());
  }
  if (m_nStrikePage < 0 || m_nStrikePage >= static_cast<int>(m_chain.StrikePages().size())) return std::string();
  return StrFormat("%d,%s", kChainByStrike, m_chain.StrikePages()[static_cast<size_t>(m_nStrikePage)]->strike.c_str());
}

void COptionPaneWnd::SaveActiveItem() {
  COptionModeData* data = GetOptionModeData();
  const std::string text = ActiveItemText();
  // An empty text is not written, so a chain without pages leaves the remembered choice alone. An
  // unchanged text returns early too, so the settings are not marked as modified for nothing.
  if (data == nullptr || text.empty() || text == data->GetActiveItem()) return;
  data->SetActiveItem(text);
  SetModified(2, TRUE, FALSE);
}

void COptionPaneWnd::RestoreActiveItem() {
  COptionModeData* data = GetOptionModeData();
  if (data == nullptr) return;
  const std::string text = data->GetActiveItem();
  const size_t comma = text.find(',');
  // A choice remembered for the other chain kind is ignored and stays stored. Only the first comma
  // splits the text, so a label may itself contain commas.
  if (comma == std::string::npos || std::atoi(text.substr(0, comma).c_str()) != m_nOptionType) return;
  const std::string label = text.substr(comma + 1);
  if (m_nOptionType == kChainByMonth) {
    for (size_t i = 0; i < m_chain.MonthPages().size(); ++i)
      if (EqualsNoCase(COptionChain::MonthPageLabel(*m_chain.MonthPages()[i]), label)) {
        m_nMonthPage = static_cast<int>(i);
        return;
      }
  } else {
    // Strikes are compared as text, not as numbers: a stored "100" does not find a page named
    // "100.0".
    for (size_t i = 0; i < m_chain.StrikePages().size(); ++i)
      if (m_chain.StrikePages()[i]->strike == label) {
        m_nStrikePage = static_cast<int>(i);
        return;
      }
  }
  // Reached when the kind fits but no page carries the label any more, for instance after a month
  // has left the chain. The page already chosen as default is then remembered in its place.
  SaveActiveItem();
}

// ---- the page on show ---------------------------------------------------------------------------------------------

void COptionPaneWnd::PreparePage() {
  // A page number out of range, including the -1 of an empty chain, leaves everything untouched.
  // The strike order setting is passed on for month pages alone.
  if (m_nOptionType == kChainByMonth) {
    if (m_nMonthPage < 0 || m_nMonthPage >= static_cast<int>(m_chain.MonthPages().size())) return;
    m_chain.PrepareMonthPage(*m_chain.MonthPages()[static_cast<size_t>(m_nMonthPage)], m_bStrikeAscending);
  } else {
    if (m_nStrikePage < 0 || m_nStrikePage >= static_cast<int>(m_chain.StrikePages().size())) return;
    m_chain.PrepareStrikePage(*m_chain.StrikePages()[static_cast<size_t>(m_nStrikePage)]);
  }
}

BOOL COptionPaneWnd::BuildPage() {
  // The records belong to the chain and outlive the page, so their change flags are cleared here.
  // Otherwise old flags would still be set when the same contracts are shown again.
  if (m_page)
    for (auto* side : {&m_page->calls, &m_page->puts})
      for (OptionContract* record : *side) record->changed.fill(0);
  // The old page is dropped first and m_page is set only at the end, so after a FALSE return there
  // is no page. The other methods test m_page for this.
  m_page.reset();
  auto page = std::make_unique<ShownPage>();
  if (m_nOptionType == kChainByMonth) {
    if (m_nMonthPage < 0 || m_nMonthPage >= static_cast<int>(m_chain.MonthPages().size())) return FALSE;
    const OptionMonthPage& entry = *m_chain.MonthPages()[static_cast<size_t>(m_nMonthPage)];
    page->text = COptionChain::MonthPageLabel(entry);
    page->topRow = entry.topRow;
    // This copies the lists of pointers, not the contracts. Reordering the shown rows leaves the
    // chain's own page in its order, while a change to a record is seen through both.
    page->calls = entry.calls;
    page->puts = entry.puts;
  } else {
    if (m_nStrikePage < 0 || m_nStrikePage >= static_cast<int>(m_chain.StrikePages().size())) return FALSE;
    const OptionStrikePage& entry = *m_chain.StrikePages()[static_cast<size_t>(m_nStrikePage)];
    page->text = entry.strike;
    page->topRow = entry.topRow;
    page->calls = entry.calls;
    page->puts = entry.puts;
  }
  m_page = std::move(page);
  return TRUE;
}

void COptionPaneWnd::SelectPage(int index) {
  const int count = m_nOptionType == kChainByMonth ? static_cast<int>(m_chain.MonthPages().size())
                                                   : static_cast<int>(m_chain.StrikePages().size());
  if (index < 0 || index >= count) return;
  // The page left keeps its top row for when it is shown again.
  if (m_page) {
    if (m_nOptionType == kChainByMonth && m_nMonthPage >= 0)
      m_chain.MonthPages()[static_cast<size_t>(m_nMonthPage)]->topRow = m_page->topRow;
    else if (m_nStrikePage >= 0)
      m_chain.StrikePages()[static_cast<size_t>(m_nStrikePage)]->topRow = m_page->topRow;
  }
  // A reference, so the assignment below changes the member that belongs to the current chain
  // kind.
  int& selected = m_nOptionType == kChainByMonth ? m_nMonthPage : m_nStrikePage;
  // The page already shown keeps its rows and their order.
  if (selected == index && m_page) return;
  selected = index;
  ClearSort();
  if (m_pageSelector && m_pageSelector->GetCurSel() != index) m_pageSelector->SetCurSel(index);
  if (m_spreadPageSelector && m_nOptionType == kChainByMonth && m_spreadPageSelector->GetCurSel() != index)
    m_spreadPageSelector->SetCurSel(index);
  // Must come after the new number is stored, because the text to save is made from the member and
  // not from index.
  SaveActiveItem();
  PreparePage();
  ShowPage(FALSE, TRUE);
  m_bPositioned = FALSE;
  CentreOnMoney();
  RepaintAll();
}

void COptionPaneWnd::ShowPage(BOOL fresh, BOOL reposition) {
  // An empty selector stands for a chain without pages, so nothing is built.
  if (!m_pageSelector || m_pageSelector->GetCount() == 0) return;
  if (fresh || reposition) PreparePage();
  if (!BuildPage()) return;
  // A page loaded in the spread view lists its own spreads from the first.
  m_nSpreadTop = 0;
  // These steps need the page that BuildPage has just set: the futures month, for example, is read
  // from its first call.
  RebuildSpreadRows();
  AddUnderlyingKeys();
  UpdateGridMetrics();
  RecalcLayout();
  // The spot keys of the former page are dropped, and RefreshVisibleRows fills the pool again for
  // the new one. It passes TRUE so that the quote buffers are made anew for the new contracts.
  m_spotPool.ClearPoolStockKey();
  RefreshVisibleRows(TRUE);
}

void COptionPaneWnd::AddUnderlyingKeys() {
  if (m_strUnderlyingID.empty()) return;
  // Cleared first, so a page without calls has no futures of its month instead of keeping the last
  // page's. Arbitrage cells then count as missing.
  m_strMonthFuturesID.clear();
  if (m_page && !m_page->calls.empty())
    m_strMonthFuturesID = COptionChain::MakeMonthFuturesID(m_strUnderlyingID, m_page->calls.front()->month);
  m_keyPool.AddPoolStockKey(m_strUnderlyingID, 0, 1, 1, 0);
  if (!m_strMonthFuturesID.empty() && m_keyPool.AddPoolStockKey(m_strMonthFuturesID, 0, 1, 1, 0) != nullptr)
    m_arrPoolSymbols.push_back(m_strMonthFuturesID);
  if (!m_strSpotID.empty()) m_keyPool.AddPoolStockKey(m_strSpotID, 0, 1, 1, 0);
}

// ---- the shown rows' data -----------------------------------------------------------------------------------------

void COptionPaneWnd::SubscribeVisibleIds() {
  const std::string text = COptionChain::JoinIds(m_arrVisibleIDs);
  if (!text.empty()) {
    // The first call creates the list and keeps its id; later calls change that same list, so
    // scrolling does not pile up lists. When no id is visible the list stays as it was.
    if (m_quoteListId == 0)
      m_quoteListId = m_quoteKeyPool.AddQuoteListWithData(text, 1, 0, 1);
    else
      m_quoteKeyPool.UpdateQuoteListWithData(m_quoteListId, text, 1, 0);
  }
}

void COptionPaneWnd::SubscribeVisibleRows(BOOL visibleOnly) {
  if (!m_page) return;
  if (m_nViewType == kViewSpread) {
    SubscribeSpreadRows(visibleOnly);
    ComputeDaysLeft();
    return;
  }
  // The shorter side sets the limit, so a row number below n is valid in both lists.
  const int n = static_cast<int>(std::min(m_page->calls.size(), m_page->puts.size()));
  m_arrVisibleIDs.clear();
  if (n == 0) return;
  int begin = 0, end = n;
  // Only the normal layout is cut to the visible rows: top row 10 with 20 visible rows and n = 25
  // gives rows 10 to 24. The transposed layout takes the whole page.
  if (visibleOnly && !m_bTransposed) {
    begin = std::max(m_page->topRow, 0);
    end = std::min(begin + m_nVisibleRows, n);
  }
  for (int side = 0; side < 2; ++side) {
    if ((side == 0 && m_nViewType == kViewPuts) || (side == 1 && m_nViewType == kViewCalls)) continue;
    const std::vector<OptionContract*>& rows = side == 0 ? m_page->calls : m_page->puts;
    // A negative index marks a place in the grid without a contract to subscribe.
    for (int r = begin; r < end; ++r)
      if (rows[static_cast<size_t>(r)]->index >= 0) m_arrVisibleIDs.push_back(rows[static_cast<size_t>(r)]->symbol);
  }
  SubscribeVisibleIds();
  // Follows the subscription because the arbitrage values and the days left look their contracts
  // up in m_quoteKeyPool.
  UpdateArbitrage(TRUE);
  ComputeDaysLeft();
}

void COptionPaneWnd::ComputeDaysLeft() {
  // Zero stays when there is no page, no valid top row or no key for its contract. The contract in
  // the top row stands for all the rows on show.
  m_nDaysLeft = 0;
  if (!m_page || m_page->topRow < 0) return;
  const std::vector<OptionContract*>& rows = m_nViewType == kViewPuts ? m_page->puts : m_page->calls;
  if (m_page->topRow >= static_cast<int>(rows.size())) return;
  const OptionContract* record = rows[static_cast<size_t>(m_page->topRow)];
  CStockKey* key = record->index >= 0 ? m_quoteKeyPool.FindPoolStockKey(record->symbol) : nullptr;
  if (key == nullptr) return;
  // The trade date is the data service's date, as the frame's server clock reads it.
  m_nDaysLeft = COptionChain::DaysToExpiry(HQGetServerDate(), key->GetField(kFieldExpiry));
}

BOOL COptionPaneWnd::ShowsSpotFields() const {
  return std::any_of(m_arrColumnIDs.begin(), m_arrColumnIDs.end(), [](UINT id) {
    return std::find(std::begin(kSpotFields), std::end(kSpotFields), id) != std::end(kSpotFields);
  });
}

void COptionPaneWnd::RenewSpotKeys() {
  // Spot keys are worth holding only while some column needs them, so the whole step is skipped
  // otherwise.
  if (!m_page || !ShowsSpotFields()) return;
  const size_t n = std::min(m_page->calls.size(), m_page->puts.size());
  for (int side = 0; side < 2; ++side) {
    if ((side == 0 && m_nViewType == kViewPuts) || (side == 1 && m_nViewType == kViewCalls)) continue;
    std::vector<OptionContract*>& rows = side == 0 ? m_page->calls : m_page->puts;
    // Runs over the whole page and not just the visible rows; a contract whose key is not in the
    // quote pool is passed over.
    for (size_t r = 0; r < n; ++r) {
      CStockKey* key = rows[r]->index >= 0 ? m_quoteKeyPool.FindPoolStockKey(rows[r]->symbol) : nullptr;
      if (key == nullptr) continue;
      const std::string spot = key->GetAttr().GetSpotID(FALSE);
      if (spot.empty()) continue;
      rows[r]->spot = spot;
      m_spotPool.AddPoolStockKey(spot, 0, 1, 1, 0);
    }
  }
}

BOOL COptionPaneWnd::FeedQuoteBuffers(BOOL visibleOnly, BOOL renew) {
  if (!m_page || m_page->calls.empty() || m_page->puts.empty()) return FALSE;
  const int n = static_cast<int>(std::min(m_page->calls.size(), m_page->puts.size()));
  int begin = 0, end = n;
  if (visibleOnly && !m_bTransposed) {
    begin = std::max(m_page->topRow, 0);
    end = std::min(begin + m_nVisibleRows, n);
  }
  std::vector<int> fields;
  for (UINT id : m_arrFieldIDs) fields.push_back(static_cast<int>(id));
  BOOL loaded = FALSE;
  for (int side = 0; side < 2; ++side) {
    if ((side == 0 && m_nViewType == kViewPuts) || (side == 1 && m_nViewType == kViewCalls)) continue;
    std::unique_ptr<CQuoteDataBuf>& buffer = side == 0 ? m_pCallQuoteBuf : m_pPutQuoteBuf;
    // renew discards the buffer with its rows, which is needed when the page changes. Without it
    // the existing buffer is kept and its rows are updated below.
    if (buffer && renew) {
      buffer->Clear();
      buffer.reset();
    }
    if (!buffer) buffer = std::make_unique<CQuoteDataBuf>();
    const std::vector<OptionContract*>& rows = side == 0 ? m_page->calls : m_page->puts;
    std::vector<std::string> ids;
    // Buffer rows are keyed by the contract's index, not by its place on the page, so a changed
    // row order still finds the right data. ids and rowKeys are filled together and must stay the
    // same length.
    std::vector<int> rowKeys;
    for (int r = begin; r < end; ++r) {
      const OptionContract* record = rows[static_cast<size_t>(r)];
      if (record->index < 0 || record->symbol.empty()) continue;
      ids.push_back(record->symbol);
      rowKeys.push_back(record->index);
    }
    if (ids.empty()) continue;
    buffer->LoadOptionRows(m_quoteKeyPool, &m_spotPool, ids, fields, rowKeys, {}, renew != FALSE);
    // Rows loaded before take the keys' quotes now (a load fills only the rows it makes).
    for (size_t i = 0; i < ids.size(); ++i) {
      CStockKey* key = m_quoteKeyPool.FindPoolStockKey(ids[i]);
      // A contract without a key or a spot id is still updated, with a null spot key.
      const std::string spot = key != nullptr ? key->GetAttr().GetSpotID(FALSE) : std::string();
      buffer->UpdateOptionRow(key, spot.empty() ? nullptr : m_spotPool.FindPoolStockKey(spot), rowKeys[i], nullptr, {},
                              FALSE, 0);
    }
    loaded = TRUE;
  }
  return loaded;
}

// ---- arbitrage ----------------------------------------------------------------------------------------------------

void COptionPaneWnd::UpdateArbitrage(BOOL visibleOnly) {
  // Starting from an empty map also drops the values of rows that have scrolled out of view.
  m_mapArbitrage.clear();
  if (!m_bShowArbitrage || !m_page) return;
  const int n = static_cast<int>(m_page->calls.size());
  int begin = 0, end = n;
  if (visibleOnly && !m_bTransposed) {
    begin = std::max(m_page->topRow, 0);
    end = std::min(begin + m_nVisibleRows, n);
  }
  for (int r = begin; r < end; ++r)
    for (size_t c = 0; c < m_arrColumnIDs.size(); ++c)
      if (m_arrColumnIDs[c] >= kFirstArbitrageId) ComputeArbitrageCell(r, m_arrColumnIDs[c], static_cast<int>(c), FALSE);
}

BOOL COptionPaneWnd::ComputeArbitrageCell(int row, UINT columnId, int columnIndex, BOOL mark) {
  if (!m_page || row < 0 || row >= static_cast<int>(m_page->calls.size()) ||
      row >= static_cast<int>(m_page->puts.size()))
    return FALSE;
  OptionContract* call = m_page->calls[static_cast<size_t>(row)];
  OptionContract* put = m_page->puts[static_cast<size_t>(row)];
  CStockKey* futures = m_strMonthFuturesID.empty() ? nullptr : m_keyPool.FindPoolStockKey(m_strMonthFuturesID);
  // Without the month's futures every arbitrage cell is stored as missing, even the synthetic
  // prices that do not use the futures.
  if (futures == nullptr) {
    m_mapArbitrage[{row, columnId}] = kMissingArbitrage;
    return FALSE;
  }
  CStockKey* callKey = call->index >= 0 ? m_quoteKeyPool.FindPoolStockKey(call->symbol) : nullptr;
  CStockKey* putKey = put->index >= 0 ? m_quoteKeyPool.FindPoolStockKey(put->symbol) : nullptr;
  // Nothing is stored when either contract has no key. GetArbitrageValue treats an absent cell as
  // missing too.
  if (callKey == nullptr || putKey == nullptr) return FALSE;
  const double strike = std::atof(call->strike.c_str());
  // The synthetic futures: the call's price less the put's plus the strike.
  const auto synthetic = [&](int callField, int putField) {
    const double c = FieldNumber(callKey, callField);
    const double p = FieldNumber(putKey, putField);
    return c == kMissingArbitrage || p == kMissingArbitrage ? kMissingArbitrage : c - p + strike;
  };
  double value = kMissingArbitrage;
  // Buying the synthetic takes the call at its ask and the put at its bid. With strike 20000, call
  // ask 300 and put bid 250 it costs 300 - 250 + 20000 = 20050; against a futures bid of 20060 the
  // conversion is 10.
  const double bought = synthetic(kFieldAsk, kFieldBid);
  // The other side sells the call at its bid and buys the put at its ask. With 295 and 255 it
  // brings 295 - 255 + 20000 = 20040; against a futures ask of 20030 the reversal is 10.
  const double sold = synthetic(kFieldBid, kFieldAsk);
  const double futuresBid = FieldNumber(futures, kFieldBid);
  const double futuresAsk = FieldNumber(futures, kFieldAsk);
  switch (columnId) {
    case kArbitrageSyntheticBuy:
      value = bought;
      break;
    case kArbitrageConversion:
      value = bought == kMissingArbitrage || futuresBid == kMissingArbitrage ? kMissingArbitrage : futuresBid - bought;
      break;
    case kArbitrageSyntheticSell:
      value = sold;
      break;
    case kArbitrageReversal:
      value = sold == kMissingArbitrage || futuresAsk == kMissingArbitrage ? kMissingArbitrage : sold - futuresAsk;
      break;
    default:
      return FALSE;
  }
  m_mapArbitrage[{row, columnId}] = value;
  // The map already holds the value here. Only column positions below kArbitrageColumns have a
  // place on the contract records, so other columns are never reported as changed.
  if (columnIndex < 0 || columnIndex >= static_cast<int>(kArbitrageColumns)) return FALSE;
  return COptionChain::StoreArbitrageValue(*call, *put, static_cast<size_t>(columnIndex), value, mark != FALSE,
                                           COptionChain::MarkStamp(static_cast<std::int64_t>(std::time(nullptr))))
             ? TRUE
             : FALSE;
}

double COptionPaneWnd::GetArbitrageValue(int row, UINT columnId) const {
  const auto found = m_mapArbitrage.find({row, columnId});
  // The missing marker is tested before scaling, since multiplied by 1000 it would no longer be
  // recognised. A stored 12.5 is returned as 12500.
  if (found == m_mapArbitrage.end() || found->second == kMissingArbitrage) return kMissingArbitrage;
  return found->second * 1000;
}

// ---- the refresh after a move -------------------------------------------------------------------------------------

void COptionPaneWnd::RefreshVisibleRows(BOOL renew) {
  // Each step feeds the next: the subscription comes before the spot ids are read from the
  // contracts' quote keys, and the spot pool must be filled before the buffers are loaded from it.
  SubscribeVisibleRows(TRUE);
  RenewSpotKeys();
  if (m_nViewType == kViewSpread) {
    ComputeVisibleSpreadRows(TRUE);
    LoadSpreadRows();
    return;
  }
  FeedQuoteBuffers(TRUE, renew);
}

std::string COptionPaneWnd::GetAtTheMoneyStrike() const {
  if (!m_page || m_nOptionType != kChainByMonth) return std::string();
  const int row = GetAtTheMoneyRow();
  // Must pick the same side as GetAtTheMoneyRow, because the row number is an index into that
  // list.
  const std::vector<OptionContract*>& rows = m_nViewType == kViewPuts ? m_page->puts : m_page->calls;
  return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)]->strike : std::string();
}

int COptionPaneWnd::GetAtTheMoneyRow() const {
  if (m_nOptionType != kChainByMonth || !m_page) return -1;
  CStockKey* spot = SpotKey();
  if (spot == nullptr) return -1;
  // The last price counts only when it is above zero; otherwise the reference price is tried. A
  // last of 0 with a reference of 20010 therefore uses 20010, and with neither the result is -1.
  double price = FieldNumber(spot, kFieldLast);
  if (price == kMissingArbitrage || price <= 0) price = FieldNumber(spot, kFieldReference);
  if (price == kMissingArbitrage || price <= 0) return -1;
  return COptionChain::AtTheMoneyRow(m_nViewType == kViewPuts ? m_page->puts : m_page->calls, price);
}

CStockKey* COptionPaneWnd::SpotKey() const {
  // Null when the product has no spot id or the pool holds no key for it, so callers must check
  // the result.
  return m_strSpotID.empty() ? nullptr : m_keyPool.FindPoolStockKey(m_strSpotID);
}
