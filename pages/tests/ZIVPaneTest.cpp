// The time-and-sales pane of a symbol list with its monitor grid: its column vocabulary, how it takes wheel
// turns, and the grid's columns, widths, sort, title button and print. The pane runs in a page frame over a real
// stock manager with a user list and the quote library's store (the match views' cases run in the tick tests,
// which link them).

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/StockList.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVColumns.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/panes/ZIVTradeView.h"
#include "config/FontMgr2.h"
#include "controls/Grid.h"
#include "ext/base/RcFile.h"
#include "pages/panes/ZIVArrowButton.h"
#include "pages/panes/ZIVSourceDlg.h"
#include "pages/panes/ZIVViewInterface.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"
#include "pages/tests/ZIVPaneFixture.h"
#include "platform/ui/Menu.h"
#include "testsupport/TempFolder.h"
#include "ext/base/XmlAttrSet.h"

// ---- the column vocabulary --------------------------------------------------------------------------------------

TEST(ZIVColumnsTest, CodesFieldsAndTitlesFollowTheSettings) {
  struct Row {
    const char* name;
    std::vector<std::pair<const char*, std::string>> attrs;
    bool monitor;
    std::vector<int> codes;   // of columns 0.. until the missing value
    std::vector<int> fields;
  };
  const Row kRows[] = {
      {"both symbol columns and two alert codes", {{"AlertCheckField", "5,8"}}, true, {0, 1, 5, 8}, {1, 2, 79, 49}},
      {"the name field by NameField 2", {{"NameField", "2"}, {"CheckField", "3"}}, false, {0, 1, 3}, {1, 155, 48}},
      {"an unknown NameField shows field 2", {{"NameField", "9"}, {"CheckField", ""}}, false, {0, 1}, {1, 2}},
      // A negative code leaves CheckField as it loads.
      {"only the name column", {{"ShowSymbolIDField", "0"}, {"CheckField", "-3,7"}}, false, {1, 7}, {2, 52}},
      {"only the symbol column", {{"ShowSymbolnNameField", "0"}, {"CheckField", "12"}}, false, {0, 12},
       {1, kZIVMissing}},
      {"no symbol columns, the default codes", {{"ShowSymbolIDField", "0"}, {"ShowSymbolnNameField", "0"}}, false,
       {2, 3, 4, 5, 6, 7, 8, 9, 11}, {47, 48, 78, 79, 51, 52, 49, 50, 112}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ZIVModeData data;
    ZIVPaneFixture::Apply(data, row.attrs);
    std::vector<int> codes, fields;
    for (int column = 0; ZIVColumnCode(&data, column, row.monitor) != kZIVMissing; ++column) {
      codes.push_back(ZIVColumnCode(&data, column, row.monitor));
      fields.push_back(ZIVColumnField(&data, codes.back()));
    }
    EXPECT_EQ(codes, row.codes);
    EXPECT_EQ(fields, row.fields);
  }
  EXPECT_EQ(ZIVColumnCode(nullptr, 0, false), kZIVMissing) << "without settings";
  EXPECT_EQ(ZIVColumnTitleId(-3), 64104u);
  EXPECT_EQ(ZIVColumnTitleId(-1), 64102u);
  EXPECT_EQ(ZIVColumnTitleId(-9), 64110u);
  EXPECT_EQ(ZIVColumnTitleId(7), 42009u);
}

// ---- the pane over a list -------------------------------------------------------------------------------------

class ZIVPaneTest : public ZIVPaneFixture {
 protected:
  void RegisterViews() override { CZIVTradeView::RegisterStandIns(); }
  static CZIVTradeView* View(ZIVPaneWnd* pane) { return dynamic_cast<CZIVTradeView*>(pane->GetView()); }
};

TEST_F(ZIVPaneTest, TheWheelPagesTheMonitorGridOnlyByWholeNotches) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  CZIVTradeView* view = View(pane);
  ASSERT_NE(view, nullptr) << "the stand-in takes the monitor grid's name";
  // Enough trades that the grid needs its scroll bar.
  for (int i = 1; i <= 80; ++i) {
    Trade(kSymbols[i % 3], 100 + i);
    Notify(pane, kHqsTick, Payload(kSymbols[i % 3], 0, 0, 300));
  }
  pane->RecalcLayout();
  const int page = view->GetVisibleRows(pane->GetViewRect().Height());
  ASSERT_GT(page, 0);
  ASSERT_TRUE(view->NeedsVScroll(pane->GetViewRect().Height())) << view->GetTrades().size() << " trades, " << page << " rows of " << pane->GetViewRect().Height();
  struct Row {
    short delta;
    BOOL taken;
    int firstRow;
  };
  const Row kRows[] = {{60, FALSE, 0}, {-240, TRUE, page}, {-120, TRUE, 2 * page}, {240, TRUE, page}, {0, FALSE, page}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.delta);
    EXPECT_EQ(pane->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<WORD>(row.delta)) << 16, 0) != 0,
              row.taken != FALSE);
    EXPECT_EQ(view->GetFirstRow(), row.firstRow);
  }
}

