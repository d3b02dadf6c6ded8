// The second process of the window-layer tests. Modes:
//   app / app-headless                      the program's main with a small application object
//   open <lock> <class>                     a later instance posting the open message to the first one
//   copydata <lock> <class> <text>          a later instance sending WM_COPYDATA to the first one
//   post <lock> <class> <message>           a later instance posting any message number
//   acquire <lock>                          takes or finds the lock and reports the last error
//   raw <socket path>                       only tries to connect to a socket path

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QLocalSocket>

#include "platform/core/WinError.h"
#include "platform/ui/InstanceLock.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr UINT kOpenMessage = WM_USER + 900;
std::string g_mode;

class HelperFrame : public CWnd {
 protected:
  void OnClose() override {
    std::printf("close\n");
    std::fflush(stdout);
    CWnd::OnClose();
  }
};

class HelperApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    std::printf("display=%d\n", HasDisplay() ? 1 : 0);
    std::fflush(stdout);
    if (!HasDisplay()) {
      SetExitCode(2);
      return FALSE;
    }
    m_frame.CreateHidden("HelperFrame");
    m_pMainWnd = &m_frame;
    std::printf("ready\n");
    std::fflush(stdout);
    return TRUE;
  }
  int ExitInstance() override {
    std::printf("exit\n");
    std::fflush(stdout);
    return GetExitCode() == 0 ? 7 : GetExitCode();
  }

 private:
  HelperFrame m_frame;
};

HelperApp theApp;

int LaterInstance(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 10;
  std::unique_ptr<CInstanceLock> lock(CreateMutexA(nullptr, FALSE, argv[2]));
  const DWORD err = GetLastError();
  std::printf("lasterror=%u\n", err);
  std::fflush(stdout);
  // Ends as a crashed first instance would: holding its lock, with nothing cleaned up.
  if (g_mode == "acquire") std::_Exit(lock ? 0 : 11);
  if (err != static_cast<DWORD>(ERROR_ALREADY_EXISTS) || argc < 4) return 12;
  const HWND h = FindWindowA(argv[3], nullptr);
  std::printf("found=%d\n", h ? 1 : 0);
  std::fflush(stdout);
  if (!h) return 3;
  if (g_mode == "open") return PostMessage(h, kOpenMessage, 0, 0) ? 0 : 4;
  if (g_mode == "post" && argc >= 5) return PostMessage(h, static_cast<UINT>(std::atoi(argv[4])), 0, 0) ? 0 : 4;
  if (g_mode == "copydata" && argc >= 5) {
    std::string text = argv[4];
    COPYDATASTRUCT cds;
    cds.dwData = 0;
    cds.cbData = static_cast<DWORD>(text.size());
    cds.lpData = text.data();
    const LRESULT r = SendMessageA(h, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    std::printf("result=%ld\n", static_cast<long>(r));
    std::fflush(stdout);
    return 0;
  }
  return 13;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 10;
  g_mode = argv[1];
  if (g_mode == "app" || g_mode == "app-headless") return RunApplication(argc, argv);
  if (g_mode == "raw") {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 10;
    QLocalSocket sock;
    sock.connectToServer(argv[2]);
    const bool connected = sock.waitForConnected(2000);
    std::printf("connected=%d\n", connected ? 1 : 0);
    return 0;
  }
  return LaterInstance(argc, argv);
}
