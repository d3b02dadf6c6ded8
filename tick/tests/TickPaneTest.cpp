// The tick pane on a real page in a main frame (offscreen): its kind table, the kinds it offers a symbol, the
// places of its layouts, the symbol it follows and the notifications it hands its children.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "config/ConfigXmlMgr.h"
#include "config/FontMgr2.h"
#include "ext/base/XmlAttrSet.h"

#include "config/SysParam.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTabCtrl.h"
#include "tick/tests/ShippedPageSet.h"

namespace {

// A kind's window that shows every symbol and keeps what the pane told it.
struct TickChildCall {
  int kind;
  int type;
  int concerned;
};
std::vector<TickChildCall> g_tickChildCalls;

class CTickRecordingChild : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickRecordingChild, CTickChildWnd)
  void OnDataNotify(int type, const void* payload, int concerned) override {
    g_tickChildCalls.push_back({GetDlgCtrlID(), type, concerned});
    CTickChildWnd::OnDataNotify(type, payload, concerned);
  }
};

constexpr const char* kTickListed = "2330.TW";
constexpr const char* kTickOther = "2317.TW";
constexpr const char* kTickHongKong = "0700.HK";
constexpr const char* kTickHongKongStock = "0005.HK";

class TickPaneTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CTickPaneWnd::Register());
    ASSERT_TRUE(RegisterTickModeDataClass());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
    CQuoteStore::Clear();
    AddTickSymbol(kTickListed, 1, 1);
    AddTickSymbol(kTickOther, 1, 1);
    AddTickSymbol(kTickHongKong, kTickHongKongExchange, kTickHongKongSymbolType);
    AddTickSymbol(kTickHongKongStock, kTickHongKongExchange, 1);
    g_tickChildCalls.clear();
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd));
    for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind) CTickPaneWnd::RegisterChildClass(kind, nullptr);
    CTickPaneWnd::SetUserValueHook(nullptr);
    CExchAuthUtil::Reset();
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }
  static void AddTickSymbol(const std::string& id, int exchange, int type) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(exchange, id, id.substr(0, 4), id), CStockAttr(id, exchange, type));
    CQuoteStore::SetField(id, 48, 60000, "600.00");
  }
  // Kinds whose windows show every symbol; the others stay placeholders.
  static void ShowKinds(const std::vector<int>& kinds) {
    for (int kind : kinds) ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kind, RUNTIME_CLASS(CTickRecordingChild)));
  }
  static void AllKindsShow() {
    for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind)
      ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kind, RUNTIME_CLASS(CTickRecordingChild)));
  }
  void OpenTickPage(const std::string& symbol, int layout, std::vector<UINT> rotation, int subchart) {
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(layout);
      data->SetRotatePaneID(std::move(rotation));
      data->SetSubchart(subchart);
      data->SetShowTab(1);
    });
  }
  CTickPaneWnd* Pane() const { return dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane()); }
  static std::vector<UINT> Kinds(std::initializer_list<UINT> kinds) { return kinds; }
};

TEST_F(TickPaneTest, KindTableMakesRegisteredClassesAndPlaceholdersForTheRest) {
  ShowKinds({2});
  OpenTickPage(kTickListed, 1, {}, 2);
  CTickPaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  const struct {
    int kind;
    const char* className;
  } named[] = {{1, "CTickChartWnd"}, {3, "CTickTSWnd"},        {27, "CF10QuickWatchWnd"},
               {38, "CTickHKWnd"},   {44, "CTickHtmlSinkBaseWnd"}, {50, "CTickStockSimulate"}};
  for (const auto& row : named) EXPECT_STREQ(CTickPaneWnd::GetKindClassName(row.kind), row.className) << row.kind;
  EXPECT_STREQ(CTickPaneWnd::GetKindClassName(51), "");
  EXPECT_EQ(pane->GetChildClass(51), nullptr);
  EXPECT_EQ(pane->GetChildClass(2), RUNTIME_CLASS(CTickRecordingChild));
  for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind) {
    CTickChildWnd* child = pane->GetChild(kind);
    ASSERT_NE(child, nullptr) << kind;
    if (kind == 2) continue;
    auto* placeholder = dynamic_cast<CTickKindPlaceholderWnd*>(child);
    ASSERT_NE(placeholder, nullptr) << kind;
    EXPECT_FALSE(placeholder->IsAvailable());
    EXPECT_EQ(placeholder->GetCaption(), LoadString(kTickKindNameBase + static_cast<UINT>(kind)));
    EXPECT_FALSE(placeholder->GetCaption().empty()) << kind;
  }
  // Only kind 2 shows the symbol: one kind, so no tabs.
  EXPECT_EQ(pane->GetAvailableKinds(), Kinds({2}));
  EXPECT_EQ(pane->GetTabCtrl()->GetItemCount(), 0);
  EXPECT_EQ(pane->GetPlaceKind(0), 2);
}

