// The alert list in a time-and-sales pane of a symbol list ("UIType" 1), through what the pane asks of its monitor
// grid: wheel paging, the pane menu, the scrolling columns under the arrows, the widths the user drags, the two
// list modes, the title button with its trigger-source dialog and the print. The pane runs in a page frame over a
// real stock manager; the alerts are pushed sensor texts, parsed and taken by the program's symbol-alert data,
// which hands them to the list on its own thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "alerts/AlertGrid.h"
#include "alerts/AlertSignalSourceSettingDlg.h"
#include "config/FontMgr2.h"
#include "controls/Grid.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/RcFile.h"
#include "pages/panes/ZIVArrowButton.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/tests/ZIVPaneFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/AlertLibraryMgr.h"
#include "util/SensorAlert.h"

namespace {

class AlertGridTest : public ZIVPaneFixture {
 protected:
  void RegisterViews() override { CAlertGrid::Register(); }
  void SetUp() override {
    ZIVPaneFixture::SetUp();
    ASSERT_TRUE(InitZRSymbolAlertData(&library_));
    data_ = GetIZRSymbolAlertData();
    InitZRSymbolAlertMgr(data_, nullptr);
    data_->Enable(1);
  }
  void TearDown() override {
    // The pane's list leaves the data as its window goes.
    ZIVPaneFixture::TearDown();
    FiniZRSymbolAlertMgr();
    FinitZRSymbolAlertData();
  }

  static CAlertGrid* Grid(ZIVPaneWnd* pane) { return dynamic_cast<CAlertGrid*>(pane->GetView()); }

  // A price alert the market pushes for a symbol (a trigger of kind 1), as the alert data takes it.
  void Push(const std::string& symbol) {
    std::shared_ptr<PushedAlertRecord> record;
    ParseSensorAlert(record, R"({"Symbol":")" + symbol + R"(","SensorID":"SN0101","Time":"20261216-093005",)" +
                                 R"("Price":612.5,"TotalVol":1000,"Vol":5,"Msg":"above","WS":1,)" +
                                 R"("TriggerTime_ms":"20261216-93005000"})");
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(data_->AddAlert("ID-" + std::to_string(++pushed_), "", record));
  }
  // Pushes the symbols in turn and waits until the list holds every alert pushed so far.
  void PushAndWait(CAlertGrid* grid, const std::vector<std::string>& symbols) {
    for (const std::string& symbol : symbols) Push(symbol);
    data_->Flush();
    ASSERT_TRUE(SpinUntil([&] { return static_cast<int>(grid->GetLists().GetMasterCount()) == pushed_; }))
        << grid->GetLists().GetMasterCount() << " of " << pushed_ << " alerts listed";
  }
  // An alert whose message is longer than any column is wide (the text repeated), waited for until listed.
  void PushLong(CAlertGrid* grid, const std::string& symbol, int repeats = 2) {
    std::string message;
    for (int i = 0; i < repeats; ++i) message += "the price rose above the day's high and kept going ";
    std::shared_ptr<PushedAlertRecord> record;
    ParseSensorAlert(record, R"({"Symbol":")" + symbol + R"(","SensorID":"SN0101","Time":"20261216-093005",)" +
                                 R"("Price":612.5,"TotalVol":1000,"Vol":5,"Msg":")" + message + R"(","WS":1,)" +
                                 R"("TriggerTime_ms":"20261216-93005000"})");
    ASSERT_NE(record, nullptr);
    const size_t listed = grid->GetLists().GetMasterCount();
    ASSERT_TRUE(data_->AddAlert("ID-" + std::to_string(++pushed_), "", record));
    data_->Flush();
    ASSERT_TRUE(SpinUntil([&] { return grid->GetLists().GetMasterCount() == listed + 1; }));
  }
  // Eighty alerts of the list's symbols: more rows than the view shows.
  void PushMany(CAlertGrid* grid) {
    std::vector<std::string> symbols;
    for (int i = 1; i <= 80; ++i) symbols.push_back(kSymbols[i % 3]);
    PushAndWait(grid, symbols);
  }

