// Windows without drawing tools: a click ends the pane's tool operation and then gets default processing (or
// nothing without a pane), a symbol sync leaves the tools alone, and the tab frame's edges.
#include <memory>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Bitmap.h"
#include "tick/TickNoToolChildWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

// Counts the clicks that reach default processing.
class CNoToolClickRecorder : public CTickNoToolChildWnd {
  // Run-time creation is needed because the tests hand OpenWith a RUNTIME_CLASS, not an object.
  DECLARE_DYNCREATE(CNoToolClickRecorder, CTickNoToolChildWnd)
  int clicks = 0;

 protected:
  // Does not call the base, so the count rises only when the click handling ahead of this handler
  // lets the message through.
  void OnLButtonDown(UINT /*flags*/, CPoint /*point*/) override { ++clicks; }
};

// A tick pane with a tool window, as the pane that hosts the intraday chart has.
CToolPaneBase* g_noToolTestTools = nullptr;
// The pane is created from its runtime class, so a test cannot pass it a tool window; the global
// carries it instead, and null stands for a pane without one.
class CToolHostingTickPane : public CTickPaneWnd {
  DECLARE_DYNCREATE(CToolHostingTickPane, CTickPaneWnd)
  CToolPaneBase* GetToolPane() const override { return g_noToolTestTools; }
};

class TickNoToolTest : public TickHostTest {
 protected:
  void TearDown() override {
    // The pointer refers to a local of a test body that has already ended, so it is cleared before
    // the base teardown can make a pane ask for it.
    g_noToolTestTools = nullptr;
    TickHostTest::TearDown();
  }
  // SendMessage returns after the click is handled, so callers can check counts and capture at
  // once.
  static int Click(CWnd* wnd) { return static_cast<int>(wnd->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(3, 3))); }
};

// The parent here is a plain CWnd, so the child finds no tick pane and the click must not reach
// the recorder.
TEST_F(TickNoToolTest, AClickOutsideATickPaneIsSwallowed) {
  CWnd holder;
  ASSERT_TRUE(holder.Create(std::string(), "holder", WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  CNoToolClickRecorder child;
  ASSERT_TRUE(child.CreateInPane(&holder, 0));
  child.MoveWindow(CRect(0, 0, 50, 50));
  Click(&child);
  EXPECT_EQ(child.clicks, 0);
  child.DestroyWindow();
  holder.DestroyWindow();
}

TEST_F(TickNoToolTest, AClickEndsThePaneToolCaptureThenGetsDefaultProcessing) {
  struct Case {
    bool toolWindow;
  } cases[] = {{false}, {true}};
  // Both passes expect one click. With {false} the pane reports no tool window, so the capture
  // stays TRUE; with {true} it drops to FALSE.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toolWindow);
    ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CToolHostingTickPane)));
    OpenWith(RUNTIME_CLASS(CNoToolClickRecorder), kHostListed);
    auto* child = dynamic_cast<CNoToolClickRecorder*>(Hosted());
    ASSERT_NE(child, nullptr);
    CToolPaneBase tools;
    // Created after OpenWith because Pane() is its parent.
    ASSERT_TRUE(tools.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), Pane(), 77));
    tools.SetToolCapture(TRUE);
    g_noToolTestTools = c.toolWindow ? &tools : nullptr;
    Click(child);
    EXPECT_EQ(child->clicks, 1);
    EXPECT_EQ(tools.IsToolCapture(), c.toolWindow ? FALSE : TRUE);
    // The pointer goes first, then the tool window, then its page, so nothing refers to the local
    // and the next pass opens a new page.
    g_noToolTestTools = nullptr;
    tools.DestroyWindow();
    page->DestroyWindow();
    page.reset();
  }
}

TEST_F(TickNoToolTest, ASymbolSyncWithAnyFlagChangesNothing) {
  OpenWith(RUNTIME_CLASS(CNoToolClickRecorder), kHostListed);
  CTickChildWnd* child = Hosted();
  ASSERT_NE(child, nullptr);
  const std::string key = child->GetPaneData() != nullptr ? child->GetPaneData()->GetToolKey() : std::string();
  for (const char* flag : {"", "N", "Y"}) {
    // The message carries raw pointers, which stay valid because the send is synchronous.
    EXPECT_EQ(child->SendMessage(WM_PANE_SYNC_SYMBOL, reinterpret_cast<WPARAM>(key.c_str()),
                                 reinterpret_cast<LPARAM>(flag)),
              0);
  }
  if (child->GetPaneData() != nullptr) {
    EXPECT_EQ(child->GetPaneData()->GetToolKey(), key);
  }
}

TEST_F(TickNoToolTest, TheTabFrameDrawsSidesAndTopButNoBottom) {
  OpenWith(RUNTIME_CLASS(CNoToolClickRecorder), kHostListed);
  auto* child = dynamic_cast<CTickNoToolChildWnd*>(Hosted());
  ASSERT_NE(child, nullptr);
  ASSERT_NE(child->GetColorSet(), nullptr);
  child->DrawTabFrame(nullptr, CRect(0, 0, 10, 10));  // nothing to draw into, nothing drawn

  constexpr COLORREF kPaper = RGB(1, 2, 3);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 40, 40));
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, 40, 40), kPaper);
  child->DrawTabFrame(&dc, CRect(5, 5, 30, 30));
  const COLORREF frame = child->GetColorSet()->GetColor(kTickTabFrameColor);
  // With equal colours the pixel checks below could not tell a drawn edge from the background.
  ASSERT_NE(frame, kPaper);
  EXPECT_EQ(dc.GetPixel(5, 20), frame);   // left side
  EXPECT_EQ(dc.GetPixel(20, 5), frame);   // top
  // The right side lies on x = 30, the rectangle's own right value, so the bottom is checked on
  // both 29 and 30.
  EXPECT_EQ(dc.GetPixel(30, 20), frame);  // right side
  EXPECT_EQ(dc.GetPixel(20, 29), kPaper);  // no bottom edge
  EXPECT_EQ(dc.GetPixel(20, 30), kPaper);
}

}  // namespace
