// Trade requests and their results: a request carries the caller's record to the transport, completes once
// (answer, or cancel), signals its notify parameter, and the typed views read the answer.

#include <cstring>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "ext/trade/TSRequest.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTransport.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/Event.h"

namespace {

// Stands for the trade server at the other end of the transport: it answers each request on its own thread
// with the result the test gave it, or keeps it unanswered.
class LoopbackServer : public ITSTransport {
 public:
  // Runs when the test body ends, also after a failed ASSERT, and so before TearDown releases the
  // service. The threads are joined first, because destroying a joinable std::thread ends the
  // process; then the transport is cleared, since the server lives on the test's stack.
  ~LoopbackServer() {
    for (std::thread& t : threads_) t.join();
    HVPSetTransport(nullptr);
  }
  // Chooses the outcome in order: refuse wins, then failText when there is no answer, then
  // silence, then the answer. The record and kind are noted before the choice, so a refused
  // request is listed in sent too.
  int Send(CTSRequest* request) override {
    std::lock_guard<std::mutex> lock(mutex_);
    sent.push_back(request->GetRecord());
    kinds.push_back(request->GetKind());
    if (refuse) return -1;
    if (!answer && !failText.empty()) {
      // The reference is taken here and not inside the thread, because the test may release its
      // own before the thread gets to run.
      request->AddRef();
      // The text is copied into the thread, so a later change of failText does not alter an answer
      // already on its way.
      threads_.emplace_back([request, text = failText] {
        request->Complete(nullptr, text);
        request->Release();
      });
      return 0;
    }
    // Returning 0 without a thread leaves the request running until it is cancelled; the cancel
    // tests depend on this.
    if (answer == nullptr) return 0;  // never answered
    request->AddRef();
    // One reference for each answer sent, given back by the thread after Complete. The reference
    // in the answer field stays the test's own to release.
    answer->AddRef();
    threads_.emplace_back([request, result = answer] {
      request->Complete(result, "");
      result->Release();
      request->Release();
    });
    return 0;
  }
  // Only counts the call. It completes nothing itself, so a cancelled request has to end without
  // help from the transport.
  void Cancel(CTSRequest*) override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++cancels;
  }

  // Null means no result is sent; then failText decides between a failed answer and none at all.
  CTSResult* answer = nullptr;
  std::string failText;
  bool refuse = false;
  std::vector<std::vector<BYTE>> sent;
  std::vector<TSRequestKind> kinds;
  int cancels = 0;

 private:
  std::mutex mutex_;
  std::vector<std::thread> threads_;
};

// Gives each test a started proxy and a service object for VESKA. It sets no transport: a test
// that needs one declares a LoopbackServer and passes it to HVPSetTransport.
class TSRequestTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    WriteServers(kTwoServers);
    Start();
    service = Object("VESKA");
    ASSERT_NE(service, nullptr);
  }
  void TearDown() override {
    // The check is needed because GoogleTest runs TearDown even when an assertion in SetUp has
    // failed, and then there may be no service.
    if (service) service->Release();
    TradeTest::TearDown();
  }
  ITSObject* service = nullptr;
};

HVP_LOGIN_INFO LoginRecord() {
  HVP_LOGIN_INFO record{};
  record.kind = 1;
  std::strcpy(record.branchId, "9A00");
  std::strcpy(record.loginId, "A123456789");
  std::strcpy(record.password, "pw");
  record.simulation = 1;
  return record;
}

