/*
 * Turns the tick series of signal sources into the sorted rows of a grid. Each source holds one
 * array per tick series, filled from its pooled stock key through ReadTick, which applies the
 * user's filters and volume conditions. Merge and InsertItem then bring the arrays into m_items,
 * the one list the rows are read from, ordered by GoesBefore. m_positions remembers the last tick
 * index read per source and series, so OnSourceTicks reads just the later ones. The pool has to be
 * there when BuildSources runs, since a source without a key gets no arrays.
 */
#include "alerts/SignalSimpleBuff.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "alerts/SignalConstants.h"
#include "alerts/SignalGridBuff.h"
#include "alerts/SignalItemTexts.h"
#include "alerts/SignalModeData.h"
#include "data/DataConstants.h"
#include "data/QuoteFieldRules.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"

using namespace signalpane;

namespace {

// Null until the stock manager exists; callers have to test for it.
const CSymbolTableMgr* SymbolTable() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr; }

bool SameTextNoCase(const std::string& a, const char* b) {
  const std::string other(b);
  return a.size() == other.size() &&
         std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

// What the symbol table tells of a signal's stock for the exchange filter and the per-market thresholds: its
// exchange number (the stock's own attributes give it when the table has none: the feed gives the table no
// exchange number, which marks the symbols a symbol-table notice reloads), its board (empty when the table has
// none) and its sub-type. FALSE without a table or when the exchange cannot be told.
struct TriggerFacts {
  int exchange = 0;
  std::string board;
  bool hasSubType = false;
  int subType = 0;
};
bool ReadTriggerFacts(const std::string& trigger, TriggerFacts& facts) {
  const CSymbolTableMgr* table = SymbolTable();
  if (table == nullptr) return false;
  // The first choice is the table; the attributes are asked just when it has no exchange, and a
  // failure of both ends the lookup.
  if (!table->LookUpSymbolGetValue(kSymAttrExchange, trigger, std::string(), &facts.exchange)) {
    CStockAttr attr;
    if (!CQuoteStore::GetAttr(trigger, attr)) return false;
    facts.exchange = attr.GetExchID();
  }
  // The result is not tested: a symbol without a board still has usable facts, with the board left
  // empty.
  table->LookUpSymbolGetString(kSymAttrBoard, trigger, std::string(), facts.board);
  facts.hasSubType = table->LookUpSymbolGetValue(kSymbolFieldSubType, trigger, std::string(), &facts.subType) != FALSE;
  return true;
}

// The market index of the per-market filters for a source market (Taiwan TWC, Hong Kong HK); mainland China by
// the stock's exchange and board: Shanghai or Shenzhen, A or B shares. -1 when it cannot be told.
int FilterMarketOf(int sourceMarket, const std::string& trigger) {
  // Taiwan and Hong Kong follow from the source alone, so the trigger symbol is looked up just for
  // mainland sources.
  if (sourceMarket == kSourceMarketTW) return kFilterMarketTWC;
  if (sourceMarket == kSourceMarketHK) return kFilterMarketHK;
  TriggerFacts facts;
  if (sourceMarket != kSourceMarketSH || !ReadTriggerFacts(trigger, facts)) return -1;
  const bool a = SameTextNoCase(facts.board, kBoardAShares);
  const bool b = SameTextNoCase(facts.board, kBoardBShares);
  // Both exchange and board have to match: a Shanghai stock on a board that is neither A nor B
  // shares ends at -1, and PassesFilters then skips the price and volume limits for it.
  if (facts.exchange == kExchShanghai && (a || b)) return a ? kFilterMarketShanghaiA : kFilterMarketShanghaiB;
  if (facts.exchange == kExchShenzhen && (a || b)) return a ? kFilterMarketShenzhenA : kFilterMarketShenzhenB;
  return -1;
}

// The time of a signal as hhmmss: the tick's time text ("HH:MM:SS"), else its number.
int SignalTimeOf(const std::string& text, int value) {
  // "09:30:05" gives 9 * 10000 + 30 * 100 + 5 = 93005, so times compare as plain numbers.
  if (text.size() >= 8 && text[2] == ':' && text[5] == ':')
    return std::atoi(text.substr(0, 2).c_str()) * 10000 + std::atoi(text.substr(3, 2).c_str()) * 100 +
           std::atoi(text.substr(6, 2).c_str());
  // Zero stands for no time; ReadTick drops a tick that has it.
  return value == kMissingInt ? 0 : value;
}

std::string Cut(const std::string& text, size_t chars) { return text.size() > chars ? text.substr(0, chars) : text; }

// Has to compare the same four fields as GoesBefore: a binary search with that order then lands on
// the equal row, if there is one, and this test tells replacing from inserting.
bool SameFourKeys(const CSignalItem& a, const CSignalItem& b) {
  return a.SignalTime == b.SignalTime && a.SymbolID == b.SymbolID && a.TickIndex == b.TickIndex &&
         a.SymbolKey == b.SymbolKey;
}

}  // namespace

