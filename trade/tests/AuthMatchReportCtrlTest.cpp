// The order and fill reports' control: its columns fitted on their measured widths, its scrolling by keys and
// scroll codes within the scroll limit (the parent told each time), a heading that goes ascending, descending and
// unsorted, the banded rows and gradient headings of its paint manager, the text cells linked to a symbol, and the
// walk over its top-level rows in the order shown.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/KvtReportCol.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/testing/WindowPicture.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/AuthMatchReportItems.h"
#include "trade/ReportRecordWalker.h"
#include "testsupport/PaneSymbolWnd.h"
#include "trade/VeskaReportPaintManager.h"

namespace {

constexpr UINT kReportId = 6949;

// The report's parent: it counts the scroll notices and the sort notices.
class ParentWindow : public CWnd {
 public:
  int scrolled = 0;
  int sortChanged = 0;
  // Whether the parent answers the rows' key notices as taken.
  bool takeKeys = false;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_AUTHMATCH_REPORT_SCROLLED) {
      ++scrolled;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (static_cast<UINT>(wParam) != kReportId) return FALSE;
    if (reinterpret_cast<const NMHDR*>(lParam)->code == XTP_NM_REPORT_SORTORDERCHANGED) ++sortChanged;
    if (reinterpret_cast<const NMHDR*>(lParam)->code == NM_KEYDOWN && takeKeys && result != nullptr) *result = 1;
    return TRUE;
  }
};

std::unique_ptr<CReportRecord> TextRecord(const std::vector<std::string>& texts);

// A holder, the parent in it and the report in the parent, the report on the reports' paint manager.
struct ReportWindows {
  // The window that holds the report's parent: it hears the symbols the report's linked cells hand on.
  CPaneSymbolWnd holder;
  ParentWindow parent;
  CAuthMatchReportCtrl report;
  CVeskaReportPaintManager* paint = nullptr;

  bool Make(int width, int height) {
    if (!holder.Create(std::string(), "reports", WS_VISIBLE, CRect(50, 50, 50 + width, 50 + height), nullptr, 0))
      return false;
    if (!parent.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &holder, 1))
      return false;
    if (!report.Create(0, CRect(0, 0, width, height), &parent, kReportId)) return false;
    auto owned = std::make_unique<CVeskaReportPaintManager>();
    paint = owned.get();
    report.SetPaintManager(std::move(owned));
    return true;
  }
  // A report of one column and count rows, more than a page of them shown.
  bool MakeRows(int count) {
    if (!Make(300, 200)) return false;
    report.AddColumn(std::make_unique<CKvtReportCol>(0, "Row", 200, -1, FALSE, TRUE));
    for (int r = 0; r < count; ++r) report.AddRecord(TextRecord({"row " + std::to_string(r)}));
    report.Populate();
    return SpinUntil([&] { return report.GetRowsPerPage() > 2; });
  }
  ~ReportWindows() {
    if (holder.GetSafeHwnd() != nullptr) holder.DestroyWindow();
  }
};

std::unique_ptr<CReportRecord> TextRecord(const std::vector<std::string>& texts) {
  auto record = std::make_unique<CReportRecord>();
  for (const std::string& text : texts) record->AddItem(std::make_unique<CReportRecordItemText>(text));
  return record;
}

}  // namespace

