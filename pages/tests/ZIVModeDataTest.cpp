// The time-and-sales pane's settings: what a Mode element loads into, what a save writes and leaves out, the
// trigger kinds the user may and may not use, the column widths, and the elements earlier pages carry.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "config/ZRTriggerAuth.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/ZIVModeData.h"
#include "pages/tests/PageXml.h"

namespace {

using Codes = std::vector<std::string>;

// Order counts here: vectors compare element by element, so these lists fix both the codes and
// their sequence after a load.
const Codes kMatchCodes = {"2", "3", "4", "5", "6", "7", "8", "9", "11"};
// The same nine codes followed by the nine negative ones. The alert arrays hold all eighteen when
// an element names no codes, while the match arrays are cut down to kMatchCodes.
const Codes kEighteenCodes = {"2", "3", "4", "5", "6", "7", "8", "9", "11",
                              "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9"};

// Loads a Mode element of these attributes into data; the load's answer.
bool LoadElement(ZIVModeData& data, const std::string& attrs) {
  // The attributes are pasted into the element as they stand, so each caller supplies its own
  // quotes and any escaping.
  XmlDoc doc("<Mode " + attrs + "/>");
  // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and need a void
  // function. The attributes in the message show which element was malformed.
  EXPECT_TRUE(doc.ok) << attrs;
  return data.Load(doc.Reader().get(), 0) != FALSE;
}

// The attributes a save writes, in their order, as name=value texts.
std::vector<std::string> SavedAttrs(ZIVModeData& data) {
  XmlDoc doc;
  AttrSetPtr writer = doc.Writer("Mode");
  // The save writes through the writer into doc, so the attributes can only be read from the
  // document's root element after this call.
  EXPECT_TRUE(data.Save(writer.get(), 0));
  std::vector<std::string> attrs;
  for (pugi::xml_attribute attr : doc.doc.document_element().attributes())
    attrs.push_back(std::string(attr.name()) + "=" + attr.value());
  return attrs;
}

// The whole saved element as one text. Comparing two of these checks every written attribute, its
// value and its place at once, but says nothing about settings that a save leaves out.
std::string SavedText(ZIVModeData& data) {
  XmlDoc doc;
  AttrSetPtr writer = doc.Writer("Mode");
  EXPECT_TRUE(data.Save(writer.get(), 0));
  return doc.RawText();
}

class ZIVModeDataTest : public ::testing::Test {
 protected:
  // Every test starts from these two known system faces. The shipped page test relies on them, as
  // it expects both names in the saved attributes.
  void SetUp() override { g_pSysParam->SetDefaultFontFaces("SysText", "SysDigit"); }
};

}  // namespace

TEST_F(ZIVModeDataTest, AnElementOfOnlyTheMarqueeSpeedLoadsTheDefaultsWithoutTheAlertCodesInTheMatchArrays) {
  ZIVModeData data;
  ASSERT_TRUE(LoadElement(data, R"(MarqueeData="5")"));
  EXPECT_EQ(data.GetMarqueeData(), 5);
  EXPECT_EQ(data.GetSelectFields(), kMatchCodes) << "the negative default codes are removed again";
  EXPECT_EQ(data.GetCheckFields(), kMatchCodes);
  // The alert arrays take the codes as they were before the negative ones were removed from the
  // match arrays, so they keep all eighteen.
  EXPECT_EQ(data.GetAlertSelectFields(), kEighteenCodes);
  EXPECT_EQ(data.GetAlertCheckFields(), kEighteenCodes);
  EXPECT_EQ(data.GetUIType(), 1);
  EXPECT_EQ(data.GetType(), 1);
  EXPECT_EQ(data.GetColumn(), 1);
  EXPECT_TRUE(data.GetShowTitle());
  EXPECT_TRUE(data.GetShowUpDownSymbol());
  EXPECT_EQ(data.GetFirstCol(), -1);
  EXPECT_EQ(data.GetSortColumn(), -999);
  EXPECT_EQ(data.GetTriggerSource(), (std::vector<int>{0, 1}));
  EXPECT_EQ(data.GetColumnWidths(), std::vector<UINT>(21, 0)) << "a missing ColumnWidth keeps what was held";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(data.GetShowMsg(i), 1);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(data.GetShowField(i), 1);
  // There are three message switches (0 to 2) and twenty-one field switches (0 to 20). An index
  // outside either range reads as 0, which tells it apart from the default of 1.
  EXPECT_EQ(data.GetShowMsg(3), 0);
  EXPECT_EQ(data.GetShowField(-1), 0);
  data.SetShowField(21, 0);
  data.SetShowMsg(1, 0);
  EXPECT_EQ(data.GetShowMsg(1), 0);
}

