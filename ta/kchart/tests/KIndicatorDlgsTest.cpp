// The indicator parameter dialog and the sub-chart dialog on the offscreen platform, by their control ids and
// answered through the modal responder, over a K chart's settings: rows, ranges and decimals per indicator, the
// checks of OK, the choices, and the indicator list with its working table.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamDlg2.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/KSubChartParamDlg.h"

namespace {

using namespace kchart;

class KIndicatorDlgsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  void TearDown() override { kvRCFileFini(); }

  // Sub chart 0 of the daily bars shows the indicator with these parameters.
  CKChartSubParam& Sub(int family, int id, std::vector<int> params, bool shown = true) {
    data_.SetFreq(8);
    CKChartSubParam* sub = data_.GetSubParam(8, 0);
    sub->SetID(0, family);
    sub->SetID(1, id);
    for (size_t i = 0; i < params.size(); ++i) sub->SetNParam(static_cast<int>(i), params[i]);
    sub->SetShown(shown ? TRUE : FALSE);
    return *sub;
  }
  // Runs a dialog on sub chart 0; the body acts in it and gives the answer; OK stores into the settings.
  template <class Dialog>
  int Run(const std::function<int(Dialog&)>& body) {
    Dialog dialog;
    if constexpr (std::is_same_v<Dialog, CKSubChartParamDlg>) {
      dialog.LoadSubParam(&data_, 0);
    } else {
      dialog.LoadSubParam(data_, 0);
    }
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes_.push_back(request.text);
        return IDOK;
      }
      if (request.dialog != &dialog) return IDCANCEL;
      const int answer = body(dialog);
      return dialog.IsModalRunning() ? answer : dialog.GetEndResult();
    });
    const int result = static_cast<int>(dialog.DoModal());
    if (result == IDOK) dialog.StoreSubParam(data_);
    return result;
  }
  static CKVSpinBox* Spin(CDialog& dialog, int row) {
    return dynamic_cast<CKVSpinBox*>(dialog.GetDlgItem(IDC_KROW_SPIN + row));
  }
  static bool Shown(CDialog& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    return control != nullptr && control->IsWindowVisible() != FALSE;
  }
  static std::string Typed(CDialog& dialog, int row) { return Spin(dialog, row)->GetEdit()->GetText(); }
  static void Press(CDialog& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

  CKChartModeData data_;
  std::vector<std::string> boxes_;
};

TEST_F(KIndicatorDlgsTest, TheParameterDialogLabelsRangesAndStoresTheRowsOfEachIndicator) {
  // RSI: two rows of 1 to 360; the hidden rows hold 2, which OK stores.
  Sub(1000, 1001, {6, 12, 7, 7});
  EXPECT_EQ(Run<CKChartParamDlg2>([](CKChartParamDlg2& dlg) {
              EXPECT_TRUE(Shown(dlg, IDC_KROW_LABEL));
              EXPECT_EQ(dlg.GetDlgItemText(IDC_KROW_LABEL), LoadString(44071));
              EXPECT_EQ(dlg.GetDlgItemText(IDC_KROW_LABEL + 1), LoadString(44072));
              for (int r : {0, 1}) {
                EXPECT_EQ(Spin(dlg, r)->GetLower(), 1);
                EXPECT_EQ(Spin(dlg, r)->GetUpper(), 360);
              }
              EXPECT_EQ(Typed(dlg, 0), "6");
              EXPECT_FALSE(Shown(dlg, IDC_KROW_SPIN + 2));
              EXPECT_FALSE(Shown(dlg, IDC_KROW_SPIN + 3));
              EXPECT_FALSE(Shown(dlg, IDC_KTEXT_EDIT));
              EXPECT_NE(dlg.GetDlgItemText(IDC_KINDICATOR_CAPTION).find(LoadString(47412)), std::string::npos);
              Spin(dlg, 1)->TypeAsUser("300");
              Press(dlg, IDOK);
              return IDOK;
            }),
            IDOK);
  const CKChartSubParam* rsi = data_.GetSubParam(8, 0);
  EXPECT_EQ(rsi->GetNParam(0), 6);
  EXPECT_EQ(rsi->GetNParam(1), 300);
  EXPECT_EQ(rsi->GetNParam(2), 2);
  EXPECT_EQ(rsi->GetNParam(3), 2);

  // Cancel leaves the settings as they were.
  Run<CKChartParamDlg2>([](CKChartParamDlg2& dlg) {
    Spin(dlg, 0)->TypeAsUser("40");
    return IDCANCEL;
  });
  EXPECT_EQ(data_.GetSubParam(8, 0)->GetNParam(0), 6);

  // MACD: the slow line may not be shorter than the fast one; the refusal keeps the dialog open.
  Sub(1000, 1004, {12, 26, 9, 0});
  bool stillOpen = false;
  EXPECT_EQ(Run<CKChartParamDlg2>([&](CKChartParamDlg2& dlg) {
              Spin(dlg, 1)->TypeAsUser("5");
              Press(dlg, IDOK);
              stillOpen = dlg.IsModalRunning() != FALSE;
              return IDCANCEL;
            }),
            IDCANCEL);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(data_.GetSubParam(8, 0)->GetNParam(1), 26);

  // An indicator without parameters shows only its text; OK stores 2 four times and no lines.
  Sub(1000, 1017, {5, 6, 7, 8});
  Run<CKChartParamDlg2>([](CKChartParamDlg2& dlg) {
    EXPECT_TRUE(Shown(dlg, IDC_KROW_LABEL));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_KROW_LABEL), LoadString(47413));
    for (int r = 0; r < kIndicatorRows; ++r) EXPECT_FALSE(Shown(dlg, IDC_KROW_SPIN + r)) << r;
    Press(dlg, IDOK);
    return IDOK;
  });
  for (int r = 0; r < kIndicatorRows; ++r) {
    EXPECT_EQ(data_.GetSubParam(8, 0)->GetNParam(r), 2) << r;
    EXPECT_FALSE(data_.GetSubParam(8, 0)->IsLineShown(r)) << r;
  }

  // Bollinger's band widths show hundredths.
  Sub(1000, 1033, {20, 200, 200, 3});
  Run<CKChartParamDlg2>([](CKChartParamDlg2& dlg) {
    EXPECT_EQ(Typed(dlg, 0), "20");
    EXPECT_EQ(Typed(dlg, 1), "2.00");
    EXPECT_EQ(Typed(dlg, 2), "2.00");
    EXPECT_EQ(Typed(dlg, 3), "3");
    return IDCANCEL;
  });

  // KDJ: the fourth parameter is the choice; the J line's switch is the only box shown.
  Sub(1000, 1030, {9, 3, 3, 2});
  Run<CKChartParamDlg2>([](CKChartParamDlg2& dlg) {
    EXPECT_TRUE(Shown(dlg, IDC_KDJ_CHOICE1));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_KDJ_CHOICE2), BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_KDJ_CHOICE1), BST_UNCHECKED);
    EXPECT_TRUE(Shown(dlg, IDC_KROW_CHECK + 3));
    EXPECT_FALSE(Shown(dlg, IDC_KROW_CHECK));
    EXPECT_FALSE(Shown(dlg, IDC_PRICE_CHOICE1));
    dlg.CheckDlgButton(IDC_KDJ_CHOICE1, BST_CHECKED);
    dlg.CheckDlgButton(IDC_KDJ_CHOICE2, BST_UNCHECKED);
    dlg.CheckDlgButton(IDC_KROW_CHECK + 3, BST_CHECKED);
    Press(dlg, IDOK);
    return IDOK;
  });
  EXPECT_EQ(data_.GetSubParam(8, 0)->GetNParam(3), 1);
  EXPECT_TRUE(data_.GetSubParam(8, 0)->IsLineShown(3));
}

