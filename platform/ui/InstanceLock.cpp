#include "platform/ui/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QtEndian>

#include "platform/ui/InstanceFrame.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

constexpr int kConnectTimeoutMs = 5000;
// SendMessage of WM_COPYDATA blocks until the first instance handled it; a hung first instance must not keep a
// later start waiting for ever.
constexpr int kReplyTimeoutMs = 60000;

std::mutex g_allowMu;
std::set<UINT> g_allowedPosts;

bool IsAllowedPost(UINT msg) {
  std::lock_guard<std::mutex> lock(g_allowMu);
  return g_allowedPosts.count(msg) != 0;
}

// The peer of a local socket runs as this process's user.
bool PeerIsSameUser(qintptr fd) {
  struct ucred cred = {};
  socklen_t len = sizeof cred;
  if (getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == getuid();
}

// A folder that exists (not a link), belongs to this user and is closed to everyone else.
bool IsPrivateFolder(const std::string& path) {
  struct stat st = {};
  if (lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

std::string SafeFileName(const std::string& name) {
  std::string out;
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.';
    out += ok ? c : '_';
  }
  // A socket path has room for about a hundred bytes: long names become a hash.
  if (out.size() > 60 || out.empty() || out[0] == '.') {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    char buf[24];
    std::snprintf(buf, sizeof buf, "h%016llx", static_cast<unsigned long long>(h));
    out = buf;
  }
  return out;
}

// Handles one request of a later instance on the main thread; the reply is a number.
bool HandleRequest(const QByteArray& body, quint64* reply) {
  InstanceRequest request;
  if (!DecodeInstanceRequest(std::string_view(body.constData(), static_cast<size_t>(body.size())), &request))
    return false;
  const HWND h = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(request.window));
  switch (request.kind) {
    case InstanceRequest::kFind: {
      const HWND found = wndlayer::FindLocalWindow(request.windowClass.c_str(),
                                                   request.hasTitle ? request.title.c_str() : nullptr);
      *reply = reinterpret_cast<quint64>(found);
      return true;
    }
    case InstanceRequest::kPost:
      *reply = IsAllowedPost(request.message)
                   ? PostMessage(h, request.message, static_cast<WPARAM>(request.wParam),
                                 static_cast<LPARAM>(request.lParam))
                   : FALSE;
      return true;
    case InstanceRequest::kCopyData: {
      if (!IsWindow(h)) {
        *reply = 0;
        return true;
      }
      COPYDATASTRUCT cds;
      cds.dwData = static_cast<ULONG_PTR>(request.dwData);
      cds.cbData = static_cast<DWORD>(request.data.size());
      cds.lpData = request.data.empty() ? nullptr : request.data.data();
      *reply = static_cast<quint64>(SendMessage(h, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)));
      return true;
    }
  }
  return false;
}

// The server side of one connection: frames are a 32-bit big-endian length and a body.
void ServeReadable(QPointer<QLocalSocket> sock) {
  if (!sock) return;
  if (IsInRestrictedWait()) {
    // Second-instance requests wait until start-up's wait is over.
    RunAfterRestrictedWait([sock] { ServeReadable(sock); });
    return;
  }
  while (sock && sock->bytesAvailable() >= static_cast<qint64>(kInstanceFrameHeadBytes)) {
    char head[kInstanceFrameHeadBytes];
    sock->peek(head, sizeof head);
    const quint32 n = InstanceFrameLength(head);
    if (n == 0) {
      sock->abort();
      return;
    }
    if (sock->bytesAvailable() < static_cast<qint64>(sizeof head + n)) return;
    sock->read(head, sizeof head);
    const QByteArray body = sock->read(n);
    quint64 value = 0;
    if (!HandleRequest(body, &value)) {
      sock->abort();
      return;
    }
    if (!sock) return;  // the handler's own loop may have ended the connection
    const std::string reply = EncodeInstanceReply(value);
    sock->write(reply.data(), static_cast<qint64>(reply.size()));
    sock->flush();
  }
}

