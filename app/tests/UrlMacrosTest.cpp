#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/UrlMacros.h"
#include "config/ColorSet.h"
#include "config/FontSize.h"
#include "ext/base/ErrorSlot.h"
#include "platform/core/FileSystem.h"
#include "testsupport/TempFolder.h"

namespace {

struct World {
  std::string userFolder = "u1";
  std::string installFolder = "/opt/vk";
  std::string htmlServer = "html.broker.example:8080";
  std::string loginServer = "kvs.broker.example";
  std::string dataKey = "K 1/2";
  std::string userId = "alice";
  std::string tradeUserId = "A123";
  std::vector<std::string> defaultSymbols = {"", "2330,TSMC", "2317,Hon Hai", "", "", ""};
};

UrlMacroSources SourcesOf(const World& w) {
  UrlMacroSources s;
  s.htmlServer = [&w] { return w.htmlServer; };
  s.installFolder = [&w] { return w.installFolder; };
  s.systemPageFolder = [&w] { return w.installFolder + "\\System\\Page"; };
  s.userFolderName = [&w] { return w.userFolder; };
  s.dataKey = [&w] { return w.dataKey; };
  s.appName = [] { return std::string("Veska"); };
  s.editionCode = [] { return std::string("VK01"); };
  s.userId = [&w] { return w.userId; };
  s.loginServer = [&w] { return w.loginServer; };
  s.tradeUserId = [&w] { return w.tradeUserId; };
  s.appVersion = [] { return std::string("1.0.0.7"); };
  s.appLang = [] { return std::string("zh-TW"); };
  s.userPath = [&w] { return w.installFolder + "/User/" + w.userFolder; };
  s.userDataPath = [&w] { return w.installFolder + "/User/" + w.userFolder + "/Data"; };
  s.ddeServerName = [] { return std::string("VKDDE"); };
  s.defaultSymbolText = [&w](int i) { return w.defaultSymbols[static_cast<size_t>(i)]; };
  s.replaceAccountMacros = [](const std::string& text) {
    std::string out = text;
    ReplaceAll(out, "[ACCOUNT]", "9801234");
    return out;
  };
  return s;
}

UrlMacroSettings Settings() {
  UrlMacroSettings settings;
  settings.brokerId = "9A00";
  settings.keyMultiplier = 31;
  settings.keyAddend = 7;
  settings.keyModulus = 1000003;
  settings.partnerHost = "partner.example";
  settings.trustedHosts = {"www.broker.example"};
  return settings;
}

struct ExpandCase {
  const char* name;
  std::string text;
  const char* symbol;
  std::string expected;
};

void PrintTo(const ExpandCase& c, std::ostream* os) { *os << c.name; }

class UrlMacrosExpand : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(UrlMacrosExpand, GivesTheExpectedText) {
  World w;
  CUrlMacros macros(SourcesOf(w), Settings());
  const ExpandCase& c = GetParam();
  EXPECT_EQ(macros.ExpandUrlMacros(c.text, c.symbol), c.expected) << c.name;
}

// The check number of "9A00A123" with 31, 7 and 1000003, worked out by hand-written reference below.
long long ReferenceKey(const std::string& text) {
  long long v = 0;
  for (unsigned char c : text) {
    int signedChar = c < 128 ? c : c - 256;
    v = (v * 31) % 1000003 + signedChar + 7;
  }
  return v % 1000003;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UrlMacrosExpand,
    ::testing::Values(
        ExpandCase{"user file under the install folder", "[VESKA.INSTALLFOLDER]\\User\\x.kvp", nullptr,
                   "/opt/vk\\User\\u1\\x.kvp"},
        ExpandCase{"text already in the user folder keeps the user macro", "\\User\\u1\\a;\\[VESKA.USER]\\b", nullptr,
                   "\\User\\u1\\a;\\[VESKA.USER]\\b"},
        ExpandCase{"user macro", "[VESKA.INSTALLFOLDER]\\[VESKA.USER]\\p.kvp", nullptr, "/opt/vk\\User\\u1\\p.kvp"},
        ExpandCase{"temporary file keeps \\User", "\\User\\a.tmp", nullptr, "\\User\\a.tmp"},
        ExpandCase{"symbol without exchange", "[VESKA.SYMBOLUNEXCH]/[VESKA.SYMBOL]", "2330.TW|1",
                   "2330/2330.TW|1"},
        ExpandCase{"symbol without a dot keeps the macro", "[VESKA.SYMBOLUNEXCH]", "2330", "[VESKA.SYMBOLUNEXCH]"},
        ExpandCase{"no symbol keeps the symbol macros", "[VESKA.SYMBOL]", nullptr, "[VESKA.SYMBOL]"},
        ExpandCase{"system page folder", "[VESKA.SYSTEMPAGEFOLDER]\\a.kvp", nullptr, "/opt/vk\\System\\Page\\a.kvp"},
        ExpandCase{"application values", "[KV.APPNAME]-[KV.VESKAAPPID]", nullptr, "Veska-VK01"},
        ExpandCase{"data key is encoded, for the HTML server",
                   "http://[VESKA.HTMLSERVER]/q?k=[VESKA.HQKEY]&u=[KV.USERID]", nullptr,
                   "http://html.broker.example:8080/q?k=K%201%2F2&u=alice"},
        ExpandCase{"identity values go to the login server", "https://[VESKA.KVS]/a?u=[KV.UID]", nullptr,
                   "https://kvs.broker.example/a?u=A123"},
        ExpandCase{"identity values go to a configured host",
                   "http://WWW.broker.example/a?b=[KV.BID]&u=[KV.UID]&acc=[ACCOUNT]", nullptr,
                   "http://WWW.broker.example/a?b=9A00&u=A123&acc=9801234"},
        ExpandCase{"no identity values for another host",
                   "http://evil.example/a?k=[VESKA.HQKEY]&u=[KV.USERID]&t=[KV.UID]&b=[KV.BID]&c=[KV.KEY]&a=[ACCOUNT]",
                   nullptr, "http://evil.example/a?k=&u=&t=&b=&c=&a=[ACCOUNT]"},
        ExpandCase{"a trusted name as user information does not fool the host test",
                   "http://html.broker.example:8080@evil.example/?u=[KV.UID]", nullptr,
                   "http://html.broker.example:8080@evil.example/?u="},
        ExpandCase{"partner host is no identity host", "http://[LORN.HTMLSERVER]/p?u=[KV.USERID]", nullptr,
                   "http://partner.example/p?u="},
        ExpandCase{"check number", "http://[VESKA.HTMLSERVER]/k=[KV.KEY]", nullptr,
                   "http://html.broker.example:8080/k=" + std::to_string(ReferenceKey("9A00A123"))},
        ExpandCase{"only the first default symbol that replaces", "[VESKA.DEFSYMBOL1];[VESKA.DEFSYMBOL2]", nullptr,
                   "2330;[VESKA.DEFSYMBOL2]"},
        ExpandCase{"empty default-symbol strings are passed over", "[VESKA.DEFSYMBOL0];[VESKA.DEFSYMBOL2]", nullptr,
                   "[VESKA.DEFSYMBOL0];2317"},
        ExpandCase{"outside page link is cut at its first bar", "ohttp://[VESKA.HTMLSERVER]/a|b|c", nullptr,
                   "ohttp://html.broker.example:8080/a"},
        ExpandCase{"plain http keeps its bar", "http://[VESKA.HTMLSERVER]/a|b", nullptr,
                   "http://html.broker.example:8080/a|b"}));

TEST(UrlMacros, UserWithoutFolderNameKeepsUser) {
  World w;
  w.userFolder.clear();
  CUrlMacros macros(SourcesOf(w), Settings());
  EXPECT_EQ(macros.ExpandUrlMacros("[VESKA.INSTALLFOLDER]\\User\\x.kvp"), "/opt/vk\\User\\x.kvp");
}

TEST(UrlMacros, TheInstallationsUserFolderWithSlashesNamesTheLoggedInUsersFolder) {
  struct Row {
    std::string user, text, expected;
  };
  const Row rows[] = {
      {"u1", "page://[VESKA.INSTALLFOLDER]/User/Page/Demo.kvp?2330.TW",
       "page:///opt/vk/User/u1/Page/Demo.kvp?2330.TW"},
      // Already the user's own, a temporary file, no user folder yet: as written.
      {"u1", "page://[VESKA.INSTALLFOLDER]/User/u1/Page/Demo.kvp", "page:///opt/vk/User/u1/Page/Demo.kvp"},
      {"u1", "[VESKA.INSTALLFOLDER]/User/Page/x.tmp", "/opt/vk/User/Page/x.tmp"},
      {"", "page://[VESKA.INSTALLFOLDER]/User/Page/Demo.kvp", "page:///opt/vk/User/Page/Demo.kvp"},
      // Only the installation's user folder: another folder that starts like it, a server's path.
      {"u1", "[VESKA.INSTALLFOLDER]/Users/x.kvp", "/opt/vk/Users/x.kvp"},
      {"u1", "http://[VESKA.HTMLSERVER]/User/Page/a.htm", "http://html.broker.example:8080/User/Page/a.htm"},
  };
  for (const Row& row : rows) {
    World w;
    w.userFolder = row.user;
    CUrlMacros macros(SourcesOf(w), Settings());
    EXPECT_EQ(macros.ExpandUrlMacros(row.text), row.expected) << row.user << " " << row.text;
  }
}

TEST(UrlMacros, CollapseThenExpandGivesTheTextBack) {
  World w;
  CUrlMacros macros(SourcesOf(w), Settings());
  const std::vector<std::string> texts = {
      "/opt/vk\\User\\u1\\x.kvp",
      "http://html.broker.example:8080/page?a=1",
      "/opt/vk\\System\\Page\\Main.kvp",
      "no macro here",
  };
  for (const std::string& text : texts) {
    std::string collapsed = macros.CollapseUrlMacros(text);
    EXPECT_EQ(macros.ExpandUrlMacros(collapsed), text) << collapsed;
  }
  EXPECT_EQ(macros.CollapseUrlMacros("/opt/vk\\User\\u1\\x.kvp"), "[VESKA.INSTALLFOLDER]\\[VESKA.USER]\\x.kvp");
  EXPECT_EQ(macros.CollapseUrlMacros("http://html.broker.example:8080/a"), "http://[VESKA.HTMLSERVER]/a");
}

TEST(UrlMacros, EmptyServerTextsAreNotCollapsed) {
  World w;
  w.htmlServer.clear();
  w.installFolder.clear();
  CUrlMacros macros(SourcesOf(w), Settings());
  EXPECT_EQ(macros.CollapseUrlMacros("abc"), "abc");
}

TEST(UrlMacros, CheckNumberCountsBytesAsSigned) {
  struct Row {
    std::string text;
    long long multiplier, addend, modulus, expected;
  };
  const std::vector<Row> rows = {
      {"", 31, 7, 97, 0},
      {"A", 31, 7, 97, (65 + 7) % 97},
      {"AB", 31, 7, 97, (((65 + 7) * 31) % 97 + 66 + 7) % 97},
      {"\xE4", 31, 0, 1000, -28},  // 0xE4 counts as -28
      {"x", 5, 3, 0, 0},            // no modulus configured: no number
  };
  for (const Row& r : rows) EXPECT_EQ(CUrlMacros::CheckNumber(r.text, r.multiplier, r.addend, r.modulus), r.expected) << r.text;
}

TEST(UrlMacros, AppInfoNamesAreCaseSensitive) {
  World w;
  CUrlMacros macros(SourcesOf(w), Settings());
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"APPVERSION", "1.0.0.7"}, {"appversion", ""},  {"DDESERVERNAME", "VKDDE"},
      {"UserPath", "/opt/vk/User/u1"}, {"UserDataPath", "/opt/vk/User/u1/Data"}, {"APPID", "VK01"},
      {"appid", ""}, {"InstallFolder", "/opt/vk"}, {"APPLANG", "zh-TW"}, {"", ""}, {"Other", ""},
  };
  for (const auto& [name, value] : rows) EXPECT_EQ(macros.GetAppInfo(name), value) << name;
}

