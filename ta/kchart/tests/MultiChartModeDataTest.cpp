/*
 * Exercises the settings object of the multi-chart grid: its defaults, loading and saving as an
 * XML element, range checks, pane parameters, symbol and list rules, and its entry in the mode
 * class table. Most tests load an element through LoadMultiChart, change the object, then read the
 * getters or compare the exact text from MultiChartSaveText. That text comparison also pins the
 * attribute order and the parts of an element the object does not know.
 */
#include <string>

#include <gtest/gtest.h>

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageXml.h"
#include "ext/symbols/ListID.h"
#include "ta/kchart/MultiChartModeData.h"

namespace {

// Saves into a new document each time, so the text holds only what the object itself writes. A
// failed Save is reported but the text is still returned for comparison.
std::string MultiChartSaveText(CMultiChartModeData& data) {
  XmlDoc out;
  AttrSetPtr writer = out.Writer("Mode");
  EXPECT_TRUE(data.Save(writer.get(), kPageVersionNewest));
  return out.RawText();
}

TEST(MultiChartModeData, DefaultsAndAnElementWithUnknownPartsSurvivesLoadAndSave) {
  CMultiChartModeData fresh;
  EXPECT_EQ(fresh.GetRow(), 3);
  EXPECT_EQ(fresh.GetCol(), 3);
  EXPECT_EQ(fresh.GetCycleMode(), 0);
  EXPECT_EQ(fresh.GetCycleTime(), 3);
  EXPECT_EQ(fresh.GetMark(), 0);
  EXPECT_EQ(fresh.GetMarkID(), "");
  EXPECT_EQ(fresh.GetVolChart(), 0);
  EXPECT_EQ(fresh.GetLineWidth(), 2);
  EXPECT_EQ(fresh.GetShowSymbolID(), 0);
  EXPECT_FALSE(fresh.IsSymbolLocked());
  // The grid's attributes are always written.
  EXPECT_EQ(MultiChartSaveText(fresh),
            "<Mode LockSymbol=\"0\" Col=\"3\" Row=\"3\" Mark=\"0\" VolChart=\"0\" CycleMode=\"0\" CycleTime=\"3\" "
            "ScreenStart=\"0\" LineWidth=\"2\" ShowSymbolID=\"0\"/>");

  // Attributes stand in an unusual order, several grid attributes are absent, and there is an
  // unknown attribute and a nested child, so a save that rebuilt the element from known fields
  // alone would differ.
  const std::string kElement =
      "<Mode ListID=\"1,DEMO1\" SymbolID=\"2330.TW\" ScreenStart=\"9\" Row=\"2\" LockSymbol=\"1\" MarkID=\"0050.TW\" "
      "Unknown=\"u\"><Sub A=\"1\"><Deeper/></Sub></Mode>";
  XmlDoc doc(kElement);
  ASSERT_TRUE(doc.ok);
  CMultiChartModeData loaded;
  AttrSetPtr reader = doc.Reader();
  ASSERT_TRUE(loaded.Load(reader.get(), kPageVersionNewest));
  // Init must be set before saving here, since without it the list, the mark and the symbol would
  // be left out of the text.
  loaded.SetInit(1);  // as the pane data of a page file sets it
  EXPECT_EQ(loaded.GetRow(), 2);
  EXPECT_EQ(loaded.GetCol(), 3);
  EXPECT_TRUE(loaded.IsSymbolLocked());
  EXPECT_EQ(loaded.GetMarkID(), "0050.TW");
  EXPECT_EQ(loaded.GetListID(0)->GetText(), "DEMO1");
  // Saving the copy rather than the original shows that copying carries over the unknown
  // attribute, the child elements and the attribute order.
  CMultiChartModeData copy(loaded);
  // What the element held stays as it stood; the grid's attributes it lacked follow.
  const std::string kGridAfter =
      " Col=\"3\" Mark=\"0\" VolChart=\"0\" CycleMode=\"0\" CycleTime=\"3\" LineWidth=\"2\" ShowSymbolID=\"0\"";
  std::string expected = kElement;
  // The position found is that of the closing bracket of the Mode tag, so the added attributes
  // land after Unknown and before the child.
  expected.insert(expected.find("><Sub"), kGridAfter);
  EXPECT_EQ(MultiChartSaveText(copy), expected);

  copy.SetLockSymbol(0);
  copy.SetCycleMode(1);
  copy.SetCycleTime(60);
  copy.SetMarkID("");
  // Changed values are written where their attribute already stood: LockSymbol keeps its early
  // place, CycleMode and CycleTime their later ones. A cleared MarkID stays as an empty attribute
  // instead of disappearing.
  EXPECT_EQ(MultiChartSaveText(copy),
            "<Mode ListID=\"1,DEMO1\" SymbolID=\"2330.TW\" ScreenStart=\"9\" Row=\"2\" LockSymbol=\"0\" MarkID=\"\" "
            "Unknown=\"u\" Col=\"3\" Mark=\"0\" VolChart=\"0\" CycleMode=\"1\" CycleTime=\"60\" LineWidth=\"2\" "
            "ShowSymbolID=\"0\"><Sub A=\"1\"><Deeper/></Sub></Mode>");
  EXPECT_FALSE(copy.IsSymbolLocked());
  EXPECT_EQ(copy.GetMarkID(), "");
}

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. The
// document ends with this call, so the returned object must itself hold whatever a later save
// writes back.
CMultiChartModeData LoadMultiChart(const std::string& element) {
  XmlDoc doc(element);
  EXPECT_TRUE(doc.ok) << element;
  CMultiChartModeData data;
  AttrSetPtr reader = doc.Reader();
  EXPECT_TRUE(data.Load(reader.get(), kPageVersionNewest));
  return data;
}

TEST(MultiChartModeData, AnElementWithoutAttributesIsAThreeByThreeGridOnItsFirstPage) {
  CMultiChartModeData data = LoadMultiChart("<Mode/>");
  data.Validate();
  EXPECT_EQ(data.GetCol(), 3);
  EXPECT_EQ(data.GetRow(), 3);
  EXPECT_EQ(data.GetMark(), 0);
  EXPECT_EQ(data.GetVolChart(), 0);
  EXPECT_EQ(data.GetCycleMode(), 0);
  EXPECT_EQ(data.GetCycleTime(), 3);
  EXPECT_EQ(data.GetLineWidth(), 2);
  EXPECT_EQ(data.GetScreenStart(), 0);
}

TEST(MultiChartModeData, ValidateRepairsTheGridAndTheCycleTime) {
  struct Case {
    // A value out of range goes back to the default 3, not to the nearest limit: 6 columns become
    // 3, not 5, and a cycle time of 181 becomes 3, not 180. The limits themselves, 1 and 5 columns
    // or 3 and 180 for the time, are kept.
    const char* attr;
    int value, after;
  } cases[] = {
      {"Col", 0, 3},       {"Col", 6, 3},         {"Col", 5, 5},         {"Col", 1, 1},
      {"Row", -1, 3},      {"Row", 4, 4},         {"CycleTime", 2, 3},   {"CycleTime", 181, 3},
      {"CycleTime", 3, 3}, {"CycleTime", 180, 180},
  };
  for (const Case& c : cases) {
    CMultiChartModeData data =
        LoadMultiChart("<Mode " + std::string(c.attr) + "=\"" + std::to_string(c.value) + "\"/>");
    data.Validate();
    const std::string name = c.attr;
    const int got = name == "Col" ? data.GetCol() : name == "Row" ? data.GetRow() : data.GetCycleTime();
    EXPECT_EQ(got, c.after) << c.attr << " " << c.value;
  }
}

TEST(MultiChartModeData, ThePaneParametersTailSetsColumnsAndRows) {
  struct Case {
    const char* tail;
    int col, row;
  } cases[] = {
      {"MC,4,2", 4, 2}, {"MC,5", 5, 2}, {"MC,", 1, 2}, {"MC", 1, 2}, {"XC,4,4", 1, 2}, {"MC,5,", 5, 2},
  };
  for (const Case& c : cases) {
    CMultiChartModeData data;
    // Starting from 1 and 2 instead of the default 3 by 3 tells an untouched field from one that
    // was reset.
    data.SetCol(1);
    data.SetRow(2);
    data.SetParamTail(c.tail);
    EXPECT_EQ(data.GetCol(), c.col) << c.tail;
    EXPECT_EQ(data.GetRow(), c.row) << c.tail;
  }
  // Through the whole parameter: the tail after ';', clamped by the next check.
  CMultiChartModeData data;
  // The head before ';' names no list. The tail's 9 columns are out of range and become 3 in
  // Validate, while its 4 rows are valid and stay.
  data.SetParam("|;MC,9,4", FALSE);
  data.Validate();
  EXPECT_EQ(data.GetCol(), 3);
  EXPECT_EQ(data.GetRow(), 4);
}

TEST(MultiChartModeData, WithoutInitTheListTheMarkTheSymbolAndTheFontsAreNotSaved) {
  const std::string kElement =
      "<Mode FontSize=\"14\" ListID=\"1,DEMO1\" MarkID=\"0050.TW\" SymbolID=\"2330.TW\" LockSymbol=\"1\" Col=\"4\" "
      "Row=\"2\" Mark=\"1\" VolChart=\"1\" CycleMode=\"1\" CycleTime=\"9\" ScreenStart=\"9\" LineWidth=\"1\" "
      "ShowSymbolID=\"1\" Other=\"x\"/>";
  CMultiChartModeData data = LoadMultiChart(kElement);
  // Clearing Init affects only what is written: the object keeps the font size, list, mark and
  // symbol, and the second save below puts them back in their original places.
  data.SetInit(0);
  EXPECT_EQ(MultiChartSaveText(data),
            "<Mode LockSymbol=\"1\" Col=\"4\" Row=\"2\" Mark=\"1\" VolChart=\"1\" CycleMode=\"1\" CycleTime=\"9\" "
            "ScreenStart=\"9\" LineWidth=\"1\" ShowSymbolID=\"1\" Other=\"x\"/>");
  // A page's mode (Init set) that held every attribute saves as it was loaded.
  data.SetInit(1);
  EXPECT_EQ(MultiChartSaveText(data), kElement);
}

TEST(MultiChartModeData, TheParametersHeadNamesTheListAndEveryListTypeIsTaken) {
  const struct {
    const char* head;
    // The list is read after the '|', and text before it is ignored. With no '|', nothing after
    // it, or text that is no list, the loaded list stays.
    const char* list;
  } cases[] = {{"|1,Mine", "1,Mine"}, {"x|5,2330.TW,2454.TW", "5,2330.TW,2454.TW"}, {"|", "1,DEMO1"},
               {"1,Mine", "1,DEMO1"}, {"|not a list", "1,DEMO1"}};
  for (const auto& c : cases) {
    CMultiChartModeData data = LoadMultiChart("<Mode ListID=\"1,DEMO1\"/>");
    data.SetParamHead(c.head);
    ASSERT_NE(data.GetListID(0), nullptr);
    EXPECT_EQ(data.GetListID(0)->ToString(), c.list) << c.head;
  }
  CMultiChartModeData data;
  for (int type = 0; type < kListTypeCount; ++type) EXPECT_TRUE(data.AcceptsListType(type)) << type;
}

// Without a stock manager no symbol table knows a symbol: only force takes it, and nothing takes an empty one.
TEST(MultiChartModeData, AnUnknownSymbolIsTakenOnlyByForceAndAPageDropsAnUnsavedOne) {
  CMultiChartModeData data = LoadMultiChart("<Mode SymbolID=\"2330.TW\"/>");
  std::string symbol;
  ASSERT_TRUE(data.GetSymbolID(symbol));
  EXPECT_EQ(symbol, "2330.TW");
  // Without force the unknown symbol is refused, and the check below makes sure the refusal did
  // not clear the current one.
  EXPECT_FALSE(data.SetSymbolID("9999.TW", FALSE, 0));
  data.GetSymbolID(symbol);
  EXPECT_EQ(symbol, "2330.TW") << "a refused symbol keeps the old one";
  // Force overrides only the lookup, so an empty symbol is still refused.
  EXPECT_FALSE(data.SetSymbolID("", TRUE, 0));
  EXPECT_TRUE(data.SetSymbolID("9999.TW", TRUE, 0));
  data.GetSymbolID(symbol);
  EXPECT_EQ(symbol, "9999.TW");
  // The page's settings keep the symbol; a saved symbol stays on revert, an unsaved one goes.
  data.ApplyPageSettings();
  EXPECT_TRUE(data.GetSymbolID(symbol));
  // What counts is whether the loaded element had a symbol, even though another was set since. The
  // object loaded from a bare Mode element below had none, so the same call leaves it without one.
  data.RevertUnsavedSymbol();
  EXPECT_TRUE(data.GetSymbolID(symbol)) << "the page saved a symbol";
  CMultiChartModeData unsaved = LoadMultiChart("<Mode/>");
  EXPECT_TRUE(unsaved.SetSymbolID("2330.TW", TRUE, 0));
  unsaved.RevertUnsavedSymbol();
  EXPECT_FALSE(unsaved.GetSymbolID(symbol));
}

TEST(MultiChartModeData, APagesSettingsTakeTheSystemFontsAndTheDefaultListUnlessTheUsersAreKept) {
  for (const bool keep : {false, true}) {
    CMultiChartModeData data = LoadMultiChart("<Mode FontSize=\"18\" ListID=\"1,Mine\"/>");
    // Both flags must be set before ApplyPageSettings, which reads them to decide between keeping
    // 18 and "Mine" or falling back to font size 0 and a user list with empty text.
    data.SetUseUserFont(keep ? TRUE : FALSE);
    data.SetUseUserList(keep ? TRUE : FALSE);
    data.ApplyPageSettings();
    EXPECT_EQ(data.GetFontSize(), keep ? 18 : 0) << keep;
    ASSERT_NE(data.GetListID(0), nullptr);
    EXPECT_EQ(data.GetListID(0)->GetType(), kListUser);
    EXPECT_EQ(data.GetListID(0)->GetText(), keep ? "Mine" : "") << keep;
  }
}

TEST(MultiChartModeData, TakesModeTwelveInTheClassTable) {
  // The class table is shared by the whole process, so the previous entry is remembered here and
  // put back at the end for the tests that run later.
  const CModeDataClass* before = GetModeDataClass(GetModeDataClassTable(), PM_MULTICHART);
  ASSERT_TRUE(RegisterMultiChartModeDataClass());
  auto object = GetModeDataClass(GetModeDataClassTable(), PM_MULTICHART)->CreateObject();
  // The table creates objects through a common base, so the cast is what proves that the
  // registered class is the one built.
  EXPECT_NE(dynamic_cast<CMultiChartModeData*>(object.get()), nullptr);
  EXPECT_EQ(object->GetModeNo(), PM_MULTICHART);
  RegisterModeDataClass(PM_MULTICHART, before);
}

}  // namespace
