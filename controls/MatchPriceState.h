#pragma once
// The colour state of a trade's price in the match views: plain, up, down, or at the day's limit up or down (a
// limit price stands on a block of its own colour), from the price, its change and the two limits.

// 1 plain, 2 up, 3 down, 4 at the limit up, 5 at the limit down.
enum MatchPriceState { kPricePlain = 1, kPriceUp = 2, kPriceDown = 3, kPriceLimitUp = 4, kPriceLimitDown = 5 };

// The first that holds: a price at the limit up; at the limit down without a rise; a rise; a fall; else plain.
// A price below 1 is plain.
int MatchPriceStateOf(int price, int change, int limitUp, int limitDown);
// The colour-table entries of a state's price text and, for the limit states, of the block behind it (-1: none).
int MatchPriceTextColor(int state);
int MatchPriceBackColor(int state);
