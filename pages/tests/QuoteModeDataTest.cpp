/*
 * Checks the settings of a quote pane mostly by way of their saved form: a test builds or saves a
 * Mode element, loads it into another object and compares what comes back. The helpers supply an
 * element with the required attributes, optionally less one, and look for attributes in the saved
 * text. The fixture sets the process-wide font defaults before each test, since a load falls back
 * on them. Later tests call the setters directly for rules on list ids, column widths, page
 * settings and alert defaults. The symbol and validation test also needs a temporary stock
 * manager, which it fills before any settings look things up.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/XmlAttrSet.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuoteModeData.h"
#include "pages/tests/ListFixtures.h"
#include "pages/tests/PageXml.h"

namespace {

// The attributes a quote element must carry to load.
constexpr const char* kQuoteRequired[] = {"ShowTitle", "LockSymbol", "Column", "CycleMode",
                                          "SortColumn", "Ascending", "CycleTime"};

// The attributes go in as raw text, so a caller must pass them already quoted and must not repeat
// Index.
std::string QuoteElement(const std::string& attrs) { return "<Mode Index=\"4\" " + attrs + "/>"; }

// Whole names are compared, so leaving out "Column" keeps "SortColumn". Each attribute ends with a
// space, which lets callers append more. To give an attribute another value, leave it out here
// first and then append it, as XML doesn't allow the same attribute twice.
std::string RequiredAttrs(const std::string& except = std::string()) {
  std::string text;
  for (const char* name : kQuoteRequired)
    if (name != except) text += std::string(name) + "=\"" + (std::string(name) == "SortColumn" ? "-1" : "1") + "\" ";
  return text;
}

// Saves into a fresh element and gives its text.
std::string SavedText(CQuoteModeData& data) {
  XmlDoc doc;
  AttrSetPtr writer = doc.Writer("Mode");
  EXPECT_TRUE(data.Save(writer.get(), 0));
  return doc.RawText();
}

// The leading space and the trailing =" make the match cover a whole name: "SortIdx" isn't found
// in SortIdxInList, nor "Column" in SortColumn.
bool HasAttr(const std::string& xml, const std::string& name) { return xml.find(" " + name + "=\"") != std::string::npos; }

class QuoteModeDataTest : public ::testing::Test {
 protected:
  // Both settings are global. The two face names are what a load must give when the element names
  // no face, so tests can tell them from a face that was really saved.
  void SetUp() override {
    CFontMgr2::SetUserDefaultSize(20);
    g_pSysParam->SetDefaultFontFaces("SysText", "SysDigit");
  }
  void TearDown() override { CFontMgr2::SetUserDefaultSize(0); }
};

TEST_F(QuoteModeDataTest, ModeFourCreatesQuoteSettings) {
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), PM_QUOTE);
  ASSERT_NE(cls, nullptr);
  // The table hands out an owned object typed as the base class, so the cast below proves that the
  // entry creates quote settings and not just some mode. The last check compares addresses: the
  // table must hold the very class object that the accessor gives.
  std::unique_ptr<CModeData> data = cls->CreateObject();
  ASSERT_NE(dynamic_cast<CQuoteModeData*>(data.get()), nullptr);
  EXPECT_EQ(data->GetModeNo(), PM_QUOTE);
  EXPECT_TRUE(data->HasListID());
  EXPECT_EQ(cls, GetQuoteModeDataClass());
}

TEST_F(QuoteModeDataTest, NewObjectSavedWithoutInitWritesOnlyTheCoreSet) {
  CQuoteModeData data;
  const std::string xml = SavedText(data);
  // All seven required attributes are among these, which is why the text of an untouched object
  // can be loaded again further down.
  const char* kWritten[] = {"ShowTitle", "ShowSubTitle", "SubTitleCnt", "LockSymbol", "LockGroup", "Row", "Column",
                            "CycleMode", "PartialSort", "ColumnWidth", "SortColumn", "Ascending", "CycleTime",
                            "SortIdxInList", "SortIdx", "FirstCol", "ScreenStart", "GridAlign", "ShowHeader",
                            "ShowUpDownSymbol", "ShowSuttle", "ShowCursor"};
  for (const char* name : kWritten) EXPECT_TRUE(HasAttr(xml, name)) << name << " in " << xml;
  const char* kNotWritten[] = {"FontSize", "TextFontFace", "DigitFontFace", "ListID", "TitleListID",
                               "ActiveSymbolID", "BkCue", "SignalCue", "GroupType", "GroupID", "SelectedGroup",
                               "UseUserFont", "UseUserList", "UseUserSymbol", "CheckedAlertID", "SelectAlertID",
                               "AlertCondition", "ShowMessageField", "ShowType", "BaseSymbol", "BasePrice",
                               "Volatility", "HoldDays", "WrtChartType", "WrtActiveID"};
  for (const char* name : kNotWritten) EXPECT_FALSE(HasAttr(xml, name)) << name << " in " << xml;
  EXPECT_TRUE(HasAttr(xml, "LockGroup"));
  // The false has to be written out. Were it left out as a default, the load would turn it into
  // true.
  EXPECT_NE(xml.find("LockGroup=\"0\""), std::string::npos) << xml;

  // Read back: the list stays the empty default, the faces the system's, LockGroup false.
  XmlDoc doc(xml);
  CQuoteModeData loaded;
  ASSERT_TRUE(loaded.Load(doc.Reader().get(), 0));
  EXPECT_FALSE(loaded.GetLockGroup());
  // Neither a ListID nor a face was written, so these values come from the load's own fallbacks.
  EXPECT_EQ(loaded.GetListID(0)->GetText(), "");
  EXPECT_EQ(loaded.GetTextFontFace(), "SysText");
  EXPECT_EQ(loaded.GetDigitFontFace(), "SysDigit");
}

TEST_F(QuoteModeDataTest, LoadDefaultsAndRequiredAttributes) {
  {
    XmlDoc doc(QuoteElement(RequiredAttrs()));
    CQuoteModeData data;
    ASSERT_TRUE(data.Load(doc.Reader().get(), 0));
    EXPECT_TRUE(data.GetLockGroup());  // a missing LockGroup loads true, unlike a new object
    EXPECT_TRUE(data.GetPartialSort());
    // None of the attributes from here on is in the element, so these are the defaults of a load.
    // FirstCol gives -1 here, whereas applying the page settings gives 1.
    EXPECT_EQ(data.GetRow(), 1);
    EXPECT_EQ(data.GetFirstCol(), -1);
    EXPECT_EQ(data.GetShowType(), 1);
    EXPECT_EQ(data.GetBaseSymbol(), "TSE.TW");
    EXPECT_EQ(data.GetBasePrice(), "--");
    EXPECT_EQ(data.GetHoldDays(), "0");
  }
  // Each pass leaves out one name and uses a new object, so every attribute is shown to be
  // required by itself.
  for (const char* missing : kQuoteRequired) {
    XmlDoc doc(QuoteElement(RequiredAttrs(missing)));
    CQuoteModeData data;
    EXPECT_FALSE(data.Load(doc.Reader().get(), 0)) << "without " << missing;
  }
  // Unreadable text in a required attribute fails too.
  XmlDoc bad(QuoteElement(RequiredAttrs("Column") + "Column=\"two\""));
  CQuoteModeData data;
  EXPECT_FALSE(data.Load(bad.Reader().get(), 0));
}

TEST_F(QuoteModeDataTest, EverySettingRoundTripsWithInit) {
  CQuoteModeData data;
  data.SetInit(1);
  data.SetFontSize(18);
  data.SetTextFontFace("TextFace");
  data.SetListID(CListID(kListGroup, "TW,Cement"));
  data.SetTitleListID("_cols");
  // Forced, because this test fills no symbol table and an unknown symbol is refused without
  // force.
  ASSERT_TRUE(data.SetSymbolID("2330.TW", TRUE, FALSE));
  data.SetShowTitle(0);
  data.SetShowSubTitle(0);
  data.SetSubTitleCnt(3);
  data.SetLockSymbol(1);
  data.SetLockGroup(false);
  data.SetRow(2);
  data.SetColumn(3);
  data.SetCycleMode(1);
  data.SetCycleTime(7);
  data.SetPartialSort(false);
  // The count comes before the widths, as a width for an index outside the array is ignored.
  // Column 0 takes 40 as given, column 2 takes 50 plus a margin of 6, and column 1 is never set,
  // so the array reads back as 40, 0, 56.
  data.SetColumnWidthCount(3);
  data.SetColumnWidth(0, 40, FALSE);
  data.SetColumnWidth(2, 50, TRUE);
  data.SetSort(48, 2);
  data.SetSortIdxInList({2, 0, 1});
  data.SetSortIdx({1, 2, 0});
  // The ids hold the characters most likely to clash with a joined list, a comma and a backslash
  // before a comma, and both must come back as two ids with the same text.
  data.SetGroupIDs({"TW,Cement", "A\\,B"});
  data.SetGroupTypes({1, 3});
  data.SetSelectedGroups({0, 4});
  data.SetFirstCol(2);
  data.SetScreenStart(40);
  data.SetGridAlign(2);
  data.SetShowHeader(0);
  data.SetShowUpDownSymbol(0);
  data.SetShowSuttle(0);
  data.SetShowCursor(1);
  data.SetBkCue(1);
  data.SetSignalCue(1);
  data.SetSelectAlertIDs({"AL1", "AL2"});
  data.SetCheckedAlertIDs({"AL2"});
  // The first condition has an AlertIndex of 0 rather than -1 so that its loss on saving shows: it
  // reads back as -1.
  data.SetAlertConditions({{1, 0, 1, {5, -3}, 0}, {8, 1, 0, {9}, -1}});
  data.SetShowMessageField(1);
  data.SetShowType(2);
  data.SetBaseSymbol("2330.TW");
  data.SetBasePrice("600");
  data.SetVolatility("0.3");
  data.SetHoldDays("20");
  data.SetWrtChartType(3);
  data.SetWrtActiveID("03001P.TW");
  data.SetUseUserList(TRUE);

  XmlDoc doc(SavedText(data));
  CQuoteModeData back;
  ASSERT_TRUE(back.Load(doc.Reader().get(), 0));
  EXPECT_EQ(back.GetFontSize(), 18);
  EXPECT_EQ(back.GetTextFontFace(), "TextFace");
  EXPECT_EQ(back.GetListID(0)->GetType(), kListGroup);
  EXPECT_EQ(back.GetListID(0)->GetText(), "TW,Cement");
  EXPECT_EQ(back.GetTitleListID(), "_cols");
  std::string symbol;
  EXPECT_TRUE(back.GetSymbolID(symbol));
  EXPECT_EQ(symbol, "2330.TW");
  // A load also remembers the symbol it read as the saved one, apart from the current symbol,
  // though both are equal here.
  EXPECT_EQ(back.GetSavedActiveSymbolID(), "2330.TW");
  EXPECT_EQ(back.GetShowTitle(), 0);
  EXPECT_EQ(back.GetShowSubTitle(), 0);
  EXPECT_EQ(back.GetSubTitleCnt(), 3);
  EXPECT_TRUE(back.IsSymbolLocked());
  EXPECT_FALSE(back.GetLockGroup());
  EXPECT_EQ(back.GetRow(), 2);
  EXPECT_EQ(back.GetColumn(), 3);
  EXPECT_EQ(back.GetCycleMode(), 1);
  EXPECT_EQ(back.GetCycleTime(), 7);
  EXPECT_FALSE(back.GetPartialSort());
  EXPECT_EQ(back.GetColumnWidths(), (std::vector<UINT>{40, 0, 56}));
  EXPECT_EQ(back.GetSortColumn(), 48);
  EXPECT_EQ(back.GetAscending(), 2);
  EXPECT_EQ(back.GetSortIdxInList(), (std::vector<UINT>{2, 0, 1}));
  EXPECT_EQ(back.GetSortIdx(), (std::vector<UINT>{1, 2, 0}));
  EXPECT_EQ(back.GetGroupIDs(), (std::vector<std::string>{"TW,Cement", "A\\,B"}));
  EXPECT_EQ(back.GetGroupTypes(), (std::vector<UINT>{1, 3}));
  EXPECT_EQ(back.GetSelectedGroups(), (std::vector<UINT>{0, 4}));
  EXPECT_EQ(back.GetFirstCol(), 2);
  EXPECT_EQ(back.GetScreenStart(), 40);
  EXPECT_EQ(back.GetGridAlign(), 2);
  EXPECT_EQ(back.GetShowHeader(), 0);
  EXPECT_EQ(back.GetShowUpDownSymbol(), 0);
  EXPECT_EQ(back.GetShowSuttle(), 0);
  EXPECT_EQ(back.GetShowCursor(), 1);
  EXPECT_EQ(back.GetBkCue(), 1);
  EXPECT_EQ(back.GetSignalCue(), 1);
  EXPECT_EQ(back.GetSelectAlertIDs(), (std::vector<std::string>{"AL1", "AL2"}));
  EXPECT_EQ(back.GetCheckedAlertIDs(), (std::vector<std::string>{"AL2"}));
  // The position a condition added is not persisted.
  const std::vector<AlertConditionItem> kConditions = {{1, 0, 1, {5, -3}, -1}, {8, 1, 0, {9}, -1}};
  EXPECT_EQ(back.GetAlertCondition(), kConditions);
  EXPECT_EQ(back.GetShowMessageField(), 1);
  EXPECT_EQ(back.GetShowType(), 2);
  EXPECT_EQ(back.GetBaseSymbol(), "2330.TW");
  EXPECT_EQ(back.GetBasePrice(), "600");
  EXPECT_EQ(back.GetVolatility(), "0.3");
  EXPECT_EQ(back.GetHoldDays(), "20");
  EXPECT_EQ(back.GetWrtChartType(), 3);
  EXPECT_EQ(back.GetWrtActiveID(), "03001P.TW");
  EXPECT_TRUE(back.GetUseUserList());

  // Copy gives every setting to another object.
  CQuoteModeData copy;
  copy.Copy(back);
  // Comparing the two texts covers every saved setting at once; a value that Save leaves out would
  // not be noticed here.
  EXPECT_EQ(SavedText(copy), SavedText(back));
}

TEST_F(QuoteModeDataTest, DefaultsAreComparedWithoutCaseAndAutoWidthsAreNotSaved) {
  CQuoteModeData data;
  // The lower-case text equals the default "TSE.TW" when case is ignored, so no attribute is
  // written for it.
  data.SetBaseSymbol("tse.tw");
  data.SetBasePrice("--");
  data.SetColumnWidthCount(2);
  // Two columns have a width entry, yet automatic widths keep the whole attribute out of the text.
  data.SetAutoColumnWidth(1);
  const std::string xml = SavedText(data);
  EXPECT_FALSE(HasAttr(xml, "BaseSymbol")) << xml;
  EXPECT_FALSE(HasAttr(xml, "ColumnWidth")) << xml;
}

TEST_F(QuoteModeDataTest, AlertConditionText) {
  struct Row {
    std::vector<AlertConditionItem> items;
    const char* text;
    // How many conditions are left after a save and a load, which is fewer than the items when
    // some had no values.
    size_t recordsBack;
  };
  // Records are joined by ";" and their fields by ",", the values last. In the third row the 5 in
  // the third field is written as 1, and the middle condition vanishes without leaving an empty
  // record between the separators. The AlertIndex 2 of the second row isn't written.
  const Row kRows[] = {
      {{{1, 0, 1, {}, -1}}, "", 0},  // a condition without values disappears
      {{{1, 0, 1, {3}, 2}}, "1,0,1,3", 1},
      {{{7, 1, 5, {1, 2}, -1}, {1, 0, 1, {}, -1}, {8, 2, 0, {-4}, -1}}, "7,1,1,1,2;8,2,0,-4", 2},
  };
  for (const Row& row : kRows) {
    EXPECT_EQ(CQuoteModeData::EncodeAlertConditions(row.items), row.text);
    CQuoteModeData data;
    data.SetAlertConditions(row.items);
    XmlDoc doc(SavedText(data));
    CQuoteModeData back;
    ASSERT_TRUE(back.Load(doc.Reader().get(), 0));
    EXPECT_EQ(back.GetAlertCondition().size(), row.recordsBack) << row.text;
  }
  // Empty text must give no record at all, not one blank record.
  EXPECT_TRUE(CQuoteModeData::DecodeAlertConditions("").empty());
  // A loaded "1,0,1" is a record with no values, which the next save drops.
  XmlDoc doc(QuoteElement(RequiredAttrs() + "AlertCondition=\"1,0,1\""));
  CQuoteModeData data;
  ASSERT_TRUE(data.Load(doc.Reader().get(), 0));
  ASSERT_EQ(data.GetAlertCondition().size(), 1u);
  XmlDoc again(SavedText(data));
  CQuoteModeData back;
  ASSERT_TRUE(back.Load(again.Reader().get(), 0));
  EXPECT_TRUE(back.GetAlertCondition().empty());
}

// The groups, the alert column and the warrant layout are held apart from the rest of the settings: a copy owns
// its own, and a load gives each what the file says, the defaults where it says nothing (the alert conditions
// read join those held).
TEST_F(QuoteModeDataTest, GroupsAlertsAndWarrantLayoutAreCopiedApartAndReloaded) {
  CQuoteModeData data;
  data.SetGroupIDs({"TW,Cement"});
  data.SetCheckedAlertIDs({"AL1"});
  data.SetAlertConditions({{2, 0, 1, {4}, -1}});
  data.SetBaseSymbol("2330.TW");
  data.SetWrtChartType(2);

  CQuoteModeData copy;
  copy.Copy(data);
  // The getters give references into the object, so these changes would show up in the first
  // object if the two shared their groups or alerts.
  copy.GetGroupIDs().push_back("TW,Steel");
  copy.GetCheckedAlertIDs().clear();
  copy.SetBaseSymbol("2317.TW");
  EXPECT_EQ(data.GetGroupIDs(), (std::vector<std::string>{"TW,Cement"}));
  EXPECT_EQ(data.GetCheckedAlertIDs(), (std::vector<std::string>{"AL1"}));
  EXPECT_EQ(data.GetBaseSymbol(), "2330.TW");
  // The copy did receive the warrant settings before its base symbol was changed; the chart type
  // shows that.
  EXPECT_EQ(copy.GetWrtChartType(), 2);

  XmlDoc plain(QuoteElement(RequiredAttrs()));
  // The object is loaded again while it still holds groups, alerts and warrant values. The element
  // names none of them, so the old ones must give way to the defaults rather than linger.
  ASSERT_TRUE(data.Load(plain.Reader().get(), 0));
  EXPECT_TRUE(data.GetGroupIDs().empty());
  EXPECT_TRUE(data.GetCheckedAlertIDs().empty());
  EXPECT_EQ(data.GetBaseSymbol(), "TSE.TW");
  EXPECT_EQ(data.GetWrtChartType(), 0);
  // The conditions are the exception: the one held before the load is still there.
  const std::vector<AlertConditionItem> kHeld = {{2, 0, 1, {4}, -1}};
  EXPECT_EQ(data.GetAlertCondition(), kHeld);
  EXPECT_FALSE(HasAttr(SavedText(data), "GroupID"));

  // Only one warrant attribute is given. The others stay at their defaults, so the next save
  // writes HoldDays and leaves BaseSymbol out.
  XmlDoc warrant(QuoteElement(RequiredAttrs() + "HoldDays=\"5\" GroupType=\"3\" AlertCondition=\"1,0,1,7\""));
  ASSERT_TRUE(data.Load(warrant.Reader().get(), 0));
  EXPECT_EQ(data.GetHoldDays(), "5");
  EXPECT_EQ(data.GetBaseSymbol(), "TSE.TW");
  EXPECT_EQ(data.GetGroupTypes(), (std::vector<UINT>{3}));
  // Those held come first and those read are added behind them, so loading the same element twice
  // into one object would list its conditions twice.
  const std::vector<AlertConditionItem> kJoined = {{2, 0, 1, {4}, -1}, {1, 0, 1, {7}, -1}};
  EXPECT_EQ(data.GetAlertCondition(), kJoined);
  const std::string xml = SavedText(data);
  EXPECT_TRUE(HasAttr(xml, "HoldDays")) << xml;
  EXPECT_FALSE(HasAttr(xml, "BaseSymbol")) << xml;
}

TEST_F(QuoteModeDataTest, AlertDefaultsAreRebuiltNotPiledUp) {
  CQuoteModeData data;
  // The user's own id stands between two default ids, so the result shows whether the defaults
  // were taken out and added again at the end.
  data.SetCheckedAlertIDs({"AL000134.TW", "MINE", "AL000065.SH"});
  data.SetAlertConditions({{8, 1, 1, {1}, -1},    // kind 8, second id
                           {1, 0, 1, {1}, -1},    // kind 1, first id
                           {7, 3, 1, {1}, 5},     // no default for choice 3
                           {7, 0, 0, {1}, 9},     // disabled: keeps its index
                           {2, 0, 1, {1}, 4}});  // a kind without defaults: kept
  data.SetAlertDefaults();
  const std::vector<std::string> once = data.GetCheckedAlertIDs();
  // The id of kind 1 comes before that of kind 8 although the conditions are listed the other way
  // round. Each condition then gets the place of its id in this list, counted from 0: kind 8 gets
  // 2, kind 1 gets 1.
  EXPECT_EQ(once, (std::vector<std::string>{"MINE", "AL000134.TW", "AL000065.SH"}));
  // A choice without a default loses its old index 5 and gets -1, while the disabled condition and
  // the kind without defaults keep their 9 and 4.
  const std::vector<int> kIndexes = {2, 1, -1, 9, 4};
  for (size_t i = 0; i < kIndexes.size(); ++i) EXPECT_EQ(data.GetAlertCondition()[i].AlertIndex, kIndexes[i]) << i;
  // A second run must find its own ids from the first and replace them; if it only added, the list
  // would grow from three to five.
  data.SetAlertDefaults();
  EXPECT_EQ(data.GetCheckedAlertIDs(), once);
}

TEST_F(QuoteModeDataTest, ListIdsAndParameters) {
  struct Row {
    int showType;
    int type;
    int expectedType;
  };
  // Under show type 2 a user list or the list of all becomes a symbol list, while a group stays a
  // group. Under show type 1 the type is kept. The text "L9" is never altered.
  const Row kRows[] = {{2, kListUser, kListSymbols}, {2, kListGroup, kListGroup}, {2, kListSymbols, kListSymbols},
                       {2, kListAll, kListSymbols},  {1, kListSymbols, kListSymbols}, {1, kListGroup, kListGroup}};
  for (const Row& row : kRows) {
    CQuoteModeData data;
    // The show type is set before the list id, the order in which these results hold.
    data.SetShowType(row.showType);
    data.SetListID(CListID(row.type, "L9"));
    EXPECT_EQ(data.GetListID(0)->GetType(), row.expectedType) << row.showType << "/" << row.type;
    EXPECT_EQ(data.GetListID(0)->GetText(), "L9");
  }

  struct ParamRow {
    const char* text;
    int type;
    const char* listText;
    const char* titleId;
  };
  // The text up to "|" is skipped, the number before the first comma is the list type, the rest up
  // to ";" is the list's text, and a column set may follow. Only the first comma splits, so
  // "2,TW,Cement" gives the group "TW,Cement".
  const ParamRow kParams[] = {
      {"x|1,Mine;_cols", kListUser, "Mine", "_cols"},
      {"x|2,TW,Cement", kListGroup, "TW,Cement", "old"},  // no ";": the column set is kept
      {"5,2330.TW", kListSymbols, "2330.TW", "old"},       // no "|": the head is taken whole
      {"x|junk;T2", kListSymbols, "keep", "T2"},            // not a list id: the list is kept
      {"x|9,Mine", kListSymbols, "keep", "old"},            // no such list type
  };
  for (const ParamRow& row : kParams) {
    CQuoteModeData data;
    // Both settings start with values that no row passes in, so "keep" and "old" in the results
    // mean that the part was left alone.
    data.SetListID(CListID(kListSymbols, "keep"));
    data.SetTitleListID("old");
    data.SetParam(row.text, FALSE);
    EXPECT_EQ(data.GetListID(0)->GetType(), row.type) << row.text;
    EXPECT_EQ(data.GetListID(0)->GetText(), row.listText) << row.text;
    EXPECT_EQ(data.GetTitleListID(), row.titleId) << row.text;
  }
}

TEST_F(QuoteModeDataTest, ColumnWidthOutsideTheArrayChangesNothing) {
  struct Row {
    int count;
    int index;
    int width;
    BOOL margin;
    std::vector<UINT> expected;
  };
  // With three columns the valid indexes are 0 to 2, so 3 and -1 change nothing, and neither does
  // index 0 of an empty array. The margin adds 6, which makes 36 out of 30.
  const Row kRows[] = {
      {3, 1, 30, FALSE, {0, 30, 0}}, {3, 2, 30, TRUE, {0, 0, 36}}, {3, 3, 30, FALSE, {0, 0, 0}},
      {3, -1, 30, FALSE, {0, 0, 0}}, {0, 0, 30, FALSE, {}},
  };
  for (const Row& row : kRows) {
    CQuoteModeData data;
    data.SetColumnWidthCount(row.count);
    data.SetColumnWidth(row.index, row.width, row.margin);
    EXPECT_EQ(data.GetColumnWidths(), row.expected) << row.index;
  }
}

TEST_F(QuoteModeDataTest, PageSettingsKeepOnlyUnderscoreColumnSets) {
  struct Row {
    const char* titleId;
    const char* kept;
  };
  // A column set whose id starts with an underscore stays; any other id is cleared to empty.
  const Row kRows[] = {{"_mine", "_mine"}, {"T1", ""}, {"", ""}};
  for (const Row& row : kRows) {
    CQuoteModeData data;
    data.SetTitleListID(row.titleId);
    // A group, two widths, a first column and a font size are set beforehand so that each reset
    // below is a real change and not a value that was there already.
    data.SetListID(CListID(kListGroup, "TW,Cement"));
    data.SetColumnWidthCount(2);
    data.SetFirstCol(4);
    data.SetFontSize(18);
    data.ApplyPageSettings();
    EXPECT_EQ(data.GetTitleListID(), row.kept);
    EXPECT_TRUE(data.GetColumnWidths().empty());
    EXPECT_EQ(data.GetFirstCol(), 1);
    EXPECT_EQ(data.GetFontSize(), 0);
    EXPECT_EQ(data.GetListID(0)->GetType(), kListUser);
  }
}

TEST_F(QuoteModeDataTest, SymbolsByKindAndValidate) {
  // The table, the lists and the column sets used below live in this manager, so it must outlast
  // all the settings objects of the test.
  TempStockMgr stock;
  ASSERT_TRUE(stock.ok);
  CSymbolTableMgr& table = stock.Lists().GetSymbolTable();
  table.AddSymbol("2330.TW", "TSMC");
  table.SetValue("2330.TW", kSymbolFieldType, 1);
  table.AddSymbol("IX0001.TW", "Index");
  // This kind is refused even when the symbol is forced, as the third row below shows.
  table.SetValue("IX0001.TW", kSymbolFieldType, CQuoteModeData::kRefusedSymbolKind);

  struct Row {
    const char* symbol;
    BOOL force;
    int checkOnly;
    BOOL result;
    const char* stored;
  };
  // Checking only answers TRUE for a known symbol but keeps the stored one. An unknown symbol is
  // refused unless forced.
  const Row kRows[] = {
      {"2330.TW", FALSE, FALSE, TRUE, "2330.TW"}, {"2330.TW", FALSE, TRUE, TRUE, "before"},
      {"IX0001.TW", TRUE, FALSE, FALSE, "before"}, {"NONE.TW", FALSE, FALSE, FALSE, "before"},
      {"NONE.TW", TRUE, TRUE, TRUE, "NONE.TW"},  // forced: stored even when only checking
  };
  for (const Row& row : kRows) {
    CQuoteModeData data;
    // "before" isn't in the table either, so it has to be forced in; it then shows whether a row
    // replaced the symbol.
    data.SetSymbolID("before", TRUE, FALSE);
    EXPECT_EQ(data.SetSymbolID(row.symbol, row.force, row.checkOnly), row.result) << row.symbol;
    std::string symbol;
    data.GetSymbolID(symbol);
    EXPECT_EQ(symbol, row.stored) << row.symbol;
  }
  CQuoteModeData known;
  known.SetSymbolID("2330.TW", FALSE, FALSE);
  // Empty text matches as long as a symbol is held. After the clear, not even the symbol's own id
  // matches, though the table still knows it.
  EXPECT_TRUE(known.HasSymbol(""));
  known.ClearSymbolID();
  EXPECT_FALSE(known.HasSymbol("2330.TW"));

  // Validate: an old exchange id is renamed, an unknown column set takes the default, and the user's list with
  // its rows survives.
  stock.Lists().AddSymbolList("L1", kListUser, "Mine", "2330.TW,2317.TW", 1);
  g_pStockMgr->GetTitleMgr()->Add(CKVTitle("T1", "Basic", 0));
  // Validate replaces the unknown "gone" with this default, and SetDefault takes it too, so it
  // must be in place before either runs.
  g_pStockMgr->GetTitleMgr()->SetDefaultID("T1");
  CQuoteModeData data;
  data.SetSymbolID("2330.TE", TRUE, FALSE);
  data.SetListID(CListID(kListUser, "L1"));
  data.SetTitleListID("gone");
  data.Validate();
  std::string symbol;
  data.GetSymbolID(symbol);
  EXPECT_EQ(symbol, "2330.TW");
  EXPECT_EQ(data.GetTitleListID(), "T1");
  // Both rows are still there, though only 2330.TW was added to the symbol table by this test.
  EXPECT_EQ(stock.Rows("L1"), "2330.TW,2317.TW");
  EXPECT_EQ(data.GetListID(0)->GetText(), "L1");

  CQuoteModeData fresh;
  fresh.SetDefault();
  EXPECT_EQ(fresh.GetTitleListID(), "T1");
  EXPECT_EQ(fresh.GetListID(0)->GetType(), kListUser);
}

TEST_F(QuoteModeDataTest, UnsavedSymbolIsDropped) {
  XmlDoc doc(QuoteElement(RequiredAttrs() + "ActiveSymbolID=\"2330.TW\""));
  CQuoteModeData saved;
  ASSERT_TRUE(saved.Load(doc.Reader().get(), 0));
  // The symbol now differs from the one loaded. The revert keeps it all the same and doesn't go
  // back to 2330.TW: what matters is that the element had a symbol, not which one.
  saved.SetSymbolID("2317.TW", TRUE, FALSE);
  saved.RevertUnsavedSymbol();
  std::string symbol;
  EXPECT_TRUE(saved.GetSymbolID(symbol));
  EXPECT_EQ(symbol, "2317.TW");
  CQuoteModeData unsaved;
  // This object never loaded a symbol, so the revert clears the current one and GetSymbolID
  // answers false.
  unsaved.SetSymbolID("2317.TW", TRUE, FALSE);
  unsaved.RevertUnsavedSymbol();
  EXPECT_FALSE(unsaved.GetSymbolID(symbol));
}

}  // namespace
