// The floating mini chart's price labels: the bid's and the ask's colours for a label of that price, else up,
// down or unchanged against the reference.
#include <gtest/gtest.h>

#include "ta/multichart/MiniZRPriceLabel.h"

namespace {

TEST(MiniZRPriceLabel, TheBidAndAskFirstThenTheReference) {
  struct Case {
    const char* what;
    const char* label;
    const char* bid;
    const char* ask;
    int price, reference;
    bool found;
    int text, back;
  } cases[] = {
      {"the bid", "1040.00", "1040.00", "1045.00", 10400, 10450, true, kMiniLabelBidText, kMiniLabelBidBack},
      {"the ask", "1045.00", "1040.00", "1045.00", 10450, 10450, true, kMiniLabelAskText, kMiniLabelAskBack},
      {"above the reference", "1050.00", "1040.00", "1045.00", 10500, 10450, true, kMiniLabelUp, kMiniLabelBack},
      {"below the reference", "1030.00", "1040.00", "1045.00", 10300, 10450, true, kMiniLabelDown, kMiniLabelBack},
      {"at the reference", "1045.00", "", "", 10450, 10450, true, kMiniLabelUnchanged, kMiniLabelBack},
      {"without a reference", "1050.00", "", "", 10500, 0, false, kMiniLabelUnchanged, kMiniLabelBack},
      {"a missing bid is no match for an empty label", "", "", "1045.00", 0, 10450, true, kMiniLabelDown,
       kMiniLabelBack},
  };
  for (const Case& c : cases) {
    const MiniZRLabelColors colors = MiniZRPriceLabelColors(c.label, c.bid, c.ask, c.price, c.reference, c.found);
    EXPECT_EQ(colors.text, c.text) << c.what;
    EXPECT_EQ(colors.back, c.back) << c.what;
  }
}

}  // namespace
