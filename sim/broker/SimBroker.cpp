#include "sim/broker/SimBroker.h"
#include "sim/broker/SimAccountPages.h"

#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include <pugixml.hpp>

#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"
#include "sim/broker/SimBrokerConstants.h"
#include "sim/broker/SimCmsCheck.h"
#include "sim/broker/SimListAnswer.h"
#include "sim/broker/SimPostFields.h"
#include "sim/broker/SimReportPage.h"
#include "sim/broker/SimXml.h"

namespace {

using simxml::Split;

constexpr const char* kContentType = "application/octet-stream";  // a type the HTTP library never compresses
constexpr const char* kHtmlContentType = "text/html; charset=utf-8";
// The header of the sealed signed-in block a terminal posts to a broker page (names match in any case).
constexpr const char* kSealedHeaderName = "X-YV-SEALED";
constexpr int kStateOpen = 0;
constexpr int kStateFilled = 30;
constexpr int kStateCancelled = 50;
// The longest the login desk keeps a request unanswered.
constexpr int kLongestHoldMs = 60000;
// A kept connection serves as many requests as its client sends (the library's own default closes it after 5).
constexpr size_t kKeepAliveRequests = 1000000;
// An idle kept connection stays open as a web server keeps it (two minutes), not the library's 5 seconds: a
// terminal's client reuses an idle connection for up to its own limit (just under two minutes), and an order,
// which is never sent twice, went out on a connection the server had just closed and came back unanswered.
constexpr time_t kKeepAliveSeconds = 120;
// Each open connection holds one server thread while it is kept: room for every worker of a busy terminal, the
// desk's held requests and the event page's polls at once.
constexpr size_t kServerThreads = 32;

// The server's thread pool, counting the connections it is handed: each accepted connection is one task.
class CountingThreadPool : public httplib::TaskQueue {
 public:
  CountingThreadPool(size_t threads, std::atomic<int>& accepted) : m_pool(threads), m_accepted(accepted) {}
  void enqueue(std::function<void()> fn) override {
    ++m_accepted;
    m_pool.enqueue(std::move(fn));
  }
  void shutdown() override { m_pool.shutdown(); }

 private:
  httplib::ThreadPool m_pool;
  std::atomic<int>& m_accepted;
};

// Shuts down the server's ends of the connections from its clients: the sockets whose own port is the
// server's (the listening socket has no peer). With peerPort, only the connection from that client port.
void ShutdownConnections(int port, int peerPort, int how) {
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    const int fd = std::atoi(entry->d_name);
    sockaddr_in local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET ||
        ntohs(local.sin_port) != port) {
      continue;
    }
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
    if (peerPort > 0 && ntohs(peer.sin_port) != peerPort) continue;
    shutdown(fd, how);
  }
  closedir(dir);
}


