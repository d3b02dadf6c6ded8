#include <gtest/gtest.h>

#include <httplib.h>
#include <zlib.h>

#include <chrono>
#include <thread>
#include <ctime>
#include <string>

#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/BrokerCrypto.h"
#include "sim/broker/SimBrokerConstants.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/BrokerLoginKey.h"

namespace {
// The form encoding of a Base64 text.
std::string Encode(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '+') out += "%2B";
    else if (c == '/') out += "%2F";
    else if (c == '=') out += "%3D";
    else out += c;
  }
  return out;
}

class SimBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_sim.Start());
    ASSERT_TRUE(LoadBrokerSecrets(SIM_TEST_SECRETS, m_secrets));
    m_crypto.SetSecrets(m_secrets);
    m_client = std::make_unique<httplib::Client>("127.0.0.1", m_sim.Port());
    m_client->set_decompress(false);
  }
  httplib::Result Post(const std::string& page, const std::string& body, const httplib::Headers& headers = {}) {
    return m_client->Post(("/" + page).c_str(), headers, body, "application/x-www-form-urlencoded");
  }
  // The form with the account fields and the request signature the trade-service plug-in puts before it.
  std::string Signed(const std::string& account, const std::string& form) const {
    const std::string stamp = "202401020930-05";
    return "u0=" + account + "&t0=" + stamp + "&t1=" + Encode(m_crypto.Signature(account, stamp)) + "&" + form;
  }
  static std::string Gunzip(const std::string& data) {
    z_stream zs{};
    inflateInit2(&zs, 16 + MAX_WBITS);
    std::string out(1 << 20, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(zs.total_out);
    inflateEnd(&zs);
    return out;
  }
  CSimBroker m_sim{SIM_TEST_SECRETS};
  BrokerSecrets m_secrets;
  CBrokerCrypto m_crypto;
  std::unique_ptr<httplib::Client> m_client;
};
}  // namespace

TEST_F(SimBrokerTest, RecordsFormsAndAnswersRowsInBig5) {
  m_sim.SetRows("ePage.aspx", {{{"A", "1"}, {"Name", "騰訊"}}, {{"A", "2"}}});
  auto res = Post("ePage.aspx", "p0=a+b&p1=%B6R&p2=x%7Cy");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/octet-stream");
  std::string text = ToUtf8(res->body, CodePage::Big5);
  EXPECT_NE(text.find("<Data><Row A='1' Name='騰訊' /><Row A='2' /></Data>"), std::string::npos) << text;
  CSimBroker::Recorded rec = m_sim.LastRequest("ePage.aspx");
  EXPECT_EQ(rec.Field("p0"), "a b");
  EXPECT_EQ(rec.Field("p1"), "買");
  EXPECT_EQ(rec.Field("p2"), "x|y");
  EXPECT_FALSE(rec.signatureChecked);
}

// A connection left idle for longer than the library's own five seconds is still the broker's: the next request
// goes out on it and is answered.
TEST_F(SimBrokerTest, AnIdleConnectionOutlivesAPause) {
  m_client->set_keep_alive(true);
  m_sim.SetRows("ePage.aspx", {{{"A", "1"}}});
  ASSERT_TRUE(Post("ePage.aspx", "p0=a"));
  const int accepted = m_sim.AcceptedConnections();
  std::this_thread::sleep_for(std::chrono::seconds(6));
  auto res = Post("ePage.aspx", "p0=b");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(m_sim.AcceptedConnections(), accepted) << "the same connection";
}

