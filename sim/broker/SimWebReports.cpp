/*
 * Checks the signed values of a report-page request and builds the HTML and status that answer it.
 * Answer gets a verdict from Check, turns a good one into NotInSession when no accounts were
 * passed, records it and then renders. Check and CheckUser both end in SignedVerdict, which tests
 * the request against the key and web-login values set beforehand. One mutex guards the key, the
 * logins and the records; it is not recursive, so Sign takes no lock and relies on its caller
 * holding it.
 */
#include "sim/broker/SimWebReports.h"

#include <algorithm>
#include <cstdlib>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/core/StrFormat.h"
#include "sim/broker/SimReportPage.h"
#include "sim/broker/SimXml.h"

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusRefused = 403;
constexpr std::size_t kMomentLength = 14;
// The item value each signed page carries.
constexpr const char* kOrdersItem = "1";
constexpr const char* kMatchesItem = "2";

// Tells an absent field from an empty one; simxml::Get returns an empty string for both. A user
// without web-login values must still send b, only empty.
bool Has(const SimForm& values, const std::string& name) {
  return std::any_of(values.begin(), values.end(), [&](const auto& field) { return field.first == name; });
}

// The moment "YYYYMMDDHHMMSS" (UTC) as a time; -1 when it is not one.
std::time_t MomentOf(const std::string& text) {
  if (text.size() != kMomentLength || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  // For "20240102093000" the parts give year 2024 - 1900 = 124, month 1 - 1 = 0, day 2 and
  // 09:30:00.
  auto part = [&](std::size_t at, std::size_t length) { return std::atoi(text.substr(at, length).c_str()); };
  std::tm t{};
  t.tm_year = part(0, 4) - 1900;
  t.tm_mon = part(4, 2) - 1;
  t.tm_mday = part(6, 2);
  t.tm_hour = part(8, 2);
  t.tm_min = part(10, 2);
  t.tm_sec = part(12, 2);
  if (t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
      t.tm_sec > 60)
    return -1;
  // timegm reads the parts as UTC; mktime would shift the moment by the machine's time zone.
  return timegm(&t);
}

// The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
// texts.
bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool CSimWebReports::IsPage(const std::string& page) {
  return page == kOrdersPage || page == kMatchesPage || page == kLogoutPage;
}

bool CSimWebReports::SetMessageKey(const std::string& key) {
  std::lock_guard<std::mutex> guard(m_lock);
  // clear() alone would leave the old key's bytes in the buffer, so they are overwritten first.
  // This happens before the new key's size is checked, so a wrong size does not keep the previous
  // key.
  OPENSSL_cleanse(m_key.data(), m_key.size());
  m_key.clear();
  if (key.size() != kMessageKeySize) return false;
  m_key = key;
  return true;
}

void CSimWebReports::SetWebLogin(const std::string& loginName, const std::string& b, const std::string& c) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_webLogins[loginName] = {b, c};
}

std::string CSimWebReports::Sign(const std::string& loginName, const std::string& moment,
                                 const std::string& value) const {
  // The newlines keep the parts apart: without them "ab" with "c" would sign the same as "a" with
  // "bc".
  const std::string text = loginName + "\n" + moment + "\n" + value;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (HMAC(EVP_sha256(), m_key.data(), static_cast<int>(m_key.size()),
           reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &size) == nullptr)
    return std::string();
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) hex += StrFormat("%02x", digest[i]);
  return hex;
}

CSimWebReports::Verdict CSimWebReports::Check(const std::string& page, const SimForm& values, std::time_t now) const {
  if (page == kLogoutPage) return Verdict::LoggedOutPage;
  return SignedVerdict(values, "a", page == kMatchesPage ? kMatchesItem : kOrdersItem, now);
}

CSimWebReports::Verdict CSimWebReports::CheckUser(const SimForm& values, const std::string& loginField,
                                                  std::time_t now) const {
  return SignedVerdict(values, loginField, nullptr, now);
}

