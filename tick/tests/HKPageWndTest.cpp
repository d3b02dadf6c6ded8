// The Hong Kong page in a tick pane (offscreen): where its ten modules go, the tab state it keeps, the module
// table it makes its windows from, and how the window of kind 38 hands the pane's symbol to it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "ta/tools/InspTool.h"
#include "tick/HKModulePane.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/HKPageWnd.h"
#include "tick/TabContainerWnd.h"
#include "tick/TickBidAskWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickCreditRateWnd.h"
#include "tick/TickHKBrokerWnd.h"
#include "tick/TickHKWnd.h"
#include "tick/TickModeData.h"
#include "tick/BenchList.h"
#include "tick/hk/TickBATableHKModuleWnd.h"
#include "tick/hk/TickHKModuleCompareWnd.h"
#include "tick/hk/TickHKModuleDerivedWnd.h"
#include "tick/hk/TickHKModulePVHTableWnd1.h"
#include "tick/hk/TickQuoteHKModuleWnd.h"
#include "tick/hk/TickTSHKModuleWnd.h"
#include "tick/hk/TickQuoteHKModule_1Wnd.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"
#include "tick/kwnd/TickKHKModuleWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace hkpage_test {

// A Hong Kong stock of the sub-type the page shows, and one more to switch to.
constexpr const char* kStock = "0005.HK";
constexpr const char* kOtherStock = "0700.HK";
constexpr int kHongKongStockSubType = 2;

TEST(HKPageLayoutTest, ModulesTakeTheirColumnsAndTheNewsStrip) {
  const struct {
    const char* what;
    int width, height, line;
    int child, left, top, right, bottom;
  } rows[] = {
      // 300 high with a line of 15: M = 300 - 3 x 20 = 240.
      {"quote list", 400, 300, 15, 0, 0, 0, 100, 210},
      {"symbol information", 400, 300, 15, 1, 0, 210, 100, 240},
      {"time and sales", 400, 300, 15, 2, 100, 0, 200, 60},
      {"ratio strip", 400, 300, 15, 3, 100, 60, 200, 84},
      {"bid/ask", 400, 300, 15, 4, 100, 84, 200, 156},
      {"left tabs", 400, 300, 15, 5, 100, 156, 200, 240},
      {"credit rate", 400, 300, 15, 6, 200, 0, 400, 21},
      // (300 - 60 - 9) / 2 = 115 below the credit rate.
      {"broker queue", 400, 300, 15, 7, 200, 21, 400, 136},
      {"right tabs", 400, 300, 15, 8, 200, 136, 400, 240},
      {"news", 400, 300, 15, 9, 0, 240, 400, 300},
      // Lower than 4 lines and 21 pixels: no credit rate, and the broker queue starts at the top.
      {"no credit rate", 400, 80, 15, 6, 200, 0, 400, 0},
      {"broker queue at the top", 400, 80, 15, 7, 200, 0, 400, 5},  // (80 - 60 - 9) / 2
      // Lower than the three lines: the columns get no height, never a negative one.
      {"columns of no height", 400, 40, 15, 0, 0, 0, 100, 0},
      {"news fills a low page", 400, 40, 15, 9, 0, 0, 400, 40},
  };
  for (const auto& r : rows) {
    const auto rects = CHKPageWnd::CalcModuleRects(r.width, r.height, r.line);
    EXPECT_EQ(rects[static_cast<size_t>(r.child)], CRect(r.left, r.top, r.right, r.bottom)) << r.what;
  }
}

TEST(HKPageLayoutTest, TabStateTextReadsUpToItsFirstIncompleteEntry) {
  const struct {
    const char* text;
    std::map<int, int> selections;
  } rows[] = {
      {"2;5,0#8,3#", {{5, 0}, {8, 3}}},
      {"0;", {}},
      {"", {}},
      {"2;5,0#8,3", {{5, 0}}},  // the second entry has no "#"
      {"2;5#8,3#", {}},         // the first entry has no ","
      {"1;5,2#8,3#", {{5, 2}}},
  };
  for (const auto& r : rows) EXPECT_EQ(CHKPageWnd::ParseTabState(r.text), r.selections) << r.text;
}

