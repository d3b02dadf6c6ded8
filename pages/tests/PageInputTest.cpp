// The user's keys and clicks on a page of three frames, as the message loop hands them out: the page window's
// key filter (F10 zoom, Tab cycling, "/" menu, function keys through the active pane, typed text opening the
// symbol entry), the panes' mouse filter while frames or the page set rotate, a press activating its frame,
// and the cursor panes show.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/tools/ToolPaneBase.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Cursor.h"
#include "testsupport/ScopedGlobal.h"

// A pane that keeps the input that reaches it and answers the keys the page window offers it as told.
class CInputPane : public CPaneWnd {
  DECLARE_DYNCREATE(CInputPane, CPaneWnd)
  enum KeyAnswer { kLeave, kTake, kForbid };
  static KeyAnswer keyAnswer;
  struct Got {
    UINT message;
    WPARAM wParam;
    bool operator==(const Got&) const = default;
  };
  std::vector<Got> got;
  // The active pane's tool window holds the mouse capture for a drawing tool.
  static bool toolCapturing;
  CToolPaneBase* GetToolPane() const override {
    if (!toolCapturing) return nullptr;
    tool.SetToolCapture(TRUE);
    return &tool;
  }
  mutable CToolPaneBase tool;

  BOOL OnPaneKeyDown(UINT key, int* allowDefault) override {
    if (keyAnswer == kLeave) return CPaneWnd::OnPaneKeyDown(key, allowDefault);
    *allowDefault = keyAnswer == kForbid ? 0 : 1;
    return keyAnswer == kTake ? TRUE : FALSE;
  }
  bool Received(UINT message) const {
    for (const Got& g : got)
      if (g.message == message) return true;
    return false;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (IsPreTranslated(message)) {
      got.push_back({message, wParam});
      // Kept here: the menu these would open is not what these tests look at.
      if (message == WM_CONTEXTMENU || message == WM_RBUTTONUP) return 0;
    }
    return CPaneWnd::WindowProc(message, wParam, lParam);
  }
};
CInputPane::KeyAnswer CInputPane::keyAnswer = CInputPane::kLeave;
bool CInputPane::toolCapturing = false;

namespace {

constexpr UINT kInputMarker = 2;
// The command F5 posts to the main frame.
constexpr UINT kMainFrameF5Command = 6203;

// Three frames side by side; the third holds an unassigned pane when asked.
std::unique_ptr<CPageData> MakeInputPage(bool unassignedLast) {
  std::unique_ptr<CPageData> page = MakePage({{PM_TICK}, {PM_TICK}, {unassignedLast ? PM_NONE : PM_TICK}});
  const int width = kWidth / 3;
  for (int j = 0; j < 3; ++j) {
    const CRect rect(j * width, 0, j == 2 ? kWidth : (j + 1) * width - 2, kHeight);
    for (auto& pane : page->GetFrame(j)->GetPanes()) pane->SetRect(rect);
  }
  page->SetSize(CSize(kWidth, kHeight));
  page->SetName("P");
  return page;
}

class PageInputTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    keyBoardType_.emplace(g_pSysParam, &CSysParam::GetKeyBoardType, &CSysParam::SetKeyBoardType);
    ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CInputPane)));
  }
  void TearDown() override {
    if (view != nullptr) view->DestroyWindow();
    ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd)));
    CInputPane::keyAnswer = CInputPane::kLeave;
    CInputPane::toolCapturing = false;
    keyBoardType_.reset();
    PageWindowTestBase::TearDown();
  }
  void OpenPage(bool unassignedLast = false) {
    CMultiPageData set;
    set.InsertPage(-1, MakeInputPage(unassignedLast));
    doc.ReplacePageSet(set);
    view = new CPageViewWnd;
    ASSERT_TRUE(view->Create(std::string(), "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth + 28, kHeight), &main,
                             1, &doc));
    ASSERT_TRUE(view->BuildPages());
    ASSERT_EQ(view->GetPaneFrameCount(), 3);
  }
  CInputPane* Pane(int frame) const { return dynamic_cast<CInputPane*>(view->GetPaneFrame(frame)->GetCurPane()); }
  int ActiveIndex() const { return view->GetPaneFrameIndex(view->GetActivePaneFrame()); }
  // Waits until everything posted so far was handled: the windows share one queue, so a marker posted to the
  // main frame arrives after it.
  void Drain() {
    main.PostMessage(WM_COMMAND, kInputMarker, 0);
    ASSERT_TRUE(SpinUntil([&] { return !main.commands.empty() && main.commands.back() == kInputMarker; }));
    main.commands.pop_back();
  }
  // A message posted to a window, as input from the queue; returns once it was handled.
  void PostInput(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam) {
    target->PostMessage(message, wParam, lParam);
    Drain();
  }

  CkvDoc doc;
  CPageViewWnd* view = nullptr;
  std::optional<ScopedSetting<BOOL>> keyBoardType_;  // the system parameters' keyboard type as the test found it
};

