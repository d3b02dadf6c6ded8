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

#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

// Channel limits: a request larger than this is refused (a web-login or command text is far smaller).
constexpr quint32 kMaxFrameBytes = 1u << 20;
constexpr int kConnectTimeoutMs = 5000;
// SendMessage of WM_COPYDATA blocks until the first instance handled it; a hung first instance must not keep a
// later start waiting for ever.
constexpr int kReplyTimeoutMs = 60000;

enum Op : quint8 { kOpFind = 1, kOpPost = 2, kOpCopyData = 3 };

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

void PutU32(QByteArray& b, quint32 v) {
  v = qToBigEndian(v);
  b.append(reinterpret_cast<const char*>(&v), 4);
}
void PutU64(QByteArray& b, quint64 v) {
  v = qToBigEndian(v);
  b.append(reinterpret_cast<const char*>(&v), 8);
}
void PutText(QByteArray& b, const QByteArray& t) {
  PutU32(b, static_cast<quint32>(t.size()));
  b.append(t);
}

// Reads fields of one request body; any read past the end marks it bad.
struct Reader {
  const QByteArray& b;
  int pos = 0;
  bool bad = false;
  quint8 U8() {
    if (pos + 1 > b.size()) { bad = true; return 0; }
    return static_cast<quint8>(b[pos++]);
  }
  quint32 U32() {
    if (pos + 4 > b.size()) { bad = true; return 0; }
    const quint32 v = qFromBigEndian<quint32>(b.constData() + pos);
    pos += 4;
    return v;
  }
  quint64 U64() {
    if (pos + 8 > b.size()) { bad = true; return 0; }
    const quint64 v = qFromBigEndian<quint64>(b.constData() + pos);
    pos += 8;
    return v;
  }
  QByteArray Text() {
    const quint32 n = U32();
    if (bad || n > static_cast<quint32>(b.size() - pos)) { bad = true; return {}; }
    QByteArray t = b.mid(pos, static_cast<int>(n));
    pos += static_cast<int>(n);
    return t;
  }
};

// Handles one request of a later instance on the main thread; the reply is a number.
bool HandleRequest(const QByteArray& body, quint64* reply) {
  Reader r{body};
  const quint8 op = r.U8();
  switch (op) {
    case kOpFind: {
      const QByteArray cls = r.Text();
      const bool hasTitle = r.U8() != 0;
      const QByteArray title = r.Text();
      if (r.bad) return false;
      const HWND h = wndlayer::FindLocalWindow(cls.constData(), hasTitle ? title.constData() : nullptr);
      *reply = reinterpret_cast<quint64>(h);
      return true;
    }
    case kOpPost: {
      const HWND h = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(r.U64()));
      const UINT msg = r.U32();
      const quint64 wp = r.U64();
      const quint64 lp = r.U64();
      if (r.bad) return false;
      *reply = IsAllowedPost(msg) ? PostMessage(h, msg, static_cast<WPARAM>(wp), static_cast<LPARAM>(lp)) : FALSE;
      return true;
    }
    case kOpCopyData: {
      const HWND h = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(r.U64()));
      const quint64 dwData = r.U64();
      QByteArray data = r.Text();
      if (r.bad) return false;
      if (!IsWindow(h)) {
        *reply = 0;
        return true;
      }
      COPYDATASTRUCT cds;
      cds.dwData = static_cast<ULONG_PTR>(dwData);
      cds.cbData = static_cast<DWORD>(data.size());
      cds.lpData = data.isEmpty() ? nullptr : data.data();
      *reply = static_cast<quint64>(SendMessage(h, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)));
      return true;
    }
    default:
      return false;
  }
}

// The server side of one connection: frames are a 32-bit big-endian length and a body.
void ServeReadable(QPointer<QLocalSocket> sock) {
  if (!sock) return;
  if (IsInRestrictedWait()) {
    // Second-instance requests wait until start-up's wait is over.
    RunAfterRestrictedWait([sock] { ServeReadable(sock); });
    return;
  }
  while (sock && sock->bytesAvailable() >= 4) {
    char head[4];
    sock->peek(head, 4);
    const quint32 n = qFromBigEndian<quint32>(head);
    if (n == 0 || n > kMaxFrameBytes) {
      sock->abort();
      return;
    }
    if (sock->bytesAvailable() < 4 + static_cast<qint64>(n)) return;
    sock->read(head, 4);
    const QByteArray body = sock->read(n);
    quint64 value = 0;
    if (!HandleRequest(body, &value)) {
      sock->abort();
      return;
    }
    if (!sock) return;  // the handler's own loop may have ended the connection
    QByteArray reply;
    PutU32(reply, 8);
    PutU64(reply, value);
    sock->write(reply);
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

  bool Call(const QByteArray& body, quint64* value) {
    std::lock_guard<std::mutex> lock(mu);
    if (!Connect()) return false;
    QByteArray frame;
    PutU32(frame, static_cast<quint32>(body.size()));
    frame.append(body);
    sock->write(frame);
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
  QByteArray body;
  body.append(static_cast<char>(kOpFind));
  PutText(body, QByteArray(className ? className : ""));
  body.append(static_cast<char>(windowName ? 1 : 0));
  PutText(body, QByteArray(windowName ? windowName : ""));
  quint64 value = 0;
  return remote->Call(body, &value) ? ToRemote(value) : nullptr;
}

LRESULT RemoteSend(HWND remoteHwnd, UINT msg, WPARAM, LPARAM lp) {
  auto remote = Remote();
  if (!remote || msg != WM_COPYDATA || !lp) return 0;
  const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
  QByteArray body;
  body.append(static_cast<char>(kOpCopyData));
  PutU64(body, FromRemote(remoteHwnd));
  PutU64(body, cds->dwData);
  PutText(body, cds->lpData ? QByteArray(static_cast<const char*>(cds->lpData), static_cast<int>(cds->cbData))
                            : QByteArray());
  quint64 value = 0;
  return remote->Call(body, &value) ? static_cast<LRESULT>(value) : 0;
}

BOOL RemotePost(HWND remoteHwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto remote = Remote();
  // Pointers mean nothing in another process: WM_COPYDATA goes only by SendMessage.
  if (!remote || msg == WM_COPYDATA) return FALSE;
  QByteArray body;
  body.append(static_cast<char>(kOpPost));
  PutU64(body, FromRemote(remoteHwnd));
  PutU32(body, msg);
  PutU64(body, wp);
  PutU64(body, static_cast<quint64>(lp));
  quint64 value = 0;
  return remote->Call(body, &value) && value ? TRUE : FALSE;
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
