#pragma once
// A strategy pack: the legs of one multi-leg strategy, each bought or sold. The legs point into the trading
// model's contract tables, which outlive every pack; side i belongs to leg i.

#include <string>
#include <vector>

class CSymbolInfoFutOpt;

// Side codes of packs and legs.
constexpr int kPackSideBuy = 'B';
constexpr int kPackSideSell = 'S';

class CStrategyPack {
 public:
  CStrategyPack() = default;
  CStrategyPack(const CStrategyPack& other) { *this = other; }
  // Copies the legs and their sides; the suggested flag and the group stay the target's own.
  CStrategyPack& operator=(const CStrategyPack& other);
  // Non-zero when both hold the same contracts with the same sides, in the same order.
  int operator==(const CStrategyPack& other) const;

  // Appends a leg with its side, so that leg i always has side i.
  void AddLeg(CSymbolInfoFutOpt* leg, int side);
  void Clear();
  int GetCount() const { return static_cast<int>(m_arrLegs.size()); }

  std::vector<CSymbolInfoFutOpt*> m_arrLegs;
  std::vector<int> m_arrSides;
  int m_bSuggested = 0;
  std::string m_strGroup;
};
