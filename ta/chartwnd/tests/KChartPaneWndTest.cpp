// The K-chart pane on a real page (offscreen): the chart window of each main chart type, the inspector splitter's
// limits, stepping through the symbol list, the locked symbol, the rotation timer and the drawing tools of old
// page files.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "tick/tests/ShippedPageSet.h"

namespace {

// The first three symbols make up list L1, in this order. The fourth has a quote but is in no
// list, so stepping from it has no position to start at.
constexpr const char* kKpFirst = "2330.TW";
constexpr const char* kKpSecond = "2317.TW";
constexpr const char* kKpThird = "2882.TW";
constexpr const char* kKpOutside = "0050.TW";
constexpr int kKpDaily = 8;

class KChartPaneWndTest : public PageWindowTestBase {
 protected:
  // The pane class and the settings class must be registered before OpenKPage builds a page, since
  // the helper casts to both. The quote store is reached through static calls, so it is cleared
  // first and starts with these four symbols alone.
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(stockMgr.Init(std::string(), std::string()));
    ASSERT_TRUE(CKChartPaneWnd::Register());
    ASSERT_TRUE(RegisterKChartModeDataClass());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
    CQuoteStore::Clear();
    for (const char* id : {kKpFirst, kKpSecond, kKpThird, kKpOutside}) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id).substr(0, 4), id), CStockAttr(id, 1, 1));
      CQuoteStore::SetField(id, 48, 60000, "600.00");
    }
    CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
    lists->AddSymbolList("L1", kListUser, "Three", std::string(kKpFirst) + "," + kKpSecond + "," + kKpThird, 1);
    lists->AddSymbolList("L0", kListUser, "Empty", "", 1);
  }
  // Undoes what SetUp changed outside the fixture object: PM_KCHART goes back to the placeholder
  // pane, the quotes are dropped and the default font size returns to 0. The base fixture's
  // teardown runs before the pane class is swapped back.
  void TearDown() override {
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_KCHART, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }
  // A page of one K-chart pane on a symbol over a list; adjust changes the settings or the page before it opens.
  void OpenKPage(const std::string& symbol, const std::string& list,
                 const std::function<void(CKChartModeData&, CPageData&)>& adjust = nullptr,
                 const std::vector<int>& tabs = {PM_KCHART}) {
    // The callback works on the page data before the page window opens, so the pane is created
    // with these settings and no test has to change them on a live window.
    Open({tabs}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CKChartModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_KCHART));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetListID(CListID(kListUser, list));
      data->SetFreq(kKpDaily);
      // Runs last so that it can override the symbol, list and frequency above. The lock test
      // relies on this too: its lock goes on after the symbol is set.
      if (adjust) adjust(*data, pageData);
    });
    // The cast in Pane() gives null for another pane class, so this also catches a page that
    // opened with the placeholder.
    ASSERT_NE(Pane(), nullptr);
  }
  // Looked up again at every call and never cached, because a test may destroy the page and open
  // another. It gives null while the current tab belongs to another pane class.
  CKChartPaneWnd* Pane() const { return dynamic_cast<CKChartPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CKChartModeData* Data() const { return Pane()->GetKModeData(); }
  // The symbol stored in the settings. The pane's GetBoundSymbol is a separate value, and several
  // tests compare both to see that a change reached the settings and the binding.
  std::string Symbol() const { return CKChartPaneWnd::ModeSymbol(Data()); }
  void Step(UINT command) { Pane()->StepSymbol(command, FALSE); }
};

// Type 5 has no class of its own here, yet the next test creates it successfully on an existing
// bar chart window; the lookup and the creation are separate rules. Type -1 stands for a value
// outside the range.
TEST_F(KChartPaneWndTest, MainChartTypesFindTheirChartWindowByClassName) {
  const struct {
    int type;
    const CRuntimeClass* cls;
  } kRows[] = {{0, RUNTIME_CLASS(CTAChartWnd)}, {1, RUNTIME_CLASS(CTAChartWnd)}, {2, RUNTIME_CLASS(CTAChartWnd)},
               // The point-and-figure window registers at the program's start-up, which this test does not run;
               // duel and three-line-break windows are not in the terminal yet.
               {3, nullptr}, {4, nullptr}, {6, nullptr},
               {5, nullptr}, {7, nullptr}, {-1, nullptr}};
  for (const auto& row : kRows) EXPECT_EQ(CKChartPaneWnd::GetChartClass(row.type), row.cls) << row.type;
}