std::string Row(const SimAttrs& attrs) {
  std::string out = "<Row";
  for (const auto& [name, value] : attrs) out += " " + name + "='" + EscapeXmlText(value) + "'";
  return out + " />";
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string FormDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Gzip(const std::string& data) {
  z_stream zs{};
  deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, data.size()) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

void Today(int& dateNumber, int& keyIndex, std::string& tdate, std::string& stamp) {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  dateNumber = (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
  keyIndex = t.tm_min + t.tm_sec;
  tdate = StrFormat("%08d", dateNumber);
  stamp = StrFormat("%08d %02d%02d%02d", dateNumber, t.tm_hour, t.tm_min, t.tm_sec);
}

// The holdings pages and the day's order and fill lists: a test holds them with the desk's NoAnswer switch, as
// it holds the desk's pages.
bool IsHoldingPage(const std::string& page) {
  const std::string last = simxml::LastPart(page);
  return last == "eRtPosition.aspx" || last == "eHKRtPosition.aspx" || last == "efPosition.aspx" ||
         last == "eQueryAll.aspx" || last == "eMatch.aspx" || last == "efQueryAll.aspx" || last == "efMatch.aspx" ||
         last == "eHKQueryAll.aspx" || last == "eHKMatch.aspx";
}

int SideSign(const std::string& side) {
  if (side == "B" || side == "MB" || side == "OB") return 1;
  if (side == "S" || side == "MS" || side == "OS") return -1;
  return 0;
}

// The pages that place or cancel a list of orders in one post, from a count the post gives.
bool IsListPage(const std::string& last) {
  return CSimStockBook::IsListPage(last) || CSimFutureBook::IsListPage(last) || last == "eHKMultiOrder.aspx" ||
         last == "eHKMultiCancelOrder.aspx";
}

// The pages that answer without a session: the login desk's and the connection check.
// The verification page is the order-report service's, asked before any account of it is in a session.
bool IsOpenPage(const std::string& last) {
  return CSimLoginDesk::IsDeskPage(last) || last == "check.aspx" || last == CSimNebVerify::kPage;
}

// The accounts a request acts for: those of its account fields ("u0", comma-separated), or, in a securities order
// posted without them, the order's own account ("p0").
std::vector<std::string> RequestAccounts(const CSimBroker::Recorded& rec, const std::string& last) {
  if (rec.Has("u0")) return Split(rec.Field("u0"), ',');
  if (last == "eOrder.aspx" && rec.Has("p0")) return {rec.Field("p0")};
  return {};
}
// A request's text as a log line may carry it: control characters, which could forge lines of their own, become
// '?', and a long text is cut.
std::string LoggedText(const std::string& text) {
  constexpr size_t kLongestLogged = 64;
  std::string out = text.substr(0, kLongestLogged);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return text.size() > kLongestLogged ? out + "..." : out;
}
}  // namespace

std::string CSimBroker::Recorded::Field(const std::string& name) const {
  for (const auto& [n, v] : form) {
    if (n == name) return v;
  }
  return std::string();
}

bool CSimBroker::Recorded::Has(const std::string& name) const {
  for (const auto& [n, v] : form) {
    if (n == name) return true;
  }
  return false;
}

CSimBroker::CSimBroker(const std::string& secretsPath) {
  BrokerSecrets secrets;
  if (LoadBrokerSecrets(secretsPath, secrets)) {
    m_crypto.SetSecrets(secrets);
    m_signs = true;
  }
  m_events.SetRecordHook([this](const CSimOrderDesk::Event& event) { m_messages.Take(event); });
  m_stock.UseQuoteBoard(&m_board);
  // The broker keeps the holdings of its login users' accounts.
  m_stock.KeepHoldingsOf([this](const std::string& account) { return m_desk.HasAccount(account); });
  m_future.UseQuoteBoard(&m_board);
}

CSimBroker::~CSimBroker() { Stop(); }

bool CSimBroker::Start(bool https, const std::string& certFile, const std::string& keyFile, int port) {
  m_https = https;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_stopping = false;
  }
  m_events.Start();
  m_messages.Start();
  if (https) {
    m_server = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
  } else {
    m_server = std::make_unique<httplib::Server>();
  }
  if (!m_server->is_valid()) return false;
  // An answer goes out as it is written, not held back for the client's acknowledgement of the last packet.
  m_server->set_tcp_nodelay(true);
  m_server->set_keep_alive_max_count(kKeepAliveRequests);
  m_server->set_keep_alive_timeout(kKeepAliveSeconds);
  m_server->new_task_queue = [this] { return new CountingThreadPool(kServerThreads, m_accepted); };
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    if (AnswerBrokerPage(req, res)) return;
    Recorded rec;
    rec.page = req.path.size() > 1 ? req.path.substr(1) : std::string();
    for (const auto& [name, value] : req.headers) rec.headers[name] = value;
    rec.body = req.body;
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    Handle(rec, status, headers, body);
    if (TakeDrop(rec.page)) {
      // No answer: the client's end sees the connection closed; what the library still writes goes nowhere.
      ShutdownConnections(m_port, req.remote_port, SHUT_RDWR);
      return;
    }
    res.status = status;
    for (const auto& [name, value] : headers) res.set_header(name, value);
    res.set_content(body, kContentType);
  };
  m_server->Post(R"(/.*)", handler);
  // The permission query is a GET with its identities in the address.
  m_server->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    if (AnswerBrokerPage(req, res)) return;
    Recorded rec;
    rec.page = req.path.size() > 1 ? req.path.substr(1) : std::string();
    for (const auto& [name, value] : req.headers) rec.headers[name] = value;
    for (const auto& [name, value] : req.params) rec.form.emplace_back(name, value);
    std::string body;
    const char* type = kContentType;
    if (CSimWebReports::IsPage(rec.page)) {
      // A web page in UTF-8, not one of the trade pages' Big5 answers.
      const std::vector<std::string> accounts = m_desk.SessionAccountsOf(simxml::Get(rec.form, "a"));
      std::lock_guard<std::mutex> guard(m_lock);
      res.status = m_webReports.Answer(rec.page, rec.form, accounts, m_stock, m_future, std::time(nullptr), body);
      KeepRequest(std::move(rec));
      res.set_content(body, kHtmlContentType);
      return;
    }
    if (CSimLoginDesk::IsDeskPage(rec.page)) {
      HoldWhileNoAnswer();
      body = FromUtf8(ResultOf(m_desk.Answer(rec.page, rec.form)), CodePage::Big5, Unmappable::XmlReference);
    } else if (rec.page == CSimReportPage::kPage) {
      // The account report page a person reads in the browser: only a user whose terminal signed the link and
      // whose login in session holds the account sees it.
      const std::string account = simxml::Get(rec.form, "a");
      const std::vector<std::string> held = m_desk.SessionAccountsOf(simxml::Get(rec.form, CSimReportPage::kUserField));
      const bool allowed =
          m_webReports.CheckUser(rec.form, CSimReportPage::kUserField, std::time(nullptr)) == CSimWebReports::Verdict::Shown &&
          !account.empty() && std::find(held.begin(), held.end(), account) != held.end();
      if (!allowed) ReportRefusal(rec.page, {account});
      int status = 0;
      body = CSimReportPage::Render(rec.form, allowed, StockOrders(), FutureOrders(), status);
      res.status = status;
      type = kHtmlContentType;
    } else {
      res.status = 404;
      body = "not served";
    }
    {
      std::lock_guard<std::mutex> guard(m_lock);
      KeepRequest(std::move(rec));
    }
    res.set_content(body, type);
  });
  if (port > 0) {
    m_port = m_server->bind_to_port("127.0.0.1", port) ? port : 0;
  } else {
    m_port = m_server->bind_to_any_port("127.0.0.1");
  }
  if (m_port <= 0) return false;
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
  // Bounded wait until the server accepts.
  for (int i = 0; i < 200 && !m_server->is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return m_server->is_running();
}

void CSimBroker::Stop() {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_stopping = true;
  }
  m_held.notify_all();
  // Held polls answer now, so the server's threads can end.
  m_events.Stop();
  m_messages.Stop();
  if (m_server) m_server->stop();
  // The library ends a kept connection only when its keep-alive time runs out: a stop would wait that long for
  // every client that keeps one open. Their ends closed for reading, the waits end at once, while an answer
  // being written still goes out whole.
  if (m_server && m_port > 0) ShutdownConnections(m_port, 0, SHUT_RD);
  if (m_thread.joinable()) m_thread.join();
  m_server.reset();
}

