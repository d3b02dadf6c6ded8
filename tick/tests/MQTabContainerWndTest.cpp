// The mini-quote container (offscreen) in the two places it runs: in a tick pane, whose key and settings its
// windows then take, and under a window that is a mini-trade quote host, whose key and settings they take
// instead. How its tabs pick its windows in both layouts, what a selection outside its positions does, how the
// time-and-sales tab goes and comes back, and what a container too low for its strip keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "controls/RoraraTabCtrl.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/ImageList.h"
#include "testsupport/TabStripClick.h"
#include "tick/BenchList.h"
#include "tick/TickChartConstants.h"
#include "tick/TickModeData.h"
#include "tick/miniquote/MQTabContainerWnd.h"
#include "tick/miniquote/MQTickChartWnd.h"
#include "tick/miniquote/MQTickKWnd.h"
#include "tick/miniquote/MQTickQuoteWnd.h"
#include "tick/miniquote/MQTickTSWnd.h"
#include "tick/tests/TSTickFeed.h"
#include "tick/tests/TickHostFixture.h"

namespace mqtabs_test {

constexpr int kLayoutTabs = 1;
constexpr int kLayoutChartAndBoard = 2;
constexpr int kAlignBottom = 2;

// The container as the mini trade dialog configures it, less its two information windows.
class CTestMQContainer : public CMQTabContainerWnd {
  DECLARE_DYNCREATE(CTestMQContainer, CMQTabContainerWnd)
  CTestMQContainer() {
    SetTabClasses({RUNTIME_CLASS(CMQTickChartWnd), RUNTIME_CLASS(CMQTickQuoteWnd), RUNTIME_CLASS(CMQTickTSWnd),
                   RUNTIME_CLASS(CMQTickKWnd), nullptr, nullptr});
    SetTabTitles({IDS_MQ_TICK_CHART, IDS_MQ_TICK_QUOTE, IDS_MQ_TICK_TS, IDS_MQ_TICK_K, kNoTab, kNoTab});
  }
};

// A window that is a mini-trade quote host, as the mini trade dialog's detail window is: its own key and
// settings, the panes' shared drawing context and its main frame's colours.
// Its order entry takes the last price only and keeps what it was handed.
class QuoteHostWnd : public CWnd, public IMiniTradeQuoteHost, public IMiniTradeOrderEntryHost {
 public:
  CStockKey* GetStockKey() const override { return key; }
  CTickModeData* GetModeData() const override { return &mode; }
  CDC* GetPaneDC(int cx, int cy, BOOL flag) override { return CPaneWnd::GetMemDC(cx, cy, flag); }
  CColorSet* GetColorSet() const override { return colours != nullptr ? colours : GetWndColorSet(this); }
  BOOL SendToOrderEntry(CStockKey* from, int field, BOOL queryOnly) override {
    if (from != key || field != kLastPriceItem) return FALSE;
    if (!queryOnly) ordered.push_back(field);
    return TRUE;
  }
  static constexpr int kLastPriceItem = 48;
  CStockKey* key = nullptr;
  // Colours of its own (the floating mini chart's), else its main frame's.
  CColorSet* colours = nullptr;
  mutable CTickModeData mode;
  std::vector<int> ordered;
};

class MQTabContainerWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
  }
  void TearDown() override {
    if (container_.GetSafeHwnd() != nullptr) container_.DestroyWindow();
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
    pool_.ClearPoolStockKey();
    SetResBitmapFolder(std::string());
    TickHostTest::TearDown();
  }
  // The container under the host window, on the symbol, in the layout and with the tabs aligned so, at a size.
  void OpenInHost(int layout, int align, const CRect& rect) {
    host_.mode.SetSymbolID(kHostListed, TRUE, 0);
    host_.mode.SetLayout(layout);
    host_.mode.SetTabAlignType(align);
    host_.mode.Validate();
    host_.key = pool_.AddPoolStockKey(kHostListed, 0, 0, 1, 1);
    ASSERT_TRUE(host_.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &main, 77));
    container_.SetTabClasses({RUNTIME_CLASS(CMQTickChartWnd), RUNTIME_CLASS(CMQTickQuoteWnd),
                              RUNTIME_CLASS(CMQTickTSWnd), RUNTIME_CLASS(CMQTickKWnd), nullptr, nullptr});
    container_.SetTabTitles({IDS_MQ_TICK_CHART, IDS_MQ_TICK_QUOTE, IDS_MQ_TICK_TS, IDS_MQ_TICK_K,
                             CMQTabContainerWnd::kNoTab, CMQTabContainerWnd::kNoTab});
    container_.SetOwner(&host_);
    ASSERT_TRUE(container_.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                  CRect(0, 0, 0, 0), &host_, kMiniQuoteTabContainerId));
    container_.MoveWindow(rect);
  }
  // The window of a position, its tab selected and the window shown; null when it is no T.
  template <class T>
  T* ShowTab(int position) {
    if (!container_.SelectTab(position)) return nullptr;
    container_.RecalcLayout();
    auto* wnd = dynamic_cast<T*>(container_.GetChild(position));
    if (wnd != nullptr) wnd->ShowWindow(SW_SHOW);
    return wnd;
  }
  // The position whose window is shown, the chart aside in layout 2; -1 when none.
  int ShownBoard(int first) const {
    int shown = -1;
    for (int position = first; position < CMQTabContainerWnd::kSlots; ++position)
      if (!container_.IsHidden(position)) shown = position;
    return shown;
  }

  QuoteHostWnd host_;
  CMQTabContainerWnd container_;
  CStockkeyPoolMgr pool_;
};

