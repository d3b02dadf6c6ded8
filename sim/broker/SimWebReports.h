#pragma once
// The broker's web report pages: the order-query and match-query pages the terminal opens already signed in,
// and the page a logged-out terminal shows. A signed page names the user (a), the web-login value b the broker
// gave the user, the moment (d, UTC "YYYYMMDDHHMMSS") and two HMAC-SHA-256 values under the broker's web
// message key: e of the user, the moment and b, c of the user, the moment and the web-login value c the broker
// keeps for the user. The page answers only a user whose trade login is in session, only within a few minutes
// of the moment, and lists only that login's accounts. The check is the broker's own, written apart from the
// terminal's, so a fault on either side shows.

#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sim/broker/SimFutureBook.h"
#include "sim/broker/SimRecentLog.h"
#include "sim/broker/SimStockBook.h"

class CSimWebReports {
 public:
  // The pages' paths (without the leading "/").
  static constexpr const char* kOrdersPage = "report/orders";
  static constexpr const char* kMatchesPage = "report/matches";
  static constexpr const char* kLogoutPage = "report/logout";
  // How far the moment of a signed address may be from the broker's clock.
  static constexpr int kMaxSkewSeconds = 300;
  static constexpr std::size_t kMessageKeySize = 32;

  enum class Verdict { Shown, LoggedOutPage, NoKey, MissingValue, WrongItem, Stale, BadSignature, NotInSession };

  struct Seen {
    std::string page;
    Verdict verdict = Verdict::Shown;
  };

  static bool IsPage(const std::string& page);

  // The key the signed pages are checked with (32 raw bytes); another size leaves the broker without one, and
  // a broker without a key refuses every signed page.
  bool SetMessageKey(const std::string& key);
  // The web-login values the broker's web login gave a user (by login name); a user without them has empty ones.
  void SetWebLogin(const std::string& loginName, const std::string& b, const std::string& c);

  // The verdict on a signed page's values at the broker's clock now.
  Verdict Check(const std::string& page, const SimForm& values, std::time_t now) const;
  // The verdict on the signed values of a user named by the field loginField (another page's own values, such as
  // its account, keep their names), without an item: whether the user's terminal signed them, within minutes.
  Verdict CheckUser(const SimForm& values, const std::string& loginField, std::time_t now) const;
  // The page's HTML (UTF-8) and its status: accounts are those of the user's login in session.
  int Answer(const std::string& page, const SimForm& values, const std::vector<std::string>& accounts,
             const CSimStockBook& stocks, const CSimFutureBook& futures, std::time_t now, std::string& html);

  // The newest pages asked for (SimRecentLog.h); the count is of every one since the broker was made.
  std::vector<Seen> SeenPages() const;
  int Count(const std::string& page, Verdict verdict) const;

 private:
  Verdict SignedVerdict(const SimForm& values, const std::string& loginField, const char* item,
                        std::time_t now) const;
  std::string Sign(const std::string& loginName, const std::string& moment, const std::string& value) const;

  mutable std::mutex m_lock;
  std::string m_key;
  std::map<std::string, std::pair<std::string, std::string>> m_webLogins;  // login name -> (b, c)
  CSimRecentLog<Seen> m_seen;
  std::map<std::pair<std::string, Verdict>, int> m_counts;  // every page shown, by page and verdict
};
