// The titled trade views' query cycle on the offscreen platform, with holdings queries through the proxy and
// the trade-service plug-in to the simulated broker on loopback: a result is read once, in the hooks' order; a
// refusal the trade library cannot translate shows the broker's code and message; a query the broker never
// answers times out, is cancelled and gives the controls back, and its late answer changes nothing; a request
// that ends without a result leaves a record of its accounts, never their password. Then the accounts box.

#include "trade/views/ViewStrategyTitleBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TSRequest.h"
#include "ext/trade/TSTransport.h"
#include "ext/trade/TradeTestSwitch.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/ui/ViewConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/Spin.h"

namespace {

constexpr const char* kSecret = "s3cret-PW";
constexpr UINT kQueryButtonId = 1000;
constexpr UINT kShortTimeoutMs = 3000;
constexpr int kTitleHeight = 34;

// A titled view as the strategy views build one: it binds the account box and the query button and asks the
// broker for the selected account's holdings; every hook it is given records its call.
class HoldingsView : public CViewStrategyTitleBase {
 public:
  std::vector<std::string> calls;
  std::vector<BOOL> controls;
  BOOL allAccounts = FALSE;

  CComboBox& Accounts() { return m_accountCombo; }
  CDateTimeCtrl& DateFrom() { return m_dateFrom; }
  CDateTimeCtrl& DateTo() { return m_dateTo; }
  CWnd& AccountsWnd() { return m_accountCombo; }
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < m_accountCombo.GetCount(); ++i) items.push_back(m_accountCombo.GetLBText(i));
    return items;
  }
  std::string AccountLabel() const { return m_accountLabel.GetText(); }

  BOOL MakeRequests() override {
    calls.push_back("make");
    ITSObject* service = CDealMgr::GetTSObject();
    if (service == nullptr) return FALSE;
    HVP_QUERY_INFO2 query{0, 1};
    ITSRequest* request = nullptr;
    HVP_ACCOUNT_INFO account{};
    BOOL made = HVPRequest_QueryMyHolding(service, &request, &query) && BuildAccountInfo(service, &account);
    if (made) {
      // The record carries what a real request carries besides the ids, the password included.
      std::strcpy(account.uid, "UID-77");
      std::strcpy(account.password, kSecret);
      made = request->SetAccInfo(&account) && StartRequest(request);
    }
    std::memset(&account, 0, sizeof(account));
    if (made) RegisterRequest(request);
    if (request != nullptr) request->Release();
    service->Release();
    return made;
  }
  void EnableQueryControls(BOOL enable) override { controls.push_back(enable); }
  int ParseResult(ITSResult*) override {
    calls.push_back("parse");
    return 0;
  }
  int OnResultParsed() override {
    calls.push_back("parsed");
    return 0;
  }
  BOOL OnResultDone(ITSResult*) override {
    calls.push_back("done");
    return TRUE;
  }
  void OnResultError() override { calls.push_back("error"); }
  BOOL HasAllAccountsItem() override { return allAccounts; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override {
    if (OnCreateBase(createStruct) == -1) return -1;
    if (!CreateDlgControl(m_accountCombo, this, kAccountComboId, "", CRect(10, 40, 200, 200), 0)) return -1;
    if (!CreateDlgControl(m_queryButton, this, kQueryButtonId, "Query", CRect(210, 40, 280, 64), 0)) return -1;
    if (!m_accountLabel.Create(this, 1001, "", CRect(10, 10, 200, 30))) return -1;
    if (!m_messageLabel.Create(this, 1002, "", CRect(10, 70, 200, 90))) return -1;
    if (!m_titleLabel.Create(this, 1003, "", CRect(210, 0, 400, kTitleHeight))) return -1;
    if (!m_dateFrom.Create(0, CRect(10, 100, 120, 124), this, kDateFromId)) return -1;
    if (!m_dateTo.Create(0, CRect(130, 100, 240, 124), this, kDateToId)) return -1;
    return 0;
  }
};