TEST_F(KChartPaneWndTest, BarChartTypesKeepTheChartWindowAndOtherTypesFindNone) {
  OpenKPage(kKpFirst, "L1");
  CKChartPaneWnd* pane = Pane();
  CTABaseWnd* chart = pane->GetChartWnd();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetDlgCtrlID(), 1 + kpane::kChartIdBase);
  EXPECT_NE(dynamic_cast<CTAChartWnd*>(chart), nullptr);
  // Compares the window pointer itself, so a chart destroyed and rebuilt with the same class would
  // not pass by its type alone. Type 5 is accepted although GetChartClass finds no class for it.
  for (int type : {2, 5, 0}) {
    EXPECT_TRUE(pane->CreateChartWnd(type)) << type;
    EXPECT_EQ(pane->GetChartWnd(), chart) << "type " << type << " keeps the window";
  }
  // The point-and-figure window is not registered: the pane is left without a chart window.
  EXPECT_FALSE(pane->CreateChartWnd(3));
  EXPECT_EQ(pane->GetChartWnd(), nullptr);
  // A failed type does not spoil the pane: the next valid type builds a window again. Only
  // non-null is checked, since the old window went with the failed call and its pointer says
  // nothing about the new one.
  ASSERT_TRUE(pane->CreateChartWnd(1));
  EXPECT_NE(pane->GetChartWnd(), nullptr);
}

TEST_F(KChartPaneWndTest, ChildrenLieAlongTheBottomRightBesideTheInspector) {
  // The docking-inspector setting shows the inspector on a page of one pane; without it the chart takes the width.
  const BOOL before = g_pSysParam->GetSingleFrameDockingInspect();
  for (BOOL docking : {FALSE, TRUE}) {
    SCOPED_TRACE(docking ? "inspector shown" : "inspector hidden");
    // Set before the page opens, so each pass checks the first layout and not a change made to an
    // open page.
    g_pSysParam->SetSingleFrameDockingInspect(docking);
    OpenKPage(kKpFirst, "L1");
    CKChartPaneWnd* pane = Pane();
    EXPECT_EQ(pane->IsInspectorShown(), docking);
    CRect client;
    pane->GetClientRect(&client);
    // The horizontal bar gets what the button row leaves, so a narrower pane would leave nothing
    // to measure.
    ASSERT_GT(client.Width(), kpane::kButtonRowWidth);
    // With the inspector shown, the chart and the horizontal bar start after the inspector's
    // default width plus the splitter; otherwise they start at the pane's left edge.
    const int left = docking ? client.left + kchart::kDefaultInspWndWidth + kpane::kSplitterWidth : client.left;
    EXPECT_EQ(pane->GetSplitterRect().IsRectEmpty(), !docking);
    // Both sides are reduced to true or false, because IsWindowVisible promises only a nonzero
    // value and not TRUE itself.
    EXPECT_EQ(pane->GetInspectWnd()->IsWindowVisible() != FALSE, docking != FALSE);
    const int x0 = client.right - kpane::kButtonRowWidth;
    CRect rect;
    for (int i = 0; i < kpane::kButtonCount; ++i) {
      ASSERT_NE(pane->GetButton(i), nullptr);
      EXPECT_EQ(pane->GetButton(i)->GetDlgCtrlID(), static_cast<int>(kpane::kButtonIds[i]));
      pane->GetButton(i)->GetWindowRect(&rect);
      ::ScreenToClient(pane->GetSafeHwnd(), &rect);
      // Buttons are 16 pixel squares packed from x0 to the right: button 0 covers x0 to x0 + 16,
      // button 2 covers x0 + 32 to x0 + 48.
      EXPECT_EQ(rect, CRect(x0 + 16 * i, client.bottom - 16, x0 + 16 * i + 16, client.bottom)) << i;
    }
    pane->GetHScrollBar().GetWindowRect(&rect);
    ::ScreenToClient(pane->GetSafeHwnd(), &rect);
    EXPECT_EQ(rect, CRect(left, client.bottom - 16, x0, client.bottom));
    // The bar chart wants no vertical bar: it takes the height above the horizontal bar.
    pane->GetChartWnd()->GetWindowRect(&rect);
    ::ScreenToClient(pane->GetSafeHwnd(), &rect);
    EXPECT_EQ(rect, CRect(left, client.top, client.right, client.bottom - 16));
    EXPECT_FALSE(pane->GetVScrollBar().IsWindowVisible());
    // Each pass needs a page of its own, so this one goes before the next is opened with the other
    // setting.
    page->DestroyWindow();
  }
  // The setting lives in the global parameters and would otherwise carry over into later tests.
  g_pSysParam->SetSingleFrameDockingInspect(before);
}

