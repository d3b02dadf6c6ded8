// The status bar's trade buttons on real offscreen windows, driven by the trade-pane manager's own calls: which
// buttons exist and are enabled by the manager's pane kinds, where their panes go, the chooser's caption and
// menu, the toggles, putting the buttons away and bringing them back, and the two window buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/FrameServiceIds.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrameIds.h"
#include "frame/RIZavirPane.h"
#include "frame/TradePaneManager.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"

namespace {

// Each test gets its own host window, status bar and trade-pane manager. The lambdas handed to the
// bar capture the fixture, so clicked_ and actReportStyle_ are the two ends a test works with: the
// bar reports clicks into the first and reads its report style from the second.
class TradeButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Switched on before any window is created and off again in TearDown, so the setting does not
    // leak into other tests.
    SetModalResponderRequired(true);
    ASSERT_TRUE(host_.Create("TradeButtonsHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 300),
                             nullptr, 0));
    StatusBarSources sources;
    // Texts show the string id that was asked for: 5077 loads as "<5077>". A caption check
    // therefore proves which resource was used, without any resource file.
    sources.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    sources.tradeButtonClicked = [this](UINT pane) { clicked_.push_back(pane); };
    // Read from the member at each call, so a test can change the style between two idle updates
    // of the same bar.
    sources.actReportStyle = [this] { return actReportStyle_; };
    bar_.SetSources(std::move(sources));
    ASSERT_TRUE(bar_.Create(&host_, 2, WS_CHILD | WS_VISIBLE, kStatusBarId));
    bar_.MoveWindow(0, 270, 1200, 24);
    // The docking panes belong to the host window, not to the bar; the bar is only told of the
    // manager when a test calls AddTradePanes.
    ASSERT_TRUE(manager_.InstallDockingPanes(&host_));
  }
  void TearDown() override {
    // The chooser test installs a responder that refers to a local vector of its body. It is
    // dropped here so that no later menu calls it after that vector is gone.
    CMenu::SetTrackResponder({});
    // The child bar goes before its parent host, while the manager and the click record it may
    // refer to still exist.
    bar_.DestroyWindow();
    host_.DestroyWindow();
    SetModalResponderRequired(false);
  }
  // Looks up the ids in the order the panes should have, so a correctly ordered bar yields 0, 1, 2
  // and so on; a misplaced pane breaks the sequence.
  std::vector<UINT> PaneIds() const {
    std::vector<UINT> ids;
    for (UINT id : {kPaneTabs, 0u, kPaneTradeBook, kPaneTradeButtons, kPaneActReport, kPaneLogin, kPaneData, kPaneClock})
      ids.push_back(static_cast<UINT>(bar_.CommandToIndex(id)));
    return ids;
  }

  CWnd host_;
  CKVStatusBar bar_;
  CTradePaneManager manager_;
  std::vector<UINT> clicked_;
  int actReportStyle_ = 0;
};