  AlertLibraryMgr library_;
  CZRSymbolAlertData* data_ = nullptr;
  int pushed_ = 0;
};

TEST_F(AlertGridTest, TheWheelPagesTheListOnlyByWholeNotches) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  CAlertGrid* grid = Grid(pane);
  ASSERT_NE(grid, nullptr) << "the alert list takes the monitor grid's name";
  PushMany(grid);
  pane->RecalcLayout();
  const int page = grid->GetVisibleRows(pane->GetViewRect().Height());
  ASSERT_GT(page, 0);
  ASSERT_TRUE(grid->NeedsVScroll(pane->GetViewRect().Height()))
      << grid->GetRowCount() << " rows, " << page << " shown of " << pane->GetViewRect().Height();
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
    EXPECT_EQ(grid->GetFirstRow(), row.firstRow);
  }
}

TEST_F(AlertGridTest, TheMenuGreysTheMatchViewItemsAndTheGroupItemUntilAnAlertIsListed) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  std::unique_ptr<CMenu> menu = pane->BuildPaneMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->GetMenuState(1, MF_BYPOSITION) & MF_GRAYED, 0u);
  EXPECT_NE(menu->GetMenuState(2, MF_BYPOSITION) & MF_GRAYED, 0u);
  EXPECT_NE(menu->GetMenuState(3, MF_BYPOSITION) & MF_GRAYED, 0u);
  EXPECT_NE(menu->GetMenuState(kZIVCmdAddToGroup, MF_BYCOMMAND) & MF_GRAYED, 0u) << "no alert, no symbol to add";
  PushAndWait(Grid(pane), {"BBB.TW"});
  menu = pane->BuildPaneMenu();
  EXPECT_EQ(menu->GetMenuState(kZIVCmdAddToGroup, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

// ---- the columns ---------------------------------------------------------------------------------------------

namespace alert_grid_test {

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

}  // namespace alert_grid_test

TEST_F(AlertGridTest, TheColumnsScrollUnderTheArrowsAndComeBackWhenTheyFit) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}, {"AlertCheckField", "2,3,4,5,6,7,8,9,10,11"}});
  ASSERT_NE(pane, nullptr);
  IZIVMonitorGrid* grid = pane->GetMonitor();
  ASSERT_NE(grid, nullptr) << "the alert list answers the monitor grid's operations";
  ASSERT_EQ(grid, static_cast<IZIVMonitorGrid*>(Grid(pane)));
  CGrid* cells = grid->GetMonitorGrid();
  ZIVModeData* data = pane->GetZIVModeData();
  ZIVArrowButton* left = pane->GetArrow(FALSE);
  ZIVArrowButton* right = pane->GetArrow(TRUE);
  // Narrow enough that the columns overflow, wide enough for the first scrolling column and the arrows.
  const int room = alert_grid_test::ColumnWidth(cells, 0) + alert_grid_test::ColumnWidth(cells, 1) +
                   alert_grid_test::ColumnWidth(cells, 2) + 16 + 16 + 4;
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

