// The cross-rate table's cells: the direction flags, the mid with the reference price standing in, the
// quotients, a symbol without a key keeping the others' places, and a tick that changes only its row and column
// with marks that end three seconds after the change.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "controls/FXTableBuf.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"

namespace fxtablebuftest {

// A key with a bid, an ask and a reference price as the feed sets them (a text per price; 0 for missing).
std::unique_ptr<CStockKey> Quote(double bid, double ask, double reference) {
  auto key = std::make_unique<CStockKey>();
  const auto set = [&](int field, double value) {
    if (value != 0) key->SetField(field, static_cast<int>(std::lround(value * 10000)), StrFormat("%.4f", value));
  };
  set(kFieldBid, bid);
  set(kFieldAsk, ask);
  set(kFieldReference, reference);
  return key;
}

std::string Text(const CFXTableBuf& buf, int row, int column) {
  const CFXTableBufItem* cell = buf.GetCell(row, column);
  return cell != nullptr ? cell->text : "(none)";
}

TEST(FXTableBufTest, TheMidFallsBackToTheReferencePrice) {
  struct Row {
    double bid, ask, reference, mid;
  } const kRows[] = {
      {1.0840, 1.0844, 1.0800, 1.0842},  // both sides
      {0, 0, 7.8125, 7.8125},            // neither side: the reference price for both
      {0, 149.40, 149.00, 149.20},       // a missing bid takes the reference price
      {-1, 149.40, 149.00, 149.20},      // so does one not above 0
      {1.2670, 0, 0, 1.2670},            // one side and no reference: that side
      {0, 0, 0, kFXNoValue},             // nothing at all
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.bid << "/" << row.ask << "/" << row.reference);
    std::unique_ptr<CStockKey> key = Quote(row.bid, row.ask, row.reference);
    if (row.bid < 0) key->SetField(kFieldBid, -10000, "-1.0000");
    EXPECT_NEAR(CFXTableBuf::MidOf(key.get()), row.mid, 1e-9);
  }
  EXPECT_EQ(CFXTableBuf::MidOf(nullptr), kFXNoValue);
}

TEST(FXTableBufTest, TheFlagsGiveTheMidInRowZeroOrColumnZeroAndTheOtherCellsAreQuotients) {
  // Base: the dollar. Euro quoted in dollars ("f"), yen per dollar ("t").
  std::unique_ptr<CStockKey> euro = Quote(1.08, 1.08, 0);
  std::unique_ptr<CStockKey> yen = Quote(150, 150, 0);
  CFXTableBuf buf;
  buf.SetSymbols({euro.get(), yen.get()}, {"f", "t"});
  buf.Build();
  ASSERT_EQ(buf.GetColumnCount(), 3);
  struct Row {
    int row, column;
    double value;  // 0: no rate
    const char* text;
  } const kRows[] = {
      {0, 0, 1, "1"},           {1, 1, 1, "1"},         {2, 2, 1, "1"},
      {1, 0, 1.08, "1.0800"},   // a euro in dollars: the "f" mid in column 0
      {0, 1, 1 / 1.08, "0.9259"},  // a dollar in euros: its inverse in row 0
      {0, 2, 150, "150.0000"},  // a dollar in yen: the "t" mid in row 0
      {2, 0, 1 / 150.0, "0.0067"},  // a yen in dollars: the inverse in column 0
      {1, 2, 162, "162.0000"},  // a euro in yen: (0, 2) / (0, 1)
      {2, 1, 1 / 162.0, "0.0062"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.row << "," << row.column);
    const CFXTableBufItem* cell = buf.GetCell(row.row, row.column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text, row.text);
    EXPECT_NEAR(cell->value, row.value, 1e-9);
    EXPECT_FALSE(cell->changed) << "a built cell is not marked";
  }
  EXPECT_EQ(buf.GetCell(3, 0), nullptr);
  EXPECT_EQ(buf.GetCell(0, -1), nullptr);
}

