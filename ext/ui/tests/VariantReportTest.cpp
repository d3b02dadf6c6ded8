// The report with stacked cells on the offscreen platform: the bands of a cell, its caption and its order
// against other cells, the row that grows to its tallest stacked cell, a column fitted to its widest single
// value, the classes made by name, and a picture of the stacked values (stacked-report.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/ui/VeskaReportRecordItemVariant.h"
#include "ext/ui/VeskaVariantReportCtrl.h"
#include "ext/ui/VeskaVariantReportRow.h"
#include "platform/core/Object.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/PictureFolder.h"

namespace variant_report_test {

std::unique_ptr<CVeskaReportRecordItemVariant> Stacked(const std::vector<std::string>& values,
                                                       const std::vector<int>& heights = {}) {
  auto item = std::make_unique<CVeskaReportRecordItemVariant>();
  for (size_t i = 0; i < values.size(); ++i)
    item->AddValue(std::make_unique<CReportRecordItemText>(values[i]), i < heights.size() ? heights[i] : 0);
  return item;
}

TEST(VariantReportItemTest, BandsShareTheCellWhereTheyHaveNoHeightOfTheirOwn) {
  using Bands = std::vector<std::pair<int, int>>;
  const struct {
    std::vector<int> heights;
    int top, height;
    Bands bands;
  } cases[] = {
      {{0, 0, 0}, 0, 60, {{0, 20}, {20, 40}, {40, 60}}},       // three equal bands
      {{-1, 0, -5}, 10, 30, {{10, 20}, {20, 30}, {30, 40}}},   // below 0 counts as none
      {{10, 0, 0}, 0, 50, {{0, 10}, {10, 26}, {26, 42}}},      // a share is the cell over the value count
      {{12, 30, 8}, 5, 40, {{5, 17}, {17, 47}, {47, 55}}},     // own heights, even past the cell
  };
  for (const auto& c : cases) {
    const auto item = Stacked({"a", "b", "c"}, c.heights);
    EXPECT_EQ(item->BandsOf(c.top, c.height), c.bands) << c.heights[0] << "," << c.heights[1];
  }
  EXPECT_TRUE(Stacked({})->BandsOf(0, 30).empty());
  // An empty value of no height takes no room (the row was measured without it); with a height it keeps it.
  EXPECT_EQ(Stacked({"", "", "c"})->BandsOf(0, 18), (Bands{{0, 0}, {0, 0}, {0, 18}}));
  EXPECT_EQ(Stacked({"a", "", "c"}, {0, 6, 0})->BandsOf(0, 30), (Bands{{0, 10}, {10, 16}, {16, 26}}));
  EXPECT_EQ(Stacked({"", ""})->BandsOf(0, 18), (Bands{{0, 0}, {0, 0}}));
  const auto item = Stacked({"a", "b"}, {7, 0});
  EXPECT_EQ(item->GetValueHeight(0), 7);
  EXPECT_EQ(item->GetValueHeight(2), 0);
  EXPECT_EQ(item->GetValue(2), nullptr);
  ASSERT_NE(item->GetValue(1), nullptr);
  EXPECT_EQ(item->GetValue(1)->GetCaption(), "b");
}

TEST(VariantReportItemTest, TheCaptionJoinsEveryValueAndSeveralValuesCompareFirst) {
  EXPECT_EQ(Stacked({"23.45", "", "+0.15"})->GetCaption(), "23.45\n\n+0.15");
  EXPECT_EQ(Stacked({})->GetCaption(), "");
  const CReportRecordItemText plain("23.45");
  const auto one = Stacked({"b"});
  const auto other = Stacked({"a"});
  const auto several = Stacked({"a", "b"});
  EXPECT_EQ(one->Compare(plain), -1) << "not a stacked cell";
  EXPECT_EQ(one->Compare(*several), -1) << "a cell of several values";
  EXPECT_EQ(several->Compare(*several), -1);
  EXPECT_GT(one->Compare(*other), 0) << "one value each: their captions' order";
  EXPECT_LT(other->Compare(*one), 0);
  EXPECT_EQ(one->Compare(*Stacked({"b"})), 0);
  EXPECT_GT(Stacked({"c", "d"})->Compare(*one), 0) << "several against one value: the captions' order";
}

TEST(VariantReportItemTest, TheClassesAreMadeByTheirNames) {
  REGISTER_RUNTIME_CLASS(CVeskaVariantReportCtrl);
  REGISTER_RUNTIME_CLASS(CVeskaVariantReportRow);
  REGISTER_RUNTIME_CLASS(CVeskaReportRecordItemVariant);
  for (const char* name : {"CVeskaVariantReportCtrl", "CVeskaVariantReportRow", "CVeskaReportRecordItemVariant"}) {
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(name));
    ASSERT_NE(made, nullptr) << name;
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, name);
  }
  std::unique_ptr<CObject> control(CRuntimeClass::CreateObject("CVeskaVariantReportCtrl"));
  EXPECT_TRUE(control->IsKindOf("CWnd"));
  EXPECT_NE(dynamic_cast<CKvtReportCtrl*>(control.get()), nullptr);
}

constexpr int kNameItem = 0;
constexpr int kQuoteItem = 1;
constexpr COLORREF kPriceColor = RGB(200, 0, 0);
constexpr COLORREF kChangeColor = RGB(0, 140, 0);
constexpr COLORREF kVolumeColor = RGB(0, 0, 200);
constexpr int kHueMargin = 60;

class VariantReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create("Frame", "stacked report", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 420, 260),
                            nullptr, 0));
    ASSERT_TRUE(report.Create(WS_BORDER, CRect(0, 0, 400, 240), &host, CKvtReportCtrl::kControlId));
    report.AddColumn(std::make_unique<CReportColumn>(kNameItem, "Name", 120, FALSE, TRUE));
    report.AddColumn(std::make_unique<CReportColumn>(kQuoteItem, "Quote", 160, FALSE, TRUE));
  }
  void AddRow(const std::string& name, std::unique_ptr<CReportRecordItem> quote) {
    auto record = std::make_unique<CReportRecord>();
    record->AddItem(std::make_unique<CReportRecordItemText>(name));
    record->AddItem(std::move(quote));
    report.AddRecord(std::move(record));
  }
  static std::unique_ptr<CVeskaReportRecordItemVariant> Quote() {
    auto item = std::make_unique<CVeskaReportRecordItemVariant>();
    const struct {
      const char* text;
      COLORREF color;
    } values[] = {{"1045.00", kPriceColor}, {"+15.00", kChangeColor}, {"23456", kVolumeColor}};
    for (const auto& v : values) {
      auto value = std::make_unique<CReportRecordItemText>(v.text);
      value->SetTextColor(v.color);
      item->AddValue(std::move(value), 0);
    }
    return item;
  }
  CRect Cell(int row, int column) {
    CRect rect;
    EXPECT_TRUE(report.GetCellRect(row, column, &rect));
    return rect;
  }

  CWnd host;
  CVeskaVariantReportCtrl report;
};

// A row with a stacked cell is as tall as its non-empty values need; a plain row keeps the standard height. The
// values draw each in its band, in its own colour.
TEST_F(VariantReportTest, ARowGrowsToItsStackedCellAndEachValueDrawsInItsBand) {
  AddRow("2330.TW", Quote());
  AddRow("2317.TW", std::make_unique<CReportRecordItemText>("123.50"));
  AddRow("2454.TW", Stacked({"", "", "980.00"}));
  report.Populate();
  SpinFor(50);
  const CRect stacked = Cell(0, 1), plain = Cell(1, 1), sparse = Cell(2, 1);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int line = dc.GetTextExtent("1045.00").cy;
  EXPECT_EQ(stacked.Height(), 3 * (line + 4)) << "three values of one line and their gaps";
  EXPECT_LT(plain.Height(), stacked.Height());
  EXPECT_EQ(sparse.Height(), std::max(line + 4, plain.Height())) << "empty values take no room";
  EXPECT_EQ(Cell(0, 0).Height(), stacked.Height()) << "the whole row grows";

  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(&report, &picture));
  ASSERT_TRUE(picture.SaveToFile((PictureFolder() / "stacked-report.png").string()));
  CDC shot;
  shot.CreateCompatibleDC(nullptr);
  shot.SelectObject(&picture);
  // Each third of the stacked cell holds text of its own value's colour (red, green, blue: smoothed edges keep
  // the hue) and none of the others'.
  const auto hue = [](COLORREF pixel) {
    const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
    if (r > g + kHueMargin && r > b + kHueMargin) return 0;
    if (g > r + kHueMargin && g > b + kHueMargin) return 1;
    if (b > r + kHueMargin && b > g + kHueMargin) return 2;
    return -1;
  };
  const int band = stacked.Height() / 3;
  for (int b = 0; b < 3; ++b) {
    int counts[3] = {0, 0, 0};
    for (int y = stacked.top + b * band; y < stacked.top + (b + 1) * band; ++y)
      for (int x = stacked.left; x < stacked.right; ++x)
        if (const int c = hue(shot.GetPixel(x, y)); c >= 0) ++counts[c];
    for (int c = 0; c < 3; ++c) {
      if (c == b)
        EXPECT_GT(counts[c], 0) << "band " << b;
      else
        EXPECT_EQ(counts[c], 0) << "band " << b << " colour " << c;
    }
  }
}

// A column fits its widest single value (grouped by thousands), never the joined caption; an empty caption
// needs nothing and a width already larger stays.
TEST_F(VariantReportTest, AColumnFitsItsWidestSingleValue) {
  CReportRecord stacked;
  stacked.AddItem(std::make_unique<CReportRecordItemText>("x"));
  stacked.AddItem(Stacked({"1234567", "+0.5", ""}));
  CReportRecord plain;
  plain.AddItem(std::make_unique<CReportRecordItemText>(""));
  plain.AddItem(std::make_unique<CReportRecordItemText>("98765"));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int width = 0;
  report.CalcMaxItemWidth(1, &stacked, width);
  EXPECT_EQ(width, dc.GetTextExtent("1,234,567").cx);
  EXPECT_LT(width, dc.GetTextExtent("1234567\n+0.5\n").cx + dc.GetTextExtent("+0.5").cx);
  width = 0;
  report.CalcMaxItemWidth(1, &plain, width);
  EXPECT_EQ(width, dc.GetTextExtent("98,765").cx);
  width = 0;
  report.CalcMaxItemWidth(0, &plain, width);
  EXPECT_EQ(width, 0) << "an empty caption";
  width = 500;
  report.CalcMaxItemWidth(1, &stacked, width);
  EXPECT_EQ(width, 500);
  width = 3;
  report.CalcMaxItemWidth(7, &stacked, width);
  EXPECT_EQ(width, 3) << "a column outside";
}

}  // namespace variant_report_test
