// The trade layout document of a pane: views' states saved into it reach a file and come back, the group records
// are read from it, a View element is read only when it exists; and the view cache of a container.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/TradeLayoutMgr.h"
#include "ext/trade/KvtAppProp.h"
#include "testsupport/TempFolder.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/KvtViewCache.h"

namespace {

// Parses the text below into fresh CKvtAppProp documents and reaches their group and View elements
// through exchange nodes. The loading flag of a node decides whether the same PX_ call reads an
// attribute or writes it, so saving a view's state and reading it back differ only in that
// argument. A view node is built on its group node, and the group node comes from the document.
// The last test leaves the documents aside and checks how the view cache compares keys.
const char* const kLayout = R"(<?xml version='1.0' encoding='big5' ?>
<YVConfig>
  <GroupDocs InitDoc='500' ClassBarLayoutHandler='CTradeBarLayout'>
    <GroupDoc ID='500' type='1' Description='證券' ViewCount='2' OrderView='500,0'>
      <View-0 Class='CVierEvoru' Description='下單' Footer='3'/>
      <View-1 Class='CVierEvoru' Description='第二'/>
    </GroupDoc>
    <GroupDoc ID='501' type='6' Description='期貨' ViewCount='1'>
      <View-0 Class='CVierEvoruFutOpt' Description='期貨下單'/>
    </GroupDoc>
    <GroupDoc ID='502' type='16' Description='海外' ViewCount='1'>
      <View-0 Class='CVierEvoru'/>
    </GroupDoc>
  </GroupDocs>
</YVConfig>)";

// The group types 1, 6 and 16 act as bit sets: a group stays when its type shares a bit with the
// mask. With mask 2, 6 & 2 is 2 while 1 & 2 and 16 & 2 are 0, so only group 501 remains. The
// supported trades are the mask cut down to the bits the groups offer, 1 | 6 | 16 = 23.
TEST(TradeLayoutTest, TheDocumentKeepsTheGroupsOfItsMask) {
  struct Row {
    int mask;
    int support;
    bool has500, has501, has502;
  };
  const Row rows[] = {
      {1, 1, true, false, false},
      {2, 2, false, true, false},
      {23, 23, true, true, true},
      {1 | 16, 17, true, false, true},
      {32, 0, false, false, false},
  };
  for (const Row& row : rows) {
    CKvtAppProp document(TRUE);
    // Mask 32 matches no group and the build still succeeds: an empty selection is a valid
    // document, unlike the unreadable texts further down.
    ASSERT_TRUE(document.InitAppDataFromText(row.mask, "VESKA", kLayout)) << row.mask;
    EXPECT_EQ(document.GetLayoutType(), row.mask);
    EXPECT_EQ(document.GetSupportTrade(), row.support) << row.mask;
    EXPECT_EQ(document.GetTSID(), "VESKA");
    EXPECT_EQ(!document.GetGroupXML(500).empty(), row.has500) << row.mask;
    EXPECT_EQ(!document.GetGroupXML(501).empty(), row.has501) << row.mask;
    EXPECT_EQ(!document.GetGroupXML(502).empty(), row.has502) << row.mask;
  }
  // One object goes through all four failures: no text, unclosed elements, a wrong root, and the
  // right root without GroupDocs. The layout type checked last would show anything that one of
  // them left behind.
  CKvtAppProp broken(TRUE);
  EXPECT_FALSE(broken.InitAppDataFromText(1, "VESKA", ""));
  EXPECT_FALSE(broken.InitAppDataFromText(1, "VESKA", "<YVConfig><GroupDocs>"));
  EXPECT_FALSE(broken.InitAppDataFromText(1, "VESKA", "<Other><GroupDocs/></Other>"));
  EXPECT_FALSE(broken.InitAppDataFromText(1, "VESKA", "<YVConfig/>"));
  EXPECT_EQ(broken.GetLayoutType(), 0) << "a failed build keeps nothing";
}