// Measured widths over the client width: the shortage comes off the key column down to its minimum, spare room
// is spread over the resizable columns (the first ones a pixel more), a fixed column keeps its width, and the
// sorted column's measure keeps room for its mark.
TEST(AuthMatchReportCtrlTest, ColumnsFitTheClientWidthOnTheirMeasuredWidths) {
  struct Row {
    const char* name;
    int over;  // the client width less the measured widths' sum
    int keyItem;
    int minimum;
    std::vector<int> change;  // each visible column's width against its measure
  };
  const Row kRows[] = {
      {"7 spare over 3 resizable columns", 7, -1, 0, {3, 2, 0, 2}},
      {"30 short, key column 3 gives them", -30, 3, 10, {0, 0, 0, -30}},
      {"30 short, key column 3 only down to its minimum", -30, 3, -1, {0, 0, 0, 0}},
      {"a key column not shown changes nothing", -30, 1, 10, {0, 0, 0, 0}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ReportWindows windows;
    ASSERT_TRUE(windows.Make(600, 300));
    CAuthMatchReportCtrl& report = windows.report;
    report.AddColumn(std::make_unique<CKvtReportCol>(0, "Symbol", 40, -1, TRUE, TRUE));
    report.AddColumn(std::make_unique<CKvtReportCol>(1, "Hidden", 40, -1, TRUE, FALSE));
    report.AddColumn(std::make_unique<CKvtReportCol>(2, "Side", 40, -1, TRUE, TRUE));
    CReportColumn* fixed = report.AddColumn(std::make_unique<CKvtReportCol>(4, "No", 90, -1, TRUE, TRUE));
    fixed->SetResizable(FALSE);
    report.AddColumn(std::make_unique<CKvtReportCol>(3, "Quantity", 40, -1, TRUE, TRUE));
    report.AddRecord(TextRecord({"2330.TW 台積電", "x", "買", "", "1,234,567"}));
    report.AddRecord(TextRecord({"2454.TW", "x", "賣出", "", "3"}));
    report.Populate();
    const std::vector<ReportFitColumn> measured = report.MeasureColumns();
    ASSERT_EQ(measured.size(), 4u) << "the visible columns only";
    EXPECT_EQ(measured[2].width, 90) << "a fixed column that measures less keeps its width";
    int sum = 0;
    for (const ReportFitColumn& column : measured) sum += column.width;
    // The last column's minimum: the measure itself in the row that asks for it.
    const int minimum = row.minimum >= 0 ? row.minimum : measured[3].width;
    report.MoveWindow(CRect(0, 0, sum + row.over, 300));
    report.FitColumns(TRUE, row.keyItem, minimum);
    const int shown[] = {0, 2, 3, 4};
    for (size_t c = 0; c < 4; ++c)
      EXPECT_EQ(report.GetColumn(shown[c])->GetWidth(), measured[c].width + row.change[c]) << "column " << shown[c];
  }

  ReportWindows windows;
  ASSERT_TRUE(windows.Make(600, 300));
  CReportColumn* title = windows.report.AddColumn(std::make_unique<CKvtReportCol>(0, "A long caption", 40, -1, TRUE, TRUE));
  windows.report.AddRecord(TextRecord({"x"}));
  windows.report.Populate();
  const int unsorted = windows.report.MeasureColumns()[0].width;
  windows.report.SetSortColumn(title, TRUE);
  EXPECT_EQ(windows.report.MeasureColumns()[0].width, unsorted + CAuthMatchReportCtrl::kSortMarkWidth);
  EXPECT_GT(unsorted, 40) << "the caption's width, more than the column's own";
}

// The scroll codes move the top row within 0 and the scroll limit, the keys send the codes, and the parent hears
// of every scroll.
TEST(AuthMatchReportCtrlTest, ScrollCodesAndKeysMoveTheTopRowWithinTheLimitAndTellTheParent) {
  ReportWindows windows;
  constexpr int kRows = 40;
  ASSERT_TRUE(windows.MakeRows(kRows));
  CAuthMatchReportCtrl& report = windows.report;
  const int page = report.GetRowsPerPage();
  const int limit = report.GetScrollLimit();
  ASSERT_EQ(limit, kRows - page);

  struct Row {
    const char* name;
    int from;
    UINT message;
    WPARAM wParam;
    int top;
  };
  const Row kRows2[] = {
      {"line down", 0, WM_VSCROLL, SB_LINEDOWN, 1},
      {"line up at the top", 0, WM_VSCROLL, SB_LINEUP, 0},
      {"page down", 3, WM_VSCROLL, SB_PAGEDOWN, 3 + page},
      {"page down at the last page", limit, WM_VSCROLL, SB_PAGEDOWN, limit},
      {"page up near the top", 2, WM_VSCROLL, SB_PAGEUP, 0},
      {"bottom", 0, WM_VSCROLL, SB_BOTTOM, limit},
      {"top", 9, WM_VSCROLL, SB_TOP, 0},
      {"thumb track", 0, WM_VSCROLL, MAKELONG(SB_THUMBTRACK, 12), 12},
      {"thumb position past the limit", 0, WM_VSCROLL, MAKELONG(SB_THUMBPOSITION, 300), limit},
      {"end scroll keeps the top", 5, WM_VSCROLL, SB_ENDSCROLL, 5},
      {"Page Down key", 1, WM_KEYDOWN, VK_NEXT, 1 + page},
      {"End key", 0, WM_KEYDOWN, VK_END, limit},
      {"Home key", 7, WM_KEYDOWN, VK_HOME, 0},
      {"Down key", 7, WM_KEYDOWN, VK_DOWN, 8},
      {"Up key", 7, WM_KEYDOWN, VK_UP, 6},
      {"Page Up key", 7, WM_KEYDOWN, VK_PRIOR, 7 - page > 0 ? 7 - page : 0},
  };
  for (const Row& row : kRows2) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(report.SetTopRow(row.from));
    ASSERT_TRUE(SpinUntil([&] { return report.GetTopRowIndex() == row.from; }));
    const int heard = windows.parent.scrolled;
    report.SendMessage(row.message, row.wParam, 0);
    EXPECT_TRUE(SpinUntil([&] { return report.GetTopRowIndex() == row.top; })) << report.GetTopRowIndex();
    EXPECT_TRUE(SpinUntil([&] { return windows.parent.scrolled == heard + 1; })) << "the parent hears one scroll";
  }
  // A scroll bar control's own message is left to it.
  ASSERT_TRUE(report.SetTopRow(0));
  const int heard = windows.parent.scrolled;
  report.SendMessage(WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(windows.parent.GetSafeHwnd()));
  SpinUntil([&] { return windows.parent.scrolled != heard; }, 200);
  EXPECT_EQ(windows.parent.scrolled, heard);
  EXPECT_EQ(report.GetTopRowIndex(), 0);
}