std::string CSimBroker::BaseUrl() const {
  return StrFormat("%s://127.0.0.1:%d/", m_https ? "https" : "http", m_port);
}

bool CSimBroker::KeepBooksIn(const std::string& path, std::string* problem) {
  std::string tdate, stamp;
  std::lock_guard<std::mutex> guard(m_lock);
  BookToday(tdate, stamp);
  std::string reason;
  const bool kept = m_store.Open(path, tdate, {&m_stock, &m_future, &m_orders, &m_nextOrder}, &reason);
  if (!reason.empty() && m_problemLog) m_problemLog(reason);
  if (problem) *problem = reason;
  return kept;
}

void CSimBroker::SetProblemLog(std::function<void(const std::string&)> log) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_problemLog = std::move(log);
}

void CSimBroker::ReportRefusal(const std::string& page, const std::vector<std::string>& accounts) {
  std::string named;
  for (const std::string& account : accounts) named += (named.empty() ? "" : ",") + account;
  std::function<void(const std::string&)> log;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    log = m_problemLog;
  }
  if (log) {
    log(StrFormat("refused %s for %s: not in the session of a login", LoggedText(page).c_str(),
                  named.empty() ? "no account" : LoggedText(named).c_str()));
  }
}

void CSimBroker::SaveBooks() {
  std::string problem;
  if (!m_store.Save({&m_stock, &m_future, &m_orders, &m_nextOrder}, &problem) && m_problemLog) m_problemLog(problem);
}

std::string CSimBroker::Saved(std::string answer) {
  std::lock_guard<std::mutex> guard(m_lock);
  SaveBooks();
  return answer;
}

void CSimBroker::SetAnswerMode(AnswerMode mode) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_mode = mode;
}

void CSimBroker::SetFailure(const std::string& page, Failure failure) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_failures[page] = failure;
}

void CSimBroker::SetRows(const std::string& page, const std::vector<SimAttrs>& rows) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_rows[page] = rows;
}

void CSimBroker::SetRawAnswer(const std::string& page, const std::string& xml) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_raw[page] = xml;
}

void CSimBroker::DropAnswers(const std::string& page, int count) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_drops[page] = count;
}

bool CSimBroker::TakeDrop(const std::string& page) {
  std::lock_guard<std::mutex> guard(m_lock);
  auto it = m_drops.find(page);
  if (it == m_drops.end() || it->second <= 0) return false;
  --it->second;
  return true;
}

void CSimBroker::AddAccount(const std::string& id, const std::string& password) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_passwords[id] = password;
}

void CSimBroker::SetMarketPrice(const std::string& stock, double price) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_prices[stock] = price;
}

void CSimBroker::SetBalanceDelay(int polls) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_balanceDelay = polls;
}

void CSimBroker::KeepRequest(Recorded rec) {
  ++m_requestCounts[rec.page];
  m_requests.Add(std::move(rec));
}

std::vector<CSimBroker::Recorded> CSimBroker::Requests() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_requests.Copy();
}

CSimBroker::Recorded CSimBroker::LastRequest(const std::string& page) const {
  std::lock_guard<std::mutex> guard(m_lock);
  for (auto it = m_requests.Entries().rbegin(); it != m_requests.Entries().rend(); ++it) {
    if (it->page == page) return *it;
  }
  return Recorded();
}

int CSimBroker::RequestCount(const std::string& page) const {
  std::lock_guard<std::mutex> guard(m_lock);
  const auto it = m_requestCounts.find(page);
  return it != m_requestCounts.end() ? it->second : 0;
}

std::vector<CSimBroker::Order> CSimBroker::Orders() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_orders;
}

void CSimBroker::BookToday(std::string& tdate, std::string& stamp) const {
  int d, k;
  Today(d, k, tdate, stamp);
  if (m_marketTime >= 0) stamp = tdate + StrFormat(" %06d", m_marketTime);
}

void CSimBroker::BookMarketEvent(int marketTime, const std::function<void(const std::string& stamp)>& apply) {
  std::string tdate, stamp;
  std::lock_guard<std::mutex> guard(m_lock);
  if (marketTime >= 0) m_marketTime = marketTime;
  BookToday(tdate, stamp);
  apply(stamp);
  m_events.Observe(m_stock.Orders(), m_future.Orders());
  SaveBooks();
}

void CSimBroker::MarketTrade(const std::string& stock, double price, int volume, int marketTime) {
  BookMarketEvent(marketTime, [&](const std::string& stamp) { m_stock.Trade(stock, price, volume, stamp); });
}

void CSimBroker::AddOpeningHolding(const CSimStockBook::Holding& holding) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_stock.AddOpeningHolding(holding);
  SaveBooks();
}

std::vector<CSimStockBook::Order> CSimBroker::StockOrders() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_stock.Orders();
}

std::vector<CSimStockBook::Holding> CSimBroker::StockHoldingsNow() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_stock.HoldingsNow();
}

void CSimBroker::FutureTrade(const std::string& contract, double price, int volume, int marketTime) {
  BookMarketEvent(marketTime, [&](const std::string& stamp) { m_future.Trade(contract, price, volume, stamp); });
}

