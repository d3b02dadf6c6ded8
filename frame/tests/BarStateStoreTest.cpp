// The command-bar layout of a frame, with real tool bars, a real menu bar and the help pane on a frame window of
// the offscreen platform, saved into a real registry file: the default layout, a round trip of hidden and moved
// bars into a second frame, the "Simple" profile of trade-bar state 1, no save outside a page workspace, and the
// visibility rules of a workspace.
#include "frame/BarStateStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ext/base/RegConfig.h"
#include "frame/FrameServiceIds.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrameIds.h"
#include "frame/ZRPaneManager.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolBar.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kBarUserKey = "Software\\Veska\\Terminal\\TEST";

// A frame window with the eleven slot bars (each shown, as a user may leave them), a menu bar and the help pane.
struct BarFrame {
  CWnd window;
  std::vector<std::unique_ptr<CToolBar>> bars;
  CMenu menu;
  CMenuBar menuBar;
  CZRPaneManager panes;
  CBarStateStore store;

  bool Create() {
    if (!window.Create("VESKAMainWnd", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 600), nullptr, 0))
      return false;
    for (UINT id : kToolBarSlotIds) {
      auto bar = std::make_unique<CToolBar>();
      if (!bar->CreateToolBar(&window, id, WS_CHILD | WS_VISIBLE)) return false;
      bar->AddButton(id + 1, "button");
      bars.push_back(std::move(bar));
    }
    // The quick bar carries the command the quote manager's button goes in front of.
    Bar(kBarQuick)->AddButton(kCmdQuickBarAnchor, "6264");
    Bar(kBarQuick)->AddButton(6265, "6265");
    menu.CreateMenu();
    auto popup = std::make_unique<CMenu>();
    popup->CreatePopupMenu();
    popup->AppendMenu(MF_STRING, 6203, "Reload");
    menu.AppendPopup(std::move(popup), "File");
    if (!menuBar.Attach(&window, &menu)) return false;
    menuBar.SetVisible(TRUE);
    if (!panes.Create(&window, IDC_ZR_PANE_MANAGER)) return false;
    panes.SetInitialState();
    panes.SetStringLoader([](UINT) { return std::string("help"); });
    if (!panes.InstallHelpPane(&window, IDS_ZR_HELP_PANE_TITLE)) return false;
    store.SetToolBarSource([this] {
      std::vector<CToolBar*> out;
      for (auto& bar : bars) out.push_back(bar.get());
      return out;
    });
    store.SetMenuBar(&menuBar);
    store.SetPaneManager(&panes);
    store.SetStringLoader([](UINT id) { return id == kCmdUpdatePendingSymbols ? std::string("Prompt\nQuotes") : std::string(); });
    return true;
  }
  ~BarFrame() {
    menuBar.Detach();
    panes.DestroyAll();
    for (auto& bar : bars) bar->DestroyWindow();
    window.DestroyWindow();
  }
  CToolBar* Bar(UINT id) {
    for (auto& bar : bars) {
      if (static_cast<UINT>(bar->GetDlgCtrlID()) == id) return bar.get();
    }
    return nullptr;
  }
  std::set<UINT> Shown() {
    std::set<UINT> shown;
    for (auto& bar : bars) {
      if (bar->IsWindowVisible()) shown.insert(static_cast<UINT>(bar->GetDlgCtrlID()));
    }
    return shown;
  }
};

class BarStateStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir_.Path());
    CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
    ASSERT_TRUE(first_.Create());
    ASSERT_TRUE(second_.Create());
  }
  void TearDown() override { SetRegistryFolder(""); }
  static CFrameSettings Settings(int index, int state) {
    CFrameSettings settings(CFrameSettings::SectionSource{[] { return std::string(); }, [] { return FALSE; }});
    EXPECT_TRUE(settings.Open(index, state));
    return settings;
  }

  TempFolder dir_;
  BarFrame first_;
  BarFrame second_;
};

TEST_F(BarStateStoreTest, ProfileNames) {
  struct Row {
    int index;
    int state;
    const char* name;
  } rows[] = {{1, 0, "1\\BarState"}, {2, 0, "2\\BarState"}, {1, 1, "1-Simple\\BarState"}, {15, 1, "15-Simple\\BarState"}};
  for (const Row& row : rows) EXPECT_EQ(CBarStateStore::ProfileName(row.index, row.state), row.name);
  EXPECT_EQ(CBarStateStore::ProfileKey(Settings(3, 1)), std::string(kBarUserKey) + "\\3-Simple\\BarState");
}

