// One post to the simulated broker from arbitrary bytes, as its server hands it over: the first line the page (the
// path without its leading "/"), then header lines "Name: value" up to an empty line, then the body. The broker
// serves a logged-in user with an order in each book, as the demo does. Never a crash or a hang; the post books
// at most one list's worth of orders, and a post that is refused for its session or its signature changes no
// book. A broker takes a run of inputs before the next is made: making one loads the crypto library's providers,
// which would cost more than the post itself. Each trade login gives a fresh trade key, which no input can know:
// an input's "@KEY@" stands for the key of the login made before it, so inputs reach past the session check too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/broker/SimBroker.h"
#include "sim/broker/SimBrokerConstants.h"
#include "testsupport/BrokerLoginKey.h"

namespace {

// Form bodies of the requests that set the broker up, as the program posts them.
constexpr const char* kLogin = "Flag=0&Kind=0&BranchID=&LoginID=A123456789&MultiMarket=0&Simulation=0&Password=pw1";
constexpr const char* kStockOrder = "u0=A001&p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580";
constexpr const char* kFutureOrder = "u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R";
constexpr const char* kHKOrder = "u0=HK0001&p0=00700&p1=250&p2=100&p3=B";
constexpr const char* kConditional = "u0=A001&p2=0&p4=B&p5=2330&p6=1&p8=580&p9=575&p10=1";
// What an input writes for the trade key of the login made before it.
constexpr const char* kKeyMark = "@KEY@";
// The inputs one broker takes: what they book stays well inside the fuzzer's memory limit.
constexpr int kInputsPerBroker = 8;

std::string Post(CSimBroker& broker, const std::string& page, const std::string& body) {
  CSimBroker::Recorded rec;
  rec.page = page;
  rec.body = body;
  int status = 200;
  std::vector<std::pair<std::string, std::string>> answerHeaders;
  std::string answer;
  broker.Handle(rec, status, answerHeaders, answer);
  if (status != 200 && status != 404 && status != 500) std::abort();
  return answer;
}

// What the books hold: the orders and a sum of their states, quantities and fills.
struct Books {
  std::size_t orders = 0;
  long long sum = 0;
  bool operator==(const Books&) const = default;
};

Books Holdings(const CSimBroker& broker) {
  Books b;
  const auto stock = broker.StockOrders();
  const auto futures = broker.FutureOrders();
  const auto hk = broker.Orders();
  for (const auto& o : stock) {
    b.sum += static_cast<long long>(o.state) + o.current + o.matched + static_cast<long long>(o.actions.size());
  }
  for (const auto& o : futures) {
    b.sum += static_cast<long long>(o.state) + o.current + o.matched + static_cast<long long>(o.fills.size());
  }
  for (const auto& o : hk) b.sum += static_cast<long long>(o.state) + o.qty + o.matched;
  b.orders = stock.size() + futures.size() + hk.size();
  return b;
}

// A broker with the demo's logged-in user and an order in each book.
std::unique_ptr<CSimBroker> MakeBroker() {
  auto broker = std::make_unique<CSimBroker>(VK_FUZZ_BROKER_SECRETS);
  // Polls of the event page answer at once instead of waiting for an event.
  broker->OrderDesk().Stop();
  SimLoginUser user;
  user.loginId = "A123456789";
  user.password = "pw1";
  user.uid = "A123456789";
  for (const auto& [kind, id] : std::vector<std::pair<int, std::string>>{
           {1, "A001"}, {2, "F001"}, {3, "H001"}, {3, "HK0001"}, {1, "ACC1"}}) {
    SimLoginAccount account;
    account.kind = kind;
    account.tradeId = id;
    user.accounts.push_back(account);
  }
  broker->LoginDesk().AddUser(user);
  broker->SetMarketPrice("00700", 300);
  const std::string session = "&u1=" + TradeKeyOf(Post(*broker, "trade/TradeLogin.aspx", kLogin));
  Post(*broker, "trade/eOrder.aspx", kStockOrder + session);
  Post(*broker, "trade/efOrder.aspx", kFutureOrder + session);
  Post(*broker, "trade/eHKOrder.aspx", kHKOrder + session);
  Post(*broker, "trade/eIOrderSet.aspx", kConditional + session);
  if (Holdings(*broker).orders != 3) std::abort();
  return broker;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  CSimBroker::Recorded rec;
  std::size_t at = input.find('\n');
  rec.page = input.substr(0, at);
  while (at != std::string::npos) {
    const std::size_t next = input.find('\n', at + 1);
    const std::string line = input.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    at = next;
    if (line.empty()) break;
    const std::size_t colon = line.find(": ");
    if (colon != std::string::npos) rec.headers[line.substr(0, colon)] = line.substr(colon + 2);
  }
  if (at != std::string::npos) rec.body = input.substr(at + 1);

  static std::unique_ptr<CSimBroker> kept;
  static int taken = 0;
  if (!kept || ++taken >= kInputsPerBroker) {
    kept.reset();
    kept = MakeBroker();
    taken = 0;
  }
  CSimBroker& broker = *kept;
  // A logout or a refused login of an earlier input may have ended the session: the user logs in again.
  const std::string key = TradeKeyOf(Post(broker, "trade/TradeLogin.aspx", kLogin));
  for (std::size_t mark = rec.body.find(kKeyMark); mark != std::string::npos; mark = rec.body.find(kKeyMark, mark))
    rec.body.replace(mark, std::string(kKeyMark).size(), key);
  broker.ClearRequests();
  const Books before = Holdings(broker);

  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string answer;
  broker.Handle(rec, status, headers, answer);
  if (status != 200 && status != 404 && status != 500) std::abort();
  if (answer.empty()) std::abort();

  const Books after = Holdings(broker);
  if (after.orders > before.orders + simbroker::kMostListSets) std::abort();
  const bool refused = (rec.sessionChecked && !rec.sessionOk) || (rec.signatureChecked && !rec.signatureOk);
  if (refused && !(after == before)) std::abort();
  return 0;
}
