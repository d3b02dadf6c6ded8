// Which symbols have the basic-attribute page; the basic-attribute view's link texts (which symbol and list a module-7 link names, and how a new symbol is
// put into it) and its quote strip in a window with the demo's colour scheme: the limit backgrounds of the last
// price, the change's colours, the link-like underline of the symbol cell under the mouse and the symbol menu of
// a right click with its add-to-list item.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/ConfigXmlMgr.h"
#include "config/TickModeMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolRecord.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickConstants.h"
#include "web/BaseAttrHtmlWnd.h"
#include "web/BaseAttrViewWnd.h"
#include "web/BaseAttrWnd.h"
#include "web/WebConstants.h"

namespace baseattrview_test {

TEST(BaseAttrViewLinkTest, TheLinksSymbolAndListAndANewSymbolInIt) {
  const struct {
    const char* name;
    std::string query;
    std::string symbol;
  } queries[] = {
      {"symbol and list", ";PG,2330.TW|1,DEMO1", "2330.TW"},
      {"symbol alone", ";PG,2330.TW", "2330.TW"},
      {"text before the marker", "x=1;PG,0700.HK|2,TW,Cement", "0700.HK"},
      {"no marker: the query up to the bar", "2317.TW|1,DEMO1", "2317.TW"},
      {"no marker, no bar", "2317.TW", "2317.TW"},
      {"empty", "", ""},
  };
  for (const auto& c : queries) EXPECT_EQ(CBaseAttrViewWnd::SymbolOfQuery(c.query), c.symbol) << c.name;

  const struct {
    const char* name;
    std::string link;
    BOOL found;
    std::string list;
  } lists[] = {
      {"a list", "module://7?;PG,2330.TW|1,DEMO1", TRUE, "1,DEMO1"},
      {"no list", "module://7?;PG,2330.TW", FALSE, ""},
      {"an empty list", "module://7?;PG,2330.TW|", FALSE, ""},
      {"a bar before the marker does not count", "module://7?a|b;PG,2330.TW", FALSE, ""},
      {"no marker: the first bar", "module://7?2330.TW|1,DEMO1", TRUE, "1,DEMO1"},
  };
  for (const auto& c : lists) {
    std::string list = "stale";
    EXPECT_EQ(CBaseAttrViewWnd::ListTextOfLink(c.link, list), c.found) << c.name;
    EXPECT_EQ(list, c.list) << c.name;
  }

  // Only the symbol is replaced: a list whose id contains the old symbol keeps its id.
  const struct {
    const char* name;
    std::string link;
    std::string symbol;
    std::string result;
  } replaced[] = {
      {"list kept", "module://7?;PG,2330.TW|1,DEMO1", "2454.TW", "module://7?;PG,2454.TW|1,DEMO1"},
      {"a list id holding the symbol", "module://7?;PG,2330.TW|5,2330.TW", "2317.TW",
       "module://7?;PG,2317.TW|5,2330.TW"},
      {"no list", "module://7?;PG,2330.TW", "2317.TW", "module://7?;PG,2317.TW"},
      {"no marker: the query's symbol", "module://7?2330.TW|5,2330.TW", "2317.TW", "module://7?2317.TW|5,2330.TW"},
      {"no query: unchanged", "module://7", "2317.TW", "module://7"},
  };
  for (const auto& c : replaced) EXPECT_EQ(CBaseAttrViewWnd::ReplaceLinkSymbol(c.link, c.symbol), c.result) << c.name;
}

// Whether a symbol has the basic-attribute page: its tick modes name kind 27 anywhere in their text, so a mode
// 127 counts as well; the modes' list starts with "1,2,3," for every symbol.
TEST(BaseAttrHtmlModeTest, TheTickModesTextNamesKind27AnywhereInIt) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<Configuration><SymbolTickMode>"
                              "<TickMode SymbolType=\"1\" SubType=\"0\">22,27</TickMode>"
                              "<TickMode SymbolType=\"1\" SubType=\"1\">127</TickMode>"
                              "<TickMode SymbolType=\"1\" SubType=\"2\">12,7</TickMode>"
                              "<TickMode SymbolType=\"6\">22,28</TickMode>"
                              "</SymbolTickMode></Configuration>"));
  ASSERT_TRUE(ConfigXmlMgr().GetTickModeMgr().Load(doc, std::string(), false));
  const struct {
    int type, subType;
    BOOL has;
  } cases[] = {{1, 0, TRUE}, {1, 1, TRUE}, {1, 2, FALSE}, {6, 0, FALSE}};
  for (const auto& c : cases) EXPECT_EQ(HasBasicAttrMode(c.type, c.subType), c.has) << c.type << "/" << c.subType;
  ConfigXmlMgr().GetTickModeMgr().Clear();
  EXPECT_FALSE(HasBasicAttrMode(1, 0)) << "without the modes no symbol has the page";
}

