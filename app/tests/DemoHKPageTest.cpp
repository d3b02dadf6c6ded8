// The demo's Hong Kong page (527) in the program's own main frame, opened from the View menu, over a simulated
// morning of the Hong Kong market: the tick pane on 0005.HK shows the Hong Kong page, whose title names the
// stock, whose header strips quote the Hong Kong index and pick from the group lists, whose information strip
// names the stock, whose bid/ask ladder and broker queue follow the market, whose credit rate turns through the day's
// lenders on the page's own timer, and whose right container shows the intraday chart trading through the
// morning once its tab is clicked. Pictures for a person to look at: hk-page.png (the broker queue as a list) and
// hk-page-grid.png (as a grid).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/KVNewsArray.h"
#include "data/NewsArray.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/base/RcFile.h"
#include "ext/base/FrequencyUtility.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/MainFrame.h"
#include "frame/RefreshConstants.h"
#include "frame/RefreshDlg.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "controls/RoraraTabCtrl.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPixels.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/WindowPicture.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/HKPageWnd.h"
#include "tick/TabContainerWnd.h"
#include "tick/TickBidAskWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickCreditRateWnd.h"
#include "tick/TickHKBrokerWnd.h"
#include "tick/TickHKWnd.h"
#include "tick/TickIndexWnd.h"
#include "tick/TickNewsGrid.h"
#include "tick/TickNewsWnd.h"
#include "tick/TickSymbolInfoWnd.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTabCtrl.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"
#include "tick/kwnd/TickKHKModuleWnd.h"
#include "tick/kwnd/TickKLayout.h"
#include "config/ColorSet.h"
#include "platform/ui/IconButton.h"
#include "ta/kchart/TAObj.h"
#include "web/KvNewsBar.h"
#include "app/tests/HKPageDriving.h"
#include "ext/symbols/FieldNumbers.h"
#include "tick/hk/TickQuoteHKModuleWnd.h"
#include "tick/hk/TickQuoteHKModule_1Wnd.h"
#include "tick/hk/TickTSHKModuleWnd.h"
#include "frame/MainFrameIds.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "ta/tools/InspTool.h"

