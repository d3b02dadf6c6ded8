// The rotation dialog on a real offscreen window: the option it opens on, the seconds it refuses with the range
// message until they lie within 3 to 180, and what OK and Cancel hand back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/SetMultiPageRotateDlg.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

// Drives the modal rotation dialog through a responder that stands in for the user. DoModal hands
// each dialog and message box to that responder, which types seconds, clicks buttons and records
// the messages, and the results are read from the dialog object after the modal loop ends. One
// test walks through refused and accepted seconds, the other covers the option buttons and Cancel.
TEST(SetMultiPageRotateDlgTest, RefusesSecondsOutsideTheRangeUntilTheyFit) {
  struct Row {
    int option;
    int seconds;
    std::vector<std::string> typed;  // typed before each OK, in turn
    int wantOption;
    int wantSeconds;
    size_t refusals;
  };
  // In the first row the empty text leaves the opening 200 in place, so OK refuses 200, 181 and 2
  // and then takes 180, which gives three refusals. The second row accepts its opening 5
  // untouched, and the third refuses "abc" once before 60 fits.
  const std::vector<Row> rows = {{1, 200, {"", "181", "2", "180"}, 1, 180, 3},
                                 {0, 5, {""}, 0, 5, 0},
                                 {1, 3, {"abc", "60"}, 1, 60, 1}};
  for (const Row& row : rows) {
    CSetMultiPageRotateDlg dlg(nullptr, row.option, row.seconds);
    std::vector<std::string> messages;
    BOOL opensOn1179 = FALSE;
    std::string shown;
    ResponderScope scope([&](const ModalRequest& request) {
      // A refusal raises its message box inside the Click below, so the responder is entered again
      // while its dialog call is still running.
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages.push_back(request.text);
        return IDOK;
      }
      auto* rotate = dynamic_cast<CSetMultiPageRotateDlg*>(request.dialog);
      if (rotate == nullptr) return IDCANCEL;
      opensOn1179 = rotate->GetDlgItemAs<CButton>(IDC_ROTATE_OPTION1)->GetCheck() != 0;
      shown = rotate->GetSpin().GetEdit()->GetText();
      for (const std::string& text : row.typed) {
        if (!text.empty()) rotate->GetSpin().TypeAsUser(text);
        rotate->GetDlgItemAs<CButton>(IDOK)->Click();
      }
      // An accepted OK has already ended the dialog, so DoModal returns IDOK despite this value.
      // IDCANCEL would show up only if no OK had been accepted.
      return IDCANCEL;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK) << row.seconds;
    EXPECT_EQ(opensOn1179 != FALSE, row.option == 1);
    EXPECT_EQ(shown, std::to_string(row.seconds)) << "shown as given";
    EXPECT_EQ(messages.size(), row.refusals) << row.seconds;
    for (const std::string& text : messages) EXPECT_NE(text.find("180"), std::string::npos) << text;
    EXPECT_EQ(dlg.GetOption(), row.wantOption);
    EXPECT_EQ(dlg.GetSeconds(), row.wantSeconds);
  }
}

TEST(SetMultiPageRotateDlgTest, TheOptionButtonsActAsOneGroupAndCancelKeepsTheValues) {
  // 200 lies outside the accepted range, so getting it back at the end also shows that Cancel does
  // not check or adjust the seconds.
  CSetMultiPageRotateDlg dlg(nullptr, 0, 200);
  ResponderScope scope([&](const ModalRequest& request) {
    auto* rotate = dynamic_cast<CSetMultiPageRotateDlg*>(request.dialog);
    if (rotate == nullptr) return IDCANCEL;
    auto* first = rotate->GetDlgItemAs<CButton>(IDC_ROTATE_OPTION0);
    auto* second = rotate->GetDlgItemAs<CButton>(IDC_ROTATE_OPTION1);
    second->Click();
    EXPECT_EQ(first->GetCheck(), 0u);
    EXPECT_EQ(second->GetCheck(), 1u);
    second->Click();
    EXPECT_EQ(second->GetCheck(), 1u) << "a second click leaves it chosen";
    rotate->GetDlgItemAs<CButton>(IDCANCEL)->Click();
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.GetOption(), 0);
  EXPECT_EQ(dlg.GetSeconds(), 200);
}

}  // namespace
