#pragma once
// The rules of a strategy deal's legs that hold without a window: what a new leg starts with, which conditions a
// price type allows, the quantity multiplier, which contracts a strategy may hold, how the ticked legs become
// kept strategies, and how open positions merge into legs.

#include <map>
#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "platform/core/WinTypes.h"

class COrder;
class CTradePriceSetting;
class CStrategyMgr;
class COptSymbolList;
class CSymbolInfoFutOpt;
class CStockKey;

// A leg of a strategy: every way of adding one sets this flag, and a leg loaded from a file must carry it.
constexpr int kOrderFlagStrategyLeg = 0x400;
// The most a leg may hold, and what a leg holds at least.
constexpr int kStrategyLegMaxQuantity = 1000;
constexpr int kStrategyLegMinQuantity = 1;
// The trade kinds of futures and option legs.
constexpr int kStrategyTradeKindFutures = 5;
constexpr int kStrategyTradeKindOption = 6;

// The position effect a new leg starts with: an option leg 2; a futures leg 3 when the futures price setting
// presets it (flag 0x4 on, mode 0x2 on and 0x1 off), else 2.
int NewLegOpenClose(const CTradePriceSetting* setting, bool option);
// Fills a new leg: strategy flag, deal and trade kinds of its market, side, quantity at least 1, the position
// effect above, condition IOC and a limit price.
void InitStrategyLeg(COrder* order, const std::string& symbol, const std::string& name, char side, bool option,
                     int quantity, const CTradePriceSetting* setting);

// The conditions a price type offers, in order: ROD only for a limit price, then IOC and FOK.
std::vector<char> ConditionChoices(int priceKind);
// The leg takes a price type chosen in its price cell: market clears the price and turns ROD into IOC; limit
// takes the current price and ROD.
void ApplyLegPriceKind(COrder* order, int priceKind);
// A quantity typed into the cell, held to 1..1000.
int ClampLegQuantity(int quantity);
// Whether a leg's contract stays what it is: its extended attribute 3 (read from its third character on) holds
// the items V7, V5 and V6 together.
bool IsFixedLegContract(const CStockKey* key);
// The quantity multiplier: 1 resets to 1, any other multiplies, at most 1000.
int MultiplyLegQuantity(int quantity, int multiplier);

// Whether a contract may be a strategy leg: an option (type 9) of the TXO or TXON class, or a futures contract
// (type 6) of FITX, FIMTX, FITXN or FIMTXN, the class read from the trading model's contract tables.
bool IsStrategyClass(int symbolType, const std::string& classCode);

// The leg a kept strategy takes of an order: signed quantity (sold negative) and price (the current price of a
// market order).
int StrategyUnitVolume(const COrder& order);
double StrategyUnitPrice(const COrder& order);
// Records the legs as kept strategies of the store, dated today (yyyymmdd): legs of one group text make one
// strategy, every leg without a group text one of its own; the keys of the strategies made, in order.
std::vector<std::string> RecordLegsToStore(const std::vector<const COrder*>& legs, int date, CStrategyMgr* store);

// One open position as the open-interest answer gives it: single contracts (kind 5 or 6) have one symbol and
// side, combinations two.
struct StrategyPosition {
  int kind = 5;
  std::string symbol, symbol2;
  int side = 1, side2 = 1;  // 1 buy
  int quantity = 0;
};
// Positions of the same kind and contracts with the same sides add their quantities; others stay in order.
std::vector<StrategyPosition> MergePositions(const std::vector<StrategyPosition>& positions);

// ---- the positions the kept strategies need ----

// One contract and side: what the account holds of it and what the kept strategies need.
struct PositionCompare {
  std::string symbol;
  char side = kOrderSideBuy;
  int held = 0;
  int needed = 0;
};
// Adds the quantities to the entry of the contract and side, or appends a new entry.
void AddToComparison(std::vector<PositionCompare>* entries, const std::string& symbol, char side, int held,
                     int needed);
// The ground of an entry's two quantity cells: light yellow when the account holds less than the strategies
// need, light green when it holds more; FALSE (the report's own ground) when both agree.
constexpr COLORREF kCompareHeldShort = RGB(245, 251, 183);
constexpr COLORREF kCompareHeldOver = RGB(182, 252, 184);
bool ComparisonColour(const PositionCompare& entry, COLORREF* colour);

// ---- following kept strategies ----

// One leg of a followed strategy: its contract, signed quantity (sold negative), entry and current price and the
// contract's multiplier (money per point).
struct TrackedLeg {
  std::string symbol;
  int volume = 0;
  double entry = 0;
  double current = 0;
  double multiplier = 1;
};
// The strategy's profit or loss: the sum of multiplier x (current - entry) x signed quantity.
double StrategyProfitLoss(const std::vector<TrackedLeg>& legs);
// The colours of a result against its target and stop loss: red at or past the target, light red from 80 % of
// it, dark green at or past the stop loss, light green from 80 % of it; kTrackDefaultColor for the report's own.
constexpr unsigned long kTrackDefaultColor = 0xFFFFFFFFul;
struct TrackColors {
  unsigned long text = kTrackDefaultColor;
  unsigned long ground = kTrackDefaultColor;
};
TrackColors ProfitLossColors(double target, double stopLoss, double result);
// The state a result is in: near or past the target, near or past the stop loss, no target and stop set, none.
enum class TrackStatus { kNone, kNearTarget, kNearStopLoss, kNoLimits };
TrackStatus ProfitLossStatus(double target, double stopLoss, double result);
// The legs sent again: as kept, or reversed to close them (every side swapped). FALSE, and nothing, when a leg
// has a side other than buy or sell.
bool StrategyOrdersToSend(const std::vector<COrder>& legs, bool reverse, std::vector<COrder>* out);

// ---- moving strikes ----

// The option of the same call or put kind at the nearest strike beyond the contract's in its list (up: the next
// higher, down: the next lower); null when the contract already stands at the last strike of its kind that way.
CSymbolInfoFutOpt* NextStrike(const COptSymbolList& list, const CSymbolInfoFutOpt& contract, bool up);