namespace demo_hk_page {

constexpr std::uint64_t kHKMarketSeed = 17;
constexpr int kHKMarketRate = 40;
// Half an hour into the Hong Kong morning session.
constexpr int kMorning = 100000;
constexpr int kStepMs = 5 * 1000;
constexpr int kStepsPerMinute = 12;
// The credit rate turns every 5 seconds: two turns' time to see it turn.
constexpr int kCreditTurnWaitMs = 12 * 1000;
// The news test's market: few trades, headlines every five minutes; long enough for two about 0005.HK.
constexpr int kNewsMarketRate = 1;
constexpr int kNewsStepMs = 5 * 60 * 1000;
constexpr int kNewsPushSteps = 24 * 12;
// Half an hour: each of the providers has had a headline of the day.
constexpr int kNewsProvidersStartSteps = 6;
// The index the header strips show first, the width that takes all of a strip's texts, and half the unit of its
// prices and of its per cent change: a figure shown rounded lies within it.
constexpr const char* kHKIndex = "HSI.HK";
constexpr int kWideStrip = 1000;
constexpr double kHalfCent = 0.005 + 1e-9;
// The minutes the market trades before the user opens the page.
constexpr int kMinutesBeforeOpening = 3;
// The refresh dialog's page of the groups.
constexpr int kRefreshGroupPage = 2;
// A window changed when at least this many of its pixels did: a digit redrawn, not a stray pixel.
constexpr int kChangedPixels = 20;

// How many pixels differ between two pictures of one window.
int ChangedPixels(const CBitmap& before, const CBitmap& after) {
  if (before.GetSize() != after.GetSize()) return before.GetSize().cx * before.GetSize().cy;
  CDC a, b;
  a.CreateCompatibleDC(nullptr);
  b.CreateCompatibleDC(nullptr);
  a.SelectObject(const_cast<CBitmap*>(&before));
  b.SelectObject(const_cast<CBitmap*>(&after));
  int changed = 0;
  for (int y = 0; y < before.GetSize().cy; ++y)
    for (int x = 0; x < before.GetSize().cx; ++x) changed += a.GetPixel(x, y) != b.GetPixel(x, y) ? 1 : 0;
  return changed;
}

// The program started and logged in, its frame at a trader's size, with page 527 opened from the View menu: the
// page's one tick pane, or null.
CTickPaneWnd* OpenHKPagePane(DemoProgram& program) {
  CMainFrame* frame = program.StartLoggedIn();
  if (frame == nullptr || !WaitForDataService()) return nullptr;
  frame->MoveWindow(20, 20, 1280, 860);
  CPageViewWnd* shown = OpenMenuPage(frame, "港股看盤", 1);
  return shown != nullptr ? dynamic_cast<CTickPaneWnd*>(shown->GetPaneFrame(0)->GetCurPane()) : nullptr;
}

// The module view the page's tick pane shows once it has its two header strips; null when it does not come.
CHKModuleViewWnd* WaitForHeaderStrips(CTickPaneWnd* pane) {
  CHKModuleViewWnd* view = nullptr;
  const bool shown = PumpMessagesUntil(
      [&] {
        auto* hk = dynamic_cast<CTickHKWnd*>(pane->GetPlaceChild(0));
        view = hk != nullptr ? hk->GetModuleView() : nullptr;
        return view != nullptr && view->GetHeaderWnd(0) != nullptr && view->GetHeaderWnd(1) != nullptr;
      },
      kDemoWaitMs);
  return shown ? view : nullptr;
}

TEST(DemoHKPageTest, TheHongKongPageFollowsTheMarketThroughAMorning) {
  DemoMarketClock market(kHKMarketSeed, kHKMarketRate, kMorning);
  const auto RunMinutes = [&](int minutes) { market.Run(minutes * kStepsPerMinute, kStepMs); };
  DemoProgram program{"hk-page"};
  CTickPaneWnd* pane = OpenHKPagePane(program);
  ASSERT_NE(pane, nullptr) << "the View menu opens the Hong Kong page, one tick pane";
  CTickHKWnd* hk = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        hk = dynamic_cast<CTickHKWnd*>(pane->GetPlaceChild(0));
        return hk != nullptr && hk->GetModuleView() != nullptr;
      },
      kDemoWaitMs))
      << "the page's tick pane shows kind 38";
  CHKModuleViewWnd* view = hk->GetModuleView();
  CHKPageWnd* page = view->GetPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(pane->GetPlaceKind(0), kTickKindHongKong);
  EXPECT_TRUE(view->ShowsModules()) << "0005.HK is a Hong Kong stock the page shows";
  EXPECT_NE(view->GetTitleText().find("滙豐控股"), std::string::npos) << view->GetTitleText();
  EXPECT_NE(view->GetTitleText().find("0005"), std::string::npos) << view->GetTitleText();

  auto* ladder = dynamic_cast<CTickBidAskWnd*>(page->GetModule(CHKPageWnd::kModuleBidAsk));
  auto* credit = dynamic_cast<CTickCreditRateWnd*>(page->GetModule(CHKPageWnd::kModuleCreditRate));
  auto* broker = dynamic_cast<CTickHKBrokerWnd*>(page->GetModule(CHKPageWnd::kModuleBroker));
  auto* info = dynamic_cast<CTickSymbolInfoWnd*>(page->GetModule(CHKPageWnd::kModuleSymbolInfo));
  CTabContainerWnd* right = page->GetTabContainer(CHKPageWnd::kModuleRightTabs);
  ASSERT_NE(ladder, nullptr);
  ASSERT_NE(credit, nullptr);
  ASSERT_NE(broker, nullptr);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(right, nullptr);
  for (CWnd* module : std::vector<CWnd*>{ladder, credit, broker, info, right}) {
    CRect rect;
    module->GetClientRect(&rect);
    EXPECT_GT(rect.Width(), 0);
    EXPECT_GT(rect.Height(), 0);
  }

  // The market trades: the broker queue and the ladder show the stock's queue, and move with it.
  RunMinutes(5);
  page->UpdateWindow();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !broker->GetRows().GetRows(0).empty(); }, kDemoWaitMs))
      << "the broker queue shows the bid side's brokers";
  const std::vector<std::string> bidBrokers = broker->GetRows().GetRows(0);
  EXPECT_FALSE(broker->GetRows().GetRows(1).empty()) << "and the ask side's";
  CBitmap ladderBefore;
  ASSERT_TRUE(CopyWindowPixels(ladder, &ladderBefore));
  RunMinutes(10);
  ladder->UpdateWindow();
  broker->UpdateWindow();
  CBitmap ladderAfter;
  ASSERT_TRUE(CopyWindowPixels(ladder, &ladderAfter));
  EXPECT_GE(ChangedPixels(ladderBefore, ladderAfter), kChangedPixels) << "the ladder follows the book";
  EXPECT_NE(broker->GetRows().GetRows(0), bidBrokers) << "the queue follows the market";

  // The quote list, the time and sales and the ratio strip follow the trades of the morning.
  auto* quotes = dynamic_cast<CTickQuoteHKModule_1Wnd*>(page->GetModule(0));
  auto* sales = dynamic_cast<CTickTSHKModuleWnd*>(page->GetModule(2));
  auto* ratio = dynamic_cast<CTickQuoteHKModuleWnd*>(page->GetModule(3));
  ASSERT_NE(quotes, nullptr);
  ASSERT_NE(sales, nullptr);
  ASSERT_NE(ratio, nullptr);
  const int salesBefore = sales->GetShownCount();
  EXPECT_GT(salesBefore, 0) << "the morning's trades are listed";
  RunMinutes(5);
  ASSERT_TRUE(PumpMessagesUntil([&] { return sales->GetShownCount() > salesBefore; }, kDemoWaitMs))
      << "the list takes the new trades";
  EXPECT_EQ(sales->GetCellText(sales->GetShownCount() - 1, '/').size(), 5u) << "hours and minutes";
  std::string last;
  page->GetStockKey()->GetFieldString(kFieldLast, last, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return quotes->GetRow(0) != nullptr && quotes->GetRow(0)->text == last; },
                                kDemoWaitMs))
      << "the list shows the last price " << last;
  for (int row : {11, 12, 14, 16, 17, 19}) {
    ASSERT_NE(quotes->GetRow(row), nullptr) << row;
    EXPECT_NE(quotes->GetRow(row)->text, "--") << "row " << row << " has its figure from the market";
  }
  CBitmap ratioPixels;
  ASSERT_TRUE(CopyWindowPixels(ratio, &ratioPixels));
  EXPECT_NE(ratio->GetRightRatio().find('%'), std::string::npos) << "the outer share: " << ratio->GetRightRatio();
  EXPECT_TRUE(WriteWindowPicture(view, "hk-module-page.png"));

  // The credit rate shows the day's lenders, one at a time, turning on the page's timer.
  ASSERT_GE(credit->GetLatestRecords().size(), 2u) << "the simulated market lends 0005.HK through two lenders or more";
  EXPECT_FALSE(credit->GetShownTexts().empty());
  const int shownRecord = credit->GetCurrentRecord();
  EXPECT_TRUE(PumpMessagesUntil([&] { return credit->GetCurrentRecord() != shownRecord; }, kCreditTurnWaitMs))
      << "the page's 5-second timer turns the credit rate";

  // The information strip names the stock from the head of its exchange text page, which is in Big5 and so
  // writes the name's first character in its common form.
  ASSERT_EQ(info->GetPages().size(), 1u) << "0005.HK names one text page";
  EXPECT_EQ(info->GetPages()[0].names[0], "0005.HK  匯豐控股");

  // The header's two strips quote a Hong Kong index: the stock-index strip the first of the index group, the
  // industry strip, whose item 19 lies past the lists the market gives, falls back to it too. Their menus list the
  // indexes, the member stocks whose names hold 控股, and 0005.HK's financial peers.
  auto* stockIndex = dynamic_cast<CTickStockIndexWnd*>(view->GetHeaderWnd(0));
  auto* industry = dynamic_cast<CTickIndustryWnd*>(view->GetHeaderWnd(1));
  ASSERT_NE(stockIndex, nullptr);
  ASSERT_NE(industry, nullptr);
  for (CTickMenuIndexWnd* strip : std::vector<CTickMenuIndexWnd*>{stockIndex, industry}) {
    EXPECT_EQ(strip->GetCountA(), 9) << "the two market indexes and the seven industry indexes";
    EXPECT_EQ(strip->GetCountB(), 2) << "騰訊控股 and 滙豐控股";
    EXPECT_EQ(strip->GetCountRelated(), 3) << "友邦保險, 香港交易所, 中國平安";
    CRect rect;
    strip->GetClientRect(&rect);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const std::vector<CTickIndexWnd::StripText> all = strip->GetStripTexts(&dc, kWideStrip);
    ASSERT_EQ(all.size(), 4u) << "name, price, change and percent";
    EXPECT_EQ(all[0].text, "恒生指數");
    EXPECT_EQ(all[0].field, 2);
    EXPECT_EQ(all[3].field, 79);
    // The header's width takes the name, the price and the change; the percent shows when it fits too.
    const std::vector<CTickIndexWnd::StripText> shown = strip->GetStripTexts(&dc, rect.Width() - 30);
    ASSERT_GE(shown.size(), 3u) << "name, price and change fit the header";
    EXPECT_EQ(shown, std::vector<CTickIndexWnd::StripText>(all.begin(), all.begin() + static_cast<long>(shown.size())));
    const std::vector<CTickMenuIndexWnd::MenuItem> menu = strip->GetMenuItems();
    ASSERT_EQ(menu.size(), 14u);
    EXPECT_EQ(menu[0].command, CTickMenuIndexWnd::kFirstItemCommand);
    EXPECT_EQ(menu[0].name, "恒生指數");
    EXPECT_EQ(menu[9].name, "騰訊控股");
    EXPECT_EQ(menu[11].name, "友邦保險");
  }
  // Choosing the first related symbol shows it; a new symbol sends the industry strip back to item 19.
  industry->SendMessage(WM_COMMAND, CTickMenuIndexWnd::kFirstItemCommand + 11, 0);
  EXPECT_EQ(industry->GetCurrentItem(), 11);
  industry->OnSymbolChanged();
  EXPECT_EQ(industry->GetCurrentItem(), CTickMenuIndexWnd::kRelatedFallbackItem);
  industry->SendMessage(WM_COMMAND, CTickMenuIndexWnd::kFirstItemCommand + 10, 0);
  industry->OnSymbolChanged();
  EXPECT_EQ(industry->GetCurrentItem(), 10) << "an item of the second group stays";
  // The strip answers commands 10861 to 10950 only: the one after them picks nothing.
  industry->SendMessage(WM_COMMAND, CTickMenuIndexWnd::kFirstItemCommand + CTickMenuIndexWnd::kMaxMenuItems, 0);
  EXPECT_EQ(industry->GetCurrentItem(), 10);
  industry->SendMessage(WM_COMMAND, CTickMenuIndexWnd::kFirstItemCommand + CTickMenuIndexWnd::kMaxMenuItems - 1, 0);
  EXPECT_EQ(industry->GetCurrentItem(), CTickMenuIndexWnd::kMaxMenuItems - 1) << "the last command it answers";
  industry->SendMessage(WM_COMMAND, CTickMenuIndexWnd::kFirstItemCommand + 10, 0);
  industry->Invalidate();

  // The right container's 走勢圖 tab shows the intraday chart of the morning.
  ClickTab(*right, CHKPageWnd::kRightTabChart);
  ASSERT_EQ(right->GetCurrentTab(), CHKPageWnd::kRightTabChart);
  auto* chart = dynamic_cast<CTickChartHKModuleWnd*>(right->GetTabWindow(CHKPageWnd::kRightTabChart));
  ASSERT_NE(chart, nullptr);
  RunMinutes(5);
  chart->UpdateWindow();
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetShown().minuteTimes.size() >= 20; }, kDemoWaitMs))
      << "the chart draws the morning's minutes: " << chart->GetShown().minuteTimes.size();
  // The left container opened on its second page, the price-volume table by volume.
  EXPECT_EQ(view->GetTabStateText(), "2;5,1#8,2#") << "the history keeps the tabs the user chose";
  page->UpdateWindow();
  {
    // By now the index has traded: the stock-index strip quotes it.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const std::vector<CTickIndexWnd::StripText> quoted = stockIndex->GetStripTexts(&dc, 1000);
    ASSERT_EQ(quoted.size(), 4u);
    EXPECT_GT(std::atof(quoted[1].text.c_str()), 10000.0) << quoted[1].text;
  }
  EXPECT_TRUE(WriteWindowPicture(view, "hk-page.png"));

  // The 走勢圖 tab's neighbour, K線: the stock's daily bars.
  ClickTab(*right, CHKPageWnd::kRightTabKLine);
  ASSERT_EQ(right->GetCurrentTab(), CHKPageWnd::kRightTabKLine);
  auto* kline = dynamic_cast<CTickKHKModuleWnd*>(right->GetTabWindow(CHKPageWnd::kRightTabKLine));
  ASSERT_NE(kline, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return kline->GetTAObj() != nullptr && kline->GetTAObj()->GetBarCount() > 20; },
                                kDemoWaitMs))
      << "the K-line chart loads the stock's bars";
  EXPECT_EQ(kline->GetParentPane(), pane) << "its drawing tools are the pane's";
  kline->UpdateWindow();
  EXPECT_TRUE(WriteWindowPicture(view, "hk-page-kline.png"));
  ClickTab(*right, CHKPageWnd::kRightTabChart);

  // The broker queue's grid of numbers.
  broker->SendMessage(WM_COMMAND, CTickHKBrokerWnd::kCmdGridMode, 0);
  ASSERT_EQ(broker->GetMode(), CTickHKBrokerWnd::kModeGrid);
  broker->UpdateWindow();
  EXPECT_FALSE(broker->GetGridColumn(0, 0).empty()) << "the grid's first column shows bid brokers";
  EXPECT_TRUE(WriteWindowPicture(view, "hk-page-grid.png"));

  // The frame's reload (F5) reads the page again: its new windows take every figure again from the market, the
  // same trades listed, none lost or doubled, and the same last price.
  const int listed = sales->GetShownCount();
  std::string lastNow;
  page->GetStockKey()->GetFieldString(kFieldLast, lastNow, 0);
  CMainFrame* frame = program.MainFrame(0);
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, kCmdReload, 0);
  CTickQuoteHKModule_1Wnd* quotesAgain = nullptr;
  CTickTSHKModuleWnd* salesAgain = nullptr;
  const bool refilled = PumpMessagesUntil(
      [&] {
        CPageViewWnd* shown = frame->GetActiveView() != nullptr
                                  ? dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd())
                                  : nullptr;
        auto* paneAgain = shown != nullptr && shown->GetPaneFrame(0) != nullptr
                              ? dynamic_cast<CTickPaneWnd*>(shown->GetPaneFrame(0)->GetCurPane())
                              : nullptr;
        auto* hkAgain = paneAgain != nullptr ? dynamic_cast<CTickHKWnd*>(paneAgain->GetPlaceChild(0)) : nullptr;
        CHKPageWnd* pageAgain =
            hkAgain != nullptr && hkAgain->GetModuleView() != nullptr ? hkAgain->GetModuleView()->GetPage() : nullptr;
        if (pageAgain == nullptr) return false;
        quotesAgain = dynamic_cast<CTickQuoteHKModule_1Wnd*>(pageAgain->GetModule(0));
        salesAgain = dynamic_cast<CTickTSHKModuleWnd*>(pageAgain->GetModule(2));
        return quotesAgain != nullptr && salesAgain != nullptr && salesAgain->GetShownCount() == listed &&
               quotesAgain->GetRow(0) != nullptr && quotesAgain->GetRow(0)->text == lastNow;
      },
      kDemoWaitMs);
  EXPECT_TRUE(refilled) << "after the reload the page lists " << (salesAgain != nullptr ? salesAgain->GetShownCount() : -1)
                        << " trades of " << listed << " and shows "
                        << (quotesAgain != nullptr && quotesAgain->GetRow(0) != nullptr ? quotesAgain->GetRow(0)->text
                                                                                          : std::string("nothing"))
                        << " for " << lastNow;
}

