// The tick pane on a real page in a main frame (offscreen): its kind table, the kinds it offers a symbol, the
// places of its layouts, the symbol it follows and the notifications it hands its children.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "config/ConfigXmlMgr.h"
#include "config/FontMgr2.h"
#include "ext/base/XmlAttrSet.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/Config.h"
#include "config/SysParam.h"
#include "data/DataConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Messages.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockDataStore.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "tick/TickBAChartConstants.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/ScopedBaseFolder.h"
#include "testsupport/TempFolder.h"
#include "tick/tests/TickPageTestBase.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/Menu.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "data/StockMgr.h"
#include "ext/alerts/KvAlertMgr.h"
#include "ext/login/KvsConstants.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/pvh/PVHAnalysisWnd.h"
#include "tick/pvh/TickPVHConstants.h"
#include "tick/TickPaneTitle.h"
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

class TickPaneTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    AddTickSymbol(kTickListed, 1, 1);
    AddTickSymbol(kTickOther, 1, 1);
    AddTickSymbol(kTickHongKong, kTickHongKongExchange, kTickHongKongSymbolType);
    AddTickSymbol(kTickHongKongStock, kTickHongKongExchange, 1);
    g_tickChildCalls.clear();
  }
  static void AddTickSymbol(const std::string& id, int exchange, int type) {
    AddPageSymbol(id, exchange, type);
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
  // Only kind 2 has a class here, whatever the terminal registers at start-up.
  for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind) CTickPaneWnd::RegisterChildClass(kind, nullptr);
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
      // Kind 44 only for users with the BS feature; 49 only for a symbol whose attribute 21 names related
      // futures: a symbol with related symbols of another kind (attribute 12) has none.
      {kTickListed, 1, {44, 49, 2}, "", {44, 2}},
      {kTickOther, 1, {49, 2}, "", {49, 2}},
  };
  CQuoteStore::SetExtAttr(kTickListed, "V1=TSE.TW", 0);
  CQuoteStore::SetExtendAttr(kTickOther, kExtAttrRelatedFutures, "V1=1");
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
  EXPECT_EQ(pane->GetCurrentTabName(), LoadString(kTickKindNameBase + 6)) << "the current tab names its kind";
  pane->SendMessage(WM_PANEFRAME_SELECT_TAB, 1, 2);  // the strip's selection moved to kind 5
  EXPECT_EQ(pane->GetPlaceKind(1), 5);
  EXPECT_EQ(pane->GetPlaceKind(0), 1);
  EXPECT_EQ(pane->GetCurrentTabName(), LoadString(kTickKindNameBase + 5));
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

// The pane's symbol is subscribed while it is bound (else the market never tells of its trades), and a tick
// notice brings the key both the new trades and the minutes the chart draws.
TEST_F(TickPaneTest, TheBoundSymbolIsSubscribedAndATickBringsItsTradesAndMinutes) {
  AllKindsShow();
  OpenTickPage(kTickListed, 2, {3, 5}, 3);
  CTickPaneWnd* pane = Pane();
  ASSERT_NE(pane->GetStockKey(), nullptr);
  EXPECT_TRUE(CQuoteStore::IsSubscribed(kTickListed));
  pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(kTickOther), 0);
  EXPECT_FALSE(CQuoteStore::IsSubscribed(kTickListed)) << "the previous symbol's subscription ends";
  EXPECT_TRUE(CQuoteStore::IsSubscribed(kTickOther));

  const int before = pane->GetStockKey()->GetTickCurrentIndex(kTickFreqMinute);
  QuoteFields trade;
  trade[47].number = 9 * 3600 + 60;
  trade[48].number = 61000;
  CQuoteStore::AddTick(kTickOther, kTickFreqTrade, trade);
  CQuoteStore::AddTick(kTickOther, kTickFreqMinute, trade);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTickOther));
  EXPECT_EQ(pane->GetStockKey()->GetTickCurrentIndex(kTickFreqTrade), 1);
  EXPECT_EQ(pane->GetStockKey()->GetTickCurrentIndex(kTickFreqMinute), before + 1);

  pane->ActivateData(FALSE);
  EXPECT_FALSE(CQuoteStore::IsSubscribed(kTickOther)) << "a hidden pane keeps no subscription";
  pane->ActivateData(TRUE);
  EXPECT_TRUE(CQuoteStore::IsSubscribed(kTickOther));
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
  // The index's page shows the match statistics of its markets beside its time and sales.
  ASSERT_EQ(set.GetPageCount(), 6);
  auto* index = dynamic_cast<CTickModeData*>(set.GetPage(3)->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->GetSymbol(), "TSE.TW");
  EXPECT_EQ(index->GetSubchart(), kTickKindMatchStatistics);
  EXPECT_EQ(index->GetRotatePaneID(),
            (std::vector<UINT>{kTickKindTimeSalesList, kTickKindMatchStatistics, kTickKindBATable,
                               static_cast<UINT>(tickba::kKind), static_cast<UINT>(tickba::kOpenKind)}));
  // Every page offers its symbol's bid/ask detail table as a tab; the fifth is an emerging stock's.
  for (int page : {0, 1, 2, 4, 5}) {
    auto* data = dynamic_cast<CTickModeData*>(set.GetPage(page)->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    ASSERT_NE(data, nullptr);
    const std::vector<UINT> tabs = data->GetRotatePaneID();
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), static_cast<UINT>(kTickKindBATable)), tabs.end()) << page;
  }
  auto* emerging = dynamic_cast<CTickModeData*>(set.GetPage(4)->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
  ASSERT_NE(emerging, nullptr);
  EXPECT_EQ(emerging->GetSymbol(), "6547.TW");
  // The sixth opens on the day's volume at each price and offers its other windows.
  auto* volumes = dynamic_cast<CTickModeData*>(set.GetPage(5)->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
  ASSERT_NE(volumes, nullptr);
  EXPECT_EQ(volumes->GetSymbol(), "2330.TW");
  EXPECT_EQ(volumes->GetSubchart(), tickpvh::kKindTable);
  EXPECT_EQ(volumes->GetRotatePaneID(),
            (std::vector<UINT>{kTickKindTimeSalesList, tickpvh::kKindTable, tickpvh::kKindTableByVolume,
                               tickpvh::kKindChart, CPVHAnalysisWnd::kKind, kTickKindDerivedGrid,
                               kTickKindCompareGrid, kTickKindBATable, static_cast<UINT>(tickba::kOpenKind)}));
}

}  // namespace