TEST_F(PageInputTest, KeysOnTheActivePaneGoThroughThePageWindowsFilter) {
  struct Row {
    const char* name;
    int keyboardType;
    UINT vk;
    BYTE flags;
    CInputPane::KeyAnswer answer;
    BOOL zoomedBefore;
    int active;         // the active frame after (frame 0 is active before)
    BOOL zoomed;        // a frame is zoomed after
    bool menu;          // the active pane got WM_CONTEXTMENU from the page window
    std::vector<std::string> entries;
    std::vector<UINT> mainCommands;
    int paneGotKey;     // the key-down reached the active pane (1) or not (0); -1: Qt may take it for the focus
    int autoPlayStops;
    bool toolCapturing = false;  // a drawing tool holds the capture in the active pane
  };
  const Row rows[] = {
      {"F10 zooms", 1, VK_F10, 0, CInputPane::kLeave, FALSE, 0, TRUE, false, {}, {}, 0, 0},
      {"F10 with keyboard type 0", 0, VK_F10, 0, CInputPane::kLeave, FALSE, 0, FALSE, false, {}, {}, 0, 0},
      {"F10 taken by the pane", 2, VK_F10, 0, CInputPane::kTake, FALSE, 0, FALSE, false, {}, {}, 0, 0},
      {"Tab", 0, VK_TAB, 0, CInputPane::kLeave, FALSE, 1, FALSE, false, {}, {}, 0, 1},
      {"Shift+Tab wraps back", 0, VK_TAB, FSHIFT, CInputPane::kLeave, FALSE, 2, FALSE, false, {}, {}, 0, 1},
      {"Tab while zoomed", 0, VK_TAB, 0, CInputPane::kLeave, TRUE, 0, TRUE, false, {}, {}, -1, 1},
      {"Tab with a capturing tool", 0, VK_TAB, 0, CInputPane::kLeave, FALSE, 0, FALSE, false, {}, {}, -1, 1, true},
      {"slash opens the menu", 1, VK_OEM_2, 0, CInputPane::kLeave, FALSE, 0, FALSE, true, {}, {}, 0, 1},
      {"a letter opens the symbol entry", 1, 'A', 0, CInputPane::kLeave, FALSE, 0, FALSE, false, {"a"}, {}, 1, 1},
      {"a digit too, any keyboard", 0, '5', 0, CInputPane::kLeave, FALSE, 0, FALSE, false, {"5"}, {}, 1, 1},
      {"F5 to the main frame", 1, VK_F5, 0, CInputPane::kLeave, FALSE, 0, FALSE, false, {}, {kMainFrameF5Command}, 0, 1},
      {"F5 taken by the pane", 1, VK_F5, 0, CInputPane::kTake, FALSE, 0, FALSE, false, {}, {}, 0, 1},
      {"F5 the pane forbids", 1, VK_F5, 0, CInputPane::kForbid, FALSE, 0, FALSE, false, {}, {}, 1, 1},
      {"F5 with keyboard type 0", 0, VK_F5, 0, CInputPane::kLeave, FALSE, 0, FALSE, false, {}, {}, 1, 1},
      {"F6 keeps auto-play", 1, VK_F6, 0, CInputPane::kLeave, FALSE, 0, FALSE, false, {}, {}, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    OpenPage();
    g_pSysParam->SetKeyBoardType(r.keyboardType);
    CInputPane::keyAnswer = r.answer;
    CInputPane::toolCapturing = r.toolCapturing;
    if (r.zoomedBefore) {
      ASSERT_TRUE(view->ZoomActiveFrame(TRUE));
    }
    main.autoPlayStops = 0;
    main.entries.clear();
    main.commands.clear();
    CInputPane* pane = Pane(0);
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(SendKeyToWindow(pane, r.vk, r.flags));
    Drain();
    EXPECT_EQ(ActiveIndex(), r.active);
    EXPECT_EQ(view->IsZoomed(), r.zoomed);
    EXPECT_EQ(pane->Received(WM_CONTEXTMENU), r.menu);
    if (r.menu) {
      const CInputPane::Got expected{WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view->GetSafeHwnd())};
      EXPECT_EQ(pane->got.back(), expected);
    }
    EXPECT_EQ(main.entries, r.entries);
    EXPECT_EQ(main.commands, r.mainCommands);
    if (r.paneGotKey >= 0) {
      EXPECT_EQ(pane->Received(WM_KEYDOWN), r.paneGotKey == 1);
    }
    EXPECT_FALSE(pane->Received(WM_CHAR)) << "typed text never reaches a pane that is not a user pane";
    EXPECT_EQ(main.autoPlayStops, r.autoPlayStops);
    view->DestroyWindow();
    view = nullptr;
  }
}