// The user opens the page after the index has traded: the header's two strips quote it at once, with the market's
// figures of it now, not from its next trade on; the per cent change is the change's share of the previous close,
// rounded to the two decimals shown.
TEST(DemoHKPageTest, TheHeaderStripsQuoteTheIndexAsSoonAsThePageShows) {
  DemoMarketClock market(kHKMarketSeed, kHKMarketRate, kMorning);
  market.Run(kMinutesBeforeOpening * kStepsPerMinute, kStepMs);
  HQQuoteRecord index;
  ASSERT_TRUE(HQGetQuoteRecord(kHKIndex, &index));
  ASSERT_GT(index.tickCount, 0) << "the index has traded";
  DemoProgram program{"hk-strips"};
  CTickPaneWnd* pane = OpenHKPagePane(program);
  ASSERT_NE(pane, nullptr);
  CHKModuleViewWnd* view = WaitForHeaderStrips(pane);
  ASSERT_NE(view, nullptr);
  const double change = index.last - index.prevClose;
  for (int header : {0, 1}) {
    SCOPED_TRACE(header);
    auto* strip = dynamic_cast<CTickMenuIndexWnd*>(view->GetHeaderWnd(header));
    ASSERT_NE(strip, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const std::vector<CTickIndexWnd::StripText> quoted = strip->GetStripTexts(&dc, kWideStrip);
    ASSERT_EQ(quoted.size(), 4u);
    EXPECT_EQ(quoted[0].text, "恒生指數");
    EXPECT_NEAR(std::atof(quoted[1].text.c_str()), index.last, kHalfCent) << quoted[1].text;
    EXPECT_NEAR(std::atof(quoted[2].text.c_str()), change, kHalfCent) << quoted[2].text;
    ASSERT_GE(quoted[3].text.size(), 2u);
    EXPECT_NEAR(std::atof(quoted[3].text.c_str() + 1), change * 100 / index.prevClose, kHalfCent) << quoted[3].text;
  }
  EXPECT_TRUE(WriteWindowPicture(view, "hk-page-opened.png"));
}

// The page's second tab, the news list of 0005.HK: the store's headlines about it over the last 31 days, the
// live news first, newest first, and for the days before the live news (one of the market's providers lists only
// its last week) the symbol's news history; a click on a live headline opens its story in the news bar, and one
// on a history headline the history's story.
// Picture: tick-news.png.
TEST(DemoHKPageTest, TheNewsTabListsTheStocksHeadlinesAndAClickOpensTheStory) {
  DemoMarketClock market(kHKMarketSeed, kHKMarketRate, kMorning);
  DemoProgram program{"hk-news"};
  CTickPaneWnd* pane = OpenHKPagePane(program);
  ASSERT_NE(pane, nullptr) << "the View menu opens the Hong Kong page, one tick pane";
  CMainFrame* frame = program.MainFrame(0);
  // The user clicks the pane's tab of the news list.
  const int tab = pane->FindKindTab(CTickNewsWnd::kKind);
  ASSERT_GE(tab, 0) << "the pane offers the news list beside the Hong Kong page";
  ASSERT_NE(pane->GetTabCtrl(), nullptr);
  const CPoint at = pane->GetTabCtrl()->GetItemRect(tab).CenterPoint();
  pane->GetTabCtrl()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  pane->GetTabCtrl()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  CTickNewsWnd* news = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        news = dynamic_cast<CTickNewsWnd*>(pane->GetPlaceChild(0));
        return news != nullptr && news->IsWindowVisible();
      },
      kDemoWaitMs));
  const CKVNewsArray* list = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        list = news->GetList();
        return list != nullptr && list->FindFirstBySource(0) > 0;
      },
      kDemoWaitMs))
      << "the store's live headlines about 0005.HK, then its history: " << news->GetDateWindow().windowStart << " "
      << news->GetDateWindow().historyStart << " " << news->GetDateWindow().historyDays << " "
      << (news->GetList() != nullptr ? news->GetList()->GetCount() : -1);
  // The live news reaches back a week: the history fills the window's days before it.
  const CTickNewsWnd::DateWindow window = news->GetDateWindow();
  EXPECT_EQ(window.windowEnd, news->GetAnchorDate());
  EXPECT_GT(window.historyDays, 0) << "from " << window.windowStart;
  EXPECT_LT(window.historyDays, CTickNewsWnd::kWindowDays);
  const int firstHistory = list->FindFirstBySource(0);
  ASSERT_NE(news->GetLiveNews(), nullptr);
  EXPECT_EQ(firstHistory, news->GetLiveNews()->GetCount()) << "the live headlines come first";
  KVNewsItem item{}, history{};
  ASSERT_TRUE(list->GetItem(0, &item));
  EXPECT_GE(std::string(item.date), window.windowStart);
  EXPECT_LE(std::string(item.date), window.windowEnd);
  ASSERT_TRUE(list->GetItem(firstHistory, &history));
  EXPECT_LT(std::string(history.date), window.windowStart) << "a history headline is of a day before the live news";
  EXPECT_NE(std::string(history.headline).find("滙豐控股"), std::string::npos) << history.headline;
  CTickNewsGridEx* grid = news->GetGrid();
  ASSERT_NE(grid, nullptr);
  // The rows where the live news ends and the history begins.
  grid->RunCommand(CTickNewsGrid::kRunScrollTo, std::max(0, firstHistory - 2));
  grid->UpdateWindow();
  EXPECT_TRUE(WriteWindowPicture(news, "tick-news.png"));

  // A click on a history headline opens its story in the news bar.
  auto* bar = dynamic_cast<CKvNewsBar*>(frame->GetNewsBar());
  ASSERT_NE(bar, nullptr);
  const auto Click = [&](int index) {
    const CRect headline = grid->GetHeadlineRect(index - grid->GetTop());
    ASSERT_FALSE(headline.IsRectEmpty()) << index << " from " << grid->GetTop();
    grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(headline.CenterPoint().x, headline.CenterPoint().y));
    grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(headline.CenterPoint().x, headline.CenterPoint().y));
  };
  Click(firstHistory);
  const std::string historyText(history.headline);
  ASSERT_TRUE(PumpMessagesUntil([&] { return bar->GetShownPage().find(historyText) != std::string::npos; }, kDemoWaitMs))
      << "the news bar shows the history headline's story: " << historyText;
  // And on the first live headline, its story.
  grid->RunCommand(CTickNewsGrid::kRunTop);
  grid->UpdateWindow();
  Click(0);
  const std::string text(item.headline);
  ASSERT_TRUE(PumpMessagesUntil([&] { return bar->GetShownPage().find(text) != std::string::npos; }, kDemoWaitMs))
      << "the news bar shows the clicked headline's story: " << text;
}