TEST_F(MQTabContainerWndTest, UnderAQuoteHostItsWindowsTakeTheHostsKeyAndSettingsAndEachTabShowsItsWindow) {
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  ASSERT_NE(host_.key, nullptr);
  EXPECT_EQ(container_.GetStockKey(), host_.key);
  EXPECT_EQ(container_.GetModeData(), &host_.mode);
  for (int position = 0; position < 4; ++position) {
    CTickChildWnd* child = container_.GetChild(position);
    ASSERT_NE(child, nullptr) << position;
    EXPECT_EQ(child->GetStockKey(), host_.key) << "window " << position << " asks the container";
    EXPECT_EQ(child->GetModeData(), &host_.mode) << position;
  }
  EXPECT_EQ(container_.GetCurrentTab(), 1) << "the quote board first";
  EXPECT_EQ(ShownBoard(0), 1);
  // Layout 1: a tab for every titled position, each showing its own window, on a strip at the top.
  ASSERT_EQ(container_.GetTabCount(), 4);
  ASSERT_NE(container_.GetTabStrip(), nullptr);
  EXPECT_TRUE(container_.GetTabStrip()->IsWindowVisible());
  CRect strip, board;
  container_.GetTabStrip()->GetWindowRect(&strip);
  container_.GetChild(1)->GetWindowRect(&board);
  EXPECT_EQ(strip.Height(), CMQTabContainerWnd::kStripHeight);
  EXPECT_EQ(strip.bottom, board.top) << "the windows below the strip";
  for (int tab = 0; tab < container_.GetTabCount(); ++tab) {
    ClickStripTab(container_.GetTabStrip(), tab);
    EXPECT_EQ(ShownBoard(0), tab) << tab;
    EXPECT_TRUE(container_.GetChild(tab)->IsWindowVisible()) << tab;
  }
  // A selection outside the six positions changes nothing.
  for (int index : {6, -1}) {
    EXPECT_FALSE(container_.SelectTab(index)) << index;
    EXPECT_EQ(container_.GetCurrentTab(), 3) << index;
  }
}