TEST_F(PageInputTest, ClicksActivateTheirFrameAndAreSwallowedWhileFramesOrPagesRotate) {
  enum Rotation { kNone, kFrame, kPageSet };
  struct Row {
    const char* name;
    int frame;  // the frame clicked (frame 0 is active before)
    UINT message;
    Rotation rotation;
    bool paneGets;
    int active;
  };
  const Row rows[] = {
      {"left press", 1, WM_LBUTTONDOWN, kNone, true, 1},
      {"right press", 2, WM_RBUTTONDOWN, kNone, true, 2},
      {"right double click", 1, WM_RBUTTONDBLCLK, kNone, true, 1},
      {"left double click", 2, WM_LBUTTONDBLCLK, kNone, true, 2},
      {"right release activates nothing", 1, WM_RBUTTONUP, kNone, true, 0},
      {"context menu", 1, WM_CONTEXTMENU, kNone, true, 0},
      {"right press, frame rotating", 1, WM_RBUTTONDOWN, kFrame, false, 0},
      {"right release, frame rotating", 1, WM_RBUTTONUP, kFrame, false, 0},
      {"double click, frame rotating", 1, WM_LBUTTONDBLCLK, kFrame, false, 0},
      {"context menu, frame rotating", 1, WM_CONTEXTMENU, kFrame, false, 0},
      {"left press, frame rotating", 1, WM_LBUTTONDOWN, kFrame, true, 1},
      {"right press, page set rotating", 2, WM_RBUTTONDOWN, kPageSet, false, 0},
      {"right release, page set rotating", 2, WM_RBUTTONUP, kPageSet, false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    OpenPage();
    if (r.rotation == kFrame) view->GetPaneFrame(r.frame)->GetPaneSet()->SetRotate(TRUE);
    if (r.rotation == kPageSet) doc.GetMultiPageData()->SetRotate(TRUE);
    CInputPane* pane = Pane(r.frame);
    ASSERT_NE(pane, nullptr);
    PostInput(pane, r.message, r.message == WM_CONTEXTMENU ? 0 : MK_RBUTTON, MAKELPARAM(4, 4));
    EXPECT_EQ(pane->Received(r.message), r.paneGets);
    EXPECT_EQ(ActiveIndex(), r.active);
    view->DestroyWindow();
    view = nullptr;
  }
}

TEST_F(PageInputTest, AnUnassignedPaneLeavesTheLeftButtonToItselfButTheRightButtonActivates) {
  OpenPage(true);
  CPaneWnd* unassigned = view->GetPaneFrame(2)->GetCurPane();
  ASSERT_NE(unassigned, nullptr);
  PostInput(unassigned, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  EXPECT_EQ(ActiveIndex(), 0);
  PostInput(unassigned, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
  EXPECT_EQ(ActiveIndex(), 0);
  PostInput(unassigned, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
  EXPECT_EQ(ActiveIndex(), 2);
}

TEST_F(PageInputTest, PanesShowTheArrowWhileNoLinkDialogRuns) {
  OpenPage();
  HCURSOR cursor = nullptr;
  EXPECT_FALSE(view->GetLinkCursor(&cursor));
  EXPECT_FALSE(Pane(1)->GetPageCursor(&cursor));
  SetCursor(LoadCursor(nullptr, IDC_WAIT));
  EXPECT_EQ(Pane(1)->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(Pane(1)->GetSafeHwnd()),
                                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            TRUE);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

}  // namespace