TEST_F(KIndicatorDlgsTest, TheSubChartDialogListsEveryIndicatorAndKeepsTheEditsOfEachOneVisited) {
  // Adding: the fresh record is not shown yet.
  Sub(1000, 1001, {6, 12, 0, 0}, false);
  std::string caption;
  Run<CKSubChartParamDlg>([&](CKSubChartParamDlg& dlg) {
    caption = dlg.GetWindowText();
    EXPECT_EQ(dlg.GetList().GetCount(), 137);
    EXPECT_EQ(dlg.GetList().GetCurSel(), 0);
    return IDCANCEL;
  });
  EXPECT_EQ(caption, LoadString(47435));

  // Changing a shown KD: MACD shows what the mode data gives a fresh MACD, KD again what was typed.
  Sub(1000, 1002, {9, 3, 3, 0});
  CKChartSubParam freshMacd;
  freshMacd.SetID(1, 1004);
  data_.FillSubParamArguments(8, freshMacd);
  Run<CKSubChartParamDlg>([&](CKSubChartParamDlg& dlg) {
    caption = dlg.GetWindowText();
    CListBox2& list = dlg.GetList();
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(Typed(dlg, 0), "9");
    Spin(dlg, 0)->TypeAsUser("15");
    EXPECT_TRUE(list.SelectAsUser(3));
    EXPECT_EQ(static_cast<int>(list.GetItemData(3)), 1004);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Typed(dlg, r), std::to_string(freshMacd.GetNParam(r))) << r;
    EXPECT_TRUE(list.SelectAsUser(1));
    EXPECT_EQ(Typed(dlg, 0), "15");
    EXPECT_EQ(Typed(dlg, 1), "3");
    // Typing 3 and 0 picks item 30, KDJ, with its choice.
    list.SetClock([] { return int64_t{500}; });
    list.SendMessage(WM_CHAR, '3', 1);
    list.SendMessage(WM_CHAR, '0', 1);
    EXPECT_TRUE(PumpMessagesUntil([&] { return dlg.IsDlgButtonChecked(IDC_KDJ_CHOICE1) == BST_CHECKED || Shown(dlg, IDC_KDJ_CHOICE1); }, 2000));
    EXPECT_EQ(list.GetCurSel(), 29);
    EXPECT_TRUE(Shown(dlg, IDC_KDJ_CHOICE1));
    Press(dlg, IDOK);
    return IDOK;
  });
  EXPECT_EQ(caption, LoadString(47436));
  EXPECT_EQ(data_.GetSubParam(8, 0)->GetID(0), 1000);
  EXPECT_EQ(data_.GetSubParam(8, 0)->GetID(1), 1030);

  // A typed 0 clears the list: OK is refused with its message and Cancel leaves the settings.
  boxes_.clear();
  bool stillOpen = false;
  EXPECT_EQ(Run<CKSubChartParamDlg>([&](CKSubChartParamDlg& dlg) {
              dlg.GetList().SetClock([] { return int64_t{900}; });
              dlg.GetList().SendMessage(WM_CHAR, '0', 1);
              PumpMessagesUntil([&] { return Shown(dlg, IDC_KROW_SPIN) == false; }, 2000);
              EXPECT_EQ(dlg.GetList().GetCurSel(), -1);
              Press(dlg, IDOK);
              stillOpen = dlg.IsModalRunning() != FALSE;
              return IDCANCEL;
            }),
            IDCANCEL);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_KSUB_NO_INDICATOR)});
  EXPECT_EQ(data_.GetSubParam(8, 0)->GetID(1), 1030);
}

}  // namespace