TEST(TradeLayoutTest, AViewStateSavedToAFileReadsBack) {
  TempFolder dir;
  const std::string file = dir / "layout.xml";
  {
    // The storing document ends with this block, so the values checked afterwards can only have
    // come from the file.
    CKvtAppProp document(TRUE);
    ASSERT_TRUE(document.InitAppDataFromText(1 | 2, "VESKA", kLayout));
    // FALSE asks for a storing node, so the PX_Int below writes InitView into the group instead of
    // reading it.
    std::unique_ptr<CXTPPropExchangeXMLNode> group = document.FindGroupDoc(500, FALSE);
    ASSERT_NE(group, nullptr);
    int initView = 1;
    ASSERT_TRUE(PX_Int(group.get(), "InitView", initView));
    // View-1 is already in the layout. This node type stores only into an element that exists; the
    // next test shows what happens otherwise.
    CKvtPropExchangeXMLNode view(FALSE, *group, "View-1");
    std::string sort = "price desc";
    int columns = 7;
    ASSERT_TRUE(PX_String(&view, "SortColumn", sort));
    ASSERT_TRUE(PX_Int(&view, "Columns", columns));
    ASSERT_TRUE(document.SaveToFile(file));
  }
  CKvtAppProp reread(TRUE);
  ASSERT_TRUE(reread.LoadFromFile(file));
  std::unique_ptr<CXTPPropExchangeXMLNode> group = reread.FindGroupDoc(500, TRUE);
  ASSERT_NE(group, nullptr);
  int initView = -1;
  // Both the start value and the default are -1, so a lost InitView attribute cannot pass for the
  // stored 1.
  PX_Int(group.get(), "InitView", initView, -1);
  EXPECT_EQ(initView, 1);
  CKvtPropExchangeXMLNode view(TRUE, *group, "View-1");
  std::string sort, description;
  int columns = 0;
  EXPECT_TRUE(PX_String(&view, "SortColumn", sort));
  EXPECT_TRUE(PX_Int(&view, "Columns", columns, 0));
  // Description was never stored by the test. Reading it back shows that adding SortColumn and
  // Columns kept the attributes the element already had, and that its Chinese text survived the
  // trip through the file.
  EXPECT_TRUE(PX_String(&view, "Description", description));
  EXPECT_EQ(sort, "price desc");
  EXPECT_EQ(columns, 7);
  EXPECT_EQ(description, "第二");

  // The group record the containers read is refreshed from the document.
  CTradeLayoutMgr records;
  ASSERT_TRUE(records.LoadGroupFromString(reread.GetGroupXML(500), 500, 0));
  CTradeGroupItem* item = records.FindGroup(500);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->initView, 1);
  EXPECT_EQ(item->viewCount, 2);
  EXPECT_EQ(item->orderView, (TradeViewPoint{500, 0}));
  EXPECT_EQ(item->GetViewDescription(0), "下單");
  // The text of view 1 must carry the attribute saved before the file was written, so the record
  // reflects the stored state and not only the original layout.
  EXPECT_NE(item->GetViewDocument(1).find("SortColumn=\"price desc\""), std::string::npos)
      << item->GetViewDocument(1);
}

TEST(TradeLayoutTest, AMissingViewElementLeavesTheViewItsDefaults) {
  CKvtAppProp document(TRUE);
  ASSERT_TRUE(document.InitAppDataFromText(1, "VESKA", kLayout));
  std::unique_ptr<CXTPPropExchangeXMLNode> group = document.FindGroupDoc(500, TRUE);
  ASSERT_NE(group, nullptr);
  for (BOOL loading : {TRUE, FALSE}) {
    CKvtPropExchangeXMLNode missing(loading, *group, "View-5");
    // 9 is neither the stored 3 nor the default 0. If a missing element made PX_Int apply the
    // default, footer would turn 0; it must return FALSE and leave the variable untouched.
    int footer = 9;
    EXPECT_FALSE(PX_Int(&missing, "Footer", footer, 0)) << loading;
    EXPECT_EQ(footer, 9) << loading;
  }
  EXPECT_EQ(document.GetGroupXML(500).find("View-5"), std::string::npos) << "storing makes no View element";

  // The section is looked up on the first exchange only: one made afterwards is not seen by that node.
  CKvtPropExchangeXMLNode early(TRUE, *group, "View-6");
  EXPECT_FALSE(early.OnBeforeExchange());
  // The base class node creates its element when storing, which CKvtPropExchangeXMLNode does not.
  // That makes it the way to add View-6 behind the back of the early node.
  CXTPPropExchangeXMLNode maker(FALSE, *group, "View-6");
  ASSERT_TRUE(maker.OnBeforeExchange());
  EXPECT_FALSE(early.OnBeforeExchange());
  CKvtPropExchangeXMLNode late(TRUE, *group, "View-6");
  EXPECT_TRUE(late.OnBeforeExchange());

  // View-0 has a Footer but no IconIndex. Once the element exists, a missing attribute is still a
  // successful read that yields the default, here -1; only a missing element returns FALSE.
  CKvtPropExchangeXMLNode present(TRUE, *group, "View-0");
  int footer = 0, icon = 0;
  EXPECT_TRUE(PX_Int(&present, "Footer", footer, 0));
  EXPECT_TRUE(PX_Int(&present, "IconIndex", icon, -1));
  EXPECT_EQ(footer, 3);
  EXPECT_EQ(icon, -1);

  // A parent that was never found: no document element to look in.
  CKvtAppProp empty(TRUE);
  CXTPPropExchangeXMLNode orphan(TRUE, empty, "GroupDoc");
  CKvtPropExchangeXMLNode below(TRUE, orphan, "View-0");
  EXPECT_FALSE(below.OnBeforeExchange());
}

