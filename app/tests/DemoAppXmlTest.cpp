// The demo installation's application XML, as the build lays it out in dist/, loaded through the configuration
// manager: its menus name only commands the command table knows and together offer what the frame, the frame
// manager and the page commands carry out; every other part (symbol menus, URL items, replacement texts, tick
// modes, default pages, home document, module and sales maps) holds what the demo needs; its history schedule
// lists groups over the simulated market's exchanges, each in the night window. Both languages' copies.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "frame/BookmarkBarIds.h"
#include "app/AppConstants.h"
#include "config/BaseXMLInfo.h"
#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "config/DefaultPageMgr.h"
#include "config/HomeDocMgr.h"
#include "config/TickModeMgr.h"
#include "data/HistSchedule.h"
#include "data/Scheduler.h"
#include "data/ToolData.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "frame/CloudCommands.h"
#include "frame/FrameServiceIds.h"
#include "frame/KVMap.h"
#include "frame/MainFrameIds.h"
#include "frame/MapMgr.h"
#include "frame/ReportMapMgr.h"
#include "pages/tools/ToolConstants.h"
#include "pages/document/DocumentConstants.h"
#include "pages/panes/DockNewsBar.h"
#include "pages/panes/PaneConstants.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLinkScheme = "command://";
constexpr std::int64_t kNightWindowSeconds = 7 * 3600;  // 23:00 to 06:00
// The demo user's page set, as the configuration names it.
constexpr const char* kDemoPageSet = "page://[VESKA.INSTALLFOLDER]/User/Page/Demo.kvp";
// The login service's user information that carries the user's own menus.
constexpr int kUserInfoMenus = 11;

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
    // A link with a query is one of the frame's special commands or an add-on plug-in's, run before the table,
    // and so is the strategy store's, which needs none (CommandLinksEndToEndTest runs the demo's).
    if (url.find('?') != std::string::npos || url.find("sz_StrategyStore") != std::string::npos) continue;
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
    SetDataFolder(dir_.Path() + "/data");
    SetRegistryFolder(dir_.Path() + "/reg");
    ASSERT_TRUE(CConfig::SetBaseFolder(install_.string()));
    CConfig::SetModuleFileName("veskavelt");
    CConfig::SetLanguage(GetParam());
  }
  void TearDown() override {
    CConfig::SetModuleFileName(std::string());  // the program's own name again for the tests after
    CConfig::SetLanguage("TW");
    SetRegistryFolder("");
    SetDataFolder("");
  }

  TempFolder dir_;
  fs::path install_ = fs::path(dir_.Path()) / "install";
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
  // The frame manager's, the frame's, the document's, the view's, the page window's and the pane frame's
  // commands that run today, with the page dialogs, the play lists, the system parameters, the colour
  // schemes, the list and column-set editors and the two colour dialogs.
  std::set<UINT> expected = {kCmdNewPage, kCmdOpenPage, kCmdStartAutoPlay, kCmdSysParams,
      ID_CMD_DISCONNECT,  ID_APP_EXIT,           kStatusBarId,       kCmdCustomizeBars,
      ID_CMD_REFRESH,     ID_CMD_HISTORY_SCHEDULE, ID_CMD_COMM_LOG_0, ID_CMD_COMM_LOG_1,
      ID_CMD_SHOW_POPUP,  ID_CMD_ACT_REPORT_SETTINGS, kCmdNewFrameMode1, kCmdFirstWorkspace, kCmdFirstWorkspace + 1,
      kCmdFirstWorkspace + kTradeWorkspaceKey,
      kCmdReload,         kCmdShowHelpPane,      ID_PAGE_SAVE,       ID_PAGE_SAVE_AS,
      ID_PAGE_EXPORT_LAYOUT, ID_VIEW_SAVE_PICTURE, ID_NAV_BACK,      ID_NAV_FORWARD,
      ID_RESET_WORKSPACE_PAGE, ID_FRAME_ZOOM_TOGGLE,     kCmdPageSplitFirst, kCmdPageSplitFirst + 1,
      kCmdPageSplitFirst + 2, kCmdPageSplitLast, kCmdPageMerge,      kCmdPageUndoDrag,
      ID_PANE_COPY,       ID_PANE_SET,           ID_PANE_LOCK_PAGE,
      kCmdAddFavorite,    kCmdEditFavorites,     kCmdOpenFavorites,  kCmdPageNoList,
      kCmdSymbolListEditor, kCmdTitleListEditor, kCmdSymbolColors,   kCmdFieldColors,
      kCmdPageNew,        kCmdPageInsert,        kCmdPageOrder,      kCmdPageDelete,
      kCmdPageRename,     kCmdPageTabs,          ID_PANE_PASTE,      kCmdPagePasteChoice,
      ID_PANE_PASTE_INSERT,         ID_TAB_CLOSE,          ID_TAB_RENAME,      ID_TAB_REORDER,
      ID_TAB_STRIP,
      ID_VIEW_PRINT_PREVIEW, ID_VIEW_PRINT,      kCmdFullScreenBare,
      kCmdPageLink,       kCmdPageUnlink,        kCmdPageShowLinks,  kCmdPageSyncSymbol,
      kCmdPageRotation,   ID_TAB_ROTATION,
      // The trade menu: the trade password change, the identity manager (also as the maintenance command), the
      // identity list and the logins of another securities or futures account.
      ID_CMD_CHANGE_PASSWORD, ID_CMD_MULTI_ACCOUNT, ID_CMD_MAINT_ACCOUNT, ID_CMD_ACCOUNT_SETUP,
      ID_CMD_LOGIN_OTHER_ACCOUNT, ID_CMD_LOGIN_OTHER_FUTURES,
      // The account web entry (the Hong Kong account verification page) and the broker's certificate-protected
      // page in the signing dialog.
      kCmdAccountWebEntry, kCmdWebCASign,
      // The broker's page, its custom menu pages and its report site, which the demo's trade service names.
      6499, 9615, 9616, 9617, 26095,
      // The trade settings and trade safety sheets, and every frame's trade pane shown again.
      6423, 6424, kCmdShowTradePanes,
      // The fills report bar of the frame and its settings dialog.
      kCmdFillsReportBar, kCmdFillsReportSettings,
      // The bottom news bar and its settings dialog.
      kCmdShowBottomNewsBar, kCmdBottomNewsBarSettings,
      // The bookmark bar.
      kCmdToggleBookmarkBar,
      // The mini trade window.
      6265,
      // The symbol lists kept at the broker: upload, download, and the order-insurance settings' upload.
      kCmdCloudListUpload, kCmdCloudListDownload, kCmdOrderInsuranceUpload,
      // The File menu's recent pages, and the page, symbol-list and settings packages out and in.
      kCmdRecentFileFirst, kCmdExportPages, kCmdImportPages, kCmdExportSymbolLists, kCmdImportSymbolLists,
      kCmdExportSettings, kCmdImportSettings,
      // The Tools menu's notice board, communication status and user information (the login service's calls),
      // and the Help menu's manual, user information, communication status, log watcher, MAC addresses, agreement
      // and about box.
      6414, 6415, 6416, ID_CMD_HELP, ID_CMD_USER_INFO, ID_CMD_COMM_STATUS, ID_CMD_LOG_WATCHER, ID_CMD_FORWARD_25178,
      kCmdAgreement, kCmdAbout};
  for (UINT scheme = kCmdColorSchemeFirst; scheme <= kCmdColorSchemeLast; ++scheme) expected.insert(scheme);
  for (UINT place = kCmdBarModeFirst; place <= kCmdReportFloat; ++place) expected.insert(place);
  // The trade menu's account report windows.
  for (UINT view = kCmdAccountSettlement; view <= kCmdAccountLast; ++view) expected.insert(view);
  // The drawing tools: the modify tool, the lines, the figures, the time section, the eraser and the inspector (the
  // pane frame's tool commands).
  for (int type : {kToolTypeModify, kToolTypeTrend, kToolTypeVertical, kToolTypeHorizontal, kToolTypeSegment,
                   kToolTypeEraser, kToolTypeInspector, kToolTypeParallel, kToolTypeFibRetracement, kToolTypeGann,
                   kToolTypeFibArc, kToolTypeFibFan, kToolTypeFibSection, kToolTypeRateBlock, kToolTypeRegression,
                   kToolTypeArrow1, kToolTypeArrow2, kToolTypeRectangle, kToolTypeCircle, kToolTypeComment,
                   kToolTypeTimeSection})
    expected.insert(ID_DRAW_TOOL_FIRST + static_cast<UINT>(type));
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