// The strict order of m_items, descending in all four fields: 93005 goes before 93004, and at
// equal time and source tick 12 goes before tick 11. The binary searches in InsertItem, Merge and
// OnSourceTicks depend on it, so rows must not be put into m_items in another order.
bool CSignalSimpleBuff::GoesBefore(const CSignalItem& a, const CSignalItem& b) {
  if (a.SignalTime != b.SignalTime) return a.SignalTime > b.SignalTime;
  if (a.SymbolID != b.SymbolID) return a.SymbolID > b.SymbolID;
  if (a.TickIndex != b.TickIndex) return a.TickIndex > b.TickIndex;
  return a.SymbolKey > b.SymbolKey;
}

// Tells whether a source is one that carries a volume condition, and which kind; kind may be null
// when just the answer is wanted.
BOOL CSignalSimpleBuff::LookupSignalSource(const std::string& id, int* kind) {
  return CSignalModeData::IsConditionSource(id, kind) ? TRUE : FALSE;
}

// Goes by the text after the last dot, in any case: "X.tw" and "X.TW" are both Taiwan. An id
// without a dot or with another ending has no market, and so gets no tick series from
// FrequenciesOf.
int CSignalSimpleBuff::GetSourceMarket(const std::string& id) {
  const size_t dot = id.rfind('.');
  if (dot == std::string::npos) return kSourceMarketNone;
  std::string exchange = id.substr(dot + 1);
  for (char& c : exchange) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (exchange == "TW") return kSourceMarketTW;
  if (exchange == "HK") return kSourceMarketHK;
  if (exchange == "SH") return kSourceMarketSH;
  return kSourceMarketNone;
}

// FALSE with an empty caption for a market without a name, or when the string resource gives no
// text.
BOOL CSignalSimpleBuff::GetSourceMarketCaption(int market, std::string& caption) {
  caption.clear();
  if (market == kSourceMarketTW) caption = LoadString(IDS_SIGNAL_MARKET_TW);
  if (market == kSourceMarketHK) caption = LoadString(IDS_SIGNAL_MARKET_HK);
  if (market == kSourceMarketSH) caption = LoadString(IDS_SIGNAL_MARKET_SH);
  return caption.empty() ? FALSE : TRUE;
}

// One KindArray is made per entry. An empty result leaves the source in the list, but without
// rows.
std::vector<int> CSignalSimpleBuff::FrequenciesOf(int market) {
  if (market == kSourceMarketTW || market == kSourceMarketSH) return {kAlertTickSeriesMain, kAlertTickSeriesSecondBoard};
  if (market == kSourceMarketHK) return {kAlertTickSeriesMain};
  return {};
}

// Source "X.TW" with series 3 gives "X.TW:3", so the series of one source keep separate read
// positions.
std::string CSignalSimpleBuff::PositionKey(const std::string& sourceId, int frequency) {
  return StrFormat("%s:%d", sourceId.c_str(), frequency);
}

// Asks the pool anew on each call instead of keeping the pointer. Null without a pool or source
// list, or for an index outside the list.
CStockKey* CSignalSimpleBuff::GetSourceKey(int source) const {
  if (m_pool == nullptr || !m_hasSources || source < 0 || source >= static_cast<int>(m_sourceIds.size()))
    return nullptr;
  return m_pool->GetPoolStockKey(m_sourceIds[static_cast<size_t>(source)]);
}

// The data is kept by pointer and has to outlive its use here. The filter symbols are a copy taken
// now; a later change of the list needs LoadFilterSymbols again.
void CSignalSimpleBuff::SetModeData(CSignalModeData* data) {
  m_modeData = data;
  LoadFilterSymbols();
}

