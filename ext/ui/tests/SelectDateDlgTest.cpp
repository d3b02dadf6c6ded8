// The wizard pages' date picker: it opens on the date given; OK gives the date the user chose, the time of day
// kept; Cancel gives nothing and leaves the date.
#include <gtest/gtest.h>

#include "ext/ui/SelectDateDlg.h"
#include "platform/ui/MessageBox.h"

TEST(SelectDateDlgTest, OkGivesTheChosenDateAndCancelLeavesTheOneGiven) {
  const struct {
    const char* name;
    int answer;
    BOOL chosen;
    CTime expected;
  } rows[] = {{"OK", IDOK, TRUE, CTime(2026, 3, 9, 14, 30, 5)},
              {"Cancel", IDCANCEL, FALSE, CTime(2025, 12, 31, 14, 30, 5)},
              {"answered No", IDNO, FALSE, CTime(2025, 12, 31, 14, 30, 5)}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CTime time(2025, 12, 31, 14, 30, 5);
    int shown = 0;
    SetModalResponder([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CSelectDateDlg*>(request.dialog);
      if (dialog == nullptr) return static_cast<int>(IDCANCEL);
      ++shown;
      EXPECT_EQ(dialog->GetPicker().GetShownText(), "2025/12/31") << "opens on the date given";
      dialog->GetPicker().SetTimeAsUser(CTime(2026, 3, 9, 0, 0, 0));
      EXPECT_EQ(dialog->GetPicker().GetShownText(), "2026/03/09");
      if (row.answer == IDOK) {
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
      } else if (row.answer == IDCANCEL) {
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
      }
      return row.answer;
    });
    EXPECT_EQ(kvSelectDate(time), row.chosen);
    SetModalResponder(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(time.GetTime(), row.expected.GetTime()) << "the date; the time of day kept";
  }
}
