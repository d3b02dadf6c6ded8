#include "frame/MapMgr.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "frame/ModuleLink.h"
#include "frame/ReportButtons.h"
#include "frame/ReportMapMgr.h"
#include "testsupport/TempFolder.h"

namespace {
// The hooks capture this, so a Recorded must stay in place and outlive the calls that use its
// hooks. A later text or page for the same key replaces the earlier one.
struct Recorded {
  std::map<std::string, std::string> texts;
  std::map<int, std::string> pages;
  MapLoadHooks Hooks() {
    MapLoadHooks hooks;
    hooks.setText = [this](const std::string& link, const std::string& desc) { texts[link] = desc; };
    hooks.setPageNumber = [this](int n, const std::string& link, const std::string&) { pages[n] = link; };
    return hooks;
  }
};

// The tests count on the oddities here: map 1104 lacks Col, one node lacks Name, id 1700 occurs
// twice and Silver has no Module. Adding a map or node changes the sizes they expect.
const char kAppXml[] = R"(<Configuration>
  <Module>
    <Map ID='1000' Name='General' Col='2' Desc='general desc'>
      <Node Name='One' Url='page://1.kvp' Desc='first' Code='12'/>
      <Node Name='Two' Url='page://2.kvp' AccFlag='3' Code='-1'/>
      <Node Url='page://noname.kvp'/>
      <Node Name='Three' Url='module://5?1104'/>
    </Map>
    <Map ID='1104' Name='NoCol'/>
    <Map ID='1700' Name='Home' Col='2'><Node Name='H0' Url='page://h0.kvp'/></Map>
    <Map ID='1700' Name='Second' Col='2'/>
  </Module>
  <Gold><Module><Map ID='1000' Name='Gold' Col='3'><Node Name='g' Url='page://g.kvp'/></Map></Module></Gold>
  <Silver/>
  <SalesMenu>
    <DefaultVersion><Map ID='1500' Name='Sales' Col='2'><Node Name='S' Url='module://5?1501'/></Map></DefaultVersion>
    <V2><Map ID='1505' Name='V2' Col='2'/></V2>
  </SalesMenu>
</Configuration>)";
}  // namespace

TEST(MapMgrTest, ModuleMapsAreReadWithTheirRequiredAttributes) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kAppXml));
  Recorded rec;
  CMapMgr mgr;
  ASSERT_TRUE(mgr.Load(doc, "", rec.Hooks()));
  // Module holds four maps, and both with id 1700 count, so 4 - 1 = 3: a repeated id is neither
  // merged nor refused.
  ASSERT_EQ(mgr.GetSize(), 3) << "the map without Col is not loaded";
  CKVMap map;
  ASSERT_TRUE(mgr.GetMap(kMapGeneral, map));
  EXPECT_EQ(map.name, "General");
  ASSERT_EQ(map.GetSize(), 3) << "a node without Name is skipped";
  EXPECT_EQ(map.GetNode(1).accFlag, 3);
  EXPECT_EQ(map.GetNode(0).accFlag, 0);
  EXPECT_EQ(rec.texts["General"], "general desc");
  EXPECT_EQ(rec.texts["page://1.kvp"], "first");
  // Only Code='12' yields a page number; -1 and a missing Code yield none. The size is checked
  // before pages[12] is read, because operator[] inserts a missing key.
  EXPECT_EQ(rec.pages.size(), 1u);
  EXPECT_EQ(rec.pages[12], "page://1.kvp");
  EXPECT_FALSE(mgr.GetMap(kMapModulePages, map));
  ASSERT_TRUE(mgr.GetMap(kMapHomePages, map));
  EXPECT_EQ(map.name, "Home") << "of two maps with one id the first is found";
  EXPECT_THROW(map.GetNode(1), std::invalid_argument);
  EXPECT_THROW(map.GetNode(-1), std::invalid_argument);
}