void CSimBroker::MarketQuote(const std::string& id, const SimBrokerQuote& quote, int marketTime) {
  BookMarketEvent(marketTime, [&](const std::string& stamp) {
    m_board.Quote(id, quote);
    m_stock.Quoted(id, stamp);
    m_future.Quoted(id, stamp);
  });
}

std::vector<CSimFutureBook::Order> CSimBroker::FutureOrders() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_future.Orders();
}

std::vector<CSimFutureBook::Position> CSimBroker::FuturePositions() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_future.Positions();
}

int CSimBroker::HeldCount() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_heldCount;
}

void CSimBroker::ReleaseHeld() {
  m_desk.SetSwitch(SimLoginSwitch::NoAnswer, false);
  std::lock_guard<std::mutex> guard(m_lock);
  m_held.notify_all();
}

void CSimBroker::HoldWhileNoAnswer() {
  std::unique_lock<std::mutex> guard(m_lock);
  ++m_heldCount;
  // Bounded, so a test that forgets to release never keeps a server thread for good.
  m_held.wait_for(guard, std::chrono::milliseconds(kLongestHoldMs),
                  [this] { return m_stopping || !m_desk.IsOn(SimLoginSwitch::NoAnswer); });
  --m_heldCount;
}

void CSimBroker::SetQueryDelay(int ms) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_queryDelayMs = std::clamp(ms, 0, simbroker::kLongestAnswerDelayMs);
}

void CSimBroker::DelayQueryAnswer() {
  std::unique_lock<std::mutex> guard(m_lock);
  if (m_queryDelayMs <= 0) return;
  ++m_heldCount;
  m_held.wait_for(guard, std::chrono::milliseconds(m_queryDelayMs), [this] { return m_stopping; });
  --m_heldCount;
}

void CSimBroker::ClearRequests() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_requests.Clear();
  m_requestCounts.clear();
}

std::string CSimBroker::ResultOf(const std::string& dataXml) const {
  int d, k;
  std::string tdate, stamp;
  Today(d, k, tdate, stamp);
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='" + stamp + "'>" + dataXml + "</Result>";
}

bool CSimBroker::AnswerBrokerPage(const httplib::Request& req, httplib::Response& res) {
  const std::string page = req.path.size() > 1 ? req.path.substr(1) : std::string();
  if (CSimStrategyStore::IsPage(page)) {
    CSimStrategyStore::Fields query;
    for (const auto& [name, value] : req.params) query.emplace_back(name, value);
    std::string body, type;
    res.status = m_strategyStore.Answer(page, query, body, type);
    res.set_content(body, type);
    return true;
  }
  if (CSimWebTradePages::IsPage(page)) {
    CSimWebTradePages::Fields fields;
    for (const auto& [name, value] : req.params) fields.emplace_back(name, value);
    // The web trade page opens only for a user whose terminal signed its values while the login is in session.
    const bool signedIn =
        page == CSimWebTradePages::kWebTradePage &&
        m_webReports.CheckUser(fields, "a", std::time(nullptr)) == CSimWebReports::Verdict::Shown &&
        !m_desk.SessionAccountsOf(simxml::Get(fields, "a")).empty();
    if (page == CSimWebTradePages::kSignPage && req.method == "POST" && req.has_header(kSealedHeaderName)) {
      // The terminal's signing dialog opens the page signed in: the sealed block with the trade services' header
      // block, whose user must be logged in. The page then asks that user's certificate to sign its own text.
      const std::string uid = req.get_header_value("X-YV-UID");
      const std::vector<std::string> loggedIn = m_desk.LoggedIn();
      const bool known = !uid.empty() && !req.body.empty() &&
                         std::find(loggedIn.begin(), loggedIn.end(), uid) != loggedIn.end();
      {
        std::lock_guard<std::mutex> guard(m_lock);
        m_signPageSigner = known ? uid : std::string();
      }
      std::string html;
      res.status = m_webTradePages.AnswerSealedSign(known ? uid : std::string(), std::time(nullptr), html);
      res.set_content(html, kHtmlContentType);
      return true;
    }
    if (page == CSimWebTradePages::kSignPage && req.method == "POST") {
      // The page's answer: a signature is checked against the broker's certificate of the signing user.
      const std::string signature = simxml::Get(fields, "SIG");
      std::string signer;
      {
        std::lock_guard<std::mutex> guard(m_lock);
        signer = m_signPageSigner;
      }
      const std::string certificate = m_desk.CertificateFileOf(signer);
      const SimCmsVerdict verdict =
          signature.empty() || certificate.empty() ? SimCmsVerdict{} : VerifyCmsSignature(signature, certificate);
      m_webTradePages.RecordSignature(fields, verdict.ok, verdict.content);
      res.set_content("", "text/plain");
      return true;
    }
    if (page == CSimWebTradePages::kSignPage) {
      std::lock_guard<std::mutex> guard(m_lock);
      m_signPageSigner = simxml::Get(fields, "u");
    }
    std::string html;
    res.status = m_webTradePages.Answer(page, req.method, fields, signedIn, html);
    res.set_content(html, page == CSimWebTradePages::kReviewCheck ? "text/plain; charset=utf-8" : kHtmlContentType);
    return true;
  }
  if (!CSimBrokerPages::IsPage(page)) return false;
  CSimBrokerPages::Fields query, headers;
  for (const auto& [name, value] : req.params) query.emplace_back(name, value);
  for (const auto& [name, value] : req.headers) headers.emplace_back(name, value);
  std::string html;
  res.status = m_brokerPages.Answer(page, query, headers, req.body, html);
  res.set_content(html, kHtmlContentType);
  return true;
}