TEST_F(ZIVPaneTest, TheMenuGreysTheViewItemsOfTheMonitorGridAndTheGroupItemWithoutSelection) {
  for (const char* ui : {"1"}) {
    SCOPED_TRACE(ui);
    ZIVPaneWnd* pane = OpenPane({{"UIType", ui}});
    ASSERT_NE(pane, nullptr);
    std::unique_ptr<CMenu> menu = pane->BuildPaneMenu();
    ASSERT_NE(menu, nullptr);
    const bool monitor = std::string(ui) == "1";
    EXPECT_NE(menu->GetMenuState(1, MF_BYPOSITION) & MF_GRAYED, 0u);
    EXPECT_EQ((menu->GetMenuState(2, MF_BYPOSITION) & MF_GRAYED) != 0, monitor);
    EXPECT_EQ((menu->GetMenuState(3, MF_BYPOSITION) & MF_GRAYED) != 0, monitor);
    EXPECT_NE(menu->GetMenuState(kZIVCmdAddToGroup, MF_BYCOMMAND) & MF_GRAYED, 0u);
    View(pane)->Select(0);
    menu = pane->BuildPaneMenu();
    EXPECT_EQ(menu->GetMenuState(kZIVCmdAddToGroup, MF_BYCOMMAND) & MF_GRAYED, 0u);
    page->DestroyWindow();
  }
}

// ---- the monitor grid, through the interfaces the pane asks of it ------------------------------------------------

namespace ziv_monitor_test {

// The grid's header notice as the grid sends it: the column in the code, the width in the identifier.
LRESULT HeaderNotice(ZIVPaneWnd* pane, CGrid* grid, UINT kind, int column, int width) {
  NMHDR header{};
  header.hwndFrom = grid->GetSafeHwnd();
  header.idFrom = static_cast<UINT_PTR>(width);
  header.code = static_cast<UINT>(column);
  return pane->SendMessage(WM_NOTIFY, kind, reinterpret_cast<LPARAM>(&header));
}

int ColumnWidth(CGrid* grid, int column) {
  CGridColumn info;
  return grid->GetColumnInfo(column, &info) ? info.width : -1;
}

}  // namespace ziv_monitor_test

TEST_F(ZIVPaneTest, TheMonitorGridsColumnsScrollUnderTheArrowsAndComeBackWhenTheyFit) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}, {"AlertCheckField", "2,3,4,5,6,7,8,9,10,11"}});
  ASSERT_NE(pane, nullptr);
  IZIVMonitorGrid* grid = pane->GetMonitor();
  ASSERT_NE(grid, nullptr) << "the view under the monitor grid's name answers the monitor grid's operations";
  CGrid* cells = grid->GetMonitorGrid();
  ZIVModeData* data = pane->GetZIVModeData();
  ZIVArrowButton* left = pane->GetArrow(FALSE);
  ZIVArrowButton* right = pane->GetArrow(TRUE);
  // Narrow enough that the columns overflow, wide enough for the first scrolling column and the arrows.
  const int room = ziv_monitor_test::ColumnWidth(cells, 0) + ziv_monitor_test::ColumnWidth(cells, 1) +
                   ziv_monitor_test::ColumnWidth(cells, 2) + 16 + 16 + 4;
  pane->MoveWindow(0, 0, room, 300, TRUE);
  ASSERT_TRUE(grid->ColumnsOverflow());
  EXPECT_EQ(cells->GetFixedColumnCount(), 2) << "the two symbol columns stay";
  EXPECT_EQ(cells->GetFirstScrollColumn(), 2);
  ASSERT_TRUE(left->IsWindowVisible());
  ASSERT_TRUE(right->IsWindowVisible());
  EXPECT_FALSE(left->IsWindowEnabled()) << "nothing to the left yet";
  EXPECT_TRUE(right->IsWindowEnabled());
  CRect l, r;
  left->GetWindowRect(&l);
  right->GetWindowRect(&r);
  EXPECT_EQ(l.Width(), 16);
  EXPECT_EQ(l.left, r.left);
  EXPECT_EQ(l.bottom, r.top) << "one cell: the left arrow above the right one";
  EXPECT_EQ(l.Height() + r.Height(), grid->GetHeaderRect().Height());

  pane->SendMessage(WM_COMMAND, kZIVArrowRightId, 0);
  const int scrolled = cells->GetFirstScrollColumn();
  EXPECT_GT(scrolled, 2);
  EXPECT_EQ(data->GetFirstCol(), scrolled);
  EXPECT_TRUE(left->IsWindowEnabled());
  pane->SendMessage(WM_COMMAND, kZIVArrowLeftId, 0);
  EXPECT_LT(cells->GetFirstScrollColumn(), scrolled);
  EXPECT_EQ(data->GetFirstCol(), cells->GetFirstScrollColumn());

  // Room for every column: the arrows go and the scrolling columns start after the symbol columns again.
  pane->SendMessage(WM_COMMAND, kZIVArrowRightId, 0);
  pane->MoveWindow(0, 0, 4000, 300, TRUE);
  EXPECT_FALSE(grid->ColumnsOverflow());
  EXPECT_FALSE(left->IsWindowVisible());
  EXPECT_FALSE(right->IsWindowVisible());
  EXPECT_EQ(cells->GetFirstScrollColumn(), 2);
  EXPECT_EQ(data->GetFirstCol(), 2);
}

