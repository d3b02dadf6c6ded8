#pragma once
// A file server on 127.0.0.1 for the HTTP tests (cpp-httplib, plain or TLS): serves bodies by path with a
// Last-Modified time, misbehaves as a case asks (a forced status, the whole file instead of a range, a body
// cut short, a body held after its first bytes until released), and records every request.

#include <condition_variable>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

class CLoopbackFileServer {
 public:
  struct File {
    std::string body;
    std::time_t modified = 0;   // sent as Last-Modified; 0 sends none
    int status = 0;             // a forced status with the body as it stands; 0 answers normally
    bool ignoreRange = false;   // the whole body with 200 even when a range is asked
    size_t announce = 0;        // above 0: this Content-Length is announced, the body sent, the connection closed
    size_t holdAfter = 0;       // above 0: this many bytes go out, the rest only after Release()
  };
  struct Seen {
    std::string method;
    std::string path;   // without the query
    std::string query;  // the raw query text
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // The value of a header received (name without case); "-" when it was not sent.
    std::string Header(const std::string& name) const;
  };

  explicit CLoopbackFileServer(bool tls = false);
  ~CLoopbackFileServer();
  CLoopbackFileServer(const CLoopbackFileServer&) = delete;
  CLoopbackFileServer& operator=(const CLoopbackFileServer&) = delete;

  bool Start();
  void Put(const std::string& path, File file);
  // "http://127.0.0.1:<port><path>" (https for a TLS server).
  std::string Url(const std::string& path) const;
  std::vector<Seen> Requests() const;
  // Lets held bodies go on.
  void Release();
  static std::string HttpDate(std::time_t t);

 private:
  void Handle(const void* request, void* response);

  bool m_tls;
  int m_port = 0;
  std::unique_ptr<httplib::Server> m_server;
  std::thread m_thread;
  mutable std::mutex m_lock;
  std::condition_variable m_released;
  bool m_open = false;
  std::map<std::string, File> m_files;
  std::vector<Seen> m_seen;
};
