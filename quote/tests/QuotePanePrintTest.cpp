// Printing the whole quote table from its pane: every row of the list in bands of columns, the texts collected
// once per run, the screen's column widths left alone, and pages drawn into a real off-screen DC.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitleMgr.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/testing/ResponderScope.h"
#include "quote/QuotePrintTable.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {

constexpr const char* kLongTitle = "A heading far wider than its column";

// A quote pane over a user list of 120 quoted symbols with a heading before the 61st, and a column set of four
// columns (code, last, code, last) whose last price title is long.
class QuotePanePrintTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane();
    // The program's start-up names the text face the print font takes; this pane test names it itself.
    savedFace_ = CFontMgr2::GetTextFace();
    CFontMgr2::SetTextFace("DejaVu Sans");
    std::string items;
    for (int i = 0; i < 120; ++i) {
      char id[16];
      std::snprintf(id, sizeof(id), "P%03d.TW", i);
      CStockAttr attr(id, 1, 1);
      attr.SetHeaderSize(0);  // a symbol with a quote record, as the feed gives them
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id), attr);
      char text[16];
      std::snprintf(text, sizeof(text), "%d.00", 100 + i);
      CQuoteStore::SetField(id, 48, (100 + i) * 100, text);
      if (i == 60) items += ",:Half";
      items += (items.empty() ? "" : ",") + std::string(id);
    }
    stockMgr.GetSymbolListMgr()->AddSymbolList("L1", kListUser, "Mine", items, 1);
    ASSERT_TRUE(stockMgr.GetTitleMgr()->LoadText(std::string(R"(<TitleLists Default="T1">
      <Title ID="T1" Name="Print"><Col F1="1"/><Col F1="48"/><Col F1="1"/><Col F1="48"/></Title>
      <Field ID="1" Text="Code"/><Field ID="48" Text=")") + kLongTitle + R"("/></TitleLists>)"));
  }
  void TearDown() override {
    CFontMgr2::SetTextFace(savedFace_);
    QuotePaneTestBase::TearDown();
  }
  CQuotePaneWnd* OpenPane() {
    OpenQuotePage(CListID(kListUser, "L1"), "T1", [](CQuoteModeData& data) {
      data.GetColumnWidths() = {60, 30, 60, 30};
    });
    return Pane();
  }
  // Counts with a page of that size; the fetch's progress dialog (if the data service takes it) is answered.
  static int Count(CQuotePaneWnd& pane, int width, int height) {
    ResponderScope answer([](const ModalRequest&) { return static_cast<int>(IDOK); });
    return pane.GetPrintPageCount(kQuotePrintScale, 0, 0, width, height, FALSE, 0);
  }
  static std::vector<std::vector<std::string>> Texts(const QuotePrintTable& table) {
    std::vector<std::vector<std::string>> texts;
    for (const QuotePrintRow& row : table.rows) {
      std::vector<std::string> cells{row.heading};
      for (const QuotePrintCell& cell : row.cells) cells.push_back(cell.text);
      texts.push_back(cells);
    }
    return texts;
  }
  std::string savedFace_;
};

