/*
 * Picks the colours by first match: bid, ask, unchanged, then up or down, so a label equal to both
 * bid and ask takes the bid's colours.
 */
#include "ta/multichart/MiniZRPriceLabel.h"

MiniZRLabelColors MiniZRPriceLabelColors(const std::string& label, const std::string& bid, const std::string& ask,
                                         int price, int reference, bool referenceFound) {
  if (!bid.empty() && label == bid) return {kMiniLabelBidText, kMiniLabelBidBack};
  if (!ask.empty() && label == ask) return {kMiniLabelAskText, kMiniLabelAskBack};
  if (!referenceFound || price == reference) return {kMiniLabelUnchanged, kMiniLabelBack};
  return {price > reference ? kMiniLabelUp : kMiniLabelDown, kMiniLabelBack};
}
