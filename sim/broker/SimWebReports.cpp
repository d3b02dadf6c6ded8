#include "sim/broker/SimWebReports.h"

#include <algorithm>
#include <cstdlib>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"
#include "sim/broker/SimXml.h"

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusRefused = 403;
constexpr std::size_t kMomentLength = 14;
// The item value each signed page carries.
constexpr const char* kOrdersItem = "1";
constexpr const char* kMatchesItem = "2";
// The fill step of an order's steps.
constexpr const char* kFillStep = "5";

bool Has(const SimForm& values, const std::string& name) {
  return std::any_of(values.begin(), values.end(), [&](const auto& field) { return field.first == name; });
}

// The moment "YYYYMMDDHHMMSS" (UTC) as a time; -1 when it is not one.
std::time_t MomentOf(const std::string& text) {
  if (text.size() != kMomentLength || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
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
  return timegm(&t);
}

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Cell(const std::string& text) { return "<td>" + EscapeXmlText(text) + "</td>"; }

std::string SideText(const std::string& side) { return simxml::Sign(side) > 0 ? "買" : "賣"; }

std::string StateText(int state) {
  switch (state) {
    case CSimStockBook::kStateNew: return "委託成功";
    case CSimStockBook::kStatePartly: return "部分成交";
    case CSimStockBook::kStateFilled: return "全部成交";
    case CSimStockBook::kStateCancelled: return "已刪單";
    default: return "委託失敗";
  }
}

// A fill's time as a person reads it: its first six digits are the time of day (HHMMSS).
std::string ClockText(const std::string& matchTime) {
  if (matchTime.size() < 6) return matchTime;
  return matchTime.substr(0, 2) + ":" + matchTime.substr(2, 2) + ":" + matchTime.substr(4, 2);
}

bool Listed(const std::vector<std::string>& accounts, const std::string& account) {
  return std::find(accounts.begin(), accounts.end(), account) != accounts.end();
}

std::string Page(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html><html><head><meta charset='utf-8'><title>" + EscapeXmlText(title) +
         "</title><style>body{font-family:sans-serif;font-size:13px;margin:8px}table{border-collapse:collapse}"
         "th,td{border:1px solid #999;padding:2px 6px}th{background:#dde}</style></head><body><h3>" +
         EscapeXmlText(title) + "</h3>" + body + "</body></html>";
}

std::string Table(const std::vector<const char*>& heads, const std::string& rows, std::size_t count) {
  std::string out = "<table id='report'><tr>";
  for (const char* head : heads) out += std::string("<th>") + head + "</th>";
  out += "</tr>" + rows + "</table>";
  if (count == 0) out += "<p id='empty'>查無資料</p>";
  return out;
}

std::string OrdersPage(const std::vector<std::string>& accounts, const CSimStockBook& stocks,
                       const CSimFutureBook& futures) {
  std::string rows;
  std::size_t count = 0;
  for (const CSimStockBook::Order& o : stocks.Orders()) {
    if (!Listed(accounts, o.account)) continue;
    rows += "<tr>" + Cell(o.account) + Cell(o.orderNo) + Cell(o.stock) + Cell(SideText(o.side)) +
            Cell(simxml::P(o.price)) + Cell(simxml::D(o.current)) + Cell(simxml::D(o.matched)) +
            Cell(StateText(o.state)) + "</tr>";
    ++count;
  }
  for (const CSimFutureBook::Order& o : futures.Orders()) {
    if (!Listed(accounts, o.account)) continue;
    rows += "<tr>" + Cell(o.account) + Cell(o.orderNo) + Cell(o.comm) + Cell(SideText(o.side)) +
            Cell(simxml::P(o.price)) + Cell(simxml::D(o.current)) + Cell(simxml::D(o.matched)) +
            Cell(StateText(o.state)) + "</tr>";
    ++count;
  }
  return Page("委託查詢",
              Table({"帳號", "委託書號", "商品", "買賣", "價格", "委託量", "成交量", "狀態"}, rows, count));
}

std::string MatchesPage(const std::vector<std::string>& accounts, const CSimStockBook& stocks,
                        const CSimFutureBook& futures) {
  std::string rows;
  std::size_t count = 0;
  for (const CSimStockBook::Order& o : stocks.Orders()) {
    if (!Listed(accounts, o.account)) continue;
    for (const CSimStockBook::Action& step : o.actions) {
      if (step.code != kFillStep) continue;
      rows += "<tr>" + Cell(o.account) + Cell(o.orderNo) + Cell(o.stock) + Cell(SideText(o.side)) +
              Cell(simxml::P(step.price)) + Cell(simxml::D(step.qmatched)) + Cell(ClockText(step.matchTime)) + "</tr>";
      ++count;
    }
  }
  for (const CSimFutureBook::Order& o : futures.Orders()) {
    if (!Listed(accounts, o.account)) continue;
    for (const CSimFutureBook::Fill& fill : o.fills) {
      if (fill.action != kFillStep) continue;
      rows += "<tr>" + Cell(o.account) + Cell(o.orderNo) + Cell(o.comm) + Cell(SideText(o.side)) +
              Cell(simxml::P(fill.price)) + Cell(simxml::D(fill.qty)) + Cell(ClockText(fill.matchTime)) + "</tr>";
      ++count;
    }
  }
  return Page("成交查詢", Table({"帳號", "委託書號", "商品", "買賣", "成交價", "成交量", "成交時間"}, rows, count));
}

}  // namespace