TEST_F(ZIVModeDataTest, ElementsLoadTheirFieldsAndAnUnreadableMarqueeSpeedFailsTheLoad) {
  struct Row {
    const char* name;
    const char* attrs;
    bool loads;
    int column;      // read before the speed: kept even when the load fails
    int nameField;   // read after it: the old value stays on a failed load
    int speed;
    Codes select;
    Codes alertSelect;
  };
  // The second row shows the order inside the load: SelectField "5,-1" is handed to the alert
  // array first, giving 5 and -1, and only then loses its negative code, leaving 5. The last row
  // stops at the unreadable speed, so its alert codes are still the seven a new object starts
  // with, not the eighteen a finished load fills in.
  const Row kRows[] = {
      {"a negative code leaves SelectField and stays in AlertSelectField",
       R"(MarqueeData="2" SelectField="2,-2,3" AlertSelectField="4,-2")", true, 1, 0, 2, {"2", "3"}, {"4", "-2"}},
      {"CheckField and the alert arrays default to the SelectField read",
       R"(MarqueeData="4" Column="3" NameField="2" SelectField="5,-1")", true, 3, 2, 4, {"5"}, {"5", "-1"}},
      {"a speed above 6 is refused and the old one stays", R"(MarqueeData="9" Column="5")", true, 5, 0, 3,
       kMatchCodes, kEighteenCodes},
      {"without MarqueeData, as pages saved before it was kept, the default speed", R"(Column="4" NameField="3")",
       true, 4, 3, 3, kMatchCodes, kEighteenCodes},
      {"an unreadable MarqueeData fails too", R"(MarqueeData="fast" Column="2")", false, 2, 7, 3, kMatchCodes,
       {"2", "3", "4", "6", "-1", "-8", "-3"}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ZIVModeData data;
    // A value that no row loads marks whether NameField was reached. A finished load without the
    // attribute puts 0 over the 7, while the failed load leaves the 7 standing.
    data.SetNameField(7);
    EXPECT_EQ(LoadElement(data, row.attrs), row.loads);
    EXPECT_EQ(data.GetColumn(), row.column);
    EXPECT_EQ(data.GetNameField(), row.nameField);
    // A number out of range and a text that is no number are treated differently: "9" leaves the
    // speed at 3 and the load succeeds, while "fast" also leaves 3 but the load answers false.
    EXPECT_EQ(data.GetMarqueeData(), row.speed);
    EXPECT_EQ(data.GetSelectFields(), row.select);
    EXPECT_EQ(data.GetAlertSelectFields(), row.alertSelect);
  }
}

TEST_F(ZIVModeDataTest, ADefaultObjectSavesWhatIsAlwaysWrittenAndNoneOfTheComparedDefaults) {
  ZIVModeData data;
  const std::vector<std::string> kAlways = {
      "SortField=0",
      "MarqueeData=3",
      "ShowMsg=1,1,1",
      "ShowField=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1",
      "SelectField=2,3,4,5,6,7,8,9,11",
      "CheckField=2,3,4,5,6,7,8,9,11",
      "AlertSelectField=2,3,4,6,-1,-8,-3",
      "AlertCheckField=2,3,4,6,-1,-8,-3",
      "NameField=0",
      "FirstCol=-1",
      "ColumnWidth=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
      "AutoCol=1",
      "TriggerSource=0,1",
      "SortColumn=-999",
      "Ascending=0",
  };
  // The full list is compared, so a new attribute that is written for a default object, or a
  // change in the writing order, fails here until kAlways follows it.
  EXPECT_EQ(SavedAttrs(data), kAlways);

  // Initialised: the fonts that are set and the list lead; the switches and flags that differ stand in their place.
  data.SetInit(1);
  data.SetFontSize(14);
  // An empty face is not written: in kLead, DigitFontFace follows directly after FontSize.
  data.SetTextFontFace(std::string());
  data.SetDigitFontFace("Mono");
  data.SetListID(CListID(kListUser, "DEMO1"));
  data.SetShowTitle(FALSE);
  data.SetUIType(0);
  data.SetShowHeader(FALSE);
  data.SetUseUserList(TRUE);
  data.SetFilterProd(TRUE);
  data.SetStockList(4);
  const std::vector<std::string> saved = SavedAttrs(data);
  const std::vector<std::string> kLead = {"FontSize=14", "DigitFontFace=Mono", "ListID=1,DEMO1", "ShowTitle=0",
                                          "UIType=0", "SortField=0", "StockList=4"};
  // This must stop the test before the slice below, since taking seven entries from a shorter
  // vector would run past its end.
  ASSERT_GE(saved.size(), kLead.size());
  EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + static_cast<long>(kLead.size())), kLead);
  // True only when second stands directly behind first. Both searches are checked against end()
  // before a + 1 is formed, so a missing attribute gives false and not an invalid iterator.
  auto after = [&saved](const std::string& first, const std::string& second) {
    auto a = std::find(saved.begin(), saved.end(), first);
    auto b = std::find(saved.begin(), saved.end(), second);
    return a != saved.end() && b != saved.end() && b == a + 1;
  };
  EXPECT_TRUE(after("ShowField=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", "ShowHeader=0"));
  EXPECT_TRUE(after("NameField=0", "UseUserList=1"));
  EXPECT_TRUE(after("UseUserList=1", "FilterProd=1"));
}

