// The tool manager making a frame's tools from the program's factory table: the keys in creation order, every
// tool owned by the manager and reset, a tool that cannot be made or reset failing the creation, and selecting
// tools by key.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "ta/tools/ModifyTool.h"
#include "ta/tools/ToolFactories.h"

namespace {

// A modify tool that counts how often it is switched on and off, and can refuse its reset.
class CountingTool : public CModifyTool {
 public:
  // The default lets the inherited reset decide; false makes Reset refuse, which is how a test
  // stages a failing creation.
  explicit CountingTool(bool resets = true) : m_resets(resets) {}
  BOOL Reset() override {
    // Counted before the answer is chosen, so a refused reset counts as well.
    ++resets;
    return m_resets ? CModifyTool::Reset() : FALSE;
  }
  // Records the switch without calling the inherited Activate; the vector keeps the order as well
  // as the number of switches.
  void Activate(BOOL on) override { activations.push_back(on); }
  int resets = 0;
  std::vector<BOOL> activations;

 private:
  bool m_resets;
};

// Sets a factory table for one test and puts the program's back afterwards.
class FactoryTableScope {
 public:
  // The initializer copies the table in force before the body replaces it; in the reverse order
  // the destructor would put the test's own table back.
  explicit FactoryTableScope(std::vector<ToolFactory> table) : m_saved(CToolMgr::GetToolFactories()) {
    CToolMgr::SetToolFactories(std::move(table));
  }
  // Runs also when a failed ASSERT leaves the test early, so later tests still find the table that
  // was set before.
  ~FactoryTableScope() { CToolMgr::SetToolFactories(m_saved); }

