#pragma once
// The simulated broker's login desk: the trade login and logout pages, the trading-date page and the account
// permission page. It keeps the broker's login users with their accounts, answers a login with the records a
// trade login carries (accounts, certificate records, trading dates, the quote account of a trade edition),
// keeps the accounts of each login in session until its logout, records every logout, and has switches for the
// answers a test needs: a refused password, a forced update (code 17), a test account, an account with a notice,
// another UID and no answer at all.

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/broker/SimRecentLog.h"

struct SimLoginAccount {
  int kind = 1;  // 1 securities, 2 futures and options, 3 Hong Kong
  std::string tradeId;
  // The key a login gives the account, which its trade requests carry back as their session (u1); empty: each
  // login gives a fresh random one, so only the program that logged in holds it.
  std::string tradeKey;
  std::string name;
  std::string creator;
  int changePwd = 0;
  int credit = 0;
  bool notice = false;
  std::string noticeText;
  // The account's trade-message channel: its message id (none: the account has no channel) and message key
  // (empty: the trade id stands for it).
  std::string msgId{};
  std::string msgKey{};
  int serviceKind = 0;  // the service's kind of the account (4: the ledger kind)
  int state = 0;        // the account's state the login returns (its Flag; 3 and 4 are notes of the broker)
};

struct SimLoginCA {
  int type = 1;
  int require = 0;
  std::string plugin;
  std::string param;
  std::string signer;
  std::string message;
  // The certificate's password as the login hands it to the program, which keeps it in memory only.
  std::string signerKey{};
  int signMethod = 0;
  std::string signText{};
  int signNumber = 0;
  // The signer's certificate (PEM file) the broker checks sign-check signatures against; none: every sign check
  // of this record is refused.
  std::string certificateFile{};
};

struct SimLoginUser {
  std::string loginId;  // as the login posts it (branch id and serial already joined by the program)
  std::string password;
  std::string uid;
  std::string dispUid;
  std::vector<SimLoginAccount> accounts;
  std::vector<SimLoginCA> certificates;
  std::string permission = "Y";
  std::string extra;
  std::string userExtra;
  std::string tradeExtra;
};

// The quote account record a trade-edition login carries.
struct SimQuoteAccount {
  std::string exchRights = "TW";
  std::string servers[4] = {"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.1"};
  int port = 0;
  std::string pullFreq = "60";
  std::string settings;
  std::map<int, std::string> auth = {{0, "TW"}};  // authorisation data by kind (0 exchanges, 1 news, 2 apps)
};

// RefuseChangePwd refuses every password change with value as its reason (empty: a refusal without any).
// MustChangePwd answers every account of a login with the change-password flag.
enum class SimLoginSwitch {
  RefusePassword, ForceUpdate, TestAccount, NoticeAccount, OtherUid, NoAnswer, RefuseChangePwd, MustChangePwd
};

class CSimLoginDesk {
 public:
  // The pages of the desk (the last part of a request's path).
  static constexpr const char* kLoginPage = "TradeLogin.aspx";
  static constexpr const char* kLogoutPage = "TradeLogout.aspx";
  static constexpr const char* kTDatePage = "TradeDate.aspx";
  static constexpr const char* kPermitPage = "PermitCheck.aspx";
  static constexpr const char* kChangePwdPage = "TradeChangePwd.aspx";
  // The certificate sign check the trade-service plug-in posts (SimLoginDeskCertificates.cpp).
  static constexpr const char* kSignCheckPage = "eCASignCheck.aspx";
  // Result codes of a refused login.
  static constexpr int kCodeRefused = 1;
  static constexpr int kCodeUnknownId = 2;
  static constexpr int kCodeForceUpdate = 17;

  struct Logout {
    std::string loginId;
    std::string uid;
    int flag = 0;
  };

  static bool IsDeskPage(const std::string& page);

