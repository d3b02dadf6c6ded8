#pragma once
// The colours of a price label of the floating mini chart's price axis: the bid's and the ask's own colours for
// a label showing that price, else up, down or unchanged against the reference; colour-set indexes.

#include <string>

struct MiniZRLabelColors {
  int text;
  int back;
};

// The axis' own colours: text 22 on background 20.
constexpr int kMiniLabelText = 22;
constexpr int kMiniLabelBack = 20;
constexpr int kMiniLabelBidBack = 31;
constexpr int kMiniLabelBidText = 347;
constexpr int kMiniLabelAskBack = 33;
constexpr int kMiniLabelAskText = 348;
constexpr int kMiniLabelUp = 28;
constexpr int kMiniLabelDown = 29;
constexpr int kMiniLabelUnchanged = 27;

// label is the label's price text; bid and ask the texts of those prices (empty when missing); reference found
// tells whether the reference price is known.
MiniZRLabelColors MiniZRPriceLabelColors(const std::string& label, const std::string& bid, const std::string& ask,
                                         int price, int reference, bool referenceFound);