TEST_F(AlertGridTest, TheListKeepsTheWidthsTheUserGivesItsColumns) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  IZIVMonitorGrid* grid = pane->GetMonitor();
  ASSERT_NE(grid, nullptr);
  CGrid* cells = grid->GetMonitorGrid();
  ZIVModeData* data = pane->GetZIVModeData();
  ASSERT_EQ(data->GetColumnWidths().size(), 21u);
  const int measured = alert_grid_test::ColumnWidth(cells, 2);
  ASSERT_GT(measured, 0);
  const struct {
    UINT kind;
    int width;
    int shown;  // the column's width after the notice
    UINT kept;  // ColumnWidth's entry of the column
  } rows[] = {
      {8066, 90, 90, 90},      // a border dragged: the width, kept as the header has it
      {8064, 40, 90, 90},      // a drag begun changes nothing
      {8067, 0, measured, 0},  // a border double-clicked: the texts' width again
      {8066, 70, 70, 70},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.kind);
    alert_grid_test::HeaderNotice(pane, cells, row.kind, 2, row.width);
    EXPECT_EQ(alert_grid_test::ColumnWidth(cells, 2), row.shown);
    EXPECT_EQ(data->GetColumnWidths()[2], row.kept);
  }
  // A notice of another window is not the grid's.
  NMHDR other{};
  other.hwndFrom = pane->GetSafeHwnd();
  other.idFrom = 150;
  other.code = 2;
  pane->SendMessage(WM_NOTIFY, 8066, reinterpret_cast<LPARAM>(&other));
  EXPECT_EQ(data->GetColumnWidths()[2], 70u);
  // 8007 fits every column to its texts again.
  pane->SendMessage(WM_COMMAND, kZIVCmdGridColumns, 0);
  EXPECT_EQ(alert_grid_test::ColumnWidth(cells, 2), measured);
  EXPECT_EQ(data->GetColumnWidths(), std::vector<UINT>(21, 0));
  // A rebuilt list takes the kept widths.
  alert_grid_test::HeaderNotice(pane, cells, 8066, 1, 120);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kZIVNotifySymbolTable, 0);
  EXPECT_EQ(alert_grid_test::ColumnWidth(pane->GetMonitor()->GetMonitorGrid(), 1), 120);
}

// With automatic widths a new alert widens the columns its texts need without keeping the widths; the day's
// alerts a rebuilt list receives keep them; with the setting off nothing widens.
TEST_F(AlertGridTest, AutomaticWidthsFollowTheAlertsTextsAndTheBatchKeepsThem) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  CAlertGrid* grid = Grid(pane);
  ASSERT_NE(grid, nullptr);
  ZIVModeData* data = pane->GetZIVModeData();
  ASSERT_TRUE(data->GetAutoCol()) << "settings that keep no width have them fitted";
  CGrid* cells = grid->GetMonitorGrid();
  std::vector<int> before;
  for (int column = 0; column < cells->GetColumnCount(); ++column)
    before.push_back(alert_grid_test::ColumnWidth(cells, column));
  PushLong(grid, "2330.TW");
  std::vector<int> widened;
  for (int column = 0; column < cells->GetColumnCount(); ++column)
    if (alert_grid_test::ColumnWidth(cells, column) > before[static_cast<size_t>(column)]) widened.push_back(column);
  ASSERT_FALSE(widened.empty()) << "the long message needs more room than its column had";
  for (int column : widened) {
    SCOPED_TRACE(column);
    EXPECT_EQ(alert_grid_test::ColumnWidth(cells, column), grid->PreferredCellWidth(0, column));
    EXPECT_EQ(data->GetColumnWidths()[static_cast<size_t>(column)], 0u) << "an arrival keeps no width";
  }
  // The list rebuilt (a new symbol table): the day's alerts come as a batch and the widths are kept.
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kZIVNotifySymbolTable, 0);
  grid = Grid(pane);
  ASSERT_TRUE(SpinUntil([&] { return grid->GetRowCount() > 0; }));
  cells = grid->GetMonitorGrid();
  for (int column : widened) {
    SCOPED_TRACE(column);
    EXPECT_EQ(static_cast<int>(data->GetColumnWidths()[static_cast<size_t>(column)]),
              alert_grid_test::ColumnWidth(cells, column));
    EXPECT_GT(alert_grid_test::ColumnWidth(cells, column), before[static_cast<size_t>(column)]);
  }
  // Off, with the widths the user gave: a longer message widens nothing.
  data->SetAutoCol(FALSE);
  const int kept = alert_grid_test::ColumnWidth(cells, widened.front());
  PushLong(grid, "2317.TW", 3);
  EXPECT_EQ(alert_grid_test::ColumnWidth(cells, widened.front()), kept);
}

