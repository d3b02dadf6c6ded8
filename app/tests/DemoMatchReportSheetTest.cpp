// The fills pane's settings sheet in the demo program after its trade login (page 512): its accounts page sends an
// account to the in-program broker's order-return verification and lists it on the broker's acceptance. The
// service's statuses and results show their messages; an answer for another handle or while nothing is pending
// changes nothing; Escape and the page's window going release a pending request once; the account listed is the
// one sent, even when the edit changed meanwhile.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/messaging/NEBConstants.h"
#include "ext/messaging/NEBVerify.h"
#include "ext/trade/DemoBroker.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_MatchReport.h"
#include "pages/document/kvView.h"
#include "pages/model/MatchReportAccounts.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/MgrHV2.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/PreTranslateKey.h"
#include "testsupport/SavedPage.h"
#include "trade/matchreport/MatchReportPaneWnd.h"

namespace {

std::vector<std::string> Listed(CModePP_MatchReport_2& page) {
  std::vector<std::string> rows;
  for (int i = 0; i < page.GetAccountList().GetItemCount(); ++i) rows.push_back(page.GetAccountList().GetItemText(i, 0));
  return rows;
}

class DemoMatchReportSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = StartTradeDemo(program_);
    ASSERT_NE(frame_, nullptr);
    broker_ = CDemoBroker::Get();
    CNUXSymbolComboBox* box = frame_->GetSymbolBox();
    box->SetEditText("512");
    box->PressKey(VK_RETURN);
    auto* page = dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd());
    ASSERT_NE(page, nullptr);
    pane_ = dynamic_cast<CMatchReportPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
    ASSERT_NE(pane_, nullptr);
  }
  void TearDown() override {
    NEBTestHoldVerify(FALSE);
    if (broker_ != nullptr) broker_->NebVerify().SetAnswer(0, 0);
  }
  // Runs the pane's settings command with the accounts page driven by the steps; the sheet's result.
  INT_PTR RunAccounts(const std::function<void(CModePS_MatchReport&, CModePP_MatchReport_2&)>& steps) {
    INT_PTR result = -1;
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages_.push_back(request.text);
        return IDOK;
      }
      auto* sheet = dynamic_cast<CModePS_MatchReport*>(request.dialog);
      if (sheet == nullptr) return IDCANCEL;
      sheet->SetActivePage(1);
      steps(*sheet, sheet->GetPage2());
      result = sheet->GetSafeHwnd() != nullptr ? IDOK : IDCANCEL;
      if (sheet->GetSafeHwnd() != nullptr) sheet->SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    pane_->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    return result;
  }
  // Types the account and its text, adds it and waits for the answer.
  void Verify(CModePP_MatchReport_2& page, const std::string& account) {
    page.SetDlgItemText(IDC_MR_ACCOUNT, account);
    page.SetDlgItemText(IDC_MR_VERIFY_TEXT, "1234");
    page.SendMessage(WM_COMMAND, IDC_MR_ADD, 0);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !page.GetVerifier().IsPending(); }, kDemoWaitMs)) << account;
  }

  DemoProgram program_{"match-report-sheet"};
  CSimBroker* broker_ = nullptr;
  CMainFrame* frame_ = nullptr;
  CMatchReportPaneWnd* pane_ = nullptr;
  std::vector<std::string> messages_;
};

