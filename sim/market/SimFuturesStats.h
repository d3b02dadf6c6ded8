#pragma once
// The order statistics of a futures or options contract as quote fields, the figures the bid/ask detail table of
// a contract shows, worked out from the newest entry of the contract's order totals (series 2) and its derived
// orders (fields 194 and 196), so that they follow the market:
//
// | field | value                                                                          |
// |-------|--------------------------------------------------------------------------------|
// | 40-43 | series 2's newest bid-order volume and count, ask-order volume and count       |
// | 115   | 40 - 42, the sides' difference of order volume                                 |
// | 116   | 41 - 43, their difference of order count                                       |
// | 117   | the average bid order, 40 / 41 in 1/100 of a contract (0 without an order)     |
// | 118   | the average ask order, 42 / 43 in 1/100                                        |
// | 120   | 117 - 118                                                                      |
// | 122   | the derived (spread) orders' bid quantity now, field 194                       |
// | 123   | their ask quantity, field 196                                                  |
// | 311   | 122 - 123                                                                      |
// | 37    | futures only: the open interest, the contracts open after the day's trades so far: a seeded     |
// |       | figure for the day before (5000 to 24999 by id) plus half the outer less the inner volume, never |
// |       | below 0                                                                        |
// | 38    | futures only: 37 less the day before's figure                                  |
//
// Before the first trade the totals are 0 and the derived quantities missing.

#include "sim/market/SimTickFields.h"

// Whether the symbol is a contract with these fields (futures and options).
bool IsSimContractStatsSymbol(const SimSymbol& symbol);
// The fields above now from the contract's series 2 and its quote fields (SimQuoteFields: 194 and 196); empty
// for another symbol.
SimFieldValues SimContractStatFields(const CSimMarket& market, const SimSymbol& symbol, const SimFieldValues& quote);