TEST_F(SimBrokerTest, DecryptsM1BodiesAndAnswersInTheChosenForm) {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  int date = (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
  std::string form = "p0=secret&Enc=M1";
  std::vector<unsigned char> plain(form.begin(), form.end());
  plain.push_back(0);
  std::vector<unsigned char> body = m_crypto.Rc4(m_crypto.DailyKey(date, 7), plain);
  httplib::Headers headers = {{"X-YV-EncMethod", "M1"}, {"X-YV-EncKey", StrFormat("%d-7", date)}};
  m_sim.SetAnswerMode(CSimBroker::AnswerMode::GzipM1);
  auto res = Post("ePage.aspx", std::string(body.begin(), body.end()), headers);
  ASSERT_TRUE(res);
  CSimBroker::Recorded rec = m_sim.LastRequest("ePage.aspx");
  EXPECT_TRUE(rec.encrypted);
  EXPECT_EQ(rec.Field("p0"), "secret");
  EXPECT_EQ(res->get_header_value("Content-Encoding"), "gzip");
  std::string key = res->get_header_value("X-YV-EncKey");
  size_t dash = key.find('-');
  ASSERT_NE(dash, std::string::npos);
  std::string zipped = Gunzip(res->body);
  std::vector<unsigned char> answer =
      m_crypto.Rc4(m_crypto.DailyKey(std::stoi(key.substr(0, dash)), std::stoi(key.substr(dash + 1))),
                   std::vector<unsigned char>(zipped.begin(), zipped.end()));
  std::string text(answer.begin(), answer.end());
  EXPECT_EQ(text.rfind("<?xml version='1.0' encoding='big5' ?><Result ServerTime=", 0), 0u) << text;
}

// The key header of an "M1" body names a date and a key index: one that is not two plain numbers names no key, and
// the body stays as it came (a negative index once made the broker throw).
TEST_F(SimBrokerTest, KeyHeadersThatNameNoKeyLeaveTheBodyUndecrypted) {
  for (const char* key : {"20240101--5", "20240101-", "-3", "99999999999999999999-1", "20240101-99999999999999999999",
                          "20240101-x"}) {
    SCOPED_TRACE(key);
    auto res = Post("ePage.aspx", "p0=plain", {{"X-YV-EncMethod", "M1"}, {"X-YV-EncKey", key}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const CSimBroker::Recorded rec = m_sim.LastRequest("ePage.aspx");
    EXPECT_FALSE(rec.encrypted);
    EXPECT_EQ(rec.Field("p0"), "plain");
  }
}

TEST_F(SimBrokerTest, FailureSwitchesAndSignatureCheck) {
  struct Case { CSimBroker::Failure failure; int status; std::string contains; } cases[] = {
      {CSimBroker::Failure::Status404, 404, "not served"},
      {CSimBroker::Failure::Status500, 500, "not served"},
      {CSimBroker::Failure::NonXml, 200, "this is not xml"},
      {CSimBroker::Failure::ErrorElement, 200, "<Error Code='E900'"},
  };
  for (const auto& c : cases) {
    m_sim.SetFailure("eFail.aspx", c.failure);
    auto res = Post("eFail.aspx", "p0=1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.status);
    EXPECT_NE(res->body.find(c.contains), std::string::npos);
  }
  std::string stamp = "202401020930-05";
  std::string good = "u0=A1&t0=" + stamp + "&t1=" + Encode(m_crypto.Signature("A1", stamp));
  auto res = Post("eSigned.aspx", good);
  ASSERT_TRUE(res);
  EXPECT_TRUE(m_sim.LastRequest("eSigned.aspx").signatureOk);
  res = Post("eSigned.aspx", "u0=A1&t0=" + stamp + "&t1=forged");
  ASSERT_TRUE(res);
  EXPECT_FALSE(m_sim.LastRequest("eSigned.aspx").signatureOk);
  EXPECT_NE(res->body.find("E_SIGN"), std::string::npos);
}

TEST_F(SimBrokerTest, MarketableHongKongOrdersFillAtOnce) {
  m_sim.SetMarketPrice("00700", 300);
  struct Case { std::string form; int matched; } cases[] = {
      {"p0=00700&p1=310&p2=100&p3=B", 100},
      {"p0=00700&p1=290&p2=100&p3=B", 0},
      {"p0=00700&p1=290&p2=100&p3=S", 100},
      {"p0=00005&p1=1&p2=100&p3=S", 0},
  };
  for (const auto& c : cases) ASSERT_TRUE(Post("eHKOrder.aspx", Signed("A1", c.form)));
  std::vector<CSimBroker::Order> orders = m_sim.Orders();
  ASSERT_EQ(orders.size(), 4u);
  for (size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(orders[i].matched, cases[i].matched) << i;
  auto res = Post("eHKOrder.aspx", Signed("A1", "p0=00700&p1=1&p2=100&p3="));
  ASSERT_TRUE(res);
  EXPECT_NE(res->body.find("E_ORDER"), std::string::npos);
  EXPECT_EQ(m_sim.Orders().size(), 4u);
}

// A simulated session runs on the market's clock, not the wall clock: once the market has traded, fills and the
// orders placed after them carry the market's time of day, so they fall inside that session.
TEST_F(SimBrokerTest, BooksTakeTheMarketsTimeOfDayOnceItTrades) {
  const std::string order = Signed("A001", "p0=A001&p1=0&p3=B&p4=2330&p5=3&p6=L&p7=600");
  ASSERT_TRUE(Post("eOrder.aspx", order));
  m_sim.MarketTrade("2330", 590, 1000, 91502);  // one lot of three
  m_sim.MarketTrade("2330", 590, 1000, 91731);  // the second lot
  ASSERT_TRUE(Post("eOrder.aspx", order));
  m_sim.MarketTrade("2330", 590, 1000);  // without a time the market's latest time stands
  const std::vector<CSimStockBook::Order> book = m_sim.StockOrders();
  ASSERT_EQ(book.size(), 2u);
  ASSERT_EQ(book[0].actions.size(), 4u);  // placed, then three fills
  EXPECT_EQ(book[0].state, CSimStockBook::kStateFilled);
  const char* const matchTimes[] = {"091502", "091731", "091731"};
  for (size_t i = 0; i < 3; ++i) {
    const CSimStockBook::Action& fill = book[0].actions[i + 1];
    EXPECT_EQ(fill.matchTime.substr(0, 6), matchTimes[i]) << i;
    EXPECT_EQ(fill.time.substr(9, 6), matchTimes[i]) << i;
  }
  EXPECT_EQ(book[1].createTime.substr(9, 6), "091731");
  EXPECT_EQ(book[1].createTime.substr(0, 8), book[1].tdate);
  EXPECT_EQ(book[1].matched, 0);
}

// One post may claim any count of orders: a list page answers a count the post does not bear out at once, with
// an error, and books or cancels nothing (before, p0=2147483647 looped that many times and ran out of memory).
TEST_F(SimBrokerTest, ListPagesRefuseCountsThePostDoesNotCarry) {
  m_client->set_read_timeout(10, 0);
  const std::string hkOrder = "p1=00700%7C300%7C100%7C0%7CB";
  const struct {
    const char* page;
    std::string form;
  } kCases[] = {
      {"trade/eMultiOrder.aspx", "p0=2147483647&p1=A001%7C%7C0%7C%7CB%7C2330%7C1%7CL%7C580"},
      {"trade/eMultiCancelOrder.aspx", "p0=2147483647&p1=A001%7C20240102%7C0%7C%7CS000001"},
      {"trade/eIOrderMultiCancel.aspx", "p0=2147483647&p1=A001%7CS%7CI00001"},
      {"trade/efMultiOrder.aspx", "p0=2147483647&p1=A001%7C%7C0%7CTXF%7CB%7CL%7C100%7C1%7C%7CR%7C%7C"},
      {"trade/efMultiCancelOrder.aspx", "p0=2147483647&p1=A001%7C20240102%7CF000001"},
      {"trade/eHKMultiOrder.aspx", "p0=2147483647&" + hkOrder},
      {"trade/eHKMultiCancelOrder.aspx", "p0=2147483647&p1=HK000001"},
      {"trade/eHKMultiOrder.aspx", "p0=2&" + hkOrder},
      {"trade/eHKMultiOrder.aspx", "p0=-2&" + hkOrder},
      {"trade/eHKMultiOrder.aspx", "p0=501&" + hkOrder},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.page + (" " + c.form.substr(0, 16)));
    const auto start = std::chrono::steady_clock::now();
    auto res = Post(c.page, Signed("A001", c.form));
    ASSERT_TRUE(res);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_NE(res->body.find("<Error Code='E_COUNT'"), std::string::npos) << res->body.substr(0, 300);
    EXPECT_TRUE(m_sim.StockOrders().empty());
    EXPECT_TRUE(m_sim.FutureOrders().empty());
    EXPECT_TRUE(m_sim.Orders().empty());
  }
  // A count the post carries books its orders.
  auto res = Post("trade/eHKMultiOrder.aspx", Signed("A001", "p0=2&" + hkOrder + "&p2=00005%7C40%7C500%7C0%7CS"));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body.find("<Error"), std::string::npos) << res->body;
  ASSERT_EQ(m_sim.Orders().size(), 2u);
  EXPECT_EQ(m_sim.Orders()[1].qty, 500);
}

// The list pages are signed by the plug-in: a list without the signature, or with a wrong one, is refused and
// books nothing.
TEST_F(SimBrokerTest, ListPagesAskForTheSignature) {
  const std::string list = "p0=1&p1=A001%7C%7C0%7C%7CB%7C2330%7C1%7CL%7C580";
  const struct {
    const char* name;
    std::string body;
    bool booked;
  } kCases[] = {
      {"unsigned", "u0=A001&" + list, false},
      {"no account", list, false},
      {"forged", "u0=A001&t0=202401020930-05&t1=forged&" + list, false},
      {"signed for another account", Signed("B002", list).replace(0, 7, "u0=A001"), false},
      {"signed", Signed("A001", list), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto res = Post("trade/eMultiOrder.aspx", c.body);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body.find("E_SIGN") == std::string::npos, c.booked) << res->body.substr(0, 300);
    EXPECT_EQ(m_sim.StockOrders().size(), c.booked ? 1u : 0u);
    EXPECT_TRUE(m_sim.LastRequest("trade/eMultiOrder.aspx").signatureChecked);
  }
}

// A broker with login users trades and answers only for the accounts of a login that has not logged out, and only
// to the program that logged in: the request carries the trade key of that login (u1); the login desk and the
// connection check answer anyone. Each refusal goes to the broker's log, without the key.
TEST_F(SimBrokerTest, ABrokerWithLoginUsersServesOnlyTheAccountsOfALoginWithItsKey) {
  SimLoginUser user;
  user.loginId = "A123456789";
  user.password = "pw1";
  user.uid = "A123456789";
  user.accounts = {{1, "A001", "", "王小明", "", 0, 0, false, ""}, {3, "HK01", "", "王小明", "", 0, 0, false, ""}};
  m_sim.LoginDesk().AddUser(user);
  std::vector<std::string> logged;
  m_sim.SetProblemLog([&](const std::string& line) { logged.push_back(line); });
  const std::string order = "p0=A001&p1=0&p3=B&p4=2330&p5=3&p6=L&p7=600";
  auto session = [&](const std::string& page, const std::string& body) {
    auto res = Post(page, body);
    EXPECT_TRUE(res);
    return res && res->body.find("E_SESSION") == std::string::npos;
  };
  auto login = [&] {
    auto res = Post("trade/TradeLogin.aspx", "Flag=0&Kind=0&LoginID=A123456789&Password=pw1");
    return res ? TradeKeyOf(res->body) : std::string();
  };
  EXPECT_TRUE(session("trade/check.aspx", ""));
  EXPECT_TRUE(session("trade/TradeDate.aspx", "DateKind=0"));
  EXPECT_FALSE(session("trade/eOrder.aspx", Signed("A001", order)));
  EXPECT_FALSE(session("trade/eQueryAll.aspx", "u0=A001"));
  EXPECT_FALSE(session("trade/eHKMultiOrder.aspx", Signed("HK01", "p0=2147483647")));
  EXPECT_TRUE(m_sim.StockOrders().empty());
  const CSimBroker::Recorded refused = m_sim.LastRequest("trade/eHKMultiOrder.aspx");
  EXPECT_TRUE(refused.sessionChecked);
  EXPECT_FALSE(refused.sessionOk);

  EXPECT_TRUE(session("trade/TradeLogin.aspx", "Flag=0&Kind=0&LoginID=A123456789&Password=bad"));
  EXPECT_FALSE(session("trade/eOrder.aspx", Signed("A001", order)));  // a refused login opens no session
  const std::string key = login();
  ASSERT_EQ(key.size(), 64u) << "a fresh random key";
  // Only the key this login gave opens its accounts: an account number alone, or a key guessed, opens nothing.
  const struct {
    const char* name;
    std::string key;
    bool served;
  } kKeys[] = {{"no key", "", false}, {"a guessed key", std::string(64, '0'), false},
               {"the key cut short", key.substr(0, 63), false}, {"the login's key", key, true}};
  for (const auto& c : kKeys) {
    SCOPED_TRACE(c.name);
    const size_t before = m_sim.StockOrders().size();
    EXPECT_EQ(session("trade/eOrder.aspx", Signed("A001", order) + "&u1=" + c.key), c.served);
    EXPECT_EQ(session("trade/eQueryAll.aspx", "u0=A001,HK01&u1=" + c.key), c.served);
    EXPECT_EQ(m_sim.StockOrders().size(), before + (c.served ? 1 : 0));
  }
  EXPECT_TRUE(m_sim.LastRequest("trade/eOrder.aspx").sessionOk);
  EXPECT_FALSE(session("trade/eQueryAll.aspx", "u0=A001,B002&u1=" + key));  // every account named must be the login's
  EXPECT_FALSE(session("trade/eQueryAll.aspx", "u1=" + key));

  // A securities order posted without account fields acts for the account it names.
  EXPECT_TRUE(session("trade/eOrder.aspx", order + "&u1=" + key));
  EXPECT_FALSE(session("trade/eOrder.aspx", "p0=B002&p1=0&p3=B&p4=2330&p5=3&p6=L&p7=600&u1=" + key));
  EXPECT_FALSE(session("trade/efOrder.aspx", "p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R&u1=" + key));
  EXPECT_EQ(m_sim.StockOrders().size(), 2u);
  EXPECT_TRUE(m_sim.FutureOrders().empty());

  // A second login of the user gives a new key: the first one no longer opens the session.
  const std::string second = login();
  ASSERT_EQ(second.size(), 64u);
  EXPECT_NE(second, key);
  EXPECT_FALSE(session("trade/eQueryAll.aspx", "u0=A001&u1=" + key));
  EXPECT_TRUE(session("trade/eQueryAll.aspx", "u0=A001&u1=" + second));

  EXPECT_TRUE(session("trade/TradeLogout.aspx", "UID=A123456789&Flag=0"));
  EXPECT_FALSE(session("trade/eOrder.aspx", Signed("A001", order) + "&u1=" + second));
  EXPECT_FALSE(session("trade/eOrder.aspx", order + "&u1=" + second));
  EXPECT_EQ(m_sim.StockOrders().size(), 2u);

  // Each refusal was logged with its page and accounts; no line carries a key.
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.front().find("trade/eOrder.aspx"), std::string::npos) << logged.front();
  EXPECT_NE(logged.front().find("A001"), std::string::npos) << logged.front();
  const size_t refusals = 3 + 1 + 6 + 2 + 2 + 1 + 2;
  EXPECT_EQ(logged.size(), refusals);
  for (const std::string& line : logged) {
    EXPECT_EQ(line.find(key), std::string::npos) << line;
    EXPECT_EQ(line.find(second), std::string::npos) << line;
  }
}

// A key names its login: one request for several accounts of a login carries one of the keys that login gave
// (the plug-in sends its last account's), while a key of another login opens none of them.
TEST_F(SimBrokerTest, AnyKeyOfALoginOpensItsAccountsAndNoOtherLogins) {
  const auto user = [](const std::string& uid, std::vector<SimLoginAccount> accounts) {
    SimLoginUser u;
    u.loginId = u.uid = uid;
    u.password = "pw1";
    u.accounts = std::move(accounts);
    return u;
  };
  m_sim.LoginDesk().AddUser(user("A123456789", {{1, "A001", "keyA1", "王小明", "", 0, 0, false, ""},
                                                {2, "A002", "keyA2", "王小明", "", 0, 0, false, ""}}));
  m_sim.LoginDesk().AddUser(user("B223456789", {{1, "B001", "keyB", "李大同", "", 0, 0, false, ""}}));
  for (const char* id : {"A123456789", "B223456789"})
    ASSERT_TRUE(Post("trade/TradeLogin.aspx", std::string("Flag=0&Kind=0&LoginID=") + id + "&Password=pw1"));
  const struct {
    const char* form;
    bool served;
  } kCases[] = {
      {"u0=A001,A002&u1=keyA2", true},  {"u0=A001,A002&u1=keyA1", true}, {"u0=B001&u1=keyB", true},
      {"u0=A001&u1=keyB", false},       {"u0=A001,B001&u1=keyA1", false}, {"u0=A001,B001&u1=keyB", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.form);
    auto res = Post("trade/eQueryAll.aspx", c.form);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body.find("E_SESSION") == std::string::npos, c.served) << res->body.substr(0, 200);
  }
}

// A request's own text cannot forge a line of the broker's log.
TEST_F(SimBrokerTest, ARefusalsLogLineCarriesNoLineOfTheRequestsOwn) {
  SimLoginUser user;
  user.loginId = user.uid = "A123456789";
  user.password = "pw1";
  user.accounts = {{1, "A001", "", "王小明", "", 0, 0, false, ""}};
  m_sim.LoginDesk().AddUser(user);
  std::vector<std::string> logged;
  m_sim.SetProblemLog([&](const std::string& line) { logged.push_back(line); });
  ASSERT_TRUE(Post("trade/eQueryAll.aspx", "u0=A001%0Aforged%20line"));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].find('\n'), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find("A001?forged line"), std::string::npos) << logged[0];
}

