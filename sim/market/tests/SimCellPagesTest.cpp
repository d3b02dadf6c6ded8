// The data service's fixed cell pages: which symbols have one, the entry that names it, its records as the market
// stands, the records a trade changes and the template that lays them out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/CodePage.h"
#include "sim/market/SimCellPages.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"

namespace simcellpages_test {

// Reads a symbol's cell page as raw bytes: fixed-length records laid end to end, each holding Big5
// text followed by a two-byte flag. The two helpers decode one record, so the tests can compare
// cells with the quote. The tests cover the way from symbol to page id and back, the records
// before and after a trade, and the template's element ids. The text is read up to its first zero
// byte or the field's full length, so a text that fills the field needs no terminator.
std::string CellText(const std::string& records, SimCell cell) {
  const char* at = records.data() + static_cast<size_t>(cell) * kSimCellRecordLength;
  return ToUtf8(std::string(at, strnlen(at, kSimCellTextBytes)), CodePage::Big5);
}

int CellFlag(const std::string& records, SimCell cell) {
  std::uint16_t flag = 0;
  // Copied bytewise because a record's flag need not lie on an aligned address.
  std::memcpy(&flag, records.data() + static_cast<size_t>(cell) * kSimCellRecordLength + kSimCellTextBytes, 2);
  return flag;
}

TEST(SimCellPagesTest, TaiwanStocksHaveAPageNamedByTheirEntry) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  const struct {
    const char* id;
    bool page;
  } cases[] = {{"2330.TW", true}, {"0005.HK", false}, {"TXF00.TF", false}, {"TSE.TW", false}};
  for (const auto& c : cases) {
    const SimSymbol* s = m.Universe().Find(c.id);
    ASSERT_NE(s, nullptr) << c.id;
    EXPECT_EQ(SimHasCellPage(*s), c.page) << c.id;
    // An id of 0 stands for no page, and looking it up must give null.
    const int id = SimCellPageId(*s);
    EXPECT_EQ(id != 0, c.page) << c.id;
    // Compares addresses, so the lookup has to return the universe's own symbol and not an equal
    // copy.
    EXPECT_EQ(SimCellPageSymbol(m.Universe(), id), c.page ? s : nullptr) << c.id;
    EXPECT_EQ(SimCellPageAttr(*s).empty(), !c.page) << c.id;
  }
  const SimSymbol& tsmc = *m.Universe().Find("2330.TW");
  EXPECT_EQ(SimCellPageAttr(tsmc), "Type=\"1\" V1=\"" + std::to_string(SimCellPageId(tsmc)) + "\" V2=\"64\"");
  // Every page id fits the notification's 16-bit field.
  EXPECT_LT(kSimCellPageFirstId + static_cast<int>(m.Universe().Symbols().size()), 65536);
  // The id just under the first one belongs to no symbol.
  EXPECT_EQ(SimCellPageSymbol(m.Universe(), kSimCellPageFirstId - 1), nullptr);
}

TEST(SimCellPagesTest, RecordsFollowTheQuoteAndATradeChangesOnlyItsRecords) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 100000));
  m.SetRate(200);
  m.Advance(60 * 1000, nullptr);
  const SimSymbol& s = *m.Universe().Find("2330.TW");
  const std::string before = SimCellPageRecords(m, s);
  ASSERT_EQ(before.size(), static_cast<size_t>(kSimCellCount * kSimCellRecordLength));
  EXPECT_EQ(CellText(before, SimCell::Name), s.code + " " + s.name);
  const SimQuote q = m.Quote(s);
  // Without a last price, the text and flag checks below would have nothing to compare.
  ASSERT_GT(q.last, 0);
  EXPECT_EQ(CellText(before, SimCell::Last), SimPriceText(q.last, s.decimals));
  // The flag gives the direction against the previous close: with a close of 1045, a last of 1050
  // is up, 1040 is down and 1045 gives 0.
  EXPECT_EQ(CellFlag(before, SimCell::Last),
            q.last > q.prevClose ? kSimCellFlagUp : q.last < q.prevClose ? kSimCellFlagDown : 0);
  EXPECT_EQ(CellFlag(before, SimCell::Reference), 0);

  const size_t trades = m.Ticks(s).size();
  while (m.Ticks(s).size() == trades) m.Advance(1000, nullptr);
  const std::string after = SimCellPageRecords(m, s);
  const std::vector<std::pair<int, int>> changed = SimCellPageChanges(before, after);
  ASSERT_FALSE(changed.empty());
  // Copies just the reported records onto the old page. A change left out of the list would leave
  // an old record behind, and the result would differ from the new page.
  std::string patched = before;
  for (const auto& [first, count] : changed) {
    // Neighbouring changes are not merged: records 3 and 4 come as (3, 1) and (4, 1), not as (3,
    // 2).
    EXPECT_EQ(count, 1);
    EXPECT_NE(first, static_cast<int>(SimCell::Name)) << "the name never changes";
    const size_t at = static_cast<size_t>(first) * kSimCellRecordLength;
    patched.replace(at, kSimCellRecordLength, after, at, kSimCellRecordLength);
  }
  EXPECT_EQ(patched, after);
  EXPECT_TRUE(SimCellPageChanges(after, after).empty());
}

TEST(SimCellPagesTest, TheTemplateHoldsOneElementPerCellAndNoScript) {
  const std::string xml = SimCellPageTemplateXml();
  EXPECT_EQ(xml.rfind("<FixPage><Template>", 0), 0u);
  EXPECT_EQ(xml.find("<script"), std::string::npos);
  for (int cell = 1; cell <= kSimCellCount; ++cell) {
    char id[32];
    // Ids start at 1 and are padded to three digits, so cell 7 is sought as sp007. The quotes are
    // sought in escaped form, as the template carries them.
    std::snprintf(id, sizeof id, "id=&quot;sp%03d&quot;", cell);
    EXPECT_NE(xml.find(id), std::string::npos) << id;
  }
}

}  // namespace simcellpages_test