// The frame above the strip: the demo's first colour scheme and a symbol menu of one item; it notes the link
// target the strip hands it.
class StripHost : public CWnd, public IPaneMainFrame {
 public:
  CColorSet* GetFrameColorSet() const override { return const_cast<CColorSet*>(&colors); }
  void SetLinkTarget(const std::string& key) override { linkTarget = key; }
  std::unique_ptr<CMenu> CreateSymbolMenuFor(const CStockAttr& /*attr*/) override {
    auto menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
    menu->AppendMenu(MF_STRING, kFrameItem, "frame item");
    return menu;
  }
  static constexpr UINT kFrameItem = 4321;
  CColorSet colors;
  std::string linkTarget;
};

// The strip of a key the test plants quotes for, as the view's key would be.
class PlantedStrip : public CBaseAttrWnd {
 public:
  CStockKey* GetStockKey() override { return bound ? &key : nullptr; }
  CStockKey key;
  bool bound = true;
};

constexpr const char* kSymbol = "2330.TW";

class BaseAttrStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
    ASSERT_TRUE(host.colors.LoadScheme(0));
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kSymbol, "2330", "台積電"), CStockAttr(kSymbol, 1, 0));
    ASSERT_TRUE(host.Create(std::string(), "host", WS_VISIBLE, CRect(0, 0, 900, 60), nullptr, 0));
    ASSERT_TRUE(strip.Create(&host, CBaseAttrViewWnd::kStripId, CRect(0, 0, 900, 30)));
  }
  void TearDown() override {
    host.DestroyWindow();
    CQuoteStore::Clear();
  }
  // The quote the key reads: last price, both limits and the change.
  void Plant(int last, int up, int down, int change) {
    CQuoteStore::SetField(kSymbol, kFieldLast, last);
    CQuoteStore::SetField(kSymbol, kFieldLimitUp, up);
    CQuoteStore::SetField(kSymbol, kFieldLimitDown, down);
    CQuoteStore::SetField(kSymbol, kFieldChange, change);
    ASSERT_TRUE(strip.key.Setup(kSymbol, 0, nullptr, "", 0, 0));
    strip.key.UpdateQuote();
  }
  static constexpr std::size_t kLastCell = 3;
  static constexpr std::size_t kChangeCell = 5;
  COLORREF Colour(int index) const { return host.colors.GetColor(index); }
  // The strip drawn as it shows, and the colour at a point of it.
  COLORREF DrawnAt(CPoint point) {
    CRect client;
    strip.GetClientRect(&client);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) return CLR_INVALID;
    CBitmap* old = dc.SelectObject(&bitmap);
    strip.PrintTo(&dc, 1);
    const COLORREF colour = dc.GetPixel(point.x, point.y);
    dc.SelectObject(old);
    return colour;
  }

  StripHost host;
  PlantedStrip strip;
};