  void AddUser(const SimLoginUser& user);
  // The certificate records the user's logins answer from now on (SimLoginDeskCertificates.cpp); false for a
  // login id of no user.
  bool SetCertificates(const std::string& loginId, std::vector<SimLoginCA> certificates);
  // The certificate file the broker holds for a signer; empty when it holds none.
  std::string CertificateFileOf(const std::string& signer) const;
  void SetQuoteAccount(const SimQuoteAccount& account);
  // A switch on or off; OtherUid answers value as the trade UID, ForceUpdate value as the version text.
  void SetSwitch(SimLoginSwitch which, bool on, const std::string& value = std::string());
  bool IsOn(SimLoginSwitch which) const;
  // A permission channel ("REvoru", "MIT", "ZRTrade", "YVAPI") the permission page answers 0 for.
  void DenyChannel(const std::string& channel);

  // The answer (UTF-8 XML) of a desk page for a decoded form.
  std::string Answer(const std::string& page, const std::vector<std::pair<std::string, std::string>>& form);
  // Whether the password of a login form was right (for the request record; the password itself is not kept).
  bool PasswordMatches(const std::vector<std::pair<std::string, std::string>>& form) const;

  std::vector<std::string> LoggedIn() const;
  // Whether the desk has login users: a broker that serves logins trades only within their sessions.
  bool HasUsers() const;
  // Whether the account is one that a login answered and that has not logged out since, and key is a trade key
  // that login gave (to this account or another of its accounts): the account's session.
  bool InSession(const std::string& account, const std::string& key) const;
  // Whether the account (its trade id) belongs to one of the desk's login users, logged in or not.
  bool HasAccount(const std::string& account) const;
  // The accounts of the login in session of a user named by its UID or its login id; empty when it has none.
  std::vector<std::string> SessionAccountsOf(const std::string& loginName) const;
  // The newest logouts, oldest first (SimRecentLog.h).
  std::vector<Logout> Logouts() const;
  // The message id and key of the account's trade-message channel; FALSE when no login user's account has one.
  bool MessageChannelOf(const std::string& account, std::string* msgId, std::string* msgKey) const;
  int LoginCount() const;
  // The password changes the desk took (SimLoginDeskPassword.cpp).
  int PasswordChanges() const;
  // The sign checks the desk accepted and refused.
  int SignChecksAccepted() const;
  int SignChecksRefused() const;
  // The sign string the last login of the signer was given to sign; empty before one.
  std::string IssuedSignString(const std::string& signer) const;

 private:
  std::string AnswerLogin(const std::vector<std::pair<std::string, std::string>>& form);
  std::string AnswerLogout(const std::vector<std::pair<std::string, std::string>>& form);
  std::string AnswerTDate(const std::vector<std::pair<std::string, std::string>>& form) const;
  std::string AnswerPermit(const std::vector<std::pair<std::string, std::string>>& form) const;
  std::string DateRecords(int onlyKind) const;
  const SimLoginUser* FindUser(const std::string& loginId) const;
  std::string AnswerChangePwd(const std::vector<std::pair<std::string, std::string>>& form);
  SimLoginUser* FindChangeUser(const std::string& branchId, const std::string& uid);
  // The certificate records of a login, each with the sign string issued to its signer for this login.
  std::string CertificateRecords(const SimLoginUser& user);
  std::string AnswerSignCheck(const std::vector<std::pair<std::string, std::string>>& form);
  std::string RefuseSignCheck(const std::string& code, const std::string& reason);

  mutable std::mutex m_lock;
  std::vector<SimLoginUser> m_users;
  SimQuoteAccount m_quote;
  std::map<SimLoginSwitch, std::string> m_switches;
  std::set<std::string> m_denied;
  std::set<std::string> m_loggedIn;
  // (UID, account) of every login not logged out -> the trade key the login gave the account
  std::map<std::pair<std::string, std::string>, std::string> m_sessions;
  CSimRecentLog<Logout> m_logouts;
  int m_logins = 0;
  int m_passwordChanges = 0;
  std::map<std::string, std::string> m_signStrings;  // signer -> the sign string its last login was given
  int m_signChecksAccepted = 0;
  int m_signChecksRefused = 0;
};
