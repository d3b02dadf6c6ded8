/*
 * Picks the quote line's items in two passes, first accepting codes by priority until one does not
 * fit, then listing the accepted ones in screen order.
 */
#include "ta/kchart/KQuoteLineFit.h"

#include <algorithm>

const std::vector<int>& QuoteLineScreenOrder(bool tick) {
  static const std::vector<int> kFull{kQuoteItemSymbol, kQuoteItemDate,  kQuoteItemOpen,   kQuoteItemHigh,
                                      kQuoteItemLow,    kQuoteItemClose, kQuoteItemVolume, kQuoteItemChange};
  static const std::vector<int> kTick{kQuoteItemSymbol, kQuoteItemDate, kQuoteItemClose, kQuoteItemVolume,
                                      kQuoteItemChange};
  return tick ? kTick : kFull;
}

// Needs the same codes as QuoteLineScreenOrder for either value of tick, since a code in only one
// list is never shown.
const std::vector<int>& QuoteLinePriorityOrder(bool tick) {
  static const std::vector<int> kFull{kQuoteItemSymbol, kQuoteItemDate, kQuoteItemClose, kQuoteItemVolume,
                                      kQuoteItemChange, kQuoteItemOpen, kQuoteItemHigh,  kQuoteItemLow};
  static const std::vector<int> kTick{kQuoteItemSymbol, kQuoteItemDate, kQuoteItemClose, kQuoteItemVolume,
                                      kQuoteItemChange};
  return tick ? kTick : kFull;
}

std::vector<int> ChooseQuoteLineItems(bool tick, int left, const std::function<bool(int, int&)>& measure) {
  std::vector<int> fitting;
  int x = left;
  for (int code : QuoteLinePriorityOrder(tick)) {
    // With room for four items on a full chart, change is refused and ends the pass, leaving
    // symbol, date, close and volume.
    if (!measure(code, x)) break;
    fitting.push_back(code);
  }
  std::vector<int> shown;
  for (int code : QuoteLineScreenOrder(tick)) {
    if (std::find(fitting.begin(), fitting.end(), code) != fitting.end()) shown.push_back(code);
  }
  return shown;
}