void CSignalSimpleBuff::LoadFilterSymbols() {
  if (m_modeData == nullptr || g_pStockMgr == nullptr) return;
  CListID* id = m_modeData->GetListID(1);
  CStockList* list = nullptr;
  if (id == nullptr || !g_pStockMgr->CreateStockList(id, &list, 0) || list == nullptr) return;
  // Cleared just after the list was made, so a failed load keeps the symbols of the last good one.
  m_filterSymbols.clear();
  for (int i = 0; i < list->GetCount(); ++i) {
    std::string symbol;
    if (list->GetSymbolID(i, symbol, FALSE)) m_filterSymbols.push_back(symbol);
  }
  // The list was created for this call and is given back once its symbols are copied.
  list->Release();
}

// An index out of range gives a default item, so a caller may ask for a row that has just gone.
CSignalItem CSignalSimpleBuff::GetItem(int n) const {
  if (n < 0 || n >= GetItemCount()) return CSignalItem();
  return m_items[static_cast<size_t>(n)];
}

// Writes in place without sorting. An item whose time, source, tick index or symbol differs from
// the row's would break the order the binary searches need; this suits filling in texts.
void CSignalSimpleBuff::SetItem(int n, const CSignalItem& item) {
  if (n >= 0 && n < GetItemCount()) m_items[static_cast<size_t>(n)] = item;
}

// Points into m_sources, so the result is no longer valid once BuildSources has run again. Null
// for an unknown source.
const std::vector<CSignalSimpleBuff::KindArray>* CSignalSimpleBuff::GetKindArrays(int source) const {
  if (source < 0 || source >= static_cast<int>(m_sources.size())) return nullptr;
  return &m_sources[static_cast<size_t>(source)].arrays;
}

// Measures by the length of the name in chars, not in pixels; on a tie the later source wins. The
// Taiwan market caption is added whatever the source's market is.
std::string CSignalSimpleBuff::GetWidestSourceName() const {
  if (!m_hasSources) return std::string();
  std::string widest;
  for (size_t i = 0; i < m_sourceIds.size(); ++i) {
    CStockKey* key = GetSourceKey(static_cast<int>(i));
    std::string name;
    if (key != nullptr) key->GetFieldString(kFieldName, name, 0);
    if (name.size() >= widest.size()) widest = name;
  }
  return widest + "(" + LoadString(IDS_SIGNAL_MARKET_TW) + ")";
}

void CSignalSimpleBuff::SetSourceList(const std::vector<std::string>* sources) {
  m_hasSources = sources != nullptr;
  m_sourceIds = sources != nullptr ? *sources : std::vector<std::string>();
  // Old positions go before BuildSources, which records new ones while it loads; clearing
  // afterwards would make the next notification read from tick 0 again.
  m_positions.clear();
  BuildSources();
}

void CSignalSimpleBuff::BuildSources() {
  m_sources.clear();
  for (size_t i = 0; i < m_sourceIds.size(); ++i) {
    Source source;
    if (GetSourceKey(static_cast<int>(i)) != nullptr) {
      for (int f : FrequenciesOf(GetSourceMarket(m_sourceIds[i]))) {
        KindArray array;
        array.Kind = f;
        source.arrays.push_back(array);
      }
    }
    // A source without a key is added too, with no arrays, so that an index means the same source
    // in m_sources and m_sourceIds.
    m_sources.push_back(std::move(source));
  }
  m_sourceCount = static_cast<int>(m_sourceIds.size());
  // Loading starts once all sources are in place, because ProcessKindArray works on references
  // into m_sources that a growing vector could invalidate. m_items is not touched here; Rebuild
  // fills it.
  for (size_t i = 0; i < m_sources.size(); ++i)
    for (KindArray& array : m_sources[i].arrays) ProcessKindArray(static_cast<int>(i), array);
}