TEST_F(TradeButtonsTest, TheManagersPaneKindsDecideWhichButtonsExistAndAreEnabled) {
  // The chooser needs at least two panes besides the report pane, the toggle at least one, and the
  // report toggle needs the report pane. So {1, 1, 2} has all three, while {2} enables the report
  // toggle alone.
  const struct {
    const char* name;
    std::vector<int> kinds;  // panes 1, 2, ... of these kinds
    bool chooser;
    BOOL toggle;
    BOOL report;
  } cases[] = {
      {"no panes", {}, false, FALSE, FALSE},
      {"one order pane", {1}, false, TRUE, FALSE},
      {"a report pane only", {2}, false, FALSE, TRUE},
      {"order and strategy panes", {1, 3}, true, TRUE, FALSE},
      {"two order panes and the report pane", {1, 1, 2}, true, TRUE, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager for each case, since panes added for one row would otherwise count in the
    // next.
    CTradePaneManager manager;
    ASSERT_TRUE(manager.InstallDockingPanes(&host_));
    // Kind 2 takes the fixed report pane id, the others 100 plus their position: {1, 1, 2} becomes
    // 100, 101 and kReportPaneId.
    for (size_t i = 0; i < c.kinds.size(); ++i)
      ASSERT_TRUE(manager.AddPane(c.kinds[i] == 2 ? CTradePaneManager::kReportPaneId : 100 + static_cast<int>(i),
                                  c.kinds[i], StrFormat("Svc%zu", i)));
    CRIZavirPane group(&manager);
    ASSERT_TRUE(group.Create(&bar_, kPaneTradeButtons, [](UINT id) { return StrFormat("<%u>", id); }));
    EXPECT_EQ(group.GetChooser() != nullptr, c.chooser);
    EXPECT_EQ(group.GetToggle()->IsWindowEnabled(), c.toggle);
    EXPECT_EQ(group.GetReportToggle()->IsWindowEnabled(), c.report);
    // Checked in every row, so both captions are loaded even while their buttons are disabled.
    EXPECT_EQ(group.GetToggle()->GetWindowText(), "<37009>");
    EXPECT_EQ(group.GetReportToggle()->GetWindowText(), "<57880>");
    // Disabled buttons take no width. One order pane gives the toggle's width alone; two order
    // panes with the report pane give the sum of all three.
    const int width = (c.chooser && c.toggle ? group.GetButtonWidth(kTradePaneChooserId) : 0) +
                      (c.toggle ? group.GetButtonWidth(kTradePaneToggleId) : 0) +
                      (c.report ? group.GetButtonWidth(kTradeReportToggleId) : 0);
    EXPECT_EQ(group.GetEnabledWidth(), width);
    // The window is destroyed while the case's manager, which the group points to, is still alive.
    group.DestroyWindow();
  }
}

TEST_F(TradeButtonsTest, ThePanesComeBeforeTheLoginIndicatorAndTheWindowButtonsTellTheFrameManager) {
  ASSERT_TRUE(manager_.AddPane(101, CTradePaneManager::kKindOrder, "Futures"));
  ASSERT_TRUE(manager_.AddPane(102, CTradePaneManager::kKindWebPage, "Stocks"));
  ASSERT_TRUE(manager_.AddPane(CTradePaneManager::kReportPaneId, CTradePaneManager::kKindReport, "Reports"));
  // Taken before the panes are added. Three panes go in ahead of the login indicator, so its index
  // moves from 2 to 5.
  const int loginBefore = bar_.CommandToIndex(kPaneLogin);
  ASSERT_TRUE(bar_.AddTradePanes(&manager_));
  EXPECT_EQ(PaneIds(), (std::vector<UINT>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(bar_.CommandToIndex(kPaneLogin), loginBefore + 3);
  EXPECT_EQ(bar_.GetPaneWidth(bar_.CommandToIndex(kPaneTradeButtons)), bar_.GetTradeButtons()->GetEnabledWidth());
  EXPECT_EQ(bar_.GetPaneTip(bar_.CommandToIndex(kPaneTradeBook)), "<5077>");
  EXPECT_TRUE(bar_.AddTradePanes(&manager_)) << "a second call adds nothing";
  EXPECT_EQ(bar_.CommandToIndex(kPaneLogin), loginBefore + 3);

  ASSERT_NE(bar_.GetTradeBookButton(), nullptr);
  ASSERT_NE(bar_.GetActReportButton(), nullptr);
  EXPECT_TRUE(bar_.GetTradeBookButton()->ClickAsUser());
  EXPECT_TRUE(bar_.GetActReportButton()->ClickAsUser());
  // Both clicks travel through the tradeButtonClicked source, which passes on the pane id in the
  // order of the clicks.
  EXPECT_EQ(clicked_, (std::vector<UINT>{kPaneTradeBook, kPaneActReport}));
  bar_.DestroyTradeButtons();
  EXPECT_EQ(bar_.GetTradeButtons(), nullptr);
}

TEST_F(TradeButtonsTest, TheIdleUpdateEnablesTheGroupWithItsManagerAndTheReportButtonByTheReportStyle) {
  // A null manager is accepted: the panes are still added, but the group's pane must then stay
  // disabled whatever the report style is.
  ASSERT_TRUE(bar_.AddTradePanes(nullptr));
  const int group = bar_.CommandToIndex(kPaneTradeButtons);
  const int report = bar_.CommandToIndex(kPaneActReport);
  // Styles 0 and 1 leave the report button disabled; the tested styles from 2 up enable both the
  // pane and the button in it.
  const struct {
    int style;
    BOOL enabled;
  } styles[] = {{0, FALSE}, {1, FALSE}, {2, TRUE}, {3, TRUE}, {6, TRUE}};
  for (const auto& s : styles) {
    actReportStyle_ = s.style;
    // Sent by hand because the test runs no message loop whose idle phase would send it.
    bar_.SendMessage(WM_IDLEUPDATECMDUI, 1, 0);
    EXPECT_EQ(bar_.IsPaneEnabled(report), s.enabled) << s.style;
    EXPECT_EQ(bar_.GetActReportButton()->IsWindowEnabled(), s.enabled) << s.style;
    EXPECT_FALSE(bar_.IsPaneEnabled(group)) << "a group without a trade-pane manager";
  }
  bar_.DestroyTradeButtons();
  // The second bar has a manager but no actReportStyle source, the reverse of the first. The
  // manager holds no panes here, so its mere presence enables the group's pane.
  CKVStatusBar second;
  StatusBarSources sources;
  sources.loadString = [](UINT id) { return StrFormat("<%u>", id); };
  second.SetSources(std::move(sources));
  ASSERT_TRUE(second.Create(&host_, 2, WS_CHILD | WS_VISIBLE, kStatusBarId + 1));
  ASSERT_TRUE(second.AddTradePanes(&manager_));
  second.SendMessage(WM_IDLEUPDATECMDUI, 1, 0);
  EXPECT_TRUE(second.IsPaneEnabled(second.CommandToIndex(kPaneTradeButtons)));
  EXPECT_FALSE(second.IsPaneEnabled(second.CommandToIndex(kPaneActReport))) << "no report style";
  // The bar is a local object, so its window is closed here rather than left for the host's
  // destruction in TearDown.
  second.DestroyWindow();
}

TEST_F(TradeButtonsTest, TheChooserMakesAnotherPaneCurrentAndTheTogglesShowAndHideThePanes) {
  ASSERT_TRUE(manager_.AddPane(101, CTradePaneManager::kKindOrder, "Futures"));
  ASSERT_TRUE(manager_.AddPane(102, CTradePaneManager::kKindWebPage, "Stocks"));
  ASSERT_TRUE(manager_.AddPane(CTradePaneManager::kReportPaneId, CTradePaneManager::kKindReport, "Reports"));
  ASSERT_TRUE(bar_.AddTradePanes(&manager_));
  CRIZavirPane* group = bar_.GetTradeButtons();
  ASSERT_NE(group->GetChooser(), nullptr);
  // The first pane added is the current one, and the caption is its name between spaces and an
  // arrow.
  EXPECT_EQ(group->GetChooser()->GetWindowText(), " Futures ▼ ");

  std::vector<std::string> offered;
  // Plays the user at the menu: records the text of each item, then answers with 102, the id of
  // the pane to choose.
  CMenu::SetTrackResponder([&offered](const CMenu& menu) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetItem(i)->text);
    return 102;
  });
  // Pane 101 has to be showing first, or the switch to 102 would have nothing to hide.
  manager_.ShowPane(101, TRUE);
  EXPECT_TRUE(group->GetChooser()->ClickAsUser());
  // A heading and a separator with empty text come first, then the panes. The report pane is not
  // offered, as it has its own toggle.
  EXPECT_EQ(offered, (std::vector<std::string>{"<37007>", "", "Futures", "Stocks"}));
  EXPECT_EQ(manager_.GetCurrentPaneId(), 102);
  EXPECT_FALSE(manager_.IsTradePaneShown(101)) << "the pane left is hidden";
  EXPECT_TRUE(manager_.IsTradePaneShown(102)) << "the chosen pane is shown";
  EXPECT_EQ(group->GetChooser()->GetWindowText(), " Stocks ▼ ");

  EXPECT_TRUE(group->GetToggle()->ClickAsUser());
  EXPECT_FALSE(manager_.IsTradePaneShown(102));
  // The bar's own call flips the same state as the button: the click hid pane 102, this shows it
  // again.
  bar_.ToggleTradePane(0);
  EXPECT_TRUE(manager_.IsTradePaneShown(102));
  EXPECT_TRUE(group->GetReportToggle()->ClickAsUser());
  EXPECT_TRUE(manager_.IsTradePaneShown(CTradePaneManager::kReportPaneId));
  bar_.ToggleSecondTradePane();
  EXPECT_FALSE(manager_.IsTradePaneShown(CTradePaneManager::kReportPaneId));
  BOOL hidden = FALSE;
  // Asking changes nothing: it returns the dock side and writes the hidden state, TRUE here
  // because the report pane was hidden just before.
  EXPECT_EQ(group->ShowPane(kShowPaneAsk, kWhichReportPane, &hidden), CTradePaneManager::kDockBottom);
  EXPECT_TRUE(hidden);
}

TEST_F(TradeButtonsTest, PuttingThePanesAwayHidesThemAndBringingThemBackRestoresWhatWasShown) {
  ASSERT_TRUE(manager_.AddPane(101, CTradePaneManager::kKindOrder, "Futures"));
  ASSERT_TRUE(manager_.AddPane(CTradePaneManager::kReportPaneId, CTradePaneManager::kKindReport, "Reports"));
  ASSERT_TRUE(bar_.AddTradePanes(&manager_));
  const int pane = bar_.CommandToIndex(kPaneTradeButtons);
  const int fullWidth = bar_.GetPaneWidth(pane);
  manager_.ShowPane(101, TRUE);  // the report pane stays hidden
  manager_.SetStoredDockSide(TRUE, 1);

  bar_.ShorEvoruPanes(FALSE, kTradeSideAll, FALSE);
  EXPECT_FALSE(bar_.IsTradePanesShown());
  // The pane stays in the bar with zero width, so the index taken earlier remains valid.
  EXPECT_EQ(bar_.GetPaneWidth(pane), 0);
  EXPECT_FALSE(manager_.IsTradePaneShown(101));
  EXPECT_EQ(manager_.GetStoredDockSide(TRUE), CTradePaneManager::kDockBottom);

  bar_.ShorEvoruPanes(TRUE, kTradeSideAll, FALSE);
  EXPECT_TRUE(bar_.IsTradePanesShown());
  EXPECT_EQ(bar_.GetPaneWidth(pane), fullWidth);
  EXPECT_TRUE(manager_.IsTradePaneShown(101)) << "shown before it was put away";
  EXPECT_FALSE(manager_.IsTradePaneShown(CTradePaneManager::kReportPaneId)) << "hidden before it was put away";

  // One side only: the report button hides, the pane narrows by its width less five.
  const int reportWidth = bar_.GetTradeButtons()->GetButtonWidth(kTradeReportToggleId);
  bar_.ShorEvoruPanes(FALSE, kTradeSideReport, FALSE);
  EXPECT_FALSE(bar_.GetTradeButtons()->GetReportToggle()->IsWindowEnabled());
  // Unlike kTradeSideAll, which narrows the pane to 0, putting one side away keeps room for the
  // remaining button.
  EXPECT_EQ(bar_.GetPaneWidth(pane), fullWidth - reportWidth - kTradeButtonsHideShrink);
}

}  // namespace