TEST_F(BaseAttrStripTest, TheLastPriceAtALimitAndTheChangeTakeTheirColours) {
  const struct {
    const char* name;
    int last, up, down, change;
    int back;       // colour index of the last price's background
    int changeText;  // colour index of the change's text
  } cases[] = {
      {"between the limits, up", 5000, 5500, 4500, 50, CLR_BACKGROUND, CLR_UP},
      {"at the upper limit", 5500, 5500, 4500, 500, CLR_LIMIT_UP_BACK, CLR_UP},
      {"at the lower limit, down", 4500, 5500, 4500, -500, CLR_LIMIT_DOWN_BACK, CLR_DOWN},
      {"both limits the price: the lower wins", 5000, 5000, 5000, 0, CLR_LIMIT_DOWN_BACK, CLR_TEXT},
      {"no limits", 5000, kMissingInt, kMissingInt, kMissingInt, CLR_BACKGROUND, CLR_TEXT},
  };
  for (const auto& c : cases) {
    Plant(c.last, c.up, c.down, c.change);
    const CBaseAttrWnd::Cells cells = strip.FillCells();
    EXPECT_EQ(cells[kLastCell].back, Colour(c.back)) << c.name;
    EXPECT_EQ(cells[kChangeCell].color, Colour(c.changeText)) << c.name;
    EXPECT_EQ(cells[kLastCell - 1].text, CBaseAttrWnd::GetLabelText(2)) << "the label before the price";
  }
  // Drawn, the price's cell shows the limit's background.
  Plant(4500, 5500, 4500, -500);
  strip.DrawItems(nullptr);  // nothing without a DC
  EXPECT_NE(DrawnAt(CPoint(0, 0)), CLR_INVALID);
  const CRect price = strip.GetCells()[kLastCell].rect;
  ASSERT_FALSE(price.IsRectEmpty());
  EXPECT_EQ(DrawnAt(CPoint(price.left, price.top)), Colour(CLR_LIMIT_DOWN_BACK));
  EXPECT_EQ(DrawnAt(CPoint(880, 25)), Colour(CLR_BACKGROUND)) << "the rest of the line is the strip's background";
  // Without a key only the background is drawn.
  strip.bound = false;
  EXPECT_EQ(DrawnAt(CPoint(price.left, price.top)), Colour(CLR_BACKGROUND));
}

TEST_F(BaseAttrStripTest, TheSymbolCellUnderTheMouseIsUnderlinedAndItsMenuAddsToAList) {
  Plant(5000, 5500, 4500, 50);
  DrawnAt(CPoint(0, 0));
  const CRect cell = strip.GetCells()[0].rect;
  ASSERT_FALSE(cell.IsRectEmpty()) << "the symbol cell has a place";
  const CPoint underline(cell.left + 1, cell.bottom - 1);
  const COLORREF symbolColour = strip.GetCells()[0].color;
  ASSERT_NE(symbolColour, Colour(CLR_BACKGROUND));
  EXPECT_EQ(DrawnAt(underline), Colour(CLR_BACKGROUND)) << "no underline before the mouse comes";

  strip.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.left + 1, cell.top + 1));
  EXPECT_TRUE(strip.IsHover());
  EXPECT_EQ(DrawnAt(underline), symbolColour) << "the cell is underlined in its colour";
  // Still in the strip but off the cell: the next move takes the underline away.
  strip.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.right + 40, cell.top + 1));
  EXPECT_FALSE(strip.IsHover());
  EXPECT_EQ(DrawnAt(underline), Colour(CLR_BACKGROUND));
  strip.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.left + 1, cell.top + 1));
  strip.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(strip.IsHover()) << "leaving the window ends the hover";

  std::vector<std::pair<UINT, std::string>> offered;
  const CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      offered.emplace_back(menu.GetMenuItemID(i), menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    return 0u;
  });
  // A right click beside the cell opens nothing; on it the frame's menu with the add-to-list item.
  CPoint beside(cell.right + 40, cell.top + 1);
  ClientToScreen(strip.GetSafeHwnd(), &beside);
  strip.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(beside.x, beside.y));
  EXPECT_TRUE(offered.empty());
  CPoint on(cell.left + 1, cell.top + 1);
  ClientToScreen(strip.GetSafeHwnd(), &on);
  strip.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(on.x, on.y));
  CMenu::SetTrackResponder(previous);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].first, StripHost::kFrameItem);
  EXPECT_EQ(offered[1].first, ID_PANE_ADD_TO_LIST);
  EXPECT_EQ(offered[1].second, LoadString(kTickTextMoreFunctions));
  EXPECT_FALSE(offered[1].second.empty());
  EXPECT_EQ(host.linkTarget, kSymbol) << "the frame's link commands act on the strip's symbol";
  CPoint corner(cell.left, cell.bottom);
  ClientToScreen(strip.GetSafeHwnd(), &corner);
  EXPECT_EQ(CMenu::GetLastTrackPoint(), corner) << "the menu opens at the cell's bottom-left corner";
}

}  // namespace baseattrview_test
