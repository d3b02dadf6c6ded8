// The frame manager's data services: user-data copies, per-user registry copies, the page-map address.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameDataUtil.h"
#include "app/UrlMacros.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "platform/core/FileSystem.h"
#include "platform/core/RegistryStore.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class FrameDataUtilTest : public ::testing::Test {
 protected:
  void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  static std::string Read(const fs::path& path) {
    std::string content;
    return ReadFileContent(path.string(), &content) ? content : "<missing>";
  }
  TempFolder temp_{"framedata"};  // removed with what the test left in it
  const fs::path root_ = temp_.Path();
};

TEST_F(FrameDataUtilTest, CopiesTheListedDataOneWayOrTheOther) {
  struct Row {
    bool firstToSecond;
    const char* from;
    const char* to;
  };
  const std::vector<Row> rows = {{true, "A", "B"}, {false, "B", "A"}};
  for (const Row& r : rows) {
    fs::remove_all(root_ / "A");
    fs::remove_all(root_ / "B");
    const fs::path from = root_ / r.from;
    const fs::path to = root_ / r.to;
    Write(from / "Page" / "p1.kvp", "page");
    Write(from / "Plugin" / "sub" / "x.dat", "plugin");
    Write(from / "Data" / "SysParam.xml", "new params");
    Write(from / "Data" / "Unlisted.xml", "unlisted");
    Write(from / "Other" / "o.txt", "other");
    Write(to / "Data" / "SysParam.xml", "old params");
    CFrameDataUtil::CopyUserData((root_ / "A").string(), (root_ / "B").string(), r.firstToSecond);
    EXPECT_EQ(Read(to / "Page" / "p1.kvp"), "page");
    EXPECT_EQ(Read(to / "Plugin" / "sub" / "x.dat"), "plugin");
    EXPECT_EQ(Read(to / "Data" / "SysParam.xml"), "new params");  // replaced without asking
    EXPECT_EQ(Read(to / "Data" / "Unlisted.xml"), "<missing>");
    EXPECT_EQ(Read(to / "Other" / "o.txt"), "<missing>");
    EXPECT_EQ(Read(from / "Data" / "SysParam.xml"), "new params");  // the source stays
  }
}

TEST_F(FrameDataUtilTest, SameFolderCopiesNothing) {
  Write(root_ / "A" / "Data" / "SysParam.xml", "x");
  const std::string a = (root_ / "A").string();
  CFrameDataUtil::CopyUserData(a, a, true);
  EXPECT_FALSE(fs::exists(root_ / "A" / "Page"));
  EXPECT_EQ(Read(root_ / "A" / "Data" / "SysParam.xml"), "x");
  // A missing source copies nothing but leaves the target's Data folder.
  CFrameDataUtil::CopyUserData((root_ / "none").string(), (root_ / "C").string(), true);
  EXPECT_TRUE(fs::is_directory(root_ / "C" / "Data"));
  EXPECT_TRUE(fs::is_empty(root_ / "C" / "Data"));
}

TEST_F(FrameDataUtilTest, FrameSettingsMoveToAndFromTheUserCopy) {
  CRegistryStore store((root_ / "HKCU.reg").string());
  const std::string frame = "Software\\Veska\\Frame0";
  store.SetValue(frame + "\\Setting", "Width", RegValue::Dword(800));
  store.SetValue(frame + "\\Setting\\Bar", "Shown", RegValue::Text("1"));

  // To the user copy: copied, the source removed.
  CFrameDataUtil::CopyFrameSettings(store, {frame}, "u1", true);
  EXPECT_FALSE(store.KeyExists(frame + "\\Setting"));
  EXPECT_EQ(store.GetValue(frame + "\\u1-Setting", "Width"), RegValue::Dword(800));
  EXPECT_EQ(store.GetValue(frame + "\\u1-Setting\\Bar", "Shown"), RegValue::Text("1"));

  // Back while "<key>\Setting" holds values: nothing changes.
  store.SetValue(frame + "\\Setting", "Width", RegValue::Dword(1024));
  CFrameDataUtil::CopyFrameSettings(store, {frame}, "u1", false);
  EXPECT_EQ(store.GetValue(frame + "\\Setting", "Width"), RegValue::Dword(1024));
  EXPECT_FALSE(store.KeyExists(frame + "\\Setting\\Bar"));

  // Back into an empty key: copied, the user copy kept.
  store.DeleteTree(frame + "\\Setting");
  CFrameDataUtil::CopyFrameSettings(store, {frame}, "u1", false);
  EXPECT_EQ(store.GetValue(frame + "\\Setting", "Width"), RegValue::Dword(800));
  EXPECT_TRUE(store.KeyExists(frame + "\\u1-Setting"));
  // The copy was saved.
  CRegistryStore reread((root_ / "HKCU.reg").string());
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.GetValue(frame + "\\Setting\\Bar", "Shown"), RegValue::Text("1"));
}

TEST_F(FrameDataUtilTest, PageMapAddress) {
  UrlMacroSources sources;
  sources.htmlServer = [] { return std::string("html.example"); };
  CUrlMacros macros(sources, UrlMacroSettings{});
  EXPECT_EQ(CFrameDataUtil::PageMapUrl(macros, "X1", "D", "F"),
            "http://html.example/z/xz/pagemapjsonzr.xwnhtm?App=X1&sFilter=D&sFeatures=F");
}

