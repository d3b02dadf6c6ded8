// The trade menus built from a layout's menu text: ids from 9780 in item order, locations as tags or map
// entries, handler records only for items without a location, and the three menu shapes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trade/TradeMenuBuilder.h"

namespace {

// Feeds one menu text to three builders and checks the controls or entries they return together
// with the CTradeMenuMaps they fill. The command-bar builder reads TradeMenu2007, puts locations
// into control tags and handler records into the maps. The classic and popup builders read
// TradeMenu and put locations into the maps. Numbering starts again at 9780 with each build, so an
// id has a meaning only together with the maps of the latest build.
const char* const kMenus = R"(<YVConfig>
  <TradeMenu2007>
    <MenuItem Text='Orders'>
      <MenuItem Text='Stock' Url='500,0' Param='2'/>
      <MenuItem Text='More'>
        <MenuItem Text='Futures' Url='501,1'/>
      </MenuItem>
    </MenuItem>
    <MenuItem Text='Settings' Url='0,0' Param='CMD' Footer='6423'/>
    <MenuItem Text='Purchase' Url='0,0' Param='https://broker.example/ipo' Footer='12' Class='CMenuPurchaseHandler'/>
    <MenuItem Text='Plain' Footer='13' Class='CMenuPurchaseHandler'/>
  </TradeMenu2007>
  <TradeMenu>
    <Trade Text='Trade'>
      <PopupMenu Text='Stocks'><MenuItem Text='S1' Url='500,0'/><MenuItem Text='S2' Url='500,1'/></PopupMenu>
      <PopupMenu Text='Futures'><MenuItem Text='F1' Url='501,0'/></PopupMenu>
    </Trade>
    <Query Text='Query'>
      <PopupMenu><MenuItem Text='Q1' Url='503,0'/></PopupMenu>
      <PopupMenu><MenuItem Text='Q2' Url='503,1'/></PopupMenu>
    </Query>
    <Book Text='Book'/>
  </TradeMenu>
</YVConfig>)";

TEST(TradeMenuBuilderTest, CommandBarControlsAndHandlers) {
  std::vector<TradeMenuControl> controls;
  CTradeMenuMaps maps;
  maps.m_locations[1] = 5;  // rebuilt by every build
  ASSERT_TRUE(BuildCommandBarControls(kMenus, &controls, &maps));
  ASSERT_EQ(controls.size(), 4u);
  const TradeMenuControl& orders = controls[0];
  EXPECT_TRUE(orders.popup);
  EXPECT_EQ(orders.id, 9780) << "top-level popups take an id";
  ASSERT_EQ(orders.controls.size(), 2u);
  EXPECT_EQ(orders.controls[0].id, 9781);
  // The tag packs the group into the low word and the view into the high word. 500,0 gives 500,
  // and 501,1 further down gives 65536 + 501 = 66037.
  EXPECT_EQ(orders.controls[0].tag, MAKELONG(500, 0));
  EXPECT_EQ(orders.controls[0].parameter, "2");
  const TradeMenuControl& more = orders.controls[1];
  EXPECT_TRUE(more.popup);
  EXPECT_EQ(more.id, -1) << "nested popups get no id";
  ASSERT_EQ(more.controls.size(), 1u);
  EXPECT_EQ(more.controls[0].id, 9782);
  EXPECT_EQ(more.controls[0].tag, MAKELONG(501, 1));

  struct Row {
    size_t index;
    int id;
    DWORD tag;
    bool handler;
  };
  // Ids run on in document order through the nested levels: Orders 9780, Stock 9781, Futures 9782,
  // so Settings gets 9783. Url='0,0' gives tag 0 and a handler record. Without a Url the tag has
  // all bits set, and the item gets no record even though Plain names a class.
  const Row rows[] = {
      {1, 9783, 0, true},
      {2, 9784, 0, true},
      {3, 9785, MAKELONG(0xFFFF, 0xFFFF), false},  // no Url: no location and no handler
  };
  for (const Row& row : rows) {
    EXPECT_EQ(controls[row.index].id, row.id);
    EXPECT_EQ(controls[row.index].tag, row.tag) << row.id;
    EXPECT_EQ(maps.FindHandler(static_cast<UINT>(row.id)) != nullptr, row.handler) << row.id;
  }
  EXPECT_EQ(maps.FindHandler(9781), nullptr) << "a location item has no handler record";
  // The entry planted before the build is gone, and none took its place because the command bar
  // keeps its locations in the tags.
  EXPECT_TRUE(maps.m_locations.empty());

  int command = 0;
  EXPECT_TRUE(maps.GetCmdItemCommand(9783, "CMD", &command));
  EXPECT_EQ(command, 6423);
  EXPECT_FALSE(maps.GetCmdItemCommand(9783, "cmd", &command));
  // The parameter matches the item's own, yet the call fails: only an item whose parameter is
  // exactly CMD yields a command.
  EXPECT_FALSE(maps.GetCmdItemCommand(9784, "https://broker.example/ipo", &command));
  EXPECT_FALSE(maps.GetCmdItemCommand(9781, "CMD", &command));
  EXPECT_EQ(maps.FindHandler(9784)->className, "CMenuPurchaseHandler");
  EXPECT_EQ(maps.FindHandler(9784)->footer, 12);
  std::string param;
  // This lookup goes by footer, not by item id. Footer 13 belongs to Plain, which left no handler
  // record, so it finds nothing.
  EXPECT_TRUE(maps.GetFooterParam(12, &param));
  EXPECT_EQ(param, "https://broker.example/ipo");
  EXPECT_FALSE(maps.GetFooterParam(13, &param));

  std::vector<TradeMenuControl> again;
  // Building again into the same maps gives the same ids, so the two handler records stay two
  // instead of piling up.
  ASSERT_TRUE(BuildCommandBarControls(kMenus, &again, &maps));
  EXPECT_EQ(again[3].id, 9785) << "numbering restarts at every build";
  EXPECT_EQ(maps.m_handlers.size(), 2u);
}