// With its custom heading, heading clicks on one column sort it ascending, descending, then not at all (the rows
// back in the records' order), and the parent hears each change.
TEST(AuthMatchReportCtrlTest, AHeadingGoesAscendingDescendingAndUnsorted) {
  ReportWindows windows;
  ASSERT_TRUE(windows.Make(400, 200));
  CAuthMatchReportCtrl& report = windows.report;
  report.SetReportHeader(std::make_unique<CCustomReportHeader>(&report, 20));
  const VeskaFieldReport kFields[] = {
      {ReportColumnClass::kReportCol, 0, 0, 120, -1, 1, DT_LEFT, 0, 1, 1},
  };
  ASSERT_TRUE(report.GetReportHeader()->InitHeader(kFields, 1));
  for (const char* text : {"b", "c", "a"}) report.AddRecord(TextRecord({text}));
  report.Populate();
  const auto order = [&] {
    std::string shown;
    for (int r = 0; r < report.GetRowCount(); ++r) shown += report.GetItemText(r, 0);
    return shown;
  };
  ASSERT_EQ(order(), "bca");
  const struct {
    int status;
    const char* rows;
  } kClicks[] = {{1, "abc"}, {-1, "cba"}, {0, "bca"}, {1, "abc"}};
  for (const auto& click : kClicks) {
    SCOPED_TRACE(click.rows);
    const int heard = windows.parent.sortChanged;
    EXPECT_TRUE(report.ClickHeaderAsUser(report.GetColumn(0)));
    EXPECT_EQ(report.GetReportHeader()->GetSortStatus(), click.status);
    EXPECT_EQ(order(), click.rows);
    EXPECT_GT(windows.parent.sortChanged, heard);
  }
}

// The paint manager bands the rows in the colours set, draws each heading on its gradient with the divider at its
// right edge, and marks the sorted column.
TEST(AuthMatchReportCtrlTest, ThePaintManagerBandsTheRowsAndDrawsGradientHeadings) {
  constexpr COLORREF kEven = RGB(16, 16, 16);
  constexpr COLORREF kOdd = RGB(40, 40, 40);
  ReportWindows windows;
  ASSERT_TRUE(windows.Make(300, 200));
  CAuthMatchReportCtrl& report = windows.report;
  EXPECT_EQ(windows.paint->SetRowColors(kEven, kOdd), std::make_pair(COLORREF{0}, COLORREF{0}));
  EXPECT_EQ(windows.paint->SetRowColors(kEven, kOdd), std::make_pair(kEven, kOdd)) << "the pair before";
  EXPECT_EQ(windows.paint->GetRowBackColor(-1), windows.paint->GetControlBackColor());
  CReportColumn* column = report.AddColumn(std::make_unique<CKvtReportCol>(0, "Symbol", 150, -1, TRUE, TRUE));
  report.AddColumn(std::make_unique<CKvtReportCol>(1, "Price", 100, -1, TRUE, TRUE));
  for (int r = 0; r < 3; ++r) report.AddRecord(TextRecord({"", ""}));
  report.Populate();
  report.RedrawControl();
  CRect second, heading;
  ASSERT_TRUE(SpinUntil([&] { return report.GetCellRect(1, 0, &second) && second.Height() > 0; }));
  ASSERT_TRUE(report.GetHeaderItemRect(0, &heading));
  const COLORREF divider = windows.paint->GetHeaderDividerColor();
  ASSERT_TRUE(SpinUntil(
      [&] { return CWindowPicture(&report).Pixel(heading.right - 1, heading.CenterPoint().y) == divider; }));
  const CWindowPicture picture(&report);
  EXPECT_EQ(picture.Pixel(heading.left + 1, heading.top), CVeskaReportPaintManager::kHeaderTop);
  EXPECT_EQ(picture.Pixel(heading.left + 1, heading.bottom - 2), CVeskaReportPaintManager::kHeaderBottom);
  EXPECT_EQ(picture.Pixel(5, second.CenterPoint().y), kOdd);
  EXPECT_EQ(picture.Pixel(5, second.CenterPoint().y - second.Height()), kEven);

  // The sorted column's heading adds its mark in the caption colour to the caption's own ink.
  const CRect inside(heading.left, heading.top, heading.right - 1, heading.bottom - 1);
  const auto captionInk = [&] { return CWindowPicture(&report).Count(inside, windows.paint->GetCaptionColor()); };
  const int unsorted = captionInk();
  report.SetSortColumn(column, TRUE);
  report.Populate();
  EXPECT_TRUE(SpinUntil([&] { return captionInk() > unsorted; })) << unsorted;
}

