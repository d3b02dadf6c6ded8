// The managers' hidden windows: created once under a live parent, refused under a gone one.
#include <gtest/gtest.h>

#include "platform/ui/Wnd.h"
#include "services/MgrDde.h"
#include "services/MgrObj.h"

namespace {

class ParentWnd : public CWnd {};

// A manager with a hidden window and the base start phases (the real managers' second phases need their
// libraries and strings).
class WindowedMgr : public CMgrObj {
 public:
  WindowedMgr() : CMgrObj("MgrTest") {}
};

TEST(MgrObjTest, InitPosTwiceCreatesOneHiddenChild) {
  ParentWnd parent;
  ASSERT_TRUE(parent.CreateHidden("TestFrameMgr"));
  WindowedMgr mgr;
  ASSERT_TRUE(mgr.InitPos(&parent));
  HWND first = mgr.GetSafeHwnd();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(mgr.InitPos(&parent));
  EXPECT_EQ(mgr.GetSafeHwnd(), first);
  EXPECT_EQ(mgr.GetParent(), &parent);
  EXPECT_TRUE(mgr.IsMessageOnly());
  EXPECT_NE(mgr.GetStyle() & WS_CHILD, 0u);
  // Control ids come from one counter: the next manager's window gets the next id.
  WindowedMgr next;
  ASSERT_TRUE(next.InitPos(&parent));
  EXPECT_EQ(next.GetDlgCtrlID(), mgr.GetDlgCtrlID() + 1);
  parent.DestroyWindow();
  EXPECT_FALSE(::IsWindow(first));
}

TEST(MgrObjTest, InitPosUnderAGoneParentCreatesNothing) {
  ParentWnd parent;
  ASSERT_TRUE(parent.CreateHidden("TestFrameMgr"));
  parent.DestroyWindow();
  // The object is still there but its window is gone; a manager must not attach to it.
  WindowedMgr mgr;
  EXPECT_FALSE(mgr.InitPos(&parent));
  EXPECT_EQ(mgr.GetSafeHwnd(), nullptr);
}

TEST(MgrObjTest, ManagersWithoutAWindowKeepOnlyTheirParent) {
  ParentWnd parent;
  ASSERT_TRUE(parent.CreateHidden("TestFrameMgr"));
  CMgrDde dde;
  EXPECT_TRUE(dde.InitPos(&parent));
  EXPECT_EQ(dde.GetSafeHwnd(), nullptr);
  EXPECT_EQ(dde.GetParentWnd(), &parent);
  EXPECT_TRUE(dde.TermPos());
  EXPECT_TRUE(dde.IsTerminated());
  parent.DestroyWindow();
}

TEST(MgrObjTest, BaseStartSetsKeepRunning) {
  CMgrDde dde;
  int keepRunning = 0;
  EXPECT_TRUE(dde.InitPre(&keepRunning));
  EXPECT_EQ(keepRunning, 1);
  EXPECT_TRUE(dde.InitPre(nullptr));
}

}  // namespace