std::string CSimBroker::Handle(Recorded& rec, int& status, std::vector<std::pair<std::string, std::string>>& headers,
                               std::string& body) {
  // Decrypt an "M1" body with the key its header names.
  rec.plainForm = rec.body;
  auto method = rec.headers.find("X-YV-EncMethod");
  if (method != rec.headers.end() && method->second == "M1") {
    std::string keyHeader = rec.headers.count("X-YV-EncKey") ? rec.headers["X-YV-EncKey"] : "";
    // The key's date and index are plain numbers: a negative index would name no line of the secrets, and a
    // broker without its secrets has no daily keys at all.
    const size_t dash = keyHeader.find('-');
    const long long date = dash == std::string::npos ? -1 : simpost::Decimal(keyHeader.substr(0, dash), INT_MAX);
    const long long index = dash == std::string::npos ? -1 : simpost::Decimal(keyHeader.substr(dash + 1), INT_MAX);
    if (date >= 0 && index >= 0 && m_signs && m_crypto.Ready()) {
      std::string key = m_crypto.DailyKey(static_cast<int>(date), static_cast<int>(index));
      std::vector<unsigned char> plain = m_crypto.Rc4(key, std::vector<unsigned char>(rec.body.begin(), rec.body.end()));
      std::string text(plain.begin(), plain.end());
      if (!text.empty() && text.back() == '\0') text.pop_back();
      const std::string suffix = "&Enc=M1";
      if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
        rec.encrypted = true;
        rec.plainForm = text.substr(0, text.size() - suffix.size());
      }
    }
  }
  if (!rec.plainForm.empty()) {
    for (const std::string& pair : Split(rec.plainForm, '&')) {
      size_t eq = pair.find('=');
      std::string name = pair.substr(0, eq);
      std::string value = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
      rec.form.emplace_back(name, ToUtf8(FormDecode(value), CodePage::Big5));
    }
  }
  if (IsHoldingPage(rec.page)) {
    HoldWhileNoAnswer();
    DelayQueryAnswer();
  }
  if (CSimLoginDesk::IsDeskPage(rec.page)) {
    HoldWhileNoAnswer();
    if (rec.Has("Password")) {
      rec.passwordChecked = true;
      rec.passwordOk = m_desk.PasswordMatches(rec.form);
    }
  }
  std::string error;
  const std::string last = simxml::LastPart(rec.page);
  // A list page asks for the signature whenever the broker holds the secrets to check it.
  if (rec.Has("t0") || (m_signs && IsListPage(last))) {
    rec.signatureChecked = true;
    rec.signatureOk = rec.Has("t0") && m_crypto.Signature(rec.Field("u0"), rec.Field("t0")) == rec.Field("t1");
    if (!rec.signatureOk) error = "<Error Code='E_SIGN' Msg='bad signature' />";
  }
  // A broker that serves logins trades and answers only for the accounts of a login that has not logged out, and
  // only to the program that logged in: every account the request acts for must be in a session, and the request
  // must carry the trade key that login gave (u1). An account number alone opens nothing.
  if (!IsOpenPage(last) && m_desk.HasUsers()) {
    rec.sessionChecked = true;
    const std::vector<std::string> accounts = RequestAccounts(rec, last);
    const std::string key = rec.Field("u1");
    rec.sessionOk = !accounts.empty();
    for (const std::string& account : accounts) rec.sessionOk = rec.sessionOk && m_desk.InSession(account, key);
    if (!rec.sessionOk) {
      if (error.empty()) error = "<Error Code='E_SESSION' Msg='未登入' />";
      ReportRefusal(rec.page, accounts);
    }
  }
  if (rec.Has("u4")) {
    rec.passwordChecked = true;
    std::string password = m_crypto.DecryptField(rec.Field("u4"));
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_passwords.find(rec.Field("u0"));
    rec.passwordOk = !password.empty() && (it == m_passwords.end() || it->second == password);
    if (!rec.passwordOk && error.empty()) error = "<Error Code='E_PWD' Msg='bad password' />";
  }
  Failure failure = Failure::None;
  AnswerMode mode;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_failures.find(rec.page);
    if (it != m_failures.end()) failure = it->second;
    mode = m_mode;
  }
  // The event page answers plain XML whatever the trade pages answer.
  if (simxml::LastPart(rec.page) == CSimOrderDesk::kPage) mode = AnswerMode::Plain;
  std::string text;
  if (failure == Failure::Status404 || failure == Failure::Status500) {
    status = failure == Failure::Status404 ? 404 : 500;
    text = "not served";
  } else if (failure == Failure::NonXml) {
    text = "this is not xml";
  } else if (failure == Failure::ErrorElement) {
    text = ResultOf("<Error Code='E900' Msg='帳號錯誤 &amp; 停用' />");
  } else if (!error.empty()) {
    text = ResultOf(error);
  } else {
    text = Answer(rec);
  }
  if ((rec.passwordChecked && rec.Has("Password")) || rec.Has("NewPassword")) {
    // The login's password was checked (a change's were, by the desk); the record keeps none of them.
    for (auto& [name, value] : rec.form) {
      if (name == "Password" || name == "OldPassword" || name == "NewPassword") value.clear();
    }
    rec.body.clear();
    rec.plainForm.clear();
  }
  {
    std::lock_guard<std::mutex> guard(m_lock);
    KeepRequest(rec);
  }
  body = FromUtf8(text, CodePage::Big5, Unmappable::XmlReference);
  if (status != 200) return body;
  bool encrypt = mode == AnswerMode::M1 || mode == AnswerMode::GzipM1 || failure == Failure::BadKeyHeader;
  if (encrypt && m_crypto.Ready()) {
    int d, k;
    std::string tdate, stamp;
    Today(d, k, tdate, stamp);
    std::vector<unsigned char> in(body.begin(), body.end());
    in.push_back(0);
    std::vector<unsigned char> out = m_crypto.Rc4(m_crypto.DailyKey(d, k), in);
    body.assign(out.begin(), out.end());
    headers.emplace_back("X-YV-EncMethod", "M1");
    headers.emplace_back("X-YV-EncKey", failure == Failure::BadKeyHeader ? StrFormat("%d", d) : StrFormat("%d-%d", d, k));
  }
  if (failure == Failure::BadGzip) {
    headers.emplace_back("Content-Encoding", "gzip");
    body = "not a gzip stream";
  } else if (mode == AnswerMode::Gzip || mode == AnswerMode::GzipM1 || mode == AnswerMode::GzipUpperCase) {
    body = Gzip(body);
    headers.emplace_back("Content-Encoding", mode == AnswerMode::GzipUpperCase ? "GZIP" : "gzip");
  }
  return body;
}

