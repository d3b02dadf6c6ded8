#include "tick/BrokerQueueData.h"

#include <algorithm>
#include <new>
#include <string>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "tick/TickConstants.h"

namespace {

constexpr int kBrokerMissing = static_cast<int>(0x80000000u);

// Whether the entries hold indexes [first, first + count).
bool HoldsEntries(const std::vector<int>& entries, long long first, long long count) {
  return first >= 0 && count >= 0 && first + count <= static_cast<long long>(entries.size());
}

}  // namespace

void CTickHKBrokerData::Reset() {
  m_bidLevels = m_askLevels = 0;
  m_totalBrokers = m_bidBrokers = m_askBrokers = 0;
  m_bids.clear();
  m_asks.clear();
  m_brokerNumbers.clear();
  m_bidCounts.clear();
  m_askCounts.clear();
}

BOOL CTickHKBrokerData::Load(CStockKey* key, int series) {
  Reset();
  if (key == nullptr || key->GetAttr().GetExchID() != kTickHongKongExchange) return FALSE;
  // The quote library keeps the Hong Kong series under their own numbers here: the mapping is the identity.
  const int mapped = series;
  key->UpdateTick(mapped, 0, 0);
  const int n = key->GetTickCurrentIndex(mapped);
  std::vector<int> entries;
  entries.reserve(static_cast<size_t>(std::max(n, 0)));
  std::string text;
  for (int i = 0; i < n; ++i) entries.push_back(key->GetTickFieldString(mapped, i, kFieldLast, text));
  return Decode(entries, mapped == kBrokerQueueExplicitSeries, &key->GetAttr());
}

BOOL CTickHKBrokerData::Decode(const std::vector<int>& entries, bool explicitLayout, const CStockAttr* attr) {
  Reset();
  BOOL ok = FALSE;
  try {
    ok = explicitLayout ? DecodeExplicit(entries) : DecodeStepped(entries, attr);
  } catch (const std::bad_alloc&) {
    ok = FALSE;
  }
  if (!ok) Reset();
  return ok;
}

BOOL CTickHKBrokerData::DecodeExplicit(const std::vector<int>& entries) {
  const auto n = static_cast<long long>(entries.size());
  if (n <= 0) return FALSE;
  m_stepped = false;
  const int bids = std::max(entries[0], 0);
  const int asks = n >= 2 ? std::max(entries[1], 0) : 0;
  // Every level needs its three entries in the series.
  if (!HoldsEntries(entries, 2, 3LL * (static_cast<long long>(bids) + asks))) return FALSE;
  long long start = 0;
  for (int side = 0; side < 2; ++side) {
    const int levels = side == 0 ? bids : asks;
    const long long first = 2 + 3LL * (side == 0 ? 0 : bids);
    auto& items = side == 0 ? m_bids : m_asks;
    long long total = 0;
    for (int i = 0; i < levels; ++i) {
      auto item = std::make_unique<CHKBrokerItem>();
      const auto at = static_cast<size_t>(first + 3LL * i);
      item->price = entries[at];
      item->quantity = entries[at + 1];
      item->brokerCount = entries[at + 2];
      if (item->brokerCount < 0) return FALSE;
      item->start = static_cast<int>(start);
      start += item->brokerCount;
      total += item->brokerCount;
      if (start > n) return FALSE;  // more brokers than the series holds entries
      items.push_back(std::move(item));
    }
    (side == 0 ? m_bidBrokers : m_askBrokers) = static_cast<int>(total);
  }
  m_bidLevels = bids;
  m_askLevels = asks;
  m_totalBrokers = m_bidBrokers + m_askBrokers;
  const long long numbersAt = 2 + 3LL * (static_cast<long long>(bids) + asks);
  if (!HoldsEntries(entries, numbersAt, m_totalBrokers)) return FALSE;
  m_brokerNumbers.assign(entries.begin() + numbersAt, entries.begin() + numbersAt + m_totalBrokers);
  long long at = numbersAt + m_totalBrokers;
  for (; at < n && static_cast<int>(m_bidCounts.size()) < kMaxCountLevels; ++at)
    m_bidCounts.push_back(entries[static_cast<size_t>(at)]);
  if (static_cast<int>(m_bidCounts.size()) == kMaxCountLevels)
    for (; at < n && static_cast<int>(m_askCounts.size()) < kMaxCountLevels; ++at)
      m_askCounts.push_back(entries[static_cast<size_t>(at)]);
  return TRUE;
}

