// The cross-rate page's window on real windows, offscreen: opened from a module document of module 6 with the
// symbols of its module map and their quotes in the quote store; a quote repaints only its currency's row and
// column and its changes stay marked for three seconds; the table scrolls by the codes it takes and goes back
// to its start when it fits again; printing draws it with the print time's full hour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolRecord.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/modules/FXTableViewWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/testing/PaintNow.h"
#include "testsupport/PictureFolder.h"

namespace fxtablewndtest {

constexpr int kMapId = 6100;

struct Currency {
  const char* id;
  const char* name;
  const char* flag;
  double mid;
};
const Currency kCurrencies[] = {
    {"EURUSD.TW", "歐元", "f", 1.0842},  {"USDJPY.TW", "日圓", "t", 149.35}, {"GBPUSD.TW", "英鎊", "f", 1.2675},
    {"USDHKD.TW", "港幣", "t", 7.8125},
};

void SetMid(const std::string& id, double mid) {
  for (int field : {kFieldBid, kFieldAsk})
    CQuoteStore::SetField(id, field, static_cast<int>(std::lround(mid * 10000)), StrFormat("%.4f", mid));
}

class FXTableWndTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CFontMgr2::Init());
    REGISTER_RUNTIME_CLASS(CFXTableViewWnd);
    CQuoteStore::Clear();
    for (const Currency& c : kCurrencies) {
      CStockAttr attr(c.id, 1, 17);
      attr.SetDecimalPt(4);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, c.id, std::string(c.id).substr(0, 6), c.name), attr);
      CQuoteStore::SetField(c.id, kFieldName, 0, c.name);
      SetMid(c.id, c.mid);
    }
    // The configuration's map: every currency, and a symbol the store does not know.
    maps[kMapId] = {};
    for (const Currency& c : kCurrencies) maps[kMapId].push_back({c.id, c.flag});
    maps[kMapId].insert(maps[kMapId].begin() + 1, {"XXXUSD.TW", "f"});
    CFXTableWnd::SetMapSource([this](int id, std::vector<std::string>& ids, std::vector<std::string>& flags) -> BOOL {
      auto known = maps.find(id);
      if (known == maps.end()) return FALSE;
      for (const auto& [symbol, flag] : known->second) {
        ids.push_back(symbol);
        flags.push_back(flag);
      }
      return TRUE;
    });
  }
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    if (view && view->GetSafeHwnd() != nullptr) view->DestroyWindow();
    view.reset();
    CFXTableWnd::SetMapSource(nullptr);
    CQuoteStore::Clear();
    PageWindowTestBase::TearDown();
  }
  // The table of a module document's view in the main window, at a size.
  CFXTableWnd* Open(const std::string& address, int width = kWidth, int height = kHeight) {
    if (!doc.OnOpenDocument(address)) return nullptr;
    view = std::make_unique<CkvView>();
    if (!view->Create(&doc, CRect(0, 0, width, height), &main, 2)) return nullptr;
    view->ShowWindow(SW_SHOW);
    view->OnInitialUpdate();
    module = dynamic_cast<CFXTableViewWnd*>(view->GetContentWnd());
    if (module == nullptr) return nullptr;
    CFXTableWnd& table = module->GetTable();
    table.SetClock([this] { return now; });
    return &table;
  }
  // The module window at a new size, as the view gives it its client area.
  void Resize(int width, int height) { module->MoveWindow(0, 0, width, height); }
  std::string Text(CFXTableWnd& table, int row, int column) {
    const CFXTableBufItem* cell = table.GetBuffer().GetCell(row, column);
    return cell != nullptr ? cell->text : "(none)";
  }

  std::map<int, std::vector<std::pair<std::string, std::string>>> maps;
  CkvDoc doc;
  std::unique_ptr<CkvView> view;
  CFXTableViewWnd* module = nullptr;
  std::int64_t now = 50000;
};