std::string CSimBroker::Answer(const Recorded& rec) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    auto raw = m_raw.find(rec.page);
    if (raw != m_raw.end()) return raw->second;
  }
  // The books answer their pages wherever the server keeps them.
  const std::string p = simxml::LastPart(rec.page);
  if (CSimLoginDesk::IsDeskPage(p)) return ResultOf(m_desk.Answer(p, rec.form));
  if (p == "check.aspx") return ResultOf("");
  // The event page holds its poll without the books' lock.
  if (p == CSimOrderDesk::kPage) return ResultOf(m_events.Answer(rec.form));
  if (p == CSimMsgDesk::kPage) return ResultOf(m_messages.Answer(rec.form));
  if (p == CSimNebVerify::kPage) return ResultOf(m_verify.Answer(rec.form));
  if (p == "eHKOrder.aspx") return Saved(AnswerHKOrder(rec));
  if (p == "eHKModifyOrder.aspx") return Saved(AnswerHKModify(rec, false));
  if (p == "eHKCancelPreDelete.aspx") return Saved(AnswerHKModify(rec, true));
  if (p == "eHKMultiOrder.aspx") return Saved(AnswerHKMulti(rec));
  if (p == "eHKMultiCancelOrder.aspx") return Saved(AnswerHKMultiCancel(rec));
  if (p == "eHKQueryAll.aspx") return AnswerHKQueryAll(rec);
  if (p == "eHKMatch.aspx") return AnswerHKMatch(rec);
  if (p == "eHKRtPosition.aspx") return AnswerHKPosition(rec);
  if (p == "eHKBankBalance.aspx" && !rec.Has("t0")) return AnswerHKBalance(rec, false);
  if (p == "eHKBankBalance2.aspx") return AnswerHKBalance(rec, true);
  if (p == "eXMultiOrder.aspx") return AnswerMixed(rec, false);
  if (p == "eXMultiCancelOrder.aspx") return AnswerMixed(rec, true);
  {
    std::string inner;
    if (m_cloudLists.Answer(p, rec.form, inner)) return ResultOf(inner);
  }
  std::lock_guard<std::mutex> guard(m_lock);
  {
    std::string tdate, stamp;
    BookToday(tdate, stamp);
    std::string inner;
    if (m_stock.Answer(p, rec.form, tdate, stamp, inner) || m_future.Answer(p, rec.form, tdate, stamp, inner)) {
      m_events.Observe(m_stock.Orders(), m_future.Orders());
      SaveBooks();
      return ResultOf(inner);
    }
    if (CSimAccountPages::Answer(p, rec.form, m_stock, m_future, tdate, inner)) return ResultOf(inner);
  }
  std::string rows;
  auto it = m_rows.find(p);
  if (it != m_rows.end()) {
    for (const SimAttrs& r : it->second) rows += Row(r);
  }
  return ResultOf("<Data>" + rows + "</Data>");
}

CSimBroker::Order* CSimBroker::PlaceOrder(const std::string& account, const std::string& stock, const std::string& side,
                                          const std::string& price, const std::string& qty, std::string& error) {
  if (SideSign(side) == 0) {
    error = "side";
    return nullptr;
  }
  const int quantity = simpost::Quantity(qty);
  if (quantity == 0 || stock.empty()) {
    error = "quantity";
    return nullptr;
  }
  int d, k;
  std::string tdate, stamp;
  Today(d, k, tdate, stamp);
  Order o;
  // One number per order, as in the other books: its id is its order number.
  o.orderNo = StrFormat("A%04lld", m_nextOrder);
  o.oid = o.orderNo;
  ++m_nextOrder;
  o.account = account;
  o.stock = stock;
  o.side = side;
  o.price = std::atof(price.c_str());
  o.qty = quantity;
  o.tdate = tdate;
  o.createTime = stamp + StrFormat("%03lld", m_nextOrder % 1000);
  // Until the simulated market exists, a marketable order fills at once at the market price.
  auto market = m_prices.find(stock);
  if (market != m_prices.end() &&
      ((SideSign(side) > 0 && o.price >= market->second) || (SideSign(side) < 0 && o.price <= market->second))) {
    o.matched = o.qty;
    o.price = market->second;
    o.state = kStateFilled;
  }
  m_orders.push_back(o);
  return &m_orders.back();
}