namespace {

// The group codes of the pane's list in order.
std::vector<std::string> TickGroupCodes(const CTickPaneWnd& pane) {
  std::vector<std::string> codes;
  for (const TickGroupEntry& entry : pane.GetGroupList().Entries()) codes.push_back(entry.code);
  return codes;
}

// The title's and group line's fonts: readable faces at the user's size.
void UseTickTitleFonts(CTickModeData* data) {
  data->SetTextFontFace("DejaVu Sans");
  data->SetDigitFontFace("DejaVu Sans");
  data->SetFontSize(12);
}

// A shown tick pane of 900 by 500 with its title and, by the flag, its group line.
CTickPaneWnd* ShowTickTitle(CTickPaneWnd* pane, BOOL groups) {
  if (pane == nullptr) return nullptr;
  pane->MoveWindow(0, 0, 900, 500);
  CTickModeData* data = pane->GetTickModeData();
  UseTickTitleFonts(data);
  data->SetShowTitle(1);
  data->SetShowGroupInfo(groups);
  pane->RebuildGroupInfo();
  return pane;
}

}  // namespace

TEST_F(TickPaneTest, GroupLineListsTheSymbolsGroupsBelowTheTitle) {
  AllKindsShow();
  OpenTickPage(kTickListed, 1, {1, 2, 3}, 2);
  CTickPaneWnd* pane = ShowTickTitle(Pane(), FALSE);
  ASSERT_NE(pane, nullptr);
  CTickModeData* data = pane->GetTickModeData();
  EXPECT_TRUE(pane->GetGroupList().IsEmpty());
  EXPECT_TRUE(pane->GetGroupBand().IsRectEmpty());
  EXPECT_EQ(pane->GetGroupLineHeight(), 0);

  data->SetShowGroupInfo(1);
  pane->RebuildGroupInfo();
  // The listed stock's industry sub-group leaves its group for an entry of its own right after it.
  EXPECT_EQ(TickGroupCodes(*pane), (std::vector<std::string>{"G04510", "G04510:G14510064", "G04010"}));
  const CRect band = pane->GetGroupBand();
  ASSERT_FALSE(band.IsRectEmpty());
  const CRect title = pane->CalcTitleRect();
  EXPECT_GT(title.Height(), 10);
  EXPECT_GT(band.Height(), 10);
  EXPECT_EQ(band.top, title.bottom + 4);
  EXPECT_EQ(band.left, title.left + 2);
  EXPECT_EQ(band.right, title.right - 2);
  // The children start 2 pixels below the band.
  CRect child;
  pane->GetPlaceChild(0)->GetWindowRect(&child);
  CRect paneRect;
  pane->GetWindowRect(&paneRect);
  EXPECT_EQ(child.top - paneRect.top, band.bottom + 2);

  // The emptied group draws nothing; the split entry and the concepts lie left to right on the band.
  const auto& entries = pane->GetGroupList().Entries();
  EXPECT_TRUE(entries[0].rect.IsRectEmpty());
  ASSERT_FALSE(entries[1].rect.IsRectEmpty());
  ASSERT_FALSE(entries[2].rect.IsRectEmpty());
  EXPECT_GT(entries[2].rect.left, entries[1].rect.right);
  std::string group, sub;
  ASSERT_TRUE(pane->HitTestGroup(entries[1].rect.CenterPoint(), group, sub));
  EXPECT_EQ(group, "G04510");
  EXPECT_EQ(sub, "G14510064");
  EXPECT_TRUE(entries[1].hover);
  EXPECT_FALSE(pane->HitTestGroup(CPoint(band.left + 1, band.top + 1), group, sub));
  EXPECT_FALSE(entries[1].hover);

  // Layout 4: the title and the group line span the chart column only.
  data->SetLayout(4);
  pane->ArrangeChildren(4);
  pane->LayoutChildren(4);
  EXPECT_EQ(pane->CalcTitleRect().right, 450);
  EXPECT_EQ(pane->GetGroupBand().right, 448);

  // A Hong Kong stock: G04010 before G04410.
  pane->SetSymbol(kTickHongKongStock, TRUE, FALSE);
  EXPECT_EQ(TickGroupCodes(*pane), (std::vector<std::string>{"G04010", "G04410"}));
}