TEST_F(TickPaneTest, OfferedKindsFollowLayoutRotationAndEntitlement) {
  AllKindsShow();
  struct Case {
    const char* symbol;
    int layout;
    std::vector<UINT> rotation;
    const char* realtime;
    std::vector<UINT> offered;
  };
  const Case cases[] = {
      // The fixed places leave layout 4 nothing of 1 and 2: its default kind 3 is offered.
      {kTickListed, 4, {1, 2}, "", {3}},
      {kTickListed, 2, {1, 2, 3}, "", {2, 3}},
      {kTickListed, 1, {1, 2, 3}, "", {1, 2, 3}},
      // Hong Kong type 16 without real-time entitlement loses the detail kinds.
      {kTickHongKong, 1, {2, 3, 4, 5, 7, 21, 22, 30, 37, 38, 39, 40}, "", {2, 22}},
      {kTickHongKong, 1, {2, 3, 4, 5, 7, 21, 22, 30, 37, 38, 39, 40}, "1,7", {2, 3, 4, 5, 7, 21, 22, 30, 37, 38, 39, 40}},
      // Nothing left: layouts 4 and 5 fall back to 27 without entitlement.
      {kTickHongKong, 4, {3, 38}, "", {27}},
      {kTickHongKong, 4, {3, 38}, "7", {3, 38}},
      // Kind 44 only for users with the BS feature; 49 only for a symbol with a related future.
      {kTickListed, 1, {44, 49, 2}, "", {44, 2}},
  };
  for (const Case& c : cases) {
    CTickPaneWnd::SetUserValueHook([&](const std::string& name) -> std::string {
      if (name == kTickRealtimeAuthValue) return c.realtime;
      return std::string();
    });
    OpenTickPage(c.symbol, c.layout, c.rotation, 2);
    ASSERT_NE(Pane(), nullptr);
    Pane()->UpdateTabs();
    EXPECT_EQ(Pane()->GetAvailableKinds(), c.offered) << c.symbol << " layout " << c.layout << " auth " << c.realtime;
    page->DestroyWindow();
  }
}

TEST_F(TickPaneTest, TickModeTableOffersKind44OnlyWithTheBSFeature) {
  AllKindsShow();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<Configuration><SymbolTickMode><TickMode SymbolType=\"1\">44,6</TickMode>"
                              "</SymbolTickMode></Configuration>"));
  ASSERT_TRUE(ConfigXmlMgr().GetTickModeMgr().Load(doc, std::string(), false));
  const struct {
    const char* features;
    std::vector<UINT> offered;
  } cases[] = {{"AB;BS", {1, 2, 3, 44, 6}}, {"BSX;B", {1, 2, 3, 6}}, {"", {1, 2, 3, 6}}};
  for (const auto& c : cases) {
    CTickPaneWnd::SetUserValueHook([&](const std::string& name) {
      return name == kTickFeaturesValue ? std::string(c.features) : std::string();
    });
    OpenTickPage(kTickListed, 1, {}, 2);
    EXPECT_EQ(Pane()->GetAvailableKinds(), c.offered) << c.features;
    page->DestroyWindow();
  }
  ConfigXmlMgr().GetTickModeMgr().Clear();
  // Without an entry the default "1,2,3" is offered; a refused exchange offers only the layout's fallback.
  OpenTickPage(kTickListed, 1, {}, 2);
  EXPECT_EQ(Pane()->GetTickModeText(), "1,2,3");
  EXPECT_EQ(Pane()->GetAvailableKinds(), Kinds({1, 2, 3}));
  CExchAuthUtil::SetExchAuthorised(1, FALSE);
  Pane()->UpdateTabs();
  EXPECT_EQ(Pane()->GetAvailableKinds(), Kinds({1}));
  EXPECT_TRUE(Pane()->IsNoAvailableKind());
}

