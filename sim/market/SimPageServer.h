#pragma once
// The simulated login's HTML server: the broker's web pages (CSimPages) over real HTTP on a loopback port the
// system chooses, for the demo and for the tests of the terminal's web views.

#include <memory>
#include <string>
#include <thread>

#include "sim/market/SimPages.h"

namespace httplib {
class Server;
}

class CSimPageServer {
 public:
  CSimPageServer();
  ~CSimPageServer();
  CSimPageServer(const CSimPageServer&) = delete;
  CSimPageServer& operator=(const CSimPageServer&) = delete;

  // Listens on 127.0.0.1 and a free port; false when the server cannot listen.
  bool Start();
  void Stop();
  // The listening port (0 before Start), and "127.0.0.1:port".
  int Port() const { return m_port; }
  std::string HostAndPort() const;

 private:
  CSimPages m_pages;
  std::unique_ptr<httplib::Server> m_server;
  std::thread m_thread;
  int m_port = 0;
};
