// The time-and-sales pane of a symbol list: its column vocabulary, its view of the list's latest trades, and how
// it takes wheel turns, lists, merged refresh requests, change notifications and its commands' states. The pane
// runs in a page frame over a real stock manager with a user list and the quote library's store.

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
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Menu.h"
#include "testsupport/TempFolder.h"
#include "ext/base/XmlAttrSet.h"

namespace {

constexpr const char* kListXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><SymbolLists Default=\"L1\">"
    "<List ID=\"L1\" Name=\"First\" Type=\"1\">AAA.TW,BBB.TW,CCC.TW</List>"
    "<List ID=\"L2\" Name=\"Second\" Type=\"1\">CCC.TW</List></SymbolLists>";
constexpr int kFontSize = 14;
const char* const kSymbols[] = {"AAA.TW", "BBB.TW", "CCC.TW"};

// The settings of a pane: a Mode element of these attributes (and the marquee speed it must carry) loaded.
void Apply(ZIVModeData& data, const std::vector<std::pair<const char*, std::string>>& attrs) {
  pugi::xml_document doc;
  pugi::xml_node mode = doc.append_child("Mode");
  mode.append_attribute(ZIVModeData::kAttrMarqueeData) = ZIVModeData::kDefaultMarqueeSpeed;
  for (const auto& [name, value] : attrs) {
    pugi::xml_attribute attr = mode.attribute(name);
    (attr ? attr : mode.append_attribute(name)) = value.c_str();
  }
  ASSERT_TRUE(data.Load(CXmlAttrSet::CreatePtr(mode, false).get(), 0));
}

// A data notification's buffer with a symbol text at an offset and a 16-bit code at another.
std::vector<char> Payload(const std::string& text, size_t textAt, int code, size_t codeAt) {
  std::vector<char> buffer(HQ_NOTIFY_SIZE, 0);
  std::memcpy(buffer.data() + textAt, text.data(), text.size());
  const std::int16_t value = static_cast<std::int16_t>(code);
  std::memcpy(buffer.data() + codeAt, &value, sizeof(value));
  return buffer;
}

}  // namespace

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
    Apply(data, row.attrs);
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

class ZIVPaneTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(RegisterSeamModeDataClasses());
    std::ofstream(temp_.Path() + "/SymbolList.xml") << kListXml;
    ASSERT_TRUE(stockMgr.Init(temp_.Path()));
    CQuoteStore::Clear();
    for (const char* id : kSymbols) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id, 3), id), CStockAttr(id, 1, 1));
      Trade(id, 100);
    }
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "ZZZ.TW", "ZZZ", "ZZZ"), CStockAttr("ZZZ.TW", 1, 1));
    ZIVPaneWnd::Register();
    CZIVTradeView::RegisterStandIns();
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    CQuoteStore::Clear();
  }
  // A trade of a symbol in the store: its day volume, price and change.
  static void Trade(const std::string& id, int volume) {
    CQuoteStore::SetField(id, kFieldTotalVolume, volume);
    CQuoteStore::SetField(id, kFieldLast, 500 + volume % 7);
    CQuoteStore::SetField(id, kFieldChange, volume % 2 == 0 ? 5 : -5);
  }
  // Opens a page of one time-and-sales frame with these settings; the pane.
  ZIVPaneWnd* OpenPane(const std::vector<std::pair<const char*, std::string>>& attrs) {
    Open({{PM_TS}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<ZIVModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TS));
      if (data == nullptr) return;
      Apply(*data, attrs);
      data->SetFontSize(kFontSize);
      data->SetListID(CListID(kListUser, "L1"));
    });
    return page ? dynamic_cast<ZIVPaneWnd*>(page->Frame(0)->GetCurPane()) : nullptr;
  }
  static CZIVTradeView* View(ZIVPaneWnd* pane) { return dynamic_cast<CZIVTradeView*>(pane->GetView()); }
  static LRESULT Notify(ZIVPaneWnd* pane, int type, const std::vector<char>& payload) {
    return pane->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(payload.data()));
  }

  TempFolder temp_{"vk_ziv_pane"};
};

