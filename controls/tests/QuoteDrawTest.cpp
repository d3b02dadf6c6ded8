// The quote-drawing grid: a grid that only says which field and symbol each cell shows gets its cells drawn by
// the shared quote-cell drawing in its own colour set (a rising price in the up colour, a falling one in the
// down colour).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/QuoteDraw.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

namespace {

// Two symbols in rows, one column of last prices.
class LastPriceGrid : public CQuoteDraw {
 public:
  std::vector<CStockKey> keys;
  std::vector<std::string> ids;
  CFontRef font;

  int GetFontHeight() override { return 14; }
  void DrawBackground(CDC& dc, const CRect& rect) override {
    dc.FillSolidRect(rect, GetColorSet()->GetColor(CLR_BACKGROUND));
  }
  void DrawCell(int row, int /*column*/, const CRect& rect, CDC& dc) override {
    if (row >= static_cast<int>(keys.size())) return;
    std::string text;
    dc.SetBkMode(TRANSPARENT);
    widths.push_back(DrawQuoteFieldCell(dc, 48, row, &keys[static_cast<size_t>(row)], &ids, rect, font, rect, text,
                                        nullptr));
  }
  std::vector<int> widths;
};

TEST(QuoteDrawTest, CellsShowTheirFieldInTheGridsColours) {
  // A unit test of the quote cell drawing without an installation: it loads the source tree's colour resource itself.
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
  CColorSet colors;
  ASSERT_TRUE(colors.LoadScheme(0));
  CSymbolTableMgr table;
  LastPriceGrid grid;
  const int lasts[] = {5250, 4750};  // against a reference of 50.00
  for (int i = 0; i < 2; ++i) {
    const std::string id = std::to_string(2301 + i) + ".TW";
    table.AddSymbol(id, id);
    table.SetString(id, kSymAttrExchange, "TW");
    CStockKey key(CStockAttr(id, 1, 1));
    key.GetAttr().SetHeaderSize(0);
    key.SetQuoteValid(TRUE);
    key.SetField(6, 5000);
    key.SetField(10, 5500);
    key.SetField(11, 4500);
    key.SetField(48, lasts[i]);
    key.SetField(128, 1);
    grid.keys.push_back(key);
    grid.ids.push_back(id);
  }
  table.SetAuthorizedExch("TW", TRUE);
  SetColorSymbolTableSource([&table] { return &table; });
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "QuoteDrawFrame", "Quotes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 80),
                             nullptr, 0));
  grid.font = CFontMgr2::CreateFontRef("DejaVu Sans", 14, FALSE);
  ASSERT_TRUE(grid.font);
  ASSERT_TRUE(grid.Create(&frame, CRect(0, 0, 200, 80), 1));
  grid.SetColorSet(&colors);
  grid.AddColumn("Last", 120);
  grid.UpdateLayout();

  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 200, 80));
  dc.SelectObject(&bitmap);
  grid.Paint(dc);
  ASSERT_EQ(grid.widths.size(), 2u);
  for (int row = 0; row < 2; ++row) {
    EXPECT_GT(grid.widths[static_cast<size_t>(row)], 0) << row;
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(row, 0, &cell));
    int up = 0, down = 0;
    for (int y = cell.top; y < cell.bottom; ++y)
      for (int x = cell.left; x < cell.right; ++x) {
        up += dc.GetPixel(x, y) == colors.GetColor(CLR_UP) ? 1 : 0;
        down += dc.GetPixel(x, y) == colors.GetColor(CLR_DOWN) ? 1 : 0;
      }
    EXPECT_EQ(up > 0, row == 0) << row;
    EXPECT_EQ(down > 0, row == 1) << row;
  }
  SetColorSymbolTableSource(nullptr);
  grid.DestroyWindow();
  frame.DestroyWindow();
}

}  // namespace
