// The trade layouts the plug-in hands out reach the program as UTF-8 in the layout vocabulary: only view classes
// that exist, every group's views counted and located; the menus are cut to the service's business mask.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ext/base/PropExchangeXMLNode.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/LayoutBuilder.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/StrFormat.h"

namespace fs = std::filesystem;

namespace {

// The type attribute is a bit mask: an entry stays when it shares a bit with the business mask, so
// type 6 (2 | 4) stays under mask 2 as well as 4. Entries without a type, such as Web, are not cut
// by the mask themselves. HKQuery has no type either but goes with its parent, while FuturesPopup
// and MixedPopup have none and depend on whether a child is left.
const char* const kMenuLayout = R"(<YVConfig>
  <GroupDocs InitDoc='500'/>
  <TradeMenu2007>
    <MenuItem Text='Orders'>
      <MenuItem Text='Stock' Url='500,0' type='1'/>
      <MenuItem Text='Futures' Url='501,0' type='6'/>
      <MenuItem Text='Overseas' Url='502,0' type='16'/>
    </MenuItem>
    <MenuItem Text='OverseasOnly' type='16'>
      <MenuItem Text='HKQuery' Url='502,1'/>
    </MenuItem>
    <MenuItem Text='FuturesPopup'>
      <MenuItem Text='FutQuery' Url='501,1' type='2'/>
    </MenuItem>
    <MenuItem Text='Web' Url='0,0' Param='CMD' Footer='7'/>
  </TradeMenu2007>
  <TradeMenu>
    <Trade Text='Trade'>
      <PopupMenu Text='StockPopup' type='1'><MenuItem Text='ClassicStock' Url='500,0'/></PopupMenu>
      <PopupMenu Text='MixedPopup'><MenuItem Text='ClassicOption' Url='501,0' type='4'/></PopupMenu>
    </Trade>
    <Query Text='Query'/>
  </TradeMenu>
</YVConfig>)";

// The captions of the menu entries in document order.
std::vector<std::string> MenuTexts(const std::string& xml) {
  std::vector<std::string> texts;
  pugi::xml_document doc;
  // Text that doesn't parse gives an empty list, so a comparison with a row's captions fails
  // instead of crashing.
  if (!doc.load_string(xml.c_str())) return texts;
  // The traversal is depth first and visits a parent before its children, so a popup's caption
  // comes ahead of its entries. Sections such as Trade and Query have captions too but are passed
  // over by element name.
  struct Walker : pugi::xml_tree_walker {
    std::vector<std::string>* out;
    bool for_each(pugi::xml_node& node) override {
      const std::string name = node.name();
      if (name == "MenuItem" || name == "PopupMenu") out->push_back(node.attribute("Text").value());
      // Returning false would end the whole traversal, not just skip this node's children.
      return true;
    }
  } walker;
  walker.out = &texts;
  doc.traverse(walker);
  return texts;
}

// One business mask and the captions that must survive it, in document order.
struct MenuRow {
  int mask;
  std::vector<std::string> texts;
};

TEST(LayoutBuilderTest, MenusKeepOnlyWhatTheBusinessMaskSupports) {
  // Under mask 4, Futures stays because 6 & 4 is 4, but FutQuery goes because 2 & 4 is 0, and
  // FuturesPopup goes with it since nothing is left inside. Mask 0 shows the same for Orders: only
  // the untyped Web, an entry with no children, is left.
  const MenuRow rows[] = {
      {1, {"Orders", "Stock", "Web", "StockPopup", "ClassicStock"}},
      {2, {"Orders", "Futures", "FuturesPopup", "FutQuery", "Web"}},
      {4, {"Orders", "Futures", "Web", "MixedPopup", "ClassicOption"}},
      {16, {"Orders", "Overseas", "OverseasOnly", "HKQuery", "Web"}},
      {0, {"Web"}},
      {0xFF, {"Orders", "Stock", "Futures", "Overseas", "OverseasOnly", "HKQuery", "FuturesPopup", "FutQuery", "Web",
              "StockPopup", "ClassicStock", "MixedPopup", "ClassicOption"}},
  };
  for (const MenuRow& row : rows) {
    const std::string menu = CLayoutBuilder::FilterMenuXML(kMenuLayout, row.mask);
    EXPECT_EQ(MenuTexts(menu), row.texts) << row.mask;
    // The cut menu must still be a whole document, even for mask 0 where nearly everything is
    // gone.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(menu.c_str())) << row.mask;
    // Query is empty from the start and still stays: the removal of emptied parents applies to
    // menu items and popups, not to the sections that hold them.
    EXPECT_TRUE(doc.child("YVConfig").child("TradeMenu").child("Query")) << "sections stay, mask " << row.mask;
    EXPECT_FALSE(doc.child("YVConfig").child("GroupDocs")) << "only the menus, mask " << row.mask;
  }
  // No text, a document without a menu section and a document with unclosed tags all give an empty
  // string, not an empty YVConfig.
  EXPECT_EQ(CLayoutBuilder::FilterMenuXML("", 1), "");
  EXPECT_EQ(CLayoutBuilder::FilterMenuXML("<YVConfig><GroupDocs/></YVConfig>", 1), "");
  EXPECT_EQ(CLayoutBuilder::FilterMenuXML("<YVConfig><TradeMenu>", 1), "");
}