TEST(UrlMacros, RcFileMacroIsStripped) {
  EXPECT_EQ(CUrlMacros::StripRcFileMacro("[VESKA.RCFILE]\\Page\\a.kvp"), "Page\\a.kvp");
  EXPECT_EQ(CUrlMacros::StripRcFileMacro("/opt/vk/Page/a.kvp"), "");
  EXPECT_EQ(CUrlMacros::StripRcFileMacro("x[VESKA.RCFILE]\\a"), "");
}

TEST(UrlMacros, AddressHosts) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"http://Host.Example:81/a", "host.example"}, {"https://u:p@h.example/x", "h.example"},
      {"http://h.example?x=1", "h.example"},        {"host.example:80/path", "host.example"},
      {"C:\\dir\\file", ""},                         {"", ""},
  };
  for (const auto& [address, host] : rows) EXPECT_EQ(CUrlMacros::AddressHost(address), host) << address;
}

TEST(UrlMacros, SettingsComeFromKvIni) {
  TempFolder temp("urlmacros_ini");
  const std::string folder = temp.Path();
  std::string ini = folder + "/kv.ini";
  {
    std::ofstream out(ini);
    out << "[App]\nLang=0\n[Web]\nBrokerId=1234\nKeyMultiplier=17\nKeyAddend=5\nKeyModulus=9973\n"
           "PartnerHost=p.example\nTrustedHosts= a.example , b.example,,\n";
  }
  UrlMacroSettings s = ReadUrlMacroSettings(ini);
  EXPECT_EQ(s.brokerId, "1234");
  EXPECT_EQ(s.keyMultiplier, 17);
  EXPECT_EQ(s.keyAddend, 5);
  EXPECT_EQ(s.keyModulus, 9973);
  EXPECT_EQ(s.partnerHost, "p.example");
  EXPECT_EQ(s.trustedHosts, (std::vector<std::string>{"a.example", "b.example"}));

  UrlMacroSettings none = ReadUrlMacroSettings(folder + "/missing.ini");
  EXPECT_TRUE(none.brokerId.empty());
  EXPECT_EQ(none.keyModulus, 0);
  EXPECT_TRUE(none.trustedHosts.empty());
}

}  // namespace