TEST_F(TickPaneTest, ResolvingTurnsUnentitledDetailKindsInto27ButNever38) {
  AllKindsShow();
  // A Hong Kong stock of type 1 keeps its kinds; resolving still guards the detail kinds of exchange 7.
  OpenTickPage(kTickHongKongStock, 1, {3, 38}, 3);
  CTickPaneWnd* pane = Pane();
  ASSERT_EQ(pane->GetAvailableKinds(), Kinds({3, 38}));
  const struct {
    int kind;
    int resolved;
  } cases[] = {{3, 27}, {38, 38}, {5, 27}, {2, 27}};
  // Kind 2 is not offered: the first offered kind, 3, stands in and becomes 27.
  for (const auto& c : cases) EXPECT_EQ(pane->ResolveSelectedKind(c.kind, 1), c.resolved) << c.kind;
  EXPECT_EQ(pane->GetPlaceKind(0), 27);
  page->DestroyWindow();

  // A type-16 symbol without entitlement: a saved Subchart 3 resolves to the first offered kind.
  OpenTickPage(kTickHongKong, 1, {3, 22, 4}, 3);
  EXPECT_EQ(Pane()->GetAvailableKinds(), Kinds({22}));
  EXPECT_EQ(Pane()->ResolveSelectedKind(3, 1), 22);
  EXPECT_EQ(Pane()->GetPlaceKind(0), 22);
}

TEST_F(TickPaneTest, LayoutsFillTheirPlaces) {
  AllKindsShow();
  const struct {
    int layout;
    int place0, place1, place2;
  } cases[] = {{1, 5, -1, -1}, {2, 1, 5, -1}, {3, 1, 5, -1}, {4, 1, 2, 5}, {5, 1, 2, 5}};
  for (const auto& c : cases) {
    OpenTickPage(kTickListed, c.layout, {3, 5, 6}, 5);
    CTickPaneWnd* pane = Pane();
    EXPECT_EQ(pane->GetPlaceKind(0), c.place0) << c.layout;
    EXPECT_EQ(pane->GetPlaceKind(1), c.place1) << c.layout;
    EXPECT_EQ(pane->GetPlaceKind(2), c.place2) << c.layout;
    EXPECT_EQ(CTickPaneWnd::GetVariablePlace(c.layout), c.layout == 1 ? 0 : (c.layout <= 3 ? 1 : 2));
    page->DestroyWindow();
  }
}

TEST_F(TickPaneTest, Layout3In801PixelsGivesTheChart400) {
  AllKindsShow();
  OpenTickPage(kTickListed, 3, {3, 5}, 3);
  CTickPaneWnd* pane = Pane();
  pane->MoveWindow(0, 0, 801, 300);
  CRect chart;
  pane->GetPlaceChild(0)->GetWindowRect(&chart);
  CRect variable;
  pane->GetPlaceChild(1)->GetWindowRect(&variable);
  EXPECT_EQ(chart.Width(), 400);
  EXPECT_EQ(variable.Width(), 401);
  EXPECT_EQ(variable.left - chart.left, 400);
  // Two kinds: the strip shows, taken off the variable place.
  EXPECT_TRUE(pane->GetTabCtrl()->IsWindowVisible());
  CRect tabs;
  pane->GetTabCtrl()->GetWindowRect(&tabs);
  EXPECT_EQ(tabs.Height(), kTickTabHeight);
  EXPECT_EQ(tabs.left, variable.left);
}