TEST_F(KChartPaneWndTest, SplitterClampsBetweenFifteenPixelsAndTwoShortOfAThird) {
  // The clamped value is the splitter's right edge, not the inspector's width. The lowest is left
  // + 15 + 2, so 0 becomes 17; the highest is left + width / 3, so 301 becomes 300, and with left
  // 10 the limit is 10 + 300 = 310.
  const struct {
    int right, left, width, want;
  } kRows[] = {{0, 0, 900, 17}, {17, 0, 900, 17}, {200, 0, 900, 200}, {300, 0, 900, 300}, {301, 0, 900, 300},
               {5000, 10, 900, 310}};
  for (const auto& row : kRows)
    EXPECT_EQ(CKChartPaneWnd::ClampSplitterRight(row.right, row.left, row.width), row.want) << row.right;

  OpenKPage(kKpFirst, "L1", [](CKChartModeData& data, CPageData&) { data.SetFixedShowInspectWnd(TRUE); });
  CKChartPaneWnd* pane = Pane();
  CRect client;
  pane->GetClientRect(&client);
  const CRect splitter = pane->GetSplitterRect();
  // The drags below grab the splitter at its centre, so it must be there and at its default place
  // first.
  ASSERT_EQ(splitter.left, client.left + kchart::kDefaultInspWndWidth);
  EXPECT_EQ(splitter.Width(), kpane::kSplitterWidth);
  // Plays a whole drag through the pane's own messages and returns the inspector's width
  // afterwards. The grab point is read anew each time because the previous drag moved the
  // splitter. The width needs no conversion from screen coordinates, since moving a rectangle does
  // not change its width.
  const auto drag = [&](int toX) {
    const CPoint from = pane->GetSplitterRect().CenterPoint();
    pane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    pane->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(toX, from.y));
    pane->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(toX, from.y));
    CRect inspector;
    pane->GetInspectWnd()->GetWindowRect(&inspector);
    return inspector.Width();
  };
  // Far right: the inspector stops two pixels short of a third of the pane's width.
  EXPECT_EQ(drag(client.right - 1), client.Width() / 3 - kpane::kSplitterWidth);
  // The dragged width is also written to the settings, not only applied to the window.
  EXPECT_EQ(Data()->GetInspWndWidth(), client.Width() / 3 - kpane::kSplitterWidth);
  CRect chart;
  pane->GetChartWnd()->GetWindowRect(&chart);
  ::ScreenToClient(pane->GetSafeHwnd(), &chart);
  // The inspector's width / 3 - 2 plus the splitter's 2 gives width / 3, counted from a client
  // area whose left is 0.
  EXPECT_EQ(chart.left, client.Width() / 3) << "the chart starts past the splitter";
  // Far left: at fifteen pixels.
  EXPECT_EQ(drag(client.left), kpane::kInspectorMinWidth);
  EXPECT_EQ(Data()->GetInspWndWidth(), kpane::kInspectorMinWidth);
}

// The list holds three symbols at indexes 0 to 2: next from index 2 wraps to 0, and previous from
// index 0 wraps to 2. A symbol outside the list goes to index 0 in either direction.
TEST_F(KChartPaneWndTest, StepsThroughTheListAndWraps) {
  OpenKPage(kKpOutside, "L1");
  ASSERT_EQ(Pane()->GetListSymbols(), (std::vector<std::string>{kKpFirst, kKpSecond, kKpThird}));
  const struct {
    const char* from;
    UINT command;
    const char* to;
  } kRows[] = {
      {kKpOutside, ID_PANE_NEXT_SYMBOL, kKpFirst},  // not in the list: the first entry
      {kKpOutside, ID_PANE_PREV_SYMBOL, kKpFirst},  {kKpFirst, ID_PANE_NEXT_SYMBOL, kKpSecond},
      {kKpThird, ID_PANE_NEXT_SYMBOL, kKpFirst},    {kKpFirst, ID_PANE_PREV_SYMBOL, kKpThird},
      {kKpSecond, ID_PANE_PREV_SYMBOL, kKpFirst},
  };
  for (const auto& row : kRows) {
    // The forced message puts the pane on the row's starting symbol whatever the row before left;
    // the check after it keeps a failed start from passing as a good step.
    Pane()->SendMessage(WM_PANE_FORCE_SYMBOL, reinterpret_cast<WPARAM>(row.from), 0);
    ASSERT_EQ(Symbol(), row.from);
    Step(row.command);
    EXPECT_EQ(Symbol(), row.to) << row.from << " " << row.command;
    EXPECT_EQ(Pane()->GetBoundSymbol(), row.to) << "the pane binds the new symbol";
  }
}