TEST_F(TickPaneTest, PicturesOfAListedStockInLayouts1And4) {
  AllKindsShow();
  CQuoteStore::SetField(kTickListed, 2, 0, "台積電");
  CQuoteStore::SetField(kTickListed, 6, 59000, "590.00");
  CQuoteStore::SetField(kTickListed, 10, 64900, "649.00");
  CQuoteStore::SetField(kTickListed, 11, 53100, "531.00");
  CQuoteStore::SetField(kTickListed, 47, 133000, "13:30:00");
  CQuoteStore::SetField(kTickListed, 52, 41235, "41,235");
  CQuoteStore::SetField(kTickListed, 78, 1000, "10.00");
  CQuoteStore::SetField(kTickListed, 79, 169, "1.69%");
  for (int layout : {1, 4}) {
    OpenTickPage(kTickListed, layout, {1, 2, 3, 5}, 3);
    CTickPaneWnd* pane = Pane();
    ASSERT_NE(pane, nullptr);
    UseTickTitleFonts(pane->GetTickModeData());
    pane->GetTickModeData()->SetShowTitle(1);
    pane->GetTickModeData()->SetShowGroupInfo(1);
    pane->RebuildGroupInfo();
    ASSERT_FALSE(pane->GetGroupBand().IsRectEmpty());
    const std::string png =
        (std::filesystem::current_path() / ("tick-pane-layout" + std::to_string(layout) + ".png")).string();
    ASSERT_TRUE(RenderToPng(page.get(), png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    page->DestroyWindow();
  }
}

namespace {

// A kind's window that keeps the login-service messages it hears and whether the alert lock was free then.
struct TickKvsCall {
  UINT message;
  WPARAM wParam;
  std::string text;
  bool lockFree;
};
std::vector<TickKvsCall> g_tickKvsCalls;

class CTickKvsChild : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickKvsChild, CTickChildWnd)
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KVS_NOTIFY || message == WM_PANE_SYNC_SYMBOL || message == WM_VSCROLL) {
      // A handler that reads the alert map takes the lock itself; it must be free.
      auto lock = CKvAlertMgr::AlertTryWLock();
      std::string text;
      if (message == WM_PANE_SYNC_SYMBOL && wParam != 0) text = reinterpret_cast<const char*>(wParam);
      g_tickKvsCalls.push_back({message, wParam, text, lock.owns_lock()});
      return 0;
    }
    return CTickChildWnd::WindowProc(message, wParam, lParam);
  }
};

std::vector<char> TickKvsRecord(std::int32_t kind, const std::string& text) {
  std::vector<char> record(kTickKvsRecordSize, 0);
  std::memcpy(record.data() + kTickKvsKindOffset, &kind, sizeof kind);
  std::memcpy(record.data() + kTickKvsTextOffset, text.data(), text.size());
  return record;
}

}  // namespace

TEST_F(TickPaneTest, LoginServiceUpdatesReachTheShownChildrenAndAlertsPassOnWithTheLockFree) {
  for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind)
    ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kind, RUNTIME_CLASS(CTickKvsChild)));
  OpenTickPage(kTickListed, 4, {3, 5}, 3);
  CTickPaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  pane->MoveWindow(0, 0, 600, 400);
  CKvAlertMgr::Reset();
  {
    auto lock = CKvAlertMgr::AlertWLock();
    CKvAlertMgr::AddAlert(kTickListed, {"a1", 48, 2, true, "600.00"});
    CKvAlertMgr::AddAlert(kTickOther, {"a2", 48, 1, false, "100.00"});
  }
  CKvAlertMgr::NoteSettingsUpdate();
  const struct {
    int type;
    std::int32_t kind;
    const char* text;
    UINT message;  // 0: the children hear nothing
  } cases[] = {
      {kTickKvsPassOn, 0, "", WM_KVS_NOTIFY},
      {kTickKvsUpdate, kTickKvsKindAlerts, "", WM_KVS_NOTIFY},
      {kTickKvsUpdate, kTickKvsKindSyncSymbol, "2317.TW", WM_PANE_SYNC_SYMBOL},
      {kTickKvsUpdate, kTickKvsKindLoginState, "2", WM_KVS_NOTIFY},
      {kTickKvsUpdate, kTickKvsKindPassFirst, "", WM_KVS_NOTIFY},
      {kTickKvsUpdate, kTickKvsKindPassLast, "", WM_KVS_NOTIFY},
      {kTickKvsUpdate, kTickKvsKindRepaint, "", 0},
      {kTickKvsUpdate, 26, "", 0},
  };
  for (const auto& c : cases) {
    g_tickKvsCalls.clear();
    const std::vector<char> record = TickKvsRecord(c.kind, c.text);
    EXPECT_EQ(pane->SendMessage(WM_KVS_NOTIFY, static_cast<WPARAM>(c.type), reinterpret_cast<LPARAM>(record.data())), 0);
    if (c.message == 0) {
      EXPECT_TRUE(g_tickKvsCalls.empty()) << c.kind;
      continue;
    }
    // Layout 4 shows three places: the chart, the quote board and the variable place.
    ASSERT_EQ(g_tickKvsCalls.size(), 3u) << c.type << "/" << c.kind;
    for (const TickKvsCall& call : g_tickKvsCalls) {
      EXPECT_EQ(call.message, c.message) << c.kind;
      EXPECT_TRUE(call.lockFree) << c.kind;
      EXPECT_EQ(call.text, c.message == WM_PANE_SYNC_SYMBOL ? c.text : "") << c.kind;
      if (c.message == WM_KVS_NOTIFY) { EXPECT_EQ(call.wParam, static_cast<WPARAM>(c.type)); }
    }
  }
  // Kind 38 brought every alert of the map up to the latest settings.
  auto lock = CKvAlertMgr::AlertWLock();
  for (const char* symbol : {kTickListed, "2317.tw"}) {
    const auto* items = CKvAlertMgr::FindAlerts(symbol);
    ASSERT_NE(items, nullptr) << symbol;
    EXPECT_EQ(items->front().refreshedFor, CKvAlertMgr::GetSettingsUpdate()) << symbol;
  }
  lock.unlock();
  CKvAlertMgr::Reset();
}

