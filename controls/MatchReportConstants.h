#pragma once
// Numbers of the order-report lines and their show lists: record types, where each field of a line lies, the
// lengths below which a line is skipped, the list limits and the texts of the market, side and kind codes.

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"

// Record types (the first two characters of a line).
constexpr int kMatchRecordStock = 10;
constexpr int kMatchRecordFuture = 11;

// The shortest line of each kind that is read.
constexpr std::size_t kMatchStockLineMin = 77;
constexpr std::size_t kMatchStockStateLineMin = 128;
constexpr std::size_t kMatchFutureLineMin = 94;

// Limits of the lists: the show list behind the grids, the two lists behind the marquee.
constexpr std::size_t kMatchShowListMax = 300;
constexpr std::size_t kMatchRecentMax = 10;

// The market code of the over-the-counter bond market, whose sides and duplicate key differ.
constexpr int kMatchMarket88 = 88;
constexpr int kMatchMarketKind88 = 4;

// Texts of the language resource module.
constexpr UINT IDS_MATCH_MARKET_PRICE = 37229;  // a price of 0: a market order
constexpr UINT IDS_MATCH_MARKET_1 = 47456;      // markets by index 1..5: 47456 + index - 1
constexpr UINT IDS_MATCH_PLACEHOLDER = 47461;   // the marquee's item when nothing came yet
constexpr UINT IDS_MATCH_EFFECT_0 = 47462;      // position effects '0'..'2'
constexpr UINT IDS_MATCH_SIDE_88_BUY = 47471;
constexpr UINT IDS_MATCH_SIDE_88_SELL = 47472;
constexpr UINT IDS_MATCH_SIDE_BUY = 47473;
constexpr UINT IDS_MATCH_SIDE_SELL = 47474;
constexpr UINT IDS_MATCH_TRADE_KIND_0 = 47475;  // trade kinds '0', '3', '4'
constexpr UINT IDS_MATCH_TRADE_KIND_3 = 47476;
constexpr UINT IDS_MATCH_TRADE_KIND_4 = 47477;
constexpr UINT IDS_MATCH_COND_F = 47478;        // order conditions 'F', 'I', 'R'
constexpr UINT IDS_MATCH_COND_I = 47479;
constexpr UINT IDS_MATCH_COND_R = 47480;
constexpr UINT IDS_MATCH_LEG_BUY = 47481;       // after a spread leg's name
constexpr UINT IDS_MATCH_LEG_SELL = 47482;

// Symbol-table values of a symbol: the date the two reference prices belong to, and the prices.
constexpr int kMatchRefDateValue = kSymbolFieldLimitDate;
constexpr int kMatchRefPrice1Value = kSymbolFieldLimitUp;
constexpr int kMatchRefPrice2Value = kSymbolFieldLimitDown;