// Reads one tick of a source's series. GetTickFieldString gives the number as its result and the
// text through the shared buffer, so each text has to be cut out before the next call overwrites
// it.
void CSignalSimpleBuff::FillTick(const CStockKey& key, int frequency, int index, CSignalTickItem& tick) const {
  std::string text;
  const int time = key.GetTickFieldString(frequency, index, kTickFieldTime, text);
  tick.SignalText = Cut(text, CSignalTickItem::kSignalTextChars);
  tick.SignalTime = SignalTimeOf(text, time);
  // The tick belongs to the source, but the stock that set the signal off is named in a field of
  // the tick.
  key.GetTickFieldString(frequency, index, kAlertTickFieldSymbol, text);
  tick.TriggerSymbol = Cut(text, CSignalTickItem::kTriggerChars);
  tick.Price = key.GetTickFieldString(frequency, index, kFieldLast, text);
  tick.PriceText = Cut(text, CSignalTickItem::kPriceTextChars);
  // The date comes from the quote time of the source's key, not from the tick, so ticks read in
  // one go share it.
  tick.SignalDate = SignalDateOfSeconds(key.GetField(kFieldQuoteTime));
  tick.Tick51 = key.GetTickField(frequency, index, kTickFieldVolume);
  // A Hong Kong security's trade volume is the exchange's real-time data: only a user entitled to it sees it.
  if (key.GetAttr().GetSymbolType() == HQ_TYPE_HK_SECURITY && key.GetAttr().GetExchID() == HQ_EXCH_HK &&
      !HasRealtimeExchRight7())
    tick.Tick51 = kMissingInt;
  tick.Tick52 = key.GetTickField(frequency, index, kFieldTotalVolume);
  tick.RefPrice = key.GetTickField(frequency, index, kFieldReference);
  tick.Tick53 = key.GetTickField(frequency, index, kTickFieldSide);
  tick.Tick13 = key.GetTickField(frequency, index, kSignalTickFieldAverageTrade);
  tick.TickIndex = index;
}

// Each filter that is switched on has to pass. The exchange and symbol list filters apply to any
// stock; the price and average volume limits just when FilterMarketOf finds a market. Without mode
// data nothing is filtered.
bool CSignalSimpleBuff::PassesFilters(const CSignalTickItem& tick, int market) const {
  if (m_modeData == nullptr) return true;
  const CSignalModeData& data = *m_modeData;
  bool passes = true;
  if (data.GetFilterByExch()) {
    // With this filter on, a stock is rejected until an entry accepts it: unknown facts, or an
    // exchange missing from the list, keep it out.
    passes = false;
    TriggerFacts facts;
    if (ReadTriggerFacts(tick.TriggerSymbol, facts)) {
      for (UINT entry : data.GetExchIDs()) {
        if (static_cast<int>(entry) != facts.exchange) continue;
        if (entry == kExchTaiwan) {
          passes = (data.GetTSE() && facts.board == kBoardListed) || (data.GetOTC() && facts.board == kBoardOtc);
        } else if (entry == kExchHongKong) {
          passes = facts.hasSubType && ((facts.subType == kHKStockSubType && data.GetHKStock()) ||
                                        (facts.subType == kHKFutOptSubType && data.GetHKFutOpt()));
        } else if (entry == kExchShanghai) {
          passes = facts.hasSubType && data.GetSHShanghai();
        } else if (entry == kExchShenzhen) {
          // Shenzhen's answer ends the walk once its sub-type is known.
          if (facts.hasSubType) {
            passes = data.GetSHShenzhen() != 0;
            break;
          }
        }
        if (passes) break;
      }
    }
  }
  // An empty symbol list rejects every signal while this filter is on.
  if (passes && data.GetSymbolList() &&
      std::find(m_filterSymbols.begin(), m_filterSymbols.end(), tick.TriggerSymbol) == m_filterSymbols.end())
    passes = false;
  const int index = FilterMarketOf(market, tick.TriggerSymbol);
  if (!passes || index < 0) return passes;
  if (data.GetFilterByPrice(index)) {
    // A stock without a usable price cannot be measured against the limit and is rejected.
    if (tick.PriceText == "--" || tick.PriceText.empty() || tick.Price == kMissingInt || tick.Price <= 0) return false;
    // The price has to be above the limit; a price equal to it is rejected.
    if (std::atof(tick.PriceText.c_str()) <= static_cast<double>(data.GetPrice(index) / 100)) return false;
  }
  if (data.GetFilterByAvgVol(index)) {
    const long long average = AverageVolumeOf(tick.TriggerSymbol);
    // Here a value equal to the limit passes: an average of 500 meets a limit of 500, while 499 or
    // an unknown average does not.
    if (average <= 0 || average < data.GetAvgVol(index)) return false;
  }
  return true;
}