bool CSimWebReports::IsPage(const std::string& page) {
  return page == kOrdersPage || page == kMatchesPage || page == kLogoutPage;
}

bool CSimWebReports::SetMessageKey(const std::string& key) {
  std::lock_guard<std::mutex> guard(m_lock);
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
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_key.empty()) return Verdict::NoKey;
  for (const char* name : {"a", "b", "c", "d", "e", "item"})
    if (!Has(values, name)) return Verdict::MissingValue;
  const std::string a = simxml::Get(values, "a");
  const std::string d = simxml::Get(values, "d");
  if (a.empty()) return Verdict::MissingValue;
  if (simxml::Get(values, "item") != (page == kMatchesPage ? kMatchesItem : kOrdersItem)) return Verdict::WrongItem;
  const std::time_t moment = MomentOf(d);
  if (moment < 0 || std::abs(static_cast<long long>(now - moment)) > kMaxSkewSeconds) return Verdict::Stale;
  const auto login = m_webLogins.find(a);
  const std::string givenB = login == m_webLogins.end() ? std::string() : login->second.first;
  const std::string givenC = login == m_webLogins.end() ? std::string() : login->second.second;
  const std::string b = simxml::Get(values, "b");
  if (!SameText(b, givenB) || !SameText(simxml::Get(values, "e"), Sign(a, d, b)) ||
      !SameText(simxml::Get(values, "c"), Sign(a, d, givenC)))
    return Verdict::BadSignature;
  return Verdict::Shown;
}

int CSimWebReports::Answer(const std::string& page, const SimForm& values, const std::vector<std::string>& accounts,
                           const CSimStockBook& stocks, const CSimFutureBook& futures, std::time_t now,
                           std::string& html) {
  Verdict verdict = Check(page, values, now);
  if (verdict == Verdict::Shown && accounts.empty()) verdict = Verdict::NotInSession;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_seen.push_back({page, verdict});
  }
  switch (verdict) {
    case Verdict::LoggedOutPage:
      html = Page("已登出", "<p id='logout'>您已登出交易，請重新登入後再查詢委託與成交。</p>");
      return kStatusOk;
    case Verdict::Shown:
      html = page == kMatchesPage ? MatchesPage(accounts, stocks, futures) : OrdersPage(accounts, stocks, futures);
      return kStatusOk;
    case Verdict::NotInSession:
      html = Page("尚未登入", "<p id='refused'>交易尚未登入，請登入後再查詢。</p>");
      return kStatusRefused;
    default:
      html = Page("驗證失敗", "<p id='refused'>身分驗證失敗，請重新登入後再查詢。</p>");
      return kStatusRefused;
  }
}

std::vector<CSimWebReports::Seen> CSimWebReports::SeenPages() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_seen;
}

int CSimWebReports::Count(const std::string& page, Verdict verdict) const {
  std::lock_guard<std::mutex> guard(m_lock);
  return static_cast<int>(std::count_if(m_seen.begin(), m_seen.end(),
                                        [&](const Seen& seen) { return seen.page == page && seen.verdict == verdict; }));
}
