#include "frame/CmdMgr.h"

#include <gtest/gtest.h>

#include "frame/MainFrameIds.h"

TEST(CmdMgrTest, IdsComeFromTheRangeInOrderAndLeadBackToTheItem) {
  CCmdMgr mgr;
  mgr.SetRange(kMainMenuFirstId, kMainMenuLastId);
  EXPECT_EQ(mgr.Register("page://a", "A", "first"), 2001u);
  EXPECT_EQ(mgr.Register("page://b", "B", ""), 2002u);
  CCmdMgr::Entry entry;
  ASSERT_TRUE(mgr.Lookup(2002, entry));
  EXPECT_EQ(entry.link, "page://b");
  EXPECT_EQ(entry.caption, "B");
  EXPECT_FALSE(mgr.Lookup(2003, entry));
  EXPECT_TRUE(mgr.IsInRange(3500));
  EXPECT_FALSE(mgr.IsInRange(3501));
}

TEST(CmdMgrTest, AFullRangeAnswersZeroAndClearStartsOver) {
  CCmdMgr mgr;
  mgr.SetRange(100, 102);
  EXPECT_EQ(mgr.Register("a", "a", ""), 100u);
  EXPECT_EQ(mgr.Register("b", "b", ""), 101u);
  EXPECT_EQ(mgr.Register("c", "c", ""), 102u);
  EXPECT_EQ(mgr.Register("d", "d", ""), 0u);
  EXPECT_EQ(mgr.GetCount(), 3);
  mgr.Clear();
  EXPECT_EQ(mgr.GetCount(), 0);
  EXPECT_EQ(mgr.Register("e", "e", ""), 100u);
}

TEST(CmdMgrTest, WithoutARangeNothingIsRegistered) {
  CCmdMgr mgr;
  EXPECT_EQ(mgr.Register("a", "a", ""), 0u);
  EXPECT_FALSE(mgr.IsInRange(0));
}
