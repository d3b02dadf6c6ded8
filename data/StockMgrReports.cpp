// The stock manager's order-report subscriptions of the fills views, counted per channel and account.
#include <algorithm>

#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

BOOL CStockMgr::UpdateReportSubscriptions(const std::vector<std::string>& add, const std::vector<std::string>& remove,
                                          int displayType, BOOL loggedInOnly) {
  if (add.empty() && remove.empty()) return FALSE;
  std::string server, channel;
  if (!GetNebServerInfo(server, channel, displayType, loggedInOnly) || channel.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStockMgr::UpdateReportSubscriptions no channel of type %d", displayType);
    return FALSE;
  }
  auto listed = [](const std::vector<std::string>& list, const std::string& account) {
    return std::find(list.begin(), list.end(), account) != list.end();
  };
  for (const std::string& account : add)
    if (!listed(remove, account)) SetReportSubscription(channel, account, TRUE);
  for (const std::string& account : remove)
    if (!listed(add, account)) SetReportSubscription(channel, account, FALSE);
  return TRUE;
}

BOOL CStockMgr::SetReportSubscription(const std::string& channel, const std::string& account, BOOL subscribe) {
  if (channel.empty() || account.empty()) return FALSE;
  const auto key = std::make_pair(channel, account);
  int& count = m_reportSubscriptions[key];
  if (subscribe) {
    if (++count > 1) return TRUE;
    return m_host.setReportSubscription ? m_host.setReportSubscription(channel, account, TRUE) : FALSE;
  }
  if (count == 0) {
    m_reportSubscriptions.erase(key);
    return FALSE;
  }
  if (--count > 0) return TRUE;
  m_reportSubscriptions.erase(key);
  return m_host.setReportSubscription ? m_host.setReportSubscription(channel, account, FALSE) : FALSE;
}

void CStockMgr::ForgetReportRecords(const std::string& channel, const std::string& account) {
  if (m_host.forgetReportRecords) m_host.forgetReportRecords(channel, account);
}

int CStockMgr::GetReportSubscriptionCount(const std::string& channel, const std::string& account) const {
  auto it = m_reportSubscriptions.find({channel, account});
  return it != m_reportSubscriptions.end() ? it->second : 0;
}
