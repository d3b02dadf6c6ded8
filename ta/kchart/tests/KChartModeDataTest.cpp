/*
 * Checks a chart mode's settings through loading from XML, saving, parameter text, zooming,
 * magnifying, indicator arguments and copying. Most settings exist once per frequency code, with
 * one main record and six sub chart records, so many tests change one code, often 8, and look at
 * another to see that it stayed as it was. XML goes through small helpers that build a Mode
 * element and load it under a given document version. The argument table is a separate store: it
 * has to be built from the records, or filled directly, before it can be read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/FrequencyUtility.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/tests/KChartTestXml.h"

namespace {

// Gathers the four numbers into one vector, so a single comparison covers them and a failure
// prints them together.
std::vector<int> SubNParams(const CKChartSubParam& sub) {
  std::vector<int> values;
  for (int i = 0; i < 4; ++i) values.push_back(sub.GetNParam(i));
  return values;
}

// Freq is left to the caller because loading fails without it. Children go in as raw XML, so they
// must be well formed.
std::string ModeElement(const std::string& attrs, const std::string& children = std::string()) {
  return "<Mode Index=\"10\" ShowTitle=\"1\" LockSymbol=\"0\" " + attrs + ">" + children + "</Mode>";
}

// The version is passed beside the text and not read from it, so the same element can be loaded as
// documents of different ages. The document and its reader end with this call; the tests then read
// only what the data object took over.
bool LoadModeData(CKChartModeData& data, const std::string& text, int version) {
  KChartXml xml(text);
  AttrSetPtr set = xml.Reader();
  return data.Load(set.get(), version) != FALSE;
}

TEST(KChartModeDataTest, StoredFrequencyByVersion) {
  struct Row {
    int stored;
    int version;
    int loaded;
  };
  // Code 14 becomes 17 up to version 111 and stays 14 from 112 on. Code 1 becomes 2 at both
  // versions tried, so that change does not depend on the same limit.
  const Row kRows[] = {{14, 111, 17}, {14, 112, 14}, {14, 116, 14}, {1, 100, 2}, {1, 116, 2}, {9, 111, 9}};
  for (const Row& row : kRows) {
    CKChartModeData data;
    ASSERT_TRUE(LoadModeData(data, ModeElement("Freq=\"" + std::to_string(row.stored) + "\""), row.version));
    EXPECT_EQ(data.GetFreqType(), row.loaded) << row.stored << " v" << row.version;
    EXPECT_TRUE(data.IsLoaded());
  }
  CKChartModeData missing;
  EXPECT_FALSE(LoadModeData(missing, R"(<Mode ShowTitle="1" LockSymbol="0"/>)", 116)) << "Freq is required";
}

TEST(KChartModeDataTest, RecordsOfOlderDocumentsTakeTheGenericOnesOrTheirFrequencysDefaults) {
  const CKChartModeData fresh;
  CKChartModeData v109;
  // These elements carry no frequency number. Version 108 spreads them over all 22 codes, so the
  // first average is 7 everywhere; version 109 passes over them and each code keeps the defaults
  // of a new object.
  const std::string generic = R"(<Main MA="7,8,9,10,11,12,13,14" Type="2"/><Sub Index="1" ID="1000,1001" nParam="3,4,2,2"/>)";
  ASSERT_TRUE(LoadModeData(v109, ModeElement("Freq=\"8\"", generic), 109));
  CKChartModeData v108;
  ASSERT_TRUE(LoadModeData(v108, ModeElement("Freq=\"8\"", generic), 108));
  for (int f = 1; f <= 22; ++f) {
    EXPECT_EQ(*v109.GetMainParam(f), *const_cast<CKChartModeData&>(fresh).GetMainParam(f)) << f;
    EXPECT_EQ(*v109.GetSubParam(f, 1), *const_cast<CKChartModeData&>(fresh).GetSubParam(f, 1)) << f;
    EXPECT_EQ(v108.GetMainParam(f)->GetMAParam(0), 7) << f;
    EXPECT_EQ(v108.GetMainParam(f)->GetChartType(), 2) << f;
    EXPECT_EQ(SubNParams(*v108.GetSubParam(f, 1)), (std::vector<int>{3, 4, 2, 2})) << f;
  }
  // Up to version 111 the elements of code 14 belong to code 17.
  CKChartModeData v111;
  // The number in an element name is the frequency code less one: Main13 is code 14, which this
  // version then moves to 17. Code 14 itself keeps chart type 1. The stored 1,1,1,1 also changes
  // on loading, its two middle values becoming 3.
  ASSERT_TRUE(LoadModeData(v111, ModeElement("Freq=\"8\"", R"(<Main13 Type="3"/><Sub13 Index="2" nParam="1,1,1,1"/>)"),
                           111));
  EXPECT_EQ(v111.GetMainParam(17)->GetChartType(), 3);
  EXPECT_EQ(v111.GetMainParam(14)->GetChartType(), 1);
  EXPECT_EQ(SubNParams(*v111.GetSubParam(17, 2)), (std::vector<int>{1, 3, 3, 1})) << "read as KD of version 111";
  CKChartModeData v112;
  ASSERT_TRUE(LoadModeData(v112, ModeElement("Freq=\"8\"", R"(<Main13 Type="3"/>)"), 112));
  EXPECT_EQ(v112.GetMainParam(14)->GetChartType(), 3);
  EXPECT_EQ(v112.GetMainParam(17)->GetChartType(), 1);
}

TEST(KChartModeDataTest, ANewObjectSavesNoDefaults) {
  struct Row {
    int init;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // These stay out of the file under both init values as long as they hold their defaults.
  const std::vector<std::string> kNever = {"NullSize", "TickNullSize", "UseUserFont", "UseUserList", "UseUserSymbol",
                                           "UserDualSymbol", "SyncTradeBar"};
  const Row kRows[] = {
      {0, {"ShowTitle", "LockSymbol", "Freq", "ShowPan", "ShowDR"}, {"SymbolID", "WatchListID", "StatusIdx"}},
      {1, {"ShowTitle", "SymbolID", "WatchListID", "StatusIdx"}, {}},
  };
  for (const Row& row : kRows) {
    CKChartModeData data;
    data.SetInit(row.init);
    KChartXml xml;
    AttrSetPtr set = xml.Writer();
    ASSERT_TRUE(data.Save(set.get(), 116));
    const pugi::xml_node mode = xml.doc.document_element();
    EXPECT_FALSE(mode.first_child()) << "no per-frequency element: " << xml.Text();
    for (const std::string& name : row.present) EXPECT_TRUE(mode.attribute(name.c_str())) << name;
    for (const std::string& name : row.absent) EXPECT_FALSE(mode.attribute(name.c_str())) << name;
    for (const std::string& name : kNever) EXPECT_FALSE(mode.attribute(name.c_str())) << name;
  }
  CKChartModeData changed;
  // The first argument picks which size is set: 1 is the tick one, so TickNullSize is written and
  // NullSize is not.
  changed.SetNullSize(1, 5);
  // One changed sub chart is enough to write its own element, Sub8 with Index 4 for code 9. The
  // main record of that code still equals its default, so Main8 stays out.
  changed.GetSubParam(9, 4)->SetShown(TRUE);
  KChartXml xml;
  AttrSetPtr set = xml.Writer();
  ASSERT_TRUE(changed.Save(set.get(), 116));
  EXPECT_EQ(xml.doc.document_element().attribute("TickNullSize").as_int(), 5);
  EXPECT_FALSE(xml.doc.document_element().attribute("NullSize"));
  ASSERT_TRUE(xml.doc.document_element().child("Sub8"));
  EXPECT_EQ(std::string(xml.doc.document_element().child("Sub8").attribute("Index").value()), "4");
  EXPECT_FALSE(xml.doc.document_element().child("Main8"));
}

TEST(KChartModeDataTest, ZoomLevels) {
  struct Row {
    int level;
    int width;
    BOOL zoomIn;
    int afterIn;
    BOOL zoomOut;
    int afterOut;
  };
  // Levels do not run in number order: 21 is the narrowest, then come 0, 1 and so on up to 20, the
  // widest. Zooming in from 21 therefore gives 0, and zooming out from 0 gives 21. The two ends
  // refuse to go further, and 22 and -1 are no levels: their width is 0 and they do not move.
  const Row kRows[] = {
      {21, 1, TRUE, 0, FALSE, 21}, {20, 54, FALSE, 20, TRUE, 19}, {3, 8, TRUE, 4, TRUE, 2},
      {0, 3, TRUE, 1, TRUE, 21},   {22, 0, FALSE, 22, FALSE, 22}, {-1, 0, FALSE, -1, FALSE, -1},
  };
  for (const Row& row : kRows) {
    CKChartModeData data;
    data.SetStatusIdx(row.level);
    EXPECT_EQ(data.GetBarWidth(), row.width) << row.level;
    EXPECT_EQ(data.ZoomIn(), row.zoomIn) << row.level;
    EXPECT_EQ(data.GetStatusIdx(), row.afterIn) << row.level;
    // Zooming in may have moved the level, so it is put back before zooming out is tried.
    data.SetStatusIdx(row.level);
    EXPECT_EQ(data.ZoomOut(), row.zoomOut) << row.level;
    EXPECT_EQ(data.GetStatusIdx(), row.afterOut) << row.level;
  }
  CKChartModeData data;
  // The result tells whether anything changed: FALSE on a new object, TRUE when level 9 goes back
  // to 3.
  EXPECT_FALSE(data.ResetZoom());
  data.SetStatusIdx(9);
  EXPECT_TRUE(data.ResetZoom());
  EXPECT_EQ(data.GetStatusIdx(), 3);
}

TEST(KChartModeDataTest, PlainSettingsKeepTheirRanges) {
  CKChartModeData data;
  // 0 to 6 are accepted; values on either side read back as 0.
  const int kFocus[][2] = {{7, 0}, {-1, 0}, {6, 6}, {0, 0}, {3, 3}};
  for (const auto& pair : kFocus) {
    data.SetFocusIndex(pair[0]);
    EXPECT_EQ(data.GetFocusIndex(), pair[1]) << pair[0];
  }
  data.SetShowPan(4, 0);
  EXPECT_EQ(data.GetShowPan(4), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(data.GetShowPan(i), 1);
  data.SetShowPan(2, 0);
  EXPECT_EQ(data.GetShowPan(2), 0);
}

TEST(KChartModeDataTest, ParameterText) {
  CKChartModeData data;
  // The symbol ends at the semicolon and items are parted by commas. In the M item, chart type 7
  // is not taken and the type reads 1, while coordinate 2 is. The S1 item sets sub chart 1 to
  // indicator 1001 with four numbers, and sub charts of this frequency that are not listed are
  // hidden.
  data.SetParam("2330;M_7_2,S1_1001_6_12_0_0", FALSE);
  std::string symbol;
  ASSERT_TRUE(data.GetSymbolID(symbol));
  EXPECT_EQ(symbol, "2330");
  EXPECT_EQ(data.GetMainParam(8)->GetChartType(), 1);
  EXPECT_EQ(data.GetMainParam(8)->GetCoord(), 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(data.IsSubChartShown(8, i), i == 1) << i;
  const CKChartSubParam& sub = *data.GetSubParam(8, 1);
  EXPECT_EQ(sub.GetID(0), 1000);
  EXPECT_EQ(sub.GetID(1), 1001);
  EXPECT_EQ(SubNParams(sub), (std::vector<int>{6, 12, 0, 0}));
  EXPECT_TRUE(data.IsSubChartShown(9, 0)) << "other frequencies keep their sub charts";

  CKChartModeData empty;
  const CKChartModeData before;
  // Without a symbol before the semicolon the whole text is dropped, so even the valid M item
  // leaves the main record alone.
  empty.SetParam(";M_3_2", FALSE);
  EXPECT_EQ(*empty.GetMainParam(8), *const_cast<CKChartModeData&>(before).GetMainParam(8));
  EXPECT_FALSE(empty.GetSymbolID(symbol));

  CKChartModeData locked;
  locked.SetSymbolID("1101", TRUE, 0);
  locked.SetLockSymbol(TRUE);
  // The lock holds back only the symbol; the chart items still apply. Indicator 2005 brings its
  // group 2000 along as the first ID, and the text after the four numbers becomes the text
  // parameter. S9 lies beyond the six sub charts.
  locked.SetParam("2330;M_3_2,S0_2005_9_0_0_0_txt,S9_1001,N", TRUE);
  locked.GetSymbolID(symbol);
  EXPECT_EQ(symbol, "1101") << "a locked symbol is kept";
  EXPECT_EQ(locked.GetMainParam(8)->GetChartType(), 3);
  EXPECT_TRUE(locked.IsSubChartShown(8, 0));
  EXPECT_EQ(locked.GetSubParam(8, 0)->GetID(0), 2000);
  EXPECT_EQ(locked.GetSubParam(8, 0)->GetParam(), "txt");
  EXPECT_TRUE(locked.IsSubChartShown(8, 5)) << "an N item shows the last sub chart";
}

TEST(KChartModeDataTest, MagnifyAndReset) {
  struct Row {
    int main;
    int index;
    int mainState;
    std::vector<int> subStates;
  };
  // State 1 is normal, 2 magnified and 3 hidden behind the magnified chart. Index 6 matches no sub
  // chart, so everything ends up hidden. Main 0 together with a sub chart index gives the normal
  // state again.
  const Row kRows[] = {
      {-1, -1, 1, {1, 1, 1, 1, 1, 1}}, {-1, 2, 3, {3, 3, 2, 3, 3, 3}}, {-1, 6, 3, {3, 3, 3, 3, 3, 3}},
      {0, -1, 2, {3, 3, 3, 3, 3, 3}},  {0, 1, 1, {1, 1, 1, 1, 1, 1}},
  };
  for (const Row& row : kRows) {
    CKChartModeData data;
    data.MagnifyChart(8, row.main, row.index);
    EXPECT_EQ(data.GetMainParam(8)->GetState(), row.mainState) << row.main << "," << row.index;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(data.GetSubParam(8, i)->GetState(), row.subStates[i]) << i;
    EXPECT_EQ(data.IsChartStateChanged(8), row.mainState != 1);
    EXPECT_EQ(data.GetMainParam(9)->GetState(), 1);
  }
  CKChartModeData data;
  data.MagnifyChart(8, -1, 2);
  EXPECT_FALSE(data.IsSubChartShown(8, 0));
  data.ResetChartState(8);
  EXPECT_TRUE(data.IsSubChartShown(8, 0));

  data.GetMainParam(8)->SetChartType(5);
  EXPECT_EQ(data.GetMainChartType(8), 5) << "sub charts 0-2 are shown";
  // The set type 5 is kept, but the getter answers 1 while these sub charts are hidden. Showing
  // sub chart 2 again brings 5 back without setting it anew.
  for (int i = 0; i < 5; ++i) data.GetSubParam(8, i)->SetShown(FALSE);
  EXPECT_EQ(data.GetMainChartType(8), 1);
  data.GetSubParam(8, 2)->SetShown(TRUE);
  EXPECT_EQ(data.GetMainChartType(8), 5);
}

TEST(KChartModeDataTest, IndicatorDefaults) {
  CKChartMainParam main;
  // Codes run from 1 to 22; just outside them the record must stay untouched.
  for (int freq : {0, 23}) {
    CKChartModeData::SetMADefaults(freq, main);
    EXPECT_EQ(main, CKChartMainParam()) << freq;
  }
  CKChartModeData::SetMADefaults(19, main);
  EXPECT_EQ(main.GetMAParam(0), 2);
  EXPECT_EQ(main.GetMAParam(7), 24);

  const CKChartModeData data;
  struct Row {
    int id;
    int freq;
    std::vector<int> before;
    std::vector<int> after;
  };
  // Starting from 6, 12, 2, 3 shows which numbers a default replaces: 1003 changes the first and
  // last and leaves 12 and 2. Frequency 0 changes nothing for 2001, yet 1004 still gets 12, 26, 9,
  // 2 at frequency 30.
  const Row kRows[] = {
      {1003, 8, {6, 12, 2, 3}, {9, 12, 2, 2}},   {1028, 8, {6, 12, 2, 3}, {2, 2, 2, 2}},
      {2001, 0, {6, 12, 2, 3}, {6, 12, 2, 3}},   {2001, 4, {6, 12, 2, 3}, {45, 80, 20, 60}},
      {1002, 2, {6, 12, 2, 3}, {90, 3, 3, 2}},   {1004, 9, {6, 12, 2, 3}, {9, 18, 5, 2}},
      {1004, 30, {0, 0, 0, 0}, {12, 26, 9, 2}},  {1033, 8, {0, 0, 0, 0}, {20, 200, 200, 3}},
  };
  for (const Row& row : kRows) {
    CKChartSubParam sub;
    sub.SetID(1, row.id);
    for (int i = 0; i < 4; ++i) sub.SetNParam(i, row.before[static_cast<size_t>(i)]);
    data.SetSubParamDefaults(row.freq, sub);
    EXPECT_EQ(SubNParams(sub), row.after) << row.id << " f" << row.freq;
  }
  CKChartSubParam price;
  price.SetID(1, 37);
  data.SetSubParamDefaults(8, price);
  EXPECT_EQ(price.GetParam(), "TSE.TW");
  EXPECT_EQ(SubNParams(price), (std::vector<int>{1, 2, 2, 2}));

  EXPECT_EQ(CKChartModeData::GetIndicatorGroup(1001), 1000);
  EXPECT_EQ(CKChartModeData::GetIndicatorGroup(1033), 1000);
  EXPECT_EQ(CKChartModeData::GetIndicatorGroup(1034), 0);
  EXPECT_EQ(CKChartModeData::GetIndicatorGroup(2018), 2000);
  EXPECT_EQ(CKChartModeData::GetIndicatorGroup(37), 0);
}

TEST(KChartModeDataTest, ArgumentTable) {
  CKChartModeData data;
  for (int i : {0, 3}) {
    CKChartSubParam* sub = data.GetSubParam(8, i);
    sub->SetID(0, 1000);
    sub->SetID(1, 1001);
    sub->SetNParam(0, i == 0 ? 5 : 50);
  }
  data.GetMainParam(8)->SetBBand(TRUE);
  data.GetMainParam(8)->SetBBandParam(1, 250);
  // The table is filled from the records as they stand at this call, so the settings above have to
  // come first. The band record 3011 shows the mix: 250 was set here, while 20, 200 and 1 are
  // defaults.
  data.BuildIndexArguments(8);
  const CTAIndexArgumentTable& table = data.GetIndexArguments();
  ASSERT_EQ(table.count(1001), 1u);
  EXPECT_EQ(table.at(1001).m_params[0], 5) << "the lower index is stored last";
  ASSERT_EQ(table.count(3011), 1u);
  EXPECT_EQ(table.at(3011).m_params, (std::vector<int32_t>{20, 250, 200, 1}));
  EXPECT_EQ(table.count(3001), 1u);
  EXPECT_EQ(table.count(3005), 0u) << "MA 5 is off by default";

  // Filling takes the table's record, line flags as 0 or 1.
  SetIndicatorParams(data.GetIndexArguments(), 1009, 7, 8, 0, 0, "x", 2, {5, 0});
  CKChartSubParam filled;
  filled.SetID(1, 1009);
  // The record is looked up by the second ID, which must be set before this call.
  data.FillSubParamArguments(8, filled);
  EXPECT_EQ(SubNParams(filled), (std::vector<int>{7, 8, 0, 0}));
  EXPECT_EQ(filled.GetParam(), "x");
  EXPECT_EQ(filled.GetLabelShowType(), 2);
  EXPECT_TRUE(filled.IsLineShown(0));
  EXPECT_FALSE(filled.IsLineShown(1));

  CTAIndexArgument args;
  data.GetSubParam(8, 2)->SetShown(FALSE);
  data.GetSubParam(8, 2)->SetID(1, 1001);
  ASSERT_TRUE(data.GetSubChartArgs(8, 2, 1001, args));
  EXPECT_EQ(args.m_params, (std::vector<int32_t>{6, 12, 0, 0})) << "a hidden sub chart answers the built-in record";
  ASSERT_TRUE(data.GetSubChartArgs(8, 0, 1001, args));
  EXPECT_EQ(args.m_params[0], 5) << "a shown sub chart of that indicator answers its own";
  // Sub chart 0 holds 1001, so asking it for 1002 cannot use its own numbers.
  ASSERT_TRUE(data.GetSubChartArgs(8, 0, 1002, args));
  EXPECT_EQ(args.m_params, (std::vector<int32_t>{9, 3, 3, 2})) << "no built-in record: the frequency's defaults";
  EXPECT_EQ(args.m_lineFlags, (std::vector<int32_t>{1, 1, 0, 0}));
  EXPECT_FALSE(data.GetSubChartArgs(8, 6, 1001, args));
}

TEST(KChartModeDataTest, CopiesAreDeep) {
  CKChartModeData data;
  data.SetSymbolID("2330", TRUE, 0);
  data.GetSubParam(8, 1)->SetNParam(0, 99);
  SetIndicatorParams(data.GetIndexArguments(), 1001, 1, 2, 3, 4, "", 0, {});
  CKChartModeData copy(data);
  // Changing the source after the copy proves that the records are not shared: the copy must still
  // read 99.
  data.GetSubParam(8, 1)->SetNParam(0, 1);
  EXPECT_EQ(copy.GetSubParam(8, 1)->GetNParam(0), 99);
  EXPECT_EQ(copy.GetIndexArguments().count(1001), 1u);
  CKChartModeData assigned;
  assigned.Copy(copy);
  std::string symbol;
  ASSERT_TRUE(assigned.GetSymbolID(symbol));
  EXPECT_EQ(symbol, "2330");
  EXPECT_EQ(assigned.GetSubParam(8, 1)->GetNParam(0), 99);
  EXPECT_EQ(assigned.GetModeNo(), 10);
}

}  // namespace

// Checking the settings moves a symbol kept under the Taiwan exchange's old id to its current one, unless the
// watch list is a symbol text, which ends the check before the symbol is looked at.
TEST(KChartModeDataTest, ValidateMovesTheOldExchangeId) {
  struct Row {
    const char* symbol;
    int listType;
    const char* expected;
  };
  // Only a closing .TE is replaced. A bare TE has no dot, TEX is a different ending, and in
  // 1.TE.TE just the last part changes.
  const Row kRows[] = {
      {"2330.TE", kListUser, "2330.TW"},     {"2330.TW", kListUser, "2330.TW"},
      {"TE", kListUser, "TE"},               {"2330.TEX", kListUser, "2330.TEX"},
      {"1.TE.TE", kListUser, "1.TE.TW"},     {"0050.HK", kListUser, "0050.HK"},
      {"2330.TE", kListSymbols, "2330.TE"},
  };
  for (const Row& row : kRows) {
    CKChartModeData data;
    ASSERT_TRUE(data.SetSymbolID(row.symbol, TRUE, 0));
    // The list text is the same for each row, so the list type alone decides whether the symbol is
    // checked.
    data.SetListID(CListID(row.listType, "2330.TE,2317.TE"));
    data.Validate();
    std::string symbol;
    ASSERT_TRUE(data.GetSymbolID(symbol));
    EXPECT_EQ(symbol, row.expected) << row.symbol << " list type " << row.listType;
  }
}