// The limit VolumeTest compares with, from the first enabled condition of this market and kind; 0
// when there is none or it has no values.
double CSignalSimpleBuff::Threshold(const std::string& sourceId, int market, int kind) const {
  if (m_modeData == nullptr || !CSignalModeData::IsConditionSource(sourceId)) return 0;
  const int code = market == kSourceMarketTW   ? kConditionMarketTW
                   : market == kSourceMarketHK ? kConditionMarketHK
                   : market == kSourceMarketSH ? kConditionMarketCN
                                               : -1;
  for (const SignalCondition& c : m_modeData->GetConditions()) {
    if (c.enabled == 0 || c.market != code || c.kind != kind) continue;
    if (c.values.empty()) return 0;
    // Kind 0 is an amount: a value of 50 stays 50, but becomes 500000 for Hong Kong, whose values
    // count in ten thousands.
    if (kind == 0) return static_cast<double>(c.values.front() * (market == kSourceMarketHK ? 10000 : 1));
    // Other kinds hold hundredths: 150 becomes a factor of 1.5.
    return c.values.front() / 100.0;
  }
  return 0;
}

// Kind 1 compares with a multiple of Tick13: with 20 there and a threshold of 1.5, Tick51 has to
// exceed 30. Otherwise Tick51 is turned from lots into shares first: 600 lots of 1000 give 600000,
// which passes a threshold of 500000. Both comparisons are strict.
bool CSignalSimpleBuff::VolumeTest(int kind, double threshold, const CSignalTickItem& tick) {
  if (kind == 1) return tick.Tick51 > tick.Tick13 * threshold;
  return threshold < static_cast<double>(tick.Tick51) * UnitOf(tick.TriggerSymbol);
}

int CSignalSimpleBuff::UnitOf(const std::string& symbol) {
  const CSymbolTableMgr* table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  // This 1 is not cached, so the real unit is still looked up once a table exists.
  if (table == nullptr) return 1;
  const auto known = m_unitCache.find(symbol);
  if (known != m_unitCache.end()) return known->second;
  int unit = 0;
  // A symbol the table cannot answer counts one share a lot, and is asked no more.
  if (!table->LookUpSymbolGetValue(kFieldTradingUnit, symbol, std::string(), &unit) || unit <= 0) unit = 1;
  m_unitCache.emplace(symbol, unit);
  return unit;
}

// The one gate for ticks, shared by reload, pending read and notification, so that all three
// accept the same signals. On false the tick may already be filled and must not be used.
bool CSignalSimpleBuff::ReadTick(int source, int index, int frequency, CSignalTickItem& tick) {
  CStockKey* key = GetSourceKey(source);
  if (key == nullptr) return false;
  FillTick(*key, frequency, index, tick);
  if (tick.SignalTime == 0) return false;
  const std::string& id = m_sourceIds[static_cast<size_t>(source)];
  const int market = GetSourceMarket(id);
  if (!PassesFilters(tick, market)) return false;
  int kind = 0;
  // Condition sources have to pass their volume test as well; for other sources the filters decide
  // alone.
  if (LookupSignalSource(id, &kind)) return VolumeTest(kind, Threshold(id, market, kind), tick);
  return true;
}

// Loads a series anew, newest tick first, and stops at kMaxShownItems accepted ticks. The older
// ones wait for ReadPending, as they are needed just when this source is shown alone.
void CSignalSimpleBuff::ProcessKindArray(int source, KindArray& array) {
  if (!m_hasSources) return;
  array.Ticks.clear();
  CStockKey* key = GetSourceKey(source);
  if (key == nullptr) return;
  // The key has to be brought up to date before its name, tick count and ticks are read.
  key->UpdateQuote();
  key->UpdateTick(array.Kind, 0, 0);
  array.SourceID = key->GetSymbolID();
  std::string caption;
  key->GetFieldString(kFieldName, caption, 0);
  std::string market;
  if (GetSourceMarketCaption(GetSourceMarket(array.SourceID), market)) caption += "(" + market + ")";
  if (LookupSignalSource(array.SourceID, nullptr) && m_modeData != nullptr)
    m_modeData->ApplyConditionValues(source, caption);
  array.Caption = caption;
  array.Pending = -1;
  const int current = key->GetTickCurrentIndex(array.Kind);
  for (int t = current - 1; t >= 0; --t) {
    CSignalTickItem tick;
    if (!ReadTick(source, t, array.Kind, tick)) continue;
    array.Ticks.push_back(tick);
    if (static_cast<int>(array.Ticks.size()) == kMaxShownItems) {
      // Ticks below this index are unread: if the last accepted tick was 40, ReadPending goes on
      // from 39 down to 0. The -1 set above remains when the walk reached the oldest tick.
      array.Pending = t;
      break;
    }
  }
  // The reload saw every tick up to the newest: the next notification goes on after it, so none is read twice
  // and none is skipped.
  m_positions[PositionKey(array.SourceID, array.Kind)] = current - 1;
}