// Headlines the market pushes while the list is open: one about 0005.HK while the list is scrolled down joins
// the list and the rows shown stay on their headlines; one of the next day, while the list shows its top, moves
// the list's days on and comes in first.
TEST(DemoHKPageTest, PushedHeadlinesJoinTheNewsListBehindTheRowsShownOrAtTheTop) {
  DemoMarketClock market(kHKMarketSeed, kNewsMarketRate, kMorning);
  DemoProgram program{"hk-news-push"};
  CTickPaneWnd* pane = OpenHKPagePane(program);
  ASSERT_NE(pane, nullptr) << "the View menu opens the Hong Kong page, one tick pane";
  // The stock trades first, so its quote gives the list its day.
  market.Run(1, kNewsStepMs);
  ASSERT_TRUE(pane->SelectKind(CTickNewsWnd::kKind));
  auto* news = dynamic_cast<CTickNewsWnd*>(pane->GetPlaceChild(0));
  ASSERT_NE(news, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return news->GetList() != nullptr && news->GetList()->GetCount() > 2; },
                                kDemoWaitMs));
  const std::string today = news->GetDateWindow().windowEnd;
  CTickNewsGridEx* grid = news->GetGrid();
  ASSERT_NE(grid, nullptr);
  // The list's newest headline: its day, time and text.
  const auto Newest = [&] {
    KVNewsItem item{};
    news->GetList()->GetItem(0, &item);
    return std::string(item.date) + std::string(item.time) + std::string(item.headline);
  };
  // Runs the market until the list's newest headline is another; FALSE when none came in the time.
  const auto RunUntilPushed = [&] {
    const std::string before = Newest();
    for (int step = 0; step < kNewsPushSteps; ++step) {
      market.Run(1, kNewsStepMs);
      if (Newest() != before) return true;
    }
    return false;
  };
  // Every provider's new day is announced with its first headline, and the list is built again for it: the
  // providers start their day first.
  market.Run(kNewsProvidersStartSteps, kNewsStepMs);
  // Scrolled down a row: the rows shown stay on their headlines.
  grid->RunCommand(CTickNewsGrid::kRunScrollLineDown);
  ASSERT_EQ(grid->GetTop(), 1);
  KVNewsItem topBefore{};
  ASSERT_TRUE(news->GetList()->GetItem(1, &topBefore));
  ASSERT_TRUE(RunUntilPushed()) << "the market pushes a headline about 0005.HK";
  ASSERT_EQ(Newest().substr(0, 8), today) << "a headline of the list's day";
  KVNewsItem topAfter{};
  ASSERT_TRUE(news->GetList()->GetItem(grid->GetTop(), &topAfter));
  EXPECT_EQ(grid->GetTop(), 2) << "the top row moved with its headline";
  EXPECT_EQ(std::string(topAfter.headline), std::string(topBefore.headline));
  EXPECT_EQ(std::string(topAfter.time), std::string(topBefore.time));
  // At the top: the next day's headline moves the days on and shows first.
  grid->RunCommand(CTickNewsGrid::kRunTop);
  ASSERT_TRUE(RunUntilPushed()) << "the market pushes another headline about 0005.HK";
  KVNewsItem newest{};
  ASSERT_TRUE(news->GetList()->GetItem(0, &newest));
  HQNewsHeadline live{};
  ASSERT_TRUE(news->GetLiveNews()->GetItem(0, &live));
  EXPECT_EQ(std::string(newest.headline), std::string(live.headline, strnlen(live.headline, sizeof live.headline)))
      << "the pushed headline comes first";
  EXPECT_GT(std::string(newest.date), today) << "of the next day";
  EXPECT_EQ(news->GetDateWindow().windowEnd, std::string(newest.date)) << "the list's days end on the new day";
  EXPECT_EQ(grid->GetTop(), 0) << "and shows at the top";
}

