#include "controls/NUXSymbolComboBox.h"

#include <gtest/gtest.h>

#include "controls/SymbolBoxIds.h"
#include "controls/tests/SymbolFinderStandIn.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/testing/Spin.h"
#include "util/ThreadPool.h"

namespace {
class OwnerFrame : public CWnd {
 public:
  CNUXSymbolComboBox* box = nullptr;
  std::vector<std::string> executed;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == kComboEditExecute && header->idFrom == kSymbolBoxId) {
      executed.push_back(box->GetEditText());
      *result = 1;
      return TRUE;
    }
    return FALSE;
  }
};
}  // namespace

TEST(NUXSymbolComboBoxTest, TypingSearchesOnThePoolAndEnterOrAClickExecutes) {
  SymbolFinderStandIn finder;
  CSymbolTableMgr table;
  for (int i = 0; i < 60; ++i) {
    const std::string id = "9" + std::to_string(100 + i) + ".TW";
    finder.universe.push_back(id);
    table.AddSymbol(id, "N" + id);
  }
  finder.universe.push_back("2330.TW");
  table.AddSymbol("2330.TW", "TSMC");
  CThreadPool pool;
  ASSERT_TRUE(pool.Start(1, 2, 16));
  std::vector<std::string> recent = {"2330.TW"};

  OwnerFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
  CNUXSymbolComboBox box;
  frame.box = &box;
  CSymbolBoxSearch::Sources sources;
  sources.table = &table;
  sources.finder = &finder;
  sources.recentSymbols = [&recent] { return recent; };
  sources.submit = [&pool](std::function<void()> work) { return pool.Submit(std::move(work)); };
  ASSERT_TRUE(box.CreateSymbolBox(&frame, kSymbolBoxId, CRect(10, 10, 200, 34), &frame, sources));
  box.SetPopupWhileTyping(TRUE);
  int moreRequests = 0;
  box.SetMoreRequestedHandler([&moreRequests] { ++moreRequests; });

  box.TypeText("9");
  box.TypeText("91");
  ASSERT_TRUE(SpinUntil([&box] { return box.List().GetCount() > 0; }, 3000));
  EXPECT_EQ(box.Search().GetLastSearchText(), "91") << "one search, 500 ms after the last change";
  const auto& items = box.List().GetItems();
  ASSERT_EQ(items.size(), 51u) << "50 results and the more row (no recent symbol matches)";
  EXPECT_EQ(items.back(), ">");
  EXPECT_TRUE(box.List().IsPoppedUp());

  box.PressKey(VK_DOWN);
  box.PressKey(VK_DOWN);
  box.PressKey(VK_RETURN);
  ASSERT_EQ(frame.executed.size(), 1u);
  EXPECT_EQ(frame.executed[0], "9101.TW");
  EXPECT_FALSE(box.List().IsPoppedUp());

  box.ShowList();
  ASSERT_TRUE(box.List().ClickRow(50));
  EXPECT_EQ(moreRequests, 1);
  EXPECT_EQ(frame.executed.size(), 2u);
  EXPECT_EQ(frame.executed[1], "9101.TW") << "the typed text goes with the search request";

  box.SetEditText("2330");
  box.PressKey(VK_RETURN);
  EXPECT_EQ(frame.executed.back(), "2330") << "Enter without a selection executes the typed text";
  pool.Stop();
  box.DestroyWindow();
  frame.DestroyWindow();
}