TEST(FXTableBufTest, MissingRatesAndAMissingKeyShowDashesWhileTheOthersKeepTheirFlags) {
  std::unique_ptr<CStockKey> euro = Quote(1.08, 1.08, 0);
  std::unique_ptr<CStockKey> empty = Quote(0, 0, 0);
  std::unique_ptr<CStockKey> yen = Quote(150, 150, 0);
  // The second symbol's key could not be made: it keeps its place, so the yen keeps its "t".
  CFXTableBuf buf;
  buf.SetSymbols({euro.get(), nullptr, yen.get(), empty.get()}, {"f", "f", "t", "f"});
  buf.Build();
  EXPECT_EQ(buf.GetKey(2), nullptr);
  EXPECT_EQ(buf.GetKey(3), yen.get());
  EXPECT_EQ(Text(buf, 0, 3), "150.0000") << "the yen's own flag";
  EXPECT_EQ(Text(buf, 1, 3), "162.0000");
  for (int i = 0; i <= 4; ++i) {
    SCOPED_TRACE(i);
    // The missing key's row and column, its diagonal included.
    EXPECT_EQ(Text(buf, 2, i), "--");
    EXPECT_EQ(Text(buf, i, 2), "--");
    // A symbol without any price: only its diagonal has a value.
    EXPECT_EQ(Text(buf, 4, i), i == 4 ? "1" : "--");
    EXPECT_EQ(Text(buf, i, 4), i == 4 ? "1" : "--");
  }
  EXPECT_EQ(buf.GetCell(4, 0)->value, kFXNoValue);

  // No configuration: the base alone.
  CFXTableBuf none;
  none.SetSymbols({}, {});
  none.Build();
  EXPECT_EQ(none.GetColumnCount(), 1);
  EXPECT_EQ(Text(none, 0, 0), "1");
}

TEST(FXTableBufTest, ATickChangesOnlyItsRowAndColumnAndTheMarkEndsAtTheChangeTimePlusThree) {
  std::vector<std::unique_ptr<CStockKey>> keys;
  std::vector<const CStockKey*> pointers;
  for (double mid : {1.08, 150.0, 1.27}) {
    keys.push_back(Quote(mid, mid, 0));
    pointers.push_back(keys.back().get());
  }
  CFXTableBuf buf;
  buf.SetSymbols(pointers, {"f", "t", "f"});
  buf.Build();
  std::vector<std::string> before;
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c <= 3; ++c) before.push_back(Text(buf, r, c));

  constexpr std::int64_t kNow = 1000;
  keys[1]->SetField(kFieldBid, 1200000, "120.0000");
  keys[1]->SetField(kFieldAsk, 1200000, "120.0000");
  const std::vector<CFXTableBuf::Cell> changed = buf.UpdateSymbol(2, kNow);
  // Column 2 from row 0 down, then row 2 (its diagonal stays "1").
  const std::vector<CFXTableBuf::Cell> expected = {{0, 2}, {1, 2}, {3, 2}, {2, 0}, {2, 1}, {2, 3}};
  EXPECT_EQ(changed, expected);
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c <= 3; ++c) {
      const CFXTableBufItem* cell = buf.GetCell(r, c);
      const bool inCross = (r == 2 || c == 2) && r != c;
      EXPECT_EQ(cell->changed, inCross) << r << "," << c;
      EXPECT_EQ(cell->text != before[static_cast<size_t>(r * 4 + c)], inCross) << r << "," << c;
      if (inCross) {
        EXPECT_EQ(cell->stamp, kNow + 1);
      }
    }
  EXPECT_EQ(Text(buf, 0, 2), "120.0000");
  // The same quote again changes nothing.
  EXPECT_TRUE(buf.UpdateSymbol(2, kNow + 1).empty());

  EXPECT_TRUE(buf.ExpireMarks(kNow + 2).empty()) << "still marked two seconds on";
  EXPECT_EQ(buf.ExpireMarks(kNow + 3).size(), expected.size());
  EXPECT_FALSE(buf.GetCell(0, 2)->changed);
  EXPECT_TRUE(buf.ExpireMarks(kNow + 4).empty());

  // A reset leaves new cells of the same size.
  buf.ResetCells();
  EXPECT_EQ(buf.GetColumnCount(), 4);
  EXPECT_EQ(Text(buf, 0, 0), "--");
  EXPECT_EQ(buf.GetCell(0, 0)->stamp, 0);
}

}  // namespace fxtablebuftest
