// The performance pane's date-range bar (offscreen): the range each period gives for an end date, with the
// day corrections of short months and leap years and the inputs it refuses; the box that shows the range and
// takes no typing; the button's period menu, whose choice reaches the bar's owner as its command.
#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "market/MarketConstants.h"
#include "market/panes/PFTimeWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/testing/RecordingWnd.h"

namespace {

class PFTimeWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(owner.CreateEx(0, "PFTimeOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 60),
                               nullptr, 0));
    ASSERT_TRUE(bar.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 20), &owner,
                           kPFTimeWndId));
  }
  void TearDown() override {
    CMenu::SetTrackResponder({});
    bar.DestroyWindow();
    owner.DestroyWindow();
    kvRCFileFini();
  }
  CRecordingWnd owner{WM_COMMAND};
  CPFTimeWnd bar;
};

TEST_F(PFTimeWndTest, EachPeriodStartsWhereItsTableSaysAndInvalidInputKeepsTheRange) {
  struct Row {
    int type, year, month, day;
    const char* expected;  // null: the range shown before stays
  };
  const Row rows[] = {
      {1, 2024, 3, 31, "2024/02/29 - 2024/03/31"},  // leap February
      {1, 2023, 3, 31, "2023/02/28 - 2023/03/31"},
      {1, 2024, 7, 31, "2024/06/30 - 2024/07/31"},  // June has 30 days
      {1, 2024, 1, 20, "2023/12/20 - 2024/01/20"},  // January steps the year back
      {2, 2024, 1, 15, "2023/11/15 - 2024/01/15"},
      {3, 2024, 5, 31, "2024/02/29 - 2024/05/31"},
      {4, 2024, 8, 31, "2024/02/29 - 2024/08/31"},
      {4, 2024, 6, 10, "2023/12/10 - 2024/06/10"},
      {5, 2024, 6, 30, "2024/01/01 - 2024/06/30"},
      {5, 2024, 1, 1, "2024/01/01 - 2024/01/01"},   // one day on New Year's Day
      {6, 2024, 2, 29, "2023/02/28 - 2024/02/29"},
      {7, 2026, 2, 28, "2024/02/28 - 2026/02/28"},
      {10, 2029, 12, 31, "2024/12/31 - 2029/12/31"},
      {6, 3201, 2, 29, "3200/02/28 - 3201/02/29"},  // 3200 is no leap year here
      {6, 2001, 2, 29, "2000/02/29 - 2001/02/29"},  // 2000 is one
      {1, 2024, 13, 10, nullptr},
      {1, 2024, 0, 10, nullptr},
      {1, 2024, 5, 0, nullptr},
      {1, 2024, 5, 32, nullptr},
      {0, 2024, 5, 10, nullptr},
      {11, 2024, 5, 10, nullptr},
  };
  const std::string before = "2020/01/02 - 2020/03/04";
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "type " << row.type << " on " << row.year << "/" << row.month << "/" << row.day);
    bar.SetRange(CTime(2020, 1, 2, 0, 0, 0), CTime(2020, 3, 4, 23, 59, 0));
    ASSERT_EQ(bar.GetRangeText(), before);
    const BOOL set = bar.SetRangeByPeriod(row.type, row.year, row.month, row.day);
    EXPECT_EQ(set != FALSE, row.expected != nullptr);
    EXPECT_EQ(bar.GetRangeText(), row.expected != nullptr ? std::string(row.expected) : before);
    // The pane's name for the same operation gives the same range.
    bar.SetRange(CTime(2020, 1, 2, 0, 0, 0), CTime(2020, 3, 4, 0, 0, 0));
    bar.SetPresetRange(row.type, row.year, row.month, row.day);
    EXPECT_EQ(bar.GetRangeText(), row.expected != nullptr ? std::string(row.expected) : before);
  }
  // The box keeps the six parts of the last range.
  bar.SetRangeByPeriod(2, 2024, 1, 15);
  const CPFEdit& edit = bar.GetRangeEdit();
  EXPECT_EQ(std::vector<int>({edit.GetFromYear(), edit.GetFromMonth(), edit.GetFromDay(), edit.GetToYear(),
                              edit.GetToMonth(), edit.GetToDay()}),
            std::vector<int>({2023, 11, 15, 2024, 1, 15}));
}

TEST_F(PFTimeWndTest, TheRangeBoxOnlyShows) {
  bar.SetRange(CTime(2024, 2, 29, 9, 0, 0), CTime(2024, 8, 31, 13, 30, 0));
  CPFEdit& edit = const_cast<CPFEdit&>(bar.GetRangeEdit());
  EXPECT_TRUE(edit.IsReadOnly());
  EXPECT_TRUE(edit.IsDisplayOnly());
  for (const char* typed : {"1", "2024/01/01 - 2024/02/02", ""}) EXPECT_FALSE(edit.TypeText(typed)) << typed;
  edit.SendMessage(WM_CHAR, '7', 0);
  edit.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(bar.GetRangeText(), "2024/02/29 - 2024/08/31");
}

TEST_F(PFTimeWndTest, TheButtonOffersTheTenPresetsAndHandsTheChoiceOn) {
  std::vector<std::pair<UINT, std::string>> offered;
  CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      offered.emplace_back(menu.GetMenuItemID(i), menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    return kCmdEffectRangeFirst + 3;
  });
  bar.SendMessage(WM_COMMAND, kPFTimePeriodButtonId, 0);
  ASSERT_EQ(offered.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(offered[i].first, kCmdEffectRangeFirst + static_cast<UINT>(i));
    EXPECT_EQ(offered[i].second, LoadString(kCmdEffectRangeFirst + static_cast<UINT>(i)));
    EXPECT_FALSE(offered[i].second.empty());
  }
  ASSERT_EQ(owner.received.size(), 1u);
  EXPECT_EQ(LOWORD(owner.received[0]), kCmdEffectRangeFirst + 3);
  // Nothing chosen: nothing handed on.
  CMenu::SetTrackResponder([](const CMenu&) -> UINT { return 0; });
  bar.SendMessage(WM_COMMAND, kPFTimePeriodButtonId, 0);
  EXPECT_EQ(owner.received.size(), 1u);
}

TEST_F(PFTimeWndTest, TheBarIsWideEnoughForTheWidestRangeAndItsCaption) {
  const int width = bar.GetPreferredWidth();
  EXPECT_GT(width, kPFTimeExtraWidth + 100);
  bar.MoveWindow(CRect(0, 0, width, 20));
  // The box ends 4 pixels from the right edge and leaves the caption and the button their room.
  CRect box;
  const_cast<CPFEdit&>(bar.GetRangeEdit()).GetWindowRect(&box);
  CRect whole;
  bar.GetWindowRect(&whole);
  EXPECT_EQ(whole.right - box.right, kPFTimeEdge);
  EXPECT_GE(box.left - whole.left, bar.GetCaptionRect().right);
  EXPECT_LT(bar.GetButtonRect().right, bar.GetCaptionRect().left + 1);
}

}  // namespace