TEST(MapMgrTest, TheFullMenuKeyChoosesItsModuleAndFallsBackToTheGeneralOne) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kAppXml));
  // Silver exists but holds no Module, and Nothing has no element at all; both end at the
  // top-level Module and its General map.
  struct Row {
    const char* key;
    const char* name;
  } rows[] = {{"Gold", "Gold"}, {"Silver", "General"}, {"Nothing", "General"}, {"Gold/../x", "General"}};
  for (const Row& row : rows) {
    CMapMgr mgr;
    ASSERT_TRUE(mgr.Load(doc, row.key, {})) << row.key;
    CKVMap map;
    ASSERT_TRUE(mgr.GetMap(kMapGeneral, map)) << row.key;
    EXPECT_EQ(map.name, row.name) << row.key;
  }
}

TEST(MapMgrTest, WithoutAModuleElementTheManagerIsEmpty) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<Configuration/>"));
  CMapMgr mgr;
  // One map is added first, so that the size of 0 shows that a failed Load also drops earlier
  // content.
  mgr.Add(CKVMap());
  EXPECT_FALSE(mgr.Load(doc, "", {}));
  EXPECT_EQ(mgr.GetSize(), 0);
}

TEST(MapMgrTest, SalesMenuMapsFollowTheVersion) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kAppXml));
  // An empty version and the unknown V9 read DefaultVersion with map 1500. V2 reads its own map
  // 1505, and the size of 1 shows that the two sets are not merged.
  struct Row {
    const char* version;
    int id;
  } rows[] = {{"", kMapSales}, {"V2", kMapSalesNoPwdChange}, {"V9", kMapSales}};
  for (const Row& row : rows) {
    CReportMapMgr mgr;
    ASSERT_TRUE(mgr.Load(doc, row.version, {})) << row.version;
    ASSERT_EQ(mgr.GetSize(), 1);
    EXPECT_EQ(mgr.GetAt(0).id, row.id) << row.version;
  }
}

TEST(MapMgrTest, AFavouriteTreeGivesOneMapPerFolderLinkedByModuleLinks) {
  TempFolder dir;
  const std::string root = dir / "Favorite";
  WriteWholeFile(root + "/A/page1.kvp", "<Page/>");
  WriteWholeFile(root + "/A/notes.txt", "x");
  std::filesystem::create_directories(root + "/B");
  Recorded rec;
  CMapMgr mgr;
  ASSERT_TRUE(mgr.BuildFolderMaps(root, kMapFavoriteRoot, "My pages", ".kvp", rec.Hooks()));
  // Ids count up from the root's 2000: A gets 2001 and B gets 2002, although B is empty. The file
  // notes.txt adds no node, as it lacks the .kvp extension.
  ASSERT_EQ(mgr.GetSize(), 3);
  CKVMap map;
  ASSERT_TRUE(mgr.GetMap(2000, map));
  EXPECT_EQ(map.name, "My pages");
  ASSERT_EQ(map.GetSize(), 2);
  EXPECT_EQ(map.GetNode(0).name, "A");
  EXPECT_EQ(map.GetNode(0).link, "module://5?2001");
  EXPECT_EQ(map.GetNode(1).name, "B");
  EXPECT_EQ(map.GetNode(1).link, "module://5?2002");
  ASSERT_TRUE(mgr.GetMap(2001, map));
  ASSERT_EQ(map.GetSize(), 1);
  EXPECT_EQ(map.GetNode(0).name, "page1");
  EXPECT_EQ(map.GetNode(0).link, root + "/A/page1.kvp");
  ASSERT_TRUE(mgr.GetMap(2002, map));
  EXPECT_EQ(map.GetSize(), 0);
  // Folder maps report their name under their module link, whereas Load reports a map's Desc under
  // the map's Name.
  EXPECT_EQ(rec.texts["module://5?2000"], "My pages");
  EXPECT_EQ(rec.texts["module://5?2001"], "A");
  EXPECT_FALSE(mgr.BuildFolderMaps("", kMapFavoriteRoot, "x", ".kvp", {}));
  EXPECT_EQ(mgr.GetSize(), 0);
}