// The tab a container opens on without a saved state: its second, or while that one's window is not in the
// terminal the first that has one.
TEST(HKPageLayoutTest, AContainerOpensOnItsSecondTabOrTheFirstWhoseWindowIsBuilt) {
  const CRuntimeClass* blank = RUNTIME_CLASS(CTickKindPlaceholderWnd);
  const CRuntimeClass* built = RUNTIME_CLASS(CTickCreditRateWnd);
  const struct {
    const char* what;
    CTabContainerWnd::ChildClasses classes;
    int preferred, opens;
  } rows[] = {
      {"the second is built", {blank, built, built, built}, 1, 1},
      {"only the first is built", {built, blank, nullptr, nullptr}, 1, 0},
      {"the later two are built", {blank, blank, built, built}, 1, 2},
      {"none is built", {blank, blank, blank, nullptr}, 1, 1},
      {"a preferred tab outside the slots stays", {built, built, built, built}, 4, 4},
  };
  for (const auto& r : rows) EXPECT_EQ(CTabContainerWnd::OpeningTab(r.classes, r.preferred), r.opens) << r.what;
}

class HKPageWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    for (const char* id : {kStock, kOtherStock})
      CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, id, std::string(id).substr(0, 4), id),
                             CStockAttr(id, kTickHongKongExchange, kTickHongKongSymbolType, kHongKongStockSubType));
  }
  // A tick pane whose chart place shows kind 38's window, activated by the pane.
  CTickHKWnd* OpenHK(const std::string& symbol) {
    OpenWith(RUNTIME_CLASS(CTickHKWnd), symbol);
    auto* wnd = dynamic_cast<CTickHKWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    return wnd;
  }
  // A tick pane in the one-window layout showing kind 38, as the demo's Hong Kong page has it: the kind is
  // offered to a user entitled to Hong Kong's real-time data.
  CTickHKWnd* OpenHKAlone(const std::string& symbol) {
    CTickPaneWnd::SetUserValueHook([](const std::string& name) {
      return name == kTickRealtimeAuthValue ? std::to_string(kTickHongKongExchange) : std::string();
    });
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(1);
      data->SetRotatePaneID(std::vector<UINT>{static_cast<UINT>(kTickKindHongKong)});
      data->SetSubchart(kTickKindHongKong);
      data->Validate();
    });
    return Pane() != nullptr ? dynamic_cast<CTickHKWnd*>(Pane()->GetChild(kTickKindHongKong)) : nullptr;
  }
  // The page's right container, at a size that shows its charts whole.
  static CTabContainerWnd* RightTabsOf(CHKPageWnd* page) {
    CTabContainerWnd* right = page->GetTabContainer(CHKPageWnd::kModuleRightTabs);
    if (right != nullptr) right->MoveWindow(CRect(0, 0, 400, 240));
    return right;
  }
  // The container's tab chosen and laid out: its window, null when the tab cannot be chosen.
  static CTickChildWnd* ShowRightTab(CTabContainerWnd* right, int tab) {
    if (!right->SelectTab(tab)) return nullptr;
    right->SendMessage(WM_SIZE, 0, 0);
    return right->GetTabWindow(tab);
  }
  static CHKPageWnd* PageOf(CTickHKWnd* wnd) {
    return wnd != nullptr && wnd->GetModuleView() != nullptr ? wnd->GetModuleView()->GetPage() : nullptr;
  }
  // The chart of the right container's tab the page of the window shows; null when a step finds nothing.
  static CTickChildWnd* ShowPageChart(CTickHKWnd* wnd, int tab) {
    CHKPageWnd* hkPage = PageOf(wnd);
    CTabContainerWnd* right = hkPage != nullptr ? RightTabsOf(hkPage) : nullptr;
    CTickChildWnd* chart = right != nullptr ? ShowRightTab(right, tab) : nullptr;
    return chart != nullptr && chart->GetSafeHwnd() != nullptr ? chart : nullptr;
  }
};

