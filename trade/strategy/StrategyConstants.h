#pragma once
// The numbers and names of strategy trading: the symbols the rules watch, the contract series, the quote fields
// and information table they read, and the missing values they answer with.

#include "ext/symbols/FieldNumbers.h"

// The TAIEX option target, the near and next month's futures, the mini futures class.
constexpr const char* kStrategyTarget = "TXO00.TF";
constexpr const char* kStrategyNearRef = "FITXN*1.TF";
constexpr const char* kStrategyNextRef = "FITXN*2.TF";
constexpr const char* kStrategyFuturesClass = "FIMTX00.TF";
// The weekly option classes: underlying "TX", class code neither of these.
constexpr const char* kWeeklyUnderlying = "TX";
constexpr const char* kMonthlyClassCode = "TXO";
constexpr const char* kMonthlyNightClassCode = "TXON";

// Contract series.
constexpr int kSeriesNear = 0;
constexpr int kSeriesNext = 1;
constexpr int kSeriesWeekly = 2;

// The information table of the suggested volatility view and the extended-attribute kind of the week code.
constexpr int kRuleInfoVolView = 28;
constexpr int kRuleExtAttrWeek = 3;

constexpr double kMissingPrice = -2147483648.0;
constexpr int kMissingDays = static_cast<int>(0x80000000u);
constexpr int kNoWeekCode = 6;
constexpr int kMinRemainDays = 7;
constexpr int kVolViewNone = 2;

// The strike ladder: steps of 50 below 3000, 100 below 10000, 200 from there.
constexpr double kLadderLow = 3000;
constexpr double kLadderHigh = 10000;
constexpr double kLadderStepLow = 50;
constexpr double kLadderStepMid = 100;
constexpr double kLadderStepHigh = 200;

// Time classes by days to expiry.
constexpr int kTimeClassFar = 0;   // more than 12 days
constexpr int kTimeClassMid = 1;   // 8 to 12
constexpr int kTimeClassNear = 2;  // 7 or fewer
constexpr int kTimeClassNone = 3;
constexpr int kTimeClassFarFrom = 13;
constexpr int kTimeClassMidFrom = 8;
