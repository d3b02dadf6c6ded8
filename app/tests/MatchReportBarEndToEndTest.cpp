// The fills report bar of the demo's main frame through the program's own start-up, against the simulated
// broker inside the program: 6262 shows the bar, 6263's dialog adds the demo account once the order-report
// service verified it, and an order the simulated market fills reaches the bar as its order line and then its
// fill line; what the bar window does with channels, the login state, settings and links; the dialog's keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "controls/MatchReportColors.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/messaging/NEBConstants.h"
#include "ext/messaging/NEBVerify.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/FrameServiceIds.h"
#include "frame/MainFrame.h"
#include "frame/MatchReportBar.h"
#include "pages/document/kvView.h"
#include "pages/model/MatchReportAccounts.h"
#include "pages/model/MatchReportBarData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/MgrHV2.h"
#include "sim/broker/SimBroker.h"
#include "sim/broker/SimReportLines.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/PreTranslateKey.h"
#include "trade/matchreport/MatchReportBarDlg.h"
#include "trade/matchreport/MatchReportBarGrid.h"
#include "trade/matchreport/MatchReportBarWnd.h"
#include "trade/matchreport/MatchReportPaneWnd.h"
#include "trade/matchreport/MatchReportViewConstants.h"

namespace {

// Each test starts its own demo program, logs it in and drives the bar, its settings dialog and
// page 512's pane through window messages and clicks, pumping the main thread's messages wherever
// an answer arrives later. The dialog is modal, so its steps run as a callback inside RunSettings,
// and what it stored is read from the frame's data after that returns. What the bar listens to is
// checked twice, by the window's channel list and by the subscription counts in g_pStockMgr.
// Display type 1 stands for the order channel and 2 for the fill channel, in the order of this
// list.
const std::vector<std::string> kBothChannels = {CSimReportLines::kOrderChannel, CSimReportLines::kFillChannel};

// Gives null when the frame, the bar or its content is missing, or when the content is another
// kind of window, so one check by the caller covers all of these.
CMatchReportBarWnd* BarWindow(CMainFrame* frame) {
  CMatchReportBar* bar = frame != nullptr ? frame->GetMatchReportBar() : nullptr;
  return bar != nullptr ? dynamic_cast<CMatchReportBarWnd*>(bar->GetContent()) : nullptr;
}


std::vector<std::string> ListRows(CMatchReportBarDlg* dlg) {
  std::vector<std::string> rows;
  for (int i = 0; i < dlg->GetAccountList().GetItemCount(); ++i) rows.push_back(dlg->GetAccountList().GetItemText(i, 0));
  return rows;
}

// A started demo program logged in to the trade service, with its first frame.
class MatchReportBarEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.Start());
    ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
    broker_ = CDemoBroker::Get();
    ASSERT_NE(broker_, nullptr);
    CMgrHV2* bridge = KvcMgr().GetMgrHV2();
    // The login flag and the bridge's connection state are separate conditions, so both are waited
    // for before a test touches the bar.
    ASSERT_TRUE(PumpMessagesUntil([&] { return bridge->TradeConnState(0) == HVP_STATE_CONNECTED; }, kDemoWaitMs));
    frame_ = program_.MainFrame(0);
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(frame_->GetMatchReportBar(), nullptr) << "every frame has its fills report bar";
  }
  // Runs command 6263 with the dialog driven by the given steps; the dialog's result.
  int RunSettings(const std::function<void(CMatchReportBarDlg*)>& steps) {
    // Stays -1 if the dialog never came up, and becomes 0 once the steps have run.
    int result = -1;
    // The responder stays in place until this method returns. The command below is sent, not
    // posted, so the dialog runs and closes within that time and the steps may capture the
    // caller's locals by reference.
    ResponderScope scope([&](const ModalRequest& request) {
      // Message boxes raised while the steps run come back to this same responder. They are kept
      // for the test to read and answered with OK, so they cannot block the dialog.
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages_.push_back(request.text);
        return IDOK;
      }
      auto* dlg = dynamic_cast<CMatchReportBarDlg*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      steps(dlg);
      // Steps that pressed OK have already destroyed the window, which leaves no handle; otherwise
      // Cancel closes it here.
      if (dlg->GetSafeHwnd() != nullptr) dlg->GetDlgItemAs<CButton>(IDCANCEL)->Click();
      result = 0;
      return IDCANCEL;
    });
    frame_->SendMessage(WM_COMMAND, kCmdFillsReportSettings, 0);
    return result;
  }
  // Types the account and the verification text and adds it; waits for the answer.
  void AddAccount(CMatchReportBarDlg* dlg, const std::string& account) {
    dlg->GetDlgItem(IDC_MRB_ACCOUNT)->SetWindowText(account);
    dlg->GetDlgItem(IDC_MRB_VERIFY_TEXT)->SetWindowText("1234");
    dlg->GetDlgItemAs<CKVIconButton>(IDC_MRB_ADD)->ClickAsUser();
    // The click starts the verification at once, but its answer comes through the message queue,
    // so the wait has to pump messages.
    EXPECT_TRUE(dlg->IsVerifying());
    EXPECT_TRUE(PumpMessagesUntil([&] { return !dlg->IsVerifying(); }, kDemoWaitMs)) << account;
  }

  DemoProgram program_{"match-report-bar"};
  CSimBroker* broker_ = nullptr;
  CMainFrame* frame_ = nullptr;
  // Gathers the boxes of the whole test and is not emptied between calls of RunSettings.
  std::vector<std::string> messages_;
};

