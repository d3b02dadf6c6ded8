// The sector pane's settings: what a new object, an element without an attribute and a saved element hold, which
// attributes a save leaves out, the per-view lists and the grid's field switches at and beyond their ends, and
// copying.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SectorModeData.h"
#include "pages/tests/PageXml.h"

namespace sector_mode_test {

// Exercises the sector pane's settings by passing them through XML text. Saved writes an object
// into a fresh Mode element and returns the raw text, and Load parses such text back into an
// object, so most checks compare whole strings and catch a missing, extra or reordered attribute
// at once. Later tests call the setters and getters directly with indexes past both ends. The last
// one asks the page's class table for the settings object of a sector pane.
std::string Saved(CSectorModeData& data) {
  XmlDoc doc;
  AttrSetPtr writer = doc.Writer("Mode");
  EXPECT_TRUE(data.Save(writer.get(), 0));
  return doc.RawText();
}

// The parse check is non-fatal and separate from the result, so a false return reports the
// object's own refusal of the element. The test of a missing GroupID relies on that.
bool Load(CSectorModeData& data, const std::string& text) {
  XmlDoc doc(text);
  EXPECT_TRUE(doc.ok) << text;
  return data.Load(doc.Reader().get(), 0) != FALSE;
}

// The attributes a save always writes, with a new object's values.
constexpr const char* kDefaultElement =
    R"(<Mode GroupID="" GroupIdx="" GroupSubIdx="" CycleMode="0" CycleSec="5" ShowField="1,1,1,1,1,1,1,1" )"
    R"(ActiveSymbolID="" SortFieldId="" ScreenStart="" SortState="" SeparateRate=""/>)";

TEST(SectorModeDataTest, ANewObjectSavesOnlyWhatIsAlwaysWrittenAndLoadsBackAsItWas) {
  CSectorModeData data;
  EXPECT_EQ(data.GetModeNo(), PM_SECTOR);
  EXPECT_EQ(Saved(data), kDefaultElement) << "no font while Init is not set, no attribute at its default";
  CSectorModeData loaded;
  ASSERT_TRUE(Load(loaded, Saved(data)));
  EXPECT_EQ(Saved(loaded), kDefaultElement);
  EXPECT_EQ(loaded.GetCycleMode(), FALSE) << "CycleMode is always written, so the element keeps 0";

  // The font is left out of the save until Init is set, so this call has to come before the save
  // that looks for FontSize.
  data.SetInit(TRUE);
  data.SetFontSize(14);
  EXPECT_NE(Saved(data).find("FontSize=\"14\""), std::string::npos) << "the font once the settings are given";
}

TEST(SectorModeDataTest, AnElementWithoutAnAttributeLoadsItsDefaultAndCycleModeOn) {
  CSectorModeData data;
  ASSERT_TRUE(Load(data, R"(<Mode GroupID=""/>)"));
  EXPECT_EQ(data.GetCycleMode(), CSectorModeData::kLoadedCycleMode) << "unlike a new object";
  EXPECT_EQ(data.GetLayout(), 2);
  EXPECT_EQ(data.GetType(), 1);
  EXPECT_EQ(data.GetSortColumn(), -1);
  EXPECT_EQ(data.GetCSTabType(), 1);
  EXPECT_EQ(data.GetChartCycleTime(), 5);
  EXPECT_TRUE(data.GetShowTitle() && data.GetShowTable() && data.GetShowChart() && data.GetShowTab());
  // With no ShowField attribute in the element, each of the eight switches reads 1.
  for (int i = 0; i < CSectorModeData::kShowFieldCount; ++i) EXPECT_EQ(data.GetShowField(i), 1) << i;

  CSectorModeData missing;
  EXPECT_FALSE(Load(missing, R"(<Mode GroupIdx="1"/>)")) << "GroupID must be there";
}

TEST(SectorModeDataTest, EveryAttributeAPageHoldsComesBackFromASave) {
  // The attributes stand in the order a save writes them, because the result is compared as one
  // string. The optional ones hold values other than their defaults, since a save would drop them
  // otherwise.
  const std::string text =
      R"(<Mode ShowTitle="0" GroupID="G10010030" GroupIdx="1" GroupSubIdx="1,3" ShowTable="0" ShowChart="0" )"
      R"(ShowTab="0" Layout="1" Type="3" Dynamic="2" CSTabType="0" FITabType="2" SortType="1" SortColumn="4" )"
      R"(CycleMode="1" CycleSec="9" ShowField="1,0,1,0,1,0,1,0" ShowHeader="0" ShowUpDownSymbol="0" )"
      R"(ShowIdxInfo="1" ShowScatter="1" ShowSuttle="0" ShowScrollbar="0" ChartRotate="1" NationalIndex="1" )"
      R"(ChartCycleTime="30" ActiveSymbolID="IX0010.TW,,IX0012.TW" SortFieldId="0,3,4" ScreenStart="2,0,1" )"
      R"(SortState="0,1,2" SeparateRate="301,800,200,400" UseUserFont="1"/>)";
  CSectorModeData data;
  ASSERT_TRUE(Load(data, text));
  EXPECT_EQ(Saved(data), text);
  EXPECT_EQ(data.GetGroupSubIdx(), "1,3");
  // The empty middle piece of the list keeps its place, so index 2 reaches the third symbol and
  // not the end of a shortened list.
  EXPECT_EQ(data.GetActiveSymbolID(2), "IX0012.TW");
  EXPECT_EQ(data.GetScreenStart(0), 2u);
  EXPECT_EQ(data.GetSortState(2), 2u);
  EXPECT_EQ(data.GetSeparateRate(), (std::vector<UINT>{301, 800, 200, 400}));
  EXPECT_EQ(data.GetShowField(1), 0);
  EXPECT_TRUE(data.HasShowField());

  CSectorModeData copy;
  copy.Copy(data);
  EXPECT_EQ(Saved(copy), text) << "a copy holds every setting";
  copy.Copy(copy);
  EXPECT_EQ(Saved(copy), text) << "a copy onto itself changes nothing";
}

TEST(SectorModeDataTest, PerViewListsAndFieldSwitchesStopAtTheirEnds) {
  CSectorModeData data;
  EXPECT_EQ(data.GetActiveSymbolID(1), "") << "an empty list";
  // Index 4 lies past the three views: the list grows to three empty entries, which save as two
  // commas, and the symbol is dropped.
  data.SetActiveSymbolID(4, "IX0010.TW");
  EXPECT_EQ(data.GetActiveSymbolID(0), "");
  EXPECT_NE(Saved(data).find(R"(ActiveSymbolID=",,")"), std::string::npos) << "grown to three views, none stored";
  // A negative index is ignored as well, so view 0 still reads 0 below.
  data.SetScreenStart(-1, 7);
  data.SetSortFieldId(2, 5);
  EXPECT_EQ(data.GetScreenStart(0), 0u);
  EXPECT_EQ(data.GetSortFieldId(2), 5u);
  EXPECT_EQ(data.GetSortState(1), 0u);

  EXPECT_EQ(data.GetShowField(-1), 0);
  EXPECT_EQ(data.GetShowField(8), 0);
  data.SetShowField(8, 0);
  EXPECT_EQ(data.GetShowField(7), 1) << "a switch beyond the grid's fields changes none";
  // HasShowField turns false once all eight switches are off.
  for (int i = 0; i < CSectorModeData::kShowFieldCount; ++i) data.SetShowField(i, 0);
  EXPECT_FALSE(data.HasShowField());

  // The sort type is still unsorted here, so column 3 is refused and -1 stays. The same call
  // sticks after SetSortType(2), which makes type before column the required order.
  data.SetSortColumn(3);
  EXPECT_EQ(data.GetSortColumn(), -1) << "unsorted keeps no column";
  data.SetSortType(2);
  data.SetSortColumn(3);
  EXPECT_EQ(data.GetSortColumn(), 3);
}

TEST(SectorModeDataTest, APageCreatesTheSectorSettingsForItsSectorPanes) {
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), PM_SECTOR);
  ASSERT_NE(cls, nullptr);
  std::unique_ptr<CModeData> data = cls->CreateObject();
  // The cast proves the concrete class, which the mode number alone would not.
  ASSERT_NE(dynamic_cast<CSectorModeData*>(data.get()), nullptr);
  EXPECT_EQ(data->GetModeNo(), PM_SECTOR);
}

}  // namespace sector_mode_test
