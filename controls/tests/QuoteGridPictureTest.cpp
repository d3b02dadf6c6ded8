#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/Grid.h"
#include "controls/QuoteCell.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Screenshot.h"

namespace {

// A small quote grid: symbol id, name, last, change, high, low, volume; each cell drawn as a quote cell.
class PictureGrid : public CGrid {
 public:
  std::vector<CStockKey> keys;
  std::vector<std::string> ids;
  std::vector<int> fields = {1, 2, 48, 78, 49, 50, 51};
  CFontRef font;

  int GetFontHeight() override { return 14; }
  void DrawBackground(CDC& dc, const CRect& rect) override {
    dc.FillSolidRect(rect, GetColorSet()->GetColor(CLR_BACKGROUND));
  }
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override {
    CGridColumn info;
    GetColumnInfo(column, &info);
    dc.FillSolidRect(rect, GetColorSet()->GetColor(CLR_GRID_HEADER_BACK));
    dc.SetTextColor(GetColorSet()->GetColor(CLR_GRID_HEADER_TEXT));
    dc.SetBkMode(TRANSPARENT);
    CFont* old = dc.SelectObject(&font->GetFont());
    CRect r = rect;
    dc.DrawText(info.title, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(old);
  }
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override {
    if (row >= static_cast<int>(keys.size())) return;
    dc.SetBkMode(TRANSPARENT);
    std::string text;
    CRect cell(rect.left + 2, rect.top, rect.right - 2, rect.bottom);
    DrawTickQuoteCell(this, &dc, GetColorSet(), fields[static_cast<size_t>(column)], row,
                      &keys[static_cast<size_t>(row)], &ids, cell, font, rect, text, nullptr, nullptr,
                      QuoteCellOptions());
    dc.FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom),
                     GetColorSet()->GetColor(CLR_GRID_LINE));
  }
};

// Twenty quote rows of the default colour scheme in a frame (symbol id, name, last, change with its triangle,
// high, low, volume; one row at its limit-up price), painted into a memory DC as large as the frame.
class QuoteGridPictureTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 560;
  static constexpr int kHeight = 360;

  void SetUp() override {
    // A unit test of the quote grid without an installation: it loads the source tree's colour resource itself.
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
    ASSERT_TRUE(colors.LoadScheme(0));
    const char* names[] = {"台積電", "鴻海", "聯發科", "台達電", "廣達", "富邦金", "國泰金", "中華電", "聯電", "日月光",
                           "大立光", "統一", "中鋼", "台塑", "南亞", "華碩", "玉山金", "兆豐金", "和碩", "長榮"};
    for (int i = 0; i < 20; ++i) {
      const std::string id = std::to_string(1101 + i * 37) + ".TW";
      table.AddSymbol(id, names[i]);
      table.SetValue(id, kSymAttrCategory, 0);
      table.SetString(id, kSymAttrExchange, "TW");
      CStockKey key(CStockAttr(id, 1, 1));
      key.GetAttr().SetHeaderSize(0);
      key.SetQuoteValid(TRUE);
      const int reference = 5000 + i * 731;
      const int last = i == 3 ? reference + reference / 10 : reference + (i % 5 - 2) * (reference / 100);
      key.SetField(6, reference);
      key.SetField(10, reference + reference / 10);
      key.SetField(11, reference - reference / 10);
      key.SetField(48, last);
      key.SetField(49, last + 20);
      key.SetField(50, last - 30);
      key.SetField(51, 1000 + i * 117);
      key.SetField(82, reference);
      key.SetField(13, reference);
      key.SetField(128, 1);
      key.SetField(5, 0, i == 7 ? "2" : "0");
      const int change = last - reference;
      key.SetField(78, change, std::to_string(change));
      grid.keys.push_back(key);
      grid.ids.push_back(id);
    }
    table.SetAuthorizedExch("TW", TRUE);
    SetColorSymbolTableSource([this] { return &table; });

    ASSERT_TRUE(frame.CreateEx(0, "PictureFrame", "Quotes", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(0, 0, kWidth, kHeight), nullptr, 0));
    grid.font = CFontMgr2::CreateFontRef("Noto Sans CJK TC", 14, FALSE);
    if (!grid.font) grid.font = CFontMgr2::CreateFontRef("DejaVu Sans", 14, FALSE);
    ASSERT_TRUE(grid.font);
    ASSERT_TRUE(grid.Create(&frame, CRect(0, 0, kWidth, kHeight), 1));
    grid.SetColorSet(&colors);
    const char* titles[] = {"代碼", "名稱", "成交", "漲跌", "最高", "最低", "單量"};
    const int widths[] = {80, 80, 70, 80, 70, 70, 80};
    for (int i = 0; i < 7; ++i) grid.AddColumn(titles[i], widths[i]);
    grid.UpdateLayout();
    ASSERT_EQ(grid.GetVisibleRowCount(0), 20);
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight));
    dc.SelectObject(&bitmap);
  }
  void TearDown() override {
    SetColorSymbolTableSource(nullptr);
    grid.DestroyWindow();
    frame.DestroyWindow();
  }
  // The grid painted whole; the DC's pixels.
  std::vector<COLORREF> Paint() {
    grid.Paint(dc);
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  }

  CColorSet colors;
  CSymbolTableMgr table;
  PictureGrid grid;
  CWnd frame;
  CDC dc;
  CBitmap bitmap;
};

TEST_F(QuoteGridPictureTest, TwentyQuoteRowsInTheDefaultColourSet) {
  const std::vector<COLORREF> pixels = Paint();
  // The picture holds rising and falling prices and one limit-up background.
  int up = 0, down = 0, limit = 0;
  for (const COLORREF c : pixels) {
    up += c == colors.GetColor(CLR_UP);
    down += c == colors.GetColor(CLR_DOWN);
    limit += c == colors.GetColor(CLR_LIMIT_UP_BACK);
  }
  EXPECT_GT(up, 20);
  EXPECT_GT(down, 20);
  EXPECT_GT(limit, 20);
  const std::string path = (std::filesystem::current_path() / "quote-grid.png").string();
  ASSERT_TRUE(RenderToPng(&frame, path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

// A text's first drawing blends its glyphs, a later one takes the picture an earlier one kept of it: painted again
// and again, the grid is the same picture, pixel for pixel, its figures beside their change triangles, at its
// edges and on the limit-up background included.
TEST_F(QuoteGridPictureTest, PaintedAgainTheGridIsTheSamePicture) {
  const std::vector<COLORREF> first = Paint();
  for (int paint = 2; paint <= 3; ++paint) {
    const std::vector<COLORREF> again = Paint();
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); ++i) differing += first[i] != again[i];
    EXPECT_EQ(differing, 0u) << "paint " << paint;
  }
  int inked = 0;
  for (const COLORREF c : first) inked += c != colors.GetColor(CLR_BACKGROUND);
  EXPECT_GT(inked, 5000) << "the rows were drawn";
}

}  // namespace
