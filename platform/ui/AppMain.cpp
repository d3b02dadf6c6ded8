// The program's entry point: the browser engine's start-up settings (they must come before the Qt application
// object), then the application object (`theApp`, a global of the program) does the rest. The heap's policy is
// set first, before anything allocates much.

#include "platform/core/HeapPolicy.h"
#include "platform/ui/BrowserEngineStartup.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/WinApp.h"

int main(int argc, char** argv) {
  ApplyHeapPolicy();
  PrepareBrowserEngine(IsRunningAsRoot());
  // The web addresses the program hands on open in the desktop's browser. Only the program's own start installs
  // the opener: tests run the application object without it, so none of them starts a browser.
  SetDesktopBrowserHandler(OpenWithDesktopServices);
  return RunApplication(argc, argv);
}
