// The tick pane's drawing-tool input on a real page: keys go to the tool host first and only an untaken key
// reaches every shown window, and WM_PANE_CHILD_CMD switches the host's tool layer on and off.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "pages/panes/PaneMessages.h"
#include "pages/tools/Tool.h"
#include "pages/tools/ToolConstants.h"
#include "config/SysParam.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Messages.h"
#include "testsupport/ScopedGlobal.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/tests/TickPageTestBase.h"

namespace {

// The inspector tool, answering keys as told and keeping them.
class TickKeyInspector : public CTool {
 public:
  int GetToolType() const override { return kToolTypeInspector; }
  int GetKindFlags() const override { return static_cast<int>(kToolKindInspector); }
  int OnKeyMessage(CToolPaneBase*, UINT, WPARAM key, LPARAM, int*) override {
    keys.push_back(static_cast<UINT>(key));
    return answer;
  }
  int answer = kToolResultNone;
  std::vector<UINT> keys;
};

// A chart kind's window that takes the inspector and keeps the keys that reach it.
struct TickKeyRecord {
  CWnd* wnd;
  UINT key;
};
std::vector<TickKeyRecord> g_tickToolKeys;
struct TickPaneValueRecord {
  CWnd* wnd;
  int value;
  bool operator==(const TickPaneValueRecord&) const = default;
};
std::vector<TickPaneValueRecord> g_tickPaneValues;
class CTickToolKeyChart : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickToolKeyChart, CTickChildWnd)
  unsigned GetToolFlags() const override { return kToolFlagsIntradayChart; }
  BOOL IsChartWnd() override { return TRUE; }
  void OnKeyDown(UINT ch, UINT, UINT) override { g_tickToolKeys.push_back({this, ch}); }
  void OnPaneShow(BOOL shown) override { g_tickPaneValues.push_back({this, shown}); }
};

class TickPaneToolKeysTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    AddPageSymbol("2330.TW", 1, 1);
    for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind)
      ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kind, RUNTIME_CLASS(CTickToolKeyChart)));
    g_tickToolKeys.clear();
    inspector = std::make_shared<TickKeyInspector>();
    main.GetToolMgr()->RegisterTool(inspector);
  }
  // Layout 2: the chart (kind 1) in place 0 and the K-line chart (kind 8) in place 1.
  CTickPaneWnd* OpenToolPage() {
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID("2330.TW", TRUE, 0);
      data->SetLayout(2);
      data->SetRotatePaneID({3, 8});
      data->SetSubchart(8);
    });
    return dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
  }
  std::vector<CWnd*> KeyedWindows(UINT key) const {
    std::vector<CWnd*> out;
    for (const auto& r : g_tickToolKeys)
      if (r.key == key) out.push_back(r.wnd);
    return out;
  }
  std::shared_ptr<TickKeyInspector> inspector;
};

}  // namespace

