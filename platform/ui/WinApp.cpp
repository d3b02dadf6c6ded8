/*
 * Runs the program's message loop on a Qt event loop and leads quit requests, the loss of the main
 * window and termination signals to one way out of it. A quit is queued behind earlier posts and
 * ends in QuitNow, which exits the innermost running loop or, with none running, is kept for the
 * next Run. Signals reach the loop through a pipe, end the modal runs first and then close the
 * main window. RunApplication keeps the order that start and end need: platform choice,
 * QApplication, the program's own start, and the windows gone before Qt is.
 */
#include "platform/ui/WinApp.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <QThread>

#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

CWinApp*& AppSlot() {
  static CWinApp* app = nullptr;
  return app;
}

// Built at first use, so the constructor of a global object in another source file can already
// reach it.
std::vector<std::string>& CommandLine() {
  static std::vector<std::string> args;
  return args;
}

bool g_hasDisplay = true;

// The running loop of CWinApp::Run (main thread only).
QEventLoop* g_loop = nullptr;
// A quit asked for while no loop ran: the next Run consumes it and returns g_quitCode without
// entering a loop.
bool g_quitPending = false;
int g_quitCode = 0;

void QuitNow(int code) {
  g_quitCode = code;
  if (g_loop) {
    wndlayer::SetQuitting(true);
    g_loop->exit(code);
  } else {
    g_quitPending = true;
  }
}

// Read end first, write end second; -1 until the pipe is made, which the signal handler checks
// before it writes.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, where few calls are allowed, so it only writes a byte and leaves the
// work to the notifier. The interrupted code must find errno as it was. The pipe does not block:
// when it is full the byte is dropped, and those already in it still wake the reader.
void OnTerminationSignal(int signo) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signo);
  if (g_signalPipe[1] >= 0) {
    [[maybe_unused]] const ssize_t n = write(g_signalPipe[1], &byte, 1);
  }
  errno = saved;
}

// How many times the end asked from outside waits for modal runs that open again as they are ended.
constexpr int kModalEndRounds = 20;

void HandleTerminationSignal() {
  // The modal runs end first, and the close comes once their loops have unwound: a window closed under a running
  // dialog would leave its handler on the stack with its object gone.
  static int rounds = 0;
  // The zero timer returns to the event loop so the ended runs can unwind. Rounds 1 to 19 that
  // still find a modal run try again; the twentieth goes on to the close, so a dialog that keeps
  // opening cannot hold the end back for good.
  if (wndlayer::EndModalRuns() > 0 && ++rounds < kModalEndRounds) {
    QTimer::singleShot(0, [] { HandleTerminationSignal(); });
    return;
  }
  rounds = 0;
  CWinApp* app = AfxGetApp();
  CWnd* main = app ? app->m_pMainWnd : nullptr;
  if (main && IsWindow(main->m_hWnd)) {
    main->PostMessage(WM_CLOSE);
  } else {
    PostQuitMessage(0);
  }
}

}  // namespace

namespace wndlayer {
void OnWindowDestroyed(CWnd* wnd) {
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == wnd) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
}
}  // namespace wndlayer

CWinApp::CWinApp() { AppSlot() = this; }

// An object whose place a later one has taken leaves that one registered.
CWinApp::~CWinApp() {
  if (AppSlot() == this) AppSlot() = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return m_exitCode; }
BOOL CWinApp::OnIdle(LONG count) { return count < 1 ? TRUE : FALSE; }

int CWinApp::Run() {
  if (g_quitPending) {
    g_quitPending = false;
    m_exitCode = g_quitCode;
    return m_exitCode;
  }
  QEventLoop loop;
  // The outer loop is put back at the end, so with nested runs a quit ends only the innermost.
  QEventLoop* outer = std::exchange(g_loop, &loop);
  // The level this loop will have once exec runs: called at level 0 it is 1, and a modal loop
  // inside runs at 2, whose sleep the idle handler ignores.
  const int level = QThread::currentThread()->loopLevel() + 1;
  bool inIdle = false;
  QMetaObject::Connection idle;
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
    idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this, level, &inIdle] {
      // Only when this loop itself is about to sleep, not a modal loop or the restricted wait inside it.
      if (inIdle || IsInRestrictedWait() || QThread::currentThread()->loopLevel() != level) return;
      inIdle = true;
      // Bounds an OnIdle that keeps returning TRUE, so events get their turn again. The default
      // one is called twice: 0 gives TRUE, 1 gives FALSE.
      constexpr LONG kMaxIdleRounds = 64;
      for (LONG n = 0; n < kMaxIdleRounds && OnIdle(n); ++n) {
      }
      inIdle = false;
    });
  }
  const int code = loop.exec();
  wndlayer::SetQuitting(false);
  // The idle handler refers to locals of this call, so it must be gone before they are.
  QObject::disconnect(idle);
  g_loop = outer;
  m_exitCode = code;
  return code;
}

CWinApp* AfxGetApp() { return AppSlot(); }

CWnd* AfxGetMainWnd() {
  CWinApp* app = AfxGetApp();
  return app ? app->GetMainWnd() : nullptr;
}

const std::vector<std::string>& AfxGetCommandLine() { return CommandLine(); }
void SetCommandLine(const std::vector<std::string>& args) { CommandLine() = args; }

bool HasDisplay() { return g_hasDisplay; }

void PostQuitMessage(int exitCode) {
  // Queued behind what this thread was posted before it, like WM_QUIT; held back by the restricted wait.
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    QuitNow(exitCode);
    return;
  }
  (void)app;
  wndlayer::PostQuitAction([exitCode] { QuitNow(exitCode); });
}

bool InstallTerminationSignals() {
  static QPointer<QSocketNotifier> notifier;
  // The notifier belongs to the Qt application and the pointer turns null with it, so a later
  // application gets a new notifier on the same pipe.
  if (notifier) return true;
  if (!QCoreApplication::instance()) return false;
  if (g_signalPipe[0] < 0 && pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier.data(), &QSocketNotifier::activated, [] {
    unsigned char buf[64];
    bool any = false;
    while (read(g_signalPipe[0], buf, sizeof buf) > 0) any = true;
    if (any) RunAfterRestrictedWait(HandleTerminationSignal);
  });
  struct sigaction sa = {};
  sa.sa_handler = OnTerminationSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  return true;
}

int RunApplication(int argc, char** argv) {
  CommandLine().assign(argv, argv + argc);
  const bool chosenPlatform = std::getenv("QT_QPA_PLATFORM") != nullptr;
  const bool display = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  g_hasDisplay = chosenPlatform || display;
  // Must be set before the QApplication is built, which reads it then.
  if (!g_hasDisplay) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  CWinApp* theApp = AfxGetApp();
  if (!theApp) {
    std::fprintf(stderr, "no application object\n");
    return 1;
  }
  int code = 0;
  {
    QApplication qtApp(argc, argv);
    InstallTerminationSignals();
    if (theApp->InitInstance()) theApp->Run();
    code = theApp->ExitInstance();
    // No window outlives the Qt application.
    DestroyAllWindows();
  }
  return code;
}

void EnsureApplicationInstance() {
  if (QCoreApplication::instance() != nullptr) return;
  // QApplication keeps referring to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "veskavelt";
  static char* argv[] = {name, nullptr};
  const bool display = std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
                       std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!display) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  new QApplication(argc, argv);
}
