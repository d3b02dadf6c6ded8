// The demo user's page set as the build lays it out in dist/: page number 500 and the page workspaces' start
// page (module map 1700 of both languages' application XML) name the same page file, which opens as two pages:
// four tabbed frames, three of them in one link group, then one frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "app/UrlMacros.h"
#include "config/Config.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "frame/KVMap.h"
#include "frame/MapMgr.h"
#include "pages/PageNoList.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "platform/core/FileSystem.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class DemoPageSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The installation's own string table, as the start-up loads it (a test of the installation's files, without
    // windows).
    ASSERT_TRUE(kvRCFileInitFromFolder((DistFolder() / "res").string(), "TW"));
    SetDataFolder(dir_.Path());
    CFontMgr2::SetUserDefaultSize(16);
    CMultiPageData::SetCheckSanity(TRUE);
  }
  void TearDown() override {
    CFontMgr2::SetUserDefaultSize(0);
    kvRCFileFini();
    SetDataFolder("");
  }
  // An address as the program opens it: the installation's folder put in for its macro.
  static std::string Expand(const std::string& address) {
    UrlMacroSources sources;
    sources.installFolder = [] { return DistFolder().string(); };
    return CUrlMacros(std::move(sources), UrlMacroSettings{}).ExpandUrlMacros(address, nullptr);
  }
  TempFolder dir_;
};

TEST_F(DemoPageSetTest, PageNumber500AndTheStartPageOpenTheDemoPageSet) {
  ASSERT_TRUE(CPageNoList::Load((DistFolder() / "User" / "Data").string()));
  std::string address;
  std::string name;
  ASSERT_TRUE(CPageNoList::Get(500, address, name));
  EXPECT_EQ(name, "Demo");
  for (const char* xml : {"VESKAVELT.XML", "res/CN/rcdata/VESKAVELT.XML"}) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((DistFolder() / xml).c_str())) << xml;
    CMapMgr maps;
    ASSERT_TRUE(maps.Load(doc, std::string(), MapLoadHooks{})) << xml;
    CKVMap home;
    ASSERT_TRUE(maps.GetMap(kMapHomePages, home)) << xml;
    ASSERT_GT(home.GetSize(), 0) << xml;
    EXPECT_EQ(home.GetNode(0).link, address) << xml;
  }

  CkvDoc document;
  ASSERT_TRUE(document.OnOpenDocument(Expand(address))) << Expand(address);
  CMultiPageData* set = document.GetMultiPageData();
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(set->GetShowTab());
  ASSERT_EQ(set->GetPageCount(), 2);
  CPageData* first = set->GetPage(0);
  ASSERT_EQ(first->GetPaneCount(), 4);
  int tabbed = 0;
  int linked = 0;
  for (int f = 0; f < first->GetPaneCount(); ++f) {
    CMultiPaneDataSet* frame = first->GetFrame(f);
    if (frame->GetPaneCount() > 1) ++tabbed;
    std::set<int> groups;
    for (int p = 0; p < frame->GetPaneCount(); ++p) groups.insert(frame->GetPane(p)->GetSyncID());
    if (groups == std::set<int>{0}) ++linked;
  }
  EXPECT_EQ(tabbed, 3);
  // Every frame is in the page's link group: the news pane's story links move the tick pane too.
  EXPECT_EQ(linked, 4);
  EXPECT_EQ(set->GetPage(1)->GetPaneCount(), 1);
  EXPECT_NE(first->GetName(), set->GetPage(1)->GetName());
}

}  // namespace