// A text cell shows the colour of its scheme's index (the table grows for a new index), and one whose tip names a
// symbol shows the hand over it and hands the symbol to the window holding the report's parent when clicked.
TEST(AuthMatchReportCtrlTest, ATextCellColoursByItsSchemeAndLinksToTheSymbolItsTipNames) {
  CAuthMatchReportRecordItemText colours("台積電", 2330.0);
  EXPECT_EQ(colours.GetColors(), std::vector<COLORREF>(2, 0));
  colours.SetColor(RGB(255, 255, 255));
  colours.SetColorIndex(1);
  colours.SetColor(RGB(0, 0, 0));
  EXPECT_EQ(colours.GetTextColor(), RGB(0, 0, 0));
  colours.SetColorIndex(0);
  EXPECT_EQ(colours.GetTextColor(), RGB(255, 255, 255));
  colours.SetColorIndex(4);
  EXPECT_EQ(colours.GetTextColor(), kReportColorDefault) << "an index past the table: the row's own colour";
  colours.SetColor(RGB(1, 2, 3));
  EXPECT_EQ(colours.GetColors().size(), 5u);
  EXPECT_EQ(colours.GetTextColor(), RGB(1, 2, 3));
  EXPECT_DOUBLE_EQ(colours.GetValue(), 2330.0);

  ReportWindows windows;
  ASSERT_TRUE(windows.Make(400, 200));
  CAuthMatchReportCtrl& report = windows.report;
  report.AddColumn(std::make_unique<CKvtReportCol>(0, "Symbol", 150, -1, TRUE, TRUE));
  report.AddColumn(std::make_unique<CKvtReportCol>(1, "Name", 150, -1, TRUE, TRUE));
  auto record = std::make_unique<CReportRecord>();
  auto linked = std::make_unique<CAuthMatchReportRecordItemText>("2330", 0);
  linked->SetTooltip("2330.TW");
  record->AddItem(std::move(linked));
  auto plain = std::make_unique<CAuthMatchReportRecordItemText>("台積電", 0);
  plain->SetTooltip("台積電");
  record->AddItem(std::move(plain));
  report.AddRecord(std::move(record));
  report.Populate();
  CRect link, name;
  ASSERT_TRUE(SpinUntil([&] { return report.GetCellRect(0, 0, &link) && link.Height() > 0; }));
  ASSERT_TRUE(report.GetCellRect(0, 1, &name));

  const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
  report.MoveMouseAsUser(name.CenterPoint());
  EXPECT_NE(GetCursor(), hand);
  report.MoveMouseAsUser(link.CenterPoint());
  EXPECT_EQ(GetCursor(), hand);
  report.MoveMouseAsUser(name.CenterPoint());
  EXPECT_NE(GetCursor(), hand) << "the hand goes with the link";

  report.ClickRowAsUser(0, report.GetColumn(1));
  EXPECT_TRUE(windows.holder.symbols.empty()) << "a tip without a dot is no symbol";
  report.ClickRowAsUser(0, report.GetColumn(0));
  EXPECT_EQ(windows.holder.symbols, std::vector<std::string>{"2330.TW"});
}