std::string CSimBroker::AnswerHKOrder(const Recorded& rec) {
  std::lock_guard<std::mutex> guard(m_lock);
  std::string error;
  Order* o = PlaceOrder(rec.Field("u0"), rec.Field("p0"), rec.Field("p3"), rec.Field("p1"), rec.Field("p2"), error);
  if (!o) return ResultOf("<Error Code='E_ORDER' Msg='" + EscapeXmlText(error) + "' />");
  SimAttrs row = {{"TDate", o->tdate}, {"OID", o->oid}, {"OrderNo", o->orderNo}, {"Type", "0"}};
  if (o->state == kStateFilled) row.emplace_back("Mode", "1");
  return ResultOf("<Data>" + Row(row) + "</Data>");
}

std::string CSimBroker::AnswerHKModify(const Recorded& rec, bool preDelete) {
  std::lock_guard<std::mutex> guard(m_lock);
  for (Order& o : m_orders) {
    if (o.oid != rec.Field("p0")) continue;
    if (preDelete) {
      o.state = kStateCancelled;
      return ResultOf("<Data>" + Row({{"TDate", o.tdate}, {"OID", o.oid}, {"OrderNo", o.orderNo}}) + "</Data>");
    }
    int qty = std::atoi(rec.Field("p1").c_str());
    if (qty > 0) o.qty = qty;
    if (!rec.Field("p2").empty()) o.price = std::atof(rec.Field("p2").c_str());
    if (qty == 0) o.state = kStateCancelled;
    return ResultOf("<Data>" + Row({{"TDate", o.tdate}, {"OID", o.oid}, {"ODID", o.oid + "-1"},
                                    {"OrderNo", o.orderNo}, {"Mode", "2"}}) + "</Data>");
  }
  return ResultOf("<Error Code='E_OID' Msg='no such order' />");
}

std::string CSimBroker::AnswerHKMulti(const Recorded& rec) {
  std::lock_guard<std::mutex> guard(m_lock);
  return ResultOf(simpost::ListAnswer(rec.form, [&](const std::string& set) {
    std::vector<std::string> v = Split(set, '|');
    v.resize(5);
    std::string error;
    Order* o = PlaceOrder(rec.Field("u0"), v[0], v[4], v[1], v[2], error);
    if (!o) return Row({{"ErrCode", "E_ORDER"}, {"ErrMsg", error}});
    return Row({{"Type", v[3]}, {"OrderNo", o->orderNo}, {"OID", o->oid}, {"TDate", o->tdate}});
  }));
}

std::string CSimBroker::AnswerHKMultiCancel(const Recorded& rec) {
  std::lock_guard<std::mutex> guard(m_lock);
  return ResultOf(simpost::ListAnswer(rec.form, [&](const std::string& set) {
    std::vector<std::string> v = Split(set, '|');
    Order* found = nullptr;
    for (Order& o : m_orders) {
      if (o.oid == v[0] && o.state == kStateOpen) found = &o;
    }
    if (!found) return Row({{"ErrMsg", "not cancellable"}});
    found->state = kStateCancelled;
    return Row({{"OrderNo", found->orderNo}, {"OID", found->oid}, {"TDate", found->tdate},
                {"ODID", found->oid + "-C"}, {"Mode", "3"}});
  }));
}

std::string CSimBroker::AnswerHKQueryAll(const Recorded& rec) {
  std::lock_guard<std::mutex> guard(m_lock);
  std::string rows;
  std::vector<std::string> accounts = Split(rec.Field("u0"), ',');
  for (const Order& o : m_orders) {
    bool mine = false;
    for (const std::string& a : accounts) mine = mine || a == o.account;
    if (!mine) continue;
    bool open = o.state == kStateOpen;
    rows += Row({{"TDate", o.tdate}, {"TT", "0"}, {"StockID", o.stock}, {"OT", "0"}, {"PriceType", "L"},
                 {"Price", StrFormat("%.3f", o.price)}, {"Qoriginal", StrFormat("%d", o.qty)},
                 {"OrderNo", o.orderNo}, {"StateMsg", open ? "委託成功" : o.state == kStateFilled ? "完全成交" : "已刪單"},
                 {"OID", o.oid}, {"Source", "W"}, {"Session", "0"}, {"CodeMsg", ""}, {"Currency", "HKD"},
                 {"AvgPrice", StrFormat("%.3f", o.matched ? o.price : 0.0)}, {"AID", o.account},
                 {"Qcurrent", StrFormat("%d", o.state == kStateCancelled ? 0 : o.qty)}, {"Code", "0"},
                 {"SettleCurrency", "HKD"}, {"BS", o.side}, {"IsPreOrder", "N"},
                 {"Qmatched", StrFormat("%d", o.matched)}, {"Qnext", StrFormat("%d", o.matched)},
                 {"CanCancel", open ? "Y" : "N"}, {"CanModify", open ? "Y" : "N"}, {"CreateTime", o.createTime},
                 {"State", StrFormat("%d", o.state)}, {"CanCancelPreDelete", "N"}});
  }
  return ResultOf("<Data>" + rows + "</Data>");
}

std::string CSimBroker::AnswerHKMatch(const Recorded& rec) {
  std::lock_guard<std::mutex> guard(m_lock);
  std::string rows;
  std::vector<std::string> accounts = Split(rec.Field("u0"), ',');
  int serial = 0;
  for (const Order& o : m_orders) {
    bool mine = false;
    for (const std::string& a : accounts) mine = mine || a == o.account;
    if (!mine || o.matched == 0) continue;
    ++serial;
    rows += Row({{"TDate", o.tdate}, {"TT", "0"}, {"StockID", o.stock}, {"OT", "0"},
                 {"Price", StrFormat("%.3f", o.price)}, {"Qmatched", StrFormat("%d", o.matched)},
                 {"OrderNo", o.orderNo}, {"OID", o.oid}, {"Currency", "HKD"}, {"AID", o.account},
                 {"BS", o.side}, {"MatchTime", StrFormat("0930%02d123", serial % 60)},
                 {"UpdateTime", o.createTime.substr(0, 15)}, {"SettleCurrency", "HKD"}});
  }
  return ResultOf("<Data>" + rows + "</Data>");
}