TEST_F(FXTableWndTest, APageOfModuleSixShowsTheMapsCurrenciesWithTheirRates) {
  CFXTableWnd* table = Open("module://6?6100");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetSymbolIds().size(), 5u);
  EXPECT_EQ(table->GetBuffer().GetColumnCount(), 6);
  struct Row {
    int index;
    const char* header;
    const char* inBase;   // column 0: one unit in dollars
    const char* perBase;  // row 0: one dollar in the currency
  } const kRows[] = {
      {0, "美元", "1", "1"},
      {1, "歐元", "1.0842", "0.9223"},
      // The unknown symbol keeps its place: its id as header, no rates; the yen after it keeps its "t".
      {2, "XXXUSD.TW", "--", "--"},
      {3, "日圓", "0.0067", "149.3500"},
      {4, "英鎊", "1.2675", "0.7890"},
      {5, "港幣", "0.1280", "7.8125"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(table->GetHeaderText(row.index), row.header);
    EXPECT_EQ(Text(*table, row.index, 0), row.inBase);
    EXPECT_EQ(Text(*table, 0, row.index), row.perBase);
  }
  // A euro in yen.
  EXPECT_EQ(Text(*table, 1, 3), StrFormat("%.4f", 149.35 / (1 / 1.0842)));

  // Drawn: the title, the headers on their colour, the diagonal and the cells.
  CColorSet* colors = GetWndColorSet(table);
  ASSERT_NE(colors, nullptr);
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(table, &picture));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&picture);
  const CRect corner = table->GetCellRect(0, 0);
  EXPECT_EQ(dc.GetPixel(corner.left + 1, corner.top + 1), colors->GetColor(CFXTableWnd::kColorDiagonal));
  const CRect odd = table->GetCellRect(1, 0);
  EXPECT_EQ(dc.GetPixel(odd.left + 1, odd.top + 1), colors->GetColor(CFXTableWnd::kColorOddRow));
  const CRect even = table->GetCellRect(2, 0);
  EXPECT_EQ(dc.GetPixel(even.left + 1, even.top + 1), colors->GetColor(CFXTableWnd::kColorEvenRow));
  // The header column left of the first cell column.
  EXPECT_EQ(dc.GetPixel(odd.left - table->GetColumnWidth() + 2, odd.top + 1),
            colors->GetColor(CFXTableWnd::kColorHeaderBack));

  // F5 reloads the table from the map as it stands now: every symbol keeps its own flag.
  maps[kMapId].erase(maps[kMapId].begin() + 1);
  module->SendMessage(WM_COMMAND, kCmdReload, 0);
  ASSERT_EQ(table->GetSymbolIds().size(), 4u);
  EXPECT_EQ(table->GetHeaderText(2), "日圓");
  EXPECT_EQ(Text(*table, 0, 2), "149.3500");
  EXPECT_FALSE(table->GetBuffer().GetCell(0, 2)->changed) << "a reload marks nothing";

  // Without such a map: the base alone.
  view->DestroyWindow();
  view.reset();
  CFXTableWnd* empty = Open("module://6?6999");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->GetSymbolIds().empty());
  EXPECT_EQ(empty->GetBuffer().GetColumnCount(), 1);
  EXPECT_EQ(Text(*empty, 0, 0), "1");
}

TEST_F(FXTableWndTest, AQuoteRepaintsOnlyItsRowAndColumnAndMarksWhatChanged) {
  CFXTableWnd* table = Open("module://6?6100", 900, 400);
  ASSERT_NE(table, nullptr);
  std::vector<CRect> repainted;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == table->GetSafeHwnd()) repainted.push_back(rect);
  });
  // The pound (matrix index 4) moves.
  constexpr int kPound = 4;
  std::vector<std::string> before;
  for (int r = 0; r <= 5; ++r)
    for (int c = 0; c <= 5; ++c) before.push_back(Text(*table, r, c));
  SetMid("GBPUSD.TW", 1.2701);
  static const char kPoundId[] = "GBPUSD.TW";
  table->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kPoundId));
  EXPECT_EQ(Text(*table, kPound, 0), "1.2701");
  EXPECT_EQ(Text(*table, 0, kPound), "0.7873");
  ASSERT_FALSE(repainted.empty());
  const CRect row(table->GetTableRect().left, table->GetCellRect(kPound, 0).top - 1, table->GetTableRect().right,
                  table->GetCellRect(kPound, 0).bottom + 1);
  const CRect column(table->GetCellRect(0, kPound).left - 1, table->GetTableRect().top,
                     table->GetCellRect(0, kPound).right + 1, table->GetTableRect().bottom);
  for (const CRect& rect : repainted) {
    CRect inRow, inColumn;
    EXPECT_TRUE((inRow.IntersectRect(rect, row) && inRow == rect) ||
                (inColumn.IntersectRect(rect, column) && inColumn == rect))
        << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
  }
  // Marked: exactly the cells whose four decimals changed, all in the pound's row and column (a yen in pounds,
  // 0.0053, reads the same).
  int marked = 0;
  for (int r = 0; r <= 5; ++r)
    for (int c = 0; c <= 5; ++c) {
      const CFXTableBufItem* cell = table->GetBuffer().GetCell(r, c);
      EXPECT_EQ(cell->changed, cell->text != before[static_cast<size_t>(r * 6 + c)]) << r << "," << c;
      if (cell->changed) {
        ++marked;
        EXPECT_TRUE(r == kPound || c == kPound) << r << "," << c;
      }
    }
  EXPECT_GE(marked, 6);
  EXPECT_EQ(repainted.size(), static_cast<size_t>(marked)) << "each changed cell repainted once";
  // A quote of another window's symbol, or the same quote again, changes nothing.
  repainted.clear();
  static const char kOther[] = "2330.TW";
  table->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kOther));
  table->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kPoundId));
  EXPECT_TRUE(repainted.empty());

  // The marked cell shows the change colour; a person can look at the picture.
  CColorSet* colors = GetWndColorSet(table);
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(table, &picture));
  ASSERT_TRUE(picture.SaveToFile((PictureFolder() / "fx-table-changed.png").string()));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&picture);
  const CRect changed = table->GetCellRect(kPound, 0);
  EXPECT_EQ(dc.GetPixel(changed.left + 1, changed.top + 1), colors->GetColor(CFXTableWnd::kColorChanged));

  // A currency listed twice shows the quote in both of its places.
  CWnd::SetInvalidateObserver(nullptr);
  view->DestroyWindow();
  view.reset();
  maps[kMapId + 1] = {{"GBPUSD.TW", "f"}, {"EURUSD.TW", "f"}, {"GBPUSD.TW", "f"}};
  CFXTableWnd* twice = Open("module://6?6101");
  ASSERT_NE(twice, nullptr);
  SetMid("GBPUSD.TW", 1.2750);
  twice->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kPoundId));
  EXPECT_EQ(Text(*twice, 1, 0), "1.2750");
  EXPECT_EQ(Text(*twice, 3, 0), "1.2750");
  EXPECT_EQ(Text(*twice, 3, 1), "1.0000") << "a pound in pounds, between its two places";
}