TEST(TickPaneNeighbours, NextAndPreviousSymbolsWrap) {
  const std::vector<std::string> list = {"A", "B", "C"};
  const struct {
    const char* symbol;
    BOOL forward;
    const char* expected;
  } cases[] = {{"A", TRUE, "B"}, {"c", TRUE, "A"}, {"A", FALSE, "C"}, {"B", FALSE, "A"}, {"X", TRUE, "A"}, {"X", FALSE, "A"}};
  for (const auto& c : cases)
    EXPECT_EQ(CTickPaneWnd::GetNeighbourSymbol(list, c.symbol, c.forward), c.expected) << c.symbol << c.forward;
  EXPECT_EQ(CTickPaneWnd::GetNeighbourSymbol({}, "X", TRUE), "X");
}

TEST_F(TickPaneTest, SettingsSheetAppliesItsCopyOnOkAndNothingOnCancel) {
  AllKindsShow();
  // Without a sheet handed down, 6115 does nothing.
  OpenTickPage(kTickListed, 1, {1, 2, 3}, 2);
  CTickPaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  int runs = 0;
  SetModalResponder([&](const ModalRequest&) {
    ++runs;
    return IDOK;
  });
  pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  EXPECT_EQ(runs, 0);

  // The test sheet: the user moves to layout 4, switches the group line on and picks another symbol.
  CTickPaneWnd::SetSettingsSheetFactory([](CPaneWnd* parent, std::unique_ptr<CModeData> copy) {
    return std::make_unique<CModeSettingsSheet>(IDR_PANE_MENU, parent, std::move(copy));
  });
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer == IDOK ? "ok" : "cancel");
    OpenTickPage(kTickListed, 1, {1, 2, 3}, 2);
    pane = Pane();
    CTickModeData* data = pane->GetTickModeData();
    UseTickTitleFonts(data);
    data->SetShowTitle(1);
    data->SetShowGroupInfo(0);
    page->modifiedLevels.clear();
    bool pausedWhileOpen = false;
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
      EXPECT_NE(sheet, nullptr);
      if (sheet == nullptr) return IDCANCEL;
      auto* copy = dynamic_cast<CTickModeData*>(sheet->GetModeDataCopy());
      EXPECT_NE(copy, nullptr);
      EXPECT_NE(copy, data);
      pausedWhileOpen = pane->IsRotationPaused() != FALSE;
      copy->SetLayout(4);
      copy->SetShowGroupInfo(1);
      copy->SetSymbolID(kTickOther, TRUE, 0);
      return answer;
    });
    pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_FALSE(pane->IsRotationPaused());
    if (answer == IDOK) {
      EXPECT_EQ(data->GetLayout(), 4);
      EXPECT_EQ(pane->GetPlaceKind(0), kTickKindChart);
      EXPECT_EQ(pane->GetPlaceKind(1), kTickKindQuote);
      ASSERT_NE(pane->GetStockKey(), nullptr);
      EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), kTickOther);
      EXPECT_FALSE(pane->GetGroupList().IsEmpty());
      EXPECT_FALSE(page->modifiedLevels.empty());
    } else {
      EXPECT_EQ(data->GetLayout(), 1);
      EXPECT_EQ(pane->GetPlaceKind(1), -1);
      EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), kTickListed);
      EXPECT_EQ(data->GetShowGroupInfo(), 0);
      EXPECT_TRUE(page->modifiedLevels.empty());
    }
    page->DestroyWindow();
  }
  SetModalResponder(nullptr);
  CTickPaneWnd::SetSettingsSheetFactory(nullptr);
}

TEST_F(TickPaneTest, KindRotationStepsThroughTheTabsAndWaitsWhilePaused) {
  AllKindsShow();
  OpenTickPage(kTickListed, 1, {1, 2, 3}, 2);
  CTickPaneWnd* pane = Pane();
  CTickModeData* data = pane->GetTickModeData();
  data->SetRotate(1);
  data->SetCycleTime(5);
  pane->UpdateRotationTimers();
  ASSERT_TRUE(pane->IsRotationOn());
  // The tabs offer 1, 2, 3; 2 is shown: 3, then 1 (wrapping), then 2.
  for (int expected : {3, 1, 2}) {
    EXPECT_TRUE(pane->RotateKind());
    EXPECT_EQ(pane->GetPlaceKind(0), expected);
  }
  pane->SetRotationPaused(TRUE);
  EXPECT_FALSE(pane->RotateKind());
  EXPECT_EQ(pane->GetPlaceKind(0), 2);
  pane->SetRotationPaused(FALSE);
  data->SetRotate(0);
  pane->UpdateRotationTimers();
  EXPECT_FALSE(pane->RotateKind());
  page->DestroyWindow();

  // One tab: nothing rotates.
  for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind) CTickPaneWnd::RegisterChildClass(kind, nullptr);
  ShowKinds({2});
  OpenTickPage(kTickListed, 1, {1, 2, 3}, 2);
  pane = Pane();
  pane->GetTickModeData()->SetRotate(1);
  pane->UpdateRotationTimers();
  EXPECT_FALSE(pane->RotateKind());
  EXPECT_EQ(pane->GetPlaceKind(0), 2);
}

