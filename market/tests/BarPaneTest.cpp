// The bar-graph pane (mode 2) on a real page (offscreen) over the quote store's statistics ticks: the bars in the
// order the settings offer them, each tip naming its own bar; a bar of no kind chosen but never drawn; the last
// bar kept shown; a source without ticks drawn empty; titles above the bars in a narrow pane; and a tick that
// repaints only the bars of its index and series.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "market/MarketConstants.h"
#include "market/bar/BarPaneWnd.h"
#include "market/bar/BarStats.h"
#include "pages/model/BarModeData.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "market/tests/PageCommandsPosted.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"

namespace {

class BarPaneTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CBarPaneWnd::Register());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(14);
    CQuoteStore::Clear();
    for (int s = 0; s < CBarStats::kSourceCount; ++s) {
      const std::string id = CBarStats::GetSourceSymbol(s);
      CStockAttr attr(id, 1, 2);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, id.find('.')), id), attr);
    }
  }
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    CMenu::SetTrackResponder({});
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_BAR, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }
  void OpenPane(const std::vector<UINT>& bars, const std::vector<UINT>& select, int frames = 1) {
    Open(std::vector<std::vector<int>>(static_cast<size_t>(frames), std::vector<int>{PM_BAR}),
         [&](CMultiPageData&, CPageData& pageData) {
           for (int f = 0; f < frames; ++f) {
             auto* data = dynamic_cast<CBarModeData*>(pageData.GetFrame(f)->GetPanes()[0]->GetModeData(PM_BAR));
             ASSERT_NE(data, nullptr);
             data->Validate();
             data->SetBarIDs(bars);
             data->SetSelection(select);
           }
         });
    ASSERT_NE(Pane(), nullptr);
  }
  CBarPaneWnd* Pane() const { return dynamic_cast<CBarPaneWnd*>(page->Frame(0)->GetCurPane()); }
  // Paints the pane into a picture of its size; the colour at a point afterwards.
  void Paint() {
    CRect client;
    Pane()->GetClientRect(&client);
    if (!canvas.IsLoaded()) {
      ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
      ASSERT_TRUE(canvas.CreateCompatibleBitmap(&dc, 2000, 2000));
      dc.SelectObject(&canvas);
    }
    Pane()->OnDraw(&dc);
  }
  static void StatsTick(const std::string& id, int series, int seconds, const std::vector<std::pair<int, int>>& fields) {
    QuoteFields tick;
    tick[kTickFieldTime].number = seconds;
    for (const auto& [field, value] : fields) tick[field].number = value;
    CQuoteStore::AddTick(id, series, tick);
  }
  std::vector<int> DrawnIds() const {
    std::vector<int> ids;
    for (const auto& record : Pane()->GetRecords())
      if (record.barId != 0) ids.push_back(record.barId);
    return ids;
  }
  COLORREF Colour(int index) const { return main.colors.GetColor(index); }

  CDC dc;
  CBitmap canvas;
};

TEST_F(BarPaneTest, BarsFollowTheOfferedOrderAndEachTipNamesItsOwnBar) {
  StatsTick("TSE.TW", 4, 9 * 3600, {{54, 100}, {55, 300}});
  StatsTick("TSE.TW", 2, 9 * 3600, {{40, 900}, {42, 100}});
  OpenPane({1, 2, 3}, {3, 1});
  Paint();
  ASSERT_EQ(DrawnIds(), std::vector<int>({1, 3}));
  const auto& records = Pane()->GetRecords();
  EXPECT_LT(records[0].rect.top, records[1].rect.top) << "bar 1's row above bar 3's";
  for (const auto& record : records) {
    SCOPED_TRACE(record.barId);
    EXPECT_EQ(record.tip.rfind(LoadString(CBarStats::GetBarLabelID(record.barId)), 0), 0u) << record.tip;
    EXPECT_FALSE(record.rect.IsRectEmpty());
    EXPECT_EQ(Pane()->GetTipTextAt(record.rect.CenterPoint()), record.tip);
  }
  // The buy share of bar 1 (75 %) fills the right of its now row in colour 28, the sell share the left in 33.
  const CRect bar = records[0].rect;
  const int y = bar.top + 1;  // the now row of a snapshot bar is on top
  EXPECT_EQ(dc.GetPixel(bar.left + bar.Width() / 8, y), Colour(CLR_LIMIT_DOWN_BACK));
  EXPECT_EQ(dc.GetPixel(bar.right - bar.Width() / 8, y), Colour(CLR_UP));
}

TEST_F(BarPaneTest, ABarOfNoKindIsChosenButNeverDrawnAndTheLastBarStays) {
  OpenPane({1, 214, 3}, {1});
  // The menu offers every bar, checked as shown; choosing 214 adds it.
  std::vector<std::pair<UINT, bool>> offered;
  CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    for (UINT id = kCmdBarToggleFirst; id <= kCmdBarToggleFirst + 2; ++id)
      offered.emplace_back(id, (menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0);
    return kCmdBarToggleFirst + 1;
  });
  Pane()->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(offered, (std::vector<std::pair<UINT, bool>>{{kCmdBarToggleFirst, true},
                                                          {kCmdBarToggleFirst + 1, false},
                                                          {kCmdBarToggleFirst + 2, false}}));
  EXPECT_EQ(Pane()->GetBarModeData()->GetSelection(), std::vector<UINT>({1, 214}));
  Paint();
  EXPECT_EQ(DrawnIds(), std::vector<int>({1})) << "214 takes no row";
  // Unselecting: 1 goes, 214 stays (chosen though never drawn); unselecting the last one keeps it.
  Pane()->SendMessage(WM_COMMAND, kCmdBarToggleFirst, 0);
  EXPECT_EQ(Pane()->GetBarModeData()->GetSelection(), std::vector<UINT>({214}));
  Pane()->SendMessage(WM_COMMAND, kCmdBarToggleFirst + 1, 0);
  EXPECT_EQ(Pane()->GetBarModeData()->GetSelection(), std::vector<UINT>({214}));
}

