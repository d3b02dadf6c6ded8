// The stock manager's order-report subscriptions of the fills views, counted per channel and account.
#include <algorithm>

#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

// TRUE means that a channel was found and the lists were worked through, not that each
// subscription opened: the single results are dropped.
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
  // An account in both lists keeps its count. Adding A, B while removing B, C subscribes A,
  // unsubscribes C and never touches B, so B is not closed and opened again.
  for (const std::string& account : add)
    if (!listed(remove, account)) SetReportSubscription(channel, account, TRUE);
  for (const std::string& account : remove)
    if (!listed(add, account)) SetReportSubscription(channel, account, FALSE);
  return TRUE;
}

BOOL CStockMgr::SetReportSubscription(const std::string& channel, const std::string& account, BOOL subscribe) {
  if (channel.empty() || account.empty()) return FALSE;
  const auto key = std::make_pair(channel, account);
  // The look-up creates a zero entry for an unknown key, which is why the unsubscribe path erases
  // it again before returning FALSE.
  int& count = m_reportSubscriptions[key];
  if (subscribe) {
    ++count;
    if (m_reportOpen.count(key) != 0) return TRUE;
    // The first view opens it; a later view tries again while no trade service could open it.
    const BOOL opened = m_host.setReportSubscription ? m_host.setReportSubscription(channel, account, TRUE) : FALSE;
    if (opened) m_reportOpen.insert(key);
    // A first view that cannot open gets FALSE, yet its count of 1 stays, so
    // ReopenReportSubscriptions can try again later. Further views get TRUE even while the
    // subscription is still not open.
    return opened || count > 1 ? TRUE : FALSE;
  }
  if (count == 0) {
    m_reportSubscriptions.erase(key);
    return FALSE;
  }
  // With two views, the first removal leaves 1 and the server hears nothing; the second reaches 0
  // and goes on to cancel. After the erase below, count refers to nothing and must not be read.
  if (--count > 0) return TRUE;
  m_reportSubscriptions.erase(key);
  if (m_reportOpen.erase(key) == 0) return TRUE;  // never opened: nothing to cancel at the server
  return m_host.setReportSubscription ? m_host.setReportSubscription(channel, account, FALSE) : FALSE;
}

int CStockMgr::ReopenReportSubscriptions() {
  int opened = 0;
  if (!m_host.setReportSubscription) return opened;
  // The host is called in the middle of this walk, so it must not erase entries from the map. Keys
  // that fail stay out of m_reportOpen and are tried again at the next call.
  for (const auto& [key, count] : m_reportSubscriptions) {
    if (count <= 0 || m_reportOpen.count(key) != 0) continue;
    if (m_host.setReportSubscription(key.first, key.second, TRUE)) {
      m_reportOpen.insert(key);
      ++opened;
    }
  }
  if (opened > 0) KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStockMgr: %d order-report subscriptions opened at the trade login", opened);
  return opened;
}

void CStockMgr::ForgetReportRecords(const std::string& channel, const std::string& account) {
  if (m_host.forgetReportRecords) m_host.forgetReportRecords(channel, account);
}

int CStockMgr::GetReportSubscriptionCount(const std::string& channel, const std::string& account) const {
  // Using find keeps a mere question from creating an entry. The count includes views whose
  // subscription has not opened.
  auto it = m_reportSubscriptions.find({channel, account});
  return it != m_reportSubscriptions.end() ? it->second : 0;
}