TEST(TickPaneSplit, ColumnAndRowShareByWhatEachPlaceWants) {
  const struct {
    int h, g, k, l, top;
  } columns[] = {
      {100, 10, 30, 20, 30},  // both fit: the board gets its height
      {100, 10, 30, 50, 40},  // both fit, the lower place wants more than half: it gets its height at the bottom
      {100, 10, 60, 20, 60},
      {100, 10, 30, 70, 30},  // too much, the board wants at most half: it gets it
      {100, 10, 70, 30, 60},  // too much, only the board wants more than half: the lower place gets its height
      {100, 10, 60, 60, 45},  // both want more than half: shared in proportion
  };
  for (const auto& c : columns) EXPECT_EQ(CTickPaneWnd::SplitColumn(c.h, c.g, c.k, c.l), c.top) << c.k << "," << c.l;
  const struct {
    int w, a, b, left;
  } rows[] = {{100, 60, 30, 60}, {100, 30, 40, 50}, {100, 30, 60, 40},
              {100, 70, 60, 53}, {100, 70, 40, 60}, {100, 40, 70, 40}};
  for (const auto& r : rows) EXPECT_EQ(CTickPaneWnd::SplitRow(r.w, r.a, r.b), r.left) << r.a << "," << r.b;
}

TEST_F(TickPaneTest, Layouts4And5SplitTheirColumnAndRowBetweenTwoPlaces) {
  AllKindsShow();
  OpenTickPage(kTickListed, 4, {3, 5}, 3);
  CTickPaneWnd* pane = Pane();
  pane->MoveWindow(0, 0, 600, 800);
  CRect board;
  CRect variable;
  pane->GetPlaceChild(1)->GetWindowRect(&board);
  pane->GetPlaceChild(2)->GetWindowRect(&variable);
  EXPECT_EQ(board.Width(), 300);
  // The right column runs the pane's height, shared by what the chart child measures for the board.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CTickChildWnd* chart4 = pane->GetChild(kTickKindChart);
  const int t = chart4->GetFontHeight(&dc, 0, FALSE, TRUE);
  const int d = chart4->GetFontHeight(&dc, 1, TRUE, TRUE);
  const int k = chart4->CalcTextMetrics(&dc);
  EXPECT_GT(k, 5) << "a listed stock's board wants its rows";
  EXPECT_EQ(board.Height(), CTickPaneWnd::SplitColumn(800, 2 * t / 3, k, t + 2 * d + 2));
  EXPECT_EQ(variable.top - board.bottom, 2 * t / 3);
  EXPECT_EQ(variable.Height() + board.Height() + 2 * t / 3 + kTickTabHeight, 800) << "the tab strip comes off the variable place";
  page->DestroyWindow();

  OpenTickPage(kTickListed, 5, {3, 5}, 3);
  pane = Pane();
  pane->MoveWindow(0, 0, 2000, 400);
  CRect chart;
  pane->GetPlaceChild(0)->GetWindowRect(&chart);
  pane->GetPlaceChild(1)->GetWindowRect(&board);
  pane->GetPlaceChild(2)->GetWindowRect(&variable);
  EXPECT_EQ(chart.Width(), 2000);
  EXPECT_EQ(board.top, chart.bottom);
  EXPECT_EQ(variable.left, board.right);
  EXPECT_EQ(board.Width() + variable.Width(), 2000);
  EXPECT_EQ(board.Width(), 1000) << "both fit in a wide row: the board takes half";
}

TEST_F(TickPaneTest, TabsAndKindCommandsSelectTheVariablePlace) {
  AllKindsShow();
  OpenTickPage(kTickListed, 2, {3, 5, 6}, 3);
  CTickPaneWnd* pane = Pane();
  ASSERT_EQ(pane->GetTabCtrl()->GetItemCount(), 3);
  EXPECT_EQ(pane->GetTabCtrl()->GetItemText(1), LoadString(kTickKindNameBase + 5));
  EXPECT_TRUE(pane->SelectKind(3));  // already selected: nothing changes
  EXPECT_EQ(pane->GetPlaceKind(1), 3);
  pane->SendMessage(WM_COMMAND, kTickCmdKindFirst + 5, 0);  // kind 6
  EXPECT_EQ(pane->GetPlaceKind(1), 6);
  EXPECT_EQ(pane->GetTickModeData()->GetSubchart(), 6);
  EXPECT_EQ(pane->GetTabCtrl()->GetCurSel(), 2);
  pane->SendMessage(WM_PANEFRAME_SELECT_TAB, 1, 2);  // the strip's selection moved to kind 5
  EXPECT_EQ(pane->GetPlaceKind(1), 5);
  EXPECT_EQ(pane->GetPlaceKind(0), 1);
}

