// The start page of a page workspace from module map 1700, the system parameters and the last-page list, with
// page files on disk in a temporary folder, and the captions the workspace tabs take while a workspace is blank.
#include "frame/WorkspaceHomePage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "frame/MapMgr.h"
#include "testsupport/TempFolder.h"

namespace {

// Holds the stores that the start page is worked out from. A test changes these members and then
// calls Make, whose sources read them.
class WorkspaceHomePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order of adding matters: the first entry is the default page of workspace 0 and the
    // second that of workspace 1. There is none for workspace 2.
    CNode home;
    home.Set("Home", "page://home.kvp");
    CNode market;
    market.Set("Market", "page://market.kvp");
    map_.Add(home);
    map_.Add(market);
    WriteWholeFile(dir_ / "Pages/MyPage.kvp", "<Page/>");
  }
  // The sources hold this fixture's address, so they see later changes to its members, and the
  // object returned must not outlive the fixture.
  CWorkspaceHomePage Make() {
    CWorkspaceHomePage::Sources sources;
    sources.moduleMap = [this](int id, CKVMap& out) {
      // Returning false without touching the output plays a module map that cannot be had.
      if (id != kMapHomePages || !haveMap_) return false;
      out = map_;
      return true;
    };
    sources.sysParam = &param_;
    sources.lastUrls = [this] { return lastUrls_; };
    sources.loadString = [](UINT id) { return id == IDS_PAGE_FILE_EXT_ID ? std::string("kvp") : std::string(); };
    return CWorkspaceHomePage(std::move(sources));
  }
  static constexpr UINT IDS_PAGE_FILE_EXT_ID = 36031;

  TempFolder dir_;
  CKVMap map_;
  bool haveMap_ = true;
  CSysParam param_;
  std::vector<std::string> lastUrls_;
};

TEST_F(WorkspaceHomePageTest, StartPageByHomePageType) {
  // The page file is found whatever case the stored link uses.
  const std::string mine = "page://" + dir_.Path() + "/pages/mypage.KVP";
  // Same folder as the file that exists, but no such file was written, so the default page must be
  // taken instead.
  const std::string gone = "page://" + dir_.Path() + "/pages/gone.kvp";
  struct Row {
    const char* name;
    int key;
    // In these rows 0 asks for the default page, 1 for the last page and 2 for the user's page; 9
    // stands for a value outside these.
    UINT type;
    // Caption and link joined by an at-sign; text without one is all link and gives an empty
    // caption.
    std::string url;
    // Caption and link alternate, two entries for each workspace: workspace 1 reads entries 2 and
    // 3, so a list of two is too short for it.
    std::vector<std::string> last;
    bool haveMap;
    std::string caption;
    std::string link;
  } rows[] = {
      {"default of workspace 0", 0, 0, "", {}, true, "Home", "page://home.kvp"},
      {"default of workspace 1", 1, 0, "", {}, true, "Market", "page://market.kvp"},
      {"no map: nothing", 0, 0, "", {}, false, "", ""},
      {"last page of workspace 1", 1, 1, "", {"a", "page://a", "b", "http://b"}, true, "b", "http://b"},
      {"last page list too short", 1, 1, "", {"a", "page://a"}, true, "Market", "page://market.kvp"},
      {"last page with an empty link", 0, 1, "", {"a", ""}, true, "Home", "page://home.kvp"},
      {"user page with caption", 0, 2, "Mine@" + mine, {}, true, "Mine", mine},
      {"user page without an at-sign", 0, 2, "http://x", {}, true, "", "http://x"},
      {"user page whose file is gone", 1, 2, "Old@" + gone, {}, true, "Market", "page://market.kvp"},
      {"empty user page", 0, 2, "", {}, true, "Home", "page://home.kvp"},
      {"unknown type keeps the default", 0, 9, "X@y", {}, true, "Home", "page://home.kvp"},
  };
  for (const Row& row : rows) {
    param_.SetHomePageType(row.key, row.type);
    param_.SetHomePageUrl(row.key, row.url);
    lastUrls_ = row.last;
    haveMap_ = row.haveMap;
    // A leftover text shows that the call sets the caption in each case, also to empty where there
    // is none.
    std::string caption = "stale";
    EXPECT_EQ(Make().GetWorkspaceHomePage(row.key, caption), row.link) << row.name;
    EXPECT_EQ(caption, row.caption) << row.name;
  }
  std::string caption = "stale";
  // Workspace 2 has no entry in the map, so it gets neither link nor caption, and the stale
  // caption is cleared.
  EXPECT_EQ(Make().GetWorkspaceHomePage(2, caption), "");
  EXPECT_EQ(caption, "");
}

TEST_F(WorkspaceHomePageTest, PageFilesAreFoundWithoutCase) {
  struct Row {
    std::string path;
    bool exists;
  } rows[] = {
      {dir_.Path() + "/Pages/MyPage.kvp", true},
      {dir_.Path() + "/pages/mypage.kvp", true},
      {dir_.Path() + "\\PAGES\\MYPAGE.KVP", true},
      {dir_.Path() + "/pages/other.kvp", false},
      {"", false},
  };
  // The rows cover backslashes as separators as well as differing case; an empty path counts as no
  // file.
  for (const Row& row : rows) EXPECT_EQ(CWorkspaceHomePage::PageFileExists(row.path), row.exists) << row.path;
}

TEST_F(WorkspaceHomePageTest, BlankWorkspacesTakeTheStartPageCaption) {
  param_.SetHomePageType(0, 0);
  param_.SetHomePageType(1, 2);
  // No at-sign, so workspace 1 has a start page but no caption for its tab.
  param_.SetHomePageUrl(1, "http://no-caption");
  struct Row {
    const char* name;
    bool blank0;
    bool blank1;
    // No value means that no caption is given for that workspace, which is not the same as an
    // empty caption.
    std::optional<std::string> caption0;
    std::optional<std::string> caption1;
  } rows[] = {
      {"both blank: workspace 1 has no caption", true, true, "Home", std::nullopt},
      {"workspace 0 shows a page", false, true, std::nullopt, std::nullopt},
      {"nothing blank", false, false, std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    // The callback tells for each workspace key whether it is blank; a workspace that shows a page
    // gets no caption even if its start page has one, as workspace 0 does in the second row.
    const auto captions = Make().RefreshWorkspaceCaptions([&row](int key) { return key == 0 ? row.blank0 : row.blank1; });
    EXPECT_EQ(captions[0], row.caption0) << row.name;
    EXPECT_EQ(captions[1], row.caption1) << row.name;
  }
  // The same workspace with a caption before the at-sign: now its tab gets Research, so the
  // missing caption above came from the stored text and not from the workspace.
  param_.SetHomePageUrl(1, "Research@http://research");
  const auto captions = Make().RefreshWorkspaceCaptions([](int) { return true; });
  EXPECT_EQ(captions[1], std::optional<std::string>("Research"));
}

}  // namespace
