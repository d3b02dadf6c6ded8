// The report interface over a real report control: the refresh cycle (a fill that fails leaves the rows, a clear
// drops them, a thumb scroll sends its position in the high word), the colour scheme copied into every row, and
// the column layout kept in the user's layout text and read back (a layout that does not read keeps the default).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/ReportColor.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/ui/TreeReportHeader.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/AuthMatchReportRec.h"
#include "trade/FieldKeyReport.h"
#include "trade/MatchQueryRec.h"
#include "trade/ReportColumnTitles.h"
#include "trade/StoreQueryBaseRec.h"

namespace {

// The report control that keeps the scroll messages it is sent.
class ScrollKeepingCtrl : public CAuthMatchReportCtrl {
 public:
  std::vector<WPARAM> scrolls;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_VSCROLL) scrolls.push_back(wParam);
    return CAuthMatchReportCtrl::WindowProc(message, wParam, lParam);
  }
};

class ReportAuthMatchInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(3);
    // The layout's sort part is labelled by a string of the table.
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(host.Create(std::string(), "reports", WS_VISIBLE, CRect(60, 60, 760, 360), nullptr, 0));
    ASSERT_TRUE(control.Create(0, CRect(0, 0, 700, 300), &host, 6949));
  }
  void TearDown() override {
    host.DestroyWindow();
    kvRCFileFini();
  }

  std::unique_ptr<CMatchQueryRec> Fill(const char* no) {
    OrderReportRecord record;
    record.orderNo = no;
    record.symbol = "2330";
    record.market = kOrderReportMarketStock;
    record.side = kReportSideBuy;
    return std::make_unique<CMatchQueryRec>(record, nullptr, color);
  }

  CWnd host;
  ScrollKeepingCtrl control;
  std::shared_ptr<CReportColor> color = std::make_shared<CReportColor>();
};

}  // namespace

TEST_F(ReportAuthMatchInterfaceTest, ARefreshFillsPopulatesAndScrollsBackOrLeavesTheRowsWhenTheFillFails) {
  CFieldKeyReport report(&control, *FindReportFieldKeyTable("CMatchQueryData"));
  EXPECT_FALSE(report.CanQuery()) << "no columns yet";
  report.BuildColumns();
  EXPECT_TRUE(report.CanQuery());
  ASSERT_NE(control.GetReportHeader(), nullptr) << "the custom heading is installed";

  report.Hand(Fill("A1"));
  report.Hand(Fill("A2"));
  auto data = std::make_shared<int>(7);
  const std::weak_ptr<int> watched = data;
  EXPECT_TRUE(report.Refresh(0, 0, std::move(data), SB_THUMBTRACK, 300, FALSE));
  EXPECT_TRUE(watched.expired()) << "the shared data is released";
  EXPECT_EQ(control.GetRowCount(), 2);
  ASSERT_FALSE(control.scrolls.empty());
  EXPECT_EQ(LOWORD(control.scrolls.back()), SB_THUMBTRACK);
  EXPECT_EQ(HIWORD(control.scrolls.back()), 300);

  EXPECT_FALSE(report.Refresh(0, 0, nullptr, SB_TOP, 300, FALSE)) << "nothing handed over: the fill fails";
  EXPECT_EQ(control.GetRowCount(), 2) << "the rows stay";
  EXPECT_EQ(HIWORD(control.scrolls.back()), 300) << "no scroll sent";
  EXPECT_FALSE(report.Refresh(0, 0, nullptr, SB_TOP, 300, TRUE));
  EXPECT_EQ(control.GetRecordCount(), 0) << "the clear went first";
  report.Hand(Fill("A3"));
  EXPECT_TRUE(report.Refresh(0, 0, nullptr, SB_TOP, 300, FALSE));
  EXPECT_EQ(LOWORD(control.scrolls.back()), SB_TOP);
  EXPECT_EQ(HIWORD(control.scrolls.back()), 0) << "only the thumb codes carry the position";
}