// The client side, used by a later instance: one connection to the first instance, opened on first use.
struct RemoteClient {
  std::mutex mu;
  std::string path;
  std::unique_ptr<QLocalSocket> sock;

  bool Connect() {
    if (sock && sock->state() == QLocalSocket::ConnectedState) return true;
    sock = std::make_unique<QLocalSocket>();
    sock->connectToServer(QString::fromStdString(path));
    if (!sock->waitForConnected(kConnectTimeoutMs) || !PeerIsSameUser(sock->socketDescriptor())) {
      sock.reset();
      return false;
    }
    return true;
  }

  bool Call(const InstanceRequest& request, quint64* value) {
    std::lock_guard<std::mutex> lock(mu);
    if (!Connect()) return false;
    const std::string frame = EncodeInstanceFrame(request);
    sock->write(frame.data(), static_cast<qint64>(frame.size()));
    if (!sock->waitForBytesWritten(kConnectTimeoutMs)) {
      sock.reset();
      return false;
    }
    while (sock->bytesAvailable() < 12) {
      if (!sock->waitForReadyRead(kReplyTimeoutMs)) {
        sock.reset();
        return false;
      }
    }
    const QByteArray reply = sock->read(12);
    if (qFromBigEndian<quint32>(reply.constData()) != 8) {
      sock.reset();
      return false;
    }
    *value = qFromBigEndian<quint64>(reply.constData() + 4);
    return true;
  }
};

std::mutex g_remoteMu;
std::shared_ptr<RemoteClient> g_remote;

std::shared_ptr<RemoteClient> Remote() {
  std::lock_guard<std::mutex> lock(g_remoteMu);
  return g_remote;
}

HWND ToRemote(quint64 h) {
  return h ? reinterpret_cast<HWND>(static_cast<std::uintptr_t>(h) | wndlayer::kRemoteBit) : nullptr;
}
quint64 FromRemote(HWND h) { return reinterpret_cast<std::uintptr_t>(h) & ~wndlayer::kRemoteBit; }

}  // namespace

struct InstanceLockImpl {
  std::string name;
  std::string folder;
  std::unique_ptr<QLockFile> lock;
  QPointer<QLocalServer> server;
  bool owner = false;
  bool heldElsewhere = false;
};

namespace wndlayer {

HWND RemoteFind(const char* className, const char* windowName) {
  auto remote = Remote();
  if (!remote) return nullptr;
  InstanceRequest request;
  request.kind = InstanceRequest::kFind;
  request.windowClass = className ? className : "";
  request.hasTitle = windowName != nullptr;
  request.title = windowName ? windowName : "";
  quint64 value = 0;
  return remote->Call(request, &value) ? ToRemote(value) : nullptr;
}

LRESULT RemoteSend(HWND remoteHwnd, UINT msg, WPARAM, LPARAM lp) {
  auto remote = Remote();
  if (!remote || msg != WM_COPYDATA || !lp) return 0;
  const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
  InstanceRequest request;
  request.kind = InstanceRequest::kCopyData;
  request.window = FromRemote(remoteHwnd);
  request.dwData = cds->dwData;
  if (cds->lpData) request.data.assign(static_cast<const char*>(cds->lpData), cds->cbData);
  quint64 value = 0;
  return remote->Call(request, &value) ? static_cast<LRESULT>(value) : 0;
}

BOOL RemotePost(HWND remoteHwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto remote = Remote();
  // Pointers mean nothing in another process: WM_COPYDATA goes only by SendMessage.
  if (!remote || msg == WM_COPYDATA) return FALSE;
  InstanceRequest request;
  request.kind = InstanceRequest::kPost;
  request.window = FromRemote(remoteHwnd);
  request.message = msg;
  request.wParam = wp;
  request.lParam = static_cast<quint64>(lp);
  quint64 value = 0;
  return remote->Call(request, &value) && value ? TRUE : FALSE;
}

bool RemoteConnected() {
  auto remote = Remote();
  if (!remote) return false;
  std::lock_guard<std::mutex> lock(remote->mu);
  return remote->Connect();
}

}  // namespace wndlayer