TEST_F(TickPaneTest, WheelScrollsTheShownChildrenOncePerWholeStep) {
  for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind)
    ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kind, RUNTIME_CLASS(CTickKvsChild)));
  OpenTickPage(kTickListed, 4, {3, 5}, 3);
  CTickPaneWnd* pane = Pane();
  pane->MoveWindow(0, 0, 600, 400);
  const struct {
    int delta;
    LRESULT taken;
    WPARAM code;  // the scroll each shown child gets; none when not taken
  } cases[] = {{60, 0, 0}, {0, 0, 0}, {119, 0, 0}, {120, 1, SB_PAGEUP}, {-240, 1, SB_PAGEDOWN}, {360, 1, SB_PAGEUP}};
  for (const auto& c : cases) {
    g_tickKvsCalls.clear();
    const WPARAM wParam = static_cast<WPARAM>(MAKELONG(0, static_cast<WORD>(static_cast<short>(c.delta))));
    EXPECT_EQ(pane->SendMessage(WM_MOUSEWHEEL, wParam, 0), c.taken) << c.delta;
    if (!c.taken) {
      EXPECT_TRUE(g_tickKvsCalls.empty()) << c.delta;
      continue;
    }
    // One page per child in each of the three places, whatever the size of the step.
    ASSERT_EQ(g_tickKvsCalls.size(), 3u) << c.delta;
    for (const TickKvsCall& call : g_tickKvsCalls) {
      EXPECT_EQ(call.message, static_cast<UINT>(WM_VSCROLL));
      EXPECT_EQ(call.wParam, c.code) << c.delta;
    }
  }
}

TEST_F(TickPaneTest, KeysStepTheTabsByTheKeyboardSetting) {
  AllKindsShow();
  ScopedSetting<BOOL> keyBoardType(g_pSysParam, &CSysParam::GetKeyBoardType, &CSysParam::SetKeyBoardType);
  const struct {
    BOOL setting;
    UINT key;
    int kind;
  } steps[] = {
      // Setting 0: Space forward, Backspace back, '*' does nothing.
      {0, VK_SPACE, 3}, {0, VK_SPACE, 1}, {0, VK_BACK, 3}, {0, VK_MULTIPLY, 3}, {0, VK_BACK, 2},
      // Any other setting: only '*', forward.
      {1, VK_SPACE, 2}, {1, VK_MULTIPLY, 3}, {1, VK_BACK, 3}, {1, VK_MULTIPLY, 1},
  };
  OpenTickPage(kTickListed, 1, {1, 2, 3}, 2);
  CTickPaneWnd* pane = Pane();
  ASSERT_EQ(pane->GetPlaceKind(0), 2);
  for (const auto& step : steps) {
    g_pSysParam->SetKeyBoardType(step.setting);
    pane->SendMessage(WM_KEYDOWN, step.key, 0);
    EXPECT_EQ(pane->GetPlaceKind(0), step.kind) << step.setting << " key " << step.key;
  }
}

TEST_F(TickPaneTest, TypedKindCodesFollowTheKeyboardType) {
  AllKindsShow();
  ScopedSetting<BOOL> keyBoardType(g_pSysParam, &CSysParam::GetKeyBoardType, &CSysParam::SetKeyBoardType);
  const struct {
    BOOL keyboardType;
    const char* text;  // typed, or "End" for the End key
    BOOL handled;
    int variableKind;
  } cases[] = {
      {0, "*45", TRUE, 5}, {0, "/43", FALSE, 5}, {0, "*43", TRUE, 3}, {0, "*98", TRUE, 50}, {0, "*45", TRUE, 5},
      {1, "/45", TRUE, 5}, {1, "*43", FALSE, 5}, {1, "End", TRUE, 50}, {1, "/43", TRUE, 3},
  };
  BOOL openType = -1;
  for (const auto& c : cases) {
    if (c.keyboardType != openType) {
      // The pane loads its map for the keyboard type when it is made.
      if (page) page->DestroyWindow();
      g_pSysParam->SetKeyBoardType(c.keyboardType);
      OpenTickPage(kTickListed, 4, {2, 3, 5, 50}, 3);
      openType = c.keyboardType;
    }
    CTickPaneWnd* pane = Pane();
    ASSERT_NE(pane, nullptr);
    const BOOL handled = std::string(c.text) == "End" ? pane->OnTickKeyDown(VK_END) : pane->OnKeyText(c.text);
    EXPECT_EQ(handled, c.handled) << c.keyboardType << " " << c.text;
    EXPECT_EQ(pane->GetPlaceKind(2), c.variableKind) << c.keyboardType << " " << c.text;
  }
}

