#pragma once
// Price steps of the quote library: which tick-size table a symbol trades under and the step at a price. The
// tables are the exchanges' own, kept by the simulated market the feed comes from.

// Table codes a symbol's attributes carry; kSpreadTableNone steps by one smallest unit.
constexpr int kSpreadTableNone = 0;
constexpr int kSpreadTableTwStock = 1;
constexpr int kSpreadTableHkStock = 2;
constexpr int kSpreadTableCnStock = 3;
constexpr int kSpreadTableIndex = 4;
constexpr int kSpreadTableTwFutures = 5;
constexpr int kSpreadTableTwOption = 6;
constexpr int kSpreadTableRate = 7;  // the quoted foreign-exchange rates: steps of 0.001
// The currencies of the cross-rate table: 0.0001 below 10, 0.001 below 100, 0.01 from 100.
constexpr int kSpreadTableCurrency = 8;

// The tick size of a table at a price, both integers with `decimals` decimals; at least 1 (one smallest unit).
// An unknown table or a price below 0 steps by 1.
int SpreadTableTickSize(int table, int price, int decimals);