// Most values differ from what a new object holds, so a setting that is saved but not loaded or
// copied comes back as its default and makes the texts differ. A new setting should be given such
// a value here too.
TEST_F(ZIVModeDataTest, EverySettingSurvivesASaveAndALoadAndACopyButTheSymbol) {
  ZIVModeData data;
  data.SetInit(1);
  data.SetFontSize(16);
  data.SetTextFontFace("Text");
  data.SetDigitFontFace("Digits");
  data.SetListID(CListID(kListUser, "L2"));
  data.SetUIType(0);
  data.SetType(2);
  data.SetColumn(4);
  data.SetStockList(1);
  data.SetTitleList(2);
  data.SetNameField(3);
  data.SetSortField(1);
  data.SetShowTitle(FALSE);
  data.SetLockSymbol(TRUE);
  data.SetShowHeader(FALSE);
  data.SetShowUpDownSymbol(FALSE);
  data.SetShowSymbolIDField(FALSE);
  data.SetShowSymbolNameField(FALSE);
  data.SetFilterProd(TRUE);
  data.SetShowMsg(0, 0);
  data.SetShowField(20, 0);
  data.SetSelectFields({"3", "2"});
  data.SetCheckFields({"3"});
  data.SetAlertSelectFields({"-4", "6"});
  data.SetAlertCheckFields({"-4"});
  data.SetFirstCol(2);
  data.SetColumnWidth(5, 30, FALSE);
  data.SetAutoCol(FALSE);
  data.ParseTriggerSource("1");
  data.SetSort(4, 2);
  // The setter answers with the previous speed, here the default 3, and 6 is then the speed held.
  EXPECT_EQ(data.SetMarqueeData(6), 3) << "the speed held before";
  data.SetSymbolID("2330.TW", TRUE, 0);
  data.SetFilterType(2);
  data.SetFilterText("ab");

  const std::string text = SavedText(data);
  ZIVModeData loaded;
  XmlDoc doc(text);
  ASSERT_TRUE(loaded.Load(doc.Reader().get(), 0));
  // Init is set by hand on the loaded object and on the copy, as it was on the original, so all
  // three texts are written in the same state.
  loaded.SetInit(1);
  EXPECT_EQ(SavedText(loaded), text);
  EXPECT_EQ(loaded.GetFilterText(), "") << "the filter is copied, not saved";

  ZIVModeData copy;
  copy.Copy(data);
  copy.SetInit(1);
  EXPECT_EQ(SavedText(copy), text);
  // The filter never reaches the saved text, so equal texts prove nothing about it and it needs
  // checks of its own.
  EXPECT_EQ(copy.GetFilterType(), 2);
  EXPECT_EQ(copy.GetFilterText(), "ab");
  EXPECT_EQ(copy.GetActiveTriggerSources(), data.GetActiveTriggerSources());
  std::string symbol;
  EXPECT_FALSE(copy.GetSymbolID(symbol)) << "the symbol is not copied";
  EXPECT_TRUE(data.GetSymbolID(symbol));
  EXPECT_EQ(symbol, "2330.TW");
  // A copy that emptied its arrays before reading the source would lose them when both are the
  // same object.
  copy.Copy(copy);
  EXPECT_EQ(SavedText(copy), text) << "a copy onto itself changes nothing";
}