// Kind 38 is the page's window at start-up, and the view and the page are known by name (a document's module
// kind 16 names the view).
TEST_F(HKPageWndTest, TheTickPanesRegistrationMakesKind38ThePage) {
  const struct {
    const char* name;
    const CRuntimeClass* cls;
  } rows[] = {{"CTickHKWnd", RUNTIME_CLASS(CTickHKWnd)},
              {"CHKModuleViewWnd", RUNTIME_CLASS(CHKModuleViewWnd)},
              {"CHKPageWnd", RUNTIME_CLASS(CHKPageWnd)},
              // The module windows the page and its containers make by name.
              {"CTickQuoteHKModule_1Wnd", RUNTIME_CLASS(CTickQuoteHKModule_1Wnd)},
              {"CTickQuoteHKModuleWnd", RUNTIME_CLASS(CTickQuoteHKModuleWnd)},
              {"CTickTSHKModuleWnd", RUNTIME_CLASS(CTickTSHKModuleWnd)},
              {"CTickHKModulePVHTableWnd1", RUNTIME_CLASS(CTickHKModulePVHTableWnd1)},
              {"CTickHKModuleDerivedWnd", RUNTIME_CLASS(CTickHKModuleDerivedWnd)},
              {"CTickHKModuleCompareWnd", RUNTIME_CLASS(CTickHKModuleCompareWnd)},
              {"CTickBATableHKModuleWnd", RUNTIME_CLASS(CTickBATableHKModuleWnd)}};
  for (const auto& r : rows) EXPECT_EQ(CRuntimeClass::FromName(r.name), r.cls) << r.name;
  EXPECT_EQ(CTickPaneWnd().GetChildClass(kTickKindHongKong), RUNTIME_CLASS(CTickHKWnd));
  // The page's table past its ten modules makes placeholders, outside the kinds nothing.
  CHKPageWnd page;
  EXPECT_EQ(page.GetChildClass(CHKPageWnd::kModuleBroker + 1), RUNTIME_CLASS(CTickHKBrokerWnd));
  EXPECT_EQ(page.GetChildClass(CHKPageWnd::kModuleCount + 1), RUNTIME_CLASS(CTickKindPlaceholderWnd));
  EXPECT_EQ(page.GetChildClass(kTickKindLast + 1), nullptr);
  EXPECT_STREQ(CHKPageWnd::GetModuleClassName(CHKPageWnd::kModuleNews), "CTickNewsHKModuleWnd");
  EXPECT_STREQ(CHKPageWnd::GetModuleClassName(CHKPageWnd::kModuleCount), "");
}

TEST_F(HKPageWndTest, ThePageMakesItsModulesFromTheTableAndLaysThemOut) {
  CTickHKWnd* wnd = OpenHK(kStock);
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(wnd->IsCreated()) << "the pane's activation makes the module view";
  CHKModuleViewWnd* view = wnd->GetModuleView();
  CHKPageWnd* page = PageOf(wnd);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(view->ShowsModules());
  EXPECT_TRUE(page->IsWindowVisible());
  EXPECT_EQ(page->GetTickModeData()->GetSymbol(), kStock);
  ASSERT_NE(page->GetStockKey(), nullptr);
  EXPECT_NE(page->GetStockKey(), Pane()->GetStockKey()) << "the page binds a key of its own";
  // The view covers the window, the page the view below its title strip.
  CRect hosted, viewRect, pageRect;
  wnd->GetClientRect(&hosted);
  view->GetClientRect(&viewRect);
  page->GetClientRect(&pageRect);
  EXPECT_EQ(viewRect.Size(), hosted.Size());
  EXPECT_GT(view->GetTitleHeight(), 0);
  EXPECT_EQ(pageRect.Height(), viewRect.Height() - view->GetTitleHeight());
  const struct {
    int child;
    const CRuntimeClass* cls;
  } built[] = {{CHKPageWnd::kModuleBidAsk, RUNTIME_CLASS(CTickBidAskWnd)},
               {CHKPageWnd::kModuleLeftTabs, RUNTIME_CLASS(CTabContainerWnd)},
               {CHKPageWnd::kModuleCreditRate, RUNTIME_CLASS(CTickCreditRateWnd)},
               {CHKPageWnd::kModuleBroker, RUNTIME_CLASS(CTickHKBrokerWnd)},
               {CHKPageWnd::kModuleRightTabs, RUNTIME_CLASS(CTabContainerWnd)},
               {0, RUNTIME_CLASS(CTickQuoteHKModule_1Wnd)},
               {2, RUNTIME_CLASS(CTickTSHKModuleWnd)},
               {3, RUNTIME_CLASS(CTickQuoteHKModuleWnd)}};
  for (const auto& row : built) {
    CTickChildWnd* module = page->GetModule(row.child);
    ASSERT_NE(module, nullptr) << row.child;
    EXPECT_TRUE(module->IsKindOf(row.cls)) << row.child << " is " << module->GetRuntimeClass()->m_lpszClassName;
  }
  // Every module has its window at its place.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int line = std::max(page->GetModule(0)->GetFontHeight(&dc, 1, FALSE, TRUE),
                            page->GetModule(0)->GetFontHeight(&dc, 0, FALSE, TRUE));
  const auto rects = CHKPageWnd::CalcModuleRects(pageRect.Width(), pageRect.Height(), line);
  for (int child = 0; child < CHKPageWnd::kModuleCount; ++child) {
    CTickChildWnd* module = page->GetModule(child);
    ASSERT_NE(module->GetSafeHwnd(), nullptr) << child;
    CRect rect;
    module->GetWindowRect(&rect);
    CRect origin;
    page->GetWindowRect(&origin);
    rect.OffsetRect(-origin.left, -origin.top);
    EXPECT_EQ(rect, rects[static_cast<size_t>(child)]) << child;
  }
  // Without a saved state a container opens on its second tab, unless that one's window is not in the terminal:
  // then on the first tab that has a window, so neither container opens blank.
  for (int child : {CHKPageWnd::kModuleLeftTabs, CHKPageWnd::kModuleRightTabs}) {
    CTabContainerWnd* tabs = page->GetTabContainer(child);
    EXPECT_EQ(tabs->GetCurrentTab(), CTabContainerWnd::OpeningTab(tabs->GetChildClasses(), 1)) << child;
    const CRuntimeClass* shown = tabs->GetChildClasses()[static_cast<size_t>(tabs->GetCurrentTab())];
    ASSERT_NE(shown, nullptr) << child;
    EXPECT_NE(shown, RUNTIME_CLASS(CTickKindPlaceholderWnd)) << child << " opens on " << shown->m_lpszClassName;
  }
  const std::string opened = view->GetTabStateText();
  EXPECT_EQ(opened, "2;5," + std::to_string(page->GetTabContainer(CHKPageWnd::kModuleLeftTabs)->GetCurrentTab()) +
                        "#8," + std::to_string(page->GetTabContainer(CHKPageWnd::kModuleRightTabs)->GetCurrentTab()) +
                        "#");
  std::string state;
  EXPECT_TRUE(view->GetNavStateText(state));
  EXPECT_EQ(state, opened);
  // The right container's third tab is the intraday module chart.
  CTabContainerWnd* right = page->GetTabContainer(CHKPageWnd::kModuleRightTabs);
  ASSERT_TRUE(right->SelectTab(CHKPageWnd::kRightTabChart));
  right->SendMessage(WM_SIZE, 0, 0);
  EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / "hk-page-unit.png").string()));
}