TEST_F(TickPaneTest, KeyboardCommandsSelectKindsAndOpenConfiguredWebPages) {
  TempFolder dir;
  ScopedBaseFolder base;
  ASSERT_TRUE(CConfig::SetBaseFolder(dir.Path()));
  CConfig::SetModuleFileName("kv.exe");
  CConfig::SetLanguage("TW");
  WriteWholeFile(dir / "VESKA.XML",
            "<Veska><Urls>"
            "<Item Type=\"8\" Url=\"https://x.example/sym?l=%s&amp;a=%s&amp;b=%s\"/>"
            "<Item Type=\"9\" Url=\"http://x.example/g/%s/%s?x=%20\"/>"
            "</Urls></Veska>");
  AllKindsShow();
  OpenTickPage(kTickListed, 4, {2, 3, 5}, 3);
  CTickPaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  int boxes = 0;
  std::string lastBox;
  SetModalResponder([&](const ModalRequest& request) {
    ++boxes;
    lastBox = request.text;
    return IDOK;
  });
  const struct {
    const char* text;
    BOOL handled;
    int variableKind;  // the kind layout 4's variable place shows afterwards
    int boxes;         // message boxes shown so far
  } cases[] = {
      {"/45", TRUE, 5, 0},
      // Kinds 1 and 2 hold layout 4's fixed places: nothing changes.
      {"/41", TRUE, 5, 0},
      {"/42", TRUE, 5, 0},
      {"/43", TRUE, 3, 0},
      // A kind the pane does not offer (40): the message says so.
      {"/83", TRUE, 3, 1},
      {"/40", FALSE, 3, 1},
      {"/5", FALSE, 3, 1},
      {"*25", FALSE, 3, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pane->OnKeyText(c.text), c.handled) << c.text;
    EXPECT_EQ(pane->GetPlaceKind(2), c.variableKind) << c.text;
    EXPECT_EQ(boxes, c.boxes) << c.text;
  }
  EXPECT_EQ(lastBox, LoadString(kTickMsgKindNotOffered));

  // The symbol's page: the link text and fields go in encoded.
  ASSERT_NE(pane->GetStockKey(), nullptr);
  pane->GetStockKey()->SetQuoteValid(TRUE);
  std::string link;
  ASSERT_TRUE(pane->GetLinkKey(link));
  EXPECT_EQ(pane->OpenSymbolPage(), "https://x.example/sym?l=" + UrlEncode(link + ";SetSymbolToDoc") + "&a=&b=");
  pane->GetStockKey()->SetQuoteValid(FALSE);
  EXPECT_EQ(pane->OpenSymbolPage(), "");
  // A group's page: codes from the feed cannot reach outside their places.
  EXPECT_EQ(pane->OpenGroupPage("G04510", "G14510064"), "http://x.example/g/G04510/G14510064?x=%20");
  EXPECT_EQ(pane->OpenGroupPage("G0/../a?b", "c&d"), "http://x.example/g/G0%2F..%2Fa%3Fb/c%26d?x=%20");
  EXPECT_EQ(pane->OpenGroupPage("G04510", ""), "");

  SetModalResponder(nullptr);
  page->DestroyWindow();
  CConfig::SetModuleFileName("");
}

TEST_F(TickPaneTest, TabLabelsTakeColour42WhenSelectedAnd43OtherwiseWhileMarked) {
  AllKindsShow();
  OpenTickPage(kTickListed, 1, {1, 2, 3}, 2);
  CTickPaneWnd* pane = Pane();
  CTickTabCtrl* tabs = pane->GetTabCtrl();
  ASSERT_EQ(tabs->GetItemCount(), 3);
  CColorSet* colours = GetWndColorSet(pane);
  ASSERT_NE(colours, nullptr);
  // A scheme of the test's own whose two label colours differ.
  ASSERT_TRUE(CColorSet::LoadFromXmlText("<Result><Colorset style=\"5\">"
                                         "<color ID=\"20\" R=\"0\" G=\"0\" B=\"0\"/>"
                                         "<color ID=\"42\" R=\"255\" G=\"255\" B=\"0\"/>"
                                         "<color ID=\"43\" R=\"0\" G=\"200\" B=\"255\"/>"
                                         "</Colorset></Result>"));
  ASSERT_TRUE(colours->LoadScheme(5));
  pane->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
  const COLORREF selected = colours->GetColor(kTickTabSelectedColor);
  const COLORREF other = colours->GetColor(kTickTabColor);
  const COLORREF back = colours->GetColor(CLR_BACKGROUND);
  ASSERT_NE(selected, other) << "the scheme tells the two apart";
  const int current = tabs->GetCurSel();
  for (BOOL mark : {TRUE, FALSE}) {
    tabs->SetSelectionMark(mark);
    for (int i = 0; i < tabs->GetItemCount(); ++i) {
      const auto label = tabs->GetLabelColors(i, i == current);
      EXPECT_EQ(label.text, mark && i == current ? selected : other) << mark << " tab " << i;
      EXPECT_EQ(label.face, back) << i;
    }
  }
  colours->LoadScheme(0);
}