TEST_F(QuotePanePrintTest, TheWholeListPrintsInBandsOfColumnsAndPagesOfRows) {
  CQuotePaneWnd* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  int scale = 0;
  EXPECT_TRUE(pane->GetPrintScale(&scale));
  EXPECT_EQ(scale, kQuotePrintScale);
  // A first run on a wide page gives the print widths and the row height.
  ASSERT_EQ(Count(*pane, 100000, 100000), 1);
  const QuotePrintTable& table = pane->GetPrintTable();
  ASSERT_EQ(table.fields, (std::vector<int>{1, 48, 1, 48}));
  ASSERT_EQ(table.rows.size(), 121u) << "every row of the list and its heading, not only those on screen";
  const int a = table.widths[0];
  const int b = table.widths[1];
  ASSERT_EQ(table.widths[2], a);
  ASSERT_EQ(table.widths[3], b);
  ASSERT_GT(table.rowHeight, 20);
  const std::vector<std::vector<std::string>> first = Texts(table);

  // Two columns a band and 50 rows a page (the header row repeated on each): 121 rows give 3 pages a band.
  const int width = kQuotePrintScale * (a + b) + 2;
  const int height = 51 * kQuotePrintScale * table.rowHeight;
  ASSERT_EQ(Count(*pane, width, height), 6);
  EXPECT_EQ(table.layout.GetBandStarts(), (std::vector<int>{0, 2, 4}));
  struct Page {
    int page, band, firstRow, endRow;
  };
  const Page kPages[] = {{1, 0, 0, 50}, {2, 0, 50, 100}, {3, 0, 100, 121}, {4, 1, 0, 50}, {6, 1, 100, 121}};
  for (const Page& p : kPages) {
    CQuotePrintLayout::PageSpan span;
    ASSERT_TRUE(table.layout.GetPageSpan(p.page, span)) << p.page;
    EXPECT_EQ(span.band, p.band) << p.page;
    EXPECT_EQ(span.firstRow, p.firstRow) << p.page;
    EXPECT_EQ(span.endRow, p.endRow) << p.page;
  }
  // Each row's own values, in list order; the heading row has no cells.
  const struct {
    size_t row;
    const char* code;
    const char* last;
  } kRows[] = {{0, "P000.TW", "100.00"}, {59, "P059.TW", "159.00"}, {61, "P060.TW", "160.00"},
               {120, "P119.TW", "219.00"}};
  for (const auto& r : kRows) {
    ASSERT_EQ(table.rows[r.row].cells.size(), 4u) << r.row;
    EXPECT_EQ(table.rows[r.row].cells[0].text, r.code) << r.row;
    EXPECT_EQ(table.rows[r.row].cells[1].text, r.last) << r.row;
    EXPECT_EQ(table.rows[r.row].cells[3].text, r.last) << r.row;
  }
  EXPECT_TRUE(table.rows[60].subTitle);
  EXPECT_EQ(table.rows[60].heading, "Half");
  EXPECT_TRUE(table.rows[60].cells.empty());
  EXPECT_EQ(Texts(table), first) << "a second run prints the same texts";

  // A page far too short for one row still prints a row a page.
  EXPECT_EQ(Count(*pane, width, 10), 2 * 121);
  page->DestroyWindow();
}

TEST_F(QuotePanePrintTest, AWideHeaderWidensItsPrintedColumnAndTheScreenKeepsItsWidths) {
  CQuotePaneWnd* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  const std::vector<UINT> before = pane->GetQuoteModeData()->GetColumnWidths();
  ASSERT_EQ(before, (std::vector<UINT>{60, 30, 60, 30}));
  Count(*pane, 2000, 2000);
  Count(*pane, 2000, 2000);
  EXPECT_EQ(pane->GetQuoteModeData()->GetColumnWidths(), before);
  CFontRef font;
  ASSERT_TRUE(CFontMgr2::GetTextFontRef(CFontMgr2::GetUserDefaultSize(), &font));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int header = font->CalcTextSize(&dc, kLongTitle).cx + kQuotePrintHeaderPad;
  ASSERT_GT(header, 30);
  EXPECT_EQ(pane->GetPrintTable().widths[1], header) << "the title is wider than every price";
  EXPECT_EQ(pane->GetPrintTable().widths[3], header);
  page->DestroyWindow();
}

TEST_F(QuotePanePrintTest, AHeadingSpansTheBandOnEveryBandWhileSymbolRowsShowTheirCells) {
  CQuotePaneWnd* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  Count(*pane, 100000, 100000);
  const QuotePrintTable& first = pane->GetPrintTable();
  ASSERT_EQ(first.widths.size(), 4u);
  const int a = first.widths[0];
  const int b = first.widths[1];
  // Two bands, all rows on one page of each: the heading is the 61st row, its line 61 row heights down.
  ASSERT_EQ(Count(*pane, kQuotePrintScale * (a + b) + 2, 200 * kQuotePrintScale * first.rowHeight), 2);
  const QuotePrintTable& table = pane->GetPrintTable();
  const int rowHeight = table.rowHeight;
  const int pictureHeight = 123 * rowHeight;
  for (int page : {1, 2}) {
    CDC mem;
    CBitmap bitmap;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&mem, a + b + 10, pictureHeight));
    mem.SelectObject(&bitmap);
    const COLORREF white = RGB(255, 255, 255);
    mem.FillSolidRect(CRect(0, 0, a + b + 10, pictureHeight), white);
    pane->PrintPane(&mem, 1, page, CRect(0, 0, a + b, pictureHeight), 0, 0);
    // The border between the band's two columns: drawn on symbol rows, not across the heading.
    const int border = a - 1;
    const int symbolLine = rowHeight * 1 + rowHeight / 2;
    const int headingLine = rowHeight * 61 + rowHeight / 2;
    EXPECT_NE(mem.GetPixel(border, symbolLine), white) << "page " << page;
    EXPECT_EQ(mem.GetPixel(border, headingLine), white) << "page " << page;
    // The heading's own frame reaches the band's right end.
    EXPECT_NE(mem.GetPixel(a + b - 1, headingLine), white) << "page " << page;
    EXPECT_EQ(mem.GetPixel(a + b + 5, headingLine), white) << "page " << page;
  }
  page->DestroyWindow();
}

}  // namespace