// The page's module charts sit in a tab container of the page, itself a tick pane inside the view: they take
// the tick pane above the view as theirs.
TEST_F(HKPageWndTest, BothHongKongChartsOfThePageFindTheTickPaneAboveTheView) {
  CTickHKWnd* wnd = OpenHK(kStock);
  CHKPageWnd* page = PageOf(wnd);
  ASSERT_NE(page, nullptr);
  CTabContainerWnd* right = RightTabsOf(page);
  ASSERT_NE(right, nullptr);
  const struct {
    int tab;
    const CRuntimeClass* cls;
  } charts[] = {{CHKPageWnd::kRightTabChart, RUNTIME_CLASS(CTickChartHKModuleWnd)},
                {CHKPageWnd::kRightTabKLine, RUNTIME_CLASS(CTickKHKModuleWnd)}};
  for (const auto& c : charts) {
    CTickChildWnd* chart = ShowRightTab(right, c.tab);
    ASSERT_NE(chart, nullptr) << c.tab;
    EXPECT_TRUE(chart->IsKindOf(c.cls)) << chart->GetRuntimeClass()->m_lpszClassName;
    ASSERT_NE(chart->GetSafeHwnd(), nullptr) << c.tab;
    EXPECT_EQ(chart->GetParentPane(), Pane()) << c.cls->m_lpszClassName << " finds the pane above the view";
    EXPECT_EQ(right->GetModuleChild(), chart) << "the container hands the tools to the chart it shows";
  }
}