// The user refreshes the market's groups (the refresh dialog's group page, command 1932) while the page is open:
// the service tells the table that lists the groups and their group type as changed, the stock manager takes the
// table again and the header strips build their group lists again.
TEST(DemoHKPageTest, ARefreshOfTheGroupsReachesThePagesStrips) {
  DemoMarketClock market(kHKMarketSeed, kHKMarketRate, kMorning);
  DemoProgram program{"hk-refresh"};
  CTickPaneWnd* pane = OpenHKPagePane(program);
  ASSERT_NE(pane, nullptr) << "the View menu opens the Hong Kong page, one tick pane";
  CHKModuleViewWnd* view = WaitForHeaderStrips(pane);
  ASSERT_NE(view, nullptr);
  auto* strip = dynamic_cast<CTickMenuIndexWnd*>(view->GetHeaderWnd(0));
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return strip->GetCountA() > 0; }, kDemoWaitMs));
  // The strip's lists as built now (their keys are the lists'), and the groups' table let go by the quote library.
  const auto firstKey = reinterpret_cast<std::uintptr_t>(strip->GetItemKey(0));
  CStockKey::SetInfoArray(HQ_INFO_MARKET_GROUPS, {});
  ASSERT_TRUE(CStockKey().GetInfoArray(HQ_INFO_MARKET_GROUPS).empty());
  std::string result;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (auto* dlg = dynamic_cast<CRefreshDlg*>(request.dialog)) {
      dlg->GetTabs().SelectAsUser(kRefreshGroupPage);
      static_cast<CButton*>(dlg->GetDlgItem(IDC_REFRESH_RUN))->Click();
      return IDOK;
    }
    // The running refresh: its end, its result, closed.
    auto* running = dynamic_cast<CRefreshingDlg*>(request.dialog);
    if (running == nullptr) return IDCANCEL;
    EXPECT_TRUE(PumpMessagesUntil([&] { return running->GetDlgItem(IDC_REFRESHING_CLOSE)->IsWindowEnabled(); },
                                  kDemoWaitMs));
    result = running->GetDlgItemText(IDC_REFRESHING_RESULT);
    return IDOK;
  });
  program.FrameMgr()->SendMessage(WM_COMMAND, ID_CMD_REFRESH, 0);
  SetModalResponder(previous);
  EXPECT_NE(result.find(LoadString(IDS_REFRESH_PAGE_GROUPS)), std::string::npos) << "the groups were refreshed: " << result;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        return !CStockKey().GetInfoArray(HQ_INFO_MARKET_GROUPS).empty() && strip->GetCountA() > 0 &&
               reinterpret_cast<std::uintptr_t>(strip->GetItemKey(0)) != firstKey;
      },
      kDemoWaitMs))
      << "the groups' table taken again and the strip's lists built again";
}

