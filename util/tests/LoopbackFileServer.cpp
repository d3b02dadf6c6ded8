#include "util/tests/LoopbackFileServer.h"

#include <httplib.h>
#include <strings.h>

#include <algorithm>

namespace {
constexpr const char* kBinaryType = "application/octet-stream";
}

std::string CLoopbackFileServer::Seen::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  }
  return "-";
}

CLoopbackFileServer::CLoopbackFileServer(bool tls) : m_tls(tls) {}

CLoopbackFileServer::~CLoopbackFileServer() {
  Release();
  if (m_server) m_server->stop();
  if (m_thread.joinable()) m_thread.join();
}

bool CLoopbackFileServer::Start() {
  if (m_tls) {
    m_server = std::make_unique<httplib::SSLServer>(VK_TEST_TLS_CERT, VK_TEST_TLS_KEY);
  } else {
    m_server = std::make_unique<httplib::Server>();
  }
  if (!m_server->is_valid()) return false;
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(&req, &res); };
  m_server->Get(R"(/.*)", handler);
  m_server->Post(R"(/.*)", handler);
  m_port = m_server->bind_to_any_port("127.0.0.1");
  if (m_port <= 0) return false;
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
  // A stop before the thread runs would be lost (and its join would never end): wait until it serves.
  while (!m_server->is_running()) std::this_thread::yield();
  return true;
}

void CLoopbackFileServer::Put(const std::string& path, File file) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_files[path] = std::move(file);
}

std::string CLoopbackFileServer::Url(const std::string& path) const {
  return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<CLoopbackFileServer::Seen> CLoopbackFileServer::Requests() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_seen;
}

void CLoopbackFileServer::Release() {
  std::lock_guard<std::mutex> lock(m_lock);
  m_open = true;
  m_released.notify_all();
}

std::string CLoopbackFileServer::HttpDate(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[64];
  std::strftime(text, sizeof(text), "%a, %d %b %Y %H:%M:%S GMT", &tm);
  return text;
}

void CLoopbackFileServer::Handle(const void* request, void* response) {
  const auto& req = *static_cast<const httplib::Request*>(request);
  auto& res = *static_cast<httplib::Response*>(response);
  Seen seen;
  seen.method = req.method;
  seen.path = req.path;
  seen.body = req.body;
  for (const auto& [name, value] : req.headers) seen.headers.emplace_back(name, value);
  for (const auto& [name, value] : req.params) {
    if (!seen.query.empty()) seen.query += "&";
    seen.query += name + "=" + value;
  }
  File file;
  bool found = false;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_seen.push_back(seen);
    auto it = m_files.find(req.path);
    if (it != m_files.end()) {
      file = it->second;
      found = true;
    }
  }
  if (!found) {
    res.status = 404;
    res.set_content("missing", "text/plain");
    return;
  }
  if (file.modified != 0) res.set_header("Last-Modified", HttpDate(file.modified));
  // The server library cuts every body to the asked range itself; a server that ignores ranges (or one that
  // answers with a status of its own) is made by dropping the range it parsed.
  if (file.status != 0 || file.ignoreRange) const_cast<httplib::Request&>(req).ranges.clear();
  if (file.status != 0) {
    res.status = file.status;
    res.set_content(file.body, kBinaryType);
    return;
  }
  if (file.announce == 0 && file.holdAfter == 0) {
    res.set_content(file.body, kBinaryType);
    return;
  }
  const size_t length = file.announce > 0 ? file.announce : file.body.size();
  res.set_content_provider(length, kBinaryType,
                           [this, file](size_t offset, size_t, httplib::DataSink& sink) {
                             if (offset >= file.body.size()) return false;  // announced more than there is
                             size_t end = file.body.size();
                             if (file.holdAfter > 0 && offset < file.holdAfter) {
                               end = std::min(end, file.holdAfter);
                             } else if (file.holdAfter > 0) {
                               std::unique_lock<std::mutex> lock(m_lock);
                               m_released.wait(lock, [this] { return m_open; });
                             }
                             return sink.write(file.body.data() + offset, end - offset);
                           });
}