TEST_F(TSRequestTest, WithoutATransportARequestCannotStart) {
  // No transport is set by this test, and with the Channel switch on the call below has to end in
  // HVP_CALL_NO_TRANSPORT instead of reaching a server.
  HVTestSetFail(HvOp::Channel, true);
  HVP_LOGIN_INFO record = LoginRecord();
  ITSRequest* request = nullptr;
  ASSERT_TRUE(HVPRequest_Login(service, &request, &record));
  EXPECT_EQ(request->CallNoWait(), HVP_CALL_NO_TRANSPORT);
  EXPECT_FALSE(request->GetErrorText().empty());
  ITSResult* result = nullptr;
  EXPECT_FALSE(request->GetResult(&result));
  EXPECT_EQ(request->Cancel(), HVP_CALL_FAILED) << "it never ran";
  request->Release();
  // The pointer still holds the address of the request released above, so the null check that
  // follows proves that a failed creation clears the caller's pointer.
  EXPECT_FALSE(HVPRequest_Login(nullptr, &request, &record));
  EXPECT_EQ(request, nullptr);
  EXPECT_FALSE(HVPRequest_Login(service, &request, nullptr));
  // The arguments are now valid again, so this failure comes from the switch alone.
  HVTestSetFail(HvOp::Request, true);
  EXPECT_FALSE(HVPRequest_Login(service, &request, &record));
}

TEST_F(TSRequestTest, AnsweredLoginSignalsTheEventAndGivesTheTypedResult) {
  LoopbackServer server;
  HVPSetTransport(&server);
  TSLoginResultData data;
  data.serverTime = 1767225600;
  data.tradeUid = "A123456789";
  data.authKey = "AUTH";
  data.accounts.push_back(AccInfo{});
  data.accounts[0].kind = 1;
  std::strcpy(data.accounts[0].tradeId, "9A00-1234567");
  data.caInfos.push_back(HVP_CAINFO{});
  data.caInfos[0].type = 1;
  data.authData[0] = "TW,HK";
  data.permission = "Y";
  data.testAccount = true;
  data.hasQuoteAccount = true;
  std::strcpy(data.quoteAccount.accountName, "Quote");
  HVP_TDATEINFO tdate{};
  tdate.date = 20260105;
  data.tdates.emplace_back(1, tdate);
  // Create hands the test one reference, released near the end. The type of the data passed in
  // decides which typed view will open on the result.
  server.answer = CTSResult::Create(0, "", "", data);

  HVP_LOGIN_INFO record = LoginRecord();
  ITSRequest* request = nullptr;
  ASSERT_TRUE(HVPRequest_Login(service, &request, &record));
  CEvent done;
  HVP_NOTIFYPARAM notify;
  notify.event = &done;
  // Call returns once the transport has taken the request; the answer comes later from the
  // server's thread, which is why the test waits for the event before reading anything.
  ASSERT_EQ(request->Call(&notify), HVP_CALL_OK);
  ASSERT_EQ(done.Wait(10000), WAIT_OBJECT_0);
  // The answer is already there at this point, so a completed request counts as used up just like
  // a running one.
  EXPECT_EQ(request->Call(&notify), HVP_CALL_BUSY) << "a request runs once";

  // Still one entry after the second Call, so the refused call never got as far as the transport.
  ASSERT_EQ(server.sent.size(), 1u);
  ASSERT_EQ(server.sent[0].size(), sizeof(HVP_LOGIN_INFO));
  EXPECT_EQ(std::memcmp(server.sent[0].data(), &record, sizeof(record)), 0) << "the record travels unchanged";
  EXPECT_EQ(server.kinds[0], TSRequestKind::Login);

  ITSResult* result = nullptr;
  ASSERT_TRUE(request->GetResult(&result));
  EXPECT_EQ(result->GetResultCode(), 0);
  ITSResultLogin* login = nullptr;
  ASSERT_TRUE(HVPResult_Login(result, &login));
  EXPECT_EQ(login->GetServerTime(), 1767225600);
  EXPECT_EQ(login->GetTradeUID(), "A123456789");
  EXPECT_EQ(login->GetAuthKey(), "AUTH");
  ASSERT_EQ(login->GetAccCount(), 1);
  AccInfo account{};
  ASSERT_TRUE(login->GetAccInfo(0, &account));
  EXPECT_STREQ(account.tradeId, "9A00-1234567");
  // One account was put in, so index 0 is the last valid one and an index equal to the count is
  // refused.
  EXPECT_FALSE(login->GetAccInfo(1, &account));
  EXPECT_EQ(login->GetCACount(), 1);
  std::string auth;
  int length = 0;
  ASSERT_TRUE(login->GetAuthData(0, &auth, &length));
  EXPECT_EQ(auth, "TW,HK");
  // The length counts the characters without a terminator: "TW,HK" has five.
  EXPECT_EQ(length, 5);
  EXPECT_FALSE(login->GetAuthData(1, &auth, &length));
  EXPECT_EQ(login->GetPermission(), "Y");
  EXPECT_TRUE(login->IsTestAccount());
  HVP_QUOTEACCINFO quote{};
  ASSERT_TRUE(login->GetQuoteAccInfo(&quote));
  EXPECT_STREQ(quote.accountName, "Quote");
  int kind = 0;
  HVP_TDATEINFO dateOut{};
  ASSERT_TRUE(login->GetTDate(0, &kind, &dateOut));
  // The kind is the first half of the pair stored in tdates, handed out separately from the date
  // record.
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(dateOut.date, 20260105);
  // The entry in tdates must not show up among the account dates, which are a list of their own.
  EXPECT_EQ(login->GetAccTDateCount(), 0);

  // A login result is not a password-change result.
  ITSResultChangePwd* change = nullptr;
  EXPECT_FALSE(HVPResult_ChangePwd(result, &change));
  EXPECT_EQ(change, nullptr);
  // The same result opened as a login view above, so only the switch can make this second attempt
  // fail.
  HVTestSetFail(HvOp::Result, true);
  ITSResultLogin* again = nullptr;
  EXPECT_FALSE(HVPResult_Login(result, &again));

  // The views keep the answer alive after the request and the result are released.
  request->Release();
  result->Release();
  // Gives back the reference from Create. The field keeps its old value, so no further request may
  // be sent through this server.
  server.answer->Release();
  EXPECT_EQ(login->GetTradeUID(), "A123456789");
  login->Release();
}