 private:
  std::vector<ToolFactory> m_saved;
};

TEST(ToolFactoriesTest, TheProgramsTableMakesEachToolUnderTheKeyOfItsType) {
  // Declared before the manager, so it is destroyed after it: the table stays in place for the
  // manager's whole life.
  FactoryTableScope scope(MakeToolFactories());
  CToolMgr mgr;
  ASSERT_TRUE(mgr.CreateTools(nullptr));
  const struct {
    int key;
    int type;
    unsigned kinds;
  } kRows[] = {{kToolTypeTrend, kToolTypeTrend, kToolKindDrawing},
               {kToolTypeSegment, kToolTypeSegment, kToolKindDrawing},
               {kToolTypeVertical, kToolTypeVertical, kToolKindDrawing},
               {kToolTypeHorizontal, kToolTypeHorizontal, kToolKindDrawing},
               {kToolTypeParallel, kToolTypeParallel, kToolKindDrawing},
               {kToolTypeFibRetracement, kToolTypeFibRetracement, kToolKindDrawing},
               {kToolTypeGann, kToolTypeGann, kToolKindDrawing},
               {kToolTypeFibArc, kToolTypeFibArc, kToolKindDrawing},
               {kToolTypeFibFan, kToolTypeFibFan, kToolKindDrawing},
               {kToolTypeFibSection, kToolTypeFibSection, kToolKindDrawing},
               {kToolTypeRateBlock, kToolTypeRateBlock, kToolKindDrawing},
               {kToolTypeRegression, kToolTypeRegression, kToolKindDrawing},
               {kToolTypeInspector, kToolTypeInspector, kToolKindInspector},
               {kToolTypeEraser, kToolTypeEraser, kToolKindDrawing},
               {kToolTypeArrow1, kToolTypeArrow1, kToolKindDrawing},
               {kToolTypeArrow2, kToolTypeArrow2, kToolKindDrawing},
               {kToolTypeRectangle, kToolTypeRectangle, kToolKindDrawing},
               {kToolTypeCircle, kToolTypeCircle, kToolKindDrawing},
               {kToolTypeComment, kToolTypeComment, kToolKindDrawing},
               {kToolTypeTimeSection, kToolTypeTimeSection, kToolKindDrawing}};
  for (const auto& row : kRows) {
    const std::shared_ptr<CTool> tool = mgr.GetTool(row.key);
    ASSERT_NE(tool, nullptr) << row.key;
    EXPECT_EQ(tool->GetToolType(), row.type) << row.key;
    // The row holds the flags as unsigned and the tool answers an int; the cast keeps the
    // comparison between equal types.
    EXPECT_EQ(tool->GetKindFlags(), static_cast<int>(row.kinds)) << row.key;
    EXPECT_EQ(tool->GetToolMgr(), &mgr) << row.key;
  }
  // The two modify entries stand apart from the rows above because their key and type can differ:
  // both must answer kToolTypeModify.
  for (int key : {kToolTypeModify, kToolTypeModify2}) {
    // The raw pointer outlives the temporary shared pointer because the manager keeps its own
    // reference to the tool.
    auto* tool = dynamic_cast<CModifyTool*>(mgr.GetTool(key).get());
    ASSERT_NE(tool, nullptr) << key;
    EXPECT_EQ(tool->GetToolType(), kToolTypeModify) << key;
    EXPECT_EQ(tool->GetKindFlags(), static_cast<int>(kToolKindModify)) << key;
    EXPECT_EQ(tool->GetToolMgr(), &mgr) << key;
  }
  EXPECT_NE(mgr.GetTool(kToolTypeModify), mgr.GetTool(kToolTypeModify2)) << "two instances";
  EXPECT_EQ(mgr.GetTool(22), nullptr) << "no tool of type 22";
  mgr.SetCurToolType(kToolTypeModify2);
  EXPECT_EQ(mgr.GetCurToolKey(), kToolTypeModify2);
  EXPECT_EQ(mgr.GetCurToolType(), kToolTypeModify) << "the key-21 tool answers type 0";
  // An unknown key clears the selection instead of leaving the key-21 tool current.
  mgr.SetCurToolType(22);
  EXPECT_EQ(mgr.GetCurTool(), nullptr) << "no tool under the key";
}

TEST(ToolFactoriesTest, EveryToolIsResetAndAToolThatCannotBeMadeOrResetFailsTheCreation) {
  struct Row {
    const char* name;
    std::vector<ToolFactory> table;
    BOOL created;
  };
  // Declared ahead of the table because the factories hold a reference to it; its own references
  // let the counts be read after the creation.
  std::vector<std::shared_ptr<CountingTool>> made;
  auto maker = [&made](bool resets) {
    // The flag is captured by value since maker's parameter is gone by the time the manager calls
    // the factory; the list is captured by reference so that each new tool lands in it.
    return [&made, resets]() -> std::shared_ptr<CTool> {
      made.push_back(std::make_shared<CountingTool>(resets));
      return made.back();
    };
  };
  // In both failing rows the tool under key 0 is fine and the second entry fails, so one bad entry
  // is enough to fail the whole creation.
  const Row kRows[] = {
      {"all reset", {{0, maker(true)}, {21, maker(true)}}, TRUE},
      {"a refused reset", {{0, maker(true)}, {21, maker(false)}}, FALSE},
      {"a tool not made", {{0, maker(true)}, {1, [] { return std::shared_ptr<CTool>(); }}}, FALSE},
  };
  for (const Row& row : kRows) {
    // Drops the previous row's tools, so the counts below belong to this row's creation alone.
    made.clear();
    FactoryTableScope scope(row.table);
    CToolMgr mgr;
    EXPECT_EQ(mgr.CreateTools(nullptr), row.created) << row.name;
    if (!row.created) continue;
    for (const auto& tool : made) EXPECT_EQ(tool->resets, 1) << row.name;
  }
}

TEST(ToolFactoriesTest, SelectingTheCurrentTypeSwitchesNothingAndAnotherSwitchesBoth) {
  auto first = std::make_shared<CountingTool>();
  auto second = std::make_shared<CountingTool>();
  // The factories hand out the test's own objects instead of new ones, so the switches the manager
  // makes can be read from first and second.
  FactoryTableScope scope({{0, [&] { return first; }}, {21, [&] { return second; }}});
  CToolMgr mgr;
  ASSERT_TRUE(mgr.CreateTools(nullptr));
  // Key 0 is current straight after the creation, without an Activate call; selecting it again
  // still succeeds.
  ASSERT_TRUE(mgr.SetCurToolType(kToolTypeModify));
  EXPECT_TRUE(first->activations.empty()) << "already current";
  // Going from key 0 to key 21 gives one call to each tool: FALSE to the one left, TRUE to the one
  // chosen.
  ASSERT_TRUE(mgr.SetCurToolType(kToolTypeModify2));
  EXPECT_EQ(first->activations, std::vector<BOOL>{FALSE});
  EXPECT_EQ(second->activations, std::vector<BOOL>{TRUE});
}

}  // namespace
