#include "sim/market/SimPageServer.h"

#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include <httplib.h>

namespace {
constexpr const char* kPageHost = "127.0.0.1";
// The bounded wait for the listening thread, in steps of 5 ms.
constexpr int kStartWaitSteps = 200;
// An HTTP date of a moment (RFC 7231's preferred form).
std::string HttpDate(std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}
}  // namespace

CSimPageServer::CSimPageServer() = default;

CSimPageServer::~CSimPageServer() { Stop(); }

bool CSimPageServer::Start() {
  if (m_server) return m_port > 0;
  m_server = std::make_unique<httplib::Server>();
  // The pages are made from the universe, which is the same for the whole run: they date from the start (a
  // page a user downloads takes that date, as files of a web server do).
  const std::string started = HttpDate(std::time(nullptr));
  m_server->Get(R"(/.*)", [this, started](const httplib::Request& req, httplib::Response& res) {
    CSimPages::Params params(req.params.begin(), req.params.end());
    std::string body, type;
    if (!m_pages.Answer(req.path, params, &body, &type)) {
      res.status = 404;
      res.set_content("not served", "text/plain");
      return;
    }
    res.set_header("Last-Modified", started);
    res.set_content(body, type);
  });
  m_port = m_server->bind_to_any_port(kPageHost);
  if (m_port <= 0) {
    m_port = 0;
    return false;
  }
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
  for (int i = 0; i < kStartWaitSteps && !m_server->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return m_server->is_running();
}

void CSimPageServer::Stop() {
  if (m_server) m_server->stop();
  if (m_thread.joinable()) m_thread.join();
  m_server.reset();
  m_port = 0;
}

std::string CSimPageServer::HostAndPort() const {
  return m_port > 0 ? std::string(kPageHost) + ":" + std::to_string(m_port) : std::string();
}
