/*
 * Keeps a list of distinct GUIDs and sums their orders' quantities on demand; the sum is then
 * reused until the next Add or Remove.
 */
#include "trade/quicktrade/MITAuthDatas.h"

#include <algorithm>

#include "ext/trade/ZROrder.h"

void CMITAuthDatas::Add(const std::string& guid) {
  if (std::find(m_guids.begin(), m_guids.end(), guid) == m_guids.end()) m_guids.push_back(guid);
  // Cleared for a duplicate too, so the next GetTotal reads the map again.
  m_totalValid = 0;
}

void CMITAuthDatas::Remove(const std::string& guid) {
  m_guids.erase(std::remove(m_guids.begin(), m_guids.end(), guid), m_guids.end());
  m_totalValid = 0;
}

int CMITAuthDatas::GetTotal() {
  if (m_totalValid != 0) return m_total;
  m_total = 0;
  for (const std::string& guid : m_guids) {
    if (m_orders == nullptr) break;
    auto found = m_orders->find(guid);
    if (found != m_orders->end() && found->second != nullptr) m_total += found->second->GetVol();
  }
  m_totalValid = 1;
  return m_total;
}
