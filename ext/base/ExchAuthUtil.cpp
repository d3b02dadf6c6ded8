#include "ext/base/ExchAuthUtil.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string_view>

#include "ext/base/BaseConstants.h"

namespace {

// The market-data thread writes the states while the windows read them.
struct ExchAuthState {
  std::mutex lock;
  std::map<int, int> states;
  std::set<int> refused;
};

ExchAuthState& AuthState() {
  static ExchAuthState state;
  return state;
}

constexpr int kMissingSession = static_cast<int>(0x80000000u);

}  // namespace

void CExchAuthUtil::SetExchState(int exchange, int state) {
  ExchAuthState& s = AuthState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (state == 0)
    s.states.erase(exchange);
  else
    s.states[exchange] = state;
}

int CExchAuthUtil::GetExchState(int exchange) {
  ExchAuthState& s = AuthState();
  std::lock_guard<std::mutex> guard(s.lock);
  auto it = s.states.find(exchange);
  return it == s.states.end() ? 0 : it->second;
}

BOOL CExchAuthUtil::IsEOD(int exchange, int status) {
  return status == kExchStatusEndOfDay || (GetExchState(exchange) & kStateEndOfDay) != 0;
}

BOOL CExchAuthUtil::IsTWClose(int exchange, int status) {
  return status == kExchStatusClosed || (GetExchState(exchange) & kStateClosed) != 0;
}

BOOL CExchAuthUtil::IsDelay(int exchange) { return (GetExchState(exchange) & kStateDelayed) != 0 ? TRUE : FALSE; }

BOOL CExchAuthUtil::IsInTradingTime(int sessionField) {
  if (sessionField == kMissingSession || sessionField <= 0) return FALSE;
  const int open = sessionField / 10000;
  const int close = sessionField % 10000;
  return open / 100 < 24 && open % 100 < 60 && close / 100 < 24 && close % 100 < 60 && open < close;
}

void CExchAuthUtil::SetExchAuthorised(int exchange, BOOL authorised) {
  ExchAuthState& s = AuthState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (authorised)
    s.refused.erase(exchange);
  else
    s.refused.insert(exchange);
}

BOOL CExchAuthUtil::IsExchAuthorised(int exchange) {
  ExchAuthState& s = AuthState();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.refused.count(exchange) == 0;
}

BOOL CExchAuthUtil::ListsExchange(const std::string& list, int exchange) {
  std::string_view rest(list);
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item.empty()) continue;
    bool digits = true;
    for (char c : item) digits = digits && c >= '0' && c <= '9';
    if (digits && item.size() < 10 && std::atoi(std::string(item).c_str()) == exchange) return TRUE;
  }
  return FALSE;
}

void CExchAuthUtil::Reset() {
  ExchAuthState& s = AuthState();
  std::lock_guard<std::mutex> guard(s.lock);
  s.states.clear();
  s.refused.clear();
}