TEST_F(ReportAuthMatchInterfaceTest, TheSchemeReachesEveryRowAndItsChildren) {
  CFieldKeyReport report(&control, *FindReportFieldKeyTable("CMatchQueryData"));
  report.BuildColumns();
  auto own = std::make_shared<CReportColor>();
  OrderReportRecord record;
  record.symbol = "2330";
  auto row = std::make_unique<CMatchQueryRec>(record, nullptr, own);
  report.Hand(std::move(row));
  ASSERT_TRUE(report.Refresh(0, 0, nullptr, SB_TOP, 0, FALSE));
  auto dark = std::make_shared<CReportColor>();
  dark->SetScheme(CReportColor::kSchemeDark);
  CReportAuthMatchInterface::ApplyColorScheme(control, dark);
  EXPECT_EQ(own->GetScheme(), CReportColor::kSchemeDark);
}

TEST_F(ReportAuthMatchInterfaceTest, TheColumnLayoutIsKeptAndReadBackAndABadOneKeepsTheDefault) {
  const ReportFieldKeyTable& table = *FindReportFieldKeyTable("CStoreQueryData");
  CFieldKeyReport report(&control, table);
  report.BuildColumns();
  control.GetColumn(3)->SetVisible(FALSE);
  report.ApplySort(2, -1);
  // The user dragged the cash sells' column to the front.
  control.MoveColumn(control.FindColumn(5), 0);
  const std::string kept = report.BuildColumnLayout(table);
  EXPECT_EQ(kept.rfind("CStoreQueryData,CASHSELL,1,ID,1,PRICERT,1,", 0), 0u) << kept;
  EXPECT_NE(kept.find("CASHPRE,0,"), std::string::npos) << kept;
  EXPECT_NE(kept.find("-1_PRICECHANGERATIO"), std::string::npos) << kept;

  // Back to the default, then the kept layout read back.
  const auto items = [&] {
    std::vector<int> shown;
    for (int c = 0; c < control.GetColumnCount(); ++c) shown.push_back(control.GetColumn(c)->GetItemIndex());
    return shown;
  };
  std::vector<int> tableOrder(table.keys.size());
  for (size_t key = 0; key < tableOrder.size(); ++key) tableOrder[key] = static_cast<int>(key);
  control.MoveColumn(control.FindColumn(5), 5);
  control.FindColumn(3)->SetVisible(TRUE);
  report.ApplySort(-1, 0);
  EXPECT_TRUE(report.ApplyColumnLayout(kept, table));
  EXPECT_EQ(items()[0], 5) << "the kept order";
  EXPECT_EQ(items()[1], 0);
  EXPECT_FALSE(control.FindColumn(3)->IsVisible());
  EXPECT_EQ(control.GetSortColumn(), control.FindColumn(2));
  EXPECT_FALSE(control.IsSortAscending());

  struct Row {
    const char* name;
    std::string layout;
  };
  const Row kBad[] = {
      {"a layout without the table", "CMatchQueryData,NO,1,;"},
      {"a key the table lacks", kept.substr(0, kept.find("CASHPRE")) + "NOSUCHKEY" + kept.substr(kept.find("CASHPRE") + 7)},
      {"no closing text", "CStoreQueryData,ID,0,"},
  };
  for (const Row& bad : kBad) {
    SCOPED_TRACE(bad.name);
    ASSERT_TRUE(report.ApplyColumnLayout(kept, table));
    EXPECT_FALSE(report.ApplyColumnLayout(bad.layout, table));
    for (int c = 0; c < control.GetColumnCount(); ++c) EXPECT_TRUE(control.GetColumn(c)->IsVisible()) << c;
    EXPECT_EQ(control.GetSortColumn(), nullptr);
    EXPECT_EQ(items(), tableOrder) << "the table's order";
  }
  // A sort part "0_" resets the sort.
  const std::string unsorted = kept.substr(0, kept.find("-1_PRICECHANGERATIO")) + "0_" +
                               kept.substr(kept.find("-1_PRICECHANGERATIO") + std::string("-1_PRICECHANGERATIO").size());
  ASSERT_TRUE(report.ApplyColumnLayout(kept, table));
  EXPECT_TRUE(report.ApplyColumnLayout(unsorted, table)) << unsorted;
  EXPECT_EQ(control.GetSortColumn(), nullptr);
}

