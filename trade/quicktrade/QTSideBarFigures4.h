#pragma once
// CQTSideBarFigures4: what a quick-trade side bar shows of the traded product, computed from the trade library's
// records without a window: the day's order statistics per side, the open position and its average cost, and
// the floating profit at the current price with each contract's multiplier.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"

class COrder;

class CQTSideBarFigures4 {
 public:
  // The rows of the order table the statistics fill: ordered, cancelled, working, filled, and the orders of
  // state kStateRow4 (their ordered less cancelled quantity).
  static constexpr int kStatRows = 5;
  static constexpr int kOrderStateRow4 = -7;
  // The position flags: a record of an open position (counted in the average and the profit) and one the open
  // quantities leave out.
  static constexpr int kFlagPosition = kPositionFlagSingle;
  static constexpr int kFlagNotOpen = kPositionFlagCombo;

  struct SideCounts {
    std::array<int, kStatRows> buy{};
    std::array<int, kStatRows> sell{};
  };
  struct Position {
    int openBuy = 0;
    int openSell = 0;
    double average = 0;
    bool buyPresent = false;
    bool sellPresent = false;
    // Both sides held: the average cost of the two is not shown.
    bool Mixed() const { return buyPresent && sellPresent; }
  };
  struct Profit {
    int buyVolume = 0;
    double buy = 0;
    int sellVolume = 0;
    double sell = 0;
    double Total() const { return buy + sell; }
  };

  // Orders of sides 'B' and 'S' (others are ignored); every sum divided by the volume unit (below 1 counts as 1).
  static SideCounts CountOrders(const std::vector<COrder*>& orders, int volumeUnit);
  static Position SumPositions(const std::vector<COrder*>& positions);
  // Over the records of the first record's symbol that hold kFlagPosition: sides 'B'/'O' gain from a rise,
  // 'S'/'L' from a fall, each (price difference) x multiplier x quantity. Nothing without records.
  static Profit ComputeProfit(const std::vector<COrder*>& positions,
                              const std::function<double(const COrder&)>& currentPrice,
                              const std::function<double(const COrder&)>& multiplier);
  // A contract's multiplier from the contracts' information table by the contract code (quote field 184): the
  // last entry of that code gives it; 1.0 without a code or an entry.
  static double ContractMultiplier(const CInfoArray& table, const std::string& contractCode);
  // The strike an at-the-money option is looked for by: the price truncated and rounded down to hundreds.
  static std::string StrikeText(double price);
};
