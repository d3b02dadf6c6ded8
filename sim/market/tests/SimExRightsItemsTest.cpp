// The ex-rights and dividend items of the stocks: on the ex-rights day the adjusted history takes the cash
// dividend off, that dividend as a kind-2 item, for some stocks a kind-1 stock dividend before it on the same
// day; none for a stock without such a day or for another kind of symbol; the same for the same seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimExRightsItems.h"
#include "sim/market/SimMarket.h"

namespace {

TEST(SimExRightsItemsTest, TheExRightsDayGivesItsDividendsAndOtherSymbolsNone) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  int single = 0, both = 0, none = 0;
  for (const SimSymbol& s : m.Universe().Symbols()) {
    SCOPED_TRACE(s.id);
    const std::vector<SimExRightsItem> items = SimExRightsItems(m, s);
    const SimExRights ex = m.ExRightsOf(s);
    if (s.kind != SimKind::Stock || ex.date == 0) {
      EXPECT_TRUE(items.empty());
      none += s.kind == SimKind::Stock ? 1 : 0;
      continue;
    }
    ASSERT_GE(items.size(), 1u);
    ASSERT_LE(items.size(), 2u);
    (items.size() == 1 ? single : both)++;
    for (const SimExRightsItem& item : items) {
      ASSERT_EQ(item.texts.size(), 3u);
      EXPECT_EQ(item.date, ex.date);
      EXPECT_EQ(item.texts[0], std::to_string(ex.date));
      EXPECT_LT(item.date, 20261216);
    }
    // The cash item is last and says the dividend the adjusted bars take off.
    const SimExRightsItem& cash = items.back();
    EXPECT_EQ(cash.texts[2], "2");
    const std::string prefix = "現金股利 每股 ";
    ASSERT_EQ(cash.texts[1].rfind(prefix, 0), 0u) << cash.texts[1];
    EXPECT_NEAR(std::atof(cash.texts[1].c_str() + prefix.size()) * kSimPriceScale, static_cast<double>(ex.dividend),
                0.5 * kSimPriceScale / 100);
    if (items.size() == 2) {
      EXPECT_EQ(items[0].texts[2], "1");
      const int shares = std::atoi(items[0].texts[1].c_str() + std::string("無償配股 每千股配 ").size());
      EXPECT_GE(shares, 20);
      EXPECT_LE(shares, 100);
      EXPECT_EQ(shares % 10, 0);
    }
  }
  EXPECT_GT(single, 0);
  EXPECT_GT(both, 0);
  EXPECT_GT(none, 0);
}

TEST(SimExRightsItemsTest, TheSameSeedGivesTheSameItems) {
  CSimMarket a(5, CSimClock::FromLocal(20261216, 100000));
  CSimMarket b(5, CSimClock::FromLocal(20261216, 100000));
  int compared = 0;
  for (const SimSymbol& s : a.Universe().Symbols()) {
    if (s.kind != SimKind::Stock) continue;
    const std::vector<SimExRightsItem> items = SimExRightsItems(a, s);
    EXPECT_EQ(items, SimExRightsItems(b, *b.Universe().Find(s.id))) << s.id;
    compared += items.empty() ? 0 : 1;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