// Leaving the pane's place while a tool works on a Hong Kong module chart of the page ends the tool there; a tool
// the pane's own windows hold goes on.
TEST_F(HKPageWndTest, DeactivatingTheWindowEndsAToolOnItsHongKongChart) {
  CTickHKWnd* wnd = OpenHK(kStock);
  CHKPageWnd* page = PageOf(wnd);
  ASSERT_NE(page, nullptr);
  CTabContainerWnd* right = RightTabsOf(page);
  ASSERT_NE(right, nullptr);
  CToolMgr* tools = Pane()->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  tools->RegisterTool(kToolTypeInspector, std::make_shared<CInspectorTool>(TRUE));
  ASSERT_TRUE(tools->SetCurToolType(kToolTypeInspector));
  ASSERT_NE(tools->GetCurTool(), nullptr);
  const struct {
    const char* what;
    int tab;  // -1: the pane's own chart place
    bool ended;
  } rows[] = {
      {"the intraday module chart", CHKPageWnd::kRightTabChart, true},
      {"the K-line module chart", CHKPageWnd::kRightTabKLine, true},
      {"the page's window itself", -1, false},
  };
  for (const auto& r : rows) {
    CTickChildWnd* host = wnd;
    if (r.tab >= 0) {
      host = ShowRightTab(right, r.tab);
      ASSERT_NE(host, nullptr) << r.what;
      ASSERT_NE(host->GetSafeHwnd(), nullptr) << r.what;
    }
    Pane()->SetToolHostChild(host);
    ASSERT_EQ(Pane()->GetToolPane(), host) << r.what;
    tools->BindPane(host, TRUE);
    ASSERT_EQ(tools->GetCurPane(), host) << r.what << ": the tool works on it";
    wnd->OnActivateChild(0);
    EXPECT_EQ(tools->GetCurPane() != host, r.ended) << r.what;
    tools->BindPane(host, FALSE);
  }
}

// A press on either module chart makes it the tool host of the pane above the page, with the inspector taken up
// again there; before, moves over it do not reach the tools. Showing the chart hands it the tools too.
TEST_F(HKPageWndTest, APressOnAModuleChartMakesItThePanesToolHost) {
  CTickHKWnd* wnd = OpenHK(kStock);
  CHKPageWnd* page = PageOf(wnd);
  ASSERT_NE(page, nullptr);
  CTabContainerWnd* right = RightTabsOf(page);
  ASSERT_NE(right, nullptr);
  CToolMgr* tools = Pane()->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  tools->RegisterTool(kToolTypeInspector, std::make_shared<CInspectorTool>(TRUE));
  ASSERT_TRUE(tools->SetCurToolType(kToolTypeInspector));
  for (int tab : {CHKPageWnd::kRightTabChart, CHKPageWnd::kRightTabKLine}) {
    CTickChildWnd* chart = ShowRightTab(right, tab);
    ASSERT_NE(chart, nullptr) << tab;
    ASSERT_NE(chart->GetSafeHwnd(), nullptr) << tab;
    Pane()->SetToolHostChild(wnd);
    ASSERT_EQ(Pane()->GetToolPane(), wnd) << tab;
    EXPECT_FALSE(HKModuleChartTakesMoves(*chart)) << tab << ": another window is the host";
    chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    EXPECT_EQ(Pane()->GetToolPane(), chart) << chart->GetRuntimeClass()->m_lpszClassName;
    EXPECT_TRUE(HKModuleChartTakesMoves(*chart)) << tab;
    EXPECT_EQ(tools->GetCurToolType(), kToolTypeInspector) << tab;
    // Shown again while the page's window is the pane's host, the chart the page shows takes the tools.
    Pane()->SetToolHostChild(wnd);
    chart->ShowWindow(SW_HIDE);
    chart->ShowWindow(SW_SHOW);
    EXPECT_EQ(Pane()->GetToolPane(), chart) << chart->GetRuntimeClass()->m_lpszClassName << " shown";
  }
}

// Which window takes the pane's drawing tools while it shows the page. In the one-window layout the page's window
// answers with the chart the page shows, so the frame's tools reach that chart; in any other layout the pane's
// tool-host child answers: the page's window itself while the pane's tool command made it the host (its tools then
// wait for a module chart), and a module chart once a press on it made it the host.
TEST_F(HKPageWndTest, ThePanesToolWindowFollowsItsLayout) {
  const struct {
    int layout;
    bool pressed;
    bool chartAnswers;  // false: the page's window answers
  } rows[] = {{1, false, true}, {1, true, true}, {2, false, false}, {2, true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "layout " << r.layout << (r.pressed ? ", the chart pressed" : ""));
    CTickHKWnd* wnd = r.layout == 1 ? OpenHKAlone(kStock) : OpenHK(kStock);
    ASSERT_NE(wnd, nullptr);
    ASSERT_EQ(Pane()->GetTickModeData()->GetLayout(), r.layout);
    CTickChildWnd* chart = ShowPageChart(wnd, CHKPageWnd::kRightTabChart);
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(PageOf(wnd)->GetToolPane(), chart) << "the page's own tool window is the chart it shows";
    // The frame's tool command reaches the pane: its first tool-capable window, the page's, becomes the host.
    Pane()->SendMessage(WM_PANE_CHILD_CMD, kToolTypeInspector, 1);
    if (r.pressed) {
      chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
      chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    }
    CToolPaneBase* expected = r.chartAnswers ? static_cast<CToolPaneBase*>(chart) : wnd;
    EXPECT_EQ(Pane()->GetToolPane(), expected);
    EXPECT_EQ(HKModuleChartTakesMoves(*chart) != FALSE, r.chartAnswers);
    page->DestroyWindow();
  }
}