TEST_F(TickPaneTest, BenchmarkListsCarryTheSymbolsStoredChoicesOverTheServiceDefaults) {
  CStockDataStore::Clear();
  // A symbol table that knows the two listed stocks.
  ASSERT_TRUE(g_pStockMgr->Init());
  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  ASSERT_NE(table, nullptr);
  for (const char* id : {kTickListed, kTickOther}) {
    table->AddSymbol(id, id);
    table->SetValue(id, kSymbolFieldType, 1);
  }
  AllKindsShow();
  OpenTickPage(kTickListed, 1, {1, 2, 3}, 2);
  CTickPaneWnd* pane = Pane();
  CTickModeData* data = pane->GetTickModeData();
  ASSERT_TRUE(pane->UpdateBenchmark());
  auto benchmarks = data->GetBenchmarkList(0);
  ASSERT_NE(benchmarks, nullptr);
  // The service names the main index, shown by default, and the over-the-counter index, not shown.
  ASSERT_EQ(benchmarks->GetCount(), 2);
  EXPECT_EQ(benchmarks->GetSymbol(0), "TSE.TW");
  EXPECT_TRUE(benchmarks->IsShown(0));
  EXPECT_EQ(benchmarks->GetSymbol(1), "OTC.TW");
  EXPECT_FALSE(benchmarks->IsShown(1));

  // The user's choices for this symbol: the index hidden, a known and an unknown custom symbol.
  CBenchList chosen = *benchmarks;
  chosen.SetShown(0, FALSE);
  chosen.SetExtraSymbol(0, kTickOther);
  chosen.SetExtraShown(0, TRUE);
  chosen.SetExtraSymbol(1, "NOPE.XX");
  chosen.SetExtraShown(1, TRUE);
  chosen.Save(pane->GetStockKey());
  chosen.SaveExtra(pane->GetStockKey());

  // Another symbol has none of them; coming back brings them, without the unknown symbol.
  pane->SetSymbol(kTickOther, TRUE, FALSE);
  EXPECT_EQ(benchmarks->GetExtraSymbol(0), "");
  pane->SetSymbol(kTickListed, TRUE, FALSE);
  ASSERT_EQ(benchmarks->GetCount(), 2);
  EXPECT_FALSE(benchmarks->IsShown(0));
  EXPECT_EQ(benchmarks->GetExtraSymbol(0), kTickOther);
  EXPECT_TRUE(benchmarks->IsExtraShown(0));
  EXPECT_EQ(benchmarks->GetExtraSymbol(1), "");
  EXPECT_FALSE(benchmarks->IsExtraShown(1));
  // Without related symbols the index in use is 0.
  EXPECT_EQ(data->GetBenchmarkList(1)->GetCount(), 0);
  EXPECT_EQ(data->GetBenchmarkIndex(), 0);
  CStockDataStore::Clear();
}

TEST_F(TickPaneTest, CtrlUpTogglesTheSingleWindowLayoutExceptInLayout1) {
  AllKindsShow();
  const struct {
    int layout;
    int place0, place1, place2;  // after the first Ctrl+Up; a second one gives back the layout's own places
  } cases[] = {{1, 5, -1, -1}, {4, 5, -1, -1}, {2, 5, -1, -1}};
  for (const auto& c : cases) {
    OpenTickPage(kTickListed, c.layout, {3, 5, 6}, 5);
    CTickPaneWnd* pane = Pane();
    ASSERT_NE(pane, nullptr);
    const int own[] = {pane->GetPlaceKind(0), pane->GetPlaceKind(1), pane->GetPlaceKind(2)};
    for (int press = 1; press <= 2; ++press) {
      // Posted as typed, so the modifier state is the keyboard's; the released Ctrl says the keys were handled.
      pane->PostMessage(WM_KEYDOWN, VK_CONTROL, 0);
      pane->PostMessage(WM_KEYDOWN, VK_UP, 0);
      pane->PostMessage(WM_KEYUP, VK_CONTROL, 0);
      ASSERT_TRUE(SpinUntil([] { return (GetKeyState(VK_CONTROL) & 0x8000) == 0; }));
      const bool single = press == 1 && c.layout != 1;
      EXPECT_EQ(pane->GetTickModeData()->GetTempLayout(), single ? 1 : 0) << c.layout << " press " << press;
      EXPECT_EQ(pane->GetTickModeData()->GetLayout(), single ? 1 : c.layout) << c.layout;
      if (single) {
        EXPECT_EQ(pane->GetPlaceKind(0), c.place0) << c.layout;
        EXPECT_EQ(pane->GetPlaceKind(1), c.place1) << c.layout;
        EXPECT_EQ(pane->GetPlaceKind(2), c.place2) << c.layout;
      } else {
        for (int place = 0; place < 3; ++place) EXPECT_EQ(pane->GetPlaceKind(place), own[place]) << c.layout;
      }
    }
    // An Up arrow without Ctrl leaves the layout alone.
    pane->SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(pane->GetTickModeData()->GetTempLayout(), 0) << c.layout;
    page->DestroyWindow();
  }
}

namespace {

// A chart-like kind's window that says it is a chart and keeps the WM_CANCELMODE it gets.
int g_tickCancelModes = 0;
class CTickChartLikeChild : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickChartLikeChild, CTickChildWnd)
  BOOL IsChartWnd() override { return TRUE; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CANCELMODE) ++g_tickCancelModes;
    return CTickChildWnd::WindowProc(message, wParam, lParam);
  }
};

// A window that paints itself in one colour of its own, to find it on the printed pane.
constexpr COLORREF kTickPrintedColour = RGB(12, 200, 34);
class CTickPrintedChild : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickPrintedChild, CTickChildWnd)
  void DrawBackground(CDC* dc, int /*scale*/) override {
    CRect rect;
    GetClientRect(&rect);
    dc->FillSolidRect(rect, kTickPrintedColour);
  }
};

}  // namespace