CInstanceLock::CInstanceLock(const std::string& name) : m_impl(std::make_unique<InstanceLockImpl>()) {
  m_impl->name = name;
}

CInstanceLock::~CInstanceLock() {
  if (m_impl->server) {
    m_impl->server->close();
    delete m_impl->server.data();
  }
  if (m_impl->lock) m_impl->lock->unlock();
}

std::string CInstanceLock::RuntimeFolder() {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg && IsPrivateFolder(xdg)) return xdg;
  const char* tmp = std::getenv("TMPDIR");
  std::string base = (tmp && *tmp) ? tmp : "/tmp";
  const std::string folder = base + "/veskavelt-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  // A folder made earlier by someone else, or opened up since, is not used.
  return IsPrivateFolder(folder) ? folder : std::string();
}

std::string CInstanceLock::SocketPath() const {
  if (m_impl->folder.empty()) return {};
  return m_impl->folder + "/" + SafeFileName(m_impl->name) + ".sock";
}

bool CInstanceLock::IsOwner() const { return m_impl->owner; }
bool CInstanceLock::HeldElsewhere() const { return m_impl->heldElsewhere; }

BOOL CInstanceLock::Acquire() {
  if (m_impl->owner) return TRUE;
  m_impl->folder = RuntimeFolder();
  if (m_impl->folder.empty()) return TRUE;
  const std::string base = m_impl->folder + "/" + SafeFileName(m_impl->name);
  m_impl->lock = std::make_unique<QLockFile>(QString::fromStdString(base + ".lock"));
  // Never stale by age (the first instance may run for weeks); a lock of a process that died is stale.
  m_impl->lock->setStaleLockTime(0);
  if (!m_impl->lock->tryLock(0)) {
    m_impl->heldElsewhere = m_impl->lock->error() == QLockFile::LockFailedError;
    m_impl->lock.reset();
    if (!m_impl->heldElsewhere) return TRUE;  // the lock file cannot be made at all: run without it
    auto client = std::make_shared<RemoteClient>();
    client->path = SocketPath();
    std::lock_guard<std::mutex> lock(g_remoteMu);
    g_remote = client;
    return FALSE;
  }
  m_impl->owner = true;
  const QString path = QString::fromStdString(SocketPath());
  QLocalServer::removeServer(path);  // a socket file left by a process that died
  auto* server = new QLocalServer;
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(path)) {
    delete server;
    return TRUE;  // the lock still holds; later instances simply find no window
  }
  QObject::connect(server, &QLocalServer::newConnection, server, [server] {
    while (QLocalSocket* sock = server->nextPendingConnection()) {
      if (!PeerIsSameUser(sock->socketDescriptor())) {
        sock->abort();
        sock->deleteLater();
        continue;
      }
      QObject::connect(sock, &QLocalSocket::disconnected, sock, &QObject::deleteLater);
      QPointer<QLocalSocket> guarded(sock);
      QObject::connect(sock, &QLocalSocket::readyRead, sock, [guarded] { ServeReadable(guarded); });
      ServeReadable(guarded);
    }
  });
  m_impl->server = server;
  return TRUE;
}

CInstanceLock* CreateMutexA(void*, BOOL, const std::string& name) {
  auto* lock = new CInstanceLock(name);
  if (!lock->Acquire()) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return lock;
  }
  if (lock->IsOwner()) {
    SetLastError(ERROR_SUCCESS);
    return lock;
  }
  SetLastError(ERROR_ACCESS_DENIED);
  delete lock;
  return nullptr;
}

void AllowRemotePostMessage(UINT message) {
  std::lock_guard<std::mutex> lock(g_allowMu);
  g_allowedPosts.insert(message);
}