// In the one-window layout the page's window shown or hidden shows or hides the tools of the chart the page shows,
// the pane's tool window: hidden, the frame's tool manager lets go of the chart and no tool stays chosen; shown
// again, the manager takes the chart up again.
TEST_F(HKPageWndTest, HidingThePagesWindowPutsDownTheToolsOfItsChart) {
  CTickHKWnd* wnd = OpenHKAlone(kStock);
  CTickChildWnd* chart = ShowPageChart(wnd, CHKPageWnd::kRightTabKLine);
  ASSERT_NE(chart, nullptr);
  ASSERT_EQ(Pane()->GetToolPane(), chart);
  CToolMgr* tools = Pane()->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  tools->RegisterTool(kToolTypeInspector, std::make_shared<CInspectorTool>(TRUE));
  ASSERT_TRUE(tools->SetCurToolType(kToolTypeInspector));
  tools->AttachToolPane(chart, TRUE);
  wnd->ShowWindow(SW_HIDE);
  EXPECT_FALSE(tools->IsAttached(chart));
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeNone);
  wnd->ShowWindow(SW_SHOW);
  EXPECT_TRUE(tools->IsAttached(chart));
}

// The reload drops what the page's key holds and takes it again: the quote, the trades and every database item
// the key asked for, also one no module asks for again on its own.
TEST_F(HKPageWndTest, TheReloadTakesThePagesKeyDataAgain) {
  constexpr int kOwnKind = 97;  // a kind no window of the page asks for
  std::vector<int> asked;
  QuoteDataService service;
  service.dbData = [&](const std::string& id, int kind, const std::string& filter) {
    if (id != kStock) return;
    asked.push_back(kind);
    CQuoteStore::SetDBItems(id, kind, filter, {{"row"}}, {20261216});
  };
  CQuoteStore::SetDataService(service);
  for (int price : {10, 20, 30}) {
    QuoteFields tick;
    tick[kTickFieldTime].number = 36000 + price;
    CQuoteStore::AddTick(kStock, kTickFreqTrade, tick);
  }
  CTickHKWnd* wnd = OpenHK(kStock);
  CHKPageWnd* page = PageOf(wnd);
  ASSERT_NE(page, nullptr);
  CStockKey* key = page->GetStockKey();
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(key->UpdateDBData(kOwnKind, ""));
  ASSERT_TRUE(key->UpdateTick(kTickFreqTrade, 0, 0));
  ASSERT_EQ(key->GetTickCurrentIndex(kTickFreqTrade), 3);
  asked.clear();
  EXPECT_EQ(wnd->GetModuleView()->SendMessage(WM_PANE_RELOAD, 0, 0), 1);
  EXPECT_EQ(page->GetStockKey(), key) << "the same key, reloaded";
  EXPECT_EQ(std::count(asked.begin(), asked.end(), kOwnKind), 1) << "asked again by the page's reload alone";
  EXPECT_EQ(key->GetDBItemCount(kOwnKind), 1);
  EXPECT_EQ(key->GetTickCurrentIndex(kTickFreqTrade), 3);
  CQuoteStore::SetDataService({});
}