TEST_F(ZIVPaneTest, MatchGridsShowTheListsTradesNewestFirst) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", "1"}, {"Column", "2"}});
  ASSERT_NE(pane, nullptr);
  CZIVTradeView* view = View(pane);
  ASSERT_NE(view, nullptr) << "the stand-in takes the match grids' name";
  EXPECT_EQ(view->GetGridCount(), 2);
  EXPECT_EQ(pane->GetListSymbols(), (std::vector<std::string>{"AAA.TW", "BBB.TW", "CCC.TW"}));
  EXPECT_TRUE(pane->IsQuotesSubscribed());
  EXPECT_EQ(pane->GetPool().GetQuoteListText(pane->GetQuoteList()), "AAA.TW,BBB.TW,CCC.TW");
  ASSERT_EQ(view->GetTrades().size(), 3u) << "every symbol's last trade opens the view";

  Trade("BBB.TW", 130);
  EXPECT_EQ(Notify(pane, kHqsTick, Payload("BBB.TW", 0, 0, 300)), 1);
  ASSERT_EQ(view->GetTrades().size(), 4u);
  EXPECT_EQ(view->GetTrades()[0].symbol, "BBB.TW");
  EXPECT_EQ(view->GetTrades()[0].entry, 1);
  EXPECT_EQ(view->GetTrades()[0].cells[0], "BBB.TW");
  // A quote without a new trade (the same day volume) and a symbol outside the list add nothing.
  EXPECT_EQ(Notify(pane, kHqsQuote, Payload("BBB.TW", 0, 0, 300)), 1);
  Trade("ZZZ.TW", 999);
  EXPECT_EQ(Notify(pane, kHqsTick, Payload("ZZZ.TW", 0, 0, 300)), 0);
  EXPECT_EQ(view->GetTrades().size(), 4u);
  // A smaller day volume is the first trade of a new day (a store that kept the day before must not hide it).
  Trade("CCC.TW", 3);
  EXPECT_EQ(Notify(pane, kHqsTick, Payload("CCC.TW", 0, 0, 300)), 1);
  ASSERT_EQ(view->GetTrades().size(), 5u);
  EXPECT_EQ(view->GetTrades()[0].symbol, "CCC.TW");

  // Hidden, the pane holds no subscription; shown again it takes the list's symbols back.
  pane->ActivateData(FALSE);
  EXPECT_FALSE(pane->IsQuotesSubscribed());
  EXPECT_EQ(pane->GetPool().GetQuoteListText(pane->GetQuoteList()), "");
  pane->ActivateData(TRUE);
  EXPECT_TRUE(pane->IsQuotesSubscribed());
}

TEST_F(ZIVPaneTest, AListTheStockManagerCannotOpenLeavesAnEmptyView) {
  Open({{PM_TS}}, [&](CMultiPageData&, CPageData& pageData) {
    auto* data = dynamic_cast<ZIVModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TS));
    data->SetUIType(0);
    data->SetListID(CListID(kListUser, "NOPE"));
  });
  auto* pane = dynamic_cast<ZIVPaneWnd*>(page->Frame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(View(pane), nullptr);
  if (pane->GetBoundList() == nullptr) {
    EXPECT_FALSE(pane->IsQuotesSubscribed());
    EXPECT_TRUE(View(pane)->GetTrades().empty());
  } else {
    // The stock manager fell back to a list it has: the pane shows that list's trades.
    EXPECT_EQ(View(pane)->GetTrades().size(), static_cast<size_t>(pane->GetBoundList()->GetCount()));
  }
}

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

TEST_F(ZIVPaneTest, ANewListRebuildsAndTheSameListOnlyRefreshesTheTabs) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}});
  ASSERT_NE(pane, nullptr);
  const int builds = pane->GetBuildCount();
  const size_t marks = page->modifiedLevels.size();
  CListID same(kListUser, "L1");
  pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&same), 0);
  EXPECT_EQ(pane->GetBuildCount(), builds);
  EXPECT_EQ(page->modifiedLevels.size(), marks);
  CListID special(kListSpecial, "L2");
  pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&special), 0);
  EXPECT_EQ(pane->GetBuildCount(), builds) << "a type-3 list is not taken";
  CListID other(kListUser, "L2");
  pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&other), 0);
  EXPECT_EQ(pane->GetBuildCount(), builds + 1);
  ASSERT_GT(page->modifiedLevels.size(), marks);
  EXPECT_EQ(page->modifiedLevels.back(), 1);
  EXPECT_EQ(pane->GetListSymbols(), (std::vector<std::string>{"CCC.TW"}));
}

TEST_F(ZIVPaneTest, QueuedRefreshRequestsAreHandledOnce) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}});
  ASSERT_NE(pane, nullptr);
  const int before = pane->GetRefreshCount();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(pane->PostMessage(kZIVMsgRefresh, 0, 0));
  ASSERT_TRUE(SpinUntil([&] { return pane->GetRefreshCount() > before; }));
  SpinFor(50);
  EXPECT_EQ(pane->GetRefreshCount(), before + 1);
}

