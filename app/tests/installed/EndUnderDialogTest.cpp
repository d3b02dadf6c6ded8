// The program ended from outside (SIGTERM, as the desktop's log-out or a service manager does) while a person
// has one of its dialogs open: the dialog ends as cancelled and the program ends in order, exit code 0, instead
// of hanging in the dialog's loop or crashing in the handler that opened it.

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

using namespace std::chrono_literals;

// A text that is no symbol and no page number: the symbol box opens its search dialog for it.
constexpr const char* kNoSymbol = "zzqq";
constexpr auto kDialogWait = 10s;

using EndUnderDialogTest = InstalledProgramTest;

TEST_F(EndUnderDialogTest, SigtermWithTheSymbolSearchOpenEndsTheProgramInOrder) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  TypeIntoSymbolBox(kNoSymbol);
  XWindow dialog;
  ASSERT_TRUE(WaitForDialog(kDialogWait, &dialog)) << "the symbol search dialog did not open";
  Capture("search-open");
  // StopProgram sends SIGTERM and expects exit code 0 within its bound.
  StopProgram();
}

}  // namespace
