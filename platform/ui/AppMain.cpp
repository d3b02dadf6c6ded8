// The program's entry point: the browser engine's start-up settings (they must come before the Qt application
// object), then the application object (`theApp`, a global of the program) does the rest. The heap's policy is
// set first, before anything allocates much.

#include "platform/core/HeapPolicy.h"
#include "platform/ui/BrowserEngineStartup.h"
#include "platform/ui/WinApp.h"

int main(int argc, char** argv) {
  ApplyHeapPolicy();
  PrepareBrowserEngine(IsRunningAsRoot());
  return RunApplication(argc, argv);
}
