// The password change dialog's checks of what was typed, in the order the dialog applies them: empty boxes, the
// old password, the confirmation, a new password equal to the old one, the letter-and-digit rule (the at sign
// counts as a letter) and the trade service's length range.
#include <gtest/gtest.h>

#include <string>

#include "services/PswDlg.h"

namespace {

TEST(PswDlgTest, TheChecksOfTheTypedPasswordsTakeTheirOrderAndTheirRules) {
  struct Row {
    const char* what;
    std::string oldPassword, newPassword, confirm;
    int minLength, maxLength;
    UINT message;
    int focus;
  } rows[] = {
      {"passes", "abc123", "new456", "new456", 0, 0, 0, 0},
      {"the old one is trimmed before the comparison", "abc123 ", " new456 ", "new456", 0, 0, 0, 0},
      {"an empty old box comes first", "  ", "", "", 0, 0, IDS_PSW_EMPTY, IDC_PSW_OLD},
      {"then an empty new box", "abc123", "", "x", 0, 0, IDS_PSW_EMPTY, IDC_PSW_NEW},
      {"then an empty confirmation", "abc123", "new456", " ", 0, 0, IDS_PSW_EMPTY, IDC_PSW_CONFIRM},
      {"a wrong old password", "abc124", "new456", "new456", 0, 0, IDS_PSW_OLD_WRONG, IDC_PSW_OLD},
      {"a confirmation that differs", "abc123", "new456", "new457", 0, 0, IDS_PSW_MISMATCH, IDC_PSW_NEW},
      {"the same as the old one", "abc123", "abc123", "abc123", 0, 0, IDS_PSW_SAME_AS_OLD, 0},
      {"letters only", "abc123", "abcdef", "abcdef", 0, 0, IDS_PSW_RULE, 0},
      {"digits only", "abc123", "123456", "123456", 0, 0, IDS_PSW_RULE, 0},
      {"digits with the at sign", "abc123", "12345@", "12345@", 0, 0, 0, 0},
      {"shorter than the range", "abc123", "a1234", "a1234", 6, 10, IDS_PSW_RANGE, IDC_PSW_NEW},
      {"longer than the range", "abc123", "a1234567890", "a1234567890", 6, 10, IDS_PSW_RANGE, IDC_PSW_NEW},
      {"at the range's ends", "abc123", "a12345", "a12345", 6, 6, 0, 0},
      {"without a whole range only the edit limits apply", "abc123", "a1", "a1", 6, 0, 0, 0},
  };
  for (Row& row : rows) {
    const PswCheck check =
        CPswDlg::CheckPasswords(row.oldPassword, row.newPassword, row.confirm, "abc123", row.minLength, row.maxLength);
    EXPECT_EQ(check.message, row.message) << row.what;
    EXPECT_EQ(check.focus, row.focus) << row.what;
    if (row.message == 0) { EXPECT_EQ(row.newPassword.find(' '), std::string::npos) << row.what; }
  }
}

}  // namespace
