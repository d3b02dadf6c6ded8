// What the trade report's window body gives its report models, against the simulated broker over https on
// loopback through the trade-service plug-in: the account records of the requests, a query started and
// answered to the host window under the report's tag, the check of its answer (an error box of the broker's
// code and message, or the no-result text), the re-query broadcast and the completion of an imported order.
// A unit test of the body's services: the test makes the host window and selects the account itself, as the
// pane does at its start.

#include "trade/reports/TradeReportHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "trade/reports/ReportConstants.h"

namespace {

// The host window: it keeps the tags of the answers that reached it.
class AnswerWindow : public CWnd {
 public:
  // One entry per WM_TRADE_REQUEST_DONE in order of arrival, so a test can check both the tag and
  // that no second answer came.
  std::vector<LPARAM> answers;
  // The sender's window handle comes first and the report family second, as the message carries
  // them in wParam and lParam.
  std::vector<std::pair<WPARAM, LPARAM>> requeries;

 protected:
  // Only the two trade messages are recorded and end here; the rest go on to CWnd, which the
  // window needs for its ordinary creation and destruction.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_REQUEST_DONE) {
      answers.push_back(lParam);
      return TRUE;
    }
    if (message == WM_TRADE_REQUERY) {
      requeries.emplace_back(wParam, lParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// N is deduced from the array, and strnlen stops there, so a field filled to its last byte without
// a terminator is still read within its bounds.
template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

class TradeReportHostTest : public BrokerTradeTest {
 protected:
  // The order matters: the string resources are loaded before a test calls LoadString, the box
  // responder is in place before the login, and the host gets its window only once that window
  // exists.
  void SetUp() override {
    BrokerTradeTest::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // Each modal box is answered with IDOK at once and its text kept, so a box cannot stall a test
    // and its wording can be compared.
    SetModalResponder([this](const ModalRequest& request) {
      boxes.push_back(request.text);
      return IDOK;
    });
    LogIn();
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    // K001 is given a trade key and a name of its own, which the tests then look for in account
    // records and completed orders. It is added both to the simulated broker and to the service
    // object.
    AccInfo keyed{};
    keyed.kind = kReportAccountStock;
    std::strcpy(keyed.tradeId, "K001");
    std::strcpy(keyed.tradeKey, "KEY-K001");
    std::strcpy(keyed.name, "證券 K001");
    sim.AddAccount("K001", "kpw");
    ASSERT_TRUE(object->AddAccount(&keyed));
    object->Release();
    ASSERT_TRUE(window.CreateHidden("AnswerWindow"));
    host.SetHostWindow(&window);
  }
  // The two request slots are emptied while the host window still exists, then the window goes,
  // then the strings. The base fixture, set up first, is torn down last.
  void TearDown() override {
    host.SetPendingRequest(kReportTagOrders, nullptr);
    host.SetPendingRequest(kReportTagFills, nullptr);
    window.DestroyWindow();
    SetModalResponder(nullptr);
    kvRCFileFini();
    BrokerTradeTest::TearDown();
  }
  // Everything but the kind and the id stays zero, so the key and name are empty unless a test
  // fills them. The id is copied without a length check and must fit tradeId with its terminator.
  static AccInfo Account(int kind, const char* id) {
    AccInfo account{};
    account.kind = kind;
    std::strcpy(account.tradeId, id);
    return account;
  }

  // Declared before the host, so it is destroyed after it: the host's pointer to this window stays
  // valid for the host's whole life.
  AnswerWindow window;
  CTradeReportHost host;
  std::vector<std::string> boxes;
};

}  // namespace

// An account the service does not list under that kind still gives a record, only with an empty
// trade key. Building fails just for an empty id, a missing service or an id that does not fit,
// such as the one of 40 characters.
TEST_F(TradeReportHostTest, ANoticesAccountBecomesTheServicesAccountRecordByIdAndKind) {
  ITSObject* object = Object(kBrokerTsid);
  ASSERT_NE(object, nullptr);
  const struct {
    const char* name;
    ITSObject* service;
    std::string account;
    int kind;
    BOOL built;
    const char* tradeKey;
  } kCases[] = {
      {"listed, its kind", object, "K001", kReportAccountStock, TRUE, "KEY-K001"},
      {"listed, any kind", object, "K001", kReportAccountAll, TRUE, "KEY-K001"},
      {"listed under another kind", object, "K001", kReportAccountFutOpt, TRUE, ""},
      {"not listed", object, "Z999", kReportAccountStock, TRUE, ""},
      {"no account", object, "", kReportAccountStock, FALSE, ""},
      {"no service", nullptr, "K001", kReportAccountStock, FALSE, ""},
      {"an id too long for its field", object, std::string(40, '9'), kReportAccountStock, FALSE, ""},
  };
  for (const auto& c : kCases) {
    // A fresh zeroed record for each row keeps the key of one row from showing up in the next,
    // where an empty key may be expected.
    HVP_ACCOUNT_INFO info{};
    EXPECT_EQ(host.BuildAccountRequestFor(c.service, c.account, c.kind, &info), c.built) << c.name;
    if (!c.built) continue;
    EXPECT_EQ(Text(info.tradeId), c.account) << c.name;
    EXPECT_EQ(Text(info.tradeKey), c.tradeKey) << c.name;
    // The account code and type are the same constants in each record built, whatever kind was
    // asked for.
    EXPECT_EQ(info.cid, kReportRequestAccountCode) << c.name;
    EXPECT_EQ(info.type, kReportAnyAccountType) << c.name;
  }
  HVP_ACCOUNT_INFO info{};
  // The overload without an id reads the host's selected account, so it fails until one is set and
  // then yields A001.
  EXPECT_FALSE(host.BuildAccountRequest(object, &info)) << "no account is selected";
  const AccInfo selected = Account(kReportAccountStock, "A001");
  host.SetSelectedAccount(&selected);
  ASSERT_TRUE(host.BuildAccountRequest(object, &info));
  EXPECT_EQ(Text(info.tradeId), "A001");
  object->Release();
}

// The steps follow the order a report uses: put the request in the tag's slot, give it the
// account, start it, wait for the tag at the window, then check the answer.
TEST_F(TradeReportHostTest, AQueryIsAnsweredToTheHostWindowUnderItsTagAndItsAnswerChecked) {
  // One order is booked for A001 directly at the broker, which is why the successful queries below
  // count exactly 1.
  BookAtBroker(sim.Port(), "eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  // The expected box has two lines, each a label, a colon and the broker's text. The ampersand
  // must reach the user as a plain character.
  const std::string refusal = LoadString(kReportStrErrorCode) + ":E900\n" + LoadString(kReportStrErrorMessage) +
                              ":帳號錯誤 & 停用";
  const struct {
    const char* name;
    CSimBroker::Failure failure;
    int tag;
    bool result;
    std::vector<std::string> boxes;
  } kCases[] = {
      {"answered to the order report", CSimBroker::Failure::None, kReportTagOrders, true, {}},
      {"answered to the fill report", CSimBroker::Failure::None, kReportTagFills, true, {}},
      {"refused", CSimBroker::Failure::ErrorElement, kReportTagOrders, false, {refusal}},
  };
  const AccInfo selected = Account(kReportAccountStock, "A001");
  host.SetSelectedAccount(&selected);
  for (const auto& c : kCases) {
    // Set for each row, so a row with None also clears what the row before it had set.
    sim.SetFailure("trade/eQueryAll.aspx", c.failure);
    window.answers.clear();
    boxes.clear();
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    const HVP_QUERY_INFO query{0, 0};
    ITSRequest* request = nullptr;
    ASSERT_TRUE(HVPRequest_QueryAll(object, &request, &query)) << c.name;
    // From here on the test works with the request but does not release it; it stays in the slot
    // of its tag.
    host.SetPendingRequest(c.tag, request);
    HVP_ACCOUNT_INFO info{};
    ASSERT_TRUE(host.BuildAccountRequest(object, &info));
    ASSERT_TRUE(request->SetAccInfo(&info));
    object->Release();
    ASSERT_TRUE(host.StartAsyncRequest(c.tag)) << c.name;
    // The answer arrives as a window message, so the test has to keep messages running while it
    // waits.
    ASSERT_TRUE(SpinUntil([this] { return !window.answers.empty(); }, 30000)) << c.name;
    EXPECT_EQ(window.answers, (std::vector<LPARAM>{c.tag})) << c.name;
    // Null means there is nothing to show, and for the refused query the box has then already been
    // raised. A result that is returned must be released by the caller, as must the view taken
    // from it.
    ITSResult* result = host.CheckRequestResult(c.tag);
    EXPECT_EQ(result != nullptr, c.result) << c.name;
    EXPECT_EQ(boxes, c.boxes) << c.name;
    if (result != nullptr) {
      ITSResultQueryAll* view = nullptr;
      ASSERT_TRUE(HVPResult_QueryAll(result, "", &view));
      EXPECT_EQ(view->GetCount(), 1) << c.name;
      view->Release();
      result->Release();
    }
  }
  // A query the host cancelled (a logout) ends without a message when its answer comes without a result.
  {
    boxes.clear();
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    const HVP_QUERY_INFO query{0, 0};
    ITSRequest* request = nullptr;
    ASSERT_TRUE(HVPRequest_QueryAll(object, &request, &query));
    object->Release();
    host.SetPendingRequest(kReportTagOrders, request);
    // The slot still holds this request, which is what separates the case from the empty slot at
    // the end, where a box does appear.
    host.CancelPendingRequest(kReportTagOrders);
    EXPECT_EQ(host.CheckRequestResult(kReportTagOrders), nullptr);
    EXPECT_TRUE(boxes.empty());
  }
  // A query answered just before the user asked again: its answer arrives while the new query runs and is not
  // read as the new one's (no "no result" box); the new answer is.
  {
    sim.SetFailure("trade/eQueryAll.aspx", CSimBroker::Failure::None);
    // An ASSERT inside the lambda leaves only the lambda, so a failed start is reported but the
    // test goes on to its next step.
    const auto start = [&] {
      ITSObject* object = Object(kBrokerTsid);
      ASSERT_NE(object, nullptr);
      const HVP_QUERY_INFO query{0, 0};
      ITSRequest* request = nullptr;
      ASSERT_TRUE(HVPRequest_QueryAll(object, &request, &query));
      host.SetPendingRequest(kReportTagOrders, request);
      HVP_ACCOUNT_INFO info{};
      ASSERT_TRUE(host.BuildAccountRequest(object, &info));
      ASSERT_TRUE(request->SetAccInfo(&info));
      object->Release();
      ASSERT_TRUE(host.StartAsyncRequest(kReportTagOrders));
    };
    boxes.clear();
    window.answers.clear();
    start();
    // The first answer has reached the window but has not been checked yet, which is the moment
    // the user asks again.
    ASSERT_TRUE(SpinUntil([this] { return window.answers.size() == 1; }, 30000));
    host.CancelPendingRequest(kReportTagOrders);  // it no longer runs: its answer is on its way
    start();
    // The tag is the same for both queries, so the host has to tell the early answer from the
    // running query by other means than the tag.
    EXPECT_EQ(host.CheckRequestResult(kReportTagOrders), nullptr) << "the first query's answer";
    EXPECT_TRUE(boxes.empty());
    // The list was not cleared after the first answer, so the second one makes the size 2.
    ASSERT_TRUE(SpinUntil([this] { return window.answers.size() == 2; }, 30000));
    ITSResult* result = host.CheckRequestResult(kReportTagOrders);
    EXPECT_NE(result, nullptr) << "the new query's answer";
    EXPECT_TRUE(boxes.empty());
    if (result != nullptr) result->Release();
  }
  // A slot without a request has no result to show.
  boxes.clear();
  // An empty slot brings up the no-result text, unlike a cancelled request, and starting it fails.
  host.SetPendingRequest(kReportTagFills, nullptr);
  EXPECT_EQ(host.CheckRequestResult(kReportTagFills), nullptr);
  EXPECT_EQ(boxes, (std::vector<std::string>{LoadString(kReportStrNoResult)}));
  EXPECT_FALSE(host.StartAsyncRequest(kReportTagFills));
}

// The other window stands for a second report: it has to be registered with the manager to hear
// the broadcast.
TEST_F(TradeReportHostTest, TheRequeryGoesThroughTheStockManagerToItsWindowsNamingTheSender) {
  CStockMgr2* manager = StartStockMgr2();
  ASSERT_TRUE(manager->Create(nullptr, 0));
  AnswerWindow other;
  ASSERT_TRUE(other.CreateHidden("AnswerWindow"));
  manager->AddNotifyWnd(other.GetSafeHwnd());
  host.BroadcastRequery(kReportFamilyFutOpt);
  // The message may arrive after the call returns, so the test waits for it and then checks that
  // it came just once.
  EXPECT_TRUE(SpinUntil([&] { return !other.requeries.empty(); }));
  ASSERT_EQ(other.requeries.size(), 1u);
  // Naming the sending window lets a receiver recognise a broadcast that it sent itself.
  EXPECT_EQ(other.requeries[0].first, reinterpret_cast<WPARAM>(window.GetSafeHwnd()));
  EXPECT_EQ(other.requeries[0].second, kReportFamilyFutOpt);
  // The window leaves the manager's list before it is destroyed, so the list does not keep the
  // handle of a dead window.
  manager->RemoveNotifyWnd(other.GetSafeHwnd());
  other.DestroyWindow();
  StopStockMgr2();
}

// The name and key are filled in only when the order's account is the selected one; the service is
// filled in only when the order has none.
TEST_F(TradeReportHostTest, AnImportedOrderIsCompletedWithTheServiceAndTheSelectedAccountsTexts) {
  AccInfo selected = Account(kReportAccountStock, "K001");
  std::strcpy(selected.tradeKey, "KEY-K001");
  std::strcpy(selected.name, "證券 K001");
  host.SetSelectedAccount(&selected);
  COrder own;
  own.account = "K001";
  host.CompleteOrder(&own);
  EXPECT_EQ(own.tsid, kBrokerTsid) << "an order without a service is the active service's";
  EXPECT_EQ(own.accountName, "證券 K001");
  EXPECT_EQ(own.account2, "KEY-K001");
  // This order differs from the selection in account and already names a service, so both must be
  // left as they are.
  COrder other;
  other.account = "A001";
  other.tsid = "ELSE";
  host.CompleteOrder(&other);
  EXPECT_EQ(other.tsid, "ELSE");
  EXPECT_TRUE(other.accountName.empty()) << "another account keeps its own texts";
}