TEST(TradeMenuBuilderTest, UnreadableTextsLeaveTheMenuAlone) {
  const std::string texts[] = {"", "<YVConfig>", "<YVConfig><TradeMenu/></YVConfig>"};
  for (const std::string& text : texts) {
    // One control and one handler are planted first, so a builder that cleared its outputs before
    // it had read the text would show up here.
    std::vector<TradeMenuControl> controls(1);
    CTradeMenuMaps maps;
    maps.m_handlers[9780] = TradeMenuHandler{1, "X"};
    EXPECT_FALSE(BuildCommandBarControls(text, &controls, &maps)) << text;
    EXPECT_EQ(controls.size(), 1u) << text;
    EXPECT_EQ(maps.m_handlers.size(), 1u) << text;
  }
  std::vector<TradeMenuEntry> bar;
  CTradeMenuMaps maps;
  // The classic builder needs the TradeMenu section; TradeMenu2007 alone is not enough.
  EXPECT_FALSE(BuildClassicMenuEntries("<YVConfig><TradeMenu2007/></YVConfig>", &bar, &maps));
  EXPECT_FALSE(BuildPopupMenuEntries("", "last", &bar, &maps));
  EXPECT_TRUE(bar.empty());
}

// The entries as one line: items "text=id", separators "-", popups "text[...]".
std::string Shape(const std::vector<TradeMenuEntry>& entries) {
  std::string out;
  for (const TradeMenuEntry& entry : entries) {
    if (!out.empty()) out += " ";
    switch (entry.kind) {
      case TradeMenuEntry::Kind::Separator: out += "-"; break;
      case TradeMenuEntry::Kind::Item: out += entry.text + "=" + std::to_string(entry.id); break;
      case TradeMenuEntry::Kind::Popup: out += entry.text + "[" + Shape(entry.entries) + "]"; break;
    }
  }
  return out;
}

TEST(TradeMenuBuilderTest, ClassicAndPopupMenus) {
  CTradeMenuMaps maps;
  // A planted record: a classic build may replace the locations but must leave the handlers as
  // they are.
  maps.m_handlers[1] = TradeMenuHandler{};
  std::vector<TradeMenuEntry> bar;
  ASSERT_TRUE(BuildClassicMenuEntries(kMenus, &bar, &maps));
  // The classic bar drops the PopupMenu level and joins the items of its groups with separators.
  // Trade has one only between its groups, while Query also ends with one.
  EXPECT_EQ(Shape(bar), "Trade[S1=9780 S2=9781 - F1=9782] Query[Q1=9783 - Q2=9784 -] Book[]");
  EXPECT_EQ(maps.m_handlers.size(), 1u) << "a classic build keeps the handlers";
  DWORD location = 0;
  EXPECT_TRUE(maps.GetMenuLocation(9781, &location));
  EXPECT_EQ(location, MAKELONG(500, 1));
  EXPECT_TRUE(maps.GetMenuLocation(9784, &location));
  EXPECT_EQ(location, MAKELONG(503, 1));
  // The text holds five items, 9780 to 9784, so 9785 is the first id never given out.
  EXPECT_FALSE(maps.GetMenuLocation(9785, &location));

  std::vector<TradeMenuEntry> popup;
  ASSERT_TRUE(BuildPopupMenuEntries(kMenus, "More trade functions", &popup, &maps));
  // Here Trade itself disappears and its two PopupMenus become popups of the top level, while
  // Query and Book stay whole. The caller's text closes the menu with the fixed id 5069, outside
  // the numbering from 9780.
  EXPECT_EQ(Shape(popup),
            "Stocks[S1=9780 S2=9781] Futures[F1=9782] Query[Q1=9783 - Q2=9784 -] Book[] - More trade functions=5069");
}

TEST(TradeMenuBuilderTest, CommandBarMaskKeepsOverseasOnlyForAccountsWithIt) {
  struct Row {
    int service, account, mask;
  };
  // Only bit 0x10 depends on the account: 0x17 with account 0x07 loses it and becomes 0x07. The
  // other bits come from the service alone, so 0x06 stays 0x06 with account 0.
  const Row rows[] = {{0x17, 0x10, 0x17}, {0x17, 0x07, 0x07}, {0x10, 0, 0}, {0x06, 0, 0x06}, {0x3F, 0x3F, 0x3F}};
  for (const Row& row : rows) EXPECT_EQ(CommandBarMenuMask(row.service, row.account), row.mask) << row.service;
}

}  // namespace