// The layout tests accept no class outside this list, so a view class newly used by a layout has
// to be entered here too.
const std::set<std::string> kViewClasses = {"CVierEvoru",        "CVierEvoruFutOpt", "CVierEvoruM",
                                             "CVierEvoruMFutOpt", "CVierEvoruMHK",    "CVierEvoruMEmerge",
                                             "CViewTabContainer", "CViewStrategy",    "CVierEvoruFolder",
                                             "CViewZEPTradeM",    "CViewZEPTradeMFutOpt", "CViewZEPHKTradeM",
                                             "CViewStrategyDeal", "CViewStrategyTrack"};
// Attributes of a group that point at one of its views as "group ID,view index".
const char* const kLocations[] = {"OrderView", "TrackView", "QueryView", "PreOrderView", "MatchView", "OrderBucket"};

// A group as the containers read it: its views counted by ViewCount, each of a class that exists, every location
// either none or one of its own views.
void ExpectReadableGroup(const pugi::xml_node& group) {
  // A missing ID reads as 0 and so fails the range check below.
  const int id = group.attribute("ID").as_int();
  EXPECT_GE(id, 500);
  EXPECT_LE(id, 520);
  EXPECT_TRUE(group.attribute("Description")) << id;
  EXPECT_NE(group.attribute("type").as_int(), 0) << id;
  const int count = group.attribute("ViewCount").as_int();
  EXPECT_GT(count, 0) << id;
  int views = 0;
  for (pugi::xml_node child : group.children()) {
    // Finding the prefix at position 0 counts children by name, independently of ViewCount, so a
    // view beyond the declared count is noticed.
    if (std::string(child.name()).rfind("View-", 0) == 0) ++views;
  }
  EXPECT_EQ(views, count) << id;
  for (int i = 0; i < count; ++i) {
    // The names must run from View-0 without a gap. With ViewCount 2, the children View-0 and
    // View-2 pass the count above but fail here at View-1.
    pugi::xml_node view = group.child(StrFormat("View-%d", i).c_str());
    ASSERT_TRUE(view) << id << " view " << i;
    EXPECT_EQ(kViewClasses.count(view.attribute("Class").value()), 1u) << id << " " << view.attribute("Class").value();
    EXPECT_TRUE(view.attribute("Description")) << id;
  }
  for (const char* location : kLocations) {
    pugi::xml_attribute attr = group.attribute(location);
    // A location may be left out; only one that is present has to be well formed.
    if (!attr) continue;
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(attr.value(), "%d,%d", &x, &y), 2) << id << " " << location;
    // For group 500 with three views, "500,2" and "-1,-1" pass, while "500,3" is past the last
    // view and "501,0" points into another group.
    EXPECT_TRUE((x == -1 && y == -1) || (x == id && y >= 0 && y < count)) << id << " " << location;
  }
  EXPECT_FALSE(group.attribute("Name")) << id;
}

// Sets up two services for the layout tests: VESKA, which names a plug-in, and BARE, which has
// none and serves as the empty case.
class PluginLayoutTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    // The file carries the lib prefix and .so suffix, while the server list below names the
    // plug-in as plain tsVELT. Both are in place before Start runs.
    fs::copy_file(VK_TEST_TS_PLUGIN, dir / "libtsVELT.so");
    WriteServers(R"(<?xml version="1.0"?>
<TradeServers>
  <Server TSID="VESKA" Name="Veska" Server="127.0.0.1:18080" Path="trade"><Value Name="Plugin">tsVELT</Value></Server>
  <Server TSID="BARE" Name="Bare" Server="127.0.0.1:18081" Path="trade"/>
</TradeServers>)");
    Start();
  }
};