TEST_F(MQTabContainerWndTest, WithoutTheTimeAndSalesEveryTabStillShowsTheWindowItNames) {
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  ClickStripTab(container_.GetTabStrip(), 2);
  ASSERT_EQ(ShownBoard(0), 2) << "the time and sales shown";
  container_.ShowTimeSalesTab(FALSE);
  EXPECT_FALSE(container_.IsTimeSalesShown());
  ASSERT_EQ(container_.GetTabCount(), 3);
  EXPECT_EQ(ShownBoard(0), 3) << "its tab's place goes to the K window";
  for (int tab = 0; tab < container_.GetTabCount(); ++tab) {
    ClickStripTab(container_.GetTabStrip(), tab);
    const int position = container_.GetTabPosition(tab);
    EXPECT_EQ(ShownBoard(0), position) << tab;
    EXPECT_EQ(container_.GetTabText(tab),
              LoadString(position == 0 ? IDS_MQ_TICK_CHART : position == 1 ? IDS_MQ_TICK_QUOTE : IDS_MQ_TICK_K))
        << "tab " << tab << " names the window it shows";
  }
  container_.ShowTimeSalesTab(TRUE);
  EXPECT_TRUE(container_.IsTimeSalesShown());
  ASSERT_EQ(container_.GetTabCount(), 4);
  EXPECT_EQ(container_.GetTabText(2), LoadString(IDS_MQ_TICK_TS)) << "back at its place";
  ClickStripTab(container_.GetTabStrip(), 2);
  EXPECT_EQ(ShownBoard(0), 2);
  EXPECT_EQ(container_.GetChild(2)->GetStockKey(), host_.key);
}

TEST_F(MQTabContainerWndTest, InATickPaneItTakesThePanesKeyAndInLayoutTwoTabIShowsWindowIPlusOne) {
  OpenWith(RUNTIME_CLASS(CTestMQContainer), kHostListed);
  auto* container = dynamic_cast<CMQTabContainerWnd*>(Hosted());
  ASSERT_NE(container, nullptr);
  container->MoveWindow(CRect(0, 0, 500, 300));
  EXPECT_TRUE(container->IsInTickPane());
  ASSERT_NE(Pane()->GetStockKey(), nullptr);
  EXPECT_EQ(container->GetStockKey(), Pane()->GetStockKey());
  ASSERT_NE(container->GetChild(1), nullptr);
  EXPECT_EQ(container->GetChild(1)->GetStockKey(), Pane()->GetStockKey()) << "the board asks the container";
  ASSERT_NE(container->GetModeData(), nullptr);
  ASSERT_EQ(container->GetModeData()->GetLayout(), kLayoutChartAndBoard);
  // No tab for the chart, which stays; tab i shows window i + 1 below it.
  ASSERT_EQ(container->GetTabCount(), 3);
  for (int tab = 0; tab < container->GetTabCount(); ++tab) {
    ClickStripTab(container->GetTabStrip(), tab);
    EXPECT_EQ(container->GetCurrentTab(), tab);
    EXPECT_FALSE(container->IsHidden(0)) << "the chart stays";
    int shown = -1;
    for (int position = 1; position < CMQTabContainerWnd::kSlots; ++position)
      if (!container->IsHidden(position)) shown = position;
    EXPECT_EQ(shown, tab + 1);
    CRect chart, board;
    container->GetChild(0)->GetWindowRect(&chart);
    container->GetChild(tab + 1)->GetWindowRect(&board);
    EXPECT_LE(chart.bottom, board.top) << "the board below the chart";
  }
}

// Outside a tick pane the chart sets the host's benchmark lists up itself: without a stored index the list in
// use is the related list, or the benchmark list while the related one is empty.
TEST_F(MQTabContainerWndTest, TheChartUnderAHostUsesTheRelatedListOrTheBenchmarkListWhenItIsEmpty) {
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  auto* chart = dynamic_cast<CMQTickChartWnd*>(container_.GetChild(0));
  ASSERT_NE(chart, nullptr);
  host_.mode.SetBenchmarkIndex(-1);
  chart->OnSymbolChanged();
  std::shared_ptr<CBenchList> related = host_.mode.GetBenchmarkList(kBenchListRelated);
  ASSERT_NE(related, nullptr);
  EXPECT_EQ(host_.mode.GetBenchmarkIndex(), related->GetCount() > 0 ? kBenchListRelated : kBenchListBenchmark)
      << related->GetCount() << " related symbols";
  // Without a key there is nothing to set up: the lists are emptied.
  related->GetItems().push_back({"2317.TW", true});
  host_.key = nullptr;
  chart->OnSymbolChanged();
  EXPECT_EQ(related->GetCount(), 0) << "without a key the lists are emptied";
}