TEST_F(DemoMatchReportSheetTest, TheBrokerVerifiesAnAccountAndTheSheetListsItAsSent) {
  const int before = broker_->NebVerify().Count();
  RunAccounts([&](CModePS_MatchReport&, CModePP_MatchReport_2& page) {
    Verify(page, kDemoStockAccount);
    EXPECT_EQ(Listed(page).back(), kDemoStockAccount) << "the broker knows the demo's account";
    // A typed number is sent with seven digits; letters and 0 as typed.
    broker_->NebVerify().SetAnswer(6, 0);
    for (const auto& [typed, listed] : std::vector<std::pair<std::string, std::string>>{
             {"12345", "0012345"}, {"A12", "A12"}, {"0", "0"}}) {
      Verify(page, typed);
      EXPECT_EQ(Listed(page).back(), listed);
    }
    messages_.clear();
    Verify(page, "12345");
    EXPECT_EQ(messages_, std::vector<std::string>{LoadString(50274)}) << "listed already";
  });
  EXPECT_EQ(broker_->NebVerify().Count(), before + 5);
  std::vector<std::string> stored;
  auto* data = dynamic_cast<CMatchReportModeData*>(pane_->GetModeData(PM_MATCHREPORT));
  ASSERT_NE(data, nullptr);
  data->GetAccounts(&stored);
  EXPECT_EQ(stored.back(), "0");
  std::string bid;
  ASSERT_TRUE(ReadCurrentBid(bid, TRUE));
  EXPECT_EQ(data->GetBid(), bid) << "stored under the login's broker id";
}

// Accounts kept under another broker id stay off the page; OK stores what the page lists under the login's broker
// id, and the page saved and read back from its file keeps it.
TEST_F(DemoMatchReportSheetTest, AnotherBrokersAccountsStayOffThePageAndTheSavedPageKeepsWhatItLists) {
  auto* data = dynamic_cast<CMatchReportModeData*>(pane_->GetModeData(PM_MATCHREPORT));
  ASSERT_NE(data, nullptr);
  const std::vector<std::string> foreign = {"9999999"};
  data->SetAccounts(&foreign);
  data->SetBid("NOT-THIS-BROKER");
  RunAccounts([&](CModePS_MatchReport&, CModePP_MatchReport_2& page) {
    EXPECT_TRUE(Listed(page).empty()) << "another broker's accounts";
    Verify(page, kDemoStockAccount);
    broker_->NebVerify().SetAnswer(6, 0);
    Verify(page, "12345");
    EXPECT_EQ(Listed(page), (std::vector<std::string>{kDemoStockAccount, "0012345"}));
  });
  const std::vector<std::string> listed = {kDemoStockAccount, "0012345"};
  std::string bid;
  ASSERT_TRUE(ReadCurrentBid(bid, TRUE));
  data = dynamic_cast<CMatchReportModeData*>(pane_->GetModeData(PM_MATCHREPORT));
  ASSERT_NE(data, nullptr);
  std::vector<std::string> stored;
  data->GetAccounts(&stored);
  EXPECT_EQ(stored, listed);
  EXPECT_EQ(data->GetBid(), bid);
  CkvDoc* document = frame_->GetActiveView()->GetDocument();
  ASSERT_NE(document, nullptr);
  frame_->SendMessage(WM_COMMAND, ID_PAGE_SAVE, 0);
  std::unique_ptr<CkvDoc> reopened = ReopenPageFile(document->GetTarget());
  ASSERT_NE(reopened, nullptr);
  auto* saved = dynamic_cast<CMatchReportModeData*>(FirstModeData(*reopened, PM_MATCHREPORT));
  ASSERT_NE(saved, nullptr);
  stored.clear();
  saved->GetAccounts(&stored);
  EXPECT_EQ(stored, listed) << "the saved page keeps what was listed";
  EXPECT_EQ(saved->GetBid(), bid);
}

