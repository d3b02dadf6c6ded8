#pragma once
// The broker's trade web service as a real HTTP(S) server on loopback: it accepts the form posts of the trade
// pages (Hong Kong, mixed, securities, futures and options), decrypts "M1" bodies, checks the request
// signature and the password cipher, keeps Hong Kong, securities and futures order books, answers plain,
// gzipped or "M1"-encrypted XML under /Result in Big5, and records every request so tests can assert the
// fields that were posted. A test can make a page answer an Error element, non-XML,
// 404 or 500, or drop the connection after handling a request. Its login desk serves the trade login and
// logout, trading dates and the permission query. Connections are kept alive between requests for as many
// requests as a client sends, and the broker counts the connections it accepted. Once its desk has login users it
// serves the trade pages only for the accounts of a login; a list page (several orders in one post) must be signed
// and is taken only for as many sets as the post carries, at most a list's worth.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sim/broker/BrokerCrypto.h"
#include "sim/broker/SimBookStore.h"
#include "sim/broker/SimBrokerConstants.h"
#include "sim/broker/SimFutureBook.h"
#include "sim/broker/SimLoginDesk.h"
#include "sim/broker/SimMsgDesk.h"
#include "sim/broker/SimNebVerify.h"
#include "sim/broker/SimOrderDesk.h"
#include "sim/broker/SimRecentLog.h"
#include "sim/broker/SimStockBook.h"
#include "sim/broker/SimBrokerPages.h"
#include "sim/broker/SimCloudLists.h"
#include "sim/broker/SimStrategyStore.h"
#include "sim/broker/SimWebReports.h"
#include "sim/broker/SimWebTradePages.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}

using SimAttrs = std::vector<std::pair<std::string, std::string>>;  // one Row's attributes, in order

class CSimBroker {
 public:
  enum class AnswerMode { Plain, Gzip, GzipUpperCase, M1, GzipM1 };
  enum class Failure { None, ErrorElement, NonXml, Status404, Status500, BadKeyHeader, BadGzip };

  struct Recorded {
    std::string page;                            // path without the leading "/"
    std::map<std::string, std::string> headers;  // as received
    std::string body;                            // the wire body
    bool encrypted = false;                      // an "M1" body that decrypted
    std::string plainForm;                       // the form text after decryption
    std::vector<std::pair<std::string, std::string>> form;  // decoded fields (UTF-8), in order
    bool signatureChecked = false;
    bool signatureOk = false;
    bool passwordChecked = false;
    bool passwordOk = false;
    bool sessionChecked = false;  // a broker with login users asked for the session of the request's accounts
    bool sessionOk = false;
    std::string Field(const std::string& name) const;
    bool Has(const std::string& name) const;
  };

  using Order = SimHKOrder;

  // secretsPath: the test-only secrets file shared with the plug-in.
  explicit CSimBroker(const std::string& secretsPath);
  ~CSimBroker();
  CSimBroker(const CSimBroker&) = delete;
  CSimBroker& operator=(const CSimBroker&) = delete;

  // Binds 127.0.0.1 on an OS-chosen port (or on port, to come back where a stopped broker was); https with
  // the given certificate and key files.
  bool Start(bool https = false, const std::string& certFile = "", const std::string& keyFile = "", int port = 0);
  void Stop();
  int Port() const { return m_port; }
  // "http://127.0.0.1:<port>/" (or https), the base URL the plug-in appends page names to.
  std::string BaseUrl() const;

  // Keeps the books in the file at path (SimBookStore.h), reading back what it holds of today; called before the
  // first order. False when they cannot be kept (the books then live only as long as the broker runs); problem
  // says why, and is also set when a damaged file was moved aside and the day begun again. Each problem, and
  // each failed write later, goes to the problem log as well.
  bool KeepBooksIn(const std::string& path, std::string* problem);
  // Where the broker reports what went wrong (a program's log): its books' file, and each request or page it
  // refused for want of a login's session; none: not reported.
  void SetProblemLog(std::function<void(const std::string&)> log);