// Unlike a symbol missing from a filled list, here there is no first entry to fall back on, so the
// step must leave the settings, the binding and the stock key as they were.
TEST_F(KChartPaneWndTest, AnEmptyListKeepsTheSymbol) {
  OpenKPage(kKpSecond, "L0");
  ASSERT_TRUE(Pane()->GetListSymbols().empty());
  for (UINT command : {ID_PANE_NEXT_SYMBOL, ID_PANE_PREV_SYMBOL}) {
    Step(command);
    EXPECT_EQ(Symbol(), kKpSecond);
    EXPECT_EQ(Pane()->GetBoundSymbol(), kKpSecond);
    EXPECT_NE(Pane()->GetStockKey(), nullptr) << "the pane stays bound";
  }
}

TEST_F(KChartPaneWndTest, ALockedSymbolTakesOnlyTheForcedSymbol) {
  OpenKPage(kKpFirst, "L1", [](CKChartModeData& data, CPageData&) { data.SetLockSymbol(TRUE); });
  Pane()->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(kKpSecond), 0);
  EXPECT_EQ(Symbol(), kKpFirst);
  Step(ID_PANE_NEXT_SYMBOL);
  EXPECT_EQ(Symbol(), kKpFirst) << "stepping is locked too";
  // The lock is still on here, so the forced message passes by it rather than lifting it.
  Pane()->SendMessage(WM_PANE_FORCE_SYMBOL, reinterpret_cast<WPARAM>(kKpSecond), 0);
  EXPECT_EQ(Symbol(), kKpSecond);
  EXPECT_EQ(Pane()->GetBoundSymbol(), kKpSecond);
  Data()->SetLockSymbol(FALSE);
  // The same kind of message that was refused above is taken once the lock is off, which shows
  // that the lock alone held it back.
  Pane()->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(kKpThird), 0);
  EXPECT_EQ(Symbol(), kKpThird);
}

TEST_F(KChartPaneWndTest, AHiddenTabHoldsNoKeyAndIgnoresNotifications) {
  OpenKPage(kKpFirst, "L1", nullptr, {PM_KCHART, PM_QUOTE});
  // Kept in a variable because Pane() gives null while the quote tab is in front; the pane's
  // window itself lives on when hidden and still answers messages.
  CKChartPaneWnd* pane = Pane();
  ASSERT_NE(pane->GetStockKey(), nullptr);
  const LPARAM symbol = reinterpret_cast<LPARAM>(kKpFirst);
  EXPECT_NE(pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, symbol), 0) << "the shown pane takes its quote";
  page->Frame(0)->SelectTab(1, FALSE);
  EXPECT_EQ(pane->GetStockKey(), nullptr) << "a hidden tab drops its keys";
  // The same message as before the tab switch; the result 0 means the pane did not take it.
  EXPECT_EQ(pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, symbol), 0);
  page->Frame(0)->SelectTab(0, FALSE);
  ASSERT_NE(pane->GetStockKey(), nullptr) << "shown again, the pane binds its symbol";
  EXPECT_EQ(pane->GetStockKey()->GetSymbolID(), kKpFirst);
  EXPECT_NE(pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, symbol), 0);
}

// The ticks are sent by hand, so the test never waits for the real timer. A cycle time of 5 gives
// an interval of 5000, that is, seconds turned into milliseconds.
TEST_F(KChartPaneWndTest, RotationStepsOnEveryTickOfTimerOne) {
  OpenKPage(kKpFirst, "L1", [](CKChartModeData& data, CPageData&) {
    data.SetSymbolRotate(TRUE);
    data.SetSymbolCycleTime(5);
  });
  EXPECT_TRUE(Pane()->IsSymbolRotating());
  EXPECT_EQ(Pane()->GetRotationElapse(), 5000u);
  // Four ticks over three symbols, so that the wrap from the last to the first and the step after
  // it are both covered.
  for (const char* want : {kKpSecond, kKpThird, kKpFirst, kKpSecond}) {
    Pane()->SendMessage(WM_TIMER, kpane::kRotationTimer, 0);
    EXPECT_EQ(Symbol(), want);
  }
  // Rotation switched off by edited settings kills the timer.
  CKChartModeData edited = *Data();
  edited.SetSymbolRotate(FALSE);
  EXPECT_TRUE(Pane()->ApplyModeData(Data(), &edited));
  EXPECT_FALSE(Pane()->IsSymbolRotating());
  // An interval of 0 stands for no rotation timer.
  EXPECT_EQ(Pane()->GetRotationElapse(), 0u);
}