// The quote board under the host repaints on a quote that changed its limit prices, and not on one that changed
// nothing it shows.
TEST_F(MQTabContainerWndTest, TheQuoteBoardRepaintsOnAChangedLimitDownPriceOnly) {
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  auto* board = dynamic_cast<CMQTickQuoteWnd*>(container_.GetChild(1));
  ASSERT_NE(board, nullptr);
  CQuoteStore::SetField(kHostListed, 10, 115000, "1150.00");
  CQuoteStore::SetField(kHostListed, 11, 94000, "940.00");
  // The host takes the new quote before its windows hear of it, as on a notification.
  host_.key->UpdateQuote();
  board->OnDataNotify(kHqsQuoteOrTick, kHostListed, 0);
  const int before = board->GetRepaintRequests();
  host_.key->UpdateQuote();
  board->OnDataNotify(kHqsQuoteOrTick, kHostListed, 0);
  EXPECT_EQ(board->GetRepaintRequests(), before) << "nothing changed: no repaint";
  CQuoteStore::SetField(kHostListed, 11, 93500, "935.00");
  host_.key->UpdateQuote();
  board->OnDataNotify(kHqsQuoteOrTick, kHostListed, 0);
  EXPECT_EQ(board->GetRepaintRequests(), before + 1) << "the limit-down price changed";
}

// The chart under the host draws its chart area on the window's background and leaves the market state to the
// board: a halted symbol's chart shows exactly what a trading one's does.
TEST_F(MQTabContainerWndTest, TheChartUnderAHostDrawsItsAreaWithoutTheMarketStateCaption) {
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  auto* chart = ShowTab<CMQTickChartWnd>(0);
  ASSERT_NE(chart, nullptr);
  const CColorSet* colours = chart->GetColorSet();
  ASSERT_NE(colours, nullptr);
  CRect client;
  chart->GetClientRect(&client);
  ASSERT_GT(client.Height(), 100);
  const COLORREF area = colours->GetColor(41);
  std::vector<COLORREF> trading;
  for (int status : {static_cast<int>('0'), 50}) {
    CQuoteStore::SetField(kHostListed, 5, status, std::string(1, static_cast<char>(status)));
    host_.key->UpdateQuote();
    WindowPicture picture(chart);
    ASSERT_TRUE(picture.ok);
    EXPECT_GT(picture.Count(client, area), client.Width() * client.Height() / 4) << "no chart area drawn";
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.Height(); ++y)
      for (int x = 0; x < client.Width(); ++x) pixels.push_back(picture.At(x, y));
    if (trading.empty()) {
      trading = pixels;
      continue;
    }
    size_t differ = 0;
    for (size_t i = 0; i < pixels.size(); ++i) differ += pixels[i] != trading[i] ? 1 : 0;
    EXPECT_EQ(differ, 0u) << "the halt is written over the chart";
  }
}