TEST_F(MatchReportBarEndToEndTest, TheBarListsTheVerifiedAccountsOrderAndFillLinesAsThePaneDoes) {
  frame_->SendMessage(WM_COMMAND, kCmdFillsReportBar, 0);
  ASSERT_TRUE(frame_->IsMatchReportBarShown()) << "6262 shows the bar after the trade login";
  CMatchReportBarWnd* window = BarWindow(frame_);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return window->IsReady() != FALSE; }, kDemoWaitMs));
  // Taken as a base so that the check below counts just the one verification this test causes.
  const int verifications = broker_->NebVerify().Count();

  std::string bid;
  ASSERT_TRUE(ReadCurrentBid(bid, TRUE));
  RunSettings([&](CMatchReportBarDlg* dlg) {
    AddAccount(dlg, "9801234");
    EXPECT_EQ(ListRows(dlg), (std::vector<std::string>{kDemoStockAccount})) << "answered 6: added";
    dlg->GetDlgItemAs<CButton>(IDC_MRB_TYPE_1)->SetCheck(1);
    dlg->GetDlgItemAs<CButton>(IDC_MRB_TYPE_2)->SetCheck(1);
    dlg->GetDlgItemAs<CComboBox>(IDC_MRB_ROWS)->SelectAsUser(2);  // five rows
    EXPECT_TRUE(RenderToPng(dlg, (PictureFolder() / "fills-bar-dialog.png").string()));
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
  });
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  EXPECT_EQ(broker_->NebVerify().Count(), verifications + 1);
  CMatchReportBarData* data = frame_->GetMatchReportBarData();
  std::vector<std::string> accounts;
  ASSERT_TRUE(data->GetAccounts(&accounts));
  EXPECT_EQ(accounts, (std::vector<std::string>{kDemoStockAccount}));
  EXPECT_EQ(data->MatchRows, 5);
  EXPECT_EQ(window->GetChannels(), kBothChannels);
  for (const std::string& channel : kBothChannels)
    EXPECT_GE(g_pStockMgr->GetReportSubscriptionCount(channel, kDemoStockAccount), 1) << channel;
  CMatchReportBar* bar = frame_->GetMatchReportBar();
  // The docked height follows the row count chosen in the dialog: the header, five rows and the
  // bar's fixed extra.
  EXPECT_EQ(bar->GetDockSize(), window->GetHeaderHeight() + 5 * window->GetRowHeight() + CMatchReportBar::kExtraHeight);

  // Page 512's match-report pane follows the same account.
  CNUXSymbolComboBox* box = frame_->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  // Typing the page number into the symbol box and pressing Enter opens the page. This happens
  // before the order is booked, so the pane is there when the report lines arrive.
  box->SetEditText("512");
  box->PressKey(VK_RETURN);
  auto* page = dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<CMatchReportPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);

  BookAndFillDemoOrder(program_, *broker_);
  // A reference, not a copy: sawKinds has to see the lines the grid receives while messages are
  // pumped.
  const CMatchReportShowList& items = window->GetGrid()->GetItems();
  auto sawKinds = [&] {
    bool order = false, fill = false;
    for (const CMatchReportShowItem& item : items.Items()) {
      // Kind 1 is an order line and kind 3 a fill line. The two may arrive in separate passes, so
      // both must be found in the same scan.
      order = order || item.ReportKind == 1;
      fill = fill || item.ReportKind == 3;
    }
    return order && fill;
  };
  ASSERT_TRUE(PumpMessagesUntil(sawKinds, kDemoWaitMs)) << "the order line and the fill line";
  // The order line and the fill line are the two newest; of one second, which stands first is the order in which
  // their two channels brought them.
  const std::vector<CMatchReportShowItem>& list = items.Items();
  // The two newest lines stand at the front; without this check begin() + 2 could run past the
  // end.
  ASSERT_GE(list.size(), 2u);
  const auto newest = list.begin() + 2;
  const auto fill = std::find_if(list.begin(), newest, [](const CMatchReportShowItem& i) { return i.ReportKind == 3; });
  // newest is both the end of the searched range and the value for "not found", so this must hold
  // before fill is dereferenced below.
  ASSERT_NE(fill, newest) << "the fill is among the two newest";
  EXPECT_NE(std::find_if(list.begin(), newest, [](const CMatchReportShowItem& i) { return i.ReportKind == 1; }), newest);
  EXPECT_EQ(fill->AccountText, kDemoStockAccount);
  EXPECT_EQ(fill->PriceText, "590.00");
  EXPECT_EQ(fill->QuantityText, "1");
  EXPECT_FALSE(fill->SideText.empty());
  // Side code -1 gives the colour to compare with, so the fill's side has to draw in a different
  // one.
  EXPECT_NE(MatchReportSchemeColor(0, 6, fill->SideCode), MatchReportSchemeColor(0, 6, -1))
      << "the side draws in its own colour";
  EXPECT_TRUE(RenderToPng(frame_, (PictureFolder() / "fills-bar.png").string()));

  ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetGrid()->GetItems().GetSize() == items.GetSize(); }, kDemoWaitMs))
      << "the match-report pane of page 512 lists the same lines";
  auto kinds = [](const std::vector<CMatchReportShowItem>& shown) {
    std::vector<int> k;
    for (const CMatchReportShowItem& item : shown) k.push_back(item.ReportKind);
    // Sorted because two lines of the same second may stand in a different order in the bar and in
    // the pane; only the kinds and their number have to agree.
    std::sort(k.begin(), k.end());
    return k;
  };
  EXPECT_EQ(kinds(pane->GetGrid()->GetItems().Items()), kinds(list));

  // The frame keeps the bar's accounts in its accounts file when the user closes it (under the broker's prefix).
  const std::string accountsFile = frame_->GetMatchReportAccountsPath();
  {
    // The exit question (one frame) or the exit dialog (more frames) is answered as a user who closes.
    ResponderScope exitYes([](const ModalRequest& request) {
      return request.kind == ModalRequest::Kind::MessageBox ? IDYES : IDOK;
    });
    frame_->SendMessage(WM_CLOSE);
    PumpMessagesUntil([&] { return std::filesystem::exists(accountsFile); }, kDemoWaitMs);
  }
  // From here on only the path copied before the close is used, not frame_ or the windows under
  // it.
  std::ifstream in(accountsFile);
  const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file stores the account directly behind the first four characters of the bid, so the two
  // are searched as one text.
  EXPECT_NE(xml.find(bid.substr(0, 4) + kDemoStockAccount), std::string::npos) << accountsFile << ": " << xml;
}

