// The drawing-tool manager of a main frame and the windows that host drawing tools, on real offscreen windows:
// tool switches heard by attached hosts, the inspector's end, attachment by activity and usability, hosts and
// managers going in either order, tool-change announcements to the frame's windows, and a pane's tool host
// shown for the inspector.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tests/TypedTool.h"
#include "pages/tools/BaseTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"

namespace {

// A tool host that keeps what its manager tells it; it takes the tool types it is given.
class RecordingToolPane : public CToolPaneBase {
 public:
  BOOL IsToolUsable(int type) const override { return type != unusable ? TRUE : FALSE; }
  int OnToolMouse(UINT message, WPARAM, LPARAM) override {
    messages.push_back(message);
    return takesMessages ? 1 : 0;
  }
  void OnToolChanged(int oldType, int newType) override { changes.emplace_back(oldType, newType); }
  void OnToolEnded(int type) override { ended.push_back(type); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CANCELMODE) ++cancels;
    return CToolPaneBase::WindowProc(message, wParam, lParam);
  }
  int unusable = -1;
  int cancels = 0;
  bool takesMessages = true;
  std::vector<UINT> messages;
  std::vector<std::pair<int, int>> changes;
  std::vector<int> ended;
};

// A main frame that keeps the messages sent to its windows and its inspector calls.
class ToolMainFrame : public CWnd, public IPaneMainFrame {
 public:
  CColorSet* GetFrameColorSet() const override { return nullptr; }
  void SendToDescendants(UINT message, WPARAM wParam, LPARAM lParam) override {
    broadcast.push_back({message, reinterpret_cast<const char*>(wParam), lParam});
  }
  void HideInspector(BOOL flag) override { inspector.push_back(flag); }
  struct Sent {
    UINT message;
    std::string key;
    LPARAM from;
  };
  std::vector<Sent> broadcast;
  std::vector<BOOL> inspector;
  std::vector<std::pair<WPARAM, LPARAM>> childCommands;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PANE_CHILD_CMD) childCommands.emplace_back(wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ToolMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(main.Create(std::string(), "main", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(host.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &main, 1));
    mgr = main.GetToolMgr();
    ASSERT_NE(mgr, nullptr);
    // What the main frame's creation does: the manager learns its frame. This unit test of the manager hands it
    // no factory table, so the frame has no tools but those a case registers.
    ASSERT_TRUE(mgr->CreateTools(&main));
  }
  void TearDown() override { main.DestroyWindow(); }
  ToolMainFrame main;
  RecordingToolPane host;
  CToolMgr* mgr = nullptr;
};

TEST_F(ToolMgrTest, AttachedHostsHearToolSwitchesAndTakeToolMessages) {
  mgr->RegisterTool(4, std::make_shared<TypedTool>(4));
  EXPECT_FALSE(mgr->DispatchToolMessage(&host, WM_LBUTTONDOWN, 0, 0)) << "no current tool";
  host.SetToolActive(TRUE);
  host.SetToolActive(TRUE);
  EXPECT_EQ(mgr->GetAttachedCount(), 1);
  ASSERT_TRUE(mgr->SetCurToolType(4));
  EXPECT_EQ(mgr->GetCurToolType(), 4);
  EXPECT_EQ(host.changes, (std::vector<std::pair<int, int>>{{0, 4}}));
  EXPECT_TRUE(mgr->DispatchToolMessage(&host, WM_LBUTTONDOWN, 0, 0));
  host.takesMessages = false;
  EXPECT_FALSE(mgr->DispatchToolMessage(&host, WM_MOUSEMOVE, 0, 0));
  EXPECT_FALSE(mgr->DispatchToolMessage(&main, WM_LBUTTONDOWN, 0, 0)) << "no attached host there";
  EXPECT_EQ(host.messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_MOUSEMOVE}));

  // Inactive, the host is detached and hears nothing more.
  host.SetToolActive(FALSE);
  EXPECT_FALSE(mgr->IsAttached(&host));
  mgr->SetCurToolType(0);
  EXPECT_EQ(host.changes.size(), 1u);
}

TEST_F(ToolMgrTest, AHostThatCannotUseTheCurrentToolIsNotAttached) {
  host.unusable = 7;
  mgr->SetCurToolType(7);
  host.SetToolActive(TRUE);
  EXPECT_FALSE(mgr->IsAttached(&host));
  mgr->SetCurToolType(3);
  host.SetToolActive(TRUE);
  EXPECT_TRUE(mgr->IsAttached(&host));
}

TEST_F(ToolMgrTest, EndingTheInspectorClosesTheFramesInspectorBarWithoutACaptureAndOtherToolsDoNot) {
  auto inspector = std::make_shared<TypedTool>(kToolTypeInspector);
  mgr->RegisterTool(std::make_shared<TypedTool>(5));
  mgr->RegisterTool(inspector);
  mgr->SetCurToolType(5);
  mgr->EndCurTool(&host);
  EXPECT_TRUE(main.inspector.empty());
  mgr->SetCurToolType(kToolTypeInspector);
  host.ActivateTools();
  ASSERT_EQ(mgr->GetCurPane(), &host);
  mgr->EndCurTool(&host);
  EXPECT_EQ(main.inspector, std::vector<BOOL>{FALSE}) << "closed though the host holds no capture";
  EXPECT_EQ(inspector->captureEnds, 0);
  EXPECT_EQ(mgr->GetCurPane(), nullptr) << "the tool is released";
  EXPECT_EQ(host.ended, (std::vector<int>{5, kToolTypeInspector}));
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeInspector) << "ending a tool on a host keeps the type current";
}

