#include "frame/ZRPaneManager.h"
#include "frame/ZRPaneTabbedContainer.h"

#include <gtest/gtest.h>

#include "platform/core/RegistryStore.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"

namespace {

// A frame wired as the main frame wires the manager: its layout gives the workspace what the manager leaves, and
// it records the pane actions it is told of.
class HostFrame : public CWnd {
 public:
  std::unique_ptr<CZRPaneManager> panes;
  CRect workspace;
  std::vector<int> actions;

  void RecalcLayout() {
    CRect client;
    GetClientRect(&client);
    workspace = panes ? panes->Layout(client) : client;
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == XTPWM_DOCKINGPANE_NOTIFY && wParam == XTP_DPN_ACTION) {
      actions.push_back(reinterpret_cast<DockingPaneAction*>(lParam)->action);
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  void OnSize(UINT type, int cx, int cy) override {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
  }
};

// The help panel's stand-in: a window that records the commands it gets.
class HelpContent : public CWnd {
 public:
  std::vector<UINT> commands;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(static_cast<UINT>(wParam));
    return TRUE;
  }
};

class ZRPaneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(MakeFrame(frame)); }
  static bool MakeFrame(HostFrame& f) {
    if (!f.Create("VESKAMainWnd", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, 0))
      return false;
    f.panes = std::make_unique<CZRPaneManager>();
    if (!f.panes->Create(&f, IDC_ZR_PANE_MANAGER)) return false;
    f.panes->SetInitialState();
    f.panes->SetRecalcHandler([&f] { f.RecalcLayout(); });
    f.panes->SetStringLoader(
        [](UINT id) { return id == IDS_ZR_HELP_PANE_TITLE ? std::string("說明") : std::string(); });
    return f.panes->InstallHelpPane(&f, IDS_ZR_HELP_PANE_TITLE) != FALSE;
  }
  int ClientWidth() {
    CRect client;
    frame.GetClientRect(&client);
    return client.Width();
  }
  CZRPaneManager& Panes() { return *frame.panes; }

  HostFrame frame;
};