// Appends the older ticks at the end, which keeps the array newest first. Pending becomes 0
// afterwards, so a second call does nothing; with -1 the loop does not run.
void CSignalSimpleBuff::ReadPending(int source, KindArray& array) {
  if (array.Pending == 0) return;
  for (int t = array.Pending - 1; t >= 0; --t) {
    CSignalTickItem tick;
    if (ReadTick(source, t, array.Kind, tick)) array.Ticks.push_back(tick);
  }
  array.Pending = 0;
}

// SymbolID is the source here and SymbolKey the stock that triggered the signal; ReloadSource
// removes rows by the former.
CSignalItem CSignalSimpleBuff::MakeItem(const CSignalTickItem& tick, const KindArray& array) const {
  CSignalItem item;
  item.SymbolID = array.SourceID;
  item.MessageText = array.Caption;
  item.TimeText = tick.SignalText;
  item.SignalTime = tick.SignalTime;
  item.SignalDate = tick.SignalDate;
  item.Price = tick.Price;
  item.RefPrice = tick.RefPrice;
  item.Tick53 = tick.Tick53;
  item.TickIndex = tick.TickIndex;
  item.Tick51 = tick.Tick51;
  item.Tick52 = tick.Tick52;
  item.SymbolKey = tick.TriggerSymbol;
  item.NameText = GetSymbolDisplayName(tick.TriggerSymbol, std::string(), TRUE, FALSE);
  return item;
}

// Returns true for a new row and false when the same signal was replaced. The search starts at
// from, so the caller must know that the item does not belong before it; at receives the row's
// index.
bool CSignalSimpleBuff::InsertItem(const CSignalItem& item, size_t from, size_t* at) {
  from = std::min(from, m_items.size());
  auto place = std::lower_bound(m_items.begin() + static_cast<std::ptrdiff_t>(from), m_items.end(), item, GoesBefore);
  const size_t index = static_cast<size_t>(place - m_items.begin());
  if (at != nullptr) *at = index;
  if (place != m_items.end() && SameFourKeys(*place, item)) {
    *place = item;
    return false;
  }
  m_items.insert(place, item);
  return true;
}

void CSignalSimpleBuff::Merge(const KindArray& array) {
  // The limit holds just while several sources are mixed; a source shown alone keeps all its rows.
  const bool bounded = m_sourceFilter == 0 && m_sourceCount > 1;
  if (m_items.capacity() < m_items.size() + array.Ticks.size())
    m_items.reserve(m_items.size() + std::max<size_t>(array.Ticks.size(), std::max<size_t>(50, m_items.size() / 10)));
  size_t from = 0;
  for (const CSignalTickItem& tick : array.Ticks) {
    const CSignalItem item = MakeItem(tick, array);
    if (bounded && static_cast<int>(m_items.size()) >= kMaxShownItems) {
      auto place = std::lower_bound(m_items.begin() + static_cast<std::ptrdiff_t>(from), m_items.end(), item, GoesBefore);
      if (place == m_items.end()) break;  // it would go last: the rest of the array is older still
      // Makes room by dropping the oldest row, unless the item replaces a held one and the count
      // stays the same.
      if (!SameFourKeys(*place, item)) m_items.pop_back();
    }
    // The array is newest first, so the next tick belongs at or after this place and the search
    // can start there.
    InsertItem(item, from, &from);
  }
}

