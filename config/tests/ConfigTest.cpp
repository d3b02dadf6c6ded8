/*
 * Exercises the process-wide settings in CConfig, the resource lookup LoadRcData and the keyed
 * store CAppRegConfig against real files in a temporary folder. The settings are static and
 * outlive a test, so SetUp gives them known values before each body runs and TearDown takes the
 * folders and handlers away again. Page and report contents pass through handlers, which lets the
 * tests supply small lambdas for the models and check how CConfig loads, saves and falls back
 * around them.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include <pugixml.hpp>

#include "config/AppRegConfig.h"
#include "config/Config.h"
#include "config/ConfigConstants.h"
#include "config/RcData.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsTestSwitch.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

namespace {

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDataFolder(dir_.Path());
    SetRegistryFolder(dir_ / "Config");
    // A fatal failure in SetUp makes gtest skip the test body, so no test works on a folder that
    // was not accepted.
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.Path()));
    CConfig::SetUserID("");
    CConfig::SetResourceModule(dir_ / "res");
    CConfig::SetLanguage("TW");
    CConfig::SetModuleFileName("kv.exe");
  }
  void TearDown() override {
    // Handlers installed by a test capture objects local to its body, which are gone by the time
    // TearDown runs. Empty handlers replace them so that nothing can call into dead objects.
    CConfig::SetDefaultPageHandler({});
    CConfig::SetMatchReportHandler({});
    CConfig::SetResourceModule("");
    SetRegistryFolder("");
    SetDataFolder("");
  }
  // Destroyed with the fixture, after TearDown has already pointed the data and registry folders
  // elsewhere.
  TempFolder dir_;
};

// The folder is dropped, the text up to the first dot is upper-cased, and the whole name "kv" in
// either case maps to VESKA. So "/opt/x/abc.def.exe" gives "abc" and then ABC.XML, while "kvx.exe"
// shows that a mere "kv" prefix does not trigger the mapping.
TEST_F(ConfigTest, AppXmlNameFollowsTheExecutable) {
  struct Case {
    const char* exe;
    const char* xml;
  };
  for (const Case& c : {Case{"kv.exe", "VESKA.XML"}, Case{"/opt/x/abc.def.exe", "ABC.XML"}, Case{"Kv", "VESKA.XML"},
                        Case{"veskavelt", "VESKAVELT.XML"}, Case{"kvx.exe", "KVX.XML"}}) {
    CConfig::SetModuleFileName(c.exe);
    EXPECT_EQ(CConfig::GetAppXmlName(), c.xml) << c.exe;
  }
}

// Both copies exist and differ in From, so the attribute tells which one was read. "CN" takes the
// resource even though the file is present; "TW" and an empty language take the file.
TEST_F(ConfigTest, LanguageDecidesWhichCopyOfTheAppXmlWins) {
  WriteWholeFile(dir_ / "VESKA.XML", "<Configuration From='file'/>");
  WriteWholeFile(dir_ / "res/rcdata/VESKA.XML", "<Configuration From='resource'/>");
  struct Case {
    const char* lang;
    const char* from;
  };
  for (const Case& c : {Case{"CN", "resource"}, Case{"TW", "file"}, Case{"", "file"}}) {
    CConfig::SetLanguage(c.lang);
    pugi::xml_document doc;
    ASSERT_TRUE(CConfig::LoadAppXml(doc)) << c.lang;
    EXPECT_STREQ(doc.document_element().attribute("From").value(), c.from) << c.lang;
  }
}

// The mismatched tags make the parse fail. The resource is stored under a lower-case name, so the
// fallback also depends on a lookup that ignores case.
TEST_F(ConfigTest, CorruptAppXmlIsDeletedAndTheResourceServes) {
  WriteWholeFile(dir_ / "VESKA.XML", "<Configuration><unclosed></Configuration>");
  WriteWholeFile(dir_ / "res/rcdata/veska.xml", "<Configuration From='resource'/>");
  pugi::xml_document doc;
  ASSERT_TRUE(CConfig::LoadAppXml(doc));
  EXPECT_STREQ(doc.document_element().attribute("From").value(), "resource");
  EXPECT_FALSE(PathExists(dir_ / "VESKA.XML"));
  // Neither copy: FALSE and an empty document.
  std::filesystem::remove(dir_ / "res/rcdata/veska.xml");
  // The document still holds the resource from the load above, so the next check proves that a
  // failed load empties it.
  EXPECT_FALSE(CConfig::LoadAppXml(doc));
  EXPECT_FALSE(doc.document_element());
}

TEST_F(ConfigTest, Big5DeclaredAppXmlReadsAsUtf8) {
  // "\xa4\xa4" is the Big5 form of U+4E2D.
  WriteWholeFile(dir_ / "VESKA.XML", "<?xml version='1.0' encoding='big5'?><Configuration Name='\xa4\xa4'/>");
  pugi::xml_document doc;
  ASSERT_TRUE(CConfig::LoadAppXml(doc));
  // These three bytes are U+4E2D in UTF-8. pugixml has no Big5 decoder, so the bytes must be
  // converted before they are parsed.
  EXPECT_STREQ(doc.document_element().attribute("Name").value(), "\xe4\xb8\xad");
}

// A resource module is a folder with one subfolder per type, and an item is a file in it.
// "menu.xml" finds MENU.XML because case is ignored.
TEST_F(ConfigTest, RawDataItemsAreFoundByTypeAndName) {
  WriteWholeFile(dir_ / "res/rcdata/MENU.XML", "<a/>");
  WriteWholeFile(dir_ / "res/bitmap/ONLYBMP", "bytes");
  WriteWholeFile(dir_ / "res/rcdata/EMPTY", "");
  std::string bytes;
  EXPECT_TRUE(LoadRcData(dir_ / "res", "menu.xml", bytes));
  EXPECT_EQ(bytes, "<a/>");
  // Each name fails for its own reason: an item of another type, an item without bytes, no item, a
  // path leading out of rcdata, and a wildcard. The buffer still holds "<a/>" at the first of
  // them, so it must be emptied on failure.
  for (const char* name : {"ONLYBMP", "EMPTY", "MISSING", "../bitmap/ONLYBMP", "*"}) {
    EXPECT_FALSE(LoadRcData(dir_ / "res", name, bytes)) << name;
    EXPECT_TRUE(bytes.empty()) << name;
  }
  EXPECT_FALSE(LoadRcData("", "MENU.XML", bytes));
}

// TRUE asks for the logged-in user's part and FALSE for the shared one. Without a user both name
// the same folder, and the ID form with a leading backslash becomes empty so that it can be joined
// into a path. The system page folder does not depend on the user.
TEST_F(ConfigTest, PerUserPathsFollowTheUserFolder) {
  EXPECT_EQ(CConfig::GetUserPath(TRUE), CConfig::GetUserRoot());
  EXPECT_EQ(CConfig::GetUserID(TRUE), "");
  EXPECT_EQ(CConfig::GetMiniModePath(), "\\User\\Data\\minimode.xml");
  EXPECT_EQ(CConfig::GetUserRoot(), dir_ / "User");

  ASSERT_TRUE(CConfig::SetUserID("A123"));
  EXPECT_EQ(CConfig::GetUserID(TRUE), "\\A123");
  EXPECT_EQ(CConfig::GetUserPath(TRUE), dir_ / "User/A123");
  EXPECT_EQ(CConfig::GetUserPath(FALSE), dir_ / "User");
  EXPECT_EQ(CConfig::GetUserDataPath(), dir_ / "User/A123/Data");
  EXPECT_EQ(CConfig::GetKslPath(), dir_ / "User/A123/Data/Ksl");
  EXPECT_EQ(CConfig::GetPagePath(), dir_ / "User/A123/Page");
  EXPECT_EQ(CConfig::GetFavoritePath(), dir_ / "User/A123/Favorite");
  EXPECT_EQ(CConfig::GetMiniModePath(), "\\User\\A123\\Data\\minimode.xml");
  EXPECT_EQ(CConfig::GetSystemPagePath(), dir_ / "System/Page");
}

TEST_F(ConfigTest, UnsafeUserIdsAreRefused) {
  ASSERT_TRUE(CConfig::SetUserID("good"));
  // The ID becomes a folder name, so dot names, separators, a control character, a colon and a
  // name of 200 characters are refused. A refusal keeps the previous ID.
  for (const std::string& id : {std::string(".."), std::string("."), std::string("a/b"), std::string("..\\x"),
                                std::string("a\nb"), std::string("c:x"), std::string(200, 'x')}) {
    EXPECT_FALSE(CConfig::SetUserID(id)) << id;
    EXPECT_EQ(CConfig::GetUserID(FALSE), "good") << id;
  }
  // Empty is accepted and means no user, which leads back to the shared folder.
  EXPECT_TRUE(CConfig::SetUserID(""));
  EXPECT_EQ(CConfig::GetUserPath(TRUE), CConfig::GetUserRoot());
}

TEST_F(ConfigTest, TemporaryNamesCountUpAndNoneRemainAfterExit) {
  // The run happens in a child process so that its normal exit (static destructors) does the clean-up.
  std::string config = CConfig::GetConfigPath();
  WriteWholeFile(config + "/keep.xml", "<x/>");
  pid_t child = fork();
  // Must precede waitpid: a failed fork returns -1, and waitpid(-1) would wait for any child.
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string names[3];
    // All three names are taken before a file exists, so 0, 1 and 2 must come from a counter and
    // not from a search for unused names.
    for (std::string& name : names) name = CConfig::GetTempFileName();
    // No other test takes a temporary name, so the run's counter starts at 0 here.
    bool counted = true;
    for (int i = 0; i < 3; ++i) {
      counted = counted && names[i] == config + "/" + std::to_string(i) + ".TMP";
      WriteWholeFile(names[i], "temp");
    }
    // This name was never handed out by GetTempFileName, so its removal shows that the clean-up
    // goes by extension too.
    WriteWholeFile(config + "/page.kvp", "kvp");
    // exit, unlike _exit, runs the static destructors, and it keeps the child from returning into
    // gtest. Status 3 reports a wrong name or a missing file.
    exit(counted && PathExists(names[2]) ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(FindFiles(config, "*.TMP").empty());
  EXPECT_TRUE(FindFiles(config, "*.kvp").empty());
  EXPECT_TRUE(PathExists(config + "/keep.xml"));
}

class AppRegConfigTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    // Set before any Open, since the key paths are built from these three parts.
    CRegConfig::SetProgramKey("Maker", "Product", "APP");
  }
};

TEST_F(AppRegConfigTest, KeysFollowTheTable) {
  struct Case {
    int key;
    int variant;
    bool opens;
    const char* path;
  };
  // Keys -2 and -1 name the product key and the application key and ignore the variant, here 7 and
  // 3. Key 5 takes variant 0 as it is and variant 1 with "-Simple"; variant 2 and key -3 are
  // refused.
  for (const Case& c : {Case{-2, 7, true, "Software\\Maker\\Product"}, Case{-1, 3, true, "Software\\Maker\\Product\\APP"},
                        Case{5, 0, true, "Software\\Maker\\Product\\APP\\5"},
                        Case{5, 1, true, "Software\\Maker\\Product\\APP\\5-Simple"}, Case{5, 2, false, ""},
                        Case{-3, 0, false, ""}}) {
    CAppRegConfig config;
    EXPECT_EQ(config.Open(c.key, c.variant), c.opens) << c.key << "," << c.variant;
    if (c.opens) {
      EXPECT_EQ(config.GetAppKeyPath(), c.path) << c.key << "," << c.variant;
    }
  }
  // A refused variant leaves an opened object as it was.
  CAppRegConfig config;
  ASSERT_TRUE(config.Open(3, 0));
  EXPECT_FALSE(config.Open(3, 2));
  EXPECT_EQ(config.GetAppKeyPath(), "Software\\Maker\\Product\\APP\\3");
}

TEST_F(AppRegConfigTest, ValuesRoundTripUnderTheirOwnKey) {
  CAppRegConfig frame;
  ASSERT_TRUE(frame.Open(5, 1));
  EXPECT_TRUE(frame.RegConfigSaveString("BMBar", "Layout", "a;b"));
  EXPECT_TRUE(frame.RegConfigSaveInt("BMBar", "Count", -7));
  // The explicit length keeps the leading zero byte, at which a plain C string would end.
  EXPECT_TRUE(frame.RegConfigSaveBinary("BMBar", "Blob", std::string("\0\1\2", 3)));
  EXPECT_EQ(frame.RegConfigLoadString("BMBar", "Layout", "def"), "a;b");
  EXPECT_EQ(frame.RegConfigLoadInt("BMBar", "Count", 3), -7);
  EXPECT_EQ(frame.RegConfigLoadBinary("BMBar", "Blob", "x"), std::string("\0\1\2", 3));
  EXPECT_EQ(frame.RegConfigLoadString("BMBar", "Missing", "def"), "def");
  EXPECT_EQ(frame.RegConfigLoadInt("BMBar", "Layout", 9), 9);  // a text is not a number
  // The value lives below "<user key>\5-Simple", not on the user key, and the shared forms stay closed.
  CAppRegConfig user;
  ASSERT_TRUE(user.Open(-1));
  EXPECT_EQ(user.RegConfigLoadString("BMBar", "Layout", "none"), "none");
  EXPECT_EQ(user.RegConfigLoadString("5-Simple\\BMBar", "Layout", "none"), "a;b");
  EXPECT_FALSE(frame.IsOpen());
  EXPECT_FALSE(frame.SaveDword("BMBar", "Wrong", 1));
  // A new store over the same folder reads the saved file.
  SetRegistryFolder(dir_ / "Config");
  // frame is not opened again, so an opened object has to survive the change of store.
  EXPECT_EQ(frame.RegConfigLoadInt("BMBar", "Count", 3), -7);
}

// A stand-in for the page model's default mode data: modes with an attribute each.
struct DefaultModes {
  std::map<int, std::string> modes;
  bool resetCalled = false;
  bool failSave = false;

  // The lambdas keep a pointer to this object, so it must stay in place for as long as the handler
  // is installed.
  CConfig::DefaultPageHandler Handler() {
    CConfig::DefaultPageHandler h;
    h.reset = [this] {
      resetCalled = true;
      modes.clear();
      for (int m = 1; m <= 17; ++m) modes[m] = "default";
    };
    h.load = [this](const pugi::xml_node& root, int version) {
      if (version != 100) return false;
      modes.clear();
      for (pugi::xml_node mode : root.children("Mode")) modes[mode.attribute("Index").as_int()] = mode.attribute("V").value();
      // emplace leaves an existing entry alone: with mode 3 saved as "three", only the other
      // sixteen get "default".
      for (int m = 1; m <= 17; ++m) modes.emplace(m, "default");
      return true;
    };
    h.save = [this](pugi::xml_node& root, int version) {
      if (failSave) return false;
      root.append_child("Param").append_attribute("Version") = version;
      for (auto& [index, value] : modes) {
        pugi::xml_node mode = root.append_child("Mode");
        mode.append_attribute("Index") = index;
        mode.append_attribute("V") = value.c_str();
      }
      return true;
    };
    return h;
  }
};

TEST_F(ConfigTest, DefaultPageMissingOrBrokenGivesDefaults) {
  DefaultModes model;
  CConfig::SetDefaultPageHandler(model.Handler());
  EXPECT_TRUE(CConfig::LoadDefaultPage());
  EXPECT_TRUE(model.resetCalled);
  // Cleared so that the second check cannot pass on the first load's reset.
  model.resetCalled = false;
  WriteWholeFile(CConfig::GetDefaultPagePath(), "<Page><Mode");
  EXPECT_TRUE(CConfig::LoadDefaultPage());
  EXPECT_TRUE(model.resetCalled);
  EXPECT_EQ(model.modes.size(), 17u);
}

TEST_F(ConfigTest, DefaultPageSavesAtomicallyAndAnnounces) {
  KVSTestReset();
  DefaultModes model;
  model.modes = {{3, "three"}};
  CConfig::SetXmlDeclaration("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  CConfig::SetDefaultPageHandler(model.Handler());
  ASSERT_TRUE(CConfig::SaveDefaultPage());
  std::string text = ReadWholeFile(CConfig::GetDefaultPagePath());
  // rfind with position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Page>", 0), 0u) << text;
  EXPECT_EQ(text.back(), '\n');
  auto calls = KVSTestGetCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().code, kKvsCallDefaultPageSaved);

  // Loading reads the saved modes and fills the rest.
  model.modes.clear();
  ASSERT_TRUE(CConfig::LoadDefaultPage());
  EXPECT_EQ(model.modes[3], "three");
  EXPECT_EQ(model.modes[4], "default");
  EXPECT_EQ(model.modes.size(), 17u);

  // A save whose document cannot be produced keeps the old file and records the error.
  _kvClearErr();
  // The error slot has just been cleared, so the code read below comes from this save.
  model.failSave = true;
  EXPECT_FALSE(CConfig::SaveDefaultPage());
  EXPECT_EQ(_kvGetErrCode(), kErrDefaultPageSave);
  EXPECT_EQ(ReadWholeFile(CConfig::GetDefaultPagePath()), text);
}

TEST_F(ConfigTest, MatchReportRoundTrip) {
  CConfig::MatchReportHandler handler;
  handler.write = [](pugi::xml_node& root, const std::vector<std::string>& accounts) {
    std::string joined;
    for (const std::string& a : accounts) joined += (joined.empty() ? "" : ",") + a;
    root.append_attribute("BID") = "9A00";
    root.append_attribute("Accounts") = joined.c_str();
    return true;
  };
  handler.read = [](const pugi::xml_node& root, std::string& broker, std::vector<std::string>& accounts) {
    broker = root.attribute("BID").value();
    accounts.clear();
    std::string list = root.attribute("Accounts").value();
    // For "111,222" the first comma is at 3 and gives "111"; the next search starts at 4, takes
    // the end 7 as its comma and gives "222"; start is then 8 and the loop ends. Empty pieces are
    // skipped.
    for (size_t start = 0; start <= list.size();) {
      size_t comma = list.find(',', start);
      if (comma == std::string::npos) comma = list.size();
      if (comma > start) accounts.push_back(list.substr(start, comma - start));
      start = comma + 1;
    }
    return true;
  };
  CConfig::SetMatchReportHandler(handler);
  std::string broker;
  std::vector<std::string> accounts;
  // Nothing has been saved yet, so there is no report to load.
  EXPECT_FALSE(CConfig::LoadMatchReport(broker, accounts));
  ASSERT_TRUE(CConfig::SaveMatchReport({"111", "222"}));
  ASSERT_TRUE(CConfig::LoadMatchReport(broker, accounts));
  EXPECT_EQ(broker, "9A00");
  EXPECT_EQ(accounts, (std::vector<std::string>{"111", "222"}));
}

}  // namespace