TEST_F(MatchReportBarEndToEndTest, TheBarWindowFollowsChannelsLoginStateSettingsAndLinks) {
  frame_->SendMessage(WM_COMMAND, kCmdFillsReportBar, 0);
  CMatchReportBarWnd* window = BarWindow(frame_);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return window->IsReady() != FALSE; }, kDemoWaitMs));
  // Copied from the frame's own data so that rows and fonts start out equal, and the first
  // ApplySettings changes only accounts and types.
  CMatchReportBarData settings(*frame_->GetMatchReportBarData());
  std::string bid;
  ASSERT_TRUE(ReadCurrentBid(bid, TRUE));
  settings.SetBid(bid);
  std::vector<std::string> accounts = {kDemoStockAccount};
  settings.SetAccounts(&accounts);
  std::vector<UINT> types = {1};
  settings.SetDisTypes(&types);
  *frame_->GetMatchReportBarData() = settings;
  // The return value tells whether the bar's height has to change. The new account and type take
  // effect even though it is FALSE, as the channel list shows next.
  EXPECT_FALSE(window->ApplySettings(&settings)) << "same rows and fonts: the bar keeps its height";
  EXPECT_EQ(window->GetChannels(), (std::vector<std::string>{CSimReportLines::kOrderChannel}));
  // Kept as the base for the row change below, which must neither drop nor add a subscription.
  const int held = g_pStockMgr->GetReportSubscriptionCount(CSimReportLines::kOrderChannel, kDemoStockAccount);
  EXPECT_GE(held, 1);
  EXPECT_EQ(g_pStockMgr->GetReportSubscriptionCount(CSimReportLines::kFillChannel, kDemoStockAccount), 0);

  // Only the rows change: TRUE, the subscriptions stay; the types in another order change nothing.
  CMatchReportBarData rows(settings);
  rows.MatchRows = 8;
  EXPECT_TRUE(window->ApplySettings(&rows));
  EXPECT_EQ(g_pStockMgr->GetReportSubscriptionCount(CSimReportLines::kOrderChannel, kDemoStockAccount), held);
  CMatchReportBarData both(rows);
  std::vector<UINT> twoOne = {2, 1};
  both.SetDisTypes(&twoOne);
  rows.SetDisTypes(&types);
  // The first argument is the state before and the second the state after: going from {1} to {2,
  // 1} adds the fill channel.
  EXPECT_TRUE(window->ApplyAccounts(rows, both)) << "a new type subscribes anew";
  EXPECT_EQ(window->GetChannels(), (std::vector<std::string>{CSimReportLines::kFillChannel,
                                                            CSimReportLines::kOrderChannel}))
      << "in the order of the types";
  CMatchReportBarData oneTwo(both);
  std::vector<UINT> ordered = {1, 2};
  oneTwo.SetDisTypes(&ordered);
  // The types compare as a set, so {2, 1} against {1, 2} is no change and nothing is subscribed
  // again.
  EXPECT_FALSE(window->ApplyAccounts(both, oneTwo)) << "the same types in another order";
  *frame_->GetMatchReportBarData() = oneTwo;

  // Messages: of a chosen channel and account, of a channel not chosen, of an account not chosen.
  const struct {
    const char* channel;
    const char* account;
    BOOL accepted;
  } messages[] = {{CSimReportLines::kOrderChannel, kDemoStockAccount, TRUE},
                  {"OTHER", kDemoStockAccount, FALSE},
                  {CSimReportLines::kFillChannel, "1111111", FALSE}};
  for (const auto& m : messages) {
    CMsgSymbol symbol(0, HVP_MARKET_STOCK, m.channel, m.account, m.account, 0);
    EXPECT_EQ(window->AcceptsMessage(&symbol), m.accepted) << m.channel << " " << m.account;
  }
  // A logout empties the channels until the next login notice.
  BYTE notice[KVS_NOTIFY_SIZE] = {};
  // The notice is built by hand: the command number at its offset and a text whose first character
  // gives the state, "0" for logged out and "2" for logged in. The buffer is zeroed first, and the
  // number is copied bytewise because its place in a byte array need not be aligned.
  const int kind = 18;
  std::memcpy(notice + KVS_NOTIFY_COMMAND_OFFSET, &kind, sizeof kind);
  std::strcpy(reinterpret_cast<char*>(notice + KVS_NOTIFY_TEXT_OFFSET), "0 SIMNEB");
  EXPECT_EQ(window->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(notice)), 1);
  EXPECT_TRUE(window->GetChannels().empty());
  CMsgSymbol chosen(0, HVP_MARKET_STOCK, CSimReportLines::kOrderChannel, kDemoStockAccount, kDemoStockAccount, 0);
  EXPECT_FALSE(window->AcceptsMessage(&chosen)) << "logged out: ignored";
  // The logout must give the subscription back as well as empty the window's list.
  EXPECT_EQ(g_pStockMgr->GetReportSubscriptionCount(CSimReportLines::kFillChannel, kDemoStockAccount), 0);
  std::strcpy(reinterpret_cast<char*>(notice + KVS_NOTIFY_TEXT_OFFSET), "2 SIMNEB");
  EXPECT_EQ(window->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(notice)), 1);
  // The order follows the types {1, 2} stored last, although the channel list before the logout
  // came from {2, 1}.
  EXPECT_EQ(window->GetChannels(), kBothChannels);
  EXPECT_TRUE(window->AcceptsMessage(&chosen));
  // Exactly one: the new login subscribes again without piling a second subscription on the first.
  EXPECT_EQ(g_pStockMgr->GetReportSubscriptionCount(CSimReportLines::kFillChannel, kDemoStockAccount), 1);

  // Links: kind 5 opens URL item 61 with the account, 999 nothing.
  std::vector<std::string> opened;
  // The handler takes the place of the desktop browser and writes into the local vector by
  // reference, so the previous one must be put back before that vector goes out of scope.
  DesktopBrowserHandler before = SetDesktopBrowserHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  MatchReportLink futures{kDemoStockAccount, 5};
  MatchReportLink unknown{kDemoStockAccount, 999};
  // Passing the address of a local works because SendMessage returns only after the window has
  // handled the message.
  EXPECT_TRUE(window->SendMessage(WM_MATCHREPORT_BAR_LINK, reinterpret_cast<WPARAM>(&futures), WM_MATCHREPORT_BAR_LINK));
  EXPECT_FALSE(window->SendMessage(WM_MATCHREPORT_BAR_LINK, reinterpret_cast<WPARAM>(&unknown), WM_MATCHREPORT_BAR_LINK));
  SetDesktopBrowserHandler(before);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("/report.htm?f=1&a=9801234"), std::string::npos) << opened[0];
}

