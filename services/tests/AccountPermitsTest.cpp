// The trade channel permissions of the user's accounts after a trade login: which accounts are asked about,
// the request to the permission server (https, identities encoded), and the flags its answer sets.
#include <gtest/gtest.h>

#include <httplib.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "config/ProtectedStore.h"
#include "services/AccountMgr.h"
#include "services/AccountPermits.h"
#include "services/TradeSvcAccount.h"
#include "testsupport/TempFolder.h"
#include "util/HttpFetcher.h"

namespace {

// Builds a record with the three fields these tests set and zeros elsewhere. The texts are copied
// without a length check, so they have to fit the record's fields.
AccInfo PermitAccount(int kind, const char* tradeId, const char* uid) {
  AccInfo record;
  std::memset(&record, 0, sizeof record);
  record.kind = kind;
  std::strcpy(record.tradeId, tradeId);
  std::strcpy(record.uid, uid);
  return record;
}

// A permission server on loopback over TLS that answers one fixed text and keeps the query it was asked.
class PermitServer {
 public:
  // The port is bound before the thread starts, so port_ is known when Address() is called. The
  // constructor returns once the server is running, so a test can send its request at once.
  explicit PermitServer(std::string answer) : answer_(std::move(answer)) {
    server_.Get("/YVPermit/PermitCheck.aspx", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on a thread of the server while the test reads target_, so both take the
      // lock.
      std::lock_guard lock(mutex_);
      target_ = req.target;
      res.set_content(answer_, "text/xml");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~PermitServer() {
    // The thread stays in its listening loop until the server is stopped; joining first would wait
    // forever.
    server_.stop();
    thread_.join();
  }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_) + "/YVPermit/PermitCheck.aspx"; }
  std::string Target() {
    std::lock_guard lock(mutex_);
    return target_;
  }

 private:
  httplib::SSLServer server_{VK_TEST_CERT, VK_TEST_KEY};
  std::string answer_;
  std::mutex mutex_;
  std::string target_;
  int port_ = 0;
  std::thread thread_;
};

// Sets up four accounts of three identities. One id contains "&" and a space, to test the
// encoding, and one belongs to an identity in state 2, which must stay out of both the request and
// the flags.
class AccountPermitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CProtectedStore::SetKeyFolder(keys_.Path());
    service_.AddAccInfo(PermitAccount(1, "9801234", "A123456789"));
    service_.AddAccInfo(PermitAccount(2, "F001777", "A123456789"));
    service_.AddAccInfo(PermitAccount(3, "HK00001", "B&C 1"));
    service_.AddAccInfo(PermitAccount(1, "9809999", "C123456789"));
    mgr_.AddUIDItem("A123456789", "");
    mgr_.AddUIDItem("B&C 1", "");
    mgr_.AddUIDItem("C123456789", "")->SetState(2);  // not listed: never asked about
  }
  void TearDown() override { CProtectedStore::SetKeyFolder(std::string()); }

  int Flag(const char* uid, const char* account, int kind, int flag) {
    return mgr_.GetAccountFlag(uid, uid, account, kind, flag);
  }
  // Collects the flags 1 to 4 in order, with -1 for each that was not set.
  std::vector<int> Flags(const char* uid, const char* account, int kind) {
    std::vector<int> flags;
    for (int n = 1; n <= 4; ++n) flags.push_back(Flag(uid, account, kind, n));
    return flags;
  }

  TempFolder keys_;
  CTradeSvcAccount service_{"VESKA"};
  // Declared after service_, whose address its function hands out.
  CAccountMgr mgr_{[this]() { return &service_; }};
};

TEST_F(AccountPermitsTest, AnEmptyListSetsEveryFlagWithoutARequest) {
  // The session check below proves that the flags were set without the network.
  CHttpFetcher fetcher;  // never opened: a request would fail and set nothing
  CAccountPermits::Check(mgr_, &service_, "", "127.0.0.1:1/none", fetcher);
  EXPECT_FALSE(fetcher.IsSessionOpen());
  EXPECT_EQ(Flags("A123456789", "9801234", 1), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Flags("A123456789", "F001777", 2), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Flags("B&C 1", "HK00001", 3), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Flag("C123456789", "9809999", 1, 1), -1);
}

