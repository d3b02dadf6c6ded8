#pragma once
// Hong Kong broker queues: for each bid and ask price level, the numbers of the brokers whose orders stand there,
// with the level's quantity and count. The quote library hands the queue over as a tick series of plain integers
// (field 48 of successive entries) in one of two layouts; CTickHKBrokerData decodes it for the windows that draw
// it. Counts in the series are the feed's: the decoding never reads, loops or allocates past what the series
// holds, and an entry it would need but the series lacks fails the decoding as a whole.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockAttr;
class CStockKey;

// One price level of one side.
class CHKBrokerItem {
 public:
  virtual ~CHKBrokerItem() = default;
  int price = static_cast<int>(0x80000000u);
  int quantity = static_cast<int>(0x80000000u);
  int start = 0;        // explicit layout: index of the level's first broker number in the data's list
  int brokerCount = 0;  // brokers at the level
  std::vector<int> brokers;  // stepped layout: the level's own broker numbers
};

class CTickHKBrokerData {
 public:
  static constexpr int kSideBid = 0;
  static constexpr int kSideAsk = 1;
  static constexpr int kMaxCountLevels = 5;

  CTickHKBrokerData() = default;
  virtual ~CTickHKBrokerData() = default;

  // Decodes the key's series (exchange 7 only; series 9 in the explicit layout, any other in the stepped one).
  // FALSE, with the data reset, when the decoding fails or the symbol is of another exchange.
  BOOL Load(CStockKey* key, int series);
  // Decodes entries as they stand (attr steps the prices of the stepped layout; may be null). FALSE, with the
  // data reset, when they do not hold what their counts announce.
  BOOL Decode(const std::vector<int>& entries, bool explicitLayout, const CStockAttr* attr);
  void Reset();

  int GetBidLevelCount() const { return m_bidLevels; }
  int GetAskLevelCount() const { return m_askLevels; }
  int GetTotalBrokers() const { return m_totalBrokers; }
  BOOL IsStepped() const { return m_stepped ? TRUE : FALSE; }
  int GetBrokerListIndex() const { return m_brokerListIndex; }
  const CHKBrokerItem* GetLevel(int level, int side) const;

  int GetBrokerCount(int level, int side) const;
  int GetLevelStart(int level, int side) const;
  int GetBrokerNumber(int level, int side, int position) const;
  int GetLevelCount(int level, int side) const;
  int GetLevelPriceText(const CStockAttr* attr, int level, int side, std::string& text) const;
  int GetLevelQuantityText(int level, int side, std::string& text) const;

 private:
  BOOL DecodeExplicit(const std::vector<int>& entries);
  BOOL DecodeStepped(const std::vector<int>& entries, const CStockAttr* attr);

  int m_bidLevels = 0;
  int m_askLevels = 0;
  int m_totalBrokers = 0;
  int m_bidBrokers = 0;
  int m_askBrokers = 0;
  int m_brokerListIndex = 0;
  bool m_stepped = false;
  std::vector<std::unique_ptr<CHKBrokerItem>> m_bids;
  std::vector<std::unique_ptr<CHKBrokerItem>> m_asks;
  std::vector<int> m_brokerNumbers;
  std::vector<int> m_steppedBidCounts;
  std::vector<int> m_steppedAskCounts;
  std::vector<int> m_bidCounts;
  std::vector<int> m_askCounts;
};