TEST_F(BarStateStoreTest, DefaultLayoutShowsTheQuickBarAndTheLeftBar) {
  first_.store.ApplyDefaultBarLayout();
  EXPECT_EQ(first_.Shown(), (std::set<UINT>{kBarQuick, kBarLeftEdge}));
  EXPECT_FALSE(first_.menuBar.IsVisible());
  EXPECT_EQ(first_.store.GetBarPosition(kBarLeftEdge), kBarPositionLeft);
  EXPECT_EQ(first_.store.GetBarsAt(kBarPositionLeft), std::vector<UINT>{kBarLeftEdge});
  EXPECT_EQ(first_.store.GetBarPosition(kBarQuick), kBarPositionTop);
  // The left bar left the top row; the rest keep their order there.
  const std::vector<UINT> top = first_.store.GetBarsAt(kBarPositionTop);
  EXPECT_EQ(top.size(), static_cast<size_t>(kToolBarSlotCount - 1));
  EXPECT_EQ(std::count(top.begin(), top.end(), kBarLeftEdge), 0);
  EXPECT_EQ(top.front(), kToolBarSlotIds[0]);
}

TEST_F(BarStateStoreTest, HiddenAndMovedBarsComeBackInAnotherFrame) {
  CFrameSettings settings = Settings(1, 0);
  // The user hid two bars, moved one to the bottom, one to the front of the top row, and the menu bar away;
  // the help pane is shown.
  first_.Bar(6993)->ShowWindow(SW_HIDE);
  first_.Bar(7001)->ShowWindow(SW_HIDE);
  ASSERT_TRUE(first_.store.SetBarPosition(6995, kBarPositionBottom, 0));
  ASSERT_TRUE(first_.store.SetBarPosition(7011, kBarPositionTop, 0));
  ASSERT_TRUE(first_.store.SetBarPosition(6994, kBarPositionRight, 5));
  first_.menuBar.SetVisible(FALSE);
  first_.panes.ShowPane(IDP_ZR_HELP_PANE);
  EXPECT_FALSE(first_.store.SetBarPosition(4242, kBarPositionTop, 0)) << "no such bar";
  EXPECT_FALSE(first_.store.SetBarPosition(6993, 7, 0)) << "no such position";

  const std::vector<BarLayoutEntry> saved = first_.store.GetLayout();
  ASSERT_TRUE(first_.store.SaveBarState(settings, TRUE, kWorkspaceKindPage));
  EXPECT_TRUE(settings.GetBarSaved());

  ASSERT_TRUE(second_.store.LoadBarState(settings));
  EXPECT_EQ(second_.store.GetLayout(), saved);
  std::set<UINT> expectedShown(std::begin(kToolBarSlotIds), std::end(kToolBarSlotIds));
  expectedShown.erase(6993);
  expectedShown.erase(7001);
  EXPECT_EQ(second_.Shown(), expectedShown);
  EXPECT_EQ(second_.store.GetBarsAt(kBarPositionBottom), std::vector<UINT>{6995});
  EXPECT_EQ(second_.store.GetBarsAt(kBarPositionRight), std::vector<UINT>{6994});
  EXPECT_EQ(second_.store.GetBarsAt(kBarPositionTop).front(), 7011u);
  EXPECT_FALSE(second_.menuBar.IsVisible());
  EXPECT_TRUE(second_.panes.IsPaneShown(IDP_ZR_HELP_PANE));
}

TEST_F(BarStateStoreTest, TheLayoutIsSavedOnlyInAPageWorkspaceWithAStatusBar) {
  struct Row {
    BOOL statusBar;
    int tabKind;
    BOOL saved;
  } rows[] = {
      {TRUE, kWorkspaceKindOrderReturn, FALSE},
      {TRUE, kWorkspaceKindTrade, FALSE},
      {TRUE, 4, FALSE},
      {FALSE, kWorkspaceKindPage, FALSE},
      {TRUE, kWorkspaceKindPage, TRUE},
  };
  CFrameSettings settings = Settings(2, 0);
  const std::string profile = CBarStateStore::ProfileKey(settings);
  for (const Row& row : rows) {
    EXPECT_EQ(first_.store.SaveBarState(settings, row.statusBar, row.tabKind), row.saved) << row.tabKind;
    EXPECT_EQ(settings.GetBarSaved(), row.saved) << row.tabKind;
    EXPECT_EQ(GetRegistryStore(HKEY_CURRENT_USER)->KeyExists(profile), row.saved != FALSE) << row.tabKind;
    EXPECT_EQ(second_.store.LoadBarState(settings), row.saved) << row.tabKind;
  }
}