TEST_F(DemoMatchReportSheetTest, StatusesAndResultsShowTheirMessagesAndAFullListRefuses) {
  struct Row {
    int result, code;
    UINT message;
  };
  const Row rows[] = {{0, 1, 50276}, {0, 2, 50308}, {0, 9, 50308}, {0, 3, 57607}, {0, 4, 57606}, {0, 5, 50304},
                      {7, 0, 50300}, {8, 0, 50301}, {9, 0, 50302}, {10, 0, 57604}, {12, 0, 50303}};
  RunAccounts([&](CModePS_MatchReport&, CModePP_MatchReport_2& page) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.message);
      broker_->NebVerify().SetAnswer(row.result, row.code);
      messages_.clear();
      const size_t listed = Listed(page).size();
      Verify(page, "7654321");
      EXPECT_EQ(messages_, std::vector<std::string>{LoadString(row.message)});
      EXPECT_EQ(Listed(page).size(), listed);
      EXPECT_TRUE(page.GetDlgItem(IDC_MR_ADD)->IsWindowEnabled());
    }
    // With 2000 accounts listed the accepted 2001st is refused.
    broker_->NebVerify().SetAnswer(6, 0);
    for (int i = static_cast<int>(Listed(page).size()); i < CAccountVerifier::kMaxAccounts; ++i)
      page.GetAccountList().InsertItem(i, std::to_string(1000000 + i));
    messages_.clear();
    Verify(page, "7654321");
    EXPECT_EQ(messages_, std::vector<std::string>{FormatResource(LoadString(50278), {"2000"})});
    EXPECT_EQ(page.GetAccountList().GetItemCount(), CAccountVerifier::kMaxAccounts);
  });
}

TEST_F(DemoMatchReportSheetTest, APendingRequestIsReleasedByEscapeOrWithThePageAndListsTheAccountSent) {
  broker_->NebVerify().SetAnswer(6, 0);
  DWORD gone = 0;
  RunAccounts([&](CModePS_MatchReport& sheet, CModePP_MatchReport_2& page) {
    // Answers for another handle, or while idle, change nothing.
    page.SendMessage(WM_NEB_NOTIFY, NEB_VERIFY_ANSWERED, 12345);
    NEBTestHoldVerify(TRUE);
    page.SetDlgItemText(IDC_MR_ACCOUNT, "1234567");
    page.SendMessage(WM_COMMAND, IDC_MR_ADD, 0);
    ASSERT_TRUE(page.GetVerifier().IsPending());
    EXPECT_FALSE(page.GetDlgItem(IDC_MR_ADD)->IsWindowEnabled());
    const DWORD first = page.GetVerifier().GetPendingHandle();
    page.SendMessage(WM_NEB_NOTIFY, NEB_VERIFY_ANSWERED, static_cast<LPARAM>(first + 1));
    EXPECT_TRUE(page.GetVerifier().IsPending());
    // The user types another account while the first is being verified: the one sent is listed.
    page.SetDlgItemText(IDC_MR_ACCOUNT, "7777777");
    NEBTestHoldVerify(FALSE);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !page.GetVerifier().IsPending(); }, kDemoWaitMs));
    const std::vector<std::string> rows = Listed(page);
    EXPECT_EQ(rows.back(), "1234567");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "7777777"), 0);
    const size_t listed = Listed(page).size();
    page.SendMessage(WM_NEB_NOTIFY, NEB_VERIFY_ANSWERED, static_cast<LPARAM>(first));
    EXPECT_EQ(Listed(page).size(), listed) << "an answer while idle";
    // Escape while pending: released, the sheet stays open.
    NEBTestHoldVerify(TRUE);
    page.SetDlgItemText(IDC_MR_ACCOUNT, "2222222");
    page.SendMessage(WM_COMMAND, IDC_MR_ADD, 0);
    const DWORD escaped = page.GetVerifier().GetPendingHandle();
    EXPECT_TRUE(PreTranslateKey(page.GetDlgItem(IDC_MR_ACCOUNT), WM_KEYDOWN, VK_ESCAPE));
    EXPECT_FALSE(page.GetVerifier().IsPending());
    EXPECT_NE(sheet.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(NEBRelease(escaped)) << "Escape released it";
    // The page's window goes while a request is pending: released with it.
    page.SendMessage(WM_COMMAND, IDC_MR_ADD, 0);
    gone = page.GetVerifier().GetPendingHandle();
    ASSERT_NE(gone, 0u);
    sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_FALSE(NEBRelease(gone)) << "the page's window released it once";
  NEBTestHoldVerify(FALSE);
}

}  // namespace
