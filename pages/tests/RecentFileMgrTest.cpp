// The main frame's recent-file list on a real install tree and registry: recorded page documents are copied into
// the user's recent folder under their title as one file name, the list keeps one entry per file title with the
// newest on top, the registry form moves between user folders, the folder keeps about a hundred copies, and the
// File menu's placeholder turns into the numbered entries.
#include <utime.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/AppRegConfig.h"
#include "pages/tests/DocTestSupport.h"
#include "platform/ui/Menu.h"
#include "testsupport/ScopedRegistry.h"
#include "util/PageURL.h"

namespace recentfiles_test {

namespace fs = std::filesystem;

constexpr UINT kFirst = CRecentFileMgr::kFirstCommand;

class RecentFileMgrTest : public DocTestBase {
 protected:
  void SetUp() override {
    DocTestBase::SetUp();
    CConfig::SetUserID("");
    ASSERT_TRUE(recent.SetMaxCount(8));
  }
  void TearDown() override {
    CConfig::SetUserID("");
    DocTestBase::TearDown();
  }
  // A saved page document titled so (its file lies in the test folder, not in the recent folder).
  std::unique_ptr<CkvDoc> Page(const std::string& title) {
    auto doc = std::make_unique<CkvDoc>();
    EXPECT_TRUE(doc->OnNewDocument());
    doc->GetActivePageData()->SetName(title);
    CPageURL url;
    EXPECT_TRUE(url.Parse("page://" + dir_.Path() + "/pages/" + std::to_string(++pages) + ".kvp"));
    doc->SetPageURL(url);
    doc->SetTitle(title);
    return doc;
  }
  static std::vector<std::string> Entries(const CRecentFileMgr& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i) out.push_back(CRecentFileMgr::FileTitleOf(list.GetAt(i)));
    return out;
  }

  CRecentFileMgr recent;
  int pages = 0;
};

TEST_F(RecentFileMgrTest, ARecordedPageIsCopiedUnderItsTitleAndListedOnceOnTop) {
  const std::string folder = CConfig::GetRecentPath();
  auto alpha = Page("Alpha");
  ASSERT_TRUE(recent.AddDocument(*alpha));
  EXPECT_EQ(recent.GetAt(0), folder + "/Alpha.kvp");
  // The copy holds the page set as it was: it opens again with its page.
  CkvDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument("page://" + recent.GetAt(0)));
  EXPECT_EQ(PageName(reopened), "Alpha");

  for (const char* title : {"B", "C", "alpha"}) {
    auto doc = Page(title);
    ASSERT_TRUE(recent.AddDocument(*doc)) << title;
  }
  // The same file title (without case) is one entry, moved to the top.
  EXPECT_EQ(Entries(recent), (std::vector<std::string>{"alpha", "C", "B"}));
  // A full list of eight drops its eighth entry for a new one.
  for (const char* title : {"D", "E", "F", "G", "H"}) {
    auto doc = Page(title);
    ASSERT_TRUE(recent.AddDocument(*doc));
  }
  EXPECT_EQ(Entries(recent), (std::vector<std::string>{"H", "G", "F", "E", "D", "alpha", "C", "B"}));
  auto last = Page("I");
  ASSERT_TRUE(recent.AddDocument(*last));
  EXPECT_EQ(Entries(recent), (std::vector<std::string>{"I", "H", "G", "F", "E", "D", "alpha", "C"}));
}