class TitleBaseTest : public BrokerTradeTest {
 protected:
  // The months views 42 and 43 may reach back (field 1 of their settings); view 41 has none.
  std::string ExtraServerValues() const override { return "<Value Name=\"ViewSettings\">42|0|2;43|0|14</Value>"; }
  void SetUp() override {
    BrokerTradeTest::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(KVLogInit(dir.Path() + "/Log", KVLOG_OPT_ALL, 0xFFFF, FALSE, TRUE, 0));
    ASSERT_TRUE(log.storage(dir.Path() + "/Log", KVLOG_MAIN, "Kv", TRUE, FALSE));
    CDealMgr::strViewAccLastTradeID.clear();
    CDealMgr::strViewAccLastTradeIDFutOpt.clear();
    CDealMgr::strViewAccLastTradeIDHK.clear();
    SetModalResponder([this](const ModalRequest& request) {
      boxes.push_back(request.text);
      return IDOK;
    });
    LogIn();
    // The accounts show their ids as their names.
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    for (int i = 0; i < object->GetAccountCount(); ++i) {
      AccInfo account{};
      ASSERT_TRUE(object->GetAccount(i, &account));
      std::strcpy(account.name, account.tradeId);
      ASSERT_TRUE(object->UpdateAccount(&account));
    }
    object->Release();
    ASSERT_TRUE(frame.Create("Frame", "titled view host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400),
                             nullptr, 0));
    ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 500, 400), 0xE900));
    view.SendMessage(WM_INITIALUPDATE);
    ASSERT_GT(view.Accounts().GetCount(), 0) << "dealing is on: the service is logged in";
  }
  void TearDown() override {
    view.DestroyWindow();
    frame.DestroyWindow();
    SetModalResponder(nullptr);
    KVLogFini();
    kvRCFileFini();
    BrokerTradeTest::TearDown();
  }
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    std::string error;
    if (!std::filesystem::exists(log.GetFilePath())) return lines;  // nothing was written today
    EXPECT_TRUE(KVLogReadFile(log.GetFilePath(), std::string(), lines, error)) << error;
    return lines;
  }
  // Starts a user query and handles events until it ended (the controls came back) or the wait passed.
  bool RunQuery(int waitMs = 10000) {
    view.SetUserQuery(1);
    if (!view.CheckRequest()) return false;
    return SpinUntil([this] { return view.controls.size() >= 2; }, waitMs);
  }

  CKVLog log;
  CWnd frame;
  HoldingsView view;
  std::vector<std::string> boxes;
};

TEST_F(TitleBaseTest, AnAnswerIsReadInTheHooksOrderAndARefusalShowsTheBrokersCodeAndMessage) {
  const std::string refusal = LoadString(CViewStrategyTitleBase::kStrErrorCode) + ":E900\n" +
                              LoadString(CViewStrategyTitleBase::kStrErrorMessage) + ":帳號錯誤 & 停用";
  const struct {
    const char* name;
    CSimBroker::Failure failure;
    std::vector<std::string> calls;
    std::vector<std::string> boxes;
  } kOutcomes[] = {
      {"answered", CSimBroker::Failure::None, {"make", "parse", "parsed", "done"}, {}},
      {"refused", CSimBroker::Failure::ErrorElement, {"make", "error"}, {refusal}},
  };
  for (const auto& o : kOutcomes) {
    sim.SetFailure("trade/eRtPosition.aspx", o.failure);
    view.calls.clear();
    view.controls.clear();
    boxes.clear();
    ASSERT_TRUE(RunQuery()) << o.name;
    SpinFor(50);  // nothing more is to come
    EXPECT_EQ(view.calls, o.calls) << o.name;
    EXPECT_EQ(boxes, o.boxes) << o.name;
    EXPECT_EQ(view.controls, (std::vector<BOOL>{FALSE, TRUE})) << o.name;
    EXPECT_EQ(view.GetRequestCount(), 0) << o.name;
    EXPECT_FALSE(view.IsUserQuery()) << o.name;
    EXPECT_EQ(sim.LastRequest("trade/eRtPosition.aspx").Field("u0"), "A001") << o.name;
  }
  // The refusal is logged with its code; the user's queries as procedures.
  std::vector<std::string> lines = LogLines();
  const auto has = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(part) != std::string::npos; });
  };
  EXPECT_EQ(has("[CViewStrategyTitleBase] CHECK_RESULT: Code:E900 CodeMsg:帳號錯誤 & 停用"), 1);
  EXPECT_EQ(has("ProcStart: Query"), 2);
  EXPECT_EQ(has("ProcEnd: Query"), 2);
}