// Records are split by bars under a bracketed symbol, and the second number of each is renumbered
// for version 105 only: 2 becomes 12, 3 becomes 2, 4 becomes 3 and 12 becomes 11, while 0 and 1
// stay. Each number is mapped once from its old value; applied repeatedly, 3 would become 2 and
// then 12.
TEST_F(KChartPaneWndTest, OldPagesToolRecordsAreMigrated) {
  const struct {
    const char* text;
    int version;
    const char* freqMigrated;
  } kRows[] = {
      {"[2330.TW]5,2,0|5,3,1[2317.TW]7,12,9", 105, "[2330.TW]5,12,0|5,2,1[2317.TW]7,11,9"},
      {"[A]1,0|1,1|1,4|1,13", 105, "[A]1,0|1,1|1,3|1,13"},  // an index outside the table stays
      {"[2330.TW]5,2,0", 106, "[2330.TW]5,2,0"},
      {"[2330.TW]5,2,0", 104, "[2330.TW]5,2,0"},
  };
  for (const auto& row : kRows)
    EXPECT_EQ(CKChartPaneWnd::MigrateToolDataFreq(row.text, row.version), row.freqMigrated) << row.text;
  // At version 114 a record that starts with 37 has its second number 20 raised to 21. Its other
  // values and records that start with 36 stay, and text of version 115 is left alone, so a page
  // already converted is not shifted twice.
  EXPECT_EQ(CKChartPaneWnd::MigrateToolData("[K]37,20,5|37,3,1|36,2,0", 114), "[K]37,21,5|37,3,1|36,2,0");
  EXPECT_EQ(CKChartPaneWnd::MigrateToolData("[K]37,20,5", 115), "[K]37,20,5");
  EXPECT_EQ(CKChartPaneWnd::ParseToolKeys("[2330.TW]1,2[2317.TW]3"), (std::vector<std::string>{"2330.TW", "2317.TW"}));

  // A page of version 105 opens with its tools renumbered and the symbol's section as the pane's tool list.
  OpenKPage(kKpFirst, "L1", [](CKChartModeData&, CPageData& pageData) {
    // The version and the old text must be in the page data before the window opens, because
    // opening is what converts them.
    pageData.SetVersion(105);
    pageData.GetFrame(0)->GetPanes()[0]->SetToolDataCommand("[2330.TW]5,2,0|5,3,1");
  });
  CPaneData* pane = Pane()->GetPaneData();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetToolDataCommand(), "[2330.TW]5,12,0|5,2,1");
  EXPECT_EQ(pane->GetToolKey(), kKpFirst);
  // The list holds the symbol's section cut at the bars, without the bracketed key, and already
  // renumbered.
  EXPECT_EQ(pane->GetToolDataList(), (std::vector<std::string>{"5,12,0", "5,2,1"}));
}

}  // namespace

namespace {

// The demo's K-chart page (page number 504) is a page file the program takes (its check sum holds), with a K-chart
// pane on its symbol over the demo list.
TEST(KChartDemoPage, TheShippedKChartPageLoadsWithItsKChartPane) {
  // This test has no fixture, so it registers the settings class itself before loading; the cast
  // below depends on it.
  ASSERT_TRUE(RegisterKChartModeDataClass());
  CMultiPageData set;
  ASSERT_TRUE(LoadShippedPageSet("User/Page/KChart.kvp", set));
  ASSERT_NE(set.GetActivePage(), nullptr);
  // A borrowed pointer: the page set owns the pane, so the pane and its settings are valid only
  // while the set lives.
  CPaneData* pane = set.GetActivePage()->GetFrame(0)->GetPanes()[0].get();
  EXPECT_EQ(pane->GetModeNo(), PM_KCHART);
  auto* data = dynamic_cast<CKChartModeData*>(pane->GetModeData(PM_KCHART));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(CKChartPaneWnd::ModeSymbol(data), "2330.TW");
  EXPECT_EQ(data->GetFreqType(), kKpDaily);
  ASSERT_NE(data->GetListID(0), nullptr);
  EXPECT_EQ(data->GetListID(0)->GetType(), kListUser);
  EXPECT_EQ(data->GetListID(0)->GetText(), "DEMO1");
}

}  // namespace
