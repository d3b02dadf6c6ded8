#pragma once
// A TCP relay on loopback in front of a server, for tests that need a request to stay in flight: the bytes pass
// unchanged both ways (TLS included), and while requests are held what the clients send waits in the relay, so
// the server hears nothing until the hold is let go; then the bytes go on in order.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CRequestHoldingRelay {
 public:
  explicit CRequestHoldingRelay(int serverPort) : serverPort_(serverPort) {}
  ~CRequestHoldingRelay() { Stop(); }
  CRequestHoldingRelay(const CRequestHoldingRelay&) = delete;
  CRequestHoldingRelay& operator=(const CRequestHoldingRelay&) = delete;

  // Listens on 127.0.0.1 at a port the system chooses; false when it cannot.
  bool Start() {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_ < 0) return false;
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listen_, 16) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      return false;
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
    return true;
  }
  void Stop() {
    stopping_.store(true);
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> pumps;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      pumps.swap(pumps_);
    }
    for (std::thread& pump : pumps) pump.join();
    if (listen_ >= 0) ::close(listen_);
    listen_ = -1;
  }
  int Port() const { return port_; }

  // While on, what the clients send waits in the relay.
  void HoldRequests(bool on) { holding_.store(on); }
  // Bytes of the clients' waiting in the relay.
  std::size_t HeldBytes() const { return held_.load(); }

 private:
  static constexpr int kSliceMs = 10;

  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }

  void Accept() {
    while (!stopping_.load()) {
      pollfd waiting{listen_, POLLIN, 0};
      if (::poll(&waiting, 1, kSliceMs) <= 0) continue;
      const int client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in address = Loopback(serverPort_);
      if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(client);
        if (server >= 0) ::close(server);
        continue;
      }
      std::lock_guard<std::mutex> lock(mutex_);
      pumps_.emplace_back([this, client, server] { Pump(client, server); });
    }
  }

  // Writes all of text; false when the peer is gone.
  static bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
      const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
      if (sent <= 0) return false;
      data += sent;
      size -= static_cast<std::size_t>(sent);
    }
    return true;
  }

  // One connection: the server's bytes go to the client at once, the client's wait while requests are held.
  void Pump(int client, int server) {
    std::string waiting;
    char buffer[16384];
    bool open = true;
    while (open && !stopping_.load()) {
      if (!holding_.load() && !waiting.empty()) {
        open = SendAll(server, waiting.data(), waiting.size());
        held_.fetch_sub(waiting.size());
        waiting.clear();
      }
      pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
      if (!open || ::poll(fds, 2, kSliceMs) <= 0) continue;
      if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
          open = false;
        } else {
          waiting.append(buffer, static_cast<std::size_t>(got));
          held_.fetch_add(static_cast<std::size_t>(got));
        }
      }
      if (open && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
        const ssize_t got = ::recv(server, buffer, sizeof buffer, 0);
        open = got > 0 && SendAll(client, buffer, static_cast<std::size_t>(got));
      }
    }
    held_.fetch_sub(waiting.size());
    ::close(client);
    ::close(server);
  }

  const int serverPort_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> holding_{false};
  std::atomic<std::size_t> held_{0};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> pumps_;
};
