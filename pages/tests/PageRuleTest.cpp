// Page rules read from a page's rule text: which items make rules, their target parts and frame numbers.
#include "pages/window/PageRuleMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/model/PageData.h"
#include "pages/window/PageRule.h"

namespace {

TEST(PageRuleTest, OnlyWarrantItemsWithAKeyAndAValueMakeRules) {
  struct Row {
    std::string content;
    BOOL loaded;
    std::vector<std::string> keys;
    std::vector<std::string> values;
  };
  const Row rows[] = {
      {"", FALSE, {}, {}},
      {"Warrant:L-0,S-1,U-2", TRUE, {"Warrant"}, {"L-0,S-1,U-2"}},
      {"SyncType:componentstocks", TRUE, {}, {}},
      {"Warrant_HK:L-3;Other:X-1;:Y-2;Warrant:;Warrant;warrant:L-1", TRUE, {"Warrant_HK"}, {"L-3"}},
      {"Warrant:a-1;Warrant_HK:b-2,c-0", TRUE, {"Warrant", "Warrant_HK"}, {"a-1", "b-2,c-0"}},
      {"Warrant:L-0:x", TRUE, {"Warrant"}, {"L-0:x"}},
  };
  for (const Row& row : rows) {
    CPageData page;
    page.SetContent(row.content);
    CPageRuleMgr mgr;
    EXPECT_EQ(mgr.Load(page), row.loaded) << row.content;
    ASSERT_EQ(mgr.GetRuleCount(), static_cast<int>(row.keys.size())) << row.content;
    for (size_t i = 0; i < row.keys.size(); ++i) {
      EXPECT_EQ(mgr.GetRule(static_cast<int>(i))->GetKey(), row.keys[i]) << row.content;
      EXPECT_EQ(mgr.GetRule(static_cast<int>(i))->GetValue(), row.values[i]) << row.content;
    }
    EXPECT_EQ(mgr.GetRule(mgr.GetRuleCount()), nullptr);
  }
}

TEST(PageRuleTest, RulesOfSeveralPagesAddUpAndDecideWhetherTheyTakeTheRouting) {
  CPageData plain;
  plain.SetContent("SplitPage");
  CPageData warrants;
  warrants.SetContent("Warrant:L-0,S-1,U-2");
  CPageRuleMgr mgr;
  mgr.Load(plain);
  // Without a rule the caller routes as usual.
  EXPECT_FALSE(mgr.Apply(nullptr, nullptr, "2330.TW"));
  mgr.Load(warrants);
  mgr.Load(warrants);
  EXPECT_EQ(mgr.GetRuleCount(), 2);
  // With any rule the rules take the symbol, even when none of them can act (no window here).
  EXPECT_TRUE(mgr.Apply(nullptr, nullptr, "2330.TW"));
}

TEST(PageRuleTest, TargetPartsNameFramesByTheNumberAfterTheFirstDash) {
  const CPageRule rule("Warrant", "L-0,S-12,7,X-1-2,abc,U-");
  const std::vector<std::string> parts = rule.GetParts();
  const std::vector<int> frames = {0, 12, 7, 1, 0, 0};
  ASSERT_EQ(parts.size(), frames.size());
  for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(CPageRule::GetFrameNumber(parts[i]), frames[i]) << parts[i];
}

}  // namespace
