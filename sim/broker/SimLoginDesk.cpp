/*
 * Turns a posted form into an XML answer: Answer picks a handler by the last part of the page's
 * path, and the handler reads the fields and builds its records as text. A login that passes its
 * checks stores a session entry, keyed by UID and trade id, for each account that has a key.
 * InSession and SessionAccountsOf read these entries, and a logout drops those of its UID. Users,
 * switches, denied channels and sessions share m_lock, which is not recursive, so a method holding
 * it reads the members directly instead of calling another locking method.
 */
#include "sim/broker/SimLoginDesk.h"

#include <cstdlib>
#include <ctime>
#include <iterator>

#include <openssl/crypto.h>

#include "platform/core/StrFormat.h"
#include "sim/broker/SimRandom.h"
#include "sim/broker/SimXml.h"

namespace {

using simxml::Attrs;
using simxml::Element;
using Form = std::vector<std::pair<std::string, std::string>>;

// The date kinds the desk keeps trading dates for: securities, futures and options, Hong Kong.
constexpr int kDateKinds[] = {0, 3, 100};
constexpr int kStockAccountKind = 1;
// The order here is the order of the channel columns in a permission row; a denied name that is
// not in this list changes nothing there.
constexpr const char* kChannels[] = {"REvoru", "MIT", "ZRTrade", "YVAPI"};
// The random bytes of a login's session key: as hard to guess as the web pages' keys.
constexpr int kSessionKeyBytes = 32;

std::string Field(const Form& form, const std::string& name) { return simxml::Get(form, name); }

// Packs a date as yyyymmdd: tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 gives
// 20240305.
int DateNumber(const std::tm& t) { return (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday; }

// Local midnight of the day that lies days away from today, stepping over weekends in that direction.
std::tm Weekday(int step) {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  t.tm_hour = 0;
  t.tm_min = 0;
  t.tm_sec = 0;
  // Leaves it to mktime to find out whether summer time applies, as the target day may differ from
  // today in that.
  t.tm_isdst = -1;
  // Moves before it tests, so today is not the result even on a weekday. From a Friday, step 1
  // passes Saturday and Sunday and ends on Monday, three days on; from a Monday, step -1 ends on
  // Friday. mktime carries a day of 0 or 32 into the neighbouring month.
  do {
    t.tm_mday += step;
    std::time_t moved = std::mktime(&t);
    localtime_r(&moved, &t);
  } while (t.tm_wday == 0 || t.tm_wday == 6);
  return t;
}

std::string Num(long long value) { return StrFormat("%lld", value); }

std::string MarketLetter(int kind) {
  switch (kind) {
    case 1: return "S";
    case 2: return "F";
    case 3: return "HK";
    default: return "E";
  }
}

}  // namespace

// Answer sends a page it does not recognise to the permission answer, so this test has to come
// first.
bool CSimLoginDesk::IsDeskPage(const std::string& page) {
  std::string last = simxml::LastPart(page);
  return last == kLoginPage || last == kLogoutPage || last == kTDatePage || last == kPermitPage ||
         last == kChangePwdPage || last == kSignCheckPage;
}

void CSimLoginDesk::AddUser(const SimLoginUser& user) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Login ids are not checked for duplicates: FindUser returns the first match, so a later user
  // with the same id cannot log in.
  m_users.push_back(user);
}

void CSimLoginDesk::SetQuoteAccount(const SimQuoteAccount& account) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_quote = account;
}

void CSimLoginDesk::SetSwitch(SimLoginSwitch which, bool on, const std::string& value) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Being in the map is what makes a switch on, so an empty value is still on. Setting it again
  // replaces the value.
  if (on) {
    m_switches[which] = value;
  } else {
    m_switches.erase(which);
  }
}

bool CSimLoginDesk::IsOn(SimLoginSwitch which) const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_switches.count(which) != 0;
}

void CSimLoginDesk::DenyChannel(const std::string& channel) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_denied.insert(channel);
}

// The caller must hold m_lock and keep it while using the result: the pointer leads into m_users,
// and an AddUser in between could move the elements.
const SimLoginUser* CSimLoginDesk::FindUser(const std::string& loginId) const {
  for (const SimLoginUser& user : m_users) {
    if (user.loginId == loginId) return &user;
  }
  return nullptr;
}

// Compares with the stored password alone. The switches are not consulted, so this can be true for
// a login that RefusePassword or ForceUpdate turned away.
bool CSimLoginDesk::PasswordMatches(const Form& form) const {
  std::lock_guard<std::mutex> guard(m_lock);
  const SimLoginUser* user = FindUser(Field(form, "LoginID"));
  return user != nullptr && user->password == Field(form, "Password");
}

