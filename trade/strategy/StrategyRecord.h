#pragma once
// One kept strategy of the strategy history store: its key, the day it was kept, the profit target and stop
// loss the user set, and its legs in order.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "trade/strategy/StrategyUnit.h"

namespace pugi {
class xml_node;
}

class CStrategyRecord {
 public:
  CStrategyRecord() = default;
  CStrategyRecord(int createDate, double profit, double loss) : m_nCreateDate(createDate), m_dProfit(profit), m_dLoss(loss) {}

  // Appends a leg; 0 when it cannot be allocated (the strategy is then unchanged).
  int AddUnit(const std::string& product, int vol, double price);
  std::string GetKey() const { return m_strKey; }
  void SetKey(const std::string& key) { m_strKey = key; }
  int GetCreateDate() const { return m_nCreateDate; }
  void SetCreateDate(int date) { m_nCreateDate = date; }
  std::pair<double, double> GetProfitLoss() const { return {m_dProfit, m_dLoss}; }
  void SetProfitLoss(double profit, double loss) {
    m_dProfit = profit;
    m_dLoss = loss;
  }
  CStrategyUnit* GetUnit(int index) const;
  int GetUnitCount() const { return static_cast<int>(m_arrUnits.size()); }

  // Reads one V3Strategy element: 0 (no units kept) when it is no element or an attribute of the strategy or of
  // one of its units is missing.
  int Load(const pugi::xml_node& node);
  // Appends the strategy's lines (UTF-8; attribute values as XML entities where they need them). Always 1.
  int AppendXml(std::string& text) const;

 private:
  std::string m_strKey;
  std::vector<std::unique_ptr<CStrategyUnit>> m_arrUnits;
  int m_nCreateDate = 0;
  double m_dProfit = 0;
  double m_dLoss = 0;
};