// A double-clicked price of the board goes to the mini-trade window's order entry above it; in a tick pane,
// with no mini-trade window above, nothing is handed to trading.
TEST_F(MQTabContainerWndTest, TheBoardHandsADoubleClickedPriceToTheOrderEntryAboveItOnly) {
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  CQuoteStore::SetField(kHostListed, 48, 104000, "1040.00");
  host_.key->UpdateQuote();
  auto* board = dynamic_cast<CMQTickQuoteWnd*>(container_.GetChild(1));
  ASSERT_NE(board, nullptr);
  WindowPicture picture(board);
  ASSERT_TRUE(picture.ok);
  CRect last, other;
  for (const auto& [cell, item] : board->GetClickAreas()) {
    if (item == QuoteHostWnd::kLastPriceItem && last.IsRectEmpty()) last = cell;
    if (item != QuoteHostWnd::kLastPriceItem && other.IsRectEmpty()) other = cell;
  }
  ASSERT_FALSE(last.IsRectEmpty()) << "the board drew no last price";
  ASSERT_FALSE(other.IsRectEmpty());
  const auto doubleClick = [](CWnd* wnd, const CRect& cell) {
    wnd->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  };
  doubleClick(board, other);
  EXPECT_TRUE(host_.ordered.empty()) << "a value the entry does not take";
  doubleClick(board, last);
  EXPECT_EQ(host_.ordered, std::vector<int>{QuoteHostWnd::kLastPriceItem});
  doubleClick(board, CRect(0, 0, 1, 1));
  EXPECT_EQ(host_.ordered.size(), 1u) << "off the values";

  OpenWith(RUNTIME_CLASS(CMQTickQuoteWnd), kHostListed);
  auto* inPane = dynamic_cast<CMQTickQuoteWnd*>(Hosted());
  ASSERT_NE(inPane, nullptr);
  WindowPicture panePicture(inPane);
  ASSERT_TRUE(panePicture.ok);
  ASSERT_FALSE(inPane->GetClickAreas().empty());
  doubleClick(inPane, inPane->GetClickAreas().front().first);
  EXPECT_EQ(host_.ordered.size(), 1u);
}

// Under the host, with no tick pane, the time and sales' order button flips the host's order setting and the
// rows; the wheel pages through the rows by whole notches only.
TEST_F(MQTabContainerWndTest, TheTimeAndSalesOrderButtonAndWheelWorkWithoutATickPane) {
  for (int i = 0; i < 200; ++i) AddTrade(kHostListed, 9 * 3600 + i * 10, 104000 + (i % 7) * 50);
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  auto* list = ShowTab<CMQTickTSWnd>(2);
  ASSERT_NE(list, nullptr);
  list->OnSymbolChanged();
  ASSERT_GT(static_cast<int>(list->GetShownList().size()), list->GetVisibleRowCount()) << "too few rows to scroll";
  const int order = host_.mode.GetLatestAtTop();
  for (int press = 1; press <= 2; ++press) {
    list->SendMessage(WM_COMMAND, kTSButtonCommand, 0);
    const int expected = press % 2 == 1 ? (order != 0 ? 0 : 1) : order;
    EXPECT_EQ(host_.mode.GetLatestAtTop(), expected) << "press " << press;
    EXPECT_EQ(list->IsLatestAtTop(), expected != 0 ? TRUE : FALSE) << "press " << press;
  }
  const auto firstRow = [&] {
    int first = -1, last = -1;
    list->GetVisibleRowRange(list->NeedsScroll(), first, last);
    return first;
  };
  const int before = firstRow();
  // Towards the rows not shown: up (away from the user) when the list stands at its end.
  const int notch = static_cast<int>(MAKEWPARAM(0, static_cast<WORD>(before > 0 ? WHEEL_DELTA : -WHEEL_DELTA)));
  EXPECT_EQ(list->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(MAKEWPARAM(0, static_cast<WORD>(-60))), 0), 0)
      << "half a notch";
  EXPECT_EQ(firstRow(), before);
  EXPECT_EQ(list->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(notch), 0), 1);
  EXPECT_NE(firstRow(), before) << "a notch pages the rows";
}

TEST_F(MQTabContainerWndTest, TooLowForItsStripAShownContainerDropsItAndItsWindowsAHiddenOneHidesThem) {
  OpenInHost(kLayoutTabs, kAlignBottom, CRect(0, 0, 500, 300));
  ASSERT_NE(container_.GetTabStrip(), nullptr);
  // Hidden: only hidden.
  container_.ShowWindow(SW_HIDE);
  container_.MoveWindow(CRect(0, 0, 500, 18));
  ASSERT_NE(container_.GetTabStrip(), nullptr);
  EXPECT_FALSE(container_.GetTabStrip()->IsWindowVisible());
  ASSERT_NE(container_.GetChild(1), nullptr);
  EXPECT_FALSE(container_.GetChild(1)->IsWindowVisible());
  // Shown: the strip and the six windows go.
  container_.ShowWindow(SW_SHOW);
  container_.MoveWindow(CRect(0, 0, 500, 17));
  EXPECT_EQ(container_.GetTabStrip(), nullptr);
  for (int position = 0; position < CMQTabContainerWnd::kSlots; ++position)
    EXPECT_EQ(container_.GetChild(position), nullptr) << position;
}