// Takes no lock here, because the login, logout and permission answers lock m_lock themselves and
// a second lock by the same thread would hang.
std::string CSimLoginDesk::Answer(const std::string& page, const Form& form) {
  std::string last = simxml::LastPart(page);
  if (last == kLoginPage) return AnswerLogin(form);
  if (last == kLogoutPage) return AnswerLogout(form);
  if (last == kTDatePage) return AnswerTDate(form);
  if (last == kChangePwdPage) return AnswerChangePwd(form);
  if (last == kSignCheckPage) return AnswerSignCheck(form);
  return AnswerPermit(form);
}

// Reads the clock and no member, so it works with or without m_lock. A negative onlyKind gives the
// records of all date kinds; a kind outside kDateKinds leaves just the AccTDate record.
std::string CSimLoginDesk::DateRecords(int onlyKind) const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int date = DateNumber(local);
  const std::tm next = Weekday(1);
  const std::tm last = Weekday(-1);
  // The next trading date takes effect at its local midnight.
  std::tm nextMidnight = next;
  // mktime may rewrite the time it is given, hence the copy of the const next.
  const long long nextChange = static_cast<long long>(std::mktime(&nextMidnight));
  std::string out;
  for (int kind : kDateKinds) {
    if (onlyKind >= 0 && kind != onlyKind) continue;
    out += Element("TDate", {{"Kind", Num(kind)},
                             {"Date", Num(date)},
                             {"Value", "0"},
                             {"NextChange", Num(nextChange)},
                             {"NextDate", Num(DateNumber(next))},
                             {"NextValue", "0"},
                             {"LastDate", Num(DateNumber(last))},
                             {"DateKind", Num(kind)},
                             {"Type", Num(kind)},
                             {"TypeOverride", "0"},
                             {"SubType", "0"},
                             {"IDs", ""}});
  }
  out += Element("AccTDate", {{"Kind", Num(kStockAccountKind)},
                              {"Date", Num(date)},
                              {"NextChange", Num(nextChange)},
                              {"RefreshKind", "0"},
                              {"SubTypes", ""},
                              {"Session", "0"}});
  return out;
}

