#pragma once
// Which items the quote line above a K-line chart shows when its room is short: items claim room in priority
// order and the first that does not fit ends the line, so lower-priority items are left out whole, while the
// order on screen stays fixed.

#include <functional>
#include <vector>

// The items of the quote line (the item codes of the item lists).
constexpr int kQuoteItemSymbol = 2;
constexpr int kQuoteItemOpen = 7;
constexpr int kQuoteItemHigh = 8;
constexpr int kQuoteItemLow = 9;
constexpr int kQuoteItemDate = 47;
constexpr int kQuoteItemClose = 48;
constexpr int kQuoteItemVolume = 51;
constexpr int kQuoteItemChange = 78;

// The items in screen order and in the order they claim room; tick charts have no open, high or low.
const std::vector<int>& QuoteLineScreenOrder(bool tick);
const std::vector<int>& QuoteLinePriorityOrder(bool tick);

// The measure pass: measure(code, x) answers whether the item fits from x and moves x past it. The result is
// the items that fit before the first that did not, in screen order.
std::vector<int> ChooseQuoteLineItems(bool tick, int left, const std::function<bool(int, int&)>& measure);