CSimWebReports::Verdict CSimWebReports::SignedVerdict(const SimForm& values, const std::string& loginField,
                                                      const char* item, std::time_t now) const {
  std::lock_guard<std::mutex> guard(m_lock);
  // The first failing test names the verdict, so a late page with a wrong signature counts as
  // Stale, not BadSignature.
  if (m_key.empty()) return Verdict::NoKey;
  for (const std::string& name : {loginField, std::string("b"), std::string("c"), std::string("d"), std::string("e")})
    if (!Has(values, name)) return Verdict::MissingValue;
  if (item != nullptr && !Has(values, "item")) return Verdict::MissingValue;
  const std::string a = simxml::Get(values, loginField);
  const std::string d = simxml::Get(values, "d");
  if (a.empty()) return Verdict::MissingValue;
  if (item != nullptr && simxml::Get(values, "item") != item) return Verdict::WrongItem;
  const std::time_t moment = MomentOf(d);
  // The skew counts in both directions: 300 seconds early or late still passes, 301 does not. An
  // unreadable moment is Stale too.
  if (moment < 0 || std::abs(static_cast<long long>(now - moment)) > kMaxSkewSeconds) return Verdict::Stale;
  const auto login = m_webLogins.find(a);
  const std::string givenB = login == m_webLogins.end() ? std::string() : login->second.first;
  const std::string givenC = login == m_webLogins.end() ? std::string() : login->second.second;
  const std::string b = simxml::Get(values, "b");
  // The field c does not hold the user's kept c but a signature over it, while b travels as it is
  // and is signed by e.
  if (!SameText(b, givenB) || !SameText(simxml::Get(values, "e"), Sign(a, d, b)) ||
      !SameText(simxml::Get(values, "c"), Sign(a, d, givenC)))
    return Verdict::BadSignature;
  return Verdict::Shown;
}

int CSimWebReports::Answer(const std::string& page, const SimForm& values, const std::vector<std::string>& accounts,
                           const CSimStockBook& stocks, const CSimFutureBook& futures, std::time_t now,
                           std::string& html) {
  Verdict verdict = Check(page, values, now);
  // Only a good verdict is replaced, so NotInSession means the signed values themselves passed.
  if (verdict == Verdict::Shown && accounts.empty()) verdict = Verdict::NotInSession;
  {
    // Check has released the lock by now, so it can be taken again; the scope ends before the HTML
    // is built.
    std::lock_guard<std::mutex> guard(m_lock);
    m_seen.Add({page, verdict});
    ++m_counts[{page, verdict}];
  }
  switch (verdict) {
    case Verdict::LoggedOutPage:
      html = CSimReportPage::Page("已登出", "<p id=\"logout\">您已登出交易，請重新登入後再查詢委託與成交。</p>");
      return kStatusOk;
    case Verdict::Shown: {
      const bool matches = page == kMatchesPage;
      html = CSimReportPage::Page(matches ? "成交查詢" : "委託查詢",
                                  CSimReportPage::AccountSections(
                                      accounts, matches ? CSimReportPage::Part::Fills : CSimReportPage::Part::Orders,
                                      stocks.Orders(), futures.Orders()));
      return kStatusOk;
    }
    case Verdict::NotInSession:
      html = CSimReportPage::Page("尚未登入", "<p id=\"refused\">交易尚未登入，請登入後再查詢。</p>");
      return kStatusRefused;
    // NoKey, MissingValue, WrongItem, Stale and BadSignature share one page; only the records tell
    // them apart.
    default:
      html = CSimReportPage::Page("驗證失敗", "<p id=\"refused\">身分驗證失敗，請重新登入後再查詢。</p>");
      return kStatusRefused;
  }
}

std::vector<CSimWebReports::Seen> CSimWebReports::SeenPages() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_seen.Copy();
}

int CSimWebReports::Count(const std::string& page, Verdict verdict) const {
  std::lock_guard<std::mutex> guard(m_lock);
  // find leaves the map as it is, where operator[] would insert a zero entry and could not be used
  // in a const method.
  const auto it = m_counts.find({page, verdict});
  return it != m_counts.end() ? it->second : 0;
}