TEST_F(ZRPaneManagerTest, TheHelpPaneIsInstalledHiddenAtTheLeftEdge) {
  EXPECT_EQ(Panes().GetControlId(), IDC_ZR_PANE_MANAGER);
  EXPECT_FALSE(Panes().Create(&frame)) << "one manager per frame";
  CZRPane* help = Panes().GetHelpPane();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(Panes().FindPane(IDP_ZR_HELP_PANE), help);
  EXPECT_EQ(help->GetTitle(), "說明");
  EXPECT_EQ(help->GetDirection(), dockLeft);
  EXPECT_EQ(help->GetDockSize(), kZRHelpPaneDefaultWidth);
  EXPECT_EQ(help->GetDefaultWidth(), kZRHelpPaneDefaultWidth);
  EXPECT_EQ(help->GetTitleThreshold(), kZRHelpPaneTitleThreshold);
  EXPECT_EQ(help->GetOptions(), xtpPaneNoFloatable);
  EXPECT_EQ(help->GetSelfHide(), 1);
  EXPECT_TRUE(help->IsHidden());
  EXPECT_FALSE(Panes().IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_EQ(frame.workspace.left, CDockingPaneManager::kAutoHideStrip) << "only the help tab shows";
  EXPECT_TRUE(Panes().InstallHelpPane(&frame, IDS_ZR_HELP_PANE_TITLE)) << "a second install keeps the pane";
  EXPECT_EQ(Panes().GetPanes().size(), 1u);

  EXPECT_EQ(Panes().FindPane(6703), nullptr);
  EXPECT_EQ(Panes().FindZRPane(1234), nullptr);
  EXPECT_FALSE(Panes().ShowHelpPane(6703, TRUE));
  EXPECT_FALSE(Panes().IsPaneShown(6703));
}

TEST_F(ZRPaneManagerTest, ShowHelpPaneTogglesAShownPaneAndDocksAHiddenOne) {
  HelpContent content;
  ASSERT_TRUE(content.Create("HelpPanel", "", WS_CHILD, CRect(0, 0, 1, 1), &frame, 337));
  Panes().AttachHelpContent(&content);
  struct Row {
    CDockingPane::State before;
    BOOL show;
    CDockingPane::State after;
  } rows[] = {
      {CDockingPane::stateHidden, TRUE, CDockingPane::stateShown},
      {CDockingPane::stateShown, TRUE, CDockingPane::stateHidden},
      {CDockingPane::stateShown, FALSE, CDockingPane::stateHidden},
      {CDockingPane::stateHidden, FALSE, CDockingPane::stateHidden},
      {CDockingPane::stateClosed, TRUE, CDockingPane::stateShown},
      {CDockingPane::stateClosed, FALSE, CDockingPane::stateClosed},
  };
  for (const Row& row : rows) {
    if (row.before == CDockingPane::stateShown) Panes().ShowPane(IDP_ZR_HELP_PANE);
    if (row.before == CDockingPane::stateHidden) Panes().HidePane(IDP_ZR_HELP_PANE);
    if (row.before == CDockingPane::stateClosed) Panes().ClosePane(IDP_ZR_HELP_PANE);
    EXPECT_TRUE(Panes().ShowHelpPane(IDP_ZR_HELP_PANE, row.show));
    const CZRPane* help = Panes().GetHelpPane();
    EXPECT_EQ(help->GetState(), row.after) << row.before << " show " << row.show;
    const int expectedLeft = row.after == CDockingPane::stateShown   ? kZRHelpPaneDefaultWidth
                             : row.after == CDockingPane::stateHidden ? CDockingPaneManager::kAutoHideStrip
                                                                      : 0;
    EXPECT_EQ(frame.workspace.left, expectedLeft) << row.before << " show " << row.show;
    EXPECT_EQ(content.IsWindowVisible(), row.after == CDockingPane::stateShown) << row.before << " show " << row.show;
  }
}

TEST_F(ZRPaneManagerTest, WebPagesShowTheHelpPaneOnlyWithTheMarker) {
  Panes().ApplyPaneLayout("http://broker.example/help;ZRHELP");
  EXPECT_EQ(Panes().GetPageKind(), kZRPageKindWeb);
  EXPECT_TRUE(Panes().IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_EQ(Panes().GetHelpTab(), kZRHelpWebTab);
  EXPECT_EQ(Panes().GetHelpTabList(), (std::vector<int>{0, 4}));
  EXPECT_FALSE(Panes().GetFocusOnSelect());
  EXPECT_EQ(frame.workspace.left, kZRHelpPaneDefaultWidth);

  Panes().ApplyPaneLayout("http://broker.example/news");
  EXPECT_EQ(Panes().GetPageKind(), kZRPageKindWeb);
  EXPECT_TRUE(Panes().GetHelpPane()->IsHidden());
  EXPECT_EQ(frame.workspace.left, CDockingPaneManager::kAutoHideStrip);
}

TEST_F(ZRPaneManagerTest, OrdinaryPagesFollowTheirShownFlagAndRememberTheTab) {
  // No flag yet: an ordinary page hides a visible help pane and starts on tab 0.
  Panes().ShowPane(IDP_ZR_HELP_PANE);
  Panes().ApplyPaneLayout("page://Quote.kvp");
  EXPECT_EQ(Panes().GetPageKind(), kZRPageKindOrdinary);
  EXPECT_TRUE(Panes().GetHelpPane()->IsHidden());
  EXPECT_EQ(Panes().GetHelpTab(), 0);
  EXPECT_EQ(Panes().GetHelpTabList(), (std::vector<int>{0, 1, 2, 3}));

  // The user wants it on ordinary pages and picks tab 2: the next ordinary page docks it again on tab 2.
  Panes().SetShownFlag(TRUE);
  Panes().SetHelpTabForKind(2);
  Panes().HidePane(IDP_ZR_HELP_PANE);
  Panes().ApplyPaneLayout("not a link at all");
  EXPECT_EQ(Panes().GetPageKind(), kZRPageKindOrdinary);
  EXPECT_TRUE(Panes().IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_EQ(Panes().GetHelpPane()->GetShown(), 1);
  EXPECT_EQ(Panes().GetHelpTab(), 2);

  // Flags of ordinary kinds move together; the web kind keeps its own.
  Panes().ApplyPaneLayout("http://broker.example/x");
  Panes().SetShownFlag(TRUE);
  Panes().ApplyPaneLayout("page://Quote.kvp");
  Panes().SetShownFlag(FALSE);
  bool has = false;
  EXPECT_FALSE(Panes().GetShownFlag(kZRPageKindOrdinary, &has));
  EXPECT_TRUE(has);
  EXPECT_TRUE(Panes().GetShownFlag(kZRPageKindWeb, &has));
  EXPECT_TRUE(has);
  EXPECT_FALSE(Panes().GetShownFlag(7, &has));
  EXPECT_FALSE(has);
  EXPECT_EQ(Panes().GetHelpTabForKind(kZRPageKindOrdinary), 2);

  Panes().SetInitialState();
  EXPECT_EQ(Panes().GetPageKind(), 0);
  EXPECT_TRUE(Panes().GetFocusOnSelect());
  EXPECT_FALSE(Panes().GetShownFlag(kZRPageKindWeb, &has));
  EXPECT_FALSE(has);
}

TEST_F(ZRPaneManagerTest, TheCloseButtonHidesASelfHidingPaneAndTellsTheFrame) {
  HelpContent content;
  ASSERT_TRUE(content.Create("HelpPanel", "", WS_CHILD, CRect(0, 0, 1, 1), &frame, 337));
  Panes().AttachHelpContent(&content);
  Panes().ShowPane(IDP_ZR_HELP_PANE);
  Panes().OnCloseClicked(IDP_ZR_HELP_PANE);
  EXPECT_EQ(frame.actions, (std::vector<int>{xtpPaneActionClosing}));
  EXPECT_TRUE(Panes().GetHelpPane()->IsHidden());
  Panes().OnHelpPaneClosed();
  EXPECT_TRUE(content.commands.empty()) << "a self-hiding pane needs no help from the panel";

  // Self-hide 0: closing is the frame's and the panel's business.
  Panes().SetSelfHide(0);
  Panes().ShowPane(IDP_ZR_HELP_PANE);
  frame.actions.clear();
  Panes().OnCloseClicked(IDP_ZR_HELP_PANE);
  EXPECT_EQ(frame.actions, (std::vector<int>{xtpPaneActionClosing}));
  EXPECT_TRUE(Panes().IsPaneShown(IDP_ZR_HELP_PANE));
  Panes().OnHelpPaneClosed();
  EXPECT_EQ(content.commands, (std::vector<UINT>{kZRHelpPaneClosedCommand}));

  // The hide button belongs to a self-hiding pane only: with self-hide 0 the caption offers none, and a click
  // where it would be does nothing.
  struct HideRow {
    BYTE selfHide;
    bool hides;
  };
  for (const HideRow& row : {HideRow{0, false}, HideRow{1, true}}) {
    SCOPED_TRACE(static_cast<int>(row.selfHide));
    Panes().SetSelfHide(row.selfHide);
    Panes().ShowPane(IDP_ZR_HELP_PANE);
    frame.actions.clear();
    EXPECT_EQ(Panes().GetHelpPane()->ShowsHideButton() != FALSE, row.hides);
    Panes().OnHideClicked(IDP_ZR_HELP_PANE);
    EXPECT_EQ(Panes().GetHelpPane()->IsHidden() != FALSE, row.hides);
    EXPECT_EQ(frame.actions, row.hides ? (std::vector<int>{xtpPaneActionCollapsing, xtpPaneActionCollapsed})
                                       : std::vector<int>{});
  }
}

TEST_F(ZRPaneManagerTest, ThePaneStateRoundTripsThroughTheFramesRegistryKey) {
  TempFolder dir;
  const std::string key = "Software\\Veska\\App\\1\\Setting";
  Panes().EnableDocking(CBRS_ALIGN_ANY);
  CControlBar inspector;
  ASSERT_TRUE(inspector.CreateBar(&frame, 59425, "Inspector", dockRight, 180));
  ASSERT_TRUE(Panes().DockControlBar(&inspector, dockRight));
  Panes().ShowPane(IDP_ZR_HELP_PANE);
  Panes().GetHelpPane()->SetDockSize(260);
  {
    CRegistryStore store(dir / "user.reg");
    ASSERT_TRUE(Panes().SavePaneState(store, key));
    ASSERT_TRUE(store.Save());
  }

  HostFrame other;
  ASSERT_TRUE(MakeFrame(other));
  other.panes->EnableDocking(CBRS_ALIGN_ANY);
  CControlBar otherInspector;
  ASSERT_TRUE(otherInspector.CreateBar(&other, 59425, "Inspector", dockLeft, 50, WS_CHILD));
  ASSERT_TRUE(other.panes->DockControlBar(&otherInspector, dockLeft));
  CRegistryStore reread(dir / "user.reg");
  ASSERT_TRUE(reread.Load());
  EXPECT_FALSE(other.panes->LoadPaneState(reread, "Software\\Veska\\App\\2\\Setting")) << "nothing saved there";
  EXPECT_FALSE(other.panes->IsPaneShown(IDP_ZR_HELP_PANE));
  ASSERT_TRUE(other.panes->LoadPaneState(reread, key));
  EXPECT_TRUE(other.panes->IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_EQ(other.panes->GetHelpPane()->GetDockSize(), 260);
  EXPECT_TRUE(otherInspector.IsBarVisible());
  EXPECT_EQ(otherInspector.GetDockSide(), dockRight);
  EXPECT_EQ(other.panes->SaveState(), Panes().SaveState());
  CRect client;
  other.GetClientRect(&client);
  EXPECT_EQ(other.workspace, CRect(260, 0, client.right - 180, client.bottom));

  // A damaged value is refused and leaves the panes as they are.
  CRegistryStore damaged(dir / "damaged.reg");
  ASSERT_TRUE(damaged.SetValue(key, kZRPaneStateValue, RegValue::Text("DockingPaneState 1\nP 6704 9 1 1\n")));
  EXPECT_FALSE(other.panes->LoadPaneState(damaged, key));
  EXPECT_TRUE(other.panes->IsPaneShown(IDP_ZR_HELP_PANE));
}

TEST_F(ZRPaneManagerTest, WithoutAHelpPaneEveryHelpOperationDoesNothing) {
  CZRPaneManager bare;
  EXPECT_FALSE(bare.Create(nullptr));
  EXPECT_EQ(bare.GetHelpPane(), nullptr);
  EXPECT_FALSE(bare.ShowHelpPane(IDP_ZR_HELP_PANE, TRUE));
  bare.ApplyPaneLayout("http://x/;ZRHELP");
  EXPECT_EQ(bare.GetPageKind(), kZRPageKindWeb) << "the kind is still taken";
  EXPECT_TRUE(bare.GetFocusOnSelect()) << "but nothing else changes";
  EXPECT_TRUE(bare.GetHelpTabList().empty());
  bare.SetSelfHide(0);
  bare.OnHelpPaneClosed();
  bare.ResizeHelpPane(IDP_ZR_HELP_PANE, FALSE, -1);
  bare.RestoreHelpPaneWidth(IDP_ZR_HELP_PANE);
  bare.SetHelpTabs(IDP_ZR_HELP_PANE, kZRPageKindWeb);
  EXPECT_TRUE(bare.GetHelpTabList().empty());
  EXPECT_FALSE(bare.ShowHelpContent(0, "<Menu/>"));
  EXPECT_FALSE(bare.InstallHelpPane(nullptr, IDS_ZR_HELP_PANE_TITLE)) << "no frame to install on";
}

// The help pane's width through collapses and restores, as the panel's arrow asks them (with the panel's own
// width) or another caller does (-1, a width of its own): each row acts on the pane as the rows before left it.
TEST_F(ZRPaneManagerTest, CollapsingKeepsTheWidthThatRestoringGivesBack) {
  CZRPane* help = Panes().GetHelpPane();
  ASSERT_NE(help, nullptr);
  Panes().ResizeHelpPane(IDP_ZR_HELP_PANE, FALSE, -1);
  EXPECT_EQ(help->GetDockSize(), kZRHelpPaneDefaultWidth) << "a hidden pane keeps its width";
  ASSERT_TRUE(Panes().ShowHelpPane(IDP_ZR_HELP_PANE, TRUE));
  struct ResizeRow {
    int id;
    BOOL expanded;
    int width;
    int dragTo;     // the user drags the pane to this width first (0: no drag)
    int widthAfter;
    int threshold;  // the title threshold afterwards
  };
  constexpr int kPanelWidth = kZRHelpPaneDefaultWidth - CDockingPaneManager::kSizerWidth;
  const ResizeRow rows[] = {
      // A restore without a collapse gives the default width (and the collapsed width of a restore).
      {IDP_ZR_HELP_PANE, TRUE, 0, 0, kZRHelpPaneDefaultWidth, kZRHelpPaneTitleThreshold},
      {IDP_ZR_HELP_PANE, FALSE, kPanelWidth, 0, kZRHelpPaneRestoredCollapsedWidth, kZRHelpPaneRestoredCollapsedWidth},
      {IDP_ZR_HELP_PANE, FALSE, kPanelWidth, 0, kZRHelpPaneRestoredCollapsedWidth,
       kZRHelpPaneRestoredCollapsedWidth},  // already narrow
      {IDP_ZR_HELP_PANE, TRUE, 12, 0, kZRHelpPaneDefaultWidth, kZRHelpPaneRestoredCollapsedWidth},
      {IDP_ZR_HELP_PANE, FALSE, -1, 260, kZRHelpPaneRestoredCollapsedWidth, kZRHelpPaneRestoredCollapsedWidth},
      {6703, TRUE, 300, 0, kZRHelpPaneRestoredCollapsedWidth, kZRHelpPaneRestoredCollapsedWidth},  // another pane
      {IDP_ZR_HELP_PANE, TRUE, 12, 0, 260, kZRHelpPaneRestoredCollapsedWidth},  // the width it had
      {IDP_ZR_HELP_PANE, FALSE, 16, 0, 16, 16},  // a width smaller than the remembered one becomes it
      {IDP_ZR_HELP_PANE, TRUE, 16, 0, 260, 16},
  };
  for (const ResizeRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.id << (row.expanded ? " restore " : " collapse ") << row.width);
    if (row.dragTo > 0) Panes().OnPaneDragSized(IDP_ZR_HELP_PANE, row.dragTo);
    Panes().ResizeHelpPane(row.id, row.expanded, row.width);
    EXPECT_EQ(help->GetDockSize(), row.widthAfter);
    EXPECT_EQ(help->GetTitleThreshold(), row.threshold);
    EXPECT_EQ(frame.workspace.left, help->GetPaneRect().right) << "the frame was laid out again";
    // The caption's title shows only while the pane is wider than the threshold: not on the collapsed strip.
    EXPECT_EQ(help->ShowsTitle(help->GetPaneRect().Width()) != FALSE, row.widthAfter > row.threshold);
  }

  // A pane narrower than its default width takes the default width again; a wider one stays.
  Panes().ResizeHelpPane(IDP_ZR_HELP_PANE, FALSE, -1);
  ASSERT_LT(help->GetDockSize(), kZRHelpPaneDefaultWidth);
  Panes().RestoreHelpPaneWidth(6703);
  EXPECT_LT(help->GetDockSize(), kZRHelpPaneDefaultWidth);
  Panes().RestoreHelpPaneWidth(IDP_ZR_HELP_PANE);
  EXPECT_EQ(help->GetDockSize(), kZRHelpPaneDefaultWidth);
  Panes().OnPaneDragSized(IDP_ZR_HELP_PANE, 320);
  Panes().RestoreHelpPaneWidth(IDP_ZR_HELP_PANE);
  EXPECT_EQ(help->GetDockSize(), 320);

  // The tabs of a page kind.
  Panes().SetHelpTabs(IDP_ZR_HELP_PANE, kZRPageKindWeb);
  EXPECT_EQ(Panes().GetHelpTabList(), (std::vector<int>{0, kZRHelpWebTab}));
  Panes().SetHelpTabs(IDP_ZR_HELP_PANE, kZRPageKindOrdinary);
  EXPECT_EQ(Panes().GetHelpTabList(), (std::vector<int>{0, 1, 2, 3}));
  Panes().SetHelpTabs(6703, kZRPageKindWeb);
  EXPECT_EQ(Panes().GetHelpTabList(), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace

namespace zr_pane_objects_test {

// The help pane's container names its close button by strings 62918 and 62919; a pane a page's layout docks
// leaves the focus where it is, one the user brings back takes it once the panel switched focus-on-select on; the
// side's auto-hide strip exists only while the side has a hidden pane.
TEST_F(ZRPaneManagerTest, TheHelpPanesContainerTipsFocusAndStrip) {
  Panes().SetStringLoader([](UINT id) {
    switch (id) {
      case IDS_ZR_PANE_CLOSE_TIP: return std::string("關閉說明");
      case IDS_ZR_PANE_CLOSE_TIP_HIDDEN: return std::string("顯示說明");
      default: return std::string();
    }
  });
  frame.SetForegroundWindow();
  HelpContent content, elsewhere;
  ASSERT_TRUE(content.Create("HelpPanel", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 337));
  ASSERT_TRUE(elsewhere.Create("Workspace", "", WS_CHILD | WS_VISIBLE, CRect(500, 300, 510, 310), &frame, 338));
  Panes().AttachHelpContent(&content);
  elsewhere.SetFocus();
  ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == &elsewhere; }));

  Panes().ApplyPaneLayout("http://broker.example/help;ZRHELP");
  ASSERT_TRUE(Panes().IsPaneShown(IDP_ZR_HELP_PANE));
  SpinFor(50);
  EXPECT_EQ(GetFocusWnd(), &elsewhere) << "a page's layout docks the pane without the focus";
  auto* container = dynamic_cast<CZRPaneTabbedContainer*>(Panes().GetHelpPane()->GetPaneWnd());
  ASSERT_NE(container, nullptr);
  const CPoint close = container->GetCaptionButtonRect(kPaneButtonClose).CenterPoint();
  EXPECT_EQ(container->GetTipTextAt(close), "關閉說明");
  EXPECT_EQ(container->GetCaptionButtonTip(kPaneButtonHide), "自動隱藏") << "the other buttons keep their own";
  container->ShowWindow(SW_HIDE);
  EXPECT_EQ(container->GetCaptionButtonTip(kPaneButtonClose), "顯示說明");
  container->ShowWindow(SW_SHOW);

  // Hidden: its side's strip is made; the user's click on the tab docks it with the focus once asked for.
  Panes().HidePane(IDP_ZR_HELP_PANE);
  CWnd* strip = Panes().GetAutoHideWnd(dockLeft);
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(strip->GetSafeHwnd(), nullptr);
  Panes().SetFocusOnSelect(TRUE);
  Panes().OnTabClicked(IDP_ZR_HELP_PANE);
  ASSERT_TRUE(Panes().IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_TRUE(SpinUntil([&] { return GetFocusWnd() == &content; })) << "selected with the focus";
  ASSERT_NE(Panes().GetAutoHideWnd(dockLeft), nullptr);
  EXPECT_EQ(Panes().GetAutoHideWnd(dockLeft)->GetSafeHwnd(), nullptr) << "no hidden pane: no strip window";
  EXPECT_EQ(frame.workspace.left, kZRHelpPaneDefaultWidth);

  // Collapsing keeps the container's window rectangle; restoring gives its width back.
  Panes().ResizeHelpPane(IDP_ZR_HELP_PANE, FALSE, -1);
  EXPECT_EQ(container->GetSavedRect().Width(), kZRHelpPaneDefaultWidth);
  EXPECT_EQ(Panes().GetHelpPane()->GetDockSize(), kZRHelpPaneCollapsedWidth);
  Panes().ResizeHelpPane(IDP_ZR_HELP_PANE, TRUE, 0);
  EXPECT_EQ(Panes().GetHelpPane()->GetDockSize(), kZRHelpPaneDefaultWidth);
}

}  // namespace zr_pane_objects_test