// The right container of the page opened from the View menu once its header strips show; null when it does
// not come. The page's tick pane is handed back through pane.
CTabContainerWnd* OpenRightContainer(DemoProgram& program, CTickPaneWnd*& pane) {
  pane = OpenHKPagePane(program);
  CHKModuleViewWnd* view = pane != nullptr ? WaitForHeaderStrips(pane) : nullptr;
  CHKPageWnd* page = view != nullptr ? view->GetPage() : nullptr;
  return page != nullptr ? page->GetTabContainer(CHKPageWnd::kModuleRightTabs) : nullptr;
}

// The page opened from the View menu over the Hong Kong morning, for the tests of the charts of its right
// container.
class DemoHKChartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    right = OpenRightContainer(program, pane);
    ASSERT_NE(right, nullptr);
  }
  // The K線 tab clicked: its chart once it holds the stock's bars, else null.
  CTickKHKModuleWnd* ShowKLine() {
    ClickTab(*right, CHKPageWnd::kRightTabKLine);
    auto* kline = dynamic_cast<CTickKHKModuleWnd*>(right->GetTabWindow(CHKPageWnd::kRightTabKLine));
    const bool loaded = kline != nullptr && PumpMessagesUntil(
                                                [&] {
                                                  return kline->GetTAObj() != nullptr &&
                                                         kline->GetTAObj()->GetBarCount() > 20;
                                                },
                                                kDemoWaitMs);
    return loaded ? kline : nullptr;
  }
  // The page's frame made the active one, which the main frame's commands reach, and the K線 tab clicked.
  CTickKHKModuleWnd* ShowKLineOnTheActiveFrame() {
    activeFrame = program.MainFrame(0);
    if (activeFrame == nullptr) return nullptr;
    ActivateFirstPaneFrame(*activeFrame);
    return ShowKLine();
  }
  DemoMarketClock market{kHKMarketSeed, kHKMarketRate, kMorning};
  DemoProgram program{"hk-charts"};
  CTickPaneWnd* pane = nullptr;
  CTabContainerWnd* right = nullptr;
  CMainFrame* activeFrame = nullptr;
};