  void SetAnswerMode(AnswerMode mode);
  void SetFailure(const std::string& page, Failure failure);
  // Rows a page answers (for pages without an order book of their own).
  void SetRows(const std::string& page, const std::vector<SimAttrs>& rows);
  // A whole answer text for a page, sent as it stands (before encoding).
  void SetRawAnswer(const std::string& page, const std::string& xml);
  // The next count requests of the page are handled (an order is booked, the request recorded) and then their
  // connection is closed without an answer, as when a server goes down or the network breaks in mid-request.
  void DropAnswers(const std::string& page, int count);
  // The connections the broker accepted since it was made (a restart goes on counting).
  int AcceptedConnections() const { return m_accepted.load(); }
  void AddAccount(const std::string& id, const std::string& password);
  void SetMarketPrice(const std::string& stock, double price);
  // The bank balance answers with a cookie this many times before the balances come.
  void SetBalanceDelay(int polls);

  // The broker keeps the last kKeptRequests requests it handled (oldest first) for those who look at them, and a
  // count of every request by page: a day's polling would otherwise grow it without end.
  static constexpr size_t kKeptRequests = simbroker::kKeptRequests;
  std::vector<Recorded> Requests() const;
  Recorded LastRequest(const std::string& page) const;
  // Every request of the page since the broker was made or its requests were cleared, kept or not.
  int RequestCount(const std::string& page) const;
  std::vector<Order> Orders() const;
  // The securities book: the simulated market trades volume shares of a symbol at price, filling resting
  // orders it reaches; the orders as the book holds them. marketTime (HHMMSS, market-local) is the trade's time
  // on the market's clock: from then on the broker's fills and orders carry the market's time of day, not the
  // wall clock's, so a simulated session's orders and fills fall inside that session. -1: the wall clock.
  void MarketTrade(const std::string& stock, double price, int volume, int marketTime = -1);
  std::vector<CSimStockBook::Order> StockOrders() const;
  // The securities holdings now, with their cost (CSimStockBook::HoldingsNow).
  std::vector<CSimStockBook::Holding> StockHoldingsNow() const;
  // Shares an account held the day before the books' day: its cash sells may sell them.
  void AddOpeningHolding(const CSimStockBook::Holding& holding);
  // The futures and options book: the market trades volume contracts of a contract at price.
  void FutureTrade(const std::string& contract, double price, int volume, int marketTime = -1);
  std::vector<CSimFutureBook::Order> FutureOrders() const;
  // The market's quote of a symbol (stock or contract, by its order id): its name, reference price and best bid
  // and ask. Open orders that reach the new opposite best fill there.
  void MarketQuote(const std::string& id, const SimBrokerQuote& quote, int marketTime = -1);
  std::vector<CSimFutureBook::Position> FuturePositions() const;
  void ClearRequests();

  // The order and fill events of the books and their event page.
  CSimOrderDesk& OrderDesk() { return m_events; }
  // The login desk: login users, the trade login's switches, the logouts it recorded.
  CSimLoginDesk& LoginDesk() { return m_desk; }
  // The trade-message channel: the accounts' orders and fills as rows per message id and key, and its page.
  CSimMsgDesk& MsgDesk() { return m_messages; }
  // The order-report service's account verification page and its switches.
  CSimNebVerify& NebVerify() { return m_verify; }
  // The signed order and match web pages and the logout page, with their key and what they answered.
  CSimWebReports& WebReports() { return m_webReports; }
  CSimBrokerPages& BrokerPages() { return m_brokerPages; }
  CSimWebTradePages& WebTradePages() { return m_webTradePages; }
  CSimStrategyStore& StrategyStore() { return m_strategyStore; }
  // The customers' stored symbol lists and order-insurance settings (the general API's pages).
  CSimCloudLists& CloudLists() { return m_cloudLists; }
  // Requests of the desk, of the holdings pages and of the day's order and fill lists held unanswered while the desk's NoAnswer switch is on (a
  // stop or the switch going off lets them go on), and query pages waiting out the query delay.
  int HeldCount() const;
  // Turns the NoAnswer switch off and lets the held requests be answered.
  void ReleaseHeld();
  // The holdings pages and the day's order and fill lists answer this many milliseconds late, as a slow or far
  // server does (0: at once). Kept within simbroker::kLongestAnswerDelayMs; a stop ends the waits at once.
  void SetQueryDelay(int ms);

