// The demo installation's application XML, as the build lays it out in dist/: its menus name only commands the
// command table knows, and together they offer the frame's and the frame manager's commands; its history
// schedule lists groups over the simulated market's exchanges, each in the night window. Both languages' copies.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "config/BaseXMLInfo.h"
#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "data/HistSchedule.h"
#include "data/Scheduler.h"
#include "frame/MainFrameIds.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/tests/TempDir.h"
#include "app/tests/DistFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLinkScheme = "command://";
constexpr std::int64_t kNightWindowSeconds = 7 * 3600;  // 23:00 to 06:00

// The string table of a language as the installation ships it: id, a tab, the text.
std::map<UINT, std::string> ShippedStrings(const std::string& lang) {
  std::map<UINT, std::string> strings;
  std::ifstream in(DistFolder() / "res" / "strings" / (lang + ".txt"));
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    strings[static_cast<UINT>(std::stoul(line.substr(0, tab)))] = line.substr(tab + 1);
  }
  return strings;
}

struct MenuCommand {
  UINT id;
  std::string caption;
};

// Every leaf of a menu that carries a command link, by the command its name leads to. A name the table does
// not know fails the test.
void CollectCommands(const CBaseXMLInfo& menu, std::vector<MenuCommand>& out) {
  for (int i = 0; i < menu.GetChildCount(); ++i) {
    const CBaseXMLInfo* child = menu.GetChild(i);
    ASSERT_NE(child, nullptr);
    if (child->GetChildCount() > 0) {
      CollectCommands(*child, out);
      continue;
    }
    const std::string url = child->GetUrl();
    if (url.rfind(kLinkScheme, 0) != 0) continue;
    UINT id = 0;
    EXPECT_TRUE(ConfigXmlMgr().FindCommandByMapName(url.substr(std::string(kLinkScheme).size()), &id)) << url;
    out.push_back({id, child->GetText()});
  }
}

class DemoAppXmlTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // A private install folder with the demo's two copies at their places, so nothing is written into dist/.
    for (const char* relative : {"VESKAVELT.XML", "res/CN/rcdata/VESKAVELT.XML"}) {
      ASSERT_TRUE(fs::exists(DistFolder() / relative)) << relative;
      fs::create_directories((install_ / relative).parent_path());
      fs::copy_file(DistFolder() / relative, install_ / relative);
    }
    SetDataFolder(dir_.path() + "/data");
    SetRegistryFolder(dir_.path() + "/reg");
    ASSERT_TRUE(CConfig::SetBaseFolder(install_.string()));
    CConfig::SetModuleFileName("veskavelt");
    CConfig::SetLanguage(GetParam());
  }
  void TearDown() override {
    CConfig::SetLanguage("TW");
    SetRegistryFolder("");
    SetDataFolder("");
  }

  TempDir dir_;
  fs::path install_ = fs::path(dir_.path()) / "install";
};

TEST_P(DemoAppXmlTest, MenusOfferTheFrameAndFrameManagerCommandsWithTheSystemsTexts) {
  ASSERT_TRUE(ConfigXmlMgr().Load());
  ASSERT_GE(ConfigXmlMgr().GetMenuCount(), 4);
  std::vector<MenuCommand> commands;
  for (int i = 0; i < ConfigXmlMgr().GetMenuCount(); ++i) {
    const CMainMenuInfo* menu = ConfigXmlMgr().GetMenuInfo(i);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->GetText().empty()) << "menu " << i << " has a caption on the menu bar";
    CollectCommands(*menu, commands);
  }
  std::set<UINT> ids;
  for (const MenuCommand& command : commands) EXPECT_TRUE(ids.insert(command.id).second) << command.id << " twice";
  const std::set<UINT> expected = {ID_CMD_DISCONNECT,     ID_APP_EXIT,       kStatusBarId,
                                   kCmdCustomizeBars,     ID_CMD_REFRESH,    ID_CMD_HISTORY_SCHEDULE,
                                   ID_CMD_COMM_LOG_0,     ID_CMD_COMM_LOG_1, kCmdNewFrameMode1,
                                   kCmdFirstWorkspace,    kCmdFirstWorkspace + 1};
  EXPECT_EQ(ids, expected);

  // Where the string table has a text for a command, the menu shows that text, in the language's own script.
  const std::map<UINT, std::string> strings = ShippedStrings(GetParam());
  const std::map<UINT, UINT> captionIds = {{ID_CMD_DISCONNECT, 59168},
                                           {ID_APP_EXIT, 59169},       {ID_CMD_REFRESH, 59162},
                                           {ID_CMD_HISTORY_SCHEDULE, 59163}, {ID_CMD_COMM_LOG_0, 59155},
                                           {ID_CMD_COMM_LOG_1, 59156}};
  for (const MenuCommand& command : commands) {
    auto caption = captionIds.find(command.id);
    if (caption == captionIds.end()) continue;
    ASSERT_TRUE(strings.count(caption->second)) << caption->second;
    EXPECT_EQ(command.caption, strings.at(caption->second)) << command.id;
  }
}

TEST_P(DemoAppXmlTest, HistoryScheduleHasNightGroupsOverTheSimulatedExchanges) {
  CScheduler scheduler;
  ASSERT_TRUE(scheduler.Init());
  std::vector<CExchScheduleMap*> exchanges;
  scheduler.GetRoot().Collect(exchanges);
  std::set<int> exchangeIds;
  int groups = 0;
  int defaults = 0;
  for (const CExchScheduleMap* exchange : exchanges) {
    exchangeIds.insert(exchange->m_id);
    std::vector<CScheduleTemp<CGroupSchedule>*> types;
    exchange->Collect(types);
    EXPECT_FALSE(types.empty()) << "exchange " << exchange->m_id;
    for (const CScheduleTemp<CGroupSchedule>* type : types) {
      EXPECT_FALSE(type->m_name.empty());
      std::vector<CGroupSchedule*> list;
      type->Collect(list);
      EXPECT_FALSE(list.empty()) << "exchange " << exchange->m_id << " type " << type->m_id;
      for (const CGroupSchedule* group : list) {
        ++groups;
        defaults += group->m_default;
        EXPECT_FALSE(group->m_name.empty());
        EXPECT_FALSE(group->m_items.empty()) << group->m_name << " downloads something";
        EXPECT_EQ(group->m_defaultDuration, kNightWindowSeconds) << group->m_name;
        const std::time_t start = static_cast<std::time_t>(group->m_defaultStart);
        std::tm local{};
        ASSERT_NE(localtime_r(&start, &local), nullptr);
        EXPECT_EQ(local.tm_hour, 23) << group->m_name;
        EXPECT_EQ(local.tm_min, 0) << group->m_name;
      }
    }
  }
  EXPECT_EQ(exchangeIds, (std::set<int>{1, 3, 7, 8, 9}));
  EXPECT_GE(groups, 5);
  EXPECT_GT(defaults, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, DemoAppXmlTest, ::testing::Values("TW", "CN"));

}  // namespace