TEST_F(TickPaneTest, FollowsThePageSymbolAndHandsEveryNotificationToItsChildren) {
  AllKindsShow();
  OpenTickPage(kTickListed, 2, {3, 5}, 3);
  CTickPaneWnd* pane = Pane();
  ASSERT_NE(pane->GetStockKey(), nullptr);
  EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), kTickListed);
  pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(kTickOther), 0);
  ASSERT_NE(pane->GetStockKey(), nullptr);
  EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), kTickOther);
  EXPECT_EQ(pane->GetKeyPool()->GetCount(), 1);

  // A tick with no new quote or tick still reaches both children, concerned; another symbol's, unconcerned.
  g_tickChildCalls.clear();
  EXPECT_EQ(pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTickOther)), 1);
  EXPECT_EQ(pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTickListed)), 0);
  const struct {
    int kind, type, concerned;
  } expected[] = {{1, kHqsTick, 1}, {3, kHqsTick, 1}, {1, kHqsTick, 0}, {3, kHqsTick, 0}};
  ASSERT_EQ(g_tickChildCalls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(g_tickChildCalls[i].kind, expected[i].kind) << i;
    EXPECT_EQ(g_tickChildCalls[i].type, expected[i].type) << i;
    EXPECT_EQ(g_tickChildCalls[i].concerned, expected[i].concerned) << i;
  }
  // A quote notice brings the key the store's new price.
  CQuoteStore::SetField(kTickOther, 48, 61000, "610.00");
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kTickOther));
  EXPECT_EQ(pane->GetStockKey()->GetField(48), 61000);
}

TEST_F(TickPaneTest, HidingEmptiesThePoolAndShowingRebinds) {
  AllKindsShow();
  OpenTickPage(kTickListed, 1, {3, 5}, 3);
  CTickPaneWnd* pane = Pane();
  ASSERT_EQ(pane->GetKeyPool()->GetCount(), 1);
  pane->ActivateData(FALSE);
  EXPECT_EQ(pane->GetKeyPool()->GetCount(), 0);
  EXPECT_EQ(pane->GetStockKey(), nullptr);
  g_tickChildCalls.clear();
  EXPECT_EQ(pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTickListed)), 0);
  EXPECT_TRUE(g_tickChildCalls.empty());
  pane->ActivateData(TRUE);
  EXPECT_EQ(pane->GetKeyPool()->GetCount(), 1);
  ASSERT_NE(pane->GetStockKey(), nullptr);
  EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), kTickListed);
}

TEST_F(TickPaneTest, ALockedSymbolStaysUnlessForced) {
  AllKindsShow();
  OpenTickPage(kTickListed, 1, {3}, 3);
  CTickPaneWnd* pane = Pane();
  pane->GetTickModeData()->SetLockSymbol(1);
  pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(kTickOther), 0);
  EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), kTickListed);
  pane->SendMessage(WM_PANE_FORCE_SYMBOL, reinterpret_cast<WPARAM>(kTickOther), 0);
  EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), kTickOther);
}

}  // namespace

namespace {

// The demo's tick page is a page file the program takes (its check sum holds) with a tick pane on its symbol.
TEST(TickDemoPage, TheShippedTickPageLoadsWithItsTickPane) {
  ASSERT_TRUE(RegisterTickModeDataClass());
  g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
  CMultiPageData set;
  ASSERT_TRUE(LoadShippedPageSet("User/Page/Ticks.kvp", set));
  ASSERT_NE(set.GetActivePage(), nullptr);
  CPaneData* pane = set.GetActivePage()->GetFrame(0)->GetPanes()[0].get();
  auto* data = dynamic_cast<CTickModeData*>(pane->GetModeData(PM_TICK));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetSymbol(), "2330.TW");
  EXPECT_EQ(data->GetLayout(), 4);
  EXPECT_EQ(data->GetShowTab(), 1);
}

}  // namespace