TEST_F(FXTableWndTest, TheChangeMarksEndAtTheChangeTimePlusThree) {
  CFXTableWnd* table = Open("module://6?6100", 900, 400);
  ASSERT_NE(table, nullptr);
  std::vector<CRect> repainted;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == table->GetSafeHwnd()) repainted.push_back(rect);
  });
  constexpr int kPound = 4;
  static const char kPoundId[] = "GBPUSD.TW";
  SetMid(kPoundId, 1.2701);
  table->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kPoundId));
  const size_t marked = repainted.size();
  ASSERT_GT(marked, 0u);
  // The mark timer: two seconds on the cells stay marked, at the change time + 3 they are repainted unmarked.
  now += 2;
  table->SendMessage(WM_TIMER, CFXTableWnd::kMarkTimer, 0);
  EXPECT_TRUE(table->GetBuffer().GetCell(kPound, 0)->changed);
  repainted.clear();
  now += 1;
  table->SendMessage(WM_TIMER, CFXTableWnd::kMarkTimer, 0);
  EXPECT_FALSE(table->GetBuffer().GetCell(kPound, 0)->changed);
  EXPECT_EQ(repainted.size(), static_cast<size_t>(marked));
}

TEST_F(FXTableWndTest, TheTableScrollsByItsCodesAndShowsFromItsStartWhenItFitsAgain) {
  // Too small for five currencies either way.
  CFXTableWnd* table = Open("module://6?6100", 260, 130);
  ASSERT_NE(table, nullptr);
  CFlatScrollbar& vertical = table->GetScrollBar(TRUE);
  CFlatScrollbar& horizontal = table->GetScrollBar(FALSE);
  int minPos = -1, maxPos = -1;
  vertical.GetScrollRange(&minPos, &maxPos);
  EXPECT_EQ(maxPos, 5) << "the range runs over the matrix indices";
  struct Row {
    UINT message;
    int code;
    int firstRow, firstColumn;
  } const kRows[] = {
      {WM_VSCROLL, 1, 1, 0},  // a row down
      {WM_VSCROLL, 0, 0, 0},  // a row up
      {WM_VSCROLL, 0, 0, 0},  // not above the first
      {WM_HSCROLL, 1, 0, 0},  // row codes do nothing horizontally
      {WM_HSCROLL, 7, 0, 1},  // a column right
      {WM_HSCROLL, 7, 0, 2},
      {WM_HSCROLL, 6, 0, 1},  // a column left
      {WM_HSCROLL, 0, 0, 1},
      {WM_VSCROLL, 7, 0, 1},  // column codes do nothing vertically
  };
  for (const Row& row : kRows) {
    table->SendMessage(row.message, static_cast<WPARAM>(row.code), 0);
    EXPECT_EQ(table->GetFirstRow(), row.firstRow) << row.code;
    EXPECT_EQ(table->GetFirstColumn(), row.firstColumn) << row.code;
  }
  EXPECT_EQ(horizontal.GetScrollPos(), 1);
  // Scrolled, the cells show less the offset: column 1 is the first cell column.
  EXPECT_TRUE(table->GetCellRect(0, 0).IsRectEmpty());
  EXPECT_EQ(table->GetCellRect(0, 1).left, table->GetTableRect().left + table->GetColumnWidth() + 1);
  // Grown until it fits: both offsets go back to 0 and the bars to an empty range.
  Resize(1400, 700);
  EXPECT_EQ(table->GetFirstColumn(), 0);
  EXPECT_EQ(table->GetFirstRow(), 0);
  horizontal.GetScrollRange(&minPos, &maxPos);
  EXPECT_EQ(maxPos, 0);
  table->SendMessage(WM_HSCROLL, 7, 0);
  EXPECT_EQ(table->GetFirstColumn(), 0) << "no scrolling without overflow";
}