// One row of the parameterised test: the name labels the test, the kind selects the creating
// function and the size is the length of its record in bytes.
struct KindRow {
  const char* name;
  TSRequestKind kind;
  std::size_t size;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// raw bytes.
void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }

class TSRequestKinds : public TSRequestTest, public ::testing::WithParamInterface<KindRow> {};

// Sends a patterned record through the creating function of each kind and checks that the
// transport receives the same bytes under the same kind, then cancels the unanswered request.
TEST_P(TSRequestKinds, EachRequestCarriesItsWholeRecord) {
  LoopbackServer server;
  HVPSetTransport(&server);
  const KindRow& row = GetParam();
  std::vector<BYTE> record(row.size);
  // The pattern runs 1, 8, 15 and so on, wrapping at 256: index 36 gives 253 and index 37 gives 4.
  // No value repeats within 256 bytes, so a shifted or shortened copy shows up.
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<BYTE>(i * 7 + 1);
  ITSRequest* request = nullptr;
  // The bytes are no meaningful record, so creating a request must copy them without judging their
  // content. There is no default case, which lets a compiler that checks enum switches point out a
  // kind added later.
  switch (row.kind) {
    case TSRequestKind::Login:
      ASSERT_TRUE(HVPRequest_Login(service, &request, reinterpret_cast<HVP_LOGIN_INFO*>(record.data())));
      break;
    case TSRequestKind::Logout:
      ASSERT_TRUE(HVPRequest_Logout(service, &request, reinterpret_cast<HVP_LOGOUT_INFO*>(record.data())));
      break;
    case TSRequestKind::ChangePwd:
      ASSERT_TRUE(HVPRequest_ChangePwd(service, &request, reinterpret_cast<HVP_CHANGEPWD_INFO*>(record.data())));
      break;
    case TSRequestKind::CASignCheck:
      ASSERT_TRUE(HVPRequest_CASignCheck(service, &request, reinterpret_cast<HVP_CASIGNCHECK*>(record.data())));
      break;
    case TSRequestKind::TDate:
      ASSERT_TRUE(HVPRequest_TDate(service, &request, reinterpret_cast<HVP_TDATE_REQUEST*>(record.data())));
      break;
    case TSRequestKind::Order:
      ASSERT_TRUE(HVPRequest_Order(service, &request, reinterpret_cast<HVP_ORDER_INFO*>(record.data())));
      break;
    case TSRequestKind::TfxOrder:
      ASSERT_TRUE(HVPRequest_TFX_Order(service, &request, reinterpret_cast<HVP_ORDER_INFO*>(record.data())));
      break;
    case TSRequestKind::HKOrder:
      ASSERT_TRUE(HVPRequest_HKOrder(service, &request, reinterpret_cast<HVP_ORDER_INFO*>(record.data())));
      break;
    case TSRequestKind::ModifyOrder:
      ASSERT_TRUE(HVPRequest_ModifyOrder(service, &request, reinterpret_cast<HVP_MODIFY_INFO*>(record.data())));
      break;
    case TSRequestKind::TfxModifyOrder:
      ASSERT_TRUE(HVPRequest_TFX_ModifyOrder(service, &request, reinterpret_cast<HVP_MODIFY_INFO*>(record.data())));
      break;
    case TSRequestKind::HKModifyOrder:
      ASSERT_TRUE(HVPRequest_HKModifyOrder(service, &request, reinterpret_cast<HVP_MODIFY_INFO*>(record.data())));
      break;
    case TSRequestKind::QueryAll:
      ASSERT_TRUE(HVPRequest_QueryAll(service, &request, reinterpret_cast<HVP_QUERY_INFO*>(record.data())));
      break;
    case TSRequestKind::QueryMatch:
      ASSERT_TRUE(HVPRequest_QueryMatch(service, &request, reinterpret_cast<HVP_QUERY_INFO*>(record.data())));
      break;
    case TSRequestKind::HKQueryMergeOrder:
      ASSERT_TRUE(HVPRequest_HKQueryMergeOrder(service, &request, reinterpret_cast<HVP_QUERY_INFO*>(record.data())));
      break;
    case TSRequestKind::HKQueryMatch:
      ASSERT_TRUE(HVPRequest_HKQueryMatch(service, &request, reinterpret_cast<HVP_QUERY_INFO*>(record.data())));
      break;
    case TSRequestKind::TfxQueryAll:
      ASSERT_TRUE(HVPRequest_TFXQueryAll(service, &request, reinterpret_cast<HVP_TFX_QUERY_INFO*>(record.data())));
      break;
    case TSRequestKind::TfxQueryMatch:
      ASSERT_TRUE(HVPRequest_TFXQueryMatch(service, &request, reinterpret_cast<HVP_TFX_QUERY_INFO*>(record.data())));
      break;
    // These kinds have no row in the table below; adding one without a creating call here ends in
    // this failure.
    case TSRequestKind::QueryTrade:
    case TSRequestKind::TfxQueryTrade:
    case TSRequestKind::QueryHolding:
    case TSRequestKind::HKQueryHolding:
    case TSRequestKind::TfxQueryOI:
    case TSRequestKind::TfxQueryOI2:
    case TSRequestKind::MixQueryData:
    case TSRequestKind::QueryOrderDetail:
    case TSRequestKind::TfxQueryOrderDetail:
      FAIL() << "a query takes its account with SetAccInfo, not as its record";
  }
  ASSERT_EQ(request->CallNoWait(), HVP_CALL_OK);
  ASSERT_EQ(server.sent.size(), 1u);
  // Comparing the vectors checks the length as well as the content.
  EXPECT_EQ(server.sent[0], record);
  EXPECT_EQ(server.kinds[0], row.kind);
  EXPECT_EQ(request->Cancel(), HVP_CALL_OK) << "unanswered: still running";
  EXPECT_EQ(server.cancels, 1);
  // The first cancel ended the request, so there is nothing left to cancel.
  EXPECT_EQ(request->Cancel(), HVP_CALL_FAILED);
  request->Release();
}

