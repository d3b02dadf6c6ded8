// The multi-order warning on the offscreen platform, answered as a user answers it: shown for an account of
// type 2 (the selected one, or any when none is selected), and not again in the run once the box was ticked,
// whichever button closed it.

#include "trade/views/MultiOrderWarnDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/TradeRecords.h"
#include "platform/ui/MessageBox.h"

namespace {

AccInfo Account(int kind, const char* id) {
  AccInfo account{};
  account.kind = kind;
  std::strcpy(account.tradeId, id);
  return account;
}

class MultiOrderWarnDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CMultiOrderWarnDlg::ResetSuppression();
    SetModalResponder([this](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CMultiOrderWarnDlg*>(request.dialog);
      if (dialog == nullptr) return IDCANCEL;
      ++shown;
      text = dialog->GetDlgItemText(CMultiOrderWarnDlg::kTextId);
      if (tick) dialog->GetDlgItemAs<CButton>(CMultiOrderWarnDlg::kNotAgainId)->Click();
      return answer;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    CMultiOrderWarnDlg::ResetSuppression();
    kvRCFileFini();
  }
  int shown = 0;
  bool tick = false;
  int answer = IDOK;
  std::string text;
};

}  // namespace

TEST_F(MultiOrderWarnDlgTest, TheWarningIsForAnAccountOfTypeTwo) {
  const std::vector<AccInfo> mixed = {Account(1, "A001"), Account(2, "F001")};
  const std::vector<AccInfo> others = {Account(1, "A001"), Account(3, "H001")};
  struct Row {
    const char* name;
    const std::vector<AccInfo>* accounts;
    int selected;  // index into accounts, -1 for none
    bool shows;
  };
  const Row rows[] = {
      {"the selected account is of type 2", &mixed, 1, true},
      {"the selected account is of another type", &mixed, 0, false},
      {"none selected, one of type 2", &mixed, -1, true},
      {"none selected, none of type 2", &others, -1, false},
  };
  for (const Row& row : rows) {
    shown = 0;
    const AccInfo* selected = row.selected >= 0 ? &(*row.accounts)[row.selected] : nullptr;
    EXPECT_EQ(CMultiOrderWarnDlg::WarnBeforeSend(nullptr, *row.accounts, selected) != FALSE, row.shows) << row.name;
    EXPECT_EQ(shown, row.shows ? 1 : 0) << row.name;
  }
  EXPECT_EQ(text, LoadString(6628));
  EXPECT_FALSE(CMultiOrderWarnDlg::IsSuppressed());
}

TEST_F(MultiOrderWarnDlgTest, TickingTheBoxAndClosingWithCancelStillSuppressesItForTheRun) {
  const std::vector<AccInfo> accounts = {Account(2, "F001")};
  tick = true;
  answer = IDCANCEL;
  EXPECT_TRUE(CMultiOrderWarnDlg::WarnBeforeSend(nullptr, accounts, nullptr));
  EXPECT_TRUE(CMultiOrderWarnDlg::IsSuppressed());
  tick = false;
  EXPECT_FALSE(CMultiOrderWarnDlg::WarnBeforeSend(nullptr, accounts, &accounts[0]));
  EXPECT_EQ(shown, 1);
  // Left unticked, it shows again next time.
  CMultiOrderWarnDlg::ResetSuppression();
  EXPECT_TRUE(CMultiOrderWarnDlg::WarnBeforeSend(nullptr, accounts, nullptr));
  EXPECT_TRUE(CMultiOrderWarnDlg::WarnBeforeSend(nullptr, accounts, nullptr));
  EXPECT_EQ(shown, 3);
}
