// The Hong Kong page's time and sales in a tick pane (offscreen): its four columns, times in hours and minutes,
// the narrow gaps and the trades it counts as new.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/QuoteStore.h"
#include "platform/ui/DC.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "tick/hk/TickTSHKModuleWnd.h"
#include "tick/tests/TSTickFeed.h"
#include "tick/tests/TickHostFixture.h"

namespace ticktshk_test {

TEST(TickTSHKTimeTest, OnlyATimeWithSecondsLosesThem) {
  const struct {
    const char* text;
    const char* shown;
  } rows[] = {{"09:31:05", "09:31"}, {"9:31", "9:31"}, {"09:31", "09:31"}, {"0931:05:", "0931:05:"}, {"", ""}};
  for (const auto& r : rows) EXPECT_EQ(CTickTSHKModuleWnd::CutSeconds(r.text), r.shown) << r.text;
}

class TickTSHKModuleWndTest : public TickHostTest {
 protected:
  CTickTSHKModuleWnd* Host(const std::string& symbol, int width) {
    OpenWith(RUNTIME_CLASS(CTickTSHKModuleWnd), symbol);
    auto* list = dynamic_cast<CTickTSHKModuleWnd*>(Hosted());
    EXPECT_NE(list, nullptr);
    if (list != nullptr) list->MoveWindow(CRect(0, 0, width, 200));
    return list;
  }
};

TEST_F(TickTSHKModuleWndTest, AHongKongAndATaiwanStockShowTheSameFourColumns) {
  const std::vector<int> four = {kTSCodeTime, kTSCodePrice, kTSCodeVolume, kTSCodeQuantity};
  for (const char* symbol : {kHostHongKong, kHostListed}) {
    CTickTSHKModuleWnd* list = Host(symbol, 300);
    ASSERT_NE(list, nullptr) << symbol;
    ASSERT_EQ(list->GetColumnCount(), 4) << symbol;
    EXPECT_EQ(std::vector<int>(list->GetColumnCodes(), list->GetColumnCodes() + 4), four) << symbol;
    EXPECT_TRUE(list->IsTickUpdated(kTickFreqTrade)) << "every trade notice counts";
    EXPECT_FALSE(list->IsTickUpdated(kTickFreqTrade + 1));
  }
}

// A trade at 09:31:05 reads 09:31, and the columns take at least their narrowest texts; a narrow window keeps a
// gap of one pixel where the list's own rule keeps ten.
// (A listed stock takes the same column set as a Hong Kong one.)
TEST_F(TickTSHKModuleWndTest, TimesShowHoursAndMinutesInNarrowColumns) {
  const struct {
    int width;
    bool narrow;
  } rows[] = {{120, true}, {600, false}};
  for (const auto& r : rows) {
    if (page && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    page.reset();
    // A closed page's symbol leaves the store with its trades.
    AddTrade(kHostListed, 9 * 3600 + 31 * 60 + 5, 58000, 4);
    AddTrade(kHostListed, 9 * 3600 + 32 * 60 + 40, 58050, 8);
    CTickTSHKModuleWnd* list = Host(kHostListed, r.width);
    ASSERT_NE(list, nullptr);
    list->OnSymbolChanged();
    const auto picture = r.narrow ? std::filesystem::path(::testing::TempDir()) / "vk_hk_ts_narrow.png"
                                  : PictureFolder() / "hk-time-sales-unit.png";
    ASSERT_TRUE(RenderToPng(list, picture.string()));
    ASSERT_EQ(list->GetShownCount(), 2);
    EXPECT_EQ(list->GetCellText(0, kTSCodeTime), "09:31");
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const BOOL scrolling = list->NeedsScroll(&dc);
    const CRect band = list->GetTitleRect(&dc, scrolling);
    int sum = 0;
    for (int c = 0; c < 4; ++c) sum += list->GetColumnWidth(c);
    ASSERT_GT(sum, 0);
    const int gap = list->GetColumnGap(band, list->GetRowAreaRect(&dc, scrolling), 4);
    if (r.narrow) {
      ASSERT_LT(band.Width() - sum, 3 * 10) << "the list's own rule would keep 10";
      EXPECT_EQ(gap, 1);
    } else {
      EXPECT_EQ(gap, std::clamp((band.Width() - sum) / 3, 1, 70));
    }
    EXPECT_EQ(band.left, 3);
    EXPECT_EQ(band.top, 3);
  }
}

}  // namespace ticktshk_test