// Each kind with a creating call in the switch has one row. The last argument turns the row's name
// into the test's suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TSRequestKinds,
    ::testing::Values(KindRow{"Login", TSRequestKind::Login, HVP_LOGIN_INFO_SIZE},
                      KindRow{"Logout", TSRequestKind::Logout, HVP_LOGOUT_INFO_SIZE},
                      KindRow{"ChangePwd", TSRequestKind::ChangePwd, HVP_CHANGEPWD_INFO_SIZE},
                      KindRow{"SignCheck", TSRequestKind::CASignCheck, HVP_CASIGNCHECK_SIZE},
                      KindRow{"TDate", TSRequestKind::TDate, sizeof(HVP_TDATE_REQUEST)},
                      KindRow{"Order", TSRequestKind::Order, sizeof(HVP_ORDER_INFO)},
                      KindRow{"TfxOrder", TSRequestKind::TfxOrder, sizeof(HVP_ORDER_INFO)},
                      KindRow{"HKOrder", TSRequestKind::HKOrder, sizeof(HVP_ORDER_INFO)},
                      KindRow{"ModifyOrder", TSRequestKind::ModifyOrder, sizeof(HVP_MODIFY_INFO)},
                      KindRow{"TfxModifyOrder", TSRequestKind::TfxModifyOrder, sizeof(HVP_MODIFY_INFO)},
                      KindRow{"HKModifyOrder", TSRequestKind::HKModifyOrder, sizeof(HVP_MODIFY_INFO)},
                      KindRow{"QueryAll", TSRequestKind::QueryAll, sizeof(HVP_QUERY_INFO)},
                      KindRow{"QueryMatch", TSRequestKind::QueryMatch, sizeof(HVP_QUERY_INFO)},
                      KindRow{"HKQueryMergeOrder", TSRequestKind::HKQueryMergeOrder, sizeof(HVP_QUERY_INFO)},
                      KindRow{"HKQueryMatch", TSRequestKind::HKQueryMatch, sizeof(HVP_QUERY_INFO)},
                      KindRow{"TfxQueryAll", TSRequestKind::TfxQueryAll, sizeof(HVP_TFX_QUERY_INFO)},
                      KindRow{"TfxQueryMatch", TSRequestKind::TfxQueryMatch, sizeof(HVP_TFX_QUERY_INFO)}),
    [](const ::testing::TestParamInfo<KindRow>& info) { return std::string(info.param.name); });