TEST_F(FrameDataUtilTest, QuoteGridSet) {
  CFrameDataUtil util;
  int a = 0, b = 0;
  util.RegisterQuoteGrid(&a);
  util.RegisterQuoteGrid(&b);
  util.RegisterQuoteGrid(&a);
  EXPECT_EQ(util.QuoteGridCount(), 2u);
  util.UnregisterQuoteGrid(&a);
  util.UnregisterQuoteGrid(&a);
  EXPECT_EQ(util.QuoteGridCount(), 1u);
}

// The colour dialogs store the user's table text in the system parameters; every main frame's colour set then
// reloads the one table that changed, and only that one.
TEST_F(FrameDataUtilTest, EveryFramesColourSetReloadsOneTable) {
  struct Restore {
    ~Restore() {
      g_pSysParam->SetFieldColorText("");
      g_pSysParam->SetSymbolColorText("");
    }
  } restore;
  const std::vector<UINT> before = {7, 7};
  CColorSet first, second;
  for (CColorSet* set : {&first, &second}) {
    set->SetFieldRuleTable(before);
    set->SetSymbolColorTable(before);
  }
  const std::vector<CColorSet*> frames = {&first, nullptr, &second};  // the middle frame has no colour set

  g_pSysParam->SetFieldColorText("3,1,4294967295,255");
  g_pSysParam->SetSymbolColorText("2,16711680,65280");
  CFrameDataUtil::ReloadFieldColors(frames);
  for (CColorSet* set : {&first, &second}) {
    EXPECT_EQ(set->GetFieldRuleTable(), (std::vector<UINT>{1, 4294967295u, 255}));
    EXPECT_EQ(set->GetSymbolColorTable(), before);
  }
  CFrameDataUtil::ReloadSymbolColors(frames);
  for (CColorSet* set : {&first, &second}) EXPECT_EQ(set->GetSymbolColorTable(), (std::vector<UINT>{16711680, 65280}));

  // An emptied text empties the table.
  g_pSysParam->SetFieldColorText("");
  CFrameDataUtil::ReloadFieldColors(frames);
  EXPECT_TRUE(first.GetFieldRuleTable().empty());
  EXPECT_TRUE(second.GetFieldRuleTable().empty());
  CFrameDataUtil::ReloadFieldColors({});  // no frames: nothing to do
}

TEST_F(FrameDataUtilTest, BookmarkGroupsAreSavedBelowEveryFramesKey) {
  const std::string file = (root_ / "Config" / "HKCU.reg").string();
  CreateFolderTree((root_ / "Config").string());
  const std::string user = "Software\\Veska\\Terminal\\TEST";
  {
    CRegistryStore store(file);
    ASSERT_TRUE(store.Load());
    store.SetValue(user + "\\1\\BMBar", "LastGroup", RegValue::Dword(9));  // replaced
    store.SetValue(user + "\\1\\BMBar", "Layout", RegValue::Text("a;b"));  // kept
    ASSERT_TRUE(store.Save());
  }
  struct Row {
    std::string key;
    std::optional<int> group;
    DWORD stored;
  };
  const std::vector<Row> rows = {
      {user + "\\0", 3, 3},
      {user + "\\1", std::nullopt, 0xFFFFFFFFu},  // no bookmark bar: -1
      {user + "\\2-Simple", 0, 0},
  };
  std::vector<FrameBookmarkState> frames;
  for (const Row& r : rows) frames.push_back({r.key, r.group});
  // Frames are written in order: a later frame on the same key wins.
  frames.push_back({user + "\\0", 4});
  {
    CRegistryStore store(file);
    ASSERT_TRUE(store.Load());
    EXPECT_TRUE(CFrameDataUtil::SaveBookmarkGroups(store, frames));
  }
  CRegistryStore reread(file);
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.GetValue(user + "\\0\\BMBar", "LastGroup"), RegValue::Dword(4));
  for (size_t i = 1; i < rows.size(); ++i)
    EXPECT_EQ(reread.GetValue(rows[i].key + "\\BMBar", "LastGroup"), RegValue::Dword(rows[i].stored)) << rows[i].key;
  EXPECT_EQ(reread.GetValue(user + "\\1\\BMBar", "Layout"), RegValue::Text("a;b"));
}

TEST_F(FrameDataUtilTest, BookmarkGroupSaveReportsWhatItCouldNotWrite) {
  // A frame without a settings key is skipped; the others are still written.
  const std::string file = (root_ / "HKCU.reg").string();
  {
    CRegistryStore store(file);
    EXPECT_FALSE(CFrameDataUtil::SaveBookmarkGroups(store, {{"", 1}, {"Software\\F\\0", 2}}));
  }
  CRegistryStore reread(file);
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.GetValue("Software\\F\\0\\BMBar", "LastGroup"), RegValue::Dword(2));

  // A registry file that cannot be written: reported, the value kept in memory for a later save.
  Write(root_ / "blocker", "a file, not a folder");
  CRegistryStore blocked((root_ / "blocker" / "HKCU.reg").string());
  EXPECT_FALSE(CFrameDataUtil::SaveBookmarkGroups(blocked, {{"Software\\F\\0", 5}}));
  EXPECT_EQ(blocked.GetValue("Software\\F\\0\\BMBar", "LastGroup"), RegValue::Dword(5));
  EXPECT_TRUE(blocked.HasUnsavedChanges());
}

}  // namespace
