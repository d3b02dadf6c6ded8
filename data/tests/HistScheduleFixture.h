#pragma once
// The history schedule tests' fixture: a temporary folder holding the registry and the application XML, the
// data service reset, a driven clock, and the schedule window the scheduler reaches through its hook.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "config/Config.h"
#include "data/HistConstants.h"
#include "data/HistDataUpdater.h"
#include "data/HistSchedule.h"
#include "data/HistScheduleDlg.h"
#include "data/Scheduler.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/core/Registry.h"
#include "platform/ui/Wait.h"
#include "testsupport/TempFolder.h"

namespace histtest {

// 2026-03-04 is a Wednesday; 03-07 a Saturday, 03-09 a Monday.
inline std::int64_t At(int day, int hour, int minute, int second = 0) { return HistLocalTime(2026, 3, day, hour, minute, second); }

inline std::string Config(const std::string& exchAttrs, const std::string& groups) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Configuration><HistData><Exch ID=\"1\" " + exchAttrs +
         "><Symbol Type=\"3\" Name=\"Stocks\">" + groups + "</Symbol></Exch></HistData></Configuration>";
}

inline const char* const kNightGroup = "<SchGroup ID=\"2\" Name=\"Night\" Default=\"1\" Time=\"23:00-06:00\"><TA ID=\"5\" FreqType=\"1,8\"/></SchGroup>";

template <class Dlg = CHistScheduleDlg>
class HistScheduleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir_);
    CRegConfig::SetProgramKey("Maker", "Product", "APP");
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_));
    CConfig::SetLanguage("TW");
    CConfig::SetModuleFileName("kv.exe");
    HQTestReset(7);
    ASSERT_TRUE(kvRCFileInitFromFolder(VK_SOURCE_DIR "/res", "TW"));
    now_ = At(4, 22, 0);
    SetHistClock([this] { return now_.load(); });
    SetHistViewHook([this]() -> IHistScheduleView* { return &dlg_; });
  }
  void TearDown() override {
    dlg_.StopScheduler();
    if (dlg_.GetSafeHwnd() != nullptr) dlg_.DestroyWindow();
    SetHistViewHook(nullptr);
    SetHistClock(nullptr);
    HQTestReset(7);
    kvRCFileFini();
    SetRegistryFolder("");
  }

  // Loads the configuration as the application XML and starts the scheduler through its window; the checking
  // thread is stopped again at once so the test drives every check on its own clock.
  CScheduler* Load(const std::string& xml) {
    std::ofstream(std::filesystem::path(dir_) / CConfig::GetAppXmlName()) << xml;
    if (dlg_.GetScheduler() != nullptr) {
      dlg_.RestartScheduler("");
    } else {
      EXPECT_TRUE(dlg_.StartScheduler());
    }
    CScheduler* scheduler = dlg_.GetScheduler();
    scheduler->Stop();
    EXPECT_FALSE(scheduler->IsRunning());
    return scheduler;
  }
  CGroupSchedule* Group(int exchange, int type, int group) {
    CExchScheduleMap* exch = dlg_.GetScheduler()->GetRoot().Find(static_cast<WORD>(exchange));
    auto* node = exch != nullptr ? exch->Find(static_cast<WORD>(type)) : nullptr;
    return node != nullptr ? node->Find(static_cast<WORD>(group)) : nullptr;
  }
  CScheduler* GetScheduler() { return dlg_.GetScheduler(); }
  void Check() { dlg_.GetScheduler()->GetRoot().Check(true); }
  // Two automatic groups of the same window, checked at 23:00:05: both queued, the first (queued first) runs.
  void QueueTwoGroups(CGroupSchedule** first, CGroupSchedule** second) {
    const std::string groups =
        "<SchGroup ID=\"2\" Time=\"23:00-06:00\"><TA ID=\"5\" FreqType=\"1\"/></SchGroup>"
        "<SchGroup ID=\"3\" Time=\"23:00-06:00\"><TA ID=\"5\" FreqType=\"8\"/></SchGroup>";
    ASSERT_TRUE(SetUserDword(kRegHistPolicy, "1,3,2", 1));
    ASSERT_TRUE(SetUserDword(kRegHistPolicy, "1,3,3", 1));
    Load(Config("", groups));
    *first = Group(1, 3, 2);
    *second = Group(1, 3, 3);
    ASSERT_NE(*first, nullptr);
    ASSERT_NE(*second, nullptr);
    now_ = At(4, 23, 0, 5);
    Check();
    ASSERT_TRUE((*first)->IsQueued());
    ASSERT_TRUE((*second)->IsQueued());
  }
  // Waits until the window handled the end of the group's run.
  bool WaitForEnd(CGroupSchedule* group) {
    return PumpMessagesUntil([&] { return group->GetUpdater() == nullptr; }, 30000) != FALSE;
  }
  static bool SetUserDword(const std::string& section, const std::string& entry, DWORD value) {
    CRegConfig reg;
    return reg.Open(REGCONFIG_ROOT_USER) && reg.SaveDword(section, entry, value);
  }
  static bool GetUserDword(const std::string& section, const std::string& entry, DWORD* value) {
    CRegConfig reg;
    return reg.Open(REGCONFIG_ROOT_USER) && reg.GetDword(section, entry, value);
  }

  TempFolder temp_{"vkhist"};  // removed with what the test left when the fixture goes
  const std::string dir_ = temp_.Path();
  std::atomic<std::int64_t> now_{0};
  Dlg dlg_;
};

}  // namespace histtest