// The column chooser lists the selectable columns ticked while shown and applies the user's pick: one column
// toggles, the whole set shows or hides, and each pick fits the columns; no pick changes nothing.
TEST_F(ReportAuthMatchInterfaceTest, TheColumnChooserTogglesTheColumnsThePickNames) {
  const ReportFieldKeyTable& table = *FindReportFieldKeyTable("CMatchQueryData");
  CFieldKeyReport report(&control, table);
  report.BuildColumns();
  control.GetColumn(2)->SetVisible(FALSE);
  const std::vector<int> selectable = {1, 2, 3};
  struct Row {
    const char* name;
    UINT pick;
    std::vector<bool> shown;  // columns 1 to 3 after the pick
    BOOL fitted;
  };
  const Row kRows[] = {
      {"column 2 shown again", CReportAuthMatchInterface::kCmdFirstColumn + 2, {true, true, true}, TRUE},
      {"all shown: all hidden", CReportAuthMatchInterface::kCmdAllColumns, {false, false, false}, TRUE},
      {"not all shown: all shown", CReportAuthMatchInterface::kCmdAllColumns, {true, true, true}, TRUE},
      {"column 1 hidden", CReportAuthMatchInterface::kCmdFirstColumn + 1, {false, true, true}, TRUE},
      {"fit only", CReportAuthMatchInterface::kCmdFitColumns, {false, true, true}, TRUE},
      {"no pick", 0, {false, true, true}, FALSE},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    std::vector<std::pair<std::string, bool>> listed;
    const CMenu::TrackResponder before = CMenu::SetTrackResponder([&](const CMenu& menu) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const UINT id = menu.GetMenuItemID(i);
        if (id == 0) continue;
        listed.emplace_back(menu.GetMenuString(id, MF_BYCOMMAND), (menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0);
      }
      return row.pick;
    });
    const std::vector<bool> wasShown = {control.GetColumn(1)->IsVisible() != FALSE, control.GetColumn(2)->IsVisible() != FALSE,
                                        control.GetColumn(3)->IsVisible() != FALSE};
    EXPECT_EQ(CReportAuthMatchInterface::ShowColumnMenu(CPoint(100, 100), control, selectable), row.fitted);
    CMenu::SetTrackResponder(before);
    ASSERT_EQ(listed.size(), 5u) << "every column, three columns, fitting";
    EXPECT_EQ(listed[0].first, "全部欄位");
    EXPECT_EQ(listed[0].second, wasShown[0] && wasShown[1] && wasShown[2]);
    for (size_t c = 0; c < 3; ++c) {
      EXPECT_EQ(listed[c + 1].first, ReportColumnTitle(table.name, table.keys[c + 1]));
      EXPECT_EQ(listed[c + 1].second, wasShown[c]);
    }
    EXPECT_EQ(listed[4].first, "調整欄寬");
    for (size_t c = 0; c < 3; ++c) EXPECT_EQ(control.GetColumn(static_cast<int>(c) + 1)->IsVisible() != FALSE, row.shown[c]) << c;
  }
}

namespace {

// A cell that notes whether its control held its drawing each time its caption was read (the fit measures it,
// the paint reads it).
class HoldWatchingItem : public CReportRecordItemText {
 public:
  HoldWatchingItem(const CReportControl& control, std::vector<BOOL>& seen)
      : CReportRecordItemText("held?"), control_(control), seen_(seen) {}
  std::string GetCaption() const override {
    seen_.push_back(control_.IsRedrawHeld());
    return CReportRecordItemText::GetCaption();
  }

 private:
  const CReportControl& control_;
  std::vector<BOOL>& seen_;
};

}  // namespace

// The refresh holds the control's drawing while it populates and fits the rows and lets it go after; a fill that
// fails leaves the drawing as it was.
TEST_F(ReportAuthMatchInterfaceTest, ARefreshHoldsTheDrawingWhileItPopulatesAndFitsAndLetsItGo) {
  CFieldKeyReport report(&control, *FindReportFieldKeyTable("CMatchQueryData"));
  report.BuildColumns();
  std::vector<BOOL> seen;
  auto row = std::make_unique<CAuthMatchReportRec>();
  row->AddItem(std::make_unique<CReportRecordItemText>("A1"));
  row->AddItem(std::make_unique<HoldWatchingItem>(control, seen));
  report.Hand(std::move(row));
  ASSERT_TRUE(report.Refresh(0, 0, nullptr, SB_TOP, 0, TRUE));
  ASSERT_FALSE(seen.empty()) << "the fit measured the cell";
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](BOOL held) { return held != FALSE; }))
      << "the fit measured the cell while the drawing was held";
  EXPECT_FALSE(control.IsRedrawHeld()) << "let go after the refresh";

  control.SetRedraw(FALSE);
  EXPECT_FALSE(report.Refresh(0, 0, nullptr, SB_TOP, 0, FALSE)) << "nothing handed over";
  EXPECT_TRUE(control.IsRedrawHeld()) << "a failed fill leaves the hold as it stood";
  control.SetRedraw(TRUE);
  EXPECT_FALSE(control.IsRedrawHeld());
}

