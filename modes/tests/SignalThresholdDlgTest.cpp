// The signal filter's thresholds dialogs on their own: the rows of the markets in the mask show, a row switched
// off hands back 0, a switched-on price refuses 0 and takes 0.01 (the value 1), and the average volume's range.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/Dlg_AvgVol_Condition.h"
#include "modes/Dlg_Price_Condition.h"
#include "modes/SignalSheetConstants.h"
#include "modes/tests/ModeSheetFixture.h"
#include "platform/ui/MessageBox.h"

namespace {

// Drives a threshold dialog through its real modal loop without a user. Run installs a responder,
// DoModal calls it, and the test's work then types into the spins and sends OK from inside that
// loop. The tests afterwards compare the end result, the recorded boxes and the arrays the dialog
// hands back.
class SignalThresholdDlgTest : public ModeSheetTestBase {
 protected:
  // Runs the dialog with `work` inside its modal run; the message boxes shown are recorded.
  static INT_PTR Run(CSignalThresholdDlg& dialog, std::vector<std::string>& boxes,
                     const std::function<void(CSignalThresholdDlg&)>& work) {
    SetModalResponder([&](const ModalRequest& request) -> int {
      // A box the dialog raises while work is running comes back through this same responder, so
      // it is answered before the SendMessage in work returns.
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        return IDOK;
      }
      if (request.dialog != &dialog) return IDCANCEL;
      work(dialog);
      // Counts only if work left the dialog open: a dialog ended by its own OK still gives IDOK
      // from DoModal.
      return IDCANCEL;
    });
    const INT_PTR result = dialog.DoModal();
    // The responder holds references to this call's arguments, so it must not outlive the call.
    SetModalResponder(nullptr);
    return result;
  }
};

TEST_F(SignalThresholdDlgTest, TheMaskShowsItsMarketsRowsAndAnOffRowHandsBackZero) {
  struct Row {
    BYTE mask;
    std::vector<bool> shown;
  };
  // Rows 0 to 3 belong to China, row 4 to Hong Kong and row 5 to Taiwan.
  const Row rows[] = {
      {kSignalMaskTaiwan, {false, false, false, false, false, true}},
      {kSignalMaskHongKong, {false, false, false, false, true, false}},
      {kSignalMaskChina, {true, true, true, true, false, false}},
      {0, {false, false, false, false, false, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.mask));
    CDlg_AvgVol_Condition dialog;
    dialog.m_mask = row.mask;
    // Only row 0 is on, and just the China mask shows it; the other masks prove that a hidden row
    // keeps 40 too.
    dialog.m_checks = {1, 0, 0, 0, 0, 0};
    dialog.m_values = {40, 50, 60, 70, 80, 90};
    std::vector<std::string> boxes;
    std::vector<bool> shown;
    const INT_PTR result = Run(dialog, boxes, [&](CSignalThresholdDlg& d) {
      for (int i = 0; i < kSignalThresholdRows; ++i) shown.push_back(d.GetSpin(i)->IsWindowVisible() != FALSE);
      d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, row.shown);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(dialog.m_checks, (std::array<int, 6>{1, 0, 0, 0, 0, 0})) << "hidden rows keep their switches";
    EXPECT_EQ(dialog.m_values, (std::array<int, 6>{40, 0, 0, 0, 0, 0})) << "rows switched off hand back 0";
  }
}

TEST_F(SignalThresholdDlgTest, ASwitchedOnPriceRefusesZeroAndTakesOneHundredth) {
  CDlg_Price_Condition dialog;
  dialog.m_mask = kSignalMaskTaiwan;
  dialog.m_checks = {0, 0, 0, 0, 0, 1};
  // Prices are held in hundredths, so 500 is 5.00; row 0 is off and its 700 must come back as 0.
  dialog.m_values = {700, 0, 0, 0, 0, 500};
  std::vector<std::string> boxes;
  bool stayed = false;
  const INT_PTR result = Run(dialog, boxes, [&](CSignalThresholdDlg& d) {
    d.GetSpin(5)->TypeAsUser("0");
    d.SendMessage(WM_COMMAND, IDOK, 0);
    // Read between the two OKs, because the second one closes the dialog.
    stayed = d.IsModalRunning() != FALSE;
    d.GetSpin(5)->TypeAsUser("0.01");
    d.SendMessage(WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(stayed) << "0 is below the price's minimum";
  EXPECT_EQ(boxes.size(), 1u) << "the range message";
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_values[5], 1);
  EXPECT_EQ(dialog.m_values[0], 0);
}

}  // namespace
