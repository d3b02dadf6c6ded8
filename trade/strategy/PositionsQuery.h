#pragma once
// The open futures and options positions of an account, as the strategy views ask the broker for them: the
// open-interest query record of a trade service's trading date, and the answer read into positions.

#include <string>
#include <vector>

#include "ext/trade/TradeRecords.h"
#include "trade/strategy/StrategyDealRules.h"

class ITSResult;

// The position kinds and sides of the answer.
constexpr int kPositionSingle = 5;
constexpr int kPositionCombination = 3;
constexpr int kPositionBuy = 1;
constexpr int kPositionSell = 2;

// The query record for the service's futures trading date (today when the login service tells none).
HVP_TFX_QUERYOI_INFO OpenInterestQueryRecord(const std::string& tsid);
// The answer's positions in its order; FALSE when the result is no open-interest answer.
BOOL ReadOpenInterest(ITSResult* result, std::vector<StrategyPosition>* positions);
