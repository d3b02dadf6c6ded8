// The trade reports' paint manager as a unit of its class, with the string table of the source tree loaded as
// start-up loads the installed one: its colours and empty-report words, a heading row as high as its caption
// font needs, and a trade report that takes what it says.

#include "ext/ui/KvtRepPaintMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/UiConstants.h"
#include "platform/ui/Font.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wnd.h"

namespace {

LOGFONT Face(int pixels) {
  LOGFONT lf;
  lf.lfHeight = -pixels;
  lf.lfFaceName = "Noto Sans CJK TC";
  return lf;
}

TEST(KvtRepPaintMgrTest, ColoursWordsAndAHeadingAsHighAsItsCaptionFont) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CKvtRepPaintMgr paint;
  EXPECT_EQ(paint.GetControlBackColor(), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(paint.GetHighlightColor(), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(paint.GetHighlightTextColor(), GetSysColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_FALSE(paint.GetNoItemsText().empty());
  EXPECT_EQ(paint.GetNoItemsText(), LoadString(IDS_KVT_REPORT_NO_ITEMS));
  EXPECT_EQ(paint.GetHeaderHeight(), 0) << "no caption font yet: the style's height";

  int previous = 0;
  for (const int pixels : {12, 16, 24}) {
    SCOPED_TRACE(pixels);
    ASSERT_TRUE(paint.SetFonts(Face(pixels)));
    LOGFONT text, caption;
    paint.GetTextFont().GetLogFont(&text);
    paint.GetCaptionFont().GetLogFont(&caption);
    EXPECT_EQ(text.lfWeight, FW_NORMAL);
    EXPECT_EQ(caption.lfWeight, FW_BOLD) << "the captions are the bold copy";
    EXPECT_EQ(caption.lfHeight, -pixels);
    const int line = CKvtRepPaintMgr::MeasureLine(paint.GetCaptionFont());
    EXPECT_GE(line, pixels);
    EXPECT_EQ(paint.GetHeaderHeight(), line + 2 * kKvtRepHeaderPadding);
    EXPECT_GT(paint.GetHeaderHeight(), previous) << "a larger font, a higher heading";
    previous = paint.GetHeaderHeight();
  }
}

TEST(KvtRepPaintMgrTest, ATradeReportTakesItsHeadingHeightAndHidesTheHeadingWhenTold) {
  CWnd host;
  ASSERT_TRUE(host.Create(std::string(), "host", WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0));
  CKvtReportCtrl report;
  ASSERT_TRUE(report.Create(0, CRect(0, 0, 400, 300), &host, CKvtReportCtrl::kControlId));
  report.AddColumn(std::make_unique<CReportColumn>(0, "商品", 100));
  auto paint = std::make_unique<CKvtRepPaintMgr>();
  ASSERT_TRUE(paint->SetFonts(Face(22)));
  const int expected = paint->GetHeaderHeight();
  report.SetPaintManager(std::move(paint));
  EXPECT_EQ(report.GetHeaderHeight(), expected);
  report.GetPaintManager()->ShowHeader(FALSE);
  report.RedrawControl();
  EXPECT_EQ(report.GetHeaderHeight(), 0);
  host.DestroyWindow();
}

}  // namespace
