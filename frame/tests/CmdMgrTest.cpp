#include "frame/CmdMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/MainFrameIds.h"

TEST(CmdMgrTest, IdsComeFromTheRangeInOrderAndLeadBackToTheItem) {
  CCmdMgr mgr;
  mgr.SetRange(kMainMenuFirstId, kMainMenuLastId);
  EXPECT_EQ(mgr.AddCommand("page://a", "A", "first"), 2002u) << "the range start is the cursor after a reset";
  EXPECT_EQ(mgr.AddCommand("page://b", "B", ""), 2003u);
  EXPECT_EQ(mgr.AddCommand("page://c", "C", ""), 2004u);
  std::string action, caption, description;
  ASSERT_TRUE(mgr.GetCommand(2002, action, caption, description));
  EXPECT_EQ(action, "page://a");
  EXPECT_EQ(caption, "A");
  EXPECT_EQ(description, "first");
  CCmdMgr::Entry entry;
  ASSERT_TRUE(mgr.Lookup(2003, entry));
  EXPECT_EQ(entry.link, "page://b");
  EXPECT_FALSE(mgr.Lookup(2005, entry));
  EXPECT_TRUE(mgr.IsInRange(2001));
  EXPECT_TRUE(mgr.IsInRange(3499));
  EXPECT_FALSE(mgr.IsInRange(3500)) << "the range end is not an id of the range";
}

TEST(CmdMgrTest, AnUnknownIdLeavesTheOutTextsAsTheyWere) {
  CCmdMgr mgr;
  mgr.SetRange(kAppMenuFirstId, kAppMenuLastId);
  mgr.AddCommand("page://a", "A", "a");
  std::string action = "keep1", caption = "keep2", description = "keep3";
  for (UINT id : {0u, kAppMenuFirstId, kAppMenuFirstId + 2, 70000u}) {
    EXPECT_FALSE(mgr.GetCommand(id, action, caption, description)) << id;
    EXPECT_EQ(action + caption + description, "keep1keep2keep3") << id;
  }
}

// The search runs on from the id handed out last and wraps to the start, each id at most once.
TEST(CmdMgrTest, TheSearchWrapsFromTheEndToTheStart) {
  struct Case {
    const char* name;
    UINT start, end;
    int fill;                   // AddCommand calls before the removals
    std::vector<UINT> remove;   // then removed
    std::vector<UINT> expected; // what the next AddCommand calls hand out
  } cases[] = {
      {"a full range gives 0", 100, 104, 4, {}, {0, 0}},
      {"at end - 1 the search wraps to the start before the hole", 2001, 2005, 3, {2003}, {2001, 2003, 0}},
      {"ids freed behind the cursor come back in order", 100, 104, 4, {101, 102}, {101, 102, 0}},
      {"a freed start comes back after a full range", 100, 104, 4, {100}, {100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCmdMgr mgr;
    mgr.SetRange(c.start, c.end);
    std::vector<UINT> filled, order;
    for (int i = 0; i < c.fill; ++i) filled.push_back(mgr.AddCommand("x", "x", ""));
    // start + 1 .. end - 1 first, then the start itself on the wrap.
    for (UINT id = c.start + 1; id < c.end; ++id) order.push_back(id);
    order.push_back(c.start);
    order.resize(static_cast<size_t>(c.fill));
    EXPECT_EQ(filled, order);
    for (UINT id : c.remove) EXPECT_TRUE(mgr.RemoveCommand(id));
    const int countBefore = mgr.GetCount();
    int handedOut = 0;
    std::vector<UINT> got;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      got.push_back(mgr.AddCommand("y", "y", ""));
      if (got.back() != 0) ++handedOut;
    }
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(mgr.GetCount(), countBefore + handedOut) << "a 0 stores nothing";
  }
}

TEST(CmdMgrTest, RemoveAllStartsOverAndRemoveCommandFreesOneId) {
  CCmdMgr mgr;
  mgr.SetRange(kMainMenuFirstId, kMainMenuLastId);
  for (int i = 0; i < 3; ++i) mgr.AddCommand("a", "a", "");
  EXPECT_EQ(mgr.GetCount(), 3);
  EXPECT_TRUE(mgr.RemoveCommand(2003));
  EXPECT_FALSE(mgr.RemoveCommand(2003)) << "already removed";
  EXPECT_FALSE(mgr.RemoveCommand(2001)) << "never handed out";
  EXPECT_EQ(mgr.AddCommand("b", "b", ""), 2005u) << "the search goes on from the cursor, not from the hole";
  mgr.RemoveAll();
  EXPECT_EQ(mgr.GetCount(), 0);
  EXPECT_EQ(mgr.AddCommand("e", "e", ""), 2002u);
}

TEST(CmdMgrTest, WithoutARangeNothingIsRegistered) {
  CCmdMgr mgr;
  EXPECT_EQ(mgr.AddCommand("a", "a", ""), 0u);
  EXPECT_EQ(mgr.GetCount(), 0);
  EXPECT_FALSE(mgr.IsInRange(0));
}
