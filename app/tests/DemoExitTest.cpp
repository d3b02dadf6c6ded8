// The demo's exit through the program's own shut-down: the settings it keeps (the user settings, the trade bars'
// and the frames' places) reach the registry files written once each, not once per value.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Registry.h"
#include "platform/core/tests/FileWriteCounter.h"
#include "testsupport/DemoProgram.h"

namespace {

TEST(DemoExitTest, TheExitWritesEachRegistryFileOnce) {
  DemoProgram program("demo-exit");
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  const std::string folder = GetRegistryFolder();
  ASSERT_FALSE(folder.empty());
  FileWriteCounter user(folder, "CurrentUser.reg");
  FileWriteCounter machine(folder, "LocalMachine.reg");
  ASSERT_TRUE(user.Watching() && machine.Watching());

  program.Stop();
  EXPECT_EQ(user.Writes(), 1) << "the exit changes the user's settings and writes them once";
  EXPECT_LE(machine.Writes(), 1);
}

}  // namespace
