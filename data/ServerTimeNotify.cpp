/*
 * Keeps a list of sinks it does not own and calls them once per five messages. A sink has to be
 * removed before it is destroyed, as the list holds bare pointers.
 */
#include "data/ServerTimeNotify.h"

#include <algorithm>
#include <exception>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

void CServerTimeSinks::Add(IServerTimeNotify* sink) {
  if (sink == nullptr || std::find(m_sinks.begin(), m_sinks.end(), sink) != m_sinks.end()) return;
  m_sinks.push_back(sink);
}

void CServerTimeSinks::Remove(IServerTimeNotify* sink) { std::erase(m_sinks, sink); }

bool CServerTimeSinks::OnServerTimeMessage() {
  // Starting from 0 the count runs 1, 2, 3, 4, 5 and then 1 again, since 5 % 5 + 1 is 1; the first
  // call therefore comes with the fifth message.
  m_count = m_count % kMessagesPerCall + 1;
  if (m_count != kMessagesPerCall) return false;
  // A copy, checked against the live list before each call, so a sink removed during the walk is skipped.
  const std::vector<IServerTimeNotify*> sinks = m_sinks;
  for (IServerTimeNotify* sink : sinks) {
    if (std::find(m_sinks.begin(), m_sinks.end(), sink) == m_sinks.end()) continue;
    try {
      sink->OnServerTime();
    } catch (const std::exception& error) {
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "server time sink failed: %s", error.what());
    } catch (...) {
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "server time sink failed");
    }
  }
  return true;
}

CServerTimeSinks& GetServerTimeSinks() {
  static CServerTimeSinks sinks;
  return sinks;
}
