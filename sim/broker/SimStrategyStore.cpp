#include "sim/broker/SimStrategyStore.h"

#include "platform/core/StrFormat.h"
#include "sim/broker/SimRandom.h"

namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr const char* kHtmlType = "text/html; charset=utf-8";
constexpr int kTokenBytes = 16;

std::string FieldOf(const CSimStrategyStore::Fields& fields, const std::string& name) {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return std::string();
}

std::string Page(const std::string& title, const std::string& line) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head><body style=\"font-family:sans-serif\"><h2>" + title + "</h2><p>" + line + "</p></body></html>";
}

}  // namespace

bool CSimStrategyStore::IsPage(const std::string& page) {
  return page == kTokenPage || page == kHomePage || page == kMyPage || page == kLogoutPage;
}

int CSimStrategyStore::Answer(const std::string& page, const Fields& query, std::string& body,
                              std::string& contentType) {
  if (page == kTokenPage) {
    body = IssueToken(query, contentType);
    return kStatusOk;
  }
  contentType = kHtmlType;
  const std::string token = FieldOf(query, kTokenField);
  bool known = false;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    known = m_known.count(token) != 0;
  }
  const std::string title = page == kMyPage ? "雲端策略中心：我的策略" : "雲端策略中心";
  if (!known) {
    body = Page(title, "這個連結的存取憑證不是本中心發出的，請從看盤程式重新開啟。");
    return kStatusBadRequest;
  }
  body = Page(title, page == kLogoutPage ? "您已登出策略中心。" : "歡迎使用雲端策略中心，您已經以看盤程式的身分登入。");
  return kStatusOk;
}

std::string CSimStrategyStore::IssueToken(const Fields& query, std::string& contentType) {
  contentType = kJsonType;
  std::lock_guard<std::mutex> lock(m_lock);
  m_requests.Add(query);
  if (m_answer) return *m_answer;
  const std::string user = FieldOf(query, kUserField);
  const std::string prefix = kUserPrefix;
  // A request that names no enciphered user gets no token.
  if (user.size() <= prefix.size() || user.compare(0, prefix.size(), prefix) != 0)
    return "{\"Success\":false,\"Result\":{\"message\":\"no user\"}}";
  const std::string token = SimRandomHex(kTokenBytes);
  if (token.empty()) return "{\"Success\":false,\"Result\":{\"message\":\"no token\"}}";
  m_tokens.Add(token);
  m_known.insert(token);
  return "{\"Success\":true,\"Result\":{\"token\":\"" + token + "\",\"home\":\"/" + kHomePage +
         "\",\"logout\":\"/" + kLogoutPage + "?token=" + token + "\"}}";
}

std::vector<CSimStrategyStore::Fields> CSimStrategyStore::TokenRequests() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_requests.Copy();
}

std::vector<std::string> CSimStrategyStore::Tokens() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_tokens.Copy();
}

void CSimStrategyStore::SetTokenAnswer(std::optional<std::string> answer) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_answer = std::move(answer);
}