// ---- rows, title button, print ---------------------------------------------------------------------------------

TEST_F(AlertGridTest, TheListShowsAlertsByArrivalOrOneRowPerSymbol) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  CAlertGrid* grid = Grid(pane);
  ASSERT_NE(grid, nullptr);
  auto* rows = dynamic_cast<IZIVMonitorRows*>(pane->GetView());
  ASSERT_EQ(rows, static_cast<IZIVMonitorRows*>(grid));
  PushAndWait(grid, {"BBB.TW", "AAA.TW", "BBB.TW"});
  auto symbols = [&] {
    std::vector<std::string> out;
    for (int row = 0; row <= rows->GetLastRow(); ++row) out.push_back(rows->GetRowSymbol(row));
    return out;
  };
  ASSERT_EQ(symbols(), (std::vector<std::string>{"BBB.TW", "AAA.TW", "BBB.TW"})) << "newest first";
  pane->SendMessage(WM_COMMAND, kZIVCmdSortByColumn, 0);
  EXPECT_EQ(pane->GetZIVModeData()->GetSortField(), 1);
  EXPECT_EQ(symbols(), (std::vector<std::string>{"AAA.TW", "BBB.TW"}));
  // A new alert of a symbol takes its row's place, not a new row.
  PushAndWait(grid, {"AAA.TW"});
  EXPECT_EQ(symbols(), (std::vector<std::string>{"AAA.TW", "BBB.TW"}));
  pane->SendMessage(WM_COMMAND, kZIVCmdSortArrival, 0);
  EXPECT_EQ(pane->GetZIVModeData()->GetSortField(), 0);
  EXPECT_EQ(rows->GetLastRow(), 3);
  EXPECT_EQ(rows->GetRowSymbol(0), "AAA.TW");
  EXPECT_EQ(rows->GetRowSymbol(4), "") << "past the last row";
}

TEST_F(AlertGridTest, TheTitleButtonHoversAndItsSelectionRebuildsTheList) {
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
  std::vector<bool> enabled;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      messages.push_back(request.text);
      return IDOK;
    }
    auto* dialog = dynamic_cast<CAlertSignalSourceSettingDlg*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    ++dialogs;
    if (cancel) return IDCANCEL;
    CCheckListBox& list = dialog->GetList();
    enabled.clear();
    for (int kind = 0; kind < list.GetCount(); ++kind) {
      enabled.push_back(list.IsEnabled(kind) != FALSE);
      if (list.GetCheck(kind) != 0) list.ClickCheckAsUser(kind);
    }
    dialog->GetDlgItemAs<CButton>(IDOK)->Click();
    EXPECT_EQ(dialog->GetEndResult(), -1) << "the dialog stays";
    list.ClickCheckAsUser(1);
    dialog->GetDlgItemAs<CButton>(IDOK)->Click();
    return dialog->GetEndResult();
  });
  const int builds = pane->GetBuildCount();
  pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(enabled, (std::vector<bool>{false, true})) << "kind 0 is not the user's here: greyed";
  EXPECT_EQ(messages, std::vector<std::string>{LoadString(kIdsZIVSourceEmpty)});
  EXPECT_EQ(pane->GetZIVModeData()->GetActiveTriggerSources(), std::vector<int>{1});
  EXPECT_EQ(pane->GetZIVModeData()->GetTriggerSource(), (std::vector<int>{0, 1}))
      << "kind 0, which the user may not use here, keeps its state";
  EXPECT_EQ(pane->GetBuildCount(), builds + 1) << "the list is built again";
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

TEST_F(AlertGridTest, APrintedListCarriesItsScrollBarWhereItStands) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "1"}});
  ASSERT_NE(pane, nullptr);
  PushMany(Grid(pane));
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

}  // namespace