TEST_F(ZIVModeDataTest, KindsTheUserMayNotUseKeepTheirStateWhenTheUserTicksOthers) {
  // The rows below hold only while kind 0 is forbidden and kind 1 is allowed, so the test ends
  // here if the permissions are different.
  ASSERT_FALSE(CZRTriggerAuth::GetInstance().IsAllowed(0)) << "no strategy store here: kind 0 is not permitted";
  ASSERT_TRUE(CZRTriggerAuth::GetInstance().IsAllowed(1));
  struct Row {
    const char* name;
    const char* stored;
    std::vector<int> ticked;  // the kinds ticked in the dialog
    std::vector<int> activeBefore;
    std::vector<int> source;  // TriggerSource after the dialog
    std::vector<int> active;
  };
  const Row kRows[] = {
      {"unticking kind 1 leaves 0 stored and no active kind", "0,1", {}, {1}, {0}, {}},
      {"ticking kind 1 again keeps the stored 0", "0", {1}, {}, {0, 1}, {1}},
      {"kind 1 alone stays kind 1 alone", "1", {1}, {1}, {1}, {1}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    ZIVModeData data;
    ASSERT_TRUE(LoadElement(data, std::string(R"(MarqueeData="3" TriggerSource=")") + row.stored + "\""));
    EXPECT_EQ(data.GetActiveTriggerSources(), row.activeBefore);
    // Only permitted kinds follow the ticks. With "0,1" stored and nothing ticked, kind 1 goes and
    // kind 0 stays, because the user had no way to tick it; with "0" stored and 1 ticked, the
    // result is 0 and 1.
    data.SetActiveTriggerSources(row.ticked);
    EXPECT_EQ(data.GetTriggerSource(), row.source);
    EXPECT_EQ(data.GetActiveTriggerSources(), row.active);
  }
  // The texts: empty keeps the kinds held, one that yields none gives both.
  ZIVModeData data;
  data.ParseTriggerSource("1");
  data.ParseTriggerSource("");
  EXPECT_EQ(data.GetTriggerSource(), std::vector<int>{1});
  // Three pieces give three entries: the empty one in the middle reads as 0, so the result is 1,
  // 0, 0 and the duplicate is kept.
  data.ParseTriggerSource("1,,0");
  EXPECT_EQ(data.GetTriggerSource(), (std::vector<int>{1, 0, 0})) << "empty pieces kept";
  // Nothing is ticked and the second list names both kinds, so neither is protected and the stored
  // 1, 0, 0 is emptied. In the first row above, kind 0 survived the same empty ticks.
  data.MergeTriggerSources({}, {0, 1});
  EXPECT_TRUE(data.GetTriggerSource().empty());
  // Entry 12 is the place of TriggerSource in the kAlways list of the default object test; an
  // attribute written ahead of it would move this index.
  EXPECT_EQ(SavedAttrs(data)[12], "TriggerSource=") << "no kinds: an empty text";
}

TEST_F(ZIVModeDataTest, ColumnWidthsAndThePaneParameter) {
  ZIVModeData data;
  struct Row {
    int position, width;
    BOOL padded;
    BOOL taken;
    UINT stored;  // entry 3 afterwards
  };
  // The rows share one object and depend on their order. Padding adds 6, so 40 is stored as 46;
  // the second row overwrites that with a plain 40, and the two refused positions must leave the
  // 40 in place.
  const Row kRows[] = {
      {3, 40, TRUE, TRUE, 46}, {3, 40, FALSE, TRUE, 40}, {21, 50, TRUE, FALSE, 40}, {-1, 50, FALSE, FALSE, 40},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.position);
    EXPECT_EQ(data.SetColumnWidth(row.position, row.width, row.padded), row.taken);
    EXPECT_EQ(data.GetColumnWidths()[3], row.stored);
    EXPECT_EQ(data.GetColumnWidthCount(), 21) << "a position outside changes nothing";
  }
  data.SetColumnWidthCount(21);
  EXPECT_EQ(data.GetColumnWidths()[3], 40u) << "the same count keeps the widths";
  data.SetColumnWidthCount(0);
  EXPECT_FALSE(data.SetColumnWidth(0, 10, FALSE)) << "an empty array takes nothing";
  // Growing again from an empty array gives four zeros; the 40 once held in entry 3 does not
  // return.
  data.SetColumnWidthCount(4);
  EXPECT_EQ(data.GetColumnWidths(), std::vector<UINT>(4, 0));

  // The list id is the part between the bar and the semicolon, here "1,L2": the list's type, a
  // comma and its name.
  data.SetParam("A|1,L2;C", FALSE);
  EXPECT_EQ(data.GetListID(0)->ToString(), "1,L2");
  data.SetParam("A|junk;C", FALSE);
  EXPECT_EQ(data.GetListID(0)->ToString(), "1,L2") << "a text that is no list id leaves the list";

  data.SetListID(CListID(kListGroup, "G"));
  data.ApplyPageSettingsKeepList();
  EXPECT_TRUE(data.GetUseUserList()) << "a list of another type stays as the user's own";
  EXPECT_EQ(data.GetListID(0)->GetType(), kListGroup);
  // The flag set by the previous call is cleared first. ApplyPageSettings then replaces the group
  // list with a user list and the font size reads 0.
  data.SetUseUserList(FALSE);
  data.ApplyPageSettings();
  EXPECT_EQ(data.GetListID(0)->GetType(), kListUser);
  EXPECT_EQ(data.GetFontSize(), 0);
}