TEST_F(ZIVPaneTest, AChangeTextNamingAListSymbolRebuildsTheView) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}});
  ASSERT_NE(pane, nullptr);
  EXPECT_NE(Notify(pane, kZIVNotifySymbolChange, Payload("BBB.TW", kZIVChangeTextOffset, 7, kZIVChangeCodeOffset)), 0);
  Notify(pane, kZIVNotifySymbolChange, Payload("QQQ.TW", kZIVChangeTextOffset, 7, kZIVChangeCodeOffset));
  Notify(pane, kZIVNotifySymbolChange, Payload("ZZZ.TW", kZIVChangeTextOffset, 8, kZIVChangeCodeOffset));
  Notify(pane, kZIVNotifyChangeCode, Payload("", 4, 9, 0));
  EXPECT_EQ(pane->GetChangeTexts().at(7), "BBB.TW QQQ.TW");
  EXPECT_EQ(pane->GetChangeTexts().at(9), "");
  struct Row {
    int code;
    int builds;  // more than before
  };
  const Row kRows[] = {{8, 0}, {9, 0}, {5, 0}, {7, 1}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.code);
    const int before = pane->GetBuildCount();
    Notify(pane, kZIVNotifyChangeText, Payload("", 4, row.code, 0));
    EXPECT_EQ(pane->GetBuildCount() - before, row.builds);
  }
}

TEST_F(ZIVPaneTest, CommandStatesFollowTheViewType) {
  ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Column", "2"}, {"MarqueeData", "6"}});
  ASSERT_NE(pane, nullptr);
  ZIVModeData* data = pane->GetZIVModeData();
  struct State {
    BOOL enabled, checked;
  };
  struct Row {
    int type;
    State title, columns2, columns3, speed6, speed3;
  };
  const Row kRows[] = {
      {1, {TRUE, TRUE}, {TRUE, TRUE}, {TRUE, FALSE}, {FALSE, FALSE}, {FALSE, FALSE}},
      {2, {FALSE, FALSE}, {FALSE, FALSE}, {FALSE, FALSE}, {TRUE, TRUE}, {TRUE, FALSE}},
      {3, {TRUE, TRUE}, {TRUE, TRUE}, {TRUE, FALSE}, {TRUE, TRUE}, {TRUE, FALSE}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.type);
    data->SetType(row.type);
    const std::pair<UINT, State> items[] = {{kZIVCmdShowTitle, row.title},
                                            {kZIVCmdColumnsFirst + 1, row.columns2},
                                            {kZIVCmdColumnsFirst + 2, row.columns3},
                                            {kZIVCmdSpeedLast, row.speed6},
                                            {kZIVCmdSpeedFirst + 1, row.speed3}};
    for (const auto& [id, state] : items) {
      SCOPED_TRACE(id);
      CCmdUI ui;
      ui.m_nID = id;
      ASSERT_TRUE(pane->OnUpdateZIVCommand(ui));
      EXPECT_EQ(ui.m_enabled, state.enabled);
      EXPECT_EQ(ui.m_checked, state.checked);
    }
  }
  // Commands: three grids rebuild the view with three; a marquee speed is stored.
  data->SetType(1);
  pane->SendMessage(WM_COMMAND, kZIVCmdColumnsFirst + 2, 0);
  EXPECT_EQ(data->GetColumn(), 3);
  EXPECT_EQ(View(pane)->GetGridCount(), 3);
  pane->SendMessage(WM_COMMAND, kZIVCmdSpeedFirst, 0);
  EXPECT_EQ(data->GetMarqueeData(), 0);
  // The menu's words follow the speeds: speed 0 takes the largest step.
  EXPECT_EQ(LoadString(kZIVCmdSpeedFirst), "快速");
  EXPECT_EQ(LoadString(kZIVCmdSpeedFirst + 1), "中速");
  EXPECT_EQ(LoadString(kZIVCmdSpeedLast), "慢速");
  pane->SendMessage(WM_COMMAND, kZIVCmdShowTitle, 0);
  EXPECT_FALSE(data->GetShowTitle());
  EXPECT_TRUE(pane->GetTitleRect().IsRectEmpty());
}

TEST_F(ZIVPaneTest, TheMenuGreysTheViewItemsOfTheMonitorGridAndTheGroupItemWithoutSelection) {
  for (const char* ui : {"0", "1"}) {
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

TEST_F(ZIVPaneTest, TheColumnSettingIsClampedToOneToFiveMatchGrids) {
  const struct {
    const char* column;
    int grids;
  } rows[] = {{"0", 1}, {"-2", 1}, {"1", 1}, {"3", 3}, {"5", 5}, {"9", 5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.column);
    ZIVPaneWnd* pane = OpenPane({{"UIType", "0"}, {"Type", "1"}, {"Column", row.column}});
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(View(pane), nullptr);
    EXPECT_EQ(View(pane)->GetGridCount(), row.grids);
    page->DestroyWindow();
  }
}
