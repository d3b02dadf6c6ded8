// The demo's trade user id as the main log keeps it: the trade-edition login through the program's start-up
// writes the identity into the main log only with its tail hidden, as the main frame's caption shows it, from the
// login to the logout at the program's end.

#include <gtest/gtest.h>

#include <string>

#include "ext/base/LoginNameMask.h"
#include "frame/FrameTitle.h"
#include "frame/MainFrame.h"
#include "platform/core/Profile.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"

namespace {

// Every line the run wrote to the main log.
constexpr size_t kWholeLog = 1000000;

TEST(DemoMainLogTest, TheTradeUserIdIsMaskedInTheMainLogAsInTheFrameCaption) {
  DemoProgram program("demo-main-log");
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  const std::string uid =
      GetPrivateProfileStringA("Trade", "UID", std::string(), (program.Install() / "DemoLogin.ini").string());
  ASSERT_GT(uid.size(), 5u) << "the demo trade user of DemoLogin.ini [Trade]";

  // The caption shows the identity the title's way.
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return frame->GetWindowText().find(MaskLoginName(uid)) != std::string::npos; }, kDemoWaitMs))
      << frame->GetWindowText();
  EXPECT_EQ(frame->GetWindowText().find(uid), std::string::npos);

  const std::string loggedIn = program.MainLogTail(kWholeLog);
  EXPECT_NE(loggedIn.find("Trade UID: " + HideLoginNameTail(uid)), std::string::npos) << "the login's line is there";
  EXPECT_EQ(loggedIn.find(uid), std::string::npos) << "the trade user id in clear";

  program.Stop();
  const std::string ended = program.MainLogTail(kWholeLog);
  EXPECT_GT(ended.size(), loggedIn.size());
  EXPECT_EQ(ended.find(uid), std::string::npos) << "the trade user id in clear at the end";
}

}  // namespace