TEST_F(ZIVPaneTest, TheMonitorGridKeepsTheWidthsTheUserGivesItsColumns) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  IZIVMonitorGrid* grid = pane->GetMonitor();
  ASSERT_NE(grid, nullptr);
  CGrid* cells = grid->GetMonitorGrid();
  ZIVModeData* data = pane->GetZIVModeData();
  ASSERT_EQ(data->GetColumnWidths().size(), 21u);
  const int measured = ziv_monitor_test::ColumnWidth(cells, 2);
  ASSERT_GT(measured, 0);
  const struct {
    UINT kind;
    int width;
    int shown;  // the column's width after the notice
    UINT kept;  // ColumnWidth's entry of the column
  } rows[] = {
      {8066, 90, 90, 84},            // a border dragged: the width, kept without the header's padding
      {8064, 40, 90, 84},            // a drag begun changes nothing
      {8067, 0, measured, 0},        // a border double-clicked: the texts' width again
      {8066, 70, 70, 64},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    ziv_monitor_test::HeaderNotice(pane, cells, row.kind, 2, row.width);
    EXPECT_EQ(ziv_monitor_test::ColumnWidth(cells, 2), row.shown);
    EXPECT_EQ(data->GetColumnWidths()[2], row.kept);
  }
  // A notice of another window is not the grid's.
  NMHDR other{};
  other.hwndFrom = pane->GetSafeHwnd();
  other.idFrom = 150;
  other.code = 2;
  pane->SendMessage(WM_NOTIFY, 8066, reinterpret_cast<LPARAM>(&other));
  EXPECT_EQ(data->GetColumnWidths()[2], 64u);
  // 8007 fits every column to its texts again.
  pane->SendMessage(WM_COMMAND, kZIVCmdGridColumns, 0);
  EXPECT_EQ(ziv_monitor_test::ColumnWidth(cells, 2), measured);
  EXPECT_EQ(data->GetColumnWidths(), std::vector<UINT>(21, 0));
  // A rebuilt view takes the kept widths.
  ziv_monitor_test::HeaderNotice(pane, cells, 8066, 1, 120);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kZIVNotifySymbolTable, 0);
  EXPECT_EQ(ziv_monitor_test::ColumnWidth(pane->GetMonitor()->GetMonitorGrid(), 1), 120);
}

TEST_F(ZIVPaneTest, TheMonitorGridSortsByArrivalOrOneRowPerSymbol) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  auto* rows = dynamic_cast<IZIVMonitorRows*>(pane->GetView());
  ASSERT_NE(rows, nullptr);
  for (const auto& [symbol, volume] : std::vector<std::pair<const char*, int>>{
           {"BBB.TW", 130}, {"AAA.TW", 140}, {"BBB.TW", 150}}) {
    Trade(symbol, volume);
    Notify(pane, kHqsTick, Payload(symbol, 0, 0, 300));
  }
  auto symbols = [&] {
    std::vector<std::string> out;
    for (int row = 0; row <= rows->GetLastRow(); ++row) out.push_back(rows->GetRowSymbol(row));
    return out;
  };
  const std::vector<std::string> arrival = {"BBB.TW", "AAA.TW", "BBB.TW", "AAA.TW", "BBB.TW", "CCC.TW"};
  ASSERT_EQ(symbols(), arrival) << "newest first, the list's opening trades last";
  pane->SendMessage(WM_COMMAND, kZIVCmdSortByColumn, 0);
  EXPECT_EQ(pane->GetZIVModeData()->GetSortField(), 1);
  EXPECT_EQ(symbols(), (std::vector<std::string>{"AAA.TW", "BBB.TW", "CCC.TW"}));
  // A new trade of a symbol takes its row's place, not a new row.
  Trade("CCC.TW", 160);
  Notify(pane, kHqsTick, Payload("CCC.TW", 0, 0, 300));
  EXPECT_EQ(rows->GetLastRow(), 2);
  pane->SendMessage(WM_COMMAND, kZIVCmdSortArrival, 0);
  EXPECT_EQ(rows->GetLastRow(), 6);
  EXPECT_EQ(rows->GetRowSymbol(0), "CCC.TW");
  EXPECT_EQ(rows->GetRowSymbol(7), "") << "past the last row";
}