std::string CSimLoginDesk::AnswerLogin(const Form& form) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Counted before any check, so refused logins raise the number too.
  ++m_logins;
  const long long serverTime = static_cast<long long>(std::time(nullptr));
  // A refusal is a Login element without inner records. It returns before the session code below,
  // so sessions from an earlier login stay as they were.
  auto refuse = [&](int code, const std::string& errCode, const std::string& desc, const std::string& version) {
    return Element("Login", {{"Code", Num(code)},
                             {"ErrCode", errCode},
                             {"Desc", desc},
                             {"Time", Num(serverTime)},
                             {"Version", version}});
  };
  // Comes before the user lookup: while the switch is on, even an unknown login id is answered
  // with code 17.
  auto forced = m_switches.find(SimLoginSwitch::ForceUpdate);
  if (forced != m_switches.end()) {
    return refuse(kCodeForceUpdate, "17", "程式版本過舊，請更新後再登入", forced->second);
  }
  const SimLoginUser* user = FindUser(Field(form, "LoginID"));
  if (user == nullptr) return refuse(kCodeUnknownId, "E_ID", "查無此帳號", "");
  // The switch gives the same answer as a wrong password, so the program cannot tell the two
  // apart. An unknown id has already been answered with its own code.
  if (user->password != Field(form, "Password") || m_switches.count(SimLoginSwitch::RefusePassword) != 0) {
    return refuse(kCodeRefused, "E_PWD", "密碼錯誤", "");
  }
  auto other = m_switches.find(SimLoginSwitch::OtherUid);
  // This UID goes into the records and is also the key of the login's sessions, so with OtherUid
  // on they are filed under the switch's value.
  const std::string uid = other != m_switches.end() ? other->second : user->uid;
  const bool testAccount = m_switches.count(SimLoginSwitch::TestAccount) != 0;
  const bool mustChange = m_switches.count(SimLoginSwitch::MustChangePwd) != 0;
  std::string inner;
  // A copy, so the keys and the notice account added below stay out of m_users and the next login
  // starts from the stored accounts. A test account is answered with no accounts at all, and so
  // opens no session.
  std::vector<SimLoginAccount> accounts = testAccount ? std::vector<SimLoginAccount>() : user->accounts;
  // One session key per login: a request for several of its accounts carries one key for them all.
  const std::string sessionKey = SimRandomHex(kSessionKeyBytes);  // empty: the login opens no session
  // An account with a fixed key keeps it; the others share this login's key.
  for (SimLoginAccount& a : accounts)
    if (a.tradeKey.empty()) a.tradeKey = sessionKey;
  // Added after the keys are given out, so its key stays empty and the session loop at the end
  // passes over it.
  if (m_switches.count(SimLoginSwitch::NoticeAccount) != 0) {
    SimLoginAccount notice;
    notice.tradeId = "9999999";
    notice.name = "notice";
    notice.notice = true;
    notice.noticeText = "此帳號暫停交易，請洽營業員。";
    accounts.push_back(notice);
  }
  for (const SimLoginAccount& a : accounts) {
    inner += Element("Account", {{"Kind", Num(a.kind)},
                                 {"TradeID", a.tradeId},
                                 {"TradeKey", a.tradeKey},
                                 {"Name", a.name},
                                 {"UID", uid},
                                 {"DispUID", user->dispUid.empty() ? uid : user->dispUid},
                                 {"ChangePwd", Num(mustChange ? 1 : a.changePwd)},
                                 {"Credit", Num(a.credit)},
                                 {"Flag", Num(a.state)},
                                 {"Creator", a.creator},
                                 {"CAOwner", uid},
                                 {"Notice", a.notice ? "1" : "0"},
                                 {"NoticeText", a.noticeText},
                                 {"ServiceKind", Num(a.serviceKind)},
                                 {"MsgID", a.msgId},
                                 {"MsgKey", a.msgKey}});
  }
  // Runs with m_lock held and issues new sign strings, so it belongs after the refusals: a refused
  // login leaves the earlier strings in force.
  inner += CertificateRecords(*user);
  inner += DateRecords(-1);
  inner += Element("QuoteAcc", {{"ExchRights", m_quote.exchRights},
                                {"Server1", m_quote.servers[0]},
                                {"Server2", m_quote.servers[1]},
                                {"Server3", m_quote.servers[2]},
                                {"Server4", m_quote.servers[3]},
                                {"Port", Num(m_quote.port)},
                                {"AccountName", user->dispUid.empty() ? uid : user->dispUid},
                                {"PullFreq", m_quote.pullFreq},
                                {"Settings", m_quote.settings}});
  for (const auto& [kind, data] : m_quote.auth) {
    inner += Element("Auth", {{"Kind", Num(kind)}, {"Data", data}});
  }
  // Reached by accepted logins only. The UID is entered even when no account gets a session, as
  // with a test account.
  m_loggedIn.insert(uid);
  for (const SimLoginAccount& a : accounts) {
    // A later login of the user replaces the key: only the newest login's requests are in session.
    if (!a.tradeId.empty() && !a.tradeKey.empty()) m_sessions[{uid, a.tradeId}] = a.tradeKey;
  }
  // AuthKey joins the UID and the login count: if UID U1 makes the third login, it is AKU13. The
  // rising count gives repeated logins of one UID different keys.
  return Element("Login",
                 {{"Code", "0"},
                  {"ErrCode", ""},
                  {"Desc", ""},
                  {"Time", Num(serverTime)},
                  {"TradeUID", uid},
                  {"AuthKey", StrFormat("AK%s%d", uid.c_str(), m_logins)},
                  {"Permission", user->permission},
                  {"Extra", user->extra},
                  {"UserExtra", user->userExtra},
                  {"TradeExtra", user->tradeExtra},
                  {"Version", ""},
                  {"Test", testAccount ? "1" : "0"}},
                 inner);
}

std::string CSimLoginDesk::AnswerLogout(const Form& form) {
  std::lock_guard<std::mutex> guard(m_lock);
  Logout logout;
  logout.loginId = Field(form, "LoginID");
  logout.uid = Field(form, "UID");
  logout.flag = std::atoi(Field(form, "Flag").c_str());
  // Recorded before the identity is resolved, so a logout that matches no login is kept as well;
  // it is also answered with code 0.
  m_logouts.Add(logout);
  // The logout names the identity by its UID (trade edition) or by the login id it logged in with.
  std::string uid = logout.uid;
  if (uid.empty()) {
    const SimLoginUser* user = FindUser(logout.loginId);
    // A login id of no user is tried as a UID itself; if nothing is filed under it, the erasing
    // below does nothing.
    uid = user != nullptr ? user->uid : logout.loginId;
  }
  m_loggedIn.erase(uid);
  for (auto it = m_sessions.begin(); it != m_sessions.end();) {
    // erase returns the entry after the removed one, which keeps the iterator valid while the map
    // shrinks.
    it = it->first.first == uid ? m_sessions.erase(it) : std::next(it);
  }
  return Element("Logout", {{"Code", "0"}});
}

