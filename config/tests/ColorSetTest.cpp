/*
 * Tests the colour set and the colour rules in two ways: most tests use a generated resource whose
 * colours encode their index and scheme, while the Shipped tests load the real one and check
 * contrast and distinctness. The loaded schemes, the title, symbol and frame sources and the
 * user's colour texts live outside the fixture object. SetUp therefore loads the generated
 * resource anew for each test, and TearDown puts the sources and texts back. Within a test the
 * order is to set the sources and texts, call LoadScheme and then ask for colours.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/ConfigConstants.h"
#include "config/SysParam.h"
#include "config/ValueTests.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr int kFieldCount = 100;

// Colour i of scheme s in the test resource: distinct for every index and scheme.
COLORREF Probe(int i, int s) { return RGB(i % 256, i / 256, 10 + s); }

// Writes the colours of Probe as resource XML, one Colorset per scheme. Colour 300 of scheme 2
// becomes R=44 G=1 B=12, so a value read from a wrong index or scheme does not match.
std::string ProbeResource() {
  std::string xml = "<Result>";
  for (int s = 0; s < kColorSchemeCount; ++s) {
    xml += StrFormat("<Colorset style='%d'>", s);
    for (int i = 0; i < kColorCount; ++i) {
      const COLORREF c = Probe(i, s);
      // These two indexes hold text, so they get no RGB node; the BlockData entries after the loop
      // fill them.
      if (i == CLR_STYLE_TEXT || i == CLR_VIEW_TEXT) continue;
      xml += StrFormat("<color ID='%d' R='%d' G='%d' B='%d'/>", i, GetRValue(c), GetGValue(c), GetBValue(c));
    }
    xml += StrFormat("<color ID='370'><BlockData>style %d</BlockData></color>", s);
    xml += StrFormat("<color ID='382'><BlockData>view %d</BlockData></color></Colorset>", s);
  }
  return xml + "</Result>";
}

// The probe schemes, a title list of 100 fields, categories 1, 24, 45 and a symbol table.
class ColorSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests that load other XML or the shipped files change the static schemes and do not restore
    // them, hence the reload here.
    ASSERT_TRUE(CColorSet::LoadFromXmlText(ProbeResource()));
    std::vector<int> ids;
    for (int f = 1; f <= kFieldCount; ++f) ids.push_back(f);
    titles.SetFieldTable(ids);
    CSysParam::SetTitleMgrSource([this] { return &titles; });
    CStockKey::SetInfoArray(kInfoSymbolCategories, {{"1", "A"}, {"24", "B"}, {"45", "C"}});
    // The symbols cover three cases: 2330.TW has the listed category 24, 0050.TW has category 0,
    // which is not in the list, and 700.HK has the listed category 45 on an exchange without
    // authorization.
    table.SetValue("2330.TW", kSymAttrCategory, 24);
    table.SetString("2330.TW", kSymAttrExchange, "TW");
    table.SetValue("0050.TW", kSymAttrCategory, 0);
    table.SetString("0050.TW", kSymAttrExchange, "TW");
    table.SetValue("700.HK", kSymAttrCategory, 45);
    table.SetString("700.HK", kSymAttrExchange, "HK");
    // Only TW is authorized, which is what gives 700.HK the not-entitled colour in the symbol
    // tests.
    table.SetAuthorizedExch("TW", TRUE);
    SetColorSymbolTableSource([this] { return &table; });
    SetColorFrameSource(nullptr);
    g_pSysParam->SetFieldColorText("");
    g_pSysParam->SetSymbolColorText("");
    // LoadScheme takes in the two colour texts and the category list, so it has to come after
    // them.
    ASSERT_TRUE(set.LoadScheme(0));
    key = CStockKey(CStockAttr("2330", 1, 1));
    key.SetField(6, 100);   // reference
    key.SetField(10, 110);  // limit up
    key.SetField(11, 90);   // limit down
    key.SetField(48, 105);  // last
  }
  // The title and symbol sources capture the fixture by pointer and must be cleared before it is
  // destroyed.
  void TearDown() override {
    CSysParam::SetTitleMgrSource(nullptr);
    SetColorSymbolTableSource(nullptr);
    SetColorFrameSource(nullptr);
    CStockKey::SetInfoArray(kInfoSymbolCategories, {});
    g_pSysParam->SetFieldColorText("");
    g_pSysParam->SetSymbolColorText("");
  }
  // A field rule table for scheme 0 only: every field -1 but the given ones.
  void Rules(const std::vector<std::pair<int, int>>& rules) {
    std::vector<UINT> t(kFieldCount * kColorSchemeCount, static_cast<UINT>(-1));
    // The table runs field by field with one entry per scheme: with six schemes, field 48 of
    // scheme 0 is entry 47 * 6 = 282.
    for (auto [field, rule] : rules) t[static_cast<size_t>(field - 1) * kColorSchemeCount] = static_cast<UINT>(rule);
    set.SetFieldRuleTable(t);
  }
  // Reads the scheme loaded last, so the same index gives another colour after the next
  // LoadScheme.
  COLORREF C(int index) const { return set.GetColor(index); }

  CKVTitleMgr titles;
  CSymbolTableMgr table;
  CColorSet set;
  CStockKey key;
  CWnd frame;  // never created: the frame source answers for it
  CWnd* window = &frame;
};

TEST_F(ColorSetTest, SchemesLoadIndexedColoursAndTexts) {
  EXPECT_EQ(set.GetColor(20), Probe(20, 0));
  // Scheme -1 stands for the loaded scheme.
  EXPECT_EQ(set.GetSchemeColor(20, -1), set.GetColor(20));
  EXPECT_EQ(set.GetSchemeColor(20, 4), Probe(20, 4));
  // Index 560 and scheme 6 lie one past the end; both give 0 instead of an error.
  EXPECT_EQ(set.GetSchemeColor(560, -1), 0u);
  EXPECT_EQ(set.GetSchemeColor(0, 6), 0u);
  const std::vector<std::pair<int, int>> lines = {{0, 79}, {9, 88}, {10, 134}, {24, 148}, {30, 148}, {-1, 148}};
  for (auto [n, index] : lines) EXPECT_EQ(set.GetLineColor(n), Probe(index, 0)) << n;
  ASSERT_TRUE(set.LoadScheme(3));
  EXPECT_EQ(set.GetColor(21), Probe(21, 3));
  std::string text;
  set.GetStyleText(text);
  EXPECT_EQ(text, "style 3");
  set.GetViewText(text);
  EXPECT_EQ(text, "view 3");
  // There is no scheme 9; LoadScheme still returns TRUE and loads scheme 0.
  EXPECT_TRUE(set.LoadScheme(9));
  EXPECT_EQ(set.GetColor(21), Probe(21, 0));
}

TEST_F(ColorSetTest, ResourceRulesSkipBadNodesAndKeepIncompleteEntries) {
  // Loading adds to the schemes already there. Style 6 and ID 560 are out of range and ID 22 lacks
  // its B, so these nodes change nothing. The red value 300 is cut to its low byte, 44. The second
  // element for style 0 continues the first, which is why ID 24 arrives too.
  ASSERT_TRUE(CColorSet::LoadFromXmlText(
      "<Result><Colorset style='6'><color ID='21' R='1' G='1' B='1'/></Colorset>"
      "<Colorset style='0'><color ID='560' R='1' G='1' B='1'/><color ID='22' R='5' G='6'/>"
      "<color ID='23' R='300' G='1' B='2'/></Colorset><Colorset style='0'><color ID='24' R='7' G='8' B='9'/>"
      "</Colorset></Result>"));
  ASSERT_TRUE(set.LoadScheme(0));
  EXPECT_EQ(set.GetColor(21), Probe(21, 0));
  EXPECT_EQ(set.GetColor(22), Probe(22, 0));
  EXPECT_EQ(set.GetColor(23), RGB(300 & 0xFF, 1, 2));
  EXPECT_EQ(set.GetColor(24), RGB(7, 8, 9));
  // Broken XML fails, while well-formed XML without any colour set is accepted.
  EXPECT_FALSE(CColorSet::LoadFromXmlText("<Result><Colorset"));
  EXPECT_TRUE(CColorSet::LoadFromXmlText("<Other/>"));
}

TEST_F(ColorSetTest, ActiveSchemeAndCursors) {
  struct Row {
    int user, forced;
    BOOL pageForced;
    int active, cursor, base, page;
  };
  // The forced scheme counts only while the page is forced, and then only as zero or not: 5 and 1
  // both give active scheme 2, and 0 gives 0. The cursors follow the user's style instead: the
  // second row has active scheme 0 but keeps cursor 994 of style 4.
  const std::vector<Row> rows = {
      {4, 5, TRUE, 2, 994, 1501, 998},  {4, 0, TRUE, 0, 994, 1501, 998}, {1, 5, FALSE, 1, 993, 1451, 997},
      {0, 3, FALSE, 0, 992, 1401, 996}, {3, 1, TRUE, 2, 994, 1501, 998},
  };
  for (const Row& r : rows) {
    set.SetStyle(r.user);
    set.SetForcedScheme(r.forced);
    set.SetPageForced(r.pageForced);
    EXPECT_EQ(set.GetActiveStyle(), r.active);
    EXPECT_EQ(set.IsPageForced(), r.pageForced);
    EXPECT_EQ(set.GetCursorID(), r.cursor);
    EXPECT_EQ(set.GetCursorBaseID(), r.base);
    EXPECT_EQ(set.GetPageCursorID(), r.page);
  }
}

TEST_F(ColorSetTest, UserTablesAndCategoriesFollowTheStore) {
  // The first number of each text is the count of entries after it: "3,7,8,9" is a table of three.
  g_pSysParam->SetFieldColorText("6,1,2,3,4,5,6");
  g_pSysParam->SetSymbolColorText("3,7,8,9");
  ASSERT_TRUE(set.LoadScheme(0));
  EXPECT_EQ(set.GetFieldRuleTable(), (std::vector<UINT>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(set.GetSymbolColorTable(), (std::vector<UINT>{7, 8, 9}));
  // Starts at a value neither call returns, so both the hit (2, counted from 0) and the miss (-1)
  // are seen to be written.
  int position = 7;
  EXPECT_TRUE(set.FindSymbolCategory(45, &position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(set.FindSymbolCategory(46, &position));
  EXPECT_EQ(position, -1);
  // A copy takes over the colours and the symbol table but not the category list, so it finds no
  // category until it has loaded a scheme itself.
  CColorSet copy(set);
  EXPECT_FALSE(copy.HasSymbolCategories());
  EXPECT_EQ(copy.GetSymbolColorTable(), set.GetSymbolColorTable());
  EXPECT_EQ(copy.GetColor(21), set.GetColor(21));
  // A category list with an empty row makes LoadScheme throw rather than return FALSE.
  CStockKey::SetInfoArray(kInfoSymbolCategories, {{"1"}, {}});
  EXPECT_THROW(set.LoadScheme(0), std::invalid_argument);
}

TEST_F(ColorSetTest, BuiltInFieldColours) {
  struct Row {
    const char* name;
    int field, value;
    std::string text;
    int colorIndex;
  };
  // Prices are judged against the quotes set in SetUp: reference 100, limits 110 and 90. So 105 is
  // up, 95 is down, 100 is plain text, and a value on a limit takes the limit colour. In field 130
  // the text decides, not the value: with -1 both times, "-1.5" is negative, but "--" is a
  // placeholder and stays plain.
  const std::vector<Row> rows = {
      {"market price in 17", 17, 999999999, "", CLR_TEXT},
      {"missing price", 48, kMissingValue, "", CLR_TEXT},
      {"price above reference", 48, 105, "", CLR_UP},
      {"price below reference", 48, 95, "", CLR_DOWN},
      {"price at reference", 7, 100, "", CLR_TEXT},
      {"limit up", 7, 110, "", CLR_LIMIT_UP},
      {"limit down", 8, 90, "", CLR_LIMIT_DOWN},
      {"fixed down field", 14, 1, "", CLR_DOWN},
      {"fixed up field", 15, 1, "", CLR_UP},
      {"signed positive", 78, 3, "", CLR_UP},
      {"signed negative", 163, -3, "", CLR_DOWN},
      {"signed missing", 78, kMissingValue, "", CLR_TEXT},
      {"against reference", 103, 99, "", CLR_DOWN},
      {"buy count", 117, 4, "", CLR_UP},
      {"sell count", 118, 4, "", CLR_DOWN},
      {"negative text", 130, -1, "-1.5", CLR_NEGATIVE},
      {"dashes", 130, -1, "--", CLR_TEXT},
      {"other field", 119, 5, "", CLR_TEXT},
  };
  // The switch for the user's rules is passed by address; 0 leaves the built-in colours to decide.
  const int off = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(GetFieldValueColor(window, &set, &key, r.field, r.value, &off, r.text), C(r.colorIndex));
  }
  EXPECT_EQ(GetDefaultFieldColor(window, nullptr, &key, 48, 105, "", 0), 0u);
  // GetPriceColor takes the value before the field, GetDefaultFieldColor the field before the
  // value; both are integers, so the compiler does not notice a swap. A null window here, like the
  // null colour set above, gives 0.
  EXPECT_EQ(GetPriceColor(nullptr, &set, &key, 105, 48, 0, 0, 0), 0u);
  // When the window has no owner frame, 105 loses its up colour and is drawn as plain text.
  SetColorFrameSource([](CWnd*) { return OwnerFrameState::kNone; });
  EXPECT_EQ(GetPriceColor(window, &set, &key, 105, 48, 0, 0, 0), C(CLR_TEXT));
}

TEST_F(ColorSetTest, TickDirectionAndChangeColours) {
  // For this stock the text of field 53 gives the direction of field 51: "1" is down and "2" is
  // up. The value passed, 0, plays no part.
  key.SetField(53, 0, "1");
  EXPECT_EQ(GetDefaultFieldColor(window, &set, &key, 51, 0, "", 0), C(CLR_DOWN));
  key.SetField(53, 0, "2");
  EXPECT_EQ(GetDefaultFieldColor(window, &set, &key, 51, 0, "", 0), C(CLR_UP));
  // For the future the last price is compared with field 82: 99 against 100 is down. A 0 in field
  // 82 leaves nothing to compare with, so the text colour is used.
  CStockKey future(CStockAttr("TXF", 3, 3));
  future.SetField(82, 100);
  future.SetField(48, 99);
  EXPECT_EQ(GetDefaultFieldColor(window, &set, &future, 51, 0, "", 0), C(CLR_DOWN));
  future.SetField(82, 0);
  EXPECT_EQ(GetDefaultFieldColor(window, &set, &future, 51, 0, "", 0), C(CLR_TEXT));
  key.SetField(78, -5);
  EXPECT_EQ(GetChangeColor(&key, &set), C(CLR_DOWN));
  key.SetField(78, 0);
  EXPECT_EQ(GetChangeColor(&key, &set), C(CLR_TEXT));
  EXPECT_EQ(GetChangeColor(nullptr, &set), C(CLR_TEXT));
  // The change is read from field 78, but the rule comes from field 79: with swapping set there, a
  // change of +5 is drawn in the down colour.
  Rules({{79, kFieldRuleFollowSwapped}});
  key.SetField(78, 5);
  EXPECT_EQ(GetChangeColor(&key, &set), C(CLR_DOWN));
}

TEST_F(ColorSetTest, UserRulesFixFollowAndSwap) {
  const int on = 1;
  const int off = 0;
  // One rule of each sort: swapped for the last price, a fixed colour for field 12, and plain
  // following for fields 13, 2 and 38. The other fields keep -1, the built-in rule.
  Rules({{48, kFieldRuleFollowSwapped}, {12, static_cast<int>(RGB(1, 2, 3))}, {13, kFieldRuleFollow},
         {2, kFieldRuleFollow}, {38, kFieldRuleFollow}});
  EXPECT_EQ(GetFieldColorRule(48, &set), kFieldRuleFollowSwapped);
  EXPECT_EQ(GetFieldColorRule(61, &set), kFieldRuleBuiltIn);
  // Numbers outside the fields 1 to 100 read as built-in instead of reaching past the table. A
  // null colour set gives 0.
  EXPECT_EQ(GetFieldColorRule(kFieldCount + 1, &set), kFieldRuleBuiltIn);
  EXPECT_EQ(GetFieldColorRule(0, &set), kFieldRuleBuiltIn);
  EXPECT_EQ(GetFieldColorRule(48, nullptr), 0);
  // Rule -3 swaps field 48's colours even while the caller's rules are off.
  EXPECT_EQ(GetFieldValueColor(window, &set, &key, 48, 105, &off, ""), C(CLR_DOWN));
  // 110 is the upper limit; swapping exchanges the limit colours as well as up and down.
  EXPECT_EQ(GetFieldValueColor(window, &set, &key, 48, 110, &on, ""), C(CLR_LIMIT_DOWN));
  EXPECT_EQ(GetFieldValueColor(window, &set, &key, 12, 1, &on, ""), RGB(1, 2, 3));
  // A fixed colour needs the switch on; with it off, field 12 falls back on its built-in colour.
  EXPECT_EQ(GetFieldValueColor(window, &set, &key, 12, 1, &off, ""), C(CLR_TEXT));
  EXPECT_EQ(GetFieldValueColor(window, &set, &key, 2, 1, &on, ""), C(CLR_TEXT));  // uncoloured
  EXPECT_EQ(GetFieldValueColor(window, &set, &key, 38, -4, &on, ""), C(CLR_DOWN));  // signed, never swapped
  // A non-price field following the last price: at limit down always the down colour; at limit up the limit-up
  // colour only while the field's own value equals the last price.
  key.SetField(48, 90);
  key.SetField(13, 90);
  EXPECT_EQ(GetFieldValueColor(window, &set, &key, 13, 90, &on, ""), C(CLR_DOWN));
  key.SetField(48, 110);
  // The last price is at limit up, but the field's own 90 differs from 110, so it gets plain up.
  EXPECT_EQ(GetFieldValueColor(window, &set, &key, 13, 90, &on, ""), C(CLR_UP));
  key.SetField(13, 110);
  EXPECT_EQ(GetFieldValueColor(window, &set, &key, 13, 110, &on, ""), C(CLR_LIMIT_UP));
}

TEST_F(ColorSetTest, BareFullScreenColoursTheLastPrice) {
  // In this state a value that is itself at a limit keeps the limit colour. Any other value is
  // coloured by the last price, so 95 is drawn as up although it is below the reference 100.
  SetColorFrameSource([](CWnd*) { return OwnerFrameState::kBareFullScreen; });
  EXPECT_EQ(GetPriceColor(window, &set, &key, 110, 7, 1, 0, 0), C(CLR_LIMIT_UP));
  EXPECT_EQ(GetPriceColor(window, &set, &key, 90, 7, 1, 0, 0), C(CLR_LIMIT_DOWN));
  EXPECT_EQ(GetPriceColor(window, &set, &key, 95, 7, 1, 0, 0), C(CLR_UP));  // last 105 above the reference
  key.SetField(48, 110);
  EXPECT_EQ(GetPriceColor(window, &set, &key, 95, 7, 1, 0, 0), C(CLR_UP));  // at limit up: plain up
  EXPECT_EQ(GetPriceColor(window, &set, &key, 95, 7, 0, 0, 0), C(CLR_DOWN));  // switch off: its own price
}

TEST_F(ColorSetTest, SymbolNameColours) {
  // After the count 18 come three categories of six schemes each. The entry is position * 6 +
  // scheme: 2330.TW at position 1 reads entry 6, which is 11, and in scheme 3 entry 9, which is
  // 14.
  g_pSysParam->SetSymbolColorText("18,1,2,3,4,5,6,11,12,13,14,15,16,21,22,23,24,25,26");
  ASSERT_TRUE(set.LoadScheme(0));
  EXPECT_EQ(GetSymbolColor("2330.TW", &set), 11u);  // category 24 at position 1
  EXPECT_EQ(GetSymbolColorForScheme("2330.TW", &set, 3), 14u);
  // GetSymbolColor looks at the exchange's authorization before the table. GetSymbolTextColor does
  // not, so the same symbol gives entry 2 * 6 + 0 = 12, which is 21.
  EXPECT_EQ(GetSymbolColor("700.HK", &set), C(CLR_SYMBOL_NOT_ENTITLED));
  EXPECT_EQ(GetSymbolColorForScheme("700.HK", &set, 2), Probe(CLR_SYMBOL_NOT_ENTITLED, 2));
  EXPECT_EQ(GetSymbolTextColor("700.HK", &set), 21u);
  EXPECT_EQ(GetSymbolColor("0050.TW", &set), C(CLR_SYMBOL_NAME));  // no category
  EXPECT_EQ(GetDefaultSymbolColorForScheme(&set, "0050.TW", 4), Probe(CLR_SYMBOL_NAME, 4));
  EXPECT_EQ(GetDefaultSymbolColorForScheme(&set, "2330.TW", 3), RGB(255, 244, 95));
  // A scheme number past the last one gives 0.
  EXPECT_EQ(GetDefaultSymbolColorForScheme(&set, "2330.TW", 7), 0u);
  // Position 2 of scheme 5 lies past a table of 17 entries: the default colour, no error.
  std::vector<UINT> shortTable(17, 9);
  set.SetSymbolColorTable(shortTable);
  // The entry would be 2 * 6 + 5 = 17, while the indexes of this table end at 16.
  set.SetStyle(5);
  EXPECT_EQ(GetSymbolTextColor("700.HK", &set), RGB(0, 0, 0));
  set.SetStyle(0);
  // The default depends on the style too: the same symbol is black in style 5 and white in style
  // 0.
  EXPECT_EQ(set.GetDefaultSymbolColor("700.HK"), RGB(255, 255, 255));
  EXPECT_EQ(GetSymbolTextColor("2330.TW", nullptr), 0u);
}

TEST_F(ColorSetTest, StatusColourGroupsFollowTheActiveScheme) {
  // Whether a colour belongs to a status group depends on the active scheme: RGB(255, 212, 0) is
  // outside group 50 in scheme 0 and inside it in scheme 1. SetStyle alone is enough to switch; no
  // scheme is loaded in between.
  EXPECT_TRUE(IsStatus51Color(RGB(0, 102, 204), &set));
  EXPECT_FALSE(IsStatus50Color(RGB(255, 212, 0), &set));
  EXPECT_TRUE(IsStatus50Color(RGB(128, 0, 125), &set));
  set.SetStyle(1);
  EXPECT_FALSE(IsStatus51Color(RGB(0, 102, 204), &set));
  EXPECT_TRUE(IsStatus50Color(RGB(255, 212, 0), &set));
  set.SetStyle(5);
  EXPECT_TRUE(IsStatus50Color(RGB(253, 154, 35), &set));
  EXPECT_FALSE(IsStatus50Color(RGB(255, 249, 174), &set));
  EXPECT_FALSE(IsStatus50Color(RGB(255, 212, 0), nullptr));
  int rect = 0;
  // Any non-null address will do for this call; a null in the first rectangle's place gives FALSE.
  EXPECT_TRUE(DrawStatusMark(&key, &rect, &rect, 0, 0, 0));
  EXPECT_FALSE(DrawStatusMark(&key, nullptr, &rect, 0, 0, 0));
}

TEST_F(ColorSetTest, ShippedResourceHasSixSchemesAndThreePalettes) {
  // VK_SOURCE_DIR has to be defined by the build as the root of the source tree, or the load below
  // fails.
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
  for (int s = 0; s < kColorSchemeCount; ++s) {
    SCOPED_TRACE(s);
    ASSERT_TRUE(set.LoadScheme(s));
    EXPECT_NE(set.GetColor(CLR_BACKGROUND), set.GetColor(CLR_TEXT));
    EXPECT_NE(set.GetColor(CLR_UP), set.GetColor(CLR_DOWN));
    // What the quote windows draw on the background shows on it: flat, rising and falling values and the bid
    // and ask bars of the five levels.
    constexpr int kFlatValue = 27;
    constexpr int kBidBar = 307;
    constexpr int kAskBar = 308;
    for (int drawn : {kFlatValue, CLR_UP, CLR_DOWN, kBidBar, kAskBar})
      EXPECT_NE(set.GetColor(drawn), set.GetColor(CLR_BACKGROUND)) << "colour " << drawn;
    std::string style;
    set.GetStyleText(style);
    EXPECT_NE(style.find("[FONTSIZE_NORMAL]"), std::string::npos);
    // The program's own message pages (a refused page, a profile without data) set their text in class t10.
    EXPECT_NE(style.find(".t10{"), std::string::npos);
  }
  COLORREF palette[64];
  for (int list = 0; list < 3; ++list) {
    // A COLORREF has a zero top byte. Filling with 0xFFFFFFFF makes an entry that was left
    // unwritten fail the check below.
    std::fill(std::begin(palette), std::end(palette), 0xFFFFFFFFu);
    set.GetSelectSymbolColors(palette, 64, list);
    for (COLORREF c : palette) EXPECT_EQ(c & 0xFF000000u, 0u);
    EXPECT_NE(palette[0], palette[63]);
  }
  // The folder is a static setting that outlasts this test, so the other tests that load the
  // shipped files set it themselves.
  CColorSet::SetResourceFolder("/nonexistent");
  EXPECT_FALSE(CColorSet::LoadFromResource(IDR_COLORSET));
}

// The relative luminance of a colour and the contrast ratio of two (1 for equal colours, 21 for black on white),
// as the readability rules of screens reckon them.
double Luminance(COLORREF c) {
  // Turns a channel of 0 to 255 into linear light of 0 to 1. Values up to 10 (10 / 255 = 0.0392)
  // take the straight part, higher ones the power curve.
  const auto channel = [](int v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}

double Contrast(COLORREF a, COLORREF b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The larger luminance goes on top, so the order of the arguments does not matter. The 0.05
  // keeps black from dividing by zero and gives white on black 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ColorSetTest, ShippedSchemesDrawEveryTextAndLineVisiblyOnWhatItIsDrawnOn) {
  // Texts must be read (a ratio of 3), lines, bars and marks told from their ground (1.8); frame and grid lines
  // may be subdued but never vanish.
  constexpr double kText = 3.0, kLine = 1.8, kSubdued = 1.05;
  std::vector<int> chartLines = {75,  76,  77,  78,  476, CLR_UP, CLR_DOWN, CLR_TEXT, 265, 266, 285, 283, 349,
                                 423, 424, 425, 426, 441, 442, 443,   444,      445, 540, 541, 542, 543, 544,
                                 548, 549, 152};
  std::vector<int> multiLines;
  for (int n = 0; n < 25; ++n) multiLines.push_back(n < 10 ? CLR_LINE_FIRST + n : CLR_LINE_SECOND_BASE + n);
  std::vector<int> averagesAndIndicators;
  // These 47 indexes serve twice: as lines on the chart area and as grounds that colour 0 must be
  // readable on.
  for (int i = 215; i <= 261; ++i) averagesAndIndicators.push_back(i);
  chartLines.insert(chartLines.end(), multiLines.begin(), multiLines.end());
  chartLines.insert(chartLines.end(), averagesAndIndicators.begin(), averagesAndIndicators.end());
  std::vector<int> groupsAndFrames = {1, 60, 307, 308};
  for (int group = 0; group < 9; ++group) groupsAndFrames.push_back(3 + group);
  groupsAndFrames.insert(groupsAndFrames.end(), multiLines.begin(), multiLines.end());
  // The rows hold indexes only, so one table serves all schemes; the colours are looked up after
  // each LoadScheme.
  struct Row {
    const char* what;
    std::vector<int> drawn;
    std::vector<int> on;
    double minimum;
  };
  const std::vector<Row> rows = {
      {"texts, values, captions, tab labels and marks on the window",
       {CLR_TEXT, 22, 23, CLR_SYMBOL_NAME, CLR_SYMBOL_NOT_ENTITLED, 27, CLR_UP, CLR_DOWN, CLR_NEGATIVE, 42, 43, 56,
        57, 74, 91, 92, 202, 464, 465, 467, 470, 474, 545, 546, 547, CLR_LIMIT_UP, CLR_LIMIT_DOWN},
       {CLR_BACKGROUND},
       kText},
      {"values on row stripes and cues", {CLR_TEXT, CLR_SYMBOL_NAME, 27, CLR_UP, CLR_DOWN}, {58, 59, 35, 34}, kText},
      {"text on selected rows, title bars and ladder boxes",
       {CLR_TEXT},
       {349, 203, 204, 205, 206, 365, 366, 367, 368, CLR_STATUS2_BACK, CLR_STATUS3_BACK, CLR_STATUS7_BACK},
       kText},
      {"limit-up price in its box", {CLR_LIMIT_UP}, {CLR_LIMIT_UP_BACK}, kText},
      {"limit-down price in its box", {CLR_LIMIT_DOWN}, {CLR_LIMIT_DOWN_BACK}, kText},
      {"heading text on the heading row and under the mouse", {56, 467}, {50, 51}, kText},
      {"group sub-title", {62}, {66}, kText},
      {"combo box text", {63}, {64}, kText},
      {"value labels on boxes of their line's colour", {0}, averagesAndIndicators, kText},
      {"lines, candles, bars, marks and captions on the chart area", chartLines, {41}, kLine},
      {"frames, link groups, multi-symbol lines and bid/ask bars on the window",
       groupsAndFrames,
       {CLR_BACKGROUND},
       kLine},
      {"grid, reference line and frames on the chart area", {70, 73, 90}, {41}, kSubdued},
      {"frame lines on the window", {0, 2, 70}, {CLR_BACKGROUND}, kSubdued},
      {"area titles of the inspect strip on their band", {CLR_TEXT}, {299}, kText},
      {"the area-title band on the window", {299}, {CLR_BACKGROUND}, kSubdued},
  };
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
  for (int s = 0; s < kColorSchemeCount; ++s) {
    ASSERT_TRUE(set.LoadScheme(s));
    for (const Row& r : rows) {
      // Each drawn colour is tested on each ground of its row: the row for stripes and cues has 5
      // by 4, so 20 pairs per scheme. A failed pair does not stop the loop, so one run names all
      // of them.
      for (int drawn : r.drawn) {
        for (int on : r.on) {
          EXPECT_GE(Contrast(C(drawn), C(on)), r.minimum)
              << "scheme " << s << ", " << r.what << ": colour " << drawn << " on colour " << on;
        }
      }
    }
    // The badges of the quote states: each text on its own fill.
    for (int i = 0; i < 5; ++i) EXPECT_GE(Contrast(C(kClrStatusTextCode2 + i), C(kClrStatusFillCode2 + i)), kText);
  }
}

TEST_F(ColorSetTest, ShippedSchemesDrawCandlesByDirectionAndEveryLineInItsOwnColour) {
  constexpr int kRisingCandle = 265, kFallingCandle = 285, kFirstAverage = 215, kAverages = 8;
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
  for (int s = 0; s < kColorSchemeCount; ++s) {
    SCOPED_TRACE(s);
    ASSERT_TRUE(set.LoadScheme(s));
    EXPECT_EQ(C(kRisingCandle), C(CLR_UP));
    EXPECT_EQ(C(kFallingCandle), C(CLR_DOWN));
    // A set drops duplicates, so two lines of the same colour make the size fall below 25.
    std::set<COLORREF> lines;
    for (int n = 0; n < 25; ++n) lines.insert(set.GetLineColor(n));
    EXPECT_EQ(lines.size(), 25u) << "the lines of a multi-symbol chart";
    // Starting with up, down and text makes an average that equals one of them count as a
    // duplicate too; the full size is 3 + 8 = 11.
    std::set<COLORREF> averages = {C(CLR_UP), C(CLR_DOWN), C(CLR_TEXT)};
    for (int i = 0; i < kAverages; ++i) averages.insert(C(kFirstAverage + i));
    EXPECT_EQ(averages.size(), 3u + kAverages) << "moving averages apart from each other, the candles and the text";
  }
}

TEST_F(ColorSetTest, PaletteTextsAreParsedPerPosition) {
  // List number 1 selects the second P element, counted from 0. Of its three colours the one with
  // List 5 appears nowhere, and the one with List 2 lands at palette[1].
  ASSERT_TRUE(CColorSet::LoadFromXmlText(
      "<Result><SelectSymbolColor><P><Color List='0' RGB='(1,2,3)'/></P>"
      "<P><Color List='0' RGB='(10,20,30)'/><Color List='5' RGB='(9,9,9)'/><Color List='2' RGB='(255,0,7)'/>"
      "</P></SelectSymbolColor></Result>"));
  COLORREF palette[3] = {1, 1, 1};
  set.GetSelectSymbolColors(palette, 3, 1);
  EXPECT_EQ(palette[0], RGB(10, 20, 30));
  EXPECT_EQ(palette[1], RGB(255, 0, 7));
  // The place left over is cleared to 0 and does not keep the 1 it started with.
  EXPECT_EQ(palette[2], 0u);
}

}  // namespace