// The inspector the user turns on works on both charts of the page's right container: a press over a bar of the
// K-line chart or a minute of the intraday chart inspects the point under the mouse, as on a chart of the page's
// own panes. Pictures: hk-kline-inspector.png, hk-chart-inspector.png.
TEST_F(DemoHKChartsTest, TheInspectorFollowsThePressOnEitherChartOfThePage) {
  market.Run(10 * kStepsPerMinute, kStepMs);
  CMainFrame* frame = program.MainFrame(0);
  ASSERT_NE(frame, nullptr);
  ActivateFirstPaneFrame(*frame);
  for (int tab : {CHKPageWnd::kRightTabKLine, CHKPageWnd::kRightTabChart}) {
    ClickTab(*right, tab);
    ASSERT_EQ(right->GetCurrentTab(), tab);
    CTickChildWnd* chart = right->GetTabWindow(tab);
    ASSERT_NE(chart, nullptr) << tab;
    ExpectInspectorFollowsPress(*frame, *pane, *chart);
    chart->UpdateWindow();
    EXPECT_TRUE(WriteWindowPicture(right, tab == CHKPageWnd::kRightTabKLine ? "hk-kline-inspector.png"
                                                                             : "hk-chart-inspector.png"));
  }
}

// The K-line chart of the page's right container with the stock's bars: a chart area narrower than the frequency
// button (16 pixels) shows only the frames of its areas and hides the button; one as wide charts the bars and
// shows it.
TEST_F(DemoHKChartsTest, AKLineChartTooNarrowForItsButtonShowsOnlyTheFramesOfItsAreas) {
  CTickKHKModuleWnd* kline = ShowKLine();
  ASSERT_NE(kline, nullptr) << "the K-line chart loads the stock's bars";
  CColorSet* colours = kline->GetColorSet();
  ASSERT_NE(colours, nullptr);
  const COLORREF chartColour = colours->GetColor(tickk::kColorChart);
  const COLORREF frameColour = colours->GetColor(tickk::kColorFrame);
  // The window keeps the height its container gives it (the container clips what lies below).
  CRect client;
  kline->GetClientRect(&client);
  const int kHeight = client.Height();
  // What the window's width gives beyond its chart area: the axis and the edges.
  const int besideChart = client.Width() - kline->GetRects().chart.Width();
  const struct {
    int chartWidth;
    bool charted;
  } rows[] = {{tickk::kButtonSize - 1, false}, {tickk::kButtonSize, true}};
  for (const auto& r : rows) {
    kline->MoveWindow(CRect(0, 0, besideChart + r.chartWidth, kHeight));
    ASSERT_EQ(kline->GetRects().chart.Width(), r.chartWidth);
    // The window system takes the new size on its next turn; the window is painted at that size after it.
    CBitmap shown;
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return CopyWindowPixels(kline, &shown) && shown.GetSize() == CSize(besideChart + r.chartWidth, kHeight); },
        kDemoWaitMs));
    kline->Invalidate();
    kline->UpdateWindow();
    ASSERT_TRUE(CopyWindowPixels(kline, &shown));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&shown);
    const CRect main = kline->GetRects().area[0];
    ASSERT_FALSE(main.IsRectEmpty());
    int charted = 0;
    for (int y = main.top + 1; y < main.bottom - 1; ++y)
      for (int x = main.left + 1; x < main.right - 1; ++x) charted += dc.GetPixel(x, y) != chartColour ? 1 : 0;
    EXPECT_EQ(charted > 0, r.charted) << r.chartWidth << " pixels: " << charted << " pixels drawn inside the frame";
    if (!r.charted) {
      EXPECT_EQ(dc.GetPixel(main.left, main.top + main.Height() / 2), frameColour) << "the main area's frame";
      const CRect volume = kline->GetRects().area[1];
      EXPECT_EQ(dc.GetPixel(volume.left, volume.top + volume.Height() / 2), frameColour) << "the volume area's";
    }
    ASSERT_NE(kline->GetFreqButton(), nullptr);
    EXPECT_EQ(kline->GetFreqButton()->IsWindowVisible() != FALSE, r.charted) << r.chartWidth;
  }
}