// The walk stands on each top-level record once, in the order the report shows them, passing over the child rows.
TEST(AuthMatchReportCtrlTest, TheWalkVisitsTheTopLevelRecordsInTheOrderShown) {
  ReportWindows windows;
  ASSERT_TRUE(windows.Make(300, 200));
  CAuthMatchReportCtrl& report = windows.report;
  CReportColumn* column = report.AddColumn(std::make_unique<CKvtReportCol>(0, "Order", 150, -1, TRUE, TRUE));
  std::vector<CReportRecord*> records;
  for (const char* text : {"b", "c", "a"}) {
    auto record = TextRecord({text});
    record->GetChilds().push_back(TextRecord({std::string(text) + " fill 1"}));
    record->GetChilds().push_back(TextRecord({std::string(text) + " fill 2"}));
    records.push_back(report.AddRecord(std::move(record)));
  }
  const auto walked = [&] {
    std::vector<CReportRecord*> seen;
    CReportRecordWalker walk(report);
    for (CReportRecord* record = walk.GetRecord(); record != nullptr; record = walk.Next() ? walk.GetRecord() : nullptr)
      seen.push_back(record);
    return seen;
  };
  EXPECT_EQ(walked(), records) << "before any row, the records as added";
  report.SetSortColumn(column, TRUE);
  report.ExpandAll();
  report.Populate();
  ASSERT_EQ(report.GetRowCount(), 9);
  EXPECT_EQ(walked(), (std::vector<CReportRecord*>{records[2], records[0], records[1]}));
}

// The user's keys in the rows reach the control's own scrolling: a scroll key moves the top row as its code does
// and is taken, a key the parent takes first moves nothing, and any other key is left to the rows.
TEST(AuthMatchReportCtrlTest, TheUsersKeysInTheRowsReachTheControlsOwnScrolling) {
  ReportWindows windows;
  constexpr int kRows = 40;
  ASSERT_TRUE(windows.MakeRows(kRows));
  CAuthMatchReportCtrl& report = windows.report;
  const int page = report.GetRowsPerPage();
  const struct {
    const char* name;
    UINT vk;
    bool parentTakes;
    BOOL taken;
    int top;  // from row 5
  } kKeys[] = {
      {"Page Down", VK_NEXT, false, TRUE, 5 + page},
      {"Down", VK_DOWN, false, TRUE, 6},
      {"Home", VK_HOME, false, TRUE, 0},
      {"Page Down the parent takes", VK_NEXT, true, TRUE, 5},
      {"F1, no scroll key", VK_F1, false, FALSE, 5},
  };
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.name);
    ASSERT_TRUE(report.SetTopRow(5));
    ASSERT_TRUE(SpinUntil([&] { return report.GetTopRowIndex() == 5; }));
    windows.parent.takeKeys = key.parentTakes;
    const int heard = windows.parent.scrolled;
    EXPECT_EQ(report.PressKeyAsUser(key.vk), key.taken);
    EXPECT_TRUE(SpinUntil([&] { return report.GetTopRowIndex() == key.top; })) << report.GetTopRowIndex();
    const bool scrolls = key.top != 5;
    EXPECT_TRUE(SpinUntil([&] { return windows.parent.scrolled == heard + (scrolls ? 1 : 0); }, scrolls ? 2000 : 200));
    EXPECT_EQ(windows.parent.scrolled, heard + (scrolls ? 1 : 0));
  }
}

// With more rows than a page the vertical scroll bar shows: the fit spreads the columns over the width the rows
// show beside it, so no horizontal scroll bar comes for the bar's own width.
TEST(AuthMatchReportCtrlTest, AFitSpreadsTheColumnsOverTheWidthBesideTheVerticalScrollBar) {
  ReportWindows windows;
  ASSERT_TRUE(windows.MakeRows(60));
  CAuthMatchReportCtrl& report = windows.report;
  report.AddColumn(std::make_unique<CKvtReportCol>(1, "Second", 40, -1, TRUE, TRUE));
  CRect client;
  report.GetClientRect(&client);
  ASSERT_TRUE(SpinUntil([&] { return report.GetVerticalScrollBarWidth() > 0; })) << "the vertical scroll bar shows";
  const int bar = report.GetVerticalScrollBarWidth();
  report.FitColumns(TRUE, -1, 10);
  int sum = 0;
  for (int c = 0; c < report.GetColumnCount(); ++c) sum += report.GetColumn(c)->GetWidth();
  EXPECT_EQ(sum, client.Width() - bar) << "the columns spread over the client less the bar";
  // Few rows again: no bar, and the columns spread over the whole client.
  report.RemoveAllRecords();
  report.AddRecord(TextRecord({"row", "x"}));
  report.Populate();
  ASSERT_TRUE(SpinUntil([&] { return report.GetVerticalScrollBarWidth() == 0; }));
  report.FitColumns(TRUE, -1, 10);
  sum = 0;
  for (int c = 0; c < report.GetColumnCount(); ++c) sum += report.GetColumn(c)->GetWidth();
  EXPECT_EQ(sum, client.Width());
}