namespace {

TEST(UrlMacros, PageFilesGiveTheirLinks) {
  World w;
  CUrlMacros macros(SourcesOf(w), Settings());
  TempFolder temp("pagefiles");
  const std::string folder = temp.Path();
  struct Row {
    const char* file;
    const char* content;  // null: no file
    BOOL result;
    std::string link;
    DWORD error;
  };
  const std::vector<Row> rows = {
      {"page.kvp", "<Page><Pane/></Page>", TRUE, "page://" + folder + "/page.kvp", 0},
      {"link.kvp", "<Link Version=\"100\"><Param Url=\"http://[VESKA.HTMLSERVER]/a\"/></Link>", TRUE,
       "http://html.broker.example:8080/a", 0},
      {"nolink.kvp", "<Link Version=\"100\"/>", FALSE, "", 35053},
      {"other.kvp", "<Other/>", FALSE, "", 35056},
      {"bad.kvp", "<Page><unclosed></Page>", FALSE, "", 35052},
  };
  for (const Row& r : rows) {
    const std::string path = folder + "/" + r.file;
    std::ofstream(path) << r.content;
    std::string link;
    _kvSetErrCode(0, 0, 0);
    EXPECT_EQ(macros.ResolvePageFile(path, link, "/nowhere/Config"), r.result) << r.file;
    if (r.result) {
      EXPECT_EQ(link, r.link) << r.file;
    } else {
      EXPECT_EQ(_kvGetErrCode(), r.error) << r.file;
    }
  }
  std::string link;
  EXPECT_FALSE(macros.ResolvePageFile(folder + "/missing.kvp", link, ""));
  EXPECT_NE(_kvGetErrCode(), 0u);
}

}  // namespace