TEST_F(BarStateStoreTest, SimpleStateUsesItsOwnProfileAndStartsWithTheDefaultLayout) {
  CFrameSettings normal = Settings(1, 0);
  first_.Bar(6993)->ShowWindow(SW_HIDE);
  ASSERT_TRUE(first_.store.SaveBarState(normal, TRUE, kWorkspaceKindPage));

  // A fresh "Simple" profile: nothing saved, so the frame takes the default layout.
  CFrameSettings simple = Settings(1, 1);
  EXPECT_FALSE(simple.GetBarSaved());
  ASSERT_FALSE(second_.store.LoadBarState(simple));
  second_.store.ApplyDefaultBarLayout();
  EXPECT_EQ(second_.Shown(), (std::set<UINT>{kBarQuick, kBarLeftEdge}));

  // Saved in the simple state, the layout lands under "1-Simple" and leaves the normal profile alone.
  ASSERT_TRUE(second_.store.SaveBarState(simple, TRUE, kWorkspaceKindPage));
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  const std::string simpleKey = std::string(kBarUserKey) + "\\1-Simple\\BarState";
  const std::string normalKey = std::string(kBarUserKey) + "\\1\\BarState";
  EXPECT_EQ(store->GetValue(simpleKey, "Bar6993")->data, "0,0,0");
  EXPECT_EQ(store->GetValue(normalKey, "Bar6993")->data, "0,0,0");
  EXPECT_EQ(store->GetValue(simpleKey, "Bar6994")->data.substr(0, 1), "0");
  EXPECT_EQ(store->GetValue(normalKey, "Bar6994")->data.substr(0, 1), "1");
  EXPECT_EQ(store->GetValue(simpleKey, "Bar6992")->data, "1,2,0");
}

TEST_F(BarStateStoreTest, ALostOrDamagedProfileFallsBackOrSkipsTheBadBar) {
  CFrameSettings settings = Settings(1, 0);
  ASSERT_TRUE(first_.store.SaveBarState(settings, TRUE, kWorkspaceKindPage));
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  const std::string key = CBarStateStore::ProfileKey(settings);
  // Damaged values: that bar keeps its state, the others load.
  struct Row {
    const char* value;
  } damaged[] = {{"x"}, {"1,9,0"}, {"1,0"}, {"1,0,0,0"}, {"-1,0,0"}, {""}};
  for (const Row& row : damaged) {
    store->SetValue(key, "Bar6993", RegValue::Text(row.value));
    store->SetValue(key, "Bar6994", RegValue::Text("0,1,0"));
    ASSERT_TRUE(store->Save());
    second_.Bar(6993)->ShowWindow(SW_SHOW);
    ASSERT_TRUE(second_.store.LoadBarState(settings)) << row.value;
    EXPECT_TRUE(second_.Bar(6993)->IsWindowVisible()) << row.value;
    EXPECT_EQ(second_.store.GetBarPosition(6993), kBarPositionTop) << row.value;
    EXPECT_FALSE(second_.Bar(6994)->IsWindowVisible()) << row.value;
    EXPECT_EQ(second_.store.GetBarPosition(6994), kBarPositionBottom) << row.value;
  }
  // BarSaved set but the profile is gone: nothing to load, the caller applies the default layout.
  store->DeleteTree(key);
  ASSERT_TRUE(store->Save());
  EXPECT_TRUE(settings.GetBarSaved());
  EXPECT_FALSE(second_.store.LoadBarState(settings));
}

