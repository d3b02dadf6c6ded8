#pragma once
// The newest entries of a record the simulated broker keeps of what it was asked, for those who look at it (a
// test, a person at the broker's desk): a day of polling and page visits would otherwise grow it without end,
// so it holds the last simbroker::kKeptRequests entries and lets the oldest go.

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "sim/broker/SimBrokerConstants.h"

template <class T>
class CSimRecentLog {
 public:
  void Add(T entry) {
    m_entries.push_back(std::move(entry));
    if (m_entries.size() > simbroker::kKeptRequests) m_entries.pop_front();
  }
  // Oldest first.
  const std::deque<T>& Entries() const { return m_entries; }
  std::vector<T> Copy() const { return std::vector<T>(m_entries.begin(), m_entries.end()); }
  void Clear() { m_entries.clear(); }

 private:
  std::deque<T> m_entries;
};