TEST_F(AccountPermitsTest, NotConfiguredSkipsEverything) {
  CHttpFetcher fetcher;
  // The word NULL switches the check off in either place and in either case. An empty list does
  // not, as the test above shows, so here the second pair is stopped by its server.
  for (auto [list, server] : {std::pair{"NULL", "host/p"}, std::pair{"", "null"}}) {
    CAccountPermits::Check(mgr_, &service_, list, server, fetcher);
    EXPECT_EQ(Flag("A123456789", "9801234", 1, 1), -1) << list << " " << server;
  }
  // Without a service there are no accounts to ask about, and the call returns without setting a
  // flag.
  CAccountPermits::Check(mgr_, nullptr, "", "host/p", fetcher);
  EXPECT_EQ(Flag("A123456789", "9801234", 1, 1), -1);
}

TEST_F(AccountPermitsTest, TheAnswerSetsTheCheckedChannelsOfMatchingAccounts) {
  // The first entry matches although its id and its type are in lower case. It also answers 0 for
  // REvoru, which the list does not ask about, so that 0 must not reach a flag.
  PermitServer server(
      "<?xml version='1.0' encoding='big5'?><Result>"
      "<Data ID='a123456789' AID='9801234' Type='s' MIT='0' REvoru='0' YVAPI='1'/>"
      "<Data ID='A123456789' AID='F001777' Type='S' MIT='0'/>"  // another market: no match
      "<Data ID='B&amp;C 1' AID='HK00001' Type='HK' MIT='1' />"
      "</Result>");
  CHttpFetcher fetcher;
  // The server's own certificate serves as the trust root, so the TLS check passes on loopback.
  fetcher.SetCaFile(VK_TEST_CERT);
  CAccountPermits::Check(mgr_, &service_, "MIT,,YVAPI", server.Address(), fetcher);
  // The identities of the listed accounts, each encoded.
  EXPECT_EQ(server.Target(), "/YVPermit/PermitCheck.aspx?p0=0,A123456789,A123456789,B%26C%201");
  // Unchecked channels count as 1; checked ones missing from the answer as 0.
  EXPECT_EQ(Flags("A123456789", "9801234", 1), (std::vector<int>{1, 0, 1, 1}));
  EXPECT_EQ(Flags("A123456789", "F001777", 2), (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ(Flags("B&C 1", "HK00001", 3), (std::vector<int>{1, 1, 1, 0}));
}

TEST_F(AccountPermitsTest, AFailedRequestOrAnUnusableAnswerSetsNothingAndReturns) {
  CHttpFetcher fetcher;
  // Nothing listens on port 1; the check logs it and the login goes on.
  CAccountPermits::Check(mgr_, &service_, "MIT", "127.0.0.1:1/YVPermit/PermitCheck.aspx", fetcher);
  EXPECT_EQ(Flags("A123456789", "9801234", 1), (std::vector<int>{-1, -1, -1, -1}));
  // The parser is called directly here, so the bad answer needs no server.
  EXPECT_FALSE(CAccountPermits::ApplyAnswer(mgr_, service_, {"MIT"}, "not <xml"));
  EXPECT_EQ(Flag("A123456789", "9801234", 1, 2), -1);
}

TEST(AccountPermitsRulesTest, ListAndAddress) {
  // Empty parts are dropped wherever they stand: at the start, between two commas and at the end.
  EXPECT_EQ(CAccountPermits::SplitList(",MIT,,YVAPI,"), (std::vector<std::string>{"MIT", "YVAPI"}));
  EXPECT_TRUE(CAccountPermits::SplitList("").empty());
  EXPECT_EQ(CAccountPermits::RequestUrl("host.example/path/page.aspx", {"A1", "B 2"}),
            "https://host.example/path/page.aspx?p0=0,A1,B%202");
  // A host without a path gets "/", and an empty list of ids still leaves the leading "0,". An
  // address without a host gives an empty text and so no request address.
  EXPECT_EQ(CAccountPermits::RequestUrl("host.example", {}), "https://host.example/?p0=0,");
  EXPECT_EQ(CAccountPermits::RequestUrl("/path", {"A1"}), "");
}

}  // namespace
