// The exchange's text pages: the screen's size and encoding, its values as the market stands, the fields a trade
// changes, the directory and the attribute that names a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimTextPages.h"

namespace simtextpages_test {

// Renders securities as text screens and checks the bytes, the differences between two screens and
// the lookup of pages by number. A page is one Big5 byte string without line breaks, so a row is
// found by its offset, row times columns, and is cut before it is converted to UTF-8; a character
// split by the cut would then show up as the replacement character. Each test advances or builds a
// market of its own, with the same seed and start, before it asks for pages.
std::string PageRow(const std::string& page, int row) {
  return ToUtf8(page.substr(static_cast<size_t>(row * kSimTextPageColumns), kSimTextPageColumns), CodePage::Big5);
}

TEST(SimTextPagesTest, APageIsAFixedScreenOfTheSecuritysQuote) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  m.SetRate(50);
  m.Advance(5 * 60 * 1000, nullptr);
  const SimSymbol& s = *m.Universe().Find("0005.HK");
  const std::string page = SimTextPageText(m, s);
  // Must hold before rows are cut: substr throws when a row would start beyond the end of a
  // shorter page.
  ASSERT_EQ(page.size(), static_cast<size_t>(kSimTextPageLength));
  // Every row is whole Big5: no character runs over a row's end.
  for (int row = 0; row < kSimTextPageRows; ++row)
    EXPECT_EQ(PageRow(page, row).find("\xEF\xBF\xBD"), std::string::npos) << row;
  EXPECT_NE(PageRow(page, 0).find("0005.HK  匯豐控股"), std::string::npos) << PageRow(page, 0);
  const SimQuote q = m.Quote(s);
  ASSERT_GT(q.last, 0);
  char last[32];
  // Prices are integers in units of kSimPriceScale, so the expected text is the scaled value with
  // as many decimals as the symbol shows.
  std::snprintf(last, sizeof last, "%.*f", s.decimals, static_cast<double>(q.last) / kSimPriceScale);
  EXPECT_NE(PageRow(page, 3).find(last), std::string::npos) << PageRow(page, 3);
  // The same market gives the same page.
  EXPECT_EQ(SimTextPageText(m, s), page);
}

TEST(SimTextPagesTest, TradesChangeOnlyTheValueFields) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  m.SetRate(200);
  m.Advance(60 * 1000, nullptr);
  const SimSymbol& s = *m.Universe().Find("0700.HK");
  const std::string before = SimTextPageText(m, s);
  // The clock then moves a second at a time until this count changes, so the second page follows
  // at least one new trade.
  const size_t trades = m.Ticks(s).size();
  while (m.Ticks(s).size() == trades) m.Advance(1000, nullptr);
  const std::string after = SimTextPageText(m, s);
  const std::vector<SimTextField> changed = SimTextPageChanges(before, after);
  ASSERT_FALSE(changed.empty());
  // Bytes outside the changed fields stay as they were; inside them the new page's bytes stand.
  std::string patched = before;
  for (const SimTextField& f : changed) {
    EXPECT_GE(f.position, 0);
    EXPECT_LE(f.position + f.length, kSimTextPageLength);
    // Old and new bytes have the same length, so the page keeps its size and the positions of
    // later fields stay valid.
    patched.replace(static_cast<size_t>(f.position), static_cast<size_t>(f.length), after,
                    static_cast<size_t>(f.position), static_cast<size_t>(f.length));
  }
  // A byte that changed outside the reported fields would still have its old value here and break
  // the equality.
  EXPECT_EQ(patched, after);
  EXPECT_TRUE(SimTextPageChanges(after, after).empty());
}

TEST(SimTextPagesTest, DirectoryAndAttributesNameTheHongKongPages) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  const auto directory = SimTextPageDirectory(m.Universe(), kSimExchHK);
  ASSERT_EQ(directory.size(), 1u);
  ASSERT_FALSE(directory[0].subGroups.empty());
  std::vector<std::string> listed;
  for (const SimTextGroup& sub : directory[0].subGroups) listed.insert(listed.end(), sub.symbols.begin(), sub.symbols.end());
  EXPECT_NE(std::find(listed.begin(), listed.end(), "0005.HK"), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "HSI.HK"), listed.end());
  EXPECT_TRUE(SimTextPageDirectory(m.Universe(), 1).empty());

  const SimSymbol& hsbc = *m.Universe().Find("0005.HK");
  const int id = SimTextPageId(hsbc);
  EXPECT_GT(id, 0);
  // Compares addresses: the number must lead back to the universe's own symbol, not just to one
  // with an equal id.
  EXPECT_EQ(SimTextPageSymbol(m.Universe(), id), &hsbc);
  EXPECT_EQ(SimTextPageAttr(hsbc), "V1=" + std::to_string(id) + ";V2=30;V3=80;V4=23");
  const SimSymbol& tsmc = *m.Universe().Find("2330.TW");
  EXPECT_EQ(SimTextPageId(tsmc), 0);
  // A security without a page has number 0, and the number one past its index must not find it
  // either.
  EXPECT_EQ(SimTextPageSymbol(m.Universe(), tsmc.index + 1), nullptr);
  EXPECT_TRUE(SimTextPageAttr(tsmc).empty());
}

}  // namespace simtextpages_test
