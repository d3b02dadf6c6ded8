/*
 * Turns a tick of a signal source into a display item and queues it for the marquee. BuildItem
 * reads the source's tick, looks up the symbol that triggered it, applies the user's filters and
 * fills in the texts. OnSignalTick puts each accepted item at the front of two queues: m_items,
 * which the marquee uses up, and m_replay, which is kept to refill it. FillMarqueeItems draws from
 * them, with idle items when both are empty.
 */
#include "alerts/SignalGridBuff.h"

#include <cstdlib>
#include <ctime>

#include "alerts/SignalConstants.h"
#include "alerts/SignalItemTexts.h"
#include "alerts/SignalModeData.h"
#include "alerts/SignalSimpleBuff.h"
#include "config/ColorSet.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"

using namespace signalpane;

// Gives 0 for every case without a usable figure, so callers can treat 0 as unknown.
long long AverageVolumeOf(const std::string& id) {
  std::string text;
  if (!CQuoteStore::GetExtendAttr(id, kExtAttrAverageVolume, text)) return 0;
  const std::string figure = CStockKey::ParseExtAttr(text, "V1");
  if (figure.empty() || figure == "--") return 0;
  char* end = nullptr;
  // The whole text must be digits to its end: "12000" gives 12000, while "12.5" stops at the point
  // and gives 0.
  const long long value = std::strtoll(figure.c_str(), &end, 10);
  // A figure that is not a number, or the missing value, counts as none.
  if (end == figure.c_str() || *end != '\0' || value == kMissingInt) return 0;
  return value;
}

CStockKey* CSignalGridBuff::GetSourceKey(int source) const {
  // The source number is an index into m_sources, and the pool is asked for the key by the id
  // found there. Null covers a missing list as well as a number out of range.
  if (m_pool == nullptr || m_sources == nullptr || source < 0 || source >= static_cast<int>(m_sources->size()))
    return nullptr;
  return m_pool->GetPoolStockKey((*m_sources)[static_cast<size_t>(source)]);
}