TEST_F(PluginLayoutTest, TheLayoutNamesOnlyViewsThatExist) {
  const std::string layout = CLayoutBuilder::GetLayoutXML("VESKA");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(layout.c_str())) << layout;
  pugi::xml_node groups = doc.child("YVConfig").child("GroupDocs");
  ASSERT_TRUE(groups);
  EXPECT_EQ(std::string(groups.attribute("ClassBarLayoutHandler").value()), "CTradeBarLayout");
  EXPECT_EQ(groups.attribute("InitDoc").as_int(), 500);
  EXPECT_FALSE(groups.attribute("InitGroupDoc"));
  EXPECT_FALSE(groups.attribute("TradeBarLayout"));
  EXPECT_TRUE(groups.child("TradeBar"));
  // A set, since groups may share a type. The values are the same bits as the menu masks: 6 is 2 |
  // 4, one group for futures and options.
  std::set<int> types;
  for (pugi::xml_node group : groups.children("GroupDoc")) {
    ExpectReadableGroup(group);
    types.insert(group.attribute("type").as_int());
  }
  EXPECT_EQ(types, (std::set<int>{1, 6, 16}));
  EXPECT_NE(layout.find("證券下單"), std::string::npos) << "Big5 text read back as UTF-8";
  EXPECT_EQ(layout.find("&#"), std::string::npos) << "every caption has its Big5 form";

  // Unlike the other layouts, this one has GroupDoc as its root, without a YVConfig around it.
  pugi::xml_document home;
  ASSERT_TRUE(home.load_string(CDealMgr::GetHomeLayout("VESKA").c_str()));
  ASSERT_TRUE(home.child("GroupDoc"));
  ExpectReadableGroup(home.child("GroupDoc"));
  // The home group shows no trade bar: it must not take the securities group's place as the group shown first.
  EXPECT_EQ(home.child("GroupDoc").attribute("DefaultHome").as_int(), 0);

  pugi::xml_document sets;
  ASSERT_TRUE(sets.load_string(CLayoutBuilder::GetTradeViewSetXML("VESKA").c_str()));
  // Kept as a vector so that the comparison below also catches a changed order or a repeated ID.
  std::vector<int> setIds;
  for (pugi::xml_node set : sets.child("YVConfig").children("TradeViewSet")) {
    setIds.push_back(set.attribute("ID").as_int());
    EXPECT_EQ(std::string(set.attribute("TradeBarLayout").value()), "CTradeBarLayout");
    ExpectReadableGroup(set.child("GroupDoc"));
  }
  // A quote window's set and the order buckets' markets: securities, futures and options, emerging stocks,
  // overseas.
  EXPECT_EQ(setIds, (std::vector<int>{0, 21, 22, 23, 24}));

  // The trade book: its own group, of views that exist.
  pugi::xml_document book;
  ASSERT_TRUE(book.load_string(CLayoutBuilder::GetTradeBookXML("VESKA").c_str()));
  pugi::xml_node bookGroup = book.child("YVConfig").child("GroupDoc");
  ASSERT_TRUE(bookGroup);
  EXPECT_EQ(bookGroup.attribute("ID").as_int(), 513);
  ExpectReadableGroup(bookGroup);
  EXPECT_EQ(CLayoutBuilder::GetTradeBookXML("BARE"), "") << "a service without a plug-in has no book";
}

TEST_F(PluginLayoutTest, MenusAndDocumentsFollowTheServiceMask) {
  // Each mask is checked both ways, for an entry that must be there and for ones that must not.
  const std::vector<std::string> stock = MenuTexts(CLayoutBuilder::GetMenuXML(1, "VESKA"));
  EXPECT_NE(std::find(stock.begin(), stock.end(), "證券下單"), stock.end());
  EXPECT_EQ(std::find(stock.begin(), stock.end(), "海外下單"), stock.end());
  EXPECT_EQ(std::find(stock.begin(), stock.end(), "期貨選擇權下單"), stock.end());
  const std::vector<std::string> options = MenuTexts(CLayoutBuilder::GetMenuXML(4, "VESKA"));
  EXPECT_NE(std::find(options.begin(), options.end(), "期貨選擇權下單"), options.end());
  EXPECT_EQ(std::find(options.begin(), options.end(), "證券下單"), options.end());

  CKvtAppProp document(TRUE);
  // The mask is 5. Against the group types 1, 6 and 16 it leaves 1, 4 and 0, which add up to the
  // supported trades 5, not 7, although the futures group itself is of type 6.
  ASSERT_TRUE(document.InitAppData(1 | 4, "VESKA"));
  EXPECT_EQ(document.GetLayoutType(), 5);
  EXPECT_EQ(document.GetSupportTrade(), 5) << "securities and the options of the futures group";
  EXPECT_NE(document.GetGroupXML(500), "");
  EXPECT_NE(document.GetGroupXML(501), "");
  EXPECT_EQ(document.GetGroupXML(502), "") << "overseas is not supported";
  EXPECT_TRUE(document.ApplyHomeGroup(CDealMgr::GetHomeLayout("VESKA")));
  // The home layout is held apart from the numbered groups, under its own ID, once ApplyHomeGroup
  // has taken it.
  EXPECT_NE(document.GetGroupXML(CKvtAppProp::kHomeGroupId).find("CVierEvoru"), std::string::npos);
  std::unique_ptr<CXTPPropExchangeXMLNode> groups = document.GetGroupDocs();
  ASSERT_TRUE(groups);
  // PX_Int reads or writes depending on this flag; it must be set first for initDoc to be filled
  // from the node. The default of 0 makes a missing InitDoc fail the check.
  groups->SetLoading(TRUE);
  int initDoc = 0;
  PX_Int(groups.get(), "InitDoc", initDoc, 0);
  EXPECT_EQ(initDoc, 500) << "the securities group, whose views share the trade bar, opens first";

  EXPECT_EQ(CLayoutBuilder::GetLayoutXML("BARE"), "") << "a service without a plug-in";
  EXPECT_EQ(CLayoutBuilder::GetMenuXML(1, "NOSUCH"), "");
  EXPECT_EQ(CDealMgr::GetHomeLayout(""), "");
  // Without a layout the document reports failure from InitAppData instead of starting out empty.
  CKvtAppProp none(TRUE);
  EXPECT_FALSE(none.InitAppData(1, "BARE"));
}

}  // namespace