// The elements earlier pages carry (the shipped time-and-sales page's and what the settings wrote before) load
// as they were meant and write back what they held.
TEST_F(ZIVModeDataTest, ElementsOfEarlierPagesLoadUnchangedAndRoundTrip) {
  // ShowSymbolnNameField is the spelling the settings read, as the column tests show by switching
  // the name column off with it. Pages carry it in this form, so it must not be changed on one
  // side only.
  const char* kShipped =
      R"(Init="1" FontSize="14" UIType="0" Type="1" Column="2" ListID="1,DEMO1" ShowTitle="1" )"
      R"(ShowSymbolIDField="1" ShowSymbolnNameField="1" CheckField="2,3,4,6" MarqueeData="3")";
  ZIVModeData data;
  ASSERT_TRUE(LoadElement(data, kShipped));
  EXPECT_EQ(data.GetUIType(), 0);
  EXPECT_EQ(data.GetColumn(), 2);
  EXPECT_EQ(data.GetCheckFields(), (Codes{"2", "3", "4", "6"}));
  EXPECT_EQ(data.GetListID(0)->ToString(), "1,DEMO1");
  data.SetInit(1);
  const std::string text = SavedText(data);
  ZIVModeData again;
  XmlDoc doc(text);
  ASSERT_TRUE(again.Load(doc.Reader().get(), 0));
  again.SetInit(1);
  // The comparison is with the first save and not with kShipped, since a save also writes
  // attributes that the shipped element lacks, such as SortField.
  EXPECT_EQ(SavedText(again), text);

  // The shipped page's element as it was before it carried the marquee's speed.
  ZIVModeData unkept;
  ASSERT_TRUE(LoadElement(unkept, R"(Init="1" FontSize="14" UIType="0" Type="1" Column="2" ListID="1,DEMO1")"));
  EXPECT_EQ(unkept.GetColumn(), 2);
  EXPECT_EQ(unkept.GetMarqueeData(), CMarqueeData::kDefaultSpeed);

  // The forms the settings wrote before: widths, kinds and codes joined with commas.
  ZIVModeData earlier;
  // The widths are matched by position: 84 is the third of twenty-one entries and so lands at
  // index 2. The speed 6 is the highest one accepted.
  ASSERT_TRUE(LoadElement(earlier,
                          R"(MarqueeData="6" UIType="1" AlertCheckField="5,8" TriggerSource="1" SortField="1" )"
                          R"(ColumnWidth="0,0,84,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0" FirstCol="2" LockSymbol="1")"));
  EXPECT_EQ(earlier.GetAlertCheckFields(), (Codes{"5", "8"}));
  EXPECT_EQ(earlier.GetTriggerSource(), std::vector<int>{1});
  EXPECT_EQ(earlier.GetColumnWidths()[2], 84u);
  EXPECT_EQ(earlier.GetSortField(), 1);
  EXPECT_EQ(earlier.GetFirstCol(), 2);
  EXPECT_TRUE(earlier.IsSymbolLocked());
  EXPECT_EQ(earlier.GetMarqueeData(), 6);
}