TEST_F(TickPaneToolKeysTest, KeysGoToTheToolHostFirstAndATakenKeyOnlyToPlace0) {
  CTickPaneWnd* pane = OpenToolPage();
  ASSERT_NE(pane, nullptr);
  CTickChildWnd* chart = pane->GetPlaceChild(0);
  CTickChildWnd* kline = pane->GetPlaceChild(1);
  ASSERT_NE(kline, nullptr);
  ASSERT_EQ(pane->GetPlaceKind(1), 8);
  pane->SetToolHostChild(kline);
  CToolMgr* mgr = main.GetToolMgr();
  ASSERT_TRUE(mgr->SetCurToolType(kToolTypeInspector));
  mgr->ActivateOnPane(kline);
  ASSERT_TRUE(mgr->CurToolBelongsTo(kline));

  const struct {
    int answer;
    std::vector<CWnd*> reached;
    size_t toolAsked;
  } cases[] = {
      // Taken by the inspector on the K-line chart: only the window of place 0 hears of it, and the host is not
      // handed the key a second time.
      {kToolResultHandled, {chart}, 1},
      // Left by the tool layer: every shown window gets it (the host's own window asks its tool once more).
      {kToolResultNone, {chart, kline}, 2},
  };
  for (const auto& c : cases) {
    g_tickToolKeys.clear();
    inspector->keys.clear();
    inspector->answer = c.answer;
    pane->SendMessage(WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(inspector->keys, std::vector<UINT>(c.toolAsked, 'A')) << c.answer;
    EXPECT_EQ(KeyedWindows('A'), c.reached) << c.answer;
  }
  // Without a current tool the host is not asked.
  ASSERT_TRUE(mgr->SetCurToolType(kToolTypeNone));
  inspector->keys.clear();
  g_tickToolKeys.clear();
  pane->SendMessage(WM_KEYDOWN, 'B', 0);
  EXPECT_TRUE(inspector->keys.empty());
  EXPECT_EQ(KeyedWindows('B'), (std::vector<CWnd*>{chart, kline}));
}

TEST_F(TickPaneToolKeysTest, ChildCommandMakesTheFirstChartTheHostAndSwitchesItsToolLayer) {
  CTickPaneWnd* pane = OpenToolPage();
  ASSERT_NE(pane, nullptr);
  CTickChildWnd* chart = pane->GetPlaceChild(0);
  CTickChildWnd* kline = pane->GetPlaceChild(1);
  ASSERT_NE(chart, nullptr);
  pane->SetToolHostChild(kline);
  pane->SendMessage(WM_PANE_CHILD_CMD, kToolTypeInspector, 1);
  EXPECT_EQ(pane->GetToolPane(), chart);
  EXPECT_TRUE(chart->IsToolActive());
  pane->SendMessage(WM_PANE_CHILD_CMD, kToolTypeInspector, 0);
  EXPECT_EQ(pane->GetToolPane(), chart);
  EXPECT_FALSE(chart->IsToolActive());
}

TEST_F(TickPaneToolKeysTest, ATypedSpaceOrStarIsLeftToThePaneByTheKeyboardSetting) {
  CTickPaneWnd* pane = OpenToolPage();
  ASSERT_NE(pane, nullptr);
  ScopedSetting<BOOL> keyBoardType(g_pSysParam, &CSysParam::GetKeyBoardType, &CSysParam::SetKeyBoardType);
  const struct {
    BOOL setting;
    UINT message;
    WPARAM key;
    BOOL toPane;
  } cases[] = {
      {0, WM_CHAR, ' ', TRUE},   {0, WM_CHAR, '*', FALSE},  {0, WM_KEYDOWN, ' ', FALSE}, {0, WM_CHAR, 'a', FALSE},
      {1, WM_CHAR, '*', TRUE},   {1, WM_CHAR, ' ', FALSE},  {1, WM_KEYDOWN, '*', FALSE},
  };
  for (const auto& c : cases) {
    g_pSysParam->SetKeyBoardType(c.setting);
    const MSG msg{pane->GetSafeHwnd(), c.message, c.key, 0};
    EXPECT_EQ(pane->IsToolKeyMessage(&msg), c.toPane) << c.setting << " " << c.message << " " << c.key;
  }
}

TEST_F(TickPaneToolKeysTest, AHostShowingItsToolsBindsTheManagerAndHidingThemUnbindsIt) {
  CTickPaneWnd* pane = OpenToolPage();
  ASSERT_NE(pane, nullptr);
  CTickChildWnd* chart = pane->GetPlaceChild(0);
  CTickChildWnd* kline = pane->GetPlaceChild(1);
  ASSERT_NE(kline, nullptr);
  pane->SetToolHostChild(kline);
  ASSERT_EQ(pane->GetToolPane(), kline);
  CToolMgr* mgr = main.GetToolMgr();

  // A window that is not the host changes nothing.
  ASSERT_TRUE(mgr->SetCurToolType(kToolTypeInspector));
  pane->OnChildShowTools(chart, TRUE);
  EXPECT_FALSE(mgr->IsAttached(chart));
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeInspector);

  // The host that takes the inspector keeps it and is bound.
  pane->OnChildShowTools(kline, TRUE);
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeInspector);
  EXPECT_TRUE(mgr->IsAttached(kline));
  EXPECT_TRUE(mgr->CurToolBelongsTo(kline));

  // Hidden: unbound, and no tool stays chosen.
  pane->OnChildShowTools(kline, FALSE);
  EXPECT_FALSE(mgr->IsAttached(kline));
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeNone);
}

TEST_F(TickPaneToolKeysTest, TheViewsShownStateReachesEveryShownWindowAsAPaneValue) {
  CTickPaneWnd* pane = OpenToolPage();
  ASSERT_NE(pane, nullptr);
  std::vector<CTickChildWnd*> shown;
  for (int place = 0; place < kTickPlaceCount; ++place)
    if (CTickChildWnd* child = pane->GetPlaceChild(place); child != nullptr && child->IsWindowVisible())
      shown.push_back(child);
  ASSERT_GE(shown.size(), 2u);
  g_tickPaneValues.clear();
  pane->OnViewShow(TRUE);
  pane->OnViewShow(FALSE);
  std::vector<TickPaneValueRecord> expected;
  for (int value : {1, 0})
    for (CTickChildWnd* child : shown) expected.push_back({child, value});
  EXPECT_EQ(g_tickPaneValues, expected);
}