// A trade and the minute it closes (with the basis the chart draws the price difference of), as the feed
// delivers them.
void AddTradeMinute(const std::string& symbol, int minute, int price) {
  const int seconds = 9 * 3600 + minute * 60;
  AddTrade(symbol, seconds, price);
  QuoteFields bar;
  bar[kTickFieldTime].number = seconds;
  bar[kMinuteFieldClose].number = price;
  bar[kMinuteFieldBasis].number = -price / 100;
  CQuoteStore::AddTick(symbol, kTickFreqMinute, bar);
}

// In the mini trade dialog's layout, with no tick pane above, the chart follows its symbol's trades: a trade of
// the symbol extends its line, one of another symbol leaves it as it was.
TEST_F(MQTabContainerWndTest, TheChartUnderAHostFollowsItsSymbolsTradesOnly) {
  for (int i = 0; i < 20; ++i) AddTradeMinute(kHostListed, i, 104000 + (i % 5) * 50);
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  auto* chart = ShowTab<CMQTickChartWnd>(0);
  ASSERT_NE(chart, nullptr);
  const auto takeFeed = [this] {
    host_.key->UpdateQuote();
    host_.key->UpdateTick(kTickFreqTrade, 0, 0);
    host_.key->UpdateTick(kTickFreqMinute, 0, 0);
  };
  takeFeed();
  chart->OnSymbolChanged();
  const size_t before = chart->GetPriceDiffSeries().size();
  ASSERT_GT(before, 0u) << "the day's trades drawn";
  struct Case {
    const char* symbol;
    int minute;
    bool extends;
  };
  for (const Case& c : {Case{kHostHongKong, 40, false}, Case{kHostListed, 30, true}}) {
    const size_t now = chart->GetPriceDiffSeries().size();
    AddTradeMinute(c.symbol, c.minute, 106000);
    takeFeed();
    chart->OnDataNotify(kHqsQuoteOrTick, c.symbol, 1);
    EXPECT_EQ(chart->GetPriceDiffSeries().size() > now, c.extends) << c.symbol;
  }
}

// On a new symbol the chart asks its symbol's trades again and reads no named price levels, even with settings
// that ask for them: the compact chart draws none.
TEST_F(MQTabContainerWndTest, TheChartOnANewSymbolAsksForItsTradesAndLoadsNoPriceLevels) {
  std::vector<std::vector<std::string>> levels, names;
  for (UINT id = kChartStrCdpFirst; id < kChartStrCdpFirst + 4; ++id) {
    levels.push_back({LoadString(id), "1050.0"});
    names.push_back({LoadString(id), "level"});
  }
  CStockKey::SetInfoArray(kChartCdpDbKind, names);
  CQuoteStore::SetDBItems(kHostListed, kChartCdpDbKind, std::string(), levels);
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  host_.mode.SetShowCDP(1);
  host_.mode.SetChart(kTickChartSecsKind);
  auto* chart = ShowTab<CMQTickChartWnd>(0);
  ASSERT_NE(chart, nullptr);
  for (int i = 0; i < 20; ++i) AddTradeMinute(kHostListed, i, 104000 + (i % 5) * 50);
  ASSERT_EQ(host_.key->GetTickCurrentIndex(kTickFreqTrade), 0) << "the host has not asked for the trades yet";
  chart->OnSymbolChanged();
  EXPECT_EQ(host_.key->GetTickCurrentIndex(kTickFreqTrade), 20) << "the chart asked for the symbol's trades";
  for (const CdpLabel& label : chart->GetCdpLabels()) EXPECT_EQ(label.value, kChartMissing);
  CQuoteStore::SetDBItems(kHostListed, kChartCdpDbKind, std::string(), {});
  CStockKey::SetInfoArray(kChartCdpDbKind, {});
}