TEST_F(BarPaneTest, ASourceWithoutTicksIsDrawnEmptyWithEmptyTimes) {
  OpenPane({601}, {601});
  Paint();
  ASSERT_EQ(DrawnIds(), std::vector<int>({601}));
  const auto& record = Pane()->GetRecords()[0];
  EXPECT_EQ(dc.GetPixel(record.rect.left, record.rect.top), Colour(kBarColorFrame));
  EXPECT_EQ(dc.GetPixel(record.rect.CenterPoint().x, record.rect.CenterPoint().y), Colour(kBarColorEmpty));
  const CBarStats::Values values = CBarStats::Compute(nullptr, 601);
  EXPECT_EQ(record.tip, CBarStats::TipText(LoadString(43121), values));
  EXPECT_EQ(record.tip.find(':'), std::string::npos) << "no time in the tip";
}

TEST_F(BarPaneTest, ANarrowPaneSetsTheTitlesAboveTheBars) {
  OpenPane({1, 2}, {1, 2});
  Paint();
  EXPECT_EQ(Pane()->GetLayoutMode(), kBarLayoutBeside);
  Pane()->MoveWindow(CRect(0, 0, 120, 300));
  Paint();
  EXPECT_EQ(Pane()->GetLayoutMode(), kBarLayoutAbove);
  const auto& records = Pane()->GetRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_GT(records[1].rect.top, records[0].rect.bottom);
  Pane()->MoveWindow(CRect(0, 0, 900, 300));
  Paint();
  EXPECT_EQ(Pane()->GetLayoutMode(), kBarLayoutBeside);
}

TEST_F(BarPaneTest, ATickRepaintsOnlyTheBarsOfItsIndexAndSeries) {
  StatsTick("TSE.TW", 4, 9 * 3600, {{54, 100}, {55, 300}});
  StatsTick("TSE.TW", 2, 9 * 3600, {{40, 900}, {42, 100}});
  StatsTick("OTC.TW", 4, 9 * 3600, {{54, 10}, {55, 30}});
  OpenPane({1, 3, 101}, {1, 3, 101});
  Paint();
  ASSERT_EQ(DrawnIds(), std::vector<int>({1, 3, 101}));
  const CRect orders = Pane()->GetRecords()[1].rect;
  std::vector<CRect> repainted;
  const HWND hwnd = Pane()->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND wnd, const CRect& rect) {
    if (wnd == hwnd) repainted.push_back(rect);
  });
  StatsTick("TSE.TW", 2, 9 * 3600 + 60, {{40, 1900}, {42, 100}});
  EXPECT_EQ(Pane()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TICK, reinterpret_cast<LPARAM>("TSE.TW")), 1);
  EXPECT_EQ(repainted, std::vector<CRect>({orders})) << "bar 3 reads TSE.TW's series 2; bars 1 and 101 do not";
  Paint();
  EXPECT_NE(Pane()->GetRecords()[1].tip.find("1900"), std::string::npos) << Pane()->GetRecords()[1].tip;
  // A symbol the pane does not show: nothing.
  repainted.clear();
  EXPECT_EQ(Pane()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TICK, reinterpret_cast<LPARAM>("2330.TW")), 0);
  EXPECT_TRUE(repainted.empty());
}

// While the page's splitter is dragged the panes are suspended: ticks only set the pending flag, and the pane
// repaints once when the drag ends.
TEST_F(BarPaneTest, WhileThePageIsSuspendedTicksOnlyMarkARepaintThatFollowsOnce) {
  StatsTick("TSE.TW", 2, 9 * 3600, {{40, 900}, {42, 100}});
  OpenPane({3}, {3}, 2);
  Paint();
  std::vector<CRect> repainted;
  const HWND hwnd = Pane()->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND wnd, const CRect& rect) {
    if (wnd == hwnd) repainted.push_back(rect);
  });
  const CRect first = page->split.GetPaneRect(0);
  const LPARAM onBar = MAKELPARAM(first.right, first.top + first.Height() / 2);
  page->split.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, onBar);
  ASSERT_TRUE(page->split.IsTracking());
  for (int i = 1; i <= 3; ++i) {
    StatsTick("TSE.TW", 2, 9 * 3600 + i * 60, {{40, 900 + i}, {42, 100}});
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TICK, reinterpret_cast<LPARAM>("TSE.TW"));
  }
  EXPECT_TRUE(repainted.empty()) << "nothing repaints while suspended";
  EXPECT_TRUE(Pane()->IsRepaintPending());
  page->split.SendMessage(WM_LBUTTONUP, 0, onBar);
  EXPECT_FALSE(Pane()->IsRepaintPending());
  CRect client;
  Pane()->GetClientRect(&client);
  EXPECT_EQ(repainted, std::vector<CRect>({client})) << "one repaint of the pane";
}

// The page's reload (6121) and the system fonts (6198) of the pane's menu go to the main frame as its commands.
TEST_F(BarPaneTest, PageCommandsArePostedToTheMainFrame) {
  OpenPane({1, 2, 3}, {1, 3});
  ExpectPageCommandsPostedToMainFrame(Pane(), main);
}

}  // namespace
