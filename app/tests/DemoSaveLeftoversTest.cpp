// Saves of the demo cut short (the program killed while it wrote the quick-trade settings and the ini) leave
// their temporary files; the next start of the program removes them before it reads the folders, and keeps the
// user's own files whose names only look like one, and the temporary of a writer that still runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/Config.h"
#include "platform/core/FileSystem.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/InterruptedSave.h"
#include "trade/quicktrade/QuickTradeConstants.h"

namespace {

TEST(DemoSaveLeftoversTest, TheNextStartRemovesWhatInterruptedSavesLeftAndNothingElse) {
  DemoProgram program("demo-save-leftovers");
  ASSERT_NE(StartTradeDemo(program), nullptr);
  const std::string data = CConfig::GetUserDataPath();
  ASSERT_TRUE(FolderExists(data)) << data;
  program.Stop();

  const long past = kAtomicLeftoverGraceSeconds + 60;
  const std::string settings = InterruptedSave(data + "/" + kQuickTradeSettingsFile, 200, past);
  const std::string ini = InterruptedSave((program.Install() / "kv.ini").string(), 50, past);
  ASSERT_FALSE(settings.empty());
  ASSERT_FALSE(ini.empty());
  const std::string mine = data + "/notes.xml.tmp-abcdef";
  const std::string running = data + "/def.xml.tmp-" + std::to_string(getpid()) + "-aaaaaa";
  for (const std::string& path : {mine, running}) {
    ASSERT_TRUE(WriteWholeFile(path, "mine"));
    ASSERT_TRUE(AgeFile(path, past));
  }

  ASSERT_NE(StartTradeDemo(program), nullptr);
  EXPECT_FALSE(PathExists(settings)) << settings;
  EXPECT_FALSE(PathExists(ini)) << ini;
  EXPECT_EQ(ReadWholeFile(mine), "mine");
  EXPECT_EQ(ReadWholeFile(running), "mine");
  // Each removal is logged (the user's id in the folder's name masked as every line of the log masks it).
  const std::string log = program.MainLogTail(1000000);
  for (const std::string& path : {settings, ini}) {
    const std::string line = "/" + std::filesystem::path(path).filename().string() + ", left by a save cut short";
    EXPECT_NE(log.find(line), std::string::npos) << path;
  }
}

}  // namespace