// Over the K-line module's frequency button the cursor is the arrow while a drawing tool is current; over the
// chart the tools choose it.
TEST_F(HKPageWndTest, TheKLineModuleShowsTheArrowOverItsFrequencyButton) {
  CTickHKWnd* wnd = OpenHK(kStock);
  CHKPageWnd* page = PageOf(wnd);
  ASSERT_NE(page, nullptr);
  CTabContainerWnd* right = RightTabsOf(page);
  ASSERT_NE(right, nullptr);
  auto* chart = dynamic_cast<CTickKHKModuleWnd*>(ShowRightTab(right, CHKPageWnd::kRightTabKLine));
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(chart->GetSafeHwnd(), nullptr);
  CKVIconButton* button = chart->GetFreqButton();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->IsWindowVisible()) << "a chart of this size shows its button";
  CToolMgr* tools = Pane()->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  tools->RegisterTool(kToolTypeInspector, std::make_shared<CInspectorTool>(TRUE));
  ASSERT_TRUE(tools->SetCurToolType(kToolTypeInspector));
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  ASSERT_EQ(Pane()->GetToolPane(), chart);
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  const HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
  const LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
  // Asked for the chart, the cursor is the tools' business: the arrow is not set.
  SetCursor(cross);
  chart->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(chart->GetSafeHwnd()), hit);
  EXPECT_NE(GetCursor(), arrow);
  // Asked for the button (its own request goes to the chart first), the arrow.
  SetCursor(cross);
  EXPECT_TRUE(chart->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(button->GetSafeHwnd()), hit));
  EXPECT_EQ(GetCursor(), arrow);
  SetCursor(cross);
  EXPECT_TRUE(button->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(button->GetSafeHwnd()), hit));
  EXPECT_EQ(GetCursor(), arrow) << "the button's own request";
}

TEST_F(HKPageWndTest, TheWindowHandsThePanesSymbolToThePage) {
  CTickHKWnd* wnd = OpenHK(kStock);
  ASSERT_NE(wnd, nullptr);
  CHKPageWnd* page = PageOf(wnd);
  ASSERT_NE(page, nullptr);
  const struct {
    const char* symbol;
    bool shown;
  } rows[] = {{kOtherStock, true}, {kHostListed, false}, {kStock, true}};
  for (const auto& r : rows) {
    ASSERT_TRUE(Pane()->SetSymbol(r.symbol, TRUE, FALSE)) << r.symbol;
    EXPECT_EQ(wnd->GetSymbolAttr().GetID(), r.symbol);
    EXPECT_EQ(page->GetTickModeData()->GetSymbol(), r.symbol);
    ASSERT_NE(page->GetStockKey(), nullptr) << r.symbol;
    EXPECT_EQ(page->GetStockKey()->GetSymbolID(), r.symbol);
    // A symbol outside the Hong Kong types hides the page and its modules.
    EXPECT_EQ(wnd->GetModuleView()->ShowsModules() != FALSE, r.shown) << r.symbol;
    EXPECT_EQ(page->IsWindowVisible() != FALSE, r.shown) << r.symbol;
  }
}

TEST_F(HKPageWndTest, TheTitleUnderlinesItsSymbolUnderTheMouseAndAClickShowsItToThePage) {
  CTickHKWnd* wnd = OpenHK(kStock);
  ASSERT_NE(wnd, nullptr);
  CHKModuleViewWnd* view = wnd->GetModuleView();
  ASSERT_NE(view, nullptr);
  const CRect title = view->GetTitleTextRect();
  ASSERT_FALSE(title.IsRectEmpty());
  CRect client;
  view->GetClientRect(&client);
  EXPECT_LE(title.right, client.Width() / 4) << "at most a quarter of the view";
  const CPoint on = title.CenterPoint();
  const CPoint off(client.Width() / 2, title.CenterPoint().y);
  view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y));
  EXPECT_TRUE(view->IsTitleHot());
  view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(off.x, off.y));
  EXPECT_FALSE(view->IsTitleHot()) << "off the symbol text";
  view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y));
  view->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(view->IsTitleHot()) << "the mouse left the view";
  // A click beside the symbol shows nothing; on it, the symbol goes to the page the pane is on.
  page->synced.clear();
  view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(off.x, off.y));
  EXPECT_TRUE(page->synced.empty());
  view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(on.x, on.y));
  EXPECT_EQ(page->synced, std::vector<std::string>{kStock});
}

TEST_F(HKPageWndTest, ASymbolBeforeTheFirstActivationIsOnlyStored) {
  CTickHKWnd wnd;
  wnd.SetOwnerPane(nullptr);
  wnd.OnSymbolChanged();
  EXPECT_EQ(wnd.GetModuleView(), nullptr);
  EXPECT_FALSE(wnd.IsCreated());
  // In a pane but never shown: the symbol is taken, no view is made.
  OpenWith(RUNTIME_CLASS(CTickChildWnd), kStock);
  CTickHKWnd stored;
  stored.SetOwnerPane(Pane());
  stored.OnSymbolChanged();
  EXPECT_EQ(stored.GetSymbolAttr().GetID(), kStock);
  EXPECT_EQ(stored.GetModuleView(), nullptr);
}

