/*
 * Turns trades of the match grid into ready-made texts and queues them, newest first, in two
 * lists. AddNewMatch picks the trade, MakeItem formats it, and AddMatch puts the same copy at the
 * head of both lists. FillItems uses the pending list up and refills it with copies from the
 * replay list, which it leaves as it is. A symbol therefore comes round again until RemoveSymbol,
 * the capacity or a clear takes it out.
 */
#include "alerts/MarqMatchNoiftyBuffer2.h"

#include <cstdlib>

#include "alerts/MarqueeMatchItem.h"
#include "controls/SymbolIdJoin.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"

namespace {

// A field that is present but holds kMissingInt counts as absent, so callers need to test only the
// pointer.
const MatchGridItem::Field* FieldOf(const MatchGridItem& record, int field) {
  const MatchGridItem::Field* f = record.Find(field);
  return f != nullptr && f->value != kMissingInt ? f : nullptr;
}

}  // namespace

BOOL CMarqMatchNoiftyBuffer2::MakeItem(int entry, int tradeIndex, MarqMatchItem& item) const {
  MatchGridItem record;
  // This returns before item is touched, so a failed build leaves the caller's item as it was.
  if (!BuildItem(entry, tradeIndex, GetDisplayKind(), record)) return FALSE;
  const CStockKey* key = GetStockKey(entry);
  item = MarqMatchItem();
  item.index = entry;
  item.symbolId = record.symbolId;
  item.symbolType = record.symbolType;
  if (const MatchGridItem::Field* name = record.Find(kFieldName)) item.name = name->text;
  if (const MatchGridItem::Field* time = FieldOf(record, kTickFieldTime); time != nullptr && time->value > 0)
    item.timeText = time->text;
  if (const MatchGridItem::Field* price = FieldOf(record, kFieldLast); price != nullptr && price->value != 0) {
    item.price = price->value;
    item.priceText = price->text;
  }
  // Without a reference price the trade has no change: no triangle, and its limits are not read.
  if (const MatchGridItem::Field* change = FieldOf(record, kFieldChange); change != nullptr && item.price != 0) {
    item.change = change->value;
    // The text carries the size alone: a change of -150 is formatted from 150, and item.change
    // keeps the sign for whoever picks the direction.
    item.changeText = key->GetAttr().GetPriceString(std::abs(change->value));
    item.limitUp = record.limitUp;
    item.limitDown = record.limitDown;
  }
  if (item.changeText.empty()) item.changeText = kMarqueeNoChange;
  return TRUE;
}

BOOL CMarqMatchNoiftyBuffer2::AddNewMatch(int entry) {
  int first = 0;
  int end = 0;
  // One entry per symbol: only its newest trade is shown.
  if (!TakeNewTrades(entry, first, end) || first >= end) return FALSE;
  // The new trades are the half-open range first to end, so with first 4 and end 7 the newest is
  // trade 6.
  return AddMatch(entry, end - 1);
}

BOOL CMarqMatchNoiftyBuffer2::AddMatch(int entry, int tradeIndex) {
  MarqMatchItem item;
  if (!MakeItem(entry, tradeIndex, item)) return FALSE;
  // The old entry goes only after the new one was built, so a failed build keeps the symbol's
  // earlier trade on show.
  RemoveSymbol(entry);
  // Room is made before the push: at capacity 3 a list of 3 drops its tail and ends at 3 again.
  // The test for empty ends the loop when the capacity is zero or less.
  for (std::list<MarqMatchItem>* list : {&m_pending, &m_replay}) {
    while (!list->empty() && static_cast<int>(list->size()) >= m_capacity) list->pop_back();
    list->push_front(item);
  }
  return TRUE;
}

void CMarqMatchNoiftyBuffer2::RemoveSymbol(int entry) {
  auto same = [entry](const MarqMatchItem& item) { return item.index == entry; };
  m_pending.remove_if(same);
  m_replay.remove_if(same);
}

BOOL CMarqMatchNoiftyBuffer2::FillItems(const std::vector<CMarqueeMatchItem*>& items) {
  if (m_pending.size() < items.size()) {
    // With capacity 10, one entry pending and three items to fill, up to nine replay entries are
    // copied behind the pending one.
    int room = m_capacity - static_cast<int>(m_pending.size());
    for (auto it = m_replay.begin(); it != m_replay.end() && room > 0; ++it, --room) m_pending.push_back(*it);
  }
  BOOL taken = FALSE;
  for (CMarqueeMatchItem* item : items) {
    if (m_pending.empty()) break;
    if (item != nullptr) item->SetMatch(m_pending.front());
    // The entry is used up even when the item pointer is null.
    m_pending.pop_front();
    taken = TRUE;
  }
  return taken;
}

void CMarqMatchNoiftyBuffer2::FillIdle(const std::vector<CMarqueeMatchItem*>& items) {
  MarqMatchItem idle;
  if (KVSIsLogin()) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    idle.timeText = StrFormat("%d/%d/%d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                              now.wSecond);
    idle.name = LoadString(IDS_MARQUEE_MATCH_IDLE);
  } else {
    idle.name = LoadString(IDS_MARQUEE_MATCH_LOGGED_OUT);
  }
  for (CMarqueeMatchItem* item : items)
    if (item != nullptr) item->SetMatch(idle);
}

int CMarqMatchNoiftyBuffer2::GetSymbolList(std::string& out) const {
  CSymbolIdJoin joined;
  for (const std::list<MarqMatchItem>* list : {&m_pending, &m_replay})
    for (const MarqMatchItem& item : *list) joined.Add(item.symbolId);
  out = joined.GetText();
  return joined.GetCount();
}