// The user inspects an older daily bar of the page's K-line chart and turns the chart to weekly bars: the inspector
// stays on the chart and shows the newest weekly bar, not the daily bar of a frequency no longer shown.
TEST_F(DemoHKChartsTest, TurningTheKLineChartsFrequencyPutsTheInspectorOnItsNewestBar) {
  CTickKHKModuleWnd* kline = ShowKLineOnTheActiveFrame();
  ASSERT_NE(kline, nullptr) << "the K-line chart loads the stock's bars";
  ASSERT_EQ(kline->GetAreaFreq(0), CFrequencyUtility::kDaily);
  const CRect main = kline->GetRects().area[0];
  const CPoint older(main.left + main.Width() / 4, main.top + main.Height() / 2);
  PressAt(*kline, older);
  CToolMgr* tools = activeFrame->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  activeFrame->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
  auto* inspector = dynamic_cast<CInspectorTool*>(tools->GetCurTool().get());
  ASSERT_NE(inspector, nullptr);
  PressAt(*kline, older);
  const ToolData daily = inspector->GetInspected();
  ASSERT_EQ(daily.nFreq, CFrequencyUtility::kDaily);
  ASSERT_NE(daily.points[0].nDate, 0);

  constexpr int kWeekly = CFrequencyUtility::kDaily + 1;
  kline->SendMessage(WM_COMMAND, CFrequencyUtility::SwitchKChartPopupID(kWeekly), 0);
  ASSERT_EQ(kline->GetAreaFreq(0), kWeekly) << "the chart shows weekly bars";
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeInspector) << "the inspector stays on";
  ToolPoint newest;
  ASSERT_TRUE(kline->GetTAObj()->GetLatestToolPoint(newest));
  const ToolData weekly = inspector->GetInspected();
  EXPECT_EQ(weekly.nFreq, kWeekly);
  EXPECT_EQ(weekly.points[0].nDate, newest.nDate);
  EXPECT_EQ(weekly.points[0].nTimeKey, newest.nTimeKey);
  EXPECT_GT(weekly.points[0].nDate, daily.points[0].nDate) << "the newest bar, not the older day inspected";
  EXPECT_TRUE(kline->IsAtLatest());
}

// The user turns the inspector on while the page shows its K-line chart, without pressing the chart first, by the
// frame's inspector command or the drawing-tools menu's 查價視窗: the pane's tool command reaches the chart through
// the page, and the inspector shows its newest bar.
TEST_F(DemoHKChartsTest, TurningTheInspectorOnPutsItOnTheNewestBarOfTheKLineChartShown) {
  CTickKHKModuleWnd* kline = ShowKLineOnTheActiveFrame();
  ASSERT_NE(kline, nullptr) << "the K-line chart loads the stock's bars";
  CToolMgr* tools = activeFrame->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  ToolPoint newest;
  ASSERT_TRUE(kline->GetTAObj()->GetLatestToolPoint(newest));
  for (UINT command : {kCmdToggleInspectorTool, ID_DRAW_TOOL_INSPECTOR}) {
    SCOPED_TRACE(command);
    // The menu item chosen again puts the inspector down.
    if (tools->GetCurToolType() == kToolTypeInspector) activeFrame->SendMessage(WM_COMMAND, ID_DRAW_TOOL_INSPECTOR, 0);
    ASSERT_NE(tools->GetCurToolType(), kToolTypeInspector);
    activeFrame->SendMessage(WM_COMMAND, command, 0);
    ASSERT_EQ(tools->GetCurToolType(), kToolTypeInspector);
    auto* inspector = dynamic_cast<CInspectorTool*>(tools->GetCurTool().get());
    ASSERT_NE(inspector, nullptr);
    const ToolData shown = inspector->GetInspected();
    EXPECT_EQ(shown.nFreq, kline->GetAreaFreq(0));
    EXPECT_EQ(shown.points[0].nDate, newest.nDate);
    EXPECT_EQ(shown.points[0].nTimeKey, newest.nTimeKey);
  }
}

}  // namespace demo_hk_page