// Takes one request through two failures: a send the transport refuses, which leaves it free to be
// called again, and an answer that carries only an error text.
TEST_F(TSRequestTest, RefusedSendAndFailedAnswerAreReported) {
  LoopbackServer server;
  HVPSetTransport(&server);
  HVP_CHANGEPWD_INFO record{};
  ITSRequest* request = nullptr;
  ASSERT_TRUE(HVPRequest_ChangePwd(service, &request, &record));
  server.refuse = true;
  EXPECT_EQ(request->CallNoWait(), HVP_CALL_FAILED);
  server.refuse = false;
  // The answer field is still null, so the server completes the request with this text and no
  // result.
  server.failText = "line down";
  CEvent done;
  HVP_NOTIFYPARAM notify;
  notify.event = &done;
  ASSERT_EQ(request->Call(&notify), HVP_CALL_OK) << "a refused send can be tried again";
  ASSERT_EQ(done.Wait(10000), WAIT_OBJECT_0);
  ITSResult* result = nullptr;
  // The event is signalled for a failed answer too; completion alone does not mean there is a
  // result to fetch.
  EXPECT_FALSE(request->GetResult(&result));
  EXPECT_EQ(request->GetErrorText(), "line down");
  request->Release();
}

// Builds results directly, without a server or a request, as the views depend only on the data
// inside the result.
TEST_F(TSRequestTest, TypedViewsOfPasswordChangeAndSignCheck) {
  CTSResult* change = CTSResult::Create(0, "", "", TSChangePwdResultData{true, "E12", "too short"});
  ITSResultChangePwd* pwd = nullptr;
  ASSERT_TRUE(HVPResult_ChangePwd(change, &pwd));
  EXPECT_TRUE(pwd->IsRefused());
  EXPECT_EQ(pwd->GetCode(), "E12");
  EXPECT_EQ(pwd->GetDescription(), "too short");
  ITSResultCASignCheck* sign = nullptr;
  // The result holds password-change data, so the sign-check view does not open on it.
  EXPECT_FALSE(HVPResult_CASignCheck(change, &sign));
  pwd->Release();
  change->Release();

  CTSResult* checked = CTSResult::Create(3, "E3", "bad", TSSignCheckResultData{true, ""});
  EXPECT_EQ(checked->GetResultCode(), 3);
  EXPECT_EQ(checked->GetErrorCode(), "E3");
  EXPECT_EQ(checked->GetDescription(), "bad");
  // A result code of 3 does not keep the view from opening; only the type of the data counts, and
  // the caller has to look at the code itself.
  ASSERT_TRUE(HVPResult_CASignCheck(checked, &sign));
  EXPECT_TRUE(sign->GetFlag());
  EXPECT_EQ(sign->GetText(), "");
  sign->Release();
  checked->Release();

  // Created without data, so the result has its codes and texts but no typed view.
  CTSResult* plain = CTSResult::Create(0, "", "");
  ITSResultLogin* login = nullptr;
  EXPECT_FALSE(HVPResult_Login(plain, &login));
  EXPECT_FALSE(HVPResult_Login(nullptr, &login));
  plain->Release();
}

}  // namespace