// Reads the ticks after the recorded position up to lastIndex: with position 9 and lastIndex 11,
// ticks 10 and 11. TRUE also when there was nothing new; FALSE for an unknown source or one
// without a key.
BOOL CSignalSimpleBuff::OnSourceTicks(int source, int lastIndex, int frequency) {
  if (!m_hasSources || source < 0 || source >= static_cast<int>(m_sourceIds.size())) return FALSE;
  const std::string key = PositionKey(m_sourceIds[static_cast<size_t>(source)], frequency);
  const auto known = m_positions.find(key);
  const int position = known == m_positions.end() ? -1 : known->second;
  if (position >= lastIndex) return TRUE;
  // The caller brought the source's key up to date with the notification (the pane does before it hands the
  // ticks on): refreshing it again would copy its quote and newest ticks once more for every signal.
  if (GetSourceKey(source) == nullptr) return FALSE;
  KindArray* array = nullptr;
  if (source < static_cast<int>(m_sources.size()))
    for (KindArray& a : m_sources[static_cast<size_t>(source)].arrays)
      if (a.Kind == frequency) array = &a;
  const bool shown = m_sourceFilter == 0 || m_sourceFilter == source + 1;
  const bool bounded = m_sourceFilter == 0 && m_sourceCount > 1;
  for (int t = position + 1; t <= lastIndex; ++t) {
    CSignalTickItem tick;
    if (!ReadTick(source, t, frequency, tick) || array == nullptr) continue;
    // Newest first; an equal time goes before the ticks of that time, the same tick again replaces itself.
    auto place = std::find_if(array->Ticks.begin(), array->Ticks.end(),
                              [&tick](const CSignalTickItem& held) { return held.SignalTime <= tick.SignalTime; });
    if (place != array->Ticks.end() && place->SignalTime == tick.SignalTime && place->TickIndex == tick.TickIndex)
      *place = tick;
    else
      array->Ticks.insert(place, tick);
    // A source that is not shown still has its array kept up to date, so a later Rebuild finds
    // these ticks without reading the series again.
    if (!shown) continue;
    const CSignalItem item = MakeItem(tick, *array);
    if (bounded && static_cast<int>(m_items.size()) > kMaxShownItems - 1) {
      auto at = std::lower_bound(m_items.begin(), m_items.end(), item, GoesBefore);
      if (at == m_items.end() || !SameFourKeys(*at, item)) m_items.pop_back();
    }
    InsertItem(item, 0, nullptr);
    if (item.NameText.size() > m_widestText.size()) m_widestText = item.NameText;
  }
  // Moves on past rejected ticks too, so they are not tested again at the next notification.
  m_positions[key] = lastIndex;
  return TRUE;
}

// Reloads the arrays of one source, all of them for a frequency of -1. The rows in m_items stay as
// they are until ReloadSource or Rebuild merges the arrays.
void CSignalSimpleBuff::RefreshSource(int source, int frequency) {
  if (!m_hasSources || source < 0 || source >= static_cast<int>(m_sources.size())) return;
  for (KindArray& array : m_sources[static_cast<size_t>(source)].arrays)
    if (frequency == -1 || array.Kind == frequency) ProcessKindArray(source, array);
}

// Makes the rows anew from the held arrays: filter 0 mixes the sources, filter n shows source n -
// 1. Merge decides on the row limit by m_sourceFilter and not by this argument, so the two have to
// agree.
void CSignalSimpleBuff::Rebuild(int filter) {
  if (!m_hasSources) return;
  m_items.clear();
  if (filter > 0) {
    if (filter <= static_cast<int>(m_sources.size()))
      for (KindArray& array : m_sources[static_cast<size_t>(filter - 1)].arrays) {
        ReadPending(filter - 1, array);
        Merge(array);
      }
  } else {
    for (size_t i = 0; i < m_sources.size(); ++i)
      for (KindArray& array : m_sources[i].arrays) {
        // A single source is not bounded in Merge, so its older ticks are read here as well.
        if (m_sources.size() == 1) ReadPending(static_cast<int>(i), array);
        Merge(array);
      }
  }
  m_widestText.clear();
  for (const CSignalItem& item : m_items)
    if (item.NameText.size() > m_widestText.size()) m_widestText = item.NameText;
}

// Merges the arrays of a source into the rows again. Rows already there are replaced by their four
// keys; type 3 first removes the source's rows, so that signals no longer in the arrays go too.
void CSignalSimpleBuff::ReloadSource(int source, int type) {
  if (!m_hasSources || source < 0 || source >= static_cast<int>(m_sources.size())) return;
  std::vector<KindArray>& arrays = m_sources[static_cast<size_t>(source)].arrays;
  if (arrays.empty()) return;
  if (type == 3) {
    const std::string& id = arrays.front().SourceID;
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [&id](const CSignalItem& item) { return item.SymbolID == id; }),
                  m_items.end());
  }
  for (KindArray& array : arrays) {
    if (m_sourceFilter != 0 || m_sources.size() == 1) ReadPending(source, array);
    Merge(array);
  }
}