TEST(TradeLayoutTest, TheHomeGroupGoesIntoTheDocument) {
  struct Row {
    std::string home;
    BOOL applied;
    int initDoc;
    bool hasHome;
  };
  // A missing DefaultHome counts as set, so InitDoc moves to 508; DefaultHome='0' stores the group
  // but keeps 500. An ID in the text is ignored. Empty text means no home group and succeeds,
  // while a wrong root or broken text returns FALSE and changes nothing.
  const Row rows[] = {
      {"<GroupDoc ViewCount='1'><View-0 Class='CVierEvoru'/></GroupDoc>", TRUE, 508, true},
      {"<GroupDoc ID='3' DefaultHome='1' ViewCount='1'><View-0 Class='CVierEvoru'/></GroupDoc>", TRUE, 508, true},
      {"<GroupDoc DefaultHome='0' ViewCount='1'><View-0 Class='CVierEvoru'/></GroupDoc>", TRUE, 500, true},
      {"", TRUE, 500, false},
      {"<GroupDocs/>", FALSE, 500, false},
      {"<GroupDoc>", FALSE, 500, false},
  };
  for (const Row& row : rows) {
    CKvtAppProp document(TRUE);
    ASSERT_TRUE(document.InitAppDataFromText(1, "VESKA", kLayout));
    EXPECT_EQ(document.ApplyHomeGroup(row.home), row.applied) << row.home;
    std::unique_ptr<CXTPPropExchangeXMLNode> groups = document.GetGroupDocs();
    // Switches the node to reading. In the storing direction the PX_Int below would write the 0 of
    // initDoc into the document.
    groups->SetLoading(TRUE);
    int initDoc = 0;
    PX_Int(groups.get(), "InitDoc", initDoc, 0);
    EXPECT_EQ(initDoc, row.initDoc) << row.home;
    const std::string home = document.GetGroupXML(CKvtAppProp::kHomeGroupId);
    // Group 500 uses the same view class, so the search has to run on the text of the home group
    // alone.
    EXPECT_EQ(home.find("CVierEvoru") != std::string::npos, row.hasHome) << row.home;
    EXPECT_EQ(document.GetGroupXML(3), "") << "the home group always is 508";
  }
}

class NamedItem : public CKvtCacheItem {
 public:
  using CKvtCacheItem::CKvtCacheItem;
};

TEST(TradeLayoutTest, TheViewCacheKeepsOneItemPerKey) {
  CKvtViewCache cache;
  auto first = std::make_shared<NamedItem>("Holdings", 1, 2);
  struct Row {
    std::shared_ptr<CKvtCacheItem> item;
    bool added;
  };
  // The cache fills up row by row, so the order counts: the second row is refused only because the
  // first is already in. Four rows are accepted, which gives the count below.
  const Row rows[] = {
      {first, true},
      {std::make_shared<NamedItem>("Holdings", 1, 2), false},  // equal key
      {std::make_shared<NamedItem>("Holdings", 1, 3), true},
      {std::make_shared<NamedItem>("Holdings", 2, 2), true},
      {std::make_shared<NamedItem>("holdings", 1, 2), true},  // letter case counts
      {nullptr, false},
  };
  for (const Row& row : rows) EXPECT_EQ(cache.Add(row.item), row.added) << (row.item ? row.item->GetName() : "null");
  EXPECT_EQ(cache.GetCount(), 4u);

  auto all = cache.FindAll("Holdings");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], first) << "in the order added";
  EXPECT_EQ(all[1]->GetKey(), (KvtCacheKey{"Holdings", 1, 3}));
  EXPECT_EQ(cache.FindAll("HOLDINGS").size(), 0u);
  // The equal item offered second did not replace the first one: the lookup returns the very
  // object added originally.
  EXPECT_EQ(cache.Find(KvtCacheKey{"Holdings", 1, 2}), first);
  EXPECT_EQ(cache.Find(KvtCacheKey{"Holdings", 3, 3}), nullptr);
  cache.Clear();
  EXPECT_EQ(cache.GetCount(), 0u);
  EXPECT_EQ(cache.Find(KvtCacheKey{"Holdings", 1, 2}), nullptr);
}

}  // namespace
