// The environment of every window test program (link vk_platform_ui_testing): one Qt application on the
// offscreen platform for the whole program, and modal runs that fail the test instead of waiting for a person
// (a test installs a responder with SetModalResponder for the modals it expects). Windows a test leaves
// alive are destroyed before the application ends.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"

namespace {

class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "window_tests";
    static char* argv[] = {name, nullptr};
    if (!qgetenv("QT_QPA_PLATFORM").size()) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = new QApplication(argc, argv);
    SetModalResponderRequired(true);
  }
  void TearDown() override {
    DestroyAllWindows();
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

}  // namespace