TEST_F(TitleBaseTest, AViewAskingItselfToQueryAgainRunsAQueryThatIsNoUsersQuery) {
  view.PostMessage(WM_TRADE_REQUERY, 0, 0);
  ASSERT_TRUE(SpinUntil([this] { return view.controls.size() >= 2; }));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"make", "parse", "parsed", "done"}));
  const std::vector<std::string> lines = LogLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("ProcStart: Query") != std::string::npos; }),
            0);
}

TEST_F(TitleBaseTest, AQueryTheBrokerNeverAnswersTimesOutIsCancelledAndItsLateAnswerChangesNothing) {
  view.SetQueryTimeout(kShortTimeoutMs);
  sim.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
  view.SetUserQuery(1);
  ASSERT_TRUE(view.CheckRequest());
  ASSERT_TRUE(SpinUntil([this] { return sim.HeldCount() == 1; }, kShortTimeoutMs)) << "the broker holds the request";
  EXPECT_TRUE(boxes.empty());
  ASSERT_TRUE(SpinUntil([this] { return view.controls.size() >= 2; })) << "the time-out ends the query";
  EXPECT_EQ(boxes, (std::vector<std::string>{LoadString(CViewStrategyTitleBase::kStrQueryTimeout)}));
  EXPECT_EQ(view.controls, (std::vector<BOOL>{FALSE, TRUE}));
  EXPECT_EQ(view.GetRequestCount(), 0);
  EXPECT_FALSE(view.IsUserQuery());

  // The broker answers after all: the proxy drops the answer of the cancelled request, and no completion
  // reaches the view.
  sim.ReleaseHeld();
  ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  SpinFor(200);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"make"}));
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(view.controls.size(), 2u);
  EXPECT_EQ(sim.RequestCount("trade/eRtPosition.aspx"), 1);
}

TEST_F(TitleBaseTest, HidingTheViewDuringAQueryCancelsItAndANewQueryLetsTheOldRequestGo) {
  sim.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
  view.SetUserQuery(1);
  ASSERT_TRUE(view.CheckRequest());
  ASSERT_EQ(view.GetRequestCount(), 1);
  // A second query drops the first request from the table without cancelling it.
  ASSERT_TRUE(view.CheckRequest());
  EXPECT_EQ(view.GetRequestCount(), 1);
  view.ShowWindow(SW_HIDE);
  EXPECT_EQ(view.GetRequestCount(), 0);
  EXPECT_EQ(view.controls.back(), TRUE);
  EXPECT_TRUE(boxes.empty()) << "a stop is no time-out";
  sim.ReleaseHeld();
  ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  SpinFor(200);
  // The first request was still running: its answer came back and found no request.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"make", "make"}));
  EXPECT_TRUE(boxes.empty());
}

// Stands for a line to the broker that loses every answer: each request completes without a result. The
// proxy's own line is back when it goes.
class LostAnswerLine : public ITSTransport {
 public:
  LostAnswerLine() : proxyLine_(HVPGetTransport()) { HVPSetTransport(this); }
  ~LostAnswerLine() { HVPSetTransport(proxyLine_); }
  int Send(CTSRequest* request) override {
    request->Complete(nullptr, "the line dropped the answer");
    return 0;
  }
  void Cancel(CTSRequest*) override {}

 private:
  ITSTransport* proxyLine_;
};

