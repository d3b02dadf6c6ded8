// The main of a test program whose tests use real windows: every test runs inside one application run of
// the window layer, so all of them share one Qt application, as the program does.

#include <gtest/gtest.h>

#include "platform/ui/WinApp.h"

namespace {

class CTestRunApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    SetExitCode(RUN_ALL_TESTS());
    return FALSE;
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  CTestRunApp app;
  return RunApplication(argc, argv);
}
