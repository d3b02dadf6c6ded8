#pragma once
// CWinApp: the application object. The program defines one global (`theApp`) of a class derived from it; its
// constructor registers it, and the main() of vk_platform_main runs it: InitInstance, then (when that returned
// TRUE) Run, then ExitInstance, whose result is the process's exit code.
//
// Display: with no display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) main still starts, on Qt's
// offscreen platform, and HasDisplay() answers false. The program runs its administrative command-line options
// (they need no window) and otherwise says so in one clear line and returns FALSE from InitInstance, after
// SetExitCode(non-zero), rather than starting invisible.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CWnd;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance();
  // Returns the exit code: the code of PostQuitMessage, or the one given to SetExitCode.
  virtual int ExitInstance();
  // Called when the message loop has nothing to do, with 0, 1, 2 ... until it returns FALSE; the default does
  // its work for 0 only.
  virtual BOOL OnIdle(LONG count);
  // The message loop: runs until PostQuitMessage or until m_pMainWnd is destroyed; returns the quit code.
  virtual int Run();
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }

  void SetExitCode(int code) { m_exitCode = code; }
  int GetExitCode() const { return m_exitCode; }

  CWnd* m_pMainWnd = nullptr;

 private:
  int m_exitCode = 0;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The command line as main received it (the program path first).
const std::vector<std::string>& AfxGetCommandLine();
// Sets that command line: main does it; the end-to-end tests that run the program's start-up in the test process
// give it the arguments a person would type.
void SetCommandLine(const std::vector<std::string>& args);
// Whether windows can be shown somewhere (a display or an explicitly chosen Qt platform such as offscreen).
bool HasDisplay();

// SIGTERM and SIGINT become WM_CLOSE posted to m_pMainWnd (or the end of the message loop when there is no main
// window), so the program ends in order as when its last window closes. main installs this; a signal that
// arrives during the restricted wait is handled when the wait ends.
bool InstallTerminationSignals();

// What main() does, for the program's main and for tests that run an application object end to end.
int RunApplication(int argc, char** argv);
// Creates the one Qt application of the process when none exists yet, for code that drives windows without
// RunApplication (benchmarks and tools); it lives until the process ends.
void EnsureApplicationInstance();