TEST_F(TickPaneTest, ToolPaneIsTheChartLikeChildOfTheLayout) {
  AllKindsShow();
  ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CTickChartLikeChild)));
  ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(8, RUNTIME_CLASS(CTickChartLikeChild)));  // the K-line kind
  const struct {
    int layout;
    int subchart;
    int hostPlace;  // -1: no tool pane
  } cases[] = {{1, 8, 0}, {1, 3, -1}, {4, 3, 0}, {2, 8, 0}};
  for (const auto& c : cases) {
    OpenTickPage(kTickListed, c.layout, {1, 3, 5, 8}, c.subchart);
    CTickPaneWnd* pane = Pane();
    ASSERT_NE(pane, nullptr);
    CToolPaneBase* expected = c.hostPlace < 0 ? nullptr : pane->GetPlaceChild(c.hostPlace);
    EXPECT_EQ(pane->GetToolPane(), expected) << c.layout << " " << c.subchart;
    EXPECT_EQ(HasActiveChild(pane), expected != nullptr) << c.layout << " " << c.subchart;
    page->DestroyWindow();
  }
  // Outside layout 1 a chosen host wins while it has a window; choosing another cancels the previous one's mode.
  EXPECT_FALSE(CTickPaneWnd::IsToolHostKind(3));
  OpenTickPage(kTickListed, 2, {3, 5, 8}, 8);
  CTickPaneWnd* pane = Pane();
  CTickChildWnd* chart = pane->GetPlaceChild(0);
  CTickChildWnd* kline = pane->GetPlaceChild(1);
  ASSERT_NE(kline, nullptr);
  g_tickCancelModes = 0;
  pane->SetToolHostChild(kline);
  EXPECT_EQ(pane->GetToolPane(), kline);
  pane->SetToolHostChild(kline);
  EXPECT_EQ(g_tickCancelModes, 0);
  pane->SetToolHostChild(chart);
  EXPECT_EQ(g_tickCancelModes, 1);
  EXPECT_EQ(pane->GetToolPane(), chart);
}

TEST_F(TickPaneTest, PrintingDrawsTheBackgroundAndEveryShownChildAtItsPlace) {
  AllKindsShow();
  for (int kind : {1, 2, 5}) ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kind, RUNTIME_CLASS(CTickPrintedChild)));
  OpenTickPage(kTickListed, 4, {3, 5, 6}, 5);
  CTickPaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  pane->GetTickModeData()->SetShowTitle(1);
  pane->SendMessage(WM_SIZE, 0, 0);
  CRect client;
  pane->GetClientRect(&client);
  CRect paneRect;
  pane->GetWindowRect(&paneRect);
  CDC screen;
  ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
  CDC dc;
  CBitmap bitmap;
  ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height()));
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(client, RGB(255, 255, 255));
  pane->PrintPane(&dc, 1, 0, client, 0, 0);
  for (int place = 0; place < 3; ++place) {
    CTickChildWnd* child = pane->GetPlaceChild(place);
    ASSERT_NE(child, nullptr) << place;
    CRect rect;
    child->GetWindowRect(&rect);
    rect.OffsetRect(-paneRect.left, -paneRect.top);
    ASSERT_FALSE(rect.IsRectEmpty()) << place;
    EXPECT_EQ(dc.GetPixel(rect.CenterPoint().x, rect.CenterPoint().y), kTickPrintedColour) << place;
  }
  // Above the children lies the title, on the pane's background.
  CColorSet* colours = GetWndColorSet(pane);
  ASSERT_NE(colours, nullptr);
  CRect first;
  pane->GetPlaceChild(0)->GetWindowRect(&first);
  ASSERT_GT(first.top - paneRect.top, 0);
  const int titleX = first.left - paneRect.left + 1;
  EXPECT_EQ(dc.GetPixel(titleX, 0), colours->GetColor(CLR_BACKGROUND));
}

TEST_F(TickPaneTest, ContextMenuOffersTheKindsAndScalesButNoneOverAGroupName) {
  AllKindsShow();
  OpenTickPage(kTickListed, 4, {3, 5, 6}, 5);
  CTickPaneWnd* pane = ShowTickTitle(Pane(), TRUE);
  ASSERT_NE(pane, nullptr);
  pane->GetTickModeData()->SetPercent(35);
  ASSERT_EQ(pane->GetAvailableKinds(), (std::vector<UINT>{3, 5, 6}));

  int shown = 0;
  std::vector<UINT> kindItems, scaleItems;
  std::string percentText;
  BOOL pausedWhileShown = FALSE;
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    ++shown;
    pausedWhileShown = pane->IsRotationPaused();
    CMenu* kinds = menu.GetSubMenu(kTickMenuKindPosition);
    CMenu* scales = menu.GetSubMenu(kTickMenuScalePosition);
    if (kinds == nullptr || scales == nullptr) return 0;
    for (int i = 0; i < kinds->GetMenuItemCount(); ++i) kindItems.push_back(kinds->GetMenuItemID(i));
    for (int i = 0; i < scales->GetMenuItemCount(); ++i) scaleItems.push_back(scales->GetMenuItemID(i));
    percentText = scales->GetMenuString(kTickCmdPercentScale, MF_BYCOMMAND);
    return 0;
  });
  CRect window;
  pane->GetWindowRect(&window);
  // Over a group name: no menu.
  const auto& entries = pane->GetGroupList().Entries();
  ASSERT_GE(entries.size(), 2u);
  const CPoint onGroup = entries[1].rect.CenterPoint();
  pane->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(window.left + onGroup.x, window.top + onGroup.y));
  EXPECT_EQ(shown, 0);
  // Over a child: the pane's menu with the offered kinds only and the percentage scale fourth.
  CRect child;
  pane->GetPlaceChild(2)->GetWindowRect(&child);
  pane->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(child.CenterPoint().x, child.CenterPoint().y));
  CMenu::SetTrackResponder(previous);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(pausedWhileShown);
  EXPECT_FALSE(pane->IsRotationPaused());
  EXPECT_EQ(kindItems, (std::vector<UINT>{kTickCmdKindFirst + 2, kTickCmdKindFirst + 4, kTickCmdKindFirst + 5}));
  EXPECT_EQ(scaleItems, (std::vector<UINT>{7591, 7592, 7593, 7594, 7595}));
  EXPECT_EQ(percentText.rfind("35%", 0), 0u) << percentText;
}