std::string CSimBroker::AnswerHKPosition(const Recorded& rec) {
  std::lock_guard<std::mutex> guard(m_lock);
  std::map<std::string, int> net;
  for (const Order& o : m_orders) {
    if (o.account == rec.Field("u0") && o.matched) net[o.stock] += SideSign(o.side) * o.matched;
  }
  std::string rows;
  for (const auto& [stock, qty] : net) {
    rows += Row({{"StockID", stock}, {"StockName", "股票 " + stock}, {"QtyInfo1", StrFormat("%d", qty)},
                 {"QtyInfo2", "0"}, {"QtyInfo3", "0"}, {"QtyInfo4", "0"}, {"QtyInfo5", "0"}, {"Currency", "HKD"},
                 {"TT", "0"}, {"StopQty", "0"}, {"SettleCurrency", "HKD"}, {"Cost", "0"},
                 {"UseQty", StrFormat("%d", qty)}});
  }
  return ResultOf("<Data>" + rows + "</Data>");
}

std::string CSimBroker::AnswerHKBalance(const Recorded& rec, bool followUp) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (followUp && (m_lastCookie.empty() || rec.Field("p1") != m_lastCookie)) {
    return ResultOf("<Error Code='E_COOKIE' Msg='unknown cookie' />");
  }
  if (m_balanceDelay > 0) {
    --m_balanceDelay;
    // The cookie holds characters that must survive the result document and the next form unchanged.
    m_lastCookie = StrFormat("CK-%d<&>+ %%", ++m_cookieSerial);
    return ResultOf("<Data>" + Row({{"AID", rec.Field("u0")}, {"Cookie", m_lastCookie}}) + "</Data>");
  }
  std::string account = followUp ? std::string("HK0001") : rec.Field("u0");
  std::string rows = Row({{"AID", account}, {"Currency", "HKD"}, {"Balance", "100000"}, {"BuyingPower", "90000"},
                          {"TDate", "20240102"}, {"Type", "1"}, {"Market", "HK"}, {"BankAccount", "123-456"},
                          {"T1", "10"}, {"T2", "20"}, {"T3", "30"}, {"ConfirmDate", "20240102"},
                          {"ConfirmTime", "093000"}});
  return ResultOf("<Data>" + rows + "</Data><Account>" +
                  Row({{"BrokerBankID", "024"}, {"BrokerBankName", "匯豐"}, {"BrokerBankAcc", "111"},
                       {"InvestBankID", "004"}, {"InvestBankName", "中銀"}, {"InvestBankAcc", "222"},
                       {"BankUrl", "https://bank.example/"}}) + "</Account>");
}

std::string CSimBroker::AnswerMixed(const Recorded& rec, bool cancel) {
  pugi::xml_document doc;
  if (!doc.load_string(rec.Field("p0").c_str())) return ResultOf("<Error Code='E_P0' Msg='p0 is not xml' />");
  std::lock_guard<std::mutex> guard(m_lock);
  std::string data;
  for (pugi::xml_node block : doc.child("Result").children("Data")) {
    std::string rows;
    std::string mk = block.attribute("mk").value();
    for (pugi::xml_node row : block.children("Row")) {
      std::string aid = row.attribute("aid").value();
      if (aid.empty()) {
        rows += Row({{"ErrCode", "E_AID"}, {"ErrMsg", "no account"}});
        continue;
      }
      std::string oid = StrFormat("X%06lld", m_nextOrder);
      std::string orderNo = StrFormat("M%04lld", m_nextOrder++);
      if (mk == "HK") {
        rows += Row({{"OrderNo", orderNo}, {cancel ? "TDate" : "OID", cancel ? "20240102" : oid},
                     {cancel ? "OID" : "TDate", cancel ? oid : "20240102"}, {"Type", "0"}, {"Mode", "1"}});
      } else if (mk == "F") {
        rows += Row({{"OrderNo", orderNo}, {"TDate", "20240102"}, {"OID", oid}, {"Type", "0"}, {"Mode", "1"},
                     {"CommID", row.attribute("p1").value()}, {"Qoriginal", "2"}, {"Qmatched", "1"},
                     {"CreateTime", "20240102 093000"}, {"UpdateTime", "20240102 093001"}, {"Code", "0"}});
      } else {
        rows += Row({{"OrderNo", orderNo}, {"TDate", "20240102"}, {"OID", oid}, {"Mode", "1"}, {"Type", "0"},
                     {"StockID", row.attribute("p0").value()}, {"Qoriginal", "1000"}, {"Qnext", "0"},
                     {"Qmatched", "0"}, {"Qcurrent", "1000"}, {"CreateTime", "20240102 093000123"},
                     {"UpdateTime", "20240102 093000456"}, {"Code", cancel ? "000000" : "0"}, {"State", "10"}});
      }
    }
    data += "<Data id='" + EscapeXmlText(block.attribute("id").value()) + "' mk='" + EscapeXmlText(mk) + "'>" + rows + "</Data>";
  }
  return ResultOf(data);
}