TEST_F(ToolMgrTest, HostsAndManagersMayGoInEitherOrder) {
  {
    RecordingToolPane second;
    ASSERT_TRUE(second.Create(std::string(), std::string(), WS_CHILD, CRect(0, 0, 10, 10), &main, 2));
    second.SetToolActive(TRUE);
    mgr->SetCurPane(&second);
    EXPECT_EQ(mgr->GetAttachedCount(), 1);
  }
  EXPECT_EQ(mgr->GetAttachedCount(), 0);
  EXPECT_EQ(mgr->GetCurPane(), nullptr);
  // A host the current tool was activated on without being attached: its window going away lets it go too.
  mgr->RegisterTool(std::make_shared<TypedTool>(4));
  ASSERT_TRUE(mgr->SetCurToolType(4));
  {
    RecordingToolPane unattached;
    ASSERT_TRUE(unattached.Create(std::string(), std::string(), WS_CHILD, CRect(0, 0, 10, 10), &main, 3));
    unattached.ActivateTools();
    ASSERT_EQ(mgr->GetCurPane(), &unattached);
    ASSERT_FALSE(mgr->IsAttached(&unattached));
    unattached.DestroyWindow();
  }
  EXPECT_EQ(mgr->GetCurPane(), nullptr);

  auto own = std::make_unique<CToolMgr>();
  auto lone = std::make_unique<RecordingToolPane>();
  own->AttachToolPane(lone.get(), TRUE);
  own.reset();
  // The host forgot the manager that went first: attaching it elsewhere and destroying it reach only the live one.
  CToolMgr other;
  other.AttachToolPane(lone.get(), TRUE);
  EXPECT_TRUE(other.IsAttached(lone.get()));
  lone.reset();
  EXPECT_EQ(other.GetAttachedCount(), 0);
}

TEST_F(ToolMgrTest, ToolChangesAreAnnouncedToTheFramesWindows) {
  host.BroadcastToolChange("2330.TW");
  ASSERT_EQ(main.broadcast.size(), 1u);
  EXPECT_EQ(main.broadcast[0].message, WM_PANE_SYNC_SYMBOL);
  EXPECT_EQ(main.broadcast[0].key, "2330.TW");
  EXPECT_EQ(main.broadcast[0].from, reinterpret_cast<LPARAM>(&host));
}

// A pane whose chart area hosts drawing tools.
class ToolHostPane : public CPaneWnd {
  DECLARE_DYNCREATE(ToolHostPane, CPaneWnd)
  CToolPaneBase* GetToolPane() const override { return const_cast<RecordingToolPane*>(&area); }
  RecordingToolPane area;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override {
    if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
    return area.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), this, 1) ? 0 : -1;
  }
};

TEST_F(ToolMgrTest, APanesToolHostShownForTheInspectorTakesItAgain) {
  ToolHostPane pane;
  ASSERT_TRUE(pane.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 80), &main, 3));
  mgr->RegisterTool(kToolTypeInspector, std::make_shared<TypedTool>(kToolTypeInspector));
  mgr->SetCurToolType(kToolTypeInspector);
  pane.ShowToolPane(TRUE);
  const MSG keyDown{nullptr, WM_KEYDOWN, 'A', 0};
  const MSG click{nullptr, WM_LBUTTONDOWN, 0, 0};
  EXPECT_TRUE(mgr->IsAttached(&pane.area));
  EXPECT_EQ(pane.area.ended, std::vector<int>{kToolTypeInspector});
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeInspector);
  EXPECT_EQ(main.childCommands, (std::vector<std::pair<WPARAM, LPARAM>>{{kToolTypeInspector, 1}}));
  // Ending the inspector on the host closes the frame's inspector bar, though the host held no capture.
  EXPECT_EQ(main.inspector, std::vector<BOOL>{FALSE});
  EXPECT_TRUE(pane.IsToolKeyMessage(&keyDown));
  EXPECT_FALSE(pane.IsToolKeyMessage(&click));

  // Hidden while the inspector is current: the frame hides its inspector bar.
  pane.ShowToolPane(FALSE);
  EXPECT_FALSE(mgr->IsAttached(&pane.area));
  EXPECT_EQ(main.inspector, (std::vector<BOOL>{FALSE, TRUE}));
  mgr->SetCurToolType(kToolTypeNone);
  EXPECT_FALSE(pane.IsToolKeyMessage(&keyDown));
  // A cancelled mouse mode reaches the host.
  pane.SendMessage(WM_CANCELMODE, 0, 0);
  EXPECT_EQ(pane.area.cancels, 1);
  pane.DestroyWindow();
}

}  // namespace
