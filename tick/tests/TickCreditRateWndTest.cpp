// The Hong Kong page's credit-rate strip in a tick pane (offscreen): the records of the newest date in turn on
// the page's slow timer, what a record shows and in which font, and the dates it can print.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickCreditRateWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace tickcreditrate_test {

using Rows = std::vector<std::vector<std::string>>;
using Shown = CTickCreditRateWnd::ShownText;
constexpr int kText = CTickCreditRateWnd::kFontText;
constexpr int kDigits = CTickCreditRateWnd::kFontDigits;

class TickCreditRateWndTest : public TickHostTest {
 protected:
  CTickCreditRateWnd* StripOn(const Rows& rows, const std::vector<long>& dates) {
    // One page at a time: the case before leaves its page.
    if (page && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    page.reset();
    CQuoteStore::SetDBItems(kHostHongKong, HQ_DB_CREDIT_RATES, "", rows, dates);
    OpenWith(RUNTIME_CLASS(CTickCreditRateWnd), kHostHongKong);
    auto* wnd = dynamic_cast<CTickCreditRateWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    wnd->MoveWindow(CRect(0, 0, 420, 24));
    wnd->OnSymbolChanged();
    return wnd;
  }
  static std::vector<int> Rotate(CTickCreditRateWnd& wnd, int times) {
    std::vector<int> shown;
    for (int i = 0; i < times; ++i) {
      wnd.OnCycleTimer();
      shown.push_back(wnd.GetCurrentRecord());
    }
    return shown;
  }
};

TEST_F(TickCreditRateWndTest, TheRecordsOfTheNewestDateTakeTurns) {
  struct Case {
    const char* name;
    std::vector<long> dates;
    std::vector<int> latest;
    std::vector<int> rotation;
  };
  const Case cases[] = {
      {"an earlier, then two later", {20261215, 20261216, 20261216}, {1, 2}, {1, 2, 1, 2}},
      {"the newest first", {20261216, 20261201, 20261216}, {0, 2}, {0, 2, 0, 2}},
      {"one newest", {20261201, 20261216, 20261202}, {1}, {1, 1, 1}},
      {"all of one day", {20261216, 20261216, 20261216}, {0, 1, 2}, {0, 1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rows rows(c.dates.size(), std::vector<std::string>{"滙豐融資", "60", "5.25"});
    CTickCreditRateWnd* wnd = StripOn(rows, c.dates);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->GetLatestRecords(), c.latest);
    EXPECT_EQ(wnd->GetLatestDate(), "20261216");
    EXPECT_EQ(wnd->GetCurrentRecord(), 0) << "the first record until the timer turns";
    EXPECT_EQ(Rotate(*wnd, static_cast<int>(c.rotation.size())), c.rotation);
    // A reload starts the turns over.
    wnd->OnSymbolChanged();
    EXPECT_EQ(wnd->GetCurrentRecord(), 0);
    EXPECT_EQ(Rotate(*wnd, 1), std::vector<int>{c.rotation[0]});
  }
}

TEST_F(TickCreditRateWndTest, ARecordShowsItsDateAndTextsInTheirFonts) {
  struct Case {
    const char* name;
    std::vector<std::string> record;
    std::vector<Shown> shown;
  };
  const Case cases[] = {
      {"three texts show two", {"中銀證券", "1.25", "remark"}, {{"2026/12/16", kDigits}, {"中銀證券", kText}, {"1.25", kDigits}}},
      {"two texts show both", {"0.5", "65"}, {{"2026/12/16", kDigits}, {"0.5", kText}, {"65", kDigits}}},
      {"a word reads as 0", {"abc"}, {{"2026/12/16", kDigits}, {"abc", kText}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTickCreditRateWnd* wnd = StripOn({c.record}, {20261216});
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->GetShownTexts(), c.shown);
  }
  // A record of too many texts shows its date alone.
  CTickCreditRateWnd* wnd = StripOn({std::vector<std::string>(501, "7")}, {20261216});
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetRecord(0), nullptr);
  EXPECT_EQ(wnd->GetShownTexts(), (std::vector<Shown>{{"2026/12/16", kDigits}}));
}

// The caption and each text stand apart on the strip: the runs of drawn columns, split where at least most of the
// strip's gap is blank, are the caption and the shown texts, one each (the caption ran into the date).
TEST_F(TickCreditRateWndTest, TheCaptionAndEachTextAreDrawnApart) {
  CTickCreditRateWnd* wnd = StripOn({{"中銀證券", "70"}}, {20261216});
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(wnd->GetShownTexts().size(), 3u);
  CRect client;
  wnd->GetClientRect(&client);
  CBitmap bitmap;
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr) && bitmap.CreateScreenBitmap(client.Width(), client.Height()));
  CBitmap* old = dc.SelectObject(&bitmap);
  wnd->DrawBackground(&dc, 1);
  const COLORREF back = wnd->GetColorSet()->GetColor(20);
  const int inset = CTickCreditRateWnd::kInset;
  int runs = 0, blank = CTickCreditRateWnd::kTextGap;
  for (int x = inset; x < client.Width() - inset; ++x) {
    bool ink = false;
    for (int y = inset + 1; y < client.Height() - inset - 1 && !ink; ++y) ink = dc.GetPixel(x, y) != back;
    if (ink && blank >= CTickCreditRateWnd::kTextGap - 3) ++runs;
    blank = ink ? 0 : blank + 1;
  }
  dc.SelectObject(old);
  EXPECT_EQ(runs, 4) << "the caption and three texts";
}

TEST_F(TickCreditRateWndTest, AReloadShowsPlaceholdersUntilItsPaint) {
  CTickCreditRateWnd* wnd = StripOn({{"恒生銀行", "70", "6.10"}, {"東亞證券", "55", "4.80"}}, {20261215, 20261216});
  ASSERT_NE(wnd, nullptr);
  wnd->m_bBlankNextPaint = TRUE;
  EXPECT_EQ(wnd->GetShownTexts(), (std::vector<Shown>{{"--", kDigits}, {"--", kText}, {"--", kDigits}}));
  EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / "credit-rate-reload-unit.png").string()));
  EXPECT_FALSE(wnd->m_bBlankNextPaint) << "the paint clears it";
  wnd->OnCycleTimer();
  EXPECT_EQ(wnd->GetShownTexts(), (std::vector<Shown>{{"2026/12/16", kDigits}, {"東亞證券", kText}, {"55", kDigits}}));
  EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / "credit-rate-unit.png").string()));
  EXPECT_FALSE(LoadString(CTickCreditRateWnd::kStrCaption).empty());
}

TEST(TickCreditRateDateTest, OnlyEightDigitDatesPrint) {
  const struct {
    long date;
    const char* text;
  } rows[] = {{20261216, "2026/12/16"}, {19991231, "1999/12/31"}, {2026121, ""}, {202612160, ""}, {0, ""}, {-20261216, ""}};
  for (const auto& r : rows) EXPECT_EQ(CTickCreditRateWnd::FormatDate(r.date), r.text) << r.date;
}

}  // namespace tickcreditrate_test