  // One post as the server takes it: rec holds the page (the path without its leading "/"), the headers and the
  // body as received; the answer's status, extra headers and body come back. The request is recorded.
  // The broker's own web pages (SimBrokerPages.h); false for any other page.
  bool AnswerBrokerPage(const httplib::Request& req, httplib::Response& res);
  std::string Handle(Recorded& rec, int& status, std::vector<std::pair<std::string, std::string>>& headers,
                     std::string& body);

 private:
  void HoldWhileNoAnswer();
  // The query delay's wait of one request.
  void DelayQueryAnswer();
  // True when the request's connection is to be dropped unanswered (and counts the drop).
  bool TakeDrop(const std::string& page);
  std::string Answer(const Recorded& rec);
  std::string AnswerHKOrder(const Recorded& rec);
  std::string AnswerHKModify(const Recorded& rec, bool preDelete);
  std::string AnswerHKMulti(const Recorded& rec);
  std::string AnswerHKMultiCancel(const Recorded& rec);
  std::string AnswerHKQueryAll(const Recorded& rec);
  std::string AnswerHKMatch(const Recorded& rec);
  std::string AnswerHKPosition(const Recorded& rec);
  std::string AnswerHKBalance(const Recorded& rec, bool followUp);
  std::string AnswerMixed(const Recorded& rec, bool cancel);
  Order* PlaceOrder(const std::string& account, const std::string& stock, const std::string& side,
                    const std::string& price, const std::string& qty, std::string& error);
  std::string ResultOf(const std::string& dataXml) const;
  // Reports a request refused for want of a session, naming its page and accounts (never its key).
  void ReportRefusal(const std::string& page, const std::vector<std::string>& accounts);
  // Writes what changed in the books to their file, if they are kept (caller holds m_lock).
  void SaveBooks();
  // The answer after the books it changed were written.
  std::string Saved(std::string answer);
  // Today's date and the books' time stamp ("YYYYMMDD HHMMSS"): on the market's clock once it has traded.
  void BookToday(std::string& tdate, std::string& stamp) const;
  // One event of the market: the clock moves to marketTime (when given), apply books it at the stamp it gives,
  // the order events it caused are observed and the books written, all under m_lock.
  void BookMarketEvent(int marketTime, const std::function<void(const std::string& stamp)>& apply);

  CBrokerCrypto m_crypto;
  bool m_signs = false;  // the secrets were read: list pages must be signed
  std::unique_ptr<httplib::Server> m_server;
  std::thread m_thread;
  int m_port = 0;
  bool m_https = false;
  mutable std::mutex m_lock;
  AnswerMode m_mode = AnswerMode::Plain;
  std::map<std::string, Failure> m_failures;
  std::map<std::string, std::vector<SimAttrs>> m_rows;
  std::map<std::string, std::string> m_raw;
  std::map<std::string, int> m_drops;
  std::atomic<int> m_accepted{0};
  std::map<std::string, std::string> m_passwords;
  std::map<std::string, double> m_prices;
  void KeepRequest(Recorded rec);  // caller holds m_lock
  CSimRecentLog<Recorded> m_requests;
  std::map<std::string, int> m_requestCounts;
  std::vector<Order> m_orders;
  CSimQuoteBoard m_board;  // the market's quotes the books fill against and name symbols from
  CSimStockBook m_stock;
  CSimFutureBook m_future;
  long long m_nextOrder = 1;  // wide enough that no day of orders runs it over
  int m_marketTime = -1;  // HHMMSS of the market's latest trade; -1 while the wall clock dates the books
  int m_balanceDelay = 0;
  int m_cookieSerial = 0;
  std::string m_lastCookie;
  CSimLoginDesk m_desk;
  CSimOrderDesk m_events;
  CSimMsgDesk m_messages{m_desk};
  CSimNebVerify m_verify{m_desk};
  CSimWebReports m_webReports;
  CSimBrokerPages m_brokerPages;
  CSimWebTradePages m_webTradePages;
  // The user the signing page was last shown for, whose certificate checks the signature it posts back.
  std::string m_signPageSigner;
  CSimStrategyStore m_strategyStore;
  CSimCloudLists m_cloudLists;
  CSimBookStore m_store;
  std::function<void(const std::string&)> m_problemLog;
  std::condition_variable m_held;
  int m_heldCount = 0;
  bool m_stopping = false;
  int m_queryDelayMs = 0;
};