TEST_F(TitleBaseTest, ARequestWithoutResultIsReportedAndRecordsItsAccountButNeverThePassword) {
  {
    LostAnswerLine lost;
    ASSERT_TRUE(RunQuery());
  }
  EXPECT_EQ(boxes, (std::vector<std::string>{LoadString(CViewStrategyTitleBase::kStrNoResult)}));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"make"}));

  std::vector<std::string> record;
  for (const std::string& line : LogLines()) {
    EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
    const std::size_t at = line.find("[CViewStrategyTitleBase_check] ");
    if (at != std::string::npos) record.push_back(line.substr(at + std::strlen("[CViewStrategyTitleBase_check] ")));
  }
  EXPECT_EQ(record, (std::vector<std::string>{"HVP_ACCOUNT_INFO: CountIndex=0", "HVP_ACCOUNT_INFO: UID=UID-77",
                                              "HVP_ACCOUNT_INFO: TradeID=A001", "HVP_ACCOUNT_INFO: TradeKey=",
                                              "HVP_ACCOUNT_INFO: Creater=", "HVP_ACCOUNT_INFO: Typed=-1",
                                              "HVP_ACCOUNT_INFO: CID=5", "HVP_ACCOUNT_INFO: SSID=",
                                              "ITSParam: CountIndex=0", "ITSParam: Field=Date",
                                              "ITSParam: CountIndex=1", "ITSParam: Field=Quiet"}));
}

TEST_F(TitleBaseTest, EnablingFillsTheServicesAccountsAndReselectsTheMarketsLastOne) {
  const std::string all = LoadString(CViewStrategyTitleBase::kStrAllAccounts);
  const struct {
    const char* name;
    BOOL allAccounts;
    int marketKind;
    const char* lastFutOpt;
    std::vector<std::string> items;
    int selected;
  } kCases[] = {
      {"plain", FALSE, 1, "", {"A001", "F001"}, 0},
      {"last futures account", FALSE, 2, "f001", {"A001", "F001"}, 1},
      {"last account of another market", FALSE, 1, "F001", {"A001", "F001"}, 0},
      {"all accounts first", TRUE, 1, "", {all, "A001", "F001"}, 0},
  };
  for (const auto& c : kCases) {
    view.allAccounts = c.allAccounts;
    CDealMgr::strViewAccLastTradeIDFutOpt = c.lastFutOpt;
    view.EnableDeal(kBrokerTsid, c.marketKind);
    EXPECT_EQ(view.Items(), c.items) << c.name;
    EXPECT_EQ(view.Accounts().GetCurSel(), c.selected) << c.name;
  }
  // The all-accounts item stays chosen over the last account when it was the selection.
  view.allAccounts = TRUE;
  CDealMgr::strViewAccLastTradeIDFutOpt = "F001";
  view.EnableDeal(kBrokerTsid, 1);
  ASSERT_EQ(view.Accounts().GetCurSel(), 0);
  view.EnableDeal(kBrokerTsid, 2);
  EXPECT_EQ(view.Accounts().GetCurSel(), 0);
  EXPECT_EQ(view.GetSelectedAccount(), nullptr);
  EXPECT_TRUE(view.MatchAccount("F001", 2)) << "all accounts: any of them matches";
  EXPECT_FALSE(view.MatchAccount("F001", 1));

  // The user's choice becomes the market's last account and names itself in the account label.
  view.Accounts().SelectAsUser(1);
  EXPECT_EQ(CDealMgr::strViewAccLastTradeID, "A001");
  EXPECT_TRUE(view.MatchAccount("A001", 1));
  EXPECT_FALSE(view.MatchAccount("F001", 2));
  ASSERT_TRUE(view.SelectComboItem(2, TRUE));
  EXPECT_EQ(view.AccountLabel(), "F001");

  // Disabling empties the box and the labels.
  view.EnableDeal(kBrokerTsid, 0);
  EXPECT_TRUE(view.Items().empty());
  EXPECT_EQ(view.AccountLabel(), "");
  EXPECT_FALSE(view.IsInitialised());
}