BOOL CTickHKBrokerData::DecodeStepped(const std::vector<int>& entries, const CStockAttr* attr) {
  const auto n = static_cast<long long>(entries.size());
  if (n <= 0) return FALSE;
  m_stepped = true;
  if (n < 3) return FALSE;
  const int bids = std::max(entries[1], 0);
  const int asks = std::max(entries[2], 0);
  m_steppedBidCounts.clear();
  m_steppedAskCounts.clear();
  const int bidPairs = std::min(bids, kMaxCountLevels);
  const int askPairs = std::min(asks, kMaxCountLevels);
  const long long pairsAt = bids > 0 && asks > 0 ? 5 : 3;
  if (!HoldsEntries(entries, 3, (bids > 0 ? 1 : 0) + (asks > 0 ? 1 : 0))) return FALSE;
  if (!HoldsEntries(entries, pairsAt, 2LL * (bidPairs + askPairs))) return FALSE;
  m_brokerListIndex = bidPairs + askPairs > 0 ? static_cast<int>(pairsAt + 2LL * (bidPairs + askPairs - 1) + 2) : 2;
  // Each level needs its broker count in the series before anything is sized by the level counts.
  if (!HoldsEntries(entries, m_brokerListIndex, static_cast<long long>(bids) + asks)) return FALSE;
  const int bestBid = bids > 0 ? entries[3] : kBrokerMissing;
  const int bestAsk = asks > 0 ? entries[bids > 0 ? 4 : 3] : kBrokerMissing;
  long long numberAt = m_brokerListIndex + static_cast<long long>(bids) + asks;
  long long pairAt = pairsAt;
  for (int side = 0; side < 2; ++side) {
    const int levels = side == 0 ? bids : asks;
    const int pairs = side == 0 ? bidPairs : askPairs;
    auto& items = side == 0 ? m_bids : m_asks;
    auto& counts = side == 0 ? m_steppedBidCounts : m_steppedAskCounts;
    int price = side == 0 ? bestBid : bestAsk;
    for (int i = 0; i < levels; ++i) {
      auto item = std::make_unique<CHKBrokerItem>();
      if (i > 0 && price != kBrokerMissing)
        price = attr == nullptr ? kBrokerMissing : side == 0 ? attr->FindLowerPrice(price) : attr->FindUpperPrice(price);
      item->price = price;
      if (i < pairs) {
        item->quantity = entries[static_cast<size_t>(pairAt)];
        counts.push_back(entries[static_cast<size_t>(pairAt + 1)]);
        pairAt += 2;
      }
      item->brokerCount = entries[static_cast<size_t>(m_brokerListIndex + (side == 0 ? 0 : bids) + i)];
      if (item->brokerCount < 0 || !HoldsEntries(entries, numberAt, item->brokerCount)) return FALSE;
      item->brokers.assign(entries.begin() + numberAt, entries.begin() + numberAt + item->brokerCount);
      numberAt += item->brokerCount;
      (side == 0 ? m_bidBrokers : m_askBrokers) += item->brokerCount;
      items.push_back(std::move(item));
    }
  }
  m_bidLevels = bids;
  m_askLevels = asks;
  m_totalBrokers = m_bidBrokers + m_askBrokers;
  return TRUE;
}

const CHKBrokerItem* CTickHKBrokerData::GetLevel(int level, int side) const {
  if (side != kSideBid && side != kSideAsk) return nullptr;
  const auto& items = side == kSideBid ? m_bids : m_asks;
  return level >= 0 && level < static_cast<int>(items.size()) ? items[static_cast<size_t>(level)].get() : nullptr;
}

int CTickHKBrokerData::GetBrokerCount(int level, int side) const {
  const CHKBrokerItem* item = GetLevel(level, side);
  return item != nullptr ? item->brokerCount : 0;
}

int CTickHKBrokerData::GetLevelStart(int level, int side) const {
  const CHKBrokerItem* item = GetLevel(level, side);
  return item != nullptr ? item->start : kBrokerMissing;
}

int CTickHKBrokerData::GetBrokerNumber(int level, int side, int position) const {
  const CHKBrokerItem* item = GetLevel(level, side);
  if (item == nullptr || position < 0) return kBrokerMissing;
  if (m_stepped)
    return position < static_cast<int>(item->brokers.size()) ? item->brokers[static_cast<size_t>(position)]
                                                              : kBrokerMissing;
  if (position >= item->brokerCount || item->start == kBrokerMissing || item->start < 0) return kBrokerMissing;
  const long long index = static_cast<long long>(item->start) + position;
  if (index >= m_totalBrokers || index >= static_cast<long long>(m_brokerNumbers.size())) return kBrokerMissing;
  return m_brokerNumbers[static_cast<size_t>(index)];
}

int CTickHKBrokerData::GetLevelCount(int level, int side) const {
  if (side != kSideBid && side != kSideAsk) return 0;
  const std::vector<int>& counts = m_stepped ? (side == kSideBid ? m_steppedBidCounts : m_steppedAskCounts)
                                             : (side == kSideBid ? m_bidCounts : m_askCounts);
  return level >= 0 && level < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(level)] : 0;
}

int CTickHKBrokerData::GetLevelPriceText(const CStockAttr* attr, int level, int side, std::string& text) const {
  if (attr == nullptr) return kBrokerMissing;
  const CHKBrokerItem* item = GetLevel(level, side);
  if (item == nullptr) {
    text = "--";
    return kBrokerMissing;
  }
  text = attr->GetPriceString(item->price);
  return item->price;
}

int CTickHKBrokerData::GetLevelQuantityText(int level, int side, std::string& text) const {
  const CHKBrokerItem* item = GetLevel(level, side);
  // Stepped levels past the fifth carry no quantity: they read "--" like a level that is not there.
  if (item == nullptr || item->quantity == kBrokerMissing) {
    text = "--";
    return kBrokerMissing;
  }
  text = StrFormat("%d", item->quantity);
  return item->quantity;
}