TEST(MapMgrTest, TheNewsMapListsAllFirstAndTheMergedMapAppendsTheGeneralMap) {
  CMapMgr news;
  ASSERT_TRUE(news.BuildNewsMap(kMapNews, "page://news.kvp?src=%s&x=1", {{"7", "Seven"}, {"9", "Nine"}}, "News",
                                "All"));
  CKVMap map;
  ASSERT_TRUE(news.GetMap(kMapNews, map));
  ASSERT_EQ(map.GetSize(), 3);
  EXPECT_EQ(map.GetNode(0).link, "page://news.kvp?src=&x=1");
  EXPECT_EQ(map.GetNode(2).link, "page://news.kvp?src=9&x=1");

  CMapMgr one;
  // A single source gets no entry of its own: only All remains, so the size is 1 and not 2.
  one.BuildNewsMap(kMapNews, "n?%s", {{"7", "Seven"}}, "News", "All");
  ASSERT_TRUE(one.GetMap(kMapNews, map));
  ASSERT_EQ(map.GetSize(), 1);
  EXPECT_EQ(map.GetNode(0).name, "All");

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(kAppXml));
  CMapMgr modules;
  modules.Load(doc, "", {});
  ASSERT_TRUE(modules.GetMap(kMapMerged, map, nullptr));
  EXPECT_EQ(map.name, "General");
  EXPECT_EQ(map.GetSize(), 3) << "no news map: the three nodes of map 1000";
  // The three news nodes come first, so One, the first node of the general map, lands at index 3
  // of 6.
  ASSERT_TRUE(modules.GetMap(kMapMerged, map, &news));
  ASSERT_EQ(map.GetSize(), 6);
  EXPECT_EQ(map.GetNode(0).name, "All");
  EXPECT_EQ(map.GetNode(3).name, "One");
}

TEST(MapMgrTest, ModuleLinksAndNodes) {
  int id = 0;
  struct Row {
    const char* text;
    BOOL ok;
    int id;
  } rows[] = {{"module://5?2001", TRUE, 2001}, {"x module://5?12abc", TRUE, 12}, {"module://4?3", FALSE, -1},
              {"", FALSE, -1}};
  // The same id variable serves all rows, so the third row shows that a failed parse writes -1
  // over the 12 left by the second.
  for (const Row& row : rows) {
    EXPECT_EQ(ParseModuleLink(row.text, &id), row.ok) << row.text;
    EXPECT_EQ(id, row.id) << row.text;
  }
  EXPECT_EQ(FormatModuleLink(1877), "module://5?1877");
  CNode node;
  EXPECT_FALSE(node.Set("", "x"));
  EXPECT_FALSE(node.Set("x", ""));
  EXPECT_FALSE(node.SetModule("x", -1));
  EXPECT_TRUE(node.SetModule("x", 0));
  EXPECT_EQ(node.link, "module://5?0");
}

TEST(ReportButtonsTest, KindsEightToFourteenBecomeCommandsAndAnyOtherKindStops) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(R"(<Configuration><SalesMenu><DefaultVersion>
    <Map ID='1500' Name='Sales' Col='2'>
      <Node Name='Stock' Url='module://5?1501'/>
      <Node Name='Futures' Url='module://5?1502'/>
    </Map>
    <Map ID='1501' Name='Stock' Col='2'><Node Name='Orders' Url='module://13?8'/><Node Name='Fills' Url='module://13?10'/></Map>
    <Map ID='1502' Name='Futures' Col='2'><Node Name='Pos' Url='module://13?14'/><Node Name='Bad' Url='module://13?20'/>
      <Node Name='After' Url='module://13?9'/></Map>
    <Map ID='1505' Name='NoPwd' Col='2'><Node Name='Stock' Url='module://5?1501'/></Map>
  </DefaultVersion></SalesMenu></Configuration>)"));
  CReportMapMgr maps;
  ASSERT_TRUE(maps.Load(doc, "", {}));
  // Each command is 6267 plus the kind: 8 gives 6275, 10 gives 6277 and 14 gives 6281. The links
  // of map 1500 are followed in order to 1501 and 1502; kind 20 ends the walk, so After with kind
  // 9 adds nothing, but the commands gathered before it stay.
  ReportButtonPlan plan = BuildReportButtons(maps, kMapSales);
  EXPECT_EQ(plan.commands, (std::vector<UINT>{6275, 6277, 6281}));
  EXPECT_FALSE(plan.complete);
  plan = BuildReportButtons(maps, kMapSalesNoPwdChange);
  EXPECT_EQ(plan.commands, (std::vector<UINT>{6275, 6277}));
  EXPECT_TRUE(plan.complete);
  EXPECT_TRUE(BuildReportButtons(maps, 1234).commands.empty());
}