// Every other part the configuration manager reads, each with what the demo needs of it.
TEST_P(DemoAppXmlTest, EveryPartLoadsWithTheDemosValues) {
  // The module and sales maps are the frame's; the home document's page number goes to the page table.
  CMapMgr modules;
  CReportMapMgr sales;
  std::map<int, std::string> configuredPages;
  ConfigXmlServices services;
  services.loadModuleMaps = [&](const pugi::xml_document& doc) { return modules.Load(doc, "", MapLoadHooks()) != FALSE; };
  services.loadReportMaps = [&](const pugi::xml_document& doc) { return sales.Load(doc, "", MapLoadHooks()) != FALSE; };
  services.setConfiguredPage = [&](int number, const std::string& link, const std::string&) {
    configuredPages[number] = link;
  };
  ConfigXmlMgr().SetServices(services);
  // The user's own menus (none) are read after the configuration's, and with them the replacement texts.
  ASSERT_TRUE(KVSSetUserInfo(kUserInfoMenus, "<UserMenus/>", ""));
  const bool loaded = ConfigXmlMgr().Load() != FALSE;
  ConfigXmlMgr().SetServices({});
  KVSTestReset();
  ASSERT_TRUE(loaded);

  // Symbol menus by type and sub-type: each leads to the demo page set and names its kind of symbol.
  struct SymbolMenuCase {
    int type, subType;
    const char* symbol;
    std::map<std::string, const char*> kind;  // by language
  };
  const SymbolMenuCase symbolMenus[] = {
      {1, 0, "2330.TW", {{"TW", "股票"}, {"CN", "股票"}}},
      {1, 3, "030001.TW", {{"TW", "認購權證"}, {"CN", "认购权证"}}},
      {1, 4, "030002.TW", {{"TW", "認售權證"}, {"CN", "认沽权证"}}},
      {2, 0, "TWA00.TW", {{"TW", "指數"}, {"CN", "指数"}}},
      {6, 0, "TXF1.TF", {{"TW", "期貨"}, {"CN", "期货"}}},
      {9, 0, "TXO1.TF", {{"TW", "選擇權"}, {"CN", "期权"}}},
      {15, 1, "HSI.HK", {{"TW", "指數"}, {"CN", "指数"}}},
      {16, 2, "0700.HK", {{"TW", "港股"}, {"CN", "港股"}}},
  };
  for (const SymbolMenuCase& c : symbolMenus) {
    std::unique_ptr<CMainMenuInfo> menu = ConfigXmlMgr().CreateSymbolMenu(c.type, c.subType, c.symbol);
    ASSERT_NE(menu, nullptr) << c.symbol;
    bool pageSet = false;
    for (int i = 0; i < menu->GetChildCount(); ++i) {
      const CBaseXMLInfo* item = menu->GetChild(i);
      if (item->GetUrl() != kDemoPageSet || item->GetDesc().find(c.kind.at(GetParam())) == std::string::npos) continue;
      pageSet = true;
      EXPECT_FALSE(item->GetText().empty());
    }
    EXPECT_TRUE(pageSet) << c.symbol;
  }
  EXPECT_EQ(ConfigXmlMgr().CreateSymbolMenu(99, 0, "X.XX"), nullptr) << "no menu for a type the demo lacks";

  // URL items: a symbol's pages of the first and second kind (the symbol box's two page buttons) are its
  // intraday chart and its K-line chart, each opened with the symbol.
  const std::pair<int, const char*> urlItems[] = {
      {0, "page://[VESKA.INSTALLFOLDER]/User/Page/Ticks.kvp?[VESKA.SYMBOL]"},
      {1, "page://[VESKA.INSTALLFOLDER]/User/Page/KChart.kvp?[VESKA.SYMBOL]"}};
  for (const auto& [type, expected] : urlItems) {
    std::string url;
    ASSERT_TRUE(ConfigXmlMgr().GetUrlItem(type, url)) << type;
    EXPECT_EQ(url, expected);
    // The description is kept for the page file, whatever symbol the link gets.
    const std::string target = url.substr(url.find("://") + 3);
    std::string desc;
    EXPECT_TRUE(ConfigXmlMgr().GetUrlDesc(target.substr(0, target.find('?')), desc)) << url;
    EXPECT_FALSE(desc.empty());
  }

  // Replacement texts: the broker's site only over HTTPS.
  std::string link = "http://www.veskavelt.example/news";
  ASSERT_TRUE(ConfigXmlMgr().ReplaceTexts(link));
  EXPECT_EQ(link, "https://www.veskavelt.example/news");

  // Tick modes: the fixed three and the configured ones; an exact sub-type first, else the type's first entry.
  struct TickCase {
    int type, subType;
    const char* modes;
  };
  for (const TickCase& c : {TickCase{1, 0, "1,2,3,4,27"}, TickCase{1, 3, "1,2,3,4,5"}, TickCase{1, 2, "1,2,3,4,27"},
                            TickCase{6, 0, "1,2,3,5"}, TickCase{9, 0, "1,2,3,5"}, TickCase{16, 2, "1,2,3,4"}}) {
    std::string modes;
    EXPECT_TRUE(ConfigXmlMgr().GetTickModeMgr().GetTickMode(c.type, c.subType, modes)) << c.type << "/" << c.subType;
    EXPECT_EQ(modes, c.modes) << c.type << "/" << c.subType;
  }

  // Default pages: every exchange's kinds of symbol open the page set; the map loads whole (special pages too).
  for (const char* key : {"1,1,0", "1,1,3", "1,2,0", "3,6,0", "3,9,0", "7,16,2", "7,15,1", "8,1,0", "9,1,0"})
    EXPECT_EQ(ConfigXmlMgr().GetDefaultPageMgr().GetDefaultPage(key), kDemoPageSet) << key;
  EXPECT_EQ(ConfigXmlMgr().GetDefaultPageMgr().GetDefaultPage("1,9,0"), "");
  pugi::xml_document doc;
  ASSERT_TRUE(CConfig::LoadAppXml(doc));
  CDefaultPageMgr defaults;
  EXPECT_TRUE(defaults.Load(doc));

  // The home document is the page set, and page number 1 opens it.
  EXPECT_EQ(ConfigXmlMgr().GetHomeDocMgr().GetModule(), kDemoPageSet);
  EXPECT_EQ(configuredPages, (std::map<int, std::string>{{1, kDemoPageSet}}));

  // Module maps: the workspaces' start page and the general map; the sales maps of the order-return workspace.
  for (int id : {1700, 1000}) {
    CKVMap map;
    ASSERT_TRUE(modules.GetMap(id, map)) << id;
    ASSERT_GT(map.GetSize(), 0) << id;
    EXPECT_EQ(map.Nodes()[0].link, kDemoPageSet) << id;
    EXPECT_FALSE(map.name.empty()) << id;
  }
  for (int id : {1500, 1505}) {
    CKVMap map;
    ASSERT_TRUE(sales.GetMap(id, map)) << id;
    ASSERT_GT(map.GetSize(), 0) << id;
    EXPECT_EQ(map.Nodes()[0].link, kDemoPageSet) << id;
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