// The title is the user's text: it names one file of the recent folder, never a path out of it.
TEST_F(RecentFileMgrTest, ATitleNamesOneFileInTheRecentFolderOrNothing) {
  const std::string folder = CConfig::GetRecentPath();
  struct Case {
    const char* title;
    const char* file;  // nullptr: not recorded
  };
  const Case cases[] = {
      {"../../Escape", ".._.._Escape.kvp"},
      {"/etc/passwd", "_etc_passwd.kvp"},
      {"a\\b", "a_b.kvp"},
      {"line\nbreak", "line_break.kvp"},
      {"10:30", "10_30.kvp"},
      {"..", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto doc = Page(c.title);
    recent.Clear();
    if (c.file == nullptr) {
      EXPECT_FALSE(recent.AddDocument(*doc));
      EXPECT_EQ(recent.GetCount(), 0);
      continue;
    }
    ASSERT_TRUE(recent.AddDocument(*doc));
    EXPECT_EQ(recent.GetAt(0), folder + "/" + c.file);
    EXPECT_TRUE(fs::exists(folder + "/" + c.file));
  }
  // Nothing was written outside the recent folder.
  EXPECT_FALSE(fs::exists(dir_.Path() + "/Escape.kvp"));
  EXPECT_FALSE(fs::exists(fs::path(folder).parent_path().parent_path() / "Escape.kvp"));
}

TEST_F(RecentFileMgrTest, UntitledPagesAndWebPagesAreNotKept) {
  CkvDoc untitled;
  ASSERT_TRUE(untitled.OnNewDocument());
  untitled.SetTitle("Untitled 1");
  EXPECT_FALSE(recent.AddDocument(untitled));
  auto web = Page(LoadString(40000));
  EXPECT_FALSE(recent.AddDocument(*web));
  EXPECT_EQ(recent.GetCount(), 0);
  EXPECT_FALSE(fs::exists(CConfig::GetRecentPath() + "/" + LoadString(40000) + ".kvp"));
}

TEST_F(RecentFileMgrTest, OneRecordDeletesTheTwoLeastRecentlyUsedOfMoreThanAHundredCopies) {
  const std::string folder = CConfig::GetRecentPath();
  ASSERT_TRUE(CreateFolderTree(folder));
  for (int i = 0; i < 103; ++i) {
    const std::string path = folder + "/old" + std::to_string(i) + ".kvp";
    WriteFile(path, "x");
    // Copy 50 is the least recently used, then 7; the others in order.
    const long when = i == 50 ? 1000 : i == 7 ? 2000 : 10000 + i;
    struct utimbuf times {when, when};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
  }
  auto doc = Page("New");
  ASSERT_TRUE(recent.AddDocument(*doc));
  EXPECT_EQ(FindFiles(folder, "*.kvp").size(), 102u) << "104 copies less two";
  EXPECT_FALSE(fs::exists(folder + "/old50.kvp"));
  EXPECT_FALSE(fs::exists(folder + "/old7.kvp"));
  EXPECT_TRUE(fs::exists(folder + "/New.kvp"));
  // The next record takes the folder from 103 to 101.
  auto next = Page("Next");
  ASSERT_TRUE(recent.AddDocument(*next));
  EXPECT_EQ(FindFiles(folder, "*.kvp").size(), 101u);
}

TEST_F(RecentFileMgrTest, TheRegistryKeepsTheUserPartSoAnEntryMovesToTheCurrentUsersFolder) {
  ScopedRegistry registry("recentfiles");
  CAppRegConfig config;
  ASSERT_TRUE(config.Open(1));
  ASSERT_TRUE(CConfig::SetUserID("A"));
  const std::string inA = CConfig::GetRecentPath() + "/Page.kvp";
  recent.PutFirst(inA);
  recent.PutFirst(CConfig::GetRecentPath() + "/Other.kvp");
  recent.Save(config, "Setting");
  EXPECT_EQ(config.RegConfigLoadInt("Setting", "Count", 0), 2);
  const std::string stored = config.RegConfigLoadString("Setting", "Recent1", "");
  EXPECT_NE(stored.find("/[VESKA.USER]/Recent/Page.kvp"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("/A/"), std::string::npos) << stored;

  ASSERT_TRUE(CConfig::SetUserID("B"));
  CRecentFileMgr loaded;
  ASSERT_TRUE(loaded.SetMaxCount(8));
  loaded.Load(config, "Setting");
  EXPECT_EQ(loaded.GetCount(), 2);
  EXPECT_EQ(loaded.GetAt(1), CConfig::GetRecentPath() + "/Page.kvp");
  EXPECT_NE(loaded.GetAt(1), inA);
  // A list of one slot reads only the first entry; a section without values gives an empty list.
  CRecentFileMgr one;
  ASSERT_TRUE(one.SetMaxCount(1));
  one.Load(config, "Setting");
  EXPECT_EQ(Entries(one), std::vector<std::string>{"Other"});
  CRecentFileMgr none;
  ASSERT_TRUE(none.SetMaxCount(8));
  none.Load(config, "Nothing");
  EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(RecentFileMgrTest, AfterTheUsersFolderMovesTheListNamesTheNewFoldersCopiesOnly) {
  // The shared user folder and an account's folder inside it, as a login moves the user.
  const std::string shared = dir_.Path() + "/User";
  const std::string account = shared + "/A1";
  for (const char* name : {"Kept", "Lost"}) WriteFile(shared + "/Recent/" + name + ".kvp", "x");
  WriteFile(account + "/Recent/Kept.kvp", "x");
  WriteFile(account + "/Recent/Own.kvp", "x");
  recent.PutFirst("/elsewhere/Other.kvp");
  recent.PutFirst(account + "/Recent/Own.kvp");
  recent.PutFirst(shared + "/Recent/Lost.kvp");
  recent.PutFirst("module://9");
  recent.PutFirst(shared + "/Recent/Kept.kvp");
  recent.FollowFolder(shared, account);
  const std::vector<std::string> expected = {account + "/Recent/Kept.kvp", "module://9",
                                             account + "/Recent/Own.kvp", "/elsewhere/Other.kvp"};
  ASSERT_EQ(recent.GetCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < recent.GetCount(); ++i) EXPECT_EQ(recent.GetAt(i), expected[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(recent.GetAt(static_cast<int>(expected.size())), "") << "the slot of the dropped entry is free";
  EXPECT_EQ(recent.GetMaxCount(), 8);
}

TEST_F(RecentFileMgrTest, TheListHasAtMostNineSlotsAndRemovesByTextButNeverALink) {
  const struct {
    int asked;
    int slots;
  } sizes[] = {{-1, 9}, {0, 0}, {1, 1}, {8, 8}, {9, 9}, {40, 9}};
  for (const auto& s : sizes) {
    CRecentFileMgr list;
    ASSERT_TRUE(list.SetMaxCount(s.asked));
    EXPECT_EQ(list.GetMaxCount(), s.slots) << s.asked;
  }
  recent.PutFirst("/r/c.kvp");
  recent.PutFirst("/r/b.kvp");
  recent.PutFirst("module://9");
  recent.PutFirst("/r/a.kvp");
  EXPECT_FALSE(recent.Remove("module://9"));
  EXPECT_FALSE(recent.Remove(""));
  EXPECT_TRUE(recent.Remove("/R/B.KVP"));
  EXPECT_EQ(recent.GetCount(), 3);
  EXPECT_EQ(recent.GetAt(1), "module://9");
  EXPECT_EQ(recent.GetAt(2), "/r/c.kvp");
  recent.RemoveAt(1);
  EXPECT_EQ(Entries(recent), (std::vector<std::string>{"a", "c"}));
  recent.RemoveAt(7);
  recent.RemoveAt(-1);
  EXPECT_EQ(recent.GetCount(), 2);
  EXPECT_EQ(recent.GetAt(2), "");
}

TEST_F(RecentFileMgrTest, TheMenusPlaceholderBecomesTheNumberedEntries) {
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 6001, "New");
  menu.AppendMenu(MF_STRING, kFirst, "Recent pages");
  menu.AppendMenu(MF_STRING, 57665, "Exit");
  auto texts = [&menu] {
    std::vector<std::string> out;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      out.push_back(std::to_string(menu.GetMenuItemID(i)) + " " + menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    return out;
  };
  recent.PutFirst("/r/Q&A.kvp");
  recent.PutFirst("/r/Ticks.kvp");
  ASSERT_TRUE(recent.FillMenu(menu, TRUE));
  EXPECT_EQ(texts(), (std::vector<std::string>{"6001 New", "57616 &1 Ticks", "57617 &2 Q&&A", "57665 Exit"}));
  EXPECT_EQ(menu.GetMenuState(kFirst + 1, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // A later fill replaces the earlier items; before the program has started they are greyed.
  recent.RemoveAt(1);
  ASSERT_TRUE(recent.FillMenu(menu, FALSE));
  EXPECT_EQ(texts(), (std::vector<std::string>{"6001 New", "57616 &1 Ticks", "57665 Exit"}));
  EXPECT_NE(menu.GetMenuState(kFirst, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // No entry: the placeholder shows its own caption, greyed, also through the update.
  recent.Clear();
  ASSERT_TRUE(recent.FillMenu(menu, TRUE));
  EXPECT_EQ(texts(), (std::vector<std::string>{"6001 New", "57616 Recent pages", "57665 Exit"}));
  EXPECT_NE(menu.GetMenuState(kFirst, MF_BYCOMMAND) & MF_GRAYED, 0u);
  CCmdUI ui;
  ui.m_nID = kFirst;
  recent.UpdateItemCaption(ui);
  EXPECT_FALSE(ui.m_enabled);
  EXPECT_EQ(ui.m_text, "Recent pages");
  // A full list of nine numbers its entries 1 to 9.
  CRecentFileMgr nine;
  ASSERT_TRUE(nine.SetMaxCount(9));
  for (int i = 9; i >= 1; --i) nine.PutFirst("/r/p" + std::to_string(i) + ".kvp");
  ASSERT_TRUE(nine.FillMenu(menu, TRUE));
  EXPECT_EQ(menu.GetMenuString(kFirst + 8, MF_BYCOMMAND), "&9 p9");
  CMenu other;
  other.CreatePopupMenu();
  other.AppendMenu(MF_STRING, 6001, "New");
  EXPECT_FALSE(recent.FillMenu(other, TRUE));
}

}  // namespace recentfiles_test