// Page 511 as it is shipped: each time-and-sales element (the match grids' and the marquee tab's) loads and saves
// the attributes it carries, in their order (Index and Init are the page writer's), and the two font faces it
// leaves to the system, which load as the system's faces and are written after the size.
TEST_F(ZIVModeDataTest, TheShippedTimeAndSalesPagesElementsSaveAsTheyStand) {
  pugi::xml_document page;
  // The page is read from the source tree, so editing the shipped file can fail this test without
  // any change to the code.
  const std::string path = std::string(VK_SOURCE_DIR) + "/install/User/Page/TimeSales.kvp";
  ASSERT_TRUE(page.load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8)) << path;
  int elements = 0;
  for (pugi::xpath_node found : page.select_nodes("//Mode[@Index='5']")) {
    std::string attrs;
    std::vector<std::string> shipped;
    for (pugi::xml_attribute attr : found.node().attributes()) {
      const std::string name = attr.name();
      if (name == "Index" || name == "Init") continue;
      attrs += name + "=\"" + attr.value() + "\" ";
      shipped.push_back(name + "=" + attr.value());
      // The expected list gets both faces right behind the size, where a save writes them. An
      // element with FontSize="14" is thus expected to give FontSize=14, TextFontFace=SysText,
      // DigitFontFace=SysDigit and then its remaining attributes.
      if (name == "FontSize") {
        shipped.push_back("TextFontFace=SysText");
        shipped.push_back("DigitFontFace=SysDigit");
      }
    }
    SCOPED_TRACE(attrs);
    ZIVModeData data;
    ASSERT_TRUE(LoadElement(data, attrs));
    EXPECT_EQ(data.GetUIType(), 0) << "a match view";
    data.SetInit(1);
    EXPECT_EQ(SavedAttrs(data), shipped);
    ++elements;
  }
  // Without this count, a page in which the query finds no element would pass, as the loop body
  // would never run.
  EXPECT_EQ(elements, 2) << "the match grids and the marquee tab";
}