std::string CSimLoginDesk::AnswerTDate(const Form& form) const {
  std::string kindText = Field(form, "DateKind");
  // No kind asks for all of them. Text that is not a number becomes 0 through atoi and so selects
  // kind 0.
  int kind = kindText.empty() ? -1 : std::atoi(kindText.c_str());
  return Element("TDates", {{"Code", "0"}, {"Time", Num(static_cast<long long>(std::time(nullptr)))}},
                 DateRecords(kind));
}

std::string CSimLoginDesk::AnswerPermit(const Form& form) const {
  std::lock_guard<std::mutex> guard(m_lock);
  std::string rows;
  // "p0" is "0," followed by the identities, comma-separated.
  for (const std::string& id : simxml::Split(Field(form, "p0"), ',')) {
    for (const SimLoginUser& user : m_users) {
      // The leading 0 is compared like any other identity. One that matches no user adds no row,
      // and one listed twice adds its rows twice.
      if (id.empty() || user.uid != id) continue;
      for (const SimLoginAccount& a : user.accounts) {
        Attrs attrs = {{"ID", user.uid}, {"AID", a.tradeId}, {"Type", MarketLetter(a.kind)}};
        // Denials hold for the whole desk, so each account's row carries the same channel values.
        for (const char* channel : kChannels) attrs.emplace_back(channel, m_denied.count(channel) ? "0" : "1");
        rows += Element("Data", attrs);
      }
    }
  }
  return rows;
}

std::vector<std::string> CSimLoginDesk::LoggedIn() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return std::vector<std::string>(m_loggedIn.begin(), m_loggedIn.end());
}

std::vector<CSimLoginDesk::Logout> CSimLoginDesk::Logouts() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_logouts.Copy();
}

bool CSimLoginDesk::HasUsers() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return !m_users.empty();
}

bool CSimLoginDesk::InSession(const std::string& account, const std::string& key) const {
  if (key.empty()) return false;
  std::lock_guard<std::mutex> guard(m_lock);
  // The key names the login that gave it (any key it gave one of its accounts): the account must be that login's.
  for (const auto& [session, given] : m_sessions) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must be equal
    // first; its running time does not depend on where the keys differ. A mismatch moves on to the
    // next session.
    if (given.size() != key.size() || CRYPTO_memcmp(given.data(), key.data(), key.size()) != 0) continue;
    // If U1 logged in with accounts A and B, the key given to A also opens B, because (U1, B) is
    // in the map. An account of U2 does not pass with it. The search goes on after a miss, since
    // two logins may hold the same fixed key.
    if (m_sessions.count({session.first, account}) != 0) return true;
  }
  return false;
}

std::vector<std::string> CSimLoginDesk::SessionAccountsOf(const std::string& loginName) const {
  std::lock_guard<std::mutex> guard(m_lock);
  const SimLoginUser* user = FindUser(loginName);
  // A name that is no login id is taken as a UID, so a user's login id is tried first.
  const std::string uid = user != nullptr ? user->uid : loginName;
  std::vector<std::string> accounts;
  for (const auto& [session, key] : m_sessions)
    if (session.first == uid) accounts.push_back(session.second);
  return accounts;
}

// Looks at the stored users, not at sessions, so the notice account a login may add is not found
// here.
bool CSimLoginDesk::HasAccount(const std::string& account) const {
  std::lock_guard<std::mutex> guard(m_lock);
  for (const SimLoginUser& user : m_users)
    for (const SimLoginAccount& a : user.accounts)
      if (a.tradeId == account) return true;
  return false;
}

int CSimLoginDesk::LoginCount() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_logins;
}

bool CSimLoginDesk::MessageChannelOf(const std::string& account, std::string* msgId, std::string* msgKey) const {
  std::lock_guard<std::mutex> guard(m_lock);
  for (const SimLoginUser& user : m_users) {
    for (const SimLoginAccount& a : user.accounts) {
      // An account without a channel does not end the search: the same trade id under another user
      // may have one. The outputs are written only on success and must not be null.
      if (a.tradeId != account || a.msgId.empty()) continue;
      *msgId = a.msgId;
      *msgKey = a.msgKey.empty() ? a.tradeId : a.msgKey;
      return true;
    }
  }
  return false;
}