TEST_F(MatchReportBarEndToEndTest, TheDialogNormalisesRefusesDuplicatesAndEscapeCancelsAVerification) {
  CMatchReportBarData settings;
  std::string bid;
  ASSERT_TRUE(ReadCurrentBid(bid, TRUE));
  settings.SetBid(bid);
  std::vector<std::string> accounts = {kDemoStockAccount};
  settings.SetAccounts(&accounts);
  *frame_->GetMatchReportBarData() = settings;
  CMatchReportBarData stored;
  RunSettings([&](CMatchReportBarDlg* dlg) {
    // The list is filled from the frame's data, which is why the settings were stored there before
    // the dialog opened.
    EXPECT_EQ(ListRows(dlg), (std::vector<std::string>{kDemoStockAccount}));
    CWnd* account = dlg->GetDlgItem(IDC_MRB_ACCOUNT);
    CWnd* verify = dlg->GetDlgItem(IDC_MRB_VERIFY_TEXT);
    // Enter in the account edit without a verification text only moves on to it.
    account->SetWindowText("12345");
    EXPECT_TRUE(PreTranslateKey(account, WM_KEYDOWN, VK_RETURN));
    // An account of digits only is filled up with zeros to seven places: 12345 becomes 0012345.
    EXPECT_EQ(account->GetWindowText(), "0012345");
    EXPECT_FALSE(dlg->IsVerifying());
    EXPECT_EQ(CMatchReportBarDlg::NormalizeAccountText("98A1234"), "98A1234") << "a letter: sent as typed";
    EXPECT_EQ(CMatchReportBarDlg::NormalizeAccountText("0000000"), "0000000");

    // Escape during a verification cancels it, not the dialog; its late answer is ignored.
    NEBTestHoldVerify(TRUE);
    verify->SetWindowText("1234");
    EXPECT_TRUE(PreTranslateKey(verify, WM_KEYDOWN, VK_RETURN)) << "Enter in the verification edit starts it";
    EXPECT_TRUE(dlg->IsVerifying());
    // The handle has to be read before Escape ends the verification; it is what the late answer
    // below carries.
    const DWORD late = dlg->GetPendingHandle();
    EXPECT_TRUE(PreTranslateKey(dlg, WM_KEYDOWN, VK_ESCAPE));
    EXPECT_FALSE(dlg->IsVerifying());
    EXPECT_NE(dlg->GetSafeHwnd(), nullptr) << "the dialog stays open";
    NEBTestHoldVerify(FALSE);
    // Delivers the answer of the cancelled request by hand. Its handle is no longer the pending
    // one, so it must neither add a row nor show a box.
    dlg->SendMessage(WM_NEB_NOTIFY, NEB_VERIFY_ANSWERED, static_cast<LPARAM>(late));
    // The condition never becomes true, so messages are pumped for the full 300 ms and a stray
    // answer has time to arrive.
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(ListRows(dlg), (std::vector<std::string>{kDemoStockAccount}));

    // The service refuses an account it does not know; it accepts one already listed, which stays one row.
    AddAccount(dlg, "1111111");
    // A count of one also proves that the steps above raised no box. A failed ASSERT leaves only
    // this lambda; RunSettings then closes the dialog and the test goes on after it.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], LoadString(50300));
    AddAccount(dlg, kDemoStockAccount);
    ASSERT_EQ(messages_.size(), 2u);
    // The duplicate gets a message of its own, different from the refusal's, since the service
    // accepted the account and the dialog turned it down.
    EXPECT_EQ(messages_[1], LoadString(50274));
    EXPECT_EQ(ListRows(dlg), (std::vector<std::string>{kDemoStockAccount}));

    // Both display types unchecked store an empty list, read back as both.
    dlg->GetDlgItemAs<CButton>(IDC_MRB_TYPE_1)->SetCheck(0);
    dlg->GetDlgItemAs<CButton>(IDC_MRB_TYPE_2)->SetCheck(0);
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
  });
  std::vector<UINT> types;
  frame_->GetMatchReportBarData()->GetDisTypes(&types);
  EXPECT_EQ(types, (std::vector<UINT>{1, 2}));
}

}  // namespace