TEST_F(ZIVPaneTest, TheTitleButtonHoversAndItsSelectionRebuildsTheMonitorGrid) {
  // The title strip and its button are measured in the mode's fonts.
  ASSERT_TRUE(CFontMgr2::Init());
  struct FontsGo {
    ~FontsGo() { CFontMgr2::ReleaseAll(); }
  } fontsGo;
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}, {"ShowTitle", "1"}});
  ASSERT_NE(pane, nullptr);
  IZIVMonitorGrid* grid = pane->GetMonitor();
  ASSERT_NE(grid, nullptr);
  const CRect button = pane->GetTitleButtonRect();
  ASSERT_FALSE(button.IsRectEmpty());
  EXPECT_EQ(button.right, pane->GetTitleRect().right) << "at the right end of the title strip";
  EXPECT_EQ(button.top, pane->GetTitleRect().top);
  const CPoint inside = button.CenterPoint();
  pane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
  EXPECT_TRUE(grid->IsTitleButtonHover());
  pane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(button.left - 5, inside.y));
  EXPECT_FALSE(grid->IsTitleButtonHover());

  // The selection: nothing ticked is refused with its message and the dialog stays; kind 1 ticked is kept.
  std::vector<std::string> messages;
  int dialogs = 0;
  bool cancel = false;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      messages.push_back(request.text);
      return IDOK;
    }
    auto* dialog = dynamic_cast<CZIVSourceDlg*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    ++dialogs;
    if (cancel) return IDCANCEL;
    for (int kind = 0; kind < CZIVSourceDlg::kKinds; ++kind) dialog->CheckDlgButton(CZIVSourceDlg::kFirstKindId + kind, 0);
    dialog->GetDlgItemAs<CButton>(IDOK)->Click();
    EXPECT_EQ(dialog->GetEndResult(), -1) << "the dialog stays";
    dialog->CheckDlgButton(CZIVSourceDlg::kFirstKindId + 1, 1);
    dialog->GetDlgItemAs<CButton>(IDOK)->Click();
    return dialog->GetEndResult();
  });
  const int builds = pane->GetBuildCount();
  pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(messages, std::vector<std::string>{LoadString(kIdsZIVSourceEmpty)});
  EXPECT_EQ(pane->GetZIVModeData()->GetActiveTriggerSources(), std::vector<int>{1});
  EXPECT_EQ(pane->GetZIVModeData()->GetTriggerSource(), (std::vector<int>{0, 1}))
      << "kind 0, which the user may not use here, keeps its state";
  EXPECT_EQ(pane->GetBuildCount(), builds + 1) << "the view is built again";
  // Cancelled: nothing is built.
  cancel = true;
  pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(pane->GetBuildCount(), builds + 1);
  // Beside the button, or without the title strip, a click opens nothing.
  pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.left - 5, inside.y));
  pane->SendMessage(WM_COMMAND, kZIVCmdShowTitle, 0);
  EXPECT_TRUE(pane->GetTitleButtonRect().IsRectEmpty());
  pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(dialogs, 2);
}

TEST_F(ZIVPaneTest, APrintedMonitorGridCarriesItsScrollBarWhereItStands) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  for (int i = 1; i <= 80; ++i) {
    Trade(kSymbols[i % 3], 200 + i);
    Notify(pane, kHqsTick, Payload(kSymbols[i % 3], 0, 0, 300));
  }
  pane->RecalcLayout();
  CFlatScrollbar* bar = pane->GetScrollBar();
  ASSERT_TRUE(bar->IsWindowVisible());
  CRect place;
  bar->GetWindowRect(&place);
  ScreenToClient(pane->GetSafeHwnd(), &place);
  CRect client;
  pane->GetClientRect(&client);
  const COLORREF track = CFlatScrollbar::StyleColors(bar->GetColorStyle()).track;
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, client.Width() * scale, client.Height() * scale);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, client.Width() * scale, client.Height() * scale), RGB(255, 0, 255));
    pane->PrintContent(&dc, scale);
    // Low in the bar, below the thumb of the first page and above its down arrow: the track.
    EXPECT_EQ(dc.GetPixel((place.left + 8) * scale, (place.bottom - 24) * scale), track);
  }
}

