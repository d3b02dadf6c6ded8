#pragma once
// The plug-in's kept connections to the broker's servers: libcurl easy handles lent to one request at a time.
// A handle keeps the connections it opened, so the next request to the same server, from whichever worker
// takes the handle, goes out on a connection that is already open instead of a new TCP and TLS handshake. As
// many handles come to exist as requests ran at once, so every worker's connection stays alive. Each handle
// keeps the TLS sessions of its connections: a connection it has to open again resumes its session. (Sharing
// sessions between handles through libcurl's share object races inside OpenSSL when handles connect at once.)

#include <mutex>
#include <vector>

class CConnectionPool {
 public:
  // The module's one pool. The trade library runs Init (which makes a new request manager) around its calls,
  // so the connections live with the module, not with a request manager.
  static CConnectionPool& Instance();

  ~CConnectionPool();
  CConnectionPool(const CConnectionPool&) = delete;
  CConnectionPool& operator=(const CConnectionPool&) = delete;

  // A handle for one request: the one given back last (its connection is the most likely still open), or a new
  // one. Null when libcurl cannot make one.
  void* Take();
  // The request is over: the handle's options are cleared for the next request, its connections kept.
  void Give(void* handle);

 private:
  CConnectionPool();

  std::mutex m_lock;
  std::vector<void*> m_idle;
};