// Both requests are only created and inspected, never called, so names, accounts and parameter
// fields have to be available before anything is sent.
TEST_F(TSRequestTest, ARequestNamesItselfListsItsAccountAndItsParameterFields) {
  LoopbackServer server;
  HVPSetTransport(&server);
  HVP_QUERY_INFO2 holding{20261218, 1};
  ITSRequest* first = nullptr;
  ITSRequest* second = nullptr;
  ASSERT_TRUE(HVPRequest_QueryMyHolding(service, &first, &holding));
  ASSERT_TRUE(HVPRequest_QueryTrade(service, &second));
  int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  first->GetIDPair(&a1, &a2);
  second->GetIDPair(&b1, &b2);
  // Both requests are alive here. The two numbers form the name together, so the pairs are
  // compared and not the single numbers.
  EXPECT_NE(std::make_pair(a1, a2), std::make_pair(b1, b2)) << "two requests never share a name";
  // Asking again must give the same pair; the name belongs to the request and not to the query for
  // it.
  int again1 = 0, again2 = 0;
  first->GetIDPair(&again1, &again2);
  EXPECT_EQ(std::make_pair(a1, a2), std::make_pair(again1, again2));

  // No account until one is set; then that one, the password included (the caller decides what to show).
  HVP_ACCOUNT_INFO read{};
  EXPECT_EQ(first->GetAccountCount(), 0);
  EXPECT_FALSE(first->GetAccount(0, &read));
  HVP_ACCOUNT_INFO account{};
  std::strcpy(account.tradeId, "A001");
  std::strcpy(account.password, "pw");
  ASSERT_TRUE(first->SetAccInfo(&account));
  EXPECT_EQ(first->GetAccountCount(), 1);
  ASSERT_TRUE(first->GetAccount(0, &read));
  EXPECT_STREQ(read.tradeId, "A001");
  EXPECT_FALSE(first->GetAccount(1, &read));

  // The holdings query's record has two fields; the trade query has none.
  ITSParam* param = nullptr;
  ASSERT_TRUE(first->GetParam(&param));
  ASSERT_EQ(param->GetCount(), 2);
  EXPECT_EQ(param->GetField(0), "Date");
  EXPECT_EQ(param->GetField(1), "Quiet");
  // An index past the last field gives an empty text instead of an error.
  EXPECT_EQ(param->GetField(2), "");
  param->Release();
  // This request was created without a record, so there is no parameter object to hand out or
  // release.
  EXPECT_FALSE(second->GetParam(&param));
  first->Release();
  second->Release();
}
