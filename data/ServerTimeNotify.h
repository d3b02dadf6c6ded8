#pragma once
// The server clock's listeners: windows that act on the passing of server time (a quote grid expiring its change
// marks) register a sink here; the frame manager hands every server-time message to the list, which calls the
// sinks on every fifth one.

#include <vector>

class IServerTimeNotify {
 public:
  virtual ~IServerTimeNotify() = default;
  virtual void OnServerTime() = 0;
};

class CServerTimeSinks {
 public:
  // How many server-time messages make one call of the sinks.
  static constexpr int kMessagesPerCall = 5;

  // A null sink and a sink already there are ignored.
  void Add(IServerTimeNotify* sink);
  // A sink may remove itself or another one while the sinks are called: a removed sink is not called again.
  void Remove(IServerTimeNotify* sink);
  // One server-time message: the count runs 1 to 5, and at 5 every sink is called. A sink that throws is passed
  // over, so one broken window never stops the clock of the others. TRUE when the sinks were called.
  bool OnServerTimeMessage();
  int GetCount() const { return static_cast<int>(m_sinks.size()); }

 private:
  std::vector<IServerTimeNotify*> m_sinks;
  int m_count = 0;
};

// The program's one list, on the main thread.
CServerTimeSinks& GetServerTimeSinks();
