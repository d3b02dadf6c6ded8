#pragma once
// The open-interest view's merging of a futures account's position entries: entries of the same position
// (trade type, side, contract or legs, currency and offset) become one position with the quantities summed,
// the average prices weighted by them and the figures summed; the order of first appearance is kept.

#include <vector>

#include "ext/trade/Order.h"

// Whether a position's trade type has two legs (options pairs, futures spreads).
bool IsTwoLegPosition(int tradeType);
// Whether two entries are the same position; entries of trade types other than 5, 6, 7, 8 and 10 never are.
bool SamePosition(const COrder& a, const COrder& b);
// Merges the entry into the first same position of the list, else appends it.
void MergeInto(std::vector<COrder>& merged, const COrder& entry);
std::vector<COrder> MergePositions(const std::vector<COrder>& entries);