// A day of polling keeps the broker's memory bounded: it keeps the newest requests only, yet counts them all.
TEST_F(SimBrokerTest, KeepsTheNewestRequestsAndCountsEveryOne) {
  const int posts = static_cast<int>(CSimBroker::kKeptRequests) + 500;
  for (int i = 0; i < posts; ++i) ASSERT_TRUE(Post("ePoll.aspx", "p0=" + std::to_string(i)));
  const std::vector<CSimBroker::Recorded> kept = m_sim.Requests();
  ASSERT_EQ(kept.size(), CSimBroker::kKeptRequests);
  EXPECT_EQ(kept.front().Field("p0"), std::to_string(posts - static_cast<int>(CSimBroker::kKeptRequests)));
  EXPECT_EQ(kept.back().Field("p0"), std::to_string(posts - 1));
  EXPECT_EQ(m_sim.RequestCount("ePoll.aspx"), posts);
  m_sim.ClearRequests();
  EXPECT_EQ(m_sim.RequestCount("ePoll.aspx"), 0);
  EXPECT_TRUE(m_sim.Requests().empty());
}

// A slow server: the day's order and fill lists and the holdings answer late by the query delay, the order pages
// at once; a delay set far too long is cut to the longest one, and a stop ends a wait under way.
TEST_F(SimBrokerTest, TheQueryDelayMakesTheQueryPagesAnswerLateAndAStopEndsIt) {
  using Clock = std::chrono::steady_clock;
  constexpr int kDelayMs = 400;
  m_sim.SetQueryDelay(kDelayMs);
  const auto elapsedMs = [](Clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
  };
  const struct {
    const char* page;
    bool late;
  } kPages[] = {{"eQueryAll.aspx", true}, {"efMatch.aspx", true}, {"eRtPosition.aspx", true}, {"eOrder.aspx", false}};
  for (const auto& c : kPages) {
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(Post(c.page, Signed("A001", "p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=600"))) << c.page;
    if (c.late)
      EXPECT_GE(elapsedMs(start), kDelayMs) << c.page;
    else
      EXPECT_LT(elapsedMs(start), kDelayMs) << c.page;
  }
  m_sim.SetQueryDelay(0);
  const Clock::time_point prompt = Clock::now();
  ASSERT_TRUE(Post("eQueryAll.aspx", "u0=A001"));
  EXPECT_LT(elapsedMs(prompt), kDelayMs) << "no delay, no wait";

  // Ten minutes asked: a stop a moment later ends the wait long before the longest delay would.
  m_sim.SetQueryDelay(600000);
  std::thread stopper([&] {
    for (int i = 0; i < 5000 && m_sim.HeldCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_sim.Stop();
  });
  const Clock::time_point held = Clock::now();
  Post("eQueryAll.aspx", "u0=A001");
  stopper.join();
  EXPECT_LT(elapsedMs(held), simbroker::kLongestAnswerDelayMs);
  EXPECT_EQ(m_sim.HeldCount(), 0);
}