// Under a two-level (tree) heading the column chooser names a column by its path, the band over it first; a
// plain heading's bands leave the captions as they are.
TEST_F(ReportAuthMatchInterfaceTest, TheColumnChooserNamesAColumnUnderATreeHeadingByItsPath) {
  const ReportFieldKeyTable& table = *FindReportFieldKeyTable("CMatchQueryData");
  CFieldKeyReport report(&control, table);
  report.BuildColumns();
  const std::vector<ReportHeaderBand> bands = {{"委託", 1, 2, DT_CENTER}, {"成交", 4, 5, DT_CENTER}};
  std::vector<std::string> titles;  // the columns' own captions
  for (size_t c = 0; c < 6; ++c) titles.push_back(ReportColumnTitle(table.name, table.keys[c]));
  const struct {
    const char* name;
    bool tree;
    std::vector<std::string> captions;  // columns 0 to 5
  } kRows[] = {
      {"a tree heading", true,
       {titles[0], "委託\\" + titles[1], "委託\\" + titles[2], titles[3], "成交\\" + titles[4], "成交\\" + titles[5]}},
      {"a plain heading", false, titles},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    if (row.tree)
      control.SetReportHeader(std::make_unique<CTreeReportHeader>(&control, 20));
    else
      control.SetReportHeader(std::make_unique<CCustomReportHeader>(&control, 20));
    control.SetHeaderBands(bands);
    for (size_t c = 0; c < row.captions.size(); ++c)
      EXPECT_EQ(CReportAuthMatchInterface::ColumnChooserCaption(control, static_cast<int>(c)), row.captions[c]) << c;
    EXPECT_EQ(CReportAuthMatchInterface::ColumnChooserCaption(control, control.GetColumnCount()), "");
    std::vector<std::string> listed;
    const CMenu::TrackResponder before = CMenu::SetTrackResponder([&](const CMenu& menu) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (const UINT id = menu.GetMenuItemID(i); id >= CReportAuthMatchInterface::kCmdFirstColumn)
          listed.push_back(menu.GetMenuString(id, MF_BYCOMMAND));
      return 0u;
    });
    CReportAuthMatchInterface::ShowColumnMenu(CPoint(100, 100), control, {1, 4});
    CMenu::SetTrackResponder(before);
    EXPECT_EQ(listed, (std::vector<std::string>{row.captions[1], row.captions[4]})) << "the menu shows the paths";
  }
}

// A refresh that brings more rows than a page fits the columns beside the vertical scroll bar the rows then need.
TEST_F(ReportAuthMatchInterfaceTest, ARefreshOfManyRowsFitsTheColumnsBesideTheVerticalScrollBar) {
  CFieldKeyReport report(&control, *FindReportFieldKeyTable("CMatchQueryData"));
  report.BuildColumns();
  // The control laid out on the screen, a few rows shown, as a report stands before its next query.
  report.Hand(Fill("A"));
  ASSERT_TRUE(report.Refresh(0, 0, nullptr, SB_TOP, 0, TRUE));
  ASSERT_TRUE(SpinUntil([&] { return control.GetRowsPerPage() > 2; }));
  ASSERT_EQ(control.GetVerticalScrollBarWidth(), 0);
  for (int r = 0; r < 60; ++r) report.Hand(Fill(("A" + std::to_string(r)).c_str()));
  ASSERT_TRUE(report.Refresh(0, 0, nullptr, SB_TOP, 0, TRUE));
  const int bar = control.GetVerticalScrollBarWidth();
  EXPECT_GT(bar, 0) << "the rows need the bar as soon as the refresh ends";
  CRect client;
  control.GetClientRect(&client);
  int sum = 0;
  for (int c = 0; c < control.GetColumnCount(); ++c)
    if (control.GetColumn(c)->IsVisible()) sum += control.GetColumn(c)->GetWidth();
  EXPECT_LE(sum, client.Width() - bar) << "no column runs under the bar";
}
