#pragma once
// The broker's web trade pages for brokers whose order entry is a web page: the web trade page (the logged-in
// user's signed values in its address, optionally one order to fill in), the account review check the
// terminal asks after a trade login ("Y" when the user must review the account, else "N") and the review page
// itself, and the login form pages the trade menus' form fillers fill and submit. Each page keeps what it was
// given, so a test or a person sees what the terminal sent.

#include <ctime>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/broker/SimRecentLog.h"

class CSimWebTradePages {
 public:
  // The pages' paths (without the leading "/").
  static constexpr const char* kWebTradePage = "broker/webtrade";
  static constexpr const char* kReviewCheck = "broker/review/check";
  static constexpr const char* kReviewPage = "broker/review";
  // The login forms of the two form fillers: form "form1" with CustId and CustPwd, form "insert" with _idno and
  // _passwd; a submitted form posts back to its page.
  static constexpr const char* kDayReportPage = "broker/dayreport";
  static constexpr const char* kFormPage = "broker/gqxform";
  // The certificate-protected page: it hands the terminal's signing host the user id (u), the account type (t)
  // and the data to sign (d) of its address and posts the answer back (RESULT "sign" with SIG, or "error"
  // with TEXT).
  static constexpr const char* kSignPage = "broker/sign";
  static constexpr int kStatusOk = 200;
  static constexpr int kStatusRefused = 403;

  using Fields = std::vector<std::pair<std::string, std::string>>;

  struct Visit {
    std::string page;
    std::string method;  // "GET" or "POST", "SEALED" for the signing page opened by a sealed post
    Fields fields;       // the address's fields, then a post's form fields
    bool signedIn = false;  // the web trade page: the values were signed by the user's terminal in session
    // The signing page's answer: the signature verified against the broker's certificate of the signer, and
    // the text it signed.
    bool signatureOk = false;
    std::string signedText;
  };

  static bool IsPage(const std::string& page);

  // The users (login names) the review check answers "Y" for; everyone else gets "N".
  void SetReviewDue(const std::string& loginName, bool due);

  // The page's HTML (UTF-8) and its status. signedIn: whether the web trade page's values were signed by the
  // user's terminal within minutes while the user's trade login is in session (the broker's own check).
  int Answer(const std::string& page, const std::string& method, const Fields& fields, bool signedIn,
             std::string& html);
  // The signing page opened signed in by the terminal's signing dialog (a sealed post): for a logged-in user
  // (uid) it asks the user's certificate to sign the broker's own confirmation of that user at the moment; for
  // none (empty uid) it refuses (403). The visit is kept as a "SEALED" one with the fields the page hands over.
  int AnswerSealedSign(const std::string& uid, std::time_t now, std::string& html);
  // The text the sealed signing page asks a user to sign at a moment (UTC).
  static std::string SealedSignText(const std::string& uid, std::time_t now);
  // The signing page's answer with the broker's verdict on its signature.
  void RecordSignature(const Fields& fields, bool signatureOk, const std::string& signedText);

  // The newest visits, oldest first (SimRecentLog.h).
  std::vector<Visit> Visits() const;

 private:
  mutable std::mutex m_lock;
  std::set<std::string> m_reviewDue;
  CSimRecentLog<Visit> m_visits;
};