BOOL CSignalGridBuff::IsExchangeSelected(const std::string& trigger) const {
  CStockAttr attr;
  if (m_modeData == nullptr || !CQuoteStore::GetAttr(trigger, attr)) return FALSE;
  const int exchange = attr.GetExchID();
  for (UINT entry : m_modeData->GetExchIDs()) {
    if (entry == kExchTaiwan && exchange == kExchTaiwan) {
      // Taiwan's boards by the stock's sub-exchange: listed "T", OTC "O".
      const std::string& board = attr.GetSubExchange();
      // A Taiwan entry alone is not enough, the stock's board must be chosen too. With only the
      // listed board chosen, an OTC stock is not accepted here and the loop goes on to the next
      // entry.
      if ((m_modeData->GetTSE() && board == kBoardListed) || (m_modeData->GetOTC() && board == kBoardOtc)) return TRUE;
    } else if (static_cast<int>(entry) == exchange) {
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CSignalGridBuff::FailsPriceFilter(const CStockKey& source, int tick, int market, int frequency) const {
  if (m_modeData == nullptr) return FALSE;
  const double limit = static_cast<double>(m_modeData->GetPrice(market) / 100);
  std::string text;
  const int value = source.GetTickFieldString(frequency, tick, kFieldLast, text);
  // A tick without a usable price fails the filter instead of slipping past it.
  if (value == kMissingInt || value <= 0 || text == "--" || text.empty()) return TRUE;
  // The price must lie above the limit; one equal to it fails.
  return std::atof(text.c_str()) <= limit ? TRUE : FALSE;
}

BOOL CSignalGridBuff::FailsAvgVolFilter(const CStockKey& trigger, int market) const {
  if (m_modeData == nullptr) return FALSE;
  const long long average = AverageVolumeOf(trigger.GetSymbolID());
  // An unknown average fails even when the threshold is 0. With a threshold of 500, an average of
  // 500 passes and 499 fails.
  return average <= 0 || average < m_modeData->GetAvgVol(market) ? TRUE : FALSE;
}

// The price is judged on the source's tick, average volume and exchange on the triggering symbol.
// The first failed test ends the check, and without mode data every signal passes.
BOOL CSignalGridBuff::PassesFilters(const CStockKey& source, const CStockKey& trigger, int tick,
                                    int frequency) const {
  if (m_modeData == nullptr) return TRUE;
  for (int m = 0; m < kMarketCount; ++m) {
    if (m_modeData->GetFilterByPrice(m) && FailsPriceFilter(source, tick, m, frequency)) return FALSE;
    if (m_modeData->GetFilterByAvgVol(m) && FailsAvgVolFilter(trigger, m)) return FALSE;
  }
  if (m_modeData->GetFilterByExch() && !IsExchangeSelected(trigger.GetSymbolID())) return FALSE;
  return TRUE;
}

void CSignalGridBuff::ApplyParameters(int source, std::string& caption, int market, int kind) const {
  if (m_modeData == nullptr) return;
  // The conditions store exchange codes instead of source markets: 0 becomes 1, 1 becomes 7 and 2
  // becomes 8. Any other market leaves the caption as it is.
  const int code = market == kSourceMarketTW   ? kConditionMarketTW
                   : market == kSourceMarketHK ? kConditionMarketHK
                   : market == kSourceMarketSH ? kConditionMarketCN
                                               : -1;
  if (code < 0) return;
  for (const SignalCondition& c : m_modeData->GetConditions()) {
    // Disabled conditions and those without values are passed over, so a later one can still
    // match. The first full match ends the search.
    if (c.enabled == 0 || c.market != code || c.sourceIndex != source || c.values.empty()) continue;
    if (kind == 0 || kind == 1) CSignalModeData::ReplacePlaceholders(caption, c.values);
    return;
  }
}

// On FALSE the item may already be cleared and partly filled, so callers must discard it.
BOOL CSignalGridBuff::BuildItem(CSignalItem& item, int source, int tick, int frequency) {
  CStockKey* key = GetSourceKey(source);
  if (key == nullptr) return FALSE;
  // Quote and ticks are brought up to date before any field is read from them below.
  key->UpdateQuote();
  key->UpdateTick(frequency, 0, 0);
  item = CSignalItem();
  item.SymbolID = key->GetSymbolID();
  key->GetTickFieldString(frequency, tick, kAlertTickFieldValue, item.TimeText);
  item.SignalDate = SignalDateOfSeconds(key->GetField(kFieldQuoteTime));
  key->GetTickFieldString(frequency, tick, kAlertTickFieldSymbol, item.SymbolKey);
  if (item.SymbolKey.empty()) return FALSE;
  CStockKey trigger;
  if (!trigger.Setup(item.SymbolKey, 0, nullptr, std::string(), 0, 0)) return FALSE;
  // Filtered before the trigger's quote is updated and the remaining texts are read, so a rejected
  // tick saves that work.
  if (!PassesFilters(*key, trigger, tick, frequency)) return FALSE;
  trigger.UpdateQuote();
  item.SymbolType = trigger.GetAttr().GetSymbolType();
  item.NameText = GetSymbolDisplayName(item.SymbolKey, std::string(), TRUE, FALSE);
  item.RefPrice = key->GetTickField(frequency, tick, kFieldReference);
  item.Price = key->GetTickFieldString(frequency, tick, kFieldLast, item.PriceText);
  key->GetTickFieldString(frequency, tick, kTickFieldVolume, item.Tick51Text);
  key->GetTickFieldString(frequency, tick, kFieldTotalVolume, item.Tick52Text);
  std::string caption;
  key->GetFieldString(kFieldName, caption, 0);
  int kind = 0;
  // The parameters are put into the source's name only for a source the lookup knows; otherwise
  // the name is shown unchanged.
  if (CSignalSimpleBuff::LookupSignalSource(item.SymbolID, &kind))
    ApplyParameters(source, caption, CSignalSimpleBuff::GetSourceMarket(item.SymbolID), kind);
  item.MessageText = caption;
  CompleteSignalTexts(item);
  item.Tick53 = key->GetTickField(frequency, tick, kTickFieldSide);
  item.Quote82 = trigger.GetField(kFieldPreviousPrice);
  ReadDayLimits(item);
  return TRUE;
}

BOOL CSignalNotify::OnSignalTick(int source, int tick, int frequency) {
  if (frequency != kAlertTickSeriesMain && frequency != kAlertTickSeriesSecondBoard) return FALSE;
  CSignalItem item;
  if (!BuildItem(item, source, tick, frequency)) return FALSE;
  // Room is made before the insertion, so neither queue grows past kMaxCount. New items enter at
  // the front, which makes the one at the back the oldest.
  if (m_items.size() >= kMaxCount) m_items.pop_back();
  if (m_replay.size() >= kMaxCount) m_replay.pop_back();
  m_items.push_front(item);
  m_replay.push_front(item);
  return TRUE;
}

void CSignalNotify::RemoveAll() {
  m_items.clear();
  m_replay.clear();
}

BOOL CSignalNotify::PopHeadOrReplay(CSignalItem& item) {
  // The replay queue is copied, not moved, so the signals come round again and again. After
  // signals A and then B, the calls give B, A, B, A, until a new signal goes to the front of both
  // queues.
  if (m_items.empty()) m_items = m_replay;
  if (m_items.empty()) return FALSE;
  item = m_items.front();
  m_items.pop_front();
  return TRUE;
}

BOOL CSignalNotify::MakeIdleItem(CSignalItem& item) const {
  const BOOL loggedIn = g_pStockMgr != nullptr ? TRUE : FALSE;
  if (loggedIn) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 5 show as 2024/6.
    item.TimeText = StrFormat("%d/%d/%d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                              local.tm_hour, local.tm_min, local.tm_sec);
    item.MessageText = LoadString(IDS_SIGNAL_IDLE);
  } else {
    item.TimeText.clear();
    item.MessageText = LoadString(IDS_SIGNAL_NOT_LOGGED_IN);
  }
  item.NameText.clear();
  item.ChangeText.clear();
  item.ChangeRatioText.clear();
  item.Tick51Text.clear();
  item.Tick52Text.clear();
  item.ChangeRatio = item.Direction = item.RefPrice = item.Price = item.Tick53 = item.Quote82 = 0;
  item.LimitUp = item.LimitDown = item.SignalDate = item.SymbolType = 0;
  const CColorSet* colors = GetWndColorSet(nullptr);
  item.MessageColor = static_cast<int>(colors != nullptr ? colors->GetColor(kClrText) : RGB(128, 128, 128));
  return loggedIn;
}

int CSignalNotify::FillMarqueeItems(const std::vector<CSignalItem*>& items) {
  if (items.empty()) return 0;
  for (CSignalItem* item : items)
    if (item == nullptr) return 0;
  // Filled from the last place to the first, because the queue gives the newest first. With three
  // places and signals A, B, C in order of arrival, the last place gets C and the first gets A.
  // With fewer signals than places, the replay repeats them.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    CSignalItem next;
    if (!PopHeadOrReplay(next)) MakeIdleItem(next);
    **it = next;
  }
  return 0;
}