TEST_F(FXTableWndTest, FontCommandsResizeTheCellsAndPrintingDrawsTheTableWithTheFullHour) {
  CFXTableWnd* table = Open("module://6?6100", 900, 400);
  ASSERT_NE(table, nullptr);
  const int width = table->GetColumnWidth();
  const int height = table->GetRowHeight();
  // The view's commands reach the table through its module window.
  module->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  EXPECT_GT(table->GetColumnWidth(), width);
  EXPECT_GT(table->GetRowHeight(), height);
  table->SendMessage(WM_COMMAND, ID_FONT_DEFAULT, 0);
  EXPECT_EQ(table->GetColumnWidth(), width);
  table->SendMessage(WM_COMMAND, ID_FONT_SMALLER, 0);
  EXPECT_LT(table->GetColumnWidth(), width);
  table->SendMessage(WM_COMMAND, ID_FONT_DEFAULT, 0);

  struct TimeRow {
    CTime time;
    const char* text;
  } const kTimes[] = {{CTime(2026, 12, 21, 13, 5, 9), "2026/12/21 13:05:09"},
                      {CTime(2026, 1, 2, 0, 0, 1), "2026/1/2 00:00:01"},
                      {CTime(2026, 6, 30, 23, 59, 59), "2026/6/30 23:59:59"}};
  for (const TimeRow& row : kTimes) EXPECT_EQ(CChildViewWnd::FormatPrintTime(row.time), row.text);

  // A page twice the table's size: the table at scale 2 with its cells' colours.
  CDC paper;
  ASSERT_TRUE(paper.CreateCompatibleDC(nullptr));
  CBitmap sheet;
  ASSERT_TRUE(sheet.CreateCompatibleBitmap(&paper, 2 * 900 + 300, 2 * 400 + 400));
  paper.SelectObject(&sheet);
  paper.FillSolidRect(CRect(0, 0, 2 * 900 + 300, 2 * 400 + 400), RGB(255, 255, 255));
  EXPECT_FALSE(table->PrintTable(nullptr, 0, 1, 1));
  ASSERT_TRUE(table->PrintTable(&paper, 0, 0, 0));
  CColorSet* colors = GetWndColorSet(table);
  const CRect cell = table->GetCellRect(1, 0);
  EXPECT_EQ(paper.GetPixel(2 * cell.left + 3, 2 * cell.top + 3), colors->GetColor(CFXTableWnd::kColorOddRow));
  const CRect diagonal = table->GetCellRect(1, 1);
  EXPECT_EQ(paper.GetPixel(2 * diagonal.left + 3, 2 * diagonal.top + 3), colors->GetColor(CFXTableWnd::kColorDiagonal));
  ASSERT_TRUE(sheet.SaveToFile((PictureFolder() / "fx-table-printed.png").string()));

  // Through the print dialog's printer, to a PDF file, with the page header and footer.
  const std::string pdf = testing::TempDir() + "fx-table.pdf";
  std::filesystem::remove(pdf);
  PrinterDefaults defaults;
  defaults.outputFile = pdf;
  CPrintDC printer;
  ASSERT_TRUE(printer.CreatePrinterDC(defaults));
  ASSERT_GT(printer.StartDoc("fx"), 0);
  ASSERT_GT(printer.StartPage(), 0);
  CPrintInfo info;
  module->PrintView(&printer, 1, 0, &info);
  printer.EndPage();
  printer.EndDoc();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

}  // namespace fxtablewndtest
