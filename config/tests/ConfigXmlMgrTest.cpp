/*
 * Runs CConfigXmlMgr and the managers it fills (tick modes, default pages, home document) over an
 * application XML written to a temporary folder, and tests the trade layout managers on XML
 * strings. Most tests set the services first, then load, then compare the result with a table of
 * expected rows. The services are callbacks that supply symbol data or receive what was loaded, so
 * the tests can watch the calls. The last fixtures log in to the login service from a local
 * service file, because full-menu keys, user menus and replacement texts depend on it.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/ConfigConstants.h"
#include "config/ConfigXmlMgr.h"
#include "config/FullMenuKey.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

namespace {

// Complete entries stand beside incomplete ones in most sections, and the tests rely on their
// order and on the gaps. A change here shifts expected counts in several tests.
const char* kAppXml = R"(<?xml version="1.0" encoding="utf-8"?>
<Configuration>
  <TopMenu>
    <Menu ID="0" name="File">
      <MenuItem Text="Open" Url="page://1" Desc="Open page" Code="12" ExtType="3" ExtParam="p"/>
      <MenuItem Text="Bad code" Url="page://2" Code="12a" ExtParam="lost"/>
      <MenuItem Text="No url"/>
      <MenuItem Url="page://9"/>
      <MenuItem Text="Not a link" Url="plain text"/>
      <MenuItem Text=""/>
      <MenuItem Text="Keyed" Url="page://3;HtmlKey=ABC"/>
      <MenuItem Text="Replaced" Url="%SRV%/x"/>
      <PopupMenu Text="More"><MenuItem Text="Inner" Url="module://5"/><PopupMenu><MenuItem Text="Lost" Url="page://8"/></PopupMenu></PopupMenu>
      <PopupMenu><MenuItem Text="Skipped" Url="page://7"/></PopupMenu>
    </Menu>
    <Menu ID="1" name="View"><MenuItem Text="A" Url="page://4"/></Menu>
    <Menu ID="3" name="Never"><MenuItem Text="B" Url="page://5"/></Menu>
  </TopMenu>
  <SymbolMenu>
    <Menu SymbolType="1"><MenuItem Text="S1" Url="page://11"/></Menu>
    <Menu SymbolType="1" SubType="2"><MenuItem Text="S12" Url="page://12"/><MenuItem Text="K" Url="page://13;HtmlKey=ABC"/></Menu>
  </SymbolMenu>
  <Urls>
    <Item Type="80" Url="http://srv/profile?id=%s" Desc="Profile"/>
    <Item Type="1" Url="page://100" Desc="Quote page"/>
    <Item Type="2" Url="http://x/y"/>
  </Urls>
  <ReplaceMenu><R Text="%SRV%" Url="http://srv.example"/><R Text="half"/></ReplaceMenu>
  <SymbolTickMode>
    <TickMode SymbolType="1" SubType="2">5</TickMode>
    <TickMode SymbolType="1" SubType="0">6</TickMode>
    <TickMode SymbolType="2">7</TickMode>
    <TickMode SubType="2">8</TickMode>
    <TickMode SymbolType="3"/>
  </SymbolTickMode>
  <DefaultPageMap>
    <ExchID ID="TW"><Symbol ST="1" SST="0" MapPage="A.kvp"/><Symbol ST="2" MapPage="B.kvp"/><Symbol ST="3" SST="0" MapPage="C.kvp"/></ExchID>
    <ExchID ID="HK"><Symbol ST="1" SST="0" MapPage="H.kvp"/></ExchID>
  </DefaultPageMap>
  <SpPage><Page Name="A"/><Page Name="B"/></SpPage>
  <HomeDoc HomeDocModule="module://77" Desc="Home" Code="5"/>
  <UJK><SymbolTickMode><TickMode SymbolType="1">9</TickMode></SymbolTickMode></UJK>
</Configuration>)";

class ConfigXmlMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDataFolder(dir_.Path());
    SetRegistryFolder(dir_ / "Config");
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.Path()));
    CConfig::SetModuleFileName("kv.exe");
    CConfig::SetLanguage("TW");
    CConfig::SetResourceModule(dir_ / "res");
    // Written before any manager exists; tests that need other content overwrite it before they
    // load.
    WriteWholeFile(dir_ / "VESKA.XML", kAppXml);
    KVSTestReset();
  }
  void TearDown() override {
    CConfig::SetResourceModule("");
    SetRegistryFolder("");
    SetDataFolder("");
  }
  TempFolder dir_;
};

// Menus are looked up by ID, counting from 0, and the first missing ID ends the search. The file
// has 0, 1 and 3, so 2 is missing and "Never" is not loaded. Positions outside the list give null.
TEST_F(ConfigXmlMgrTest, TopMenusStopAtTheFirstGap) {
  CConfigXmlMgr mgr;
  ASSERT_TRUE(mgr.Load());
  ASSERT_EQ(mgr.GetMenuCount(), 2);
  EXPECT_EQ(mgr.GetMenuInfo(0)->GetName(), "File");
  // The name is what the menu bar shows for the menu.
  EXPECT_EQ(mgr.GetMenuInfo(0)->GetText(), "File");
  EXPECT_EQ(mgr.GetMenuInfo(1)->GetID(), 1);
  EXPECT_EQ(mgr.GetMenuInfo(2), nullptr);
  EXPECT_EQ(mgr.GetMenuInfo(-1), nullptr);
}

TEST_F(ConfigXmlMgrTest, MenuItemsFollowTheRules) {
  CConfigXmlMgr mgr;
  ASSERT_TRUE(mgr.Load());
  // Without the login service's user menus the replacement texts never load: "%SRV%/x" is no link then.
  ASSERT_TRUE(mgr.Reload());
  CMainMenuInfo* file = mgr.GetMenuInfo(0);
  ASSERT_NE(file, nullptr);
  struct Row {
    const char* text;
    const char* url;
    bool hasCode;
    bool hasExtParam;
  };
  // What is left of the ten entries. An item needs both a text and a link, so those lacking
  // either, or holding plain text or an unreplaced "%SRV%", are dropped, as is the one with an
  // HtmlKey. An empty Text gives the blank row. "12a" is no number, and reading the item stops
  // there, which also loses its ExtParam. The pop-up without a Text goes together with its
  // contents.
  const Row rows[] = {{"Open", "page://1", true, true}, {"Bad code", "page://2", false, false}, {"", "", false, false},
                      {"More", "", false, false}};
  // A fatal check, because the loop indexes rows by the child's position.
  ASSERT_EQ(file->GetChildCount(), static_cast<int>(std::size(rows)));
  for (int i = 0; i < file->GetChildCount(); ++i) {
    CBaseXMLInfo* item = file->GetChild(i);
    EXPECT_EQ(item->GetText(), rows[i].text) << i;
    EXPECT_EQ(item->GetUrl(), rows[i].url) << i;
    EXPECT_EQ(item->Has("Code"), rows[i].hasCode) << i;
    EXPECT_EQ(item->Has("ExtParam"), rows[i].hasExtParam) << i;
  }
  EXPECT_EQ(file->GetChild(0)->GetCode(), 12);
  EXPECT_EQ(file->GetChild(0)->GetExtType(), 3);
  EXPECT_EQ(file->GetChild(0)->GetDesc(), "Open page");
  CBaseXMLInfo* more = file->GetChild(3);
  // The nameless pop-up inside "More" is left out, and its item "Lost" does not move up to the
  // parent.
  ASSERT_EQ(more->GetChildCount(), 1);
  EXPECT_EQ(more->GetChild(0)->GetUrl(), "module://5");
}

// The title the menus give an address: the first item (in menu order, pop-ups included) whose link, with its
// macros expanded, is the address; a page's file alone finds its page; the page-number tail is cut first.
TEST_F(ConfigXmlMgrTest, MenuTitlesOfPageAndModuleAddresses) {
  WriteWholeFile(dir_ / "VESKA.XML", R"(<?xml version="1.0" encoding="utf-8"?>
<Configuration><TopMenu><Menu ID="0" name="View">
  <MenuItem Text="Run" Url="command://sz_Map_Reload"/>
  <PopupMenu Text="Pages">
    <MenuItem Text="Demo set" Url="page://[DIR]/Page/Demo.kvp"/>
    <MenuItem Text="Rates" Url="module://6?6100"/>
  </PopupMenu>
  <MenuItem Text="Rates again" Url="module://6?6100"/>
  <MenuItem Text="Bills" Url="module://18"/>
</Menu></TopMenu></Configuration>)");
  CConfigXmlMgr mgr;
  ASSERT_TRUE(mgr.Load());
  const auto expand = [](const std::string& text) {
    std::string out = text;
    const size_t at = out.find("[DIR]");
    if (at != std::string::npos) out.replace(at, 5, "/inst");
    return out;
  };
  const struct {
    const char* address;
    const char* title;  // null: no item leads there
  } rows[] = {
      {"page:///inst/Page/Demo.kvp", "Demo set"},
      {"PAGE:///inst/Page/demo.KVP", "Demo set"},
      {"page:///inst/Page/Demo.kvp?;PG,3", "Demo set"},
      {"page:///inst/Page/Demo.kvp;PG,3", "Demo set"},
      {"/inst/Page/Demo.kvp", "Demo set"},
      {"page:///inst/Page/Demo.kvp?2330.TW", nullptr},
      {"/inst/Page/Other.kvp", nullptr},
      {"module://6?6100", "Rates"},
      {"module://6?6101", nullptr},
      {"module://18", "Bills"},
      {"command://sz_Map_Reload", nullptr},
      {"", nullptr},
  };
  for (const auto& row : rows) {
    // A marker value, to show that a failed search leaves the caller's string alone.
    std::string title = "untouched";
    EXPECT_EQ(mgr.GetMenuTitle(row.address, title, expand), row.title != nullptr ? TRUE : FALSE) << row.address;
    EXPECT_EQ(title, row.title != nullptr ? row.title : "untouched") << row.address;
  }
  std::string title;
  EXPECT_FALSE(mgr.GetMenuTitle("page:///inst/Page/Demo.kvp", title, {})) << "the links' macros stand unexpanded";
}

// Pop-up levels nest without a bound in the file; the loader keeps 64 and leaves deeper ones out instead of
// recursing until the stack runs out.
TEST_F(ConfigXmlMgrTest, PopupMenusDeeperThanTheLimitAreLeftOut) {
  struct Row {
    int levels;  // pop-up menus nested in the top menu, each holding one item and the next level
    int kept;    // pop-up levels the loaded menu holds
  };
  // One case well below the limit, one exactly on it, one just above it, and one deep enough to
  // exhaust the stack if each level cost a call.
  for (const Row& row : {Row{3, 3}, Row{kMaxMenuDepth, kMaxMenuDepth}, Row{kMaxMenuDepth + 1, kMaxMenuDepth},
                         Row{30000, kMaxMenuDepth}}) {
    std::string nested;
    // Each level opens with its item and then holds the next level, so child 0 is the item and
    // child 1 the deeper pop-up. The closing tags follow in a loop of their own.
    for (int i = 0; i < row.levels; ++i) nested += "<PopupMenu Text='L'><MenuItem Text='I' Url='page://1'/>";
    for (int i = 0; i < row.levels; ++i) nested += "</PopupMenu>";
    WriteWholeFile(dir_ / "VESKA.XML", "<Configuration><TopMenu><Menu ID='0' name='Deep'>" + nested +
                                      "<MenuItem Text='After' Url='page://2'/></Menu></TopMenu></Configuration>");
    CConfigXmlMgr mgr;
    ASSERT_TRUE(mgr.Load()) << row.levels;
    ASSERT_EQ(mgr.GetMenuCount(), 1) << row.levels;
    CBaseXMLInfo* menu = mgr.GetMenuInfo(0);
    // The deep pop-up and "After", whatever the depth: cutting levels must not lose the siblings
    // behind them.
    ASSERT_EQ(menu->GetChildCount(), 2) << row.levels;
    EXPECT_EQ(menu->GetChild(1)->GetUrl(), "page://2") << "the items after a deep pop-up still load";
    int kept = 0;
    // Walks down through child 1 and stops at the level that has only its item. With 3 levels, the
    // first two have two children and the third has one, so kept ends at 3. Where levels were cut,
    // the last one kept also has just its item.
    for (CBaseXMLInfo* level = menu->GetChild(0); level != nullptr;
         level = level->GetChildCount() > 1 ? level->GetChild(1) : nullptr) {
      ++kept;
      EXPECT_EQ(level->GetText(), "L");
      ASSERT_GE(level->GetChildCount(), 1);
      EXPECT_EQ(level->GetChild(0)->GetUrl(), "page://1") << "level " << kept;
    }
    EXPECT_EQ(kept, row.kept) << row.levels;
  }
}

// Each replacement runs once over the text, left to right; what it puts in is not searched again.
TEST_F(ConfigXmlMgrTest, ReplacementTextsNeverRescanWhatTheyPutIn) {
  // The third rule has an empty Text, which would match at every position, so it must be skipped;
  // "never" appears in no expected result.
  WriteWholeFile(dir_ / "VESKA.XML", "<Configuration><ReplaceMenu><R Text='ab' Url='abab'/><R Text='%S%' Url='[%S%]'/>"
                                "<R Text='' Url='never'/></ReplaceMenu></Configuration>");
  // The replacement texts load with the login service's user menus.
  KVSSetUserInfo(kUserInfoMenus, "<Configuration/>", "");
  CConfigXmlMgr mgr;
  // The user information has to be set before this call, since it is during Load that the
  // replacement texts are read.
  ASSERT_TRUE(mgr.Load());
  struct Row {
    const char* text;
    const char* replaced;
  };
  // In "aab" the match starts at the second "a", giving "a" + "abab". "a%S%b" holds no "ab", so
  // only the second rule applies, and the "%S%" inside its own result stays.
  for (const Row& row : {Row{"ab", "abab"}, Row{"abab", "abababab"}, Row{"aab", "aabab"}, Row{"xyz", "xyz"},
                         Row{"%S%x%S%", "[%S%]x[%S%]"}, Row{"a%S%b", "a[%S%]b"}}) {
    std::string text = row.text;
    // TRUE also for "xyz", where nothing was replaced; only the empty text below gives FALSE.
    EXPECT_TRUE(mgr.ReplaceTexts(text));
    EXPECT_EQ(text, row.replaced) << row.text;
  }
  std::string empty;
  EXPECT_FALSE(mgr.ReplaceTexts(empty));
  // The fixture's TearDown does not end the login service, so the user information set above is
  // dropped here.
  KVSFini();
}

TEST_F(ConfigXmlMgrTest, SymbolMenuKeepsKeyedItemsOnlyForTheSymbolsKeys) {
  CConfigXmlMgr mgr;
  ConfigXmlServices services;
  // Stands for the lookup of a symbol's keys: only 2330.TW has one, and it matches the HtmlKey in
  // the file.
  services.htmlKeys = [](const std::string& symbol) {
    return symbol == "2330.TW" ? std::vector<std::string>{"ABC"} : std::vector<std::string>{};
  };
  mgr.SetServices(services);
  struct Case {
    int type, sub;
    const char* symbol;
    std::vector<std::string> urls;
  };
  for (const Case& c : {Case{1, 2, "2330.TW", {"page://12", "page://13"}}, Case{1, 2, "1101.TW", {"page://12"}},
                        Case{1, 5, "2330.TW", {"page://11"}}}) {
    // Called without a Load before it, so the symbol menu reads the application XML by itself. The
    // caller owns the result.
    std::unique_ptr<CMainMenuInfo> menu = mgr.CreateSymbolMenu(c.type, c.sub, c.symbol);
    ASSERT_TRUE(menu) << c.symbol;
    std::vector<std::string> urls;
    for (int i = 0; i < menu->GetChildCount(); ++i)
      if (menu->GetChild(i)->GetUrl().rfind("page://1", 0) == 0) urls.push_back(menu->GetChild(i)->GetUrl());
    EXPECT_EQ(urls, c.urls) << c.symbol << " " << c.sub;
  }
  // No menu is configured for type 9, which gives an empty pointer.
  EXPECT_FALSE(mgr.CreateSymbolMenu(9, 0, "X"));
}

TEST_F(ConfigXmlMgrTest, UrlsAndTheirDescriptions) {
  CConfigXmlMgr mgr;
  ASSERT_TRUE(mgr.Load());
  std::string url, desc;
  ASSERT_TRUE(mgr.GetUrlItem(80, url));
  EXPECT_EQ(url, "http://srv/profile?id=%s");
  EXPECT_FALSE(mgr.GetUrlItem(99, url));
  // An entry without a Desc still yields its address.
  ASSERT_TRUE(mgr.GetUrlItem(2, url));
  EXPECT_EQ(url, "http://x/y");

  EXPECT_TRUE(mgr.GetUrlDesc("100", desc));  // URL descriptions are keyed by the link's target
  EXPECT_EQ(desc, "Quote page");
  mgr.SetText("page://55", "Fifty-five");
  // An empty link must not become an entry.
  mgr.SetText("", "ignored");
  struct Case {
    const char* link;
    bool found;
  };
  for (const Case& c : {Case{"page://55?;PG,3", true}, Case{"page://55;PG,3", true}, Case{"page://55;other", true},
                        Case{"page://56", false}}) {
    // Emptied so that a text left by an earlier case cannot satisfy the check.
    desc.clear();
    EXPECT_EQ(mgr.GetUrlDesc(c.link, desc), c.found) << c.link;
    if (c.found) {
      EXPECT_EQ(desc, "Fifty-five") << c.link;
    }
  }
}

TEST_F(ConfigXmlMgrTest, ProfileItemsFillThePlaceholderAsPlainText) {
  // A number, a tab and a text per line. These three texts become the titles of the items added in
  // front of the configured one.
  WriteWholeFile(dir_ / "res/strings/TW.txt", "47096\tProfile\n47097\tQuote\n47098\tMore\n");
  // Has to come before CreateSymbolMenu, which takes the titles from these strings.
  ASSERT_TRUE(kvRCFileInitFromFolder(dir_ / "res", "TW"));
  WriteWholeFile(dir_ / "VESKA.XML", R"(<Configuration>
    <SymbolMenu><Menu SymbolType="3"><MenuItem Text="Own" Url="page://1"/></Menu></SymbolMenu>
    <Urls><Item Type="80" Url="http://srv/p?id=%s&amp;x=%d"/><Item Type="1" Url="page://100"/>
          <Item Type="81" Url="http://srv/v1/%s"/></Urls>
  </Configuration>)");
  CConfigXmlMgr mgr;
  ConfigXmlServices services;
  // Request 0 gets URL type 80, the one with a placeholder; the others get type 1, the plain page.
  services.symbolUrlType = [](const std::string&, int which, int, int) { return which == 0 ? 80 : 1; };
  // A value full of conversions must come through as text.
  services.symbolV1 = [](const std::string&) { return std::string("%n%s"); };
  mgr.SetServices(services);
  std::unique_ptr<CMainMenuInfo> menu = mgr.CreateSymbolMenu(3, 0, "X.TW");
  // Released before the next ASSERT, which would return from the test and leave the strings
  // loaded.
  kvRCFileFini();
  ASSERT_TRUE(menu);
  std::vector<std::string> rows;
  for (int i = 0; i < menu->GetChildCount(); ++i)
    rows.push_back(menu->GetChild(i)->GetText() + "|" + menu->GetChild(i)->GetUrl());
  // Only "%s" is a placeholder. The value "%n%s" goes in once and is not read as a format, and the
  // "%d" from the file stays as it is. "&amp;" has become "&" through the XML parser. The
  // configured item comes last.
  EXPECT_EQ(rows, (std::vector<std::string>{"Profile|http://srv/p?id=%n%s&x=%d", "Quote|page://100",
                                            "More|http://srv/v1/%n%s", "Own|page://1"}));
}

TEST_F(ConfigXmlMgrTest, CommandMapAndMapKinds) {
  CConfigXmlMgr mgr;
  ASSERT_TRUE(mgr.Load());
  UINT command = 0;
  struct Case {
    const char* name;
    UINT command;
  };
  for (const Case& c : {Case{"sz_MAP_Favorite_Main", 6432}, Case{"sz_Map_SysColor6", 6406}, Case{"sz_MAP_Plugin", 9472},
                        Case{"sz_Map_NewsEmbed", 26078}, Case{"sz_Map_HistSchedule", 1933},
                        Case{"sz_Map_Exit", 57665}}) {
    ASSERT_TRUE(mgr.FindCommandByMapName(c.name, &command)) << c.name;
    EXPECT_EQ(command, c.command) << c.name;
  }
  EXPECT_FALSE(mgr.FindCommandByMapName("sz_unknown", &command));
  mgr.Clear();
  // The name was found above, so this shows that Clear empties the command map as well.
  EXPECT_FALSE(mgr.FindCommandByMapName("sz_MAP_Plugin", &command));

  struct KindCase {
    int id;
    MapKind kind;
  };
  // The values sit on the edges of the ranges: 1499 is still a module and 1500 a report, 5999 is
  // news and 6000 nothing, and 7000 is a module while 7001 is nothing. The function is static, so
  // the Clear above has no effect on it.
  for (const KindCase& c : {KindCase{7000, MapKind::Module}, KindCase{1499, MapKind::Module}, KindCase{1500, MapKind::Report},
                            KindCase{1506, MapKind::Report}, KindCase{2000, MapKind::Favorite},
                            KindCase{5999, MapKind::News}, KindCase{6000, MapKind::None}, KindCase{7001, MapKind::None}}) {
    EXPECT_EQ(CConfigXmlMgr::GetMapByID(c.id), c.kind) << c.id;
  }
}

TEST_F(ConfigXmlMgrTest, ReloadMapByIdCallsTheRightLoader) {
  CConfigXmlMgr mgr;
  std::vector<std::string> calls;
  ConfigXmlServices services;
  services.loadModuleMaps = [&](const pugi::xml_document&) { calls.push_back("module"); return true; };
  services.loadReportMaps = [&](const pugi::xml_document&) { calls.push_back("report"); return true; };
  services.loadNewsMap = [&](int id, const std::string& text) { calls.push_back("news" + std::to_string(id) + text); return true; };
  // Adds "?" when the folder is not the favourite path, so a wrong folder shows up as a mismatch
  // in the compared text.
  services.loadFavoriteMap = [&](const std::string&, const std::string& folder, int id) {
    calls.push_back("fav" + std::to_string(id) + (folder == CConfig::GetFavoritePath() ? "" : "?"));
    return true;
  };
  mgr.SetServices(services);
  struct Case {
    int id;
    bool ok;
    const char* call;
  };
  // The choice is not the same as GetMapByID's: 1506 counts as a report there, but its reload goes
  // to the module loader. The news loader gets both the ID and the text, hence "news5100t". An ID
  // without a map fails and calls no loader.
  for (const Case& c : {Case{1505, true, "report"}, Case{1506, true, "module"}, Case{100, true, "module"},
                        Case{2500, true, "fav2500"}, Case{5100, true, "news5100t"}, Case{6000, false, ""}}) {
    calls.clear();
    EXPECT_EQ(mgr.ReloadMapByID(c.id, "t"), c.ok) << c.id;
    EXPECT_EQ(calls.empty() ? std::string() : calls.back(), c.call) << c.id;
  }
  // Without an application XML the module reload fails.
  RemoveFile(dir_ / "VESKA.XML");
  // The module loader works on the parsed application XML, and this fixture has no resource copy
  // to fall back on.
  EXPECT_FALSE(mgr.ReloadMapByID(100, ""));
  EXPECT_FALSE(mgr.Load());
}

TEST_F(ConfigXmlMgrTest, TickModesDefaultPagesAndHomeDoc) {
  CConfigXmlMgr mgr;
  std::vector<std::string> configured;
  ConfigXmlServices services;
  services.setConfiguredPage = [&](int n, const std::string& link, const std::string& desc) {
    configured.push_back(std::to_string(n) + link + desc);
  };
  // Set before Load, since it is Load that reports the home document through setConfiguredPage.
  mgr.SetServices(services);
  ASSERT_TRUE(mgr.Load());
  struct TickCase {
    int type, sub;
    bool ok;
    const char* modes;
  };
  // The configured mode is appended to the default "1,2,3". Subtype 5 has no entry and gets 5,
  // from the first entry listed for type 1, not the 6 of subtype 0. The type 2 entry has no
  // SubType and answers for 0. Type 3 has an entry without a value and type 4 has none, so both
  // fail.
  for (const TickCase& c : {TickCase{1, 2, true, "1,2,3,5"}, TickCase{1, 0, true, "1,2,3,6"}, TickCase{1, 5, true, "1,2,3,5"},
                            TickCase{2, 0, true, "1,2,3,7"}, TickCase{3, 0, false, ""}, TickCase{4, 0, false, ""}}) {
    std::string modes;
    EXPECT_EQ(mgr.GetTickModeMgr().GetTickMode(c.type, c.sub, modes), c.ok) << c.type << "," << c.sub;
    if (c.ok) {
      EXPECT_EQ(modes, c.modes);
    }
  }
  std::string modes;
  EXPECT_TRUE(CTickModeMgr::GetDefaultTickMode(modes));
  EXPECT_EQ(modes, "1,2,3");

  CDefaultPageMgr& pages = mgr.GetDefaultPageMgr();
  // The key joins the exchange, ST and SST with commas.
  EXPECT_EQ(pages.GetDefaultPage("TW,1,0"), "A.kvp");
  EXPECT_EQ(pages.GetDefaultPage("TW,3,0"), "");  // after the incomplete Symbol nothing is read
  // The incomplete Symbol ends the reading of its own exchange only; the next one is still read.
  EXPECT_EQ(pages.GetDefaultPage("HK,1,0"), "H.kvp");
  // A special page needs the "[VESKA.RCFILE]" part followed by a name from SpPage. Blanks around
  // the path, a folder in front and a trailing backslash are tolerated.
  EXPECT_TRUE(pages.IsSpecialPage(" C:\\prog\\[VESKA.RCFILE]\\A\\ "));
  EXPECT_TRUE(pages.IsSpecialPage("[VESKA.RCFILE]\\B"));
  EXPECT_FALSE(pages.IsSpecialPage("C:\\A"));
  EXPECT_FALSE(pages.IsSpecialPage(""));

  EXPECT_EQ(mgr.GetHomeDocMgr().GetModule(), "module://77");
  EXPECT_EQ(configured, (std::vector<std::string>{"5module://77Home"}));
  std::string desc;
  // The home document's Desc is also entered as the description of its link, so it can be looked
  // up like that of any URL.
  EXPECT_TRUE(mgr.GetUrlDesc("module://77", desc));
  EXPECT_EQ(desc, "Home");
}

TEST(HomeDocTest, MissingModuleLoadsNothing) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<Configuration><HomeDoc Desc='x' Code='700'/></Configuration>"));
  CHomeDocMgr home;
  // Both callbacks are empty here and in part below, so Load has to do without them.
  EXPECT_FALSE(home.Load(doc, nullptr, nullptr));
  EXPECT_EQ(home.GetModule(), "");
  ASSERT_TRUE(doc.load_string("<Configuration><HomeDoc HomeDocModule='m' Code='700'/></Configuration>"));
  bool called = false;
  // A code outside the table does not make the load fail; only the report to the callback is left
  // out.
  EXPECT_TRUE(home.Load(doc, nullptr, [&](int, const std::string&, const std::string&) { called = true; }));
  EXPECT_FALSE(called);  // 700 is outside the table
}

TEST(FullMenuKeyTest, KeyIsMatchedAsAPlainNameNeverAsAQuery) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<Configuration><UJK><SymbolTickMode><TickMode SymbolType='1'>9</TickMode></SymbolTickMode></UJK>"
      "<SymbolTickMode><TickMode SymbolType='1'>4</TickMode></SymbolTickMode></Configuration>"));
  EXPECT_EQ(FindKeyedSections(doc, "UJK").size(), 1u);
  // Taken as XPath, several of these would select elements: "*" the children, the unions
  // everything. As a plain name none of them equals a section's name.
  for (const char* hostile : {"*", "UJK | //*", "UJK']|//*['", "", "Configuration/UJK"}) {
    EXPECT_TRUE(FindKeyedSections(doc, hostile).empty()) << hostile;
  }
  struct Case {
    const char* key;
    bool support;
    const char* modes;
  };
  // The keyed section's 9 is used only when the key names a section and support is on. Otherwise
  // the general section serves with 4, also for an empty key and for "*".
  for (const Case& c : {Case{"UJK", true, "1,2,3,9"}, Case{"UJK", false, "1,2,3,4"}, Case{"", true, "1,2,3,4"},
                        Case{"*", true, "1,2,3,4"}}) {
    CTickModeMgr mgr;
    ASSERT_TRUE(mgr.Load(doc, c.key, c.support));
    std::string modes;
    ASSERT_TRUE(mgr.GetTickMode(1, 0, modes));
    EXPECT_EQ(modes, c.modes) << c.key;
  }
}

TEST(TradeLayoutTest, GroupsAndViewSets) {
  const std::string layout = R"(<YVConfig>
    <GroupDoc ID="1" ViewCount="2" InitView="1" OrderView="10,20" HtmlMode="1" PreCreate="2">
      <View-0 Description="Order"><Cfg A="1"/></View-0><View-1/>
    </GroupDoc>
    <GroupDoc ID="2" ViewCount="0"/>
  </YVConfig>)";
  CTradeLayoutMgr mgr;
  EXPECT_FALSE(mgr.LoadGroupFromString("", 1, 0));
  // The unclosed element makes the parse fail, and a failed load returns FALSE just as the empty
  // string does.
  EXPECT_FALSE(mgr.LoadGroupFromString("<YVConfig>", 1, 0));
  ASSERT_TRUE(mgr.LoadGroupFromString(layout, 1, 0));
  CTradeGroupItem* group = mgr.FindGroup(1);
  ASSERT_NE(group, nullptr);
  // The string also contains group 2, but a load takes in only the group asked for.
  EXPECT_EQ(mgr.FindGroup(2), nullptr);
  EXPECT_EQ(group->initView, 1);
  EXPECT_EQ(group->orderView, (TradeViewPoint{10, 20}));
  // TrackView is missing from the group, and -1,-1 marks a point that was not given.
  EXPECT_EQ(group->trackView, (TradeViewPoint{-1, -1}));
  EXPECT_TRUE(group->htmlMode);
  // PreCreate is "2" in the layout: being non-zero is not enough to turn the flag on.
  EXPECT_FALSE(group->preCreate);
  EXPECT_EQ(group->GetViewDescription(0), "Order");
  // View 1 exists but has no Description, so it gets the fixed text, spelled as here. Index 2 lies
  // outside the two views and gives an empty string.
  EXPECT_EQ(group->GetViewDescription(1), "Unkown");
  EXPECT_EQ(group->GetViewDescription(2), "");
  EXPECT_NE(group->GetViewDocument(0).find("<Cfg A=\"1\""), std::string::npos);

  CTradeViewSetMgr sets;
  ASSERT_TRUE(sets.Load(R"(<YVConfig><TradeViewSet ID="4" TradeBar="1" TradeBarType="2" TradeBarLayout="L">
      <GroupDoc ID="9" ViewCount="1"/></TradeViewSet></YVConfig>)"));
  EXPECT_TRUE(sets.IsLoaded());
  // A view set without a GroupDoc is refused. The refusal leaves set 4, loaded before, in place.
  EXPECT_FALSE(sets.Load(R"(<YVConfig><TradeViewSet ID="5"/></YVConfig>)"));
  ASSERT_NE(sets.Find(4), nullptr);
  EXPECT_EQ(sets.Find(5), nullptr);
  EXPECT_EQ(sets.Find(4)->tradeBarLayout, "L");
  EXPECT_EQ(sets.Find(4)->group->id, 9);
  // ViewCount alone creates the view: there is no View-0 element, yet view 0 exists with the fixed
  // description.
  EXPECT_EQ(sets.Find(4)->group->GetViewDescription(0), "Unkown");
}

}  // namespace

#include <chrono>
#include <thread>

#include "ext/login/KvsProxy.h"
#include "ext/login/KvsServiceFile.h"

namespace {

// A logged-in user with a full-menu key and menus of their own in the login service's user information 11.
class ConfigXmlMgrLoginTest : public ConfigXmlMgrTest {
 protected:
  // Derived fixtures change key_ and userMenus_ and then call this, because both are written into
  // the service file here. The password can be set only once that file contains the account, and
  // the login comes last, after the service has been initialised and registered.
  void SetUp() override {
    ConfigXmlMgrTest::SetUp();
    WriteWholeFile(dir_ / "VESKA.XML", R"(<Configuration>
      <TopMenu><Menu ID="0" name="Plain"><MenuItem Text="P" Url="%SRV%/p"/></Menu></TopMenu>
      <Gold><TopMenu><Menu ID="0" name="Keyed"/><Menu ID="1" name="Keyed1"/></TopMenu></Gold>
      <ReplaceMenu><R Text="%SRV%" Url="http://srv.example"/></ReplaceMenu>
    </Configuration>)");
    // Ends any state left by an earlier test before the service folder changes.
    KVSFini();
    KVSSetServiceFolder(dir_ / "svc");
    WriteWholeFile(dir_ / ("svc/" + std::string(CKvsServiceFile::kFileName)), std::string(R"(<?xml version="1.0"?>
<KvsService>
  <DataServers Group="A" HTML="html.a:80" DB="db.a:81" RT="rt.a:82" RTPull="pull.a:83" RTPort="9100"/>
  <Account Name="bob">
    <UserInfo Item="11">)") + userMenus_ + R"(</UserInfo>
    <Extra Key="FullMenuKey">)" + key_ + R"(</Extra>
  </Account>
</KvsService>)");
    std::string error;
    ASSERT_TRUE(CKvsServiceFile::SetPassword(dir_ / ("svc/" + std::string(CKvsServiceFile::kFileName)), "bob",
                                             "Pass-Word-9", &error, 2000))
        << error;
    ASSERT_TRUE(KVSInit(nullptr, "kvs", "kvs proxy"));
    ASSERT_TRUE(KVSInitData2("1.0,TW,VK", "127.0.0.1", FALSE, "1.0,TW,VK,TW"));
    ASSERT_TRUE(KVSAddIP("10.1.1.1:80//kvssvr", "Main", "", FALSE));
    ASSERT_TRUE(KVSRegisterClassFactory());
    ASSERT_TRUE(KVSSetNotify(nullptr));
    ASSERT_TRUE(KVSPInit(nullptr, 1, "kvs proxy"));
    ASSERT_TRUE(KVSRegister("VK", KVSGetNewID("VK")));
    ASSERT_TRUE(KVSLogin(nullptr, "bob", "Pass-Word-9", "10.1.1.1:80", "kvssvr", "", ""));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The login completes on its own time, so this polls until it succeeds, an error is recorded
    // or ten seconds have passed. The check below then tells the cases apart and prints the error.
    while (!KVSIsLogin() && KVSLastError().empty() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(KVSIsLogin()) << KVSLastError();
  }
  void TearDown() override {
    // The service ends first, while its folder and file still exist; the base TearDown comes last.
    KVSFini();
    KVSTestReset();
    KVSSetServiceFolder(std::string());
    ConfigXmlMgrTest::TearDown();
  }
  // Escaped because the menus travel as the text of a UserInfo element. Parsing the service file
  // turns them back into an XML document of their own.
  std::string userMenus_ = "&lt;Configuration&gt;&lt;TopMenu&gt;&lt;Menu ID='2' name='Mine'/&gt;&lt;Menu ID='5' "
                           "name='Mine5'/&gt;&lt;/TopMenu&gt;&lt;/Configuration&gt;";
  std::string key_ = "Gold";
};

TEST_F(ConfigXmlMgrLoginTest, KeyedMenusAndTheUsersOwnMenus) {
  CConfigXmlMgr mgr;
  ASSERT_TRUE(mgr.Load());
  std::vector<std::string> names;
  std::vector<int> ids;
  for (int i = 0; i < mgr.GetMenuCount(); ++i) {
    names.push_back(mgr.GetMenuInfo(i)->GetName());
    EXPECT_EQ(mgr.GetMenuInfo(i)->GetText(), names.back());
    ids.push_back(mgr.GetMenuInfo(i)->GetID());
  }
  // The keyed section's menus, then the user's own (numbered after the configuration's, all alike).
  EXPECT_EQ(names, (std::vector<std::string>{"Keyed", "Keyed1", "Mine", "Mine5"}));
  // The user's menus carry the IDs 2 and 5 in their own document. The gap does not end the reading
  // there as it does for the configured menus, and neither number is kept: both get 2, the count
  // of menus before them.
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 2}));
}

class ConfigXmlMgrOtherKeyTest : public ConfigXmlMgrLoginTest {
 protected:
  void SetUp() override {
    key_ = "Silver";  // no such section: the plain menus serve
    // Unescaped this reads "not xml <", which does not parse as a document.
    userMenus_ = "not xml &lt;";
    ConfigXmlMgrLoginTest::SetUp();
  }
};

TEST_F(ConfigXmlMgrOtherKeyTest, UnknownKeyAndBrokenUserMenusLeaveTheConfiguration) {
  CConfigXmlMgr mgr;
  ASSERT_TRUE(mgr.Load());
  // Only the plain menu counts: the Gold section is not used for the key "Silver", and the broken
  // text adds no menus.
  ASSERT_EQ(mgr.GetMenuCount(), 1);
  EXPECT_EQ(mgr.GetMenuInfo(0)->GetName(), "Plain");
  // The broken user information stops before the replacement texts load, so the item stays dropped.
  EXPECT_EQ(mgr.GetMenuInfo(0)->GetChildCount(), 0);
}

class ConfigXmlMgrNoKeyTest : public ConfigXmlMgrLoginTest {
 protected:
  void SetUp() override {
    // With an empty key the plain menus are used, while the user's own menus from the base fixture
    // stay readable.
    key_ = "";
    ConfigXmlMgrLoginTest::SetUp();
  }
};

TEST_F(ConfigXmlMgrNoKeyTest, ReplacementTextsApplyFromTheSecondLoad) {
  CConfigXmlMgr mgr;
  ASSERT_TRUE(mgr.Load());
  // Only a lower bound, because the user's menus follow the configured one.
  ASSERT_GE(mgr.GetMenuCount(), 1);
  // The menus are built before this same load has read the replacement texts, so "%SRV%/p" is not
  // yet a link and its item is dropped.
  EXPECT_EQ(mgr.GetMenuInfo(0)->GetChildCount(), 0);
  ASSERT_TRUE(mgr.Reload());
  ASSERT_EQ(mgr.GetMenuInfo(0)->GetChildCount(), 1);
  EXPECT_EQ(mgr.GetMenuInfo(0)->GetChild(0)->GetUrl(), "http://srv.example/p");
}

}  // namespace