TEST_F(BarStateStoreTest, VisibilityRulesOfAWorkspace) {
  CWnd bookmark;
  ASSERT_TRUE(bookmark.Create("BMBar", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &first_.window, 6000));
  first_.store.SetBookmarkBar(&bookmark);
  struct Row {
    const char* name;
    bool leftShownBefore;
    int fullScreen;
    int tradeBarState;
    BOOL showEasyBar;
    BOOL extraCommand;
    BOOL bookmarkVisible;
    std::set<UINT> shown;
    bool quoteManager;
    bool bookmarkShown;
  } rows[] = {
      {"normal state leaves the bars", true, 0, 0, TRUE, FALSE, TRUE,
       {6993, 6994, 6995, 6997, 6998, 7000, 6992, 6999, 7010, 7001, 7011}, false, true},
      {"simple state: quick bar only", false, 0, 1, TRUE, TRUE, FALSE, {7010}, true, false},
      {"simple state without the quick bar", false, 0, 1, FALSE, FALSE, TRUE, {}, false, true},
      {"simple state keeps the left bar", true, 1, 1, FALSE, FALSE, TRUE, {6992}, false, false},
      {"full screen 2 hides the bookmark bar", true, 2, 0, TRUE, TRUE, TRUE,
       {6993, 6994, 6995, 6997, 6998, 7000, 6992, 6999, 7010, 7001, 7011}, true, false},
  };
  for (const Row& row : rows) {
    for (auto& bar : first_.bars) bar->ShowWindow(SW_SHOW);
    first_.store.ShowBar(kBarLeftEdge, row.leftShownBefore ? TRUE : FALSE);
    first_.store.GetLayout();  // takes the bars as the user left them
    first_.menuBar.SetVisible(TRUE);
    std::set<UINT> expected = row.shown;
    if (!row.leftShownBefore) expected.erase(kBarLeftEdge);
    first_.store.ApplyBarVisibility(row.fullScreen, row.tradeBarState, row.showEasyBar, row.extraCommand,
                                    row.bookmarkVisible);
    EXPECT_EQ(first_.Shown(), expected) << row.name;
    EXPECT_FALSE(first_.menuBar.IsVisible()) << row.name;
    EXPECT_EQ(first_.Bar(kBarQuick)->CommandToIndex(kCmdUpdatePendingSymbols) >= 0, row.quoteManager) << row.name;
    EXPECT_EQ(bookmark.IsWindowVisible() != FALSE, row.bookmarkShown) << row.name;
  }
  bookmark.DestroyWindow();
}

TEST_F(BarStateStoreTest, BarSettingsOfAWorkspaceByFullScreenState) {
  struct Row {
    int fullScreen;
    bool fullScreenBar;
  } rows[] = {{0, false}, {1, true}, {2, false}};
  for (const Row& row : rows) {
    for (auto& bar : first_.bars) bar->ShowWindow(SW_SHOW);
    first_.store.GetLayout();
    first_.store.ApplyBarSettings(row.fullScreen, 0, TRUE, FALSE, FALSE);
    EXPECT_FALSE(first_.Bar(kBarMarket)->IsWindowVisible()) << row.fullScreen;
    EXPECT_FALSE(first_.Bar(kBarMatchReport)->IsWindowVisible()) << row.fullScreen;
    EXPECT_EQ(first_.Bar(kBarFullScreen)->IsWindowVisible() != FALSE, row.fullScreenBar) << row.fullScreen;
    EXPECT_TRUE(first_.Bar(kBarQuick)->IsWindowVisible()) << row.fullScreen;
    // The bar visibility step that follows hides the menu bar in every state.
    EXPECT_FALSE(first_.menuBar.IsVisible()) << row.fullScreen;
  }
}

TEST_F(BarStateStoreTest, QuoteManagerButtonGoesInFrontOf6264) {
  CToolBar* quick = first_.Bar(kBarQuick);
  first_.store.ShowQuoteManagerCommand(TRUE);
  const std::vector<UINT> ids = quick->GetCommandIds();
  const auto at = std::find(ids.begin(), ids.end(), kCmdUpdatePendingSymbols);
  ASSERT_NE(at, ids.end());
  ASSERT_NE(at + 1, ids.end());
  EXPECT_EQ(*(at + 1), kCmdQuickBarAnchor);
  EXPECT_EQ(quick->GetButtonText(kCmdUpdatePendingSymbols), "Quotes");
  first_.store.ShowQuoteManagerCommand(TRUE);
  const std::vector<UINT> again = quick->GetCommandIds();
  EXPECT_EQ(std::count(again.begin(), again.end(), kCmdUpdatePendingSymbols), 1) << "added once";
  first_.store.ShowQuoteManagerCommand(FALSE);
  EXPECT_LT(quick->CommandToIndex(kCmdUpdatePendingSymbols), 0);
  // Without 6264 the button goes at the end.
  quick->RemoveButton(kCmdQuickBarAnchor);
  first_.store.ShowQuoteManagerCommand(TRUE);
  EXPECT_EQ(quick->GetCommandIds().back(), kCmdUpdatePendingSymbols);
}

}  // namespace