// The chart's value labels go with the chart when another tab hides it: back on its tab it shows none.
TEST_F(MQTabContainerWndTest, TheChartHiddenByAnotherTabComesBackWithoutItsValueLabels) {
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  auto* chart = ShowTab<CMQTickChartWnd>(0);
  ASSERT_NE(chart, nullptr);
  for (CToolYValueWnd* label : {&chart->GetYValueWnd(), &chart->GetXValueWnd()}) {
    ASSERT_NE(label->GetSafeHwnd(), nullptr);
    label->ShowWindow(SW_SHOW);
    ASSERT_TRUE(label->IsWindowVisible());
  }
  ClickStripTab(container_.GetTabStrip(), 2);
  ASSERT_FALSE(chart->IsWindowVisible());
  ClickStripTab(container_.GetTabStrip(), 0);
  ASSERT_TRUE(chart->IsWindowVisible());
  EXPECT_FALSE(chart->GetYValueWnd().IsWindowVisible());
  EXPECT_FALSE(chart->GetXValueWnd().IsWindowVisible());
}

// Under a host with colours of its own (the floating mini chart's), the time and sales draws its list in them,
// its scroll bar shown once its rows outgrow the list and gone once the host has no symbol.
TEST_F(MQTabContainerWndTest, TheTimeAndSalesDrawsInTheHostsColoursAndDropsItsScrollBarWithoutASymbol) {
  OpenInHost(kLayoutTabs, 1, CRect(0, 0, 500, 300));
  auto* list = ShowTab<CMQTickTSWnd>(2);
  ASSERT_NE(list, nullptr);
  const CColorSet* frame = GetWndColorSet(list);
  ASSERT_NE(frame, nullptr);
  CColorSet own;
  for (int scheme = 0; scheme < 6 && own.GetColor(kTSColorBack) == frame->GetColor(kTSColorBack); ++scheme)
    own.LoadScheme(scheme);
  ASSERT_NE(own.GetColor(kTSColorBack), frame->GetColor(kTSColorBack)) << "no scheme of another background";
  host_.colours = &own;
  for (int i = 0; i < 200; ++i) AddTrade(kHostListed, 9 * 3600 + i * 10, 104000 + (i % 7) * 50);
  list->OnSymbolChanged();
  ASSERT_TRUE(list->NeedsScroll());
  CRect client;
  list->GetClientRect(&client);
  {
    WindowPicture picture(list);
    ASSERT_TRUE(picture.ok);
    EXPECT_GT(picture.Count(client, own.GetColor(kTSColorBack)), client.Width() * client.Height() / 4);
  }
  ASSERT_NE(list->GetScrollBar(), nullptr);
  EXPECT_TRUE(list->GetScrollBar()->IsWindowVisible());
  host_.key = nullptr;
  WindowPicture bare(list);
  ASSERT_TRUE(bare.ok);
  EXPECT_FALSE(list->GetScrollBar()->IsWindowVisible());
  host_.colours = nullptr;
}

// In a tick pane the container's board draws while the pane is ready, and only its background once the pane
// closes.
TEST_F(MQTabContainerWndTest, InATickPaneTheBoardDrawsOnlyWhileThePaneIsReady) {
  OpenWith(RUNTIME_CLASS(CTestMQContainer), kHostListed);
  auto* container = dynamic_cast<CMQTabContainerWnd*>(Hosted());
  ASSERT_NE(container, nullptr);
  container->MoveWindow(CRect(0, 0, 500, 300));
  auto* board = dynamic_cast<CMQTickQuoteWnd*>(container->GetChild(1));
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->IsWindowVisible());
  {
    WindowPicture picture(board);
    ASSERT_TRUE(picture.ok);
    EXPECT_FALSE(board->GetClickAreas().empty()) << "the ready pane's board shows its values";
  }
  Pane()->PrepareClose();
  WindowPicture closing(board);
  ASSERT_TRUE(closing.ok);
  EXPECT_TRUE(board->GetClickAreas().empty()) << "the closing pane's board shows none";
}

}  // namespace mqtabs_test