TEST_F(TitleBaseTest, AUserQueryWithoutAnAccountSaysWhyAndStartsNothing) {
  view.EnableDeal(kBrokerTsid, 0);
  view.controls.clear();
  view.SetUserQuery(1);
  EXPECT_FALSE(view.CheckRequest());
  EXPECT_EQ(view.controls, (std::vector<BOOL>{FALSE, TRUE}));
  EXPECT_EQ(view.GetRequestCount(), 0);
  // The box is empty while the service is logged in; with the service logged out the login is missing.
  EXPECT_FALSE(view.SelectComboItem(0, FALSE));
  SetState(HVP_STATE_DISCONNECTED);
  EXPECT_FALSE(view.SelectComboItem(0, FALSE));
  EXPECT_EQ(boxes, (std::vector<std::string>{LoadString(CViewStrategyTitleBase::kStrNoAccount),
                                             LoadString(CViewStrategyTitleBase::kStrNotLoggedIn)}));
  const std::vector<std::string> lines = LogLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("[CViewStrategyTitleBase] CHECK_REQUSET: Make Request Fail") !=
                                   std::string::npos;
                          }),
            1);
  EXPECT_EQ(sim.RequestCount("trade/eRtPosition.aspx"), 0);
}

TEST_F(TitleBaseTest, HidingTheTitleAreaMovesEveryChildUpAndShowingItMovesThemBack) {
  const auto top = [this](CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    ::ScreenToClient(view.GetSafeHwnd(), &rect);
    return rect.top;
  };
  const int before = top(view.AccountsWnd());
  view.ShowTitleArea(FALSE);
  EXPECT_EQ(view.GetTitleShift(), -kTitleHeight);
  EXPECT_EQ(top(view.AccountsWnd()), before - kTitleHeight);
  view.ShowTitleArea(FALSE);
  EXPECT_EQ(top(view.AccountsWnd()), before - kTitleHeight) << "hidden already: nothing moves";
  view.ShowTitleArea(TRUE);
  EXPECT_EQ(view.GetTitleShift(), kTitleHeight);
  EXPECT_EQ(top(view.AccountsWnd()), before);
}

TEST_F(TitleBaseTest, TheConfigurationLimitsHowFarBackTheDatePickersReach) {
  CActReportConfig* config = GetActReportConfig(kBrokerTsid);
  ASSERT_NE(config, nullptr);
  view.SetActiveConfigFace(config);
  // The expected earliest date: that many calendar months back, the day kept or the month's last day.
  const auto monthsBack = [](int months) {
    const CTime now = CTime::GetCurrentTime();
    int year = now.GetYear();
    int month = now.GetMonth() - months;
    for (; month < 1; month += 12) --year;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = month == 2 && leap ? 29 : kDays[month - 1];
    return CTime(year, month, std::min(now.GetDay(), last), 0, 0, 0);
  };
  const struct {
    const char* name;
    int view;
    int months;
    bool limited;
  } kCases[] = {{"no limit", 41, -1, false}, {"two months", 42, 2, true}, {"fourteen months", 43, 14, true}};
  for (const auto& c : kCases) {
    view.SetFooterID(c.view);
    view.DateFrom().SetRange(nullptr, nullptr);
    view.DateTo().SetRange(nullptr, nullptr);
    view.LimitDateRange();
    for (CDateTimeCtrl* picker : {&view.DateFrom(), &view.DateTo()}) {
      CTime earliest, latest;
      const DWORD ends = picker->GetRange(&earliest, &latest);
      if (!c.limited) {
        EXPECT_EQ(ends, 0u) << c.name;
        continue;
      }
      EXPECT_EQ(ends, GDTR_MIN | GDTR_MAX) << c.name;
      EXPECT_EQ(earliest.GetTime(), monthsBack(c.months).GetTime()) << c.name;
      EXPECT_LE(std::abs(static_cast<long long>(latest.GetTime() - CTime::GetCurrentTime().GetTime())), 5) << c.name;
    }
  }
  view.SetActiveConfigFace(nullptr);
}

}  // namespace