TEST_F(HKPageWndTest, ThePagesSlowTimerRotatesTheCreditRateAndTheModulesHearTheirSymbol) {
  using Rows = std::vector<std::vector<std::string>>;
  CQuoteStore::SetDBItems(kStock, HQ_DB_CREDIT_RATES, "", Rows(3, {"滙豐融資", "60", "5.25"}),
                          {20261215, 20261216, 20261216});
  CTickHKWnd* wnd = OpenHK(kStock);
  CHKPageWnd* page = PageOf(wnd);
  ASSERT_NE(page, nullptr);
  auto* credit = dynamic_cast<CTickCreditRateWnd*>(page->GetModule(CHKPageWnd::kModuleCreditRate));
  ASSERT_NE(credit, nullptr);
  ASSERT_EQ(credit->GetLatestRecords(), (std::vector<int>{1, 2}));
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    page->SendMessage(WM_TIMER, CHKPageWnd::kCycleTimerId, 0);
    shown.push_back(credit->GetCurrentRecord());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 1})) << "timer 173 turns the newest date's records";
  // The fast timer leaves the credit rate where it is.
  page->SendMessage(WM_TIMER, CHKPageWnd::kRefreshTimerId, 0);
  EXPECT_EQ(credit->GetCurrentRecord(), 1);
  // A list quote of the page's symbol concerns it; one of a symbol it does not show does not.
  EXPECT_TRUE(page->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>(kStock)));
  EXPECT_FALSE(page->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>("0941.HK")));
  // One of a benchmark of the list in use concerns it too, whatever the letter case, while benchmarks are shown.
  CTickModeData* data = page->GetTickModeData();
  std::shared_ptr<CBenchList> bench = data->GetBenchmarkList(data->GetBenchmarkIndex());
  ASSERT_NE(bench, nullptr);
  bench->GetItems().push_back({"0941.HK", true});
  EXPECT_TRUE(page->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>("0941.hk")));
  data->SetShowBenchmark(false);
  EXPECT_FALSE(page->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>("0941.HK")));
  data->SetShowBenchmark(true);
  // The reload command reaches the page through the view and starts the credit rate's turns over.
  EXPECT_EQ(wnd->GetModuleView()->SendMessage(WM_PANE_RELOAD, 0, 0), 1);
  EXPECT_EQ(credit->GetCurrentRecord(), 0);
}

}  // namespace hkpage_test

namespace hkpage_test {

// The page's fast timer reaches the window the left container shows, now its price-volume page by volume.
TEST_F(HKPageWndTest, ThePagesFastTimerRepaintsTheLeftContainersShownPage) {
  CTickHKWnd* wnd = OpenHK(kStock);
  CHKPageWnd* page = PageOf(wnd);
  ASSERT_NE(page, nullptr);
  CTabContainerWnd* left = page->GetTabContainer(CHKPageWnd::kModuleLeftTabs);
  ASSERT_NE(left, nullptr);
  ASSERT_EQ(left->GetCurrentTab(), 1) << "both of its pages are built: it opens on the second";
  CTickChildWnd* shown = left->GetTabWindow(1);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->IsKindOf(RUNTIME_CLASS(CTickHKModulePVHTableWnd1)));
  ASSERT_TRUE(shown->IsWindowVisible());
  // The first page shown once and hidden again keeps its window: it hears the timer too, and stays unpainted.
  ASSERT_TRUE(left->SelectTab(0));
  left->SendMessage(WM_SIZE, 0, 0);
  ASSERT_TRUE(left->SelectTab(1));
  left->SendMessage(WM_SIZE, 0, 0);
  CTickChildWnd* hidden = left->GetTabWindow(0);
  ASSERT_NE(hidden, nullptr);
  ASSERT_NE(hidden->GetSafeHwnd(), nullptr);
  ASSERT_FALSE(hidden->IsWindowVisible());
  int marks = 0;
  int hiddenMarks = 0;
  const HWND hwnd = shown->GetSafeHwnd();
  const HWND hiddenHwnd = hidden->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&marks, &hiddenMarks, hwnd, hiddenHwnd](HWND h, const CRect&) {
    if (h == hwnd) ++marks;
    if (h == hiddenHwnd) ++hiddenMarks;
  });
  page->SendMessage(WM_TIMER, CHKPageWnd::kRefreshTimerId, 0);
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_GT(marks, 0);
  EXPECT_EQ(hiddenMarks, 0);
}

}  // namespace hkpage_test