namespace {

// The style sheet of HTML pages: the loaded scheme's style text of the shipped colour resource, with the
// font-size macros around the pane's size or the current size. A unit test of the macros: it loads the source
// tree's colour resource itself, as a main frame loads the installation's when it is created.
TEST(UrlMacros, StyleMacrosFillTheColourSetsOwnStyleText) {
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(141));
  CColorSet dark;
  ASSERT_TRUE(dark.LoadScheme(0));
  CColorSet light;
  ASSERT_TRUE(light.LoadScheme(1));
  CFontSize pane;
  pane.SetSize(20);
  auto sheet = [](const char* colours, int large, int normal, int small, int xs, int xxs, int xxxs) {
    return std::string("body{") + colours + ";font-size:" + std::to_string(normal) + "px}small{font-size:" +
           std::to_string(small) + "px}big{font-size:" + std::to_string(large) + "px}.xs{font-size:" +
           std::to_string(xs) + "px}.xxs{font-size:" + std::to_string(xxs) + "px}.xxxs{font-size:" +
           std::to_string(xxxs) + "px}.t10{text-align:center;margin-top:2em;font-size:" + std::to_string(large) + "px}";
  };
  struct Row {
    const char* name;
    const CColorSet* colours;
    const CFontSize* paneFont;
    int currentSize;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"current size", &dark, nullptr, 16, sheet("background:#000000;color:#ffffff", 18, 16, 15, 14, 13, 12)},
      {"pane size wins", &light, &pane, 16, sheet("background:#ffffff;color:#000000", 22, 20, 18, 16, 15, 14)},
      {"smallest size clamps", &dark, nullptr, 10, sheet("background:#000000;color:#ffffff", 11, 10, 10, 10, 10, 10)},
      {"largest size clamps", &light, nullptr, 32, sheet("background:#ffffff;color:#000000", 32, 32, 30, 28, 26, 24)},
  };
  for (const Row& r : rows) {
    std::string out = "left over";
    EXPECT_TRUE(CUrlMacros::ExpandStyleMacros(out, r.paneFont, r.colours, r.currentSize)) << r.name;
    EXPECT_EQ(out, r.expected) << r.name;
  }
  // Without a colour set there is no style sheet and the caller's text stays.
  std::string out = "left over";
  EXPECT_FALSE(CUrlMacros::ExpandStyleMacros(out, &pane, nullptr, 16));
  EXPECT_EQ(out, "left over");
}

}  // namespace
