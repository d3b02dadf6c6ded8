// The signal pane's settings against the Mode elements a page holds: what a load reads and a save leaves out, the
// condition text and the sources the conditions bring, the exchange rule, the width lists per tab, and the
// placeholders of a caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alerts/SignalModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/tests/PageXml.h"

namespace {

// Saves into a new element that holds only Index and Init, so any other attribute in the returned
// text was written by Save.
std::string SaveText(CSignalModeData& data) {
  XmlDoc out("<Mode Index=\"8\" Init=\"1\"/>");
  AttrSetPtr writer = CXmlAttrSet::CreatePtr(out.doc.document_element(), true);
  EXPECT_TRUE(data.Save(writer.get(), kPageVersionNewest));
  return out.Text();
}

// Supplies the AlertID and an empty ExchID, so attrs must not repeat them: XML allows an attribute
// only once per element. A test that needs other sources builds its own document.
bool Load(CSignalModeData& data, const std::string& attrs) {
  XmlDoc doc("<Mode Index=\"8\" Init=\"1\" AlertID=\"AL000001.TW\" ExchID=\"\" " + attrs + "/>");
  EXPECT_TRUE(doc.ok);
  AttrSetPtr reader = doc.Reader();
  return data.Load(reader.get(), kPageVersionNewest) != FALSE;
}

// The leading space and the equals sign make the whole name match: "ColumnWidth" is not found
// inside "AL000001.TWColumnWidth".
bool Holds(const std::string& text, const std::string& attr) { return text.find(" " + attr + "=") != std::string::npos; }

TEST(SignalModeData, TheConditionTextGivesRecordsAndBindsTheSourcesOfEnabledOnes) {
  std::vector<SignalCondition> read;
  // A record is market, kind, enabled flag and then any number of values. "7,1,0,5,10" is
  // therefore market 7, kind 1, switched off, with the values 5 and 10.
  CSignalModeData::ConditionsFromText("1,0,1,50;7,1,0,5,10", read);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].market, 1);
  EXPECT_EQ(read[0].kind, 0);
  EXPECT_EQ(read[0].enabled, 1);
  EXPECT_EQ(read[0].values, (std::vector<int>{50}));
  EXPECT_EQ(read[1].market, 7);
  EXPECT_EQ(read[1].kind, 1);
  EXPECT_EQ(read[1].enabled, 0);
  EXPECT_EQ(read[1].values, (std::vector<int>{5, 10}));
  EXPECT_EQ(CSignalModeData::ConditionsToText(read), "1,0,1,50;7,1,0,5,10");

  CSignalModeData data;
  // A condition source standing first in the list goes; the enabled condition's source comes back after the rest.
  data.SetAlertIDs({"AL000135.TW", "AL000001.TW", "AL000057.HK"});
  // Only the first record is enabled. Its market 1 and kind 0 bring AL000134.TW, while the
  // disabled Hong Kong record brings no source.
  data.SetConditions(read);
  data.SyncConditionSources();
  EXPECT_EQ(data.GetAlertIDs(), (std::vector<std::string>{"AL000001.TW", "AL000134.TW"}));
  // The index points into the alert list after the sync, where AL000134.TW stands second; -1 marks
  // a condition bound to no source.
  EXPECT_EQ(data.GetConditions()[0].sourceIndex, 1);
  EXPECT_EQ(data.GetConditions()[1].sourceIndex, -1);

  // A record lacking its leading numbers keeps the record before it; one without values writes nothing.
  std::vector<SignalCondition> partial;
  // The second record gives only its market, so its kind 1 and its value 7 come from the record
  // before it.
  CSignalModeData::ConditionsFromText("8,1,1,7;8", partial);
  ASSERT_EQ(partial.size(), 2u);
  EXPECT_EQ(partial[1].kind, 1);
  EXPECT_EQ(partial[1].values, (std::vector<int>{7}));
  EXPECT_EQ(CSignalModeData::ConditionsToText({SignalCondition{1, 0, 1, {}}}), "");
}

TEST(SignalModeData, ASaveLeavesOutTheDefaultsAPageWithoutThemMeans) {
  // One load followed by one save: the names in absent must not appear in the saved text, those in
  // present must.
  struct Row {
    const char* attrs;  // loaded
    std::vector<const char*> absent, present;
  };
  // The first row loads no optional key, so what it finds present is written even at its default.
  // The second sets six keys to values other than those a missing key stands for, and each has to
  // be written.
  const Row kRows[] = {
      {"", {"TSE", "OTC", "Type", "Speed", "ShowTab", "Rotate", "SymbolList", "FilterByExch"},
       {"HKSTOCK", "CycleTime", "AllFieldSort", "SelectField", "ColumnWidth", "StartColumn", "ShowDB", "Condition"}},
      {"TSE=\"0\" OTC=\"0\" Type=\"2\" Speed=\"3\" ShowTab=\"0\" Rotate=\"1\"", {},
       {"TSE", "OTC", "Type", "Speed", "ShowTab", "Rotate"}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.attrs);
    CSignalModeData data;
    data.SetInit(1);
    ASSERT_TRUE(Load(data, row.attrs));
    const std::string text = SaveText(data);
    for (const char* attr : row.absent) EXPECT_FALSE(Holds(text, attr)) << attr << " in " << text;
    for (const char* attr : row.present) EXPECT_TRUE(Holds(text, attr)) << attr << " missing in " << text;
  }
  // A page without the exchange keys: the two Taiwan ones on, the four others off, unlike a new object.
  CSignalModeData fresh, loaded;
  // Loading must overwrite the choices a new object starts with, even when their keys are missing.
  // The sums count the switches that are on: four in the new object, none of those four after the
  // load.
  ASSERT_TRUE(Load(loaded, ""));
  EXPECT_EQ(fresh.GetHKStock() + fresh.GetHKFutOpt() + fresh.GetSHShanghai() + fresh.GetSHShenzhen(), 4);
  EXPECT_EQ(loaded.GetTSE() + loaded.GetOTC(), 2);
  EXPECT_EQ(loaded.GetHKStock() + loaded.GetHKFutOpt() + loaded.GetSHShanghai() + loaded.GetSHShenzhen(), 0);
  // The required keys.
  XmlDoc bare("<Mode Index=\"8\" Init=\"1\" ExchID=\"\"/>");
  AttrSetPtr reader = bare.Reader();
  EXPECT_FALSE(CSignalModeData().Load(reader.get(), kPageVersionNewest)) << "no AlertID";
}

TEST(SignalModeData, AShortFieldOrderLoadsEveryFieldAndTheFiveValueColumns) {
  CSignalModeData data;
  // The order names three fields and the load appends the missing 3 to 7. The selection "7" is not
  // kept; fields 2 to 6 take its place.
  ASSERT_TRUE(Load(data, "AllFieldSort=\"0,1,2\" SelectField=\"7\""));
  EXPECT_EQ(data.GetAllFieldSort(), (std::vector<UINT>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(data.GetSelectFields(), (std::vector<UINT>{2, 3, 4, 5, 6}));
  // The order is 0 to 7 here, so position and field number agree. Position 8 lies past the last
  // entry and answers false instead of failing.
  EXPECT_TRUE(data.IsSelectedFieldAt(2));
  EXPECT_FALSE(data.IsSelectedFieldAt(7));
  EXPECT_FALSE(data.IsSelectedFieldAt(8));
}

TEST(SignalModeData, ValidateTurnsOnTheExchangeChoicesItsExchangeListNames) {
  // The hk column is the sum of the stock and the futures and options switches, so 2 means both
  // are on.
  struct Row {
    UINT exchange;
    int hk, sh, sz;
  };
  const Row kRows[] = {{7, 2, 0, 0}, {8, 0, 1, 0}, {9, 0, 0, 1}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.exchange);
    CSignalModeData data;
    ASSERT_TRUE(Load(data, ""));
    // The list is set after a load that left all four choices off, so list and choices disagree
    // until Validate brings them together. Exchange 7 turns on both Hong Kong choices, 8 Shanghai
    // and 9 Shenzhen.
    data.SetExchIDs({row.exchange});
    data.Validate();
    EXPECT_EQ(data.GetHKStock() + data.GetHKFutOpt(), row.hk);
    EXPECT_EQ(data.GetSHShanghai(), row.sh);
    EXPECT_EQ(data.GetSHShenzhen(), row.sz);
    EXPECT_EQ(data.GetFilterByExch(), 1);
  }
  CSignalModeData untouched;
  // Shanghai is already on when exchange 8 is listed, so Validate changes no choice and leaves the
  // exchange filter off. In the rows above, turning a choice on also switched the filter on.
  ASSERT_TRUE(Load(untouched, "SHSHANGHAI=\"1\""));
  untouched.SetExchIDs({8});
  untouched.Validate();
  EXPECT_EQ(untouched.GetFilterByExch(), 0) << "nothing had to be turned on";
}

TEST(SignalModeData, WidthListsFollowTheTabsTheSourcesMake) {
  CSignalModeData one;
  one.SetInit(1);
  // Eight widths, one for each field. A single source makes a single tab, so there is one width
  // list and one start column.
  ASSERT_TRUE(Load(one, "ColumnWidth=\"60,90,50,50,50,40,60,80\""));
  one.Validate();
  ASSERT_EQ(one.GetColumnWidths().size(), 1u);
  EXPECT_EQ(one.GetColumnWidths()[0].size(), 8u);
  EXPECT_EQ(one.GetStartColumns().size(), 1u);
  const std::string text = SaveText(one);
  EXPECT_TRUE(Holds(text, "ColumnWidth"));
  EXPECT_FALSE(Holds(text, "AL000001.TWColumnWidth")) << "one source writes only the first tab's widths";

  // Three sources: a list per tab, each source's under its own key; one source more drops them all.
  CSignalModeData three;
  three.SetInit(1);
  XmlDoc doc(
      "<Mode Index=\"8\" Init=\"1\" AlertID=\"AL000001.TW,AL000002.TW\" ExchID=\"\" ColumnWidth=\"1,2,3,4,5,6,7,8\" "
      "AL000002.TWColumnWidth=\"8,7,6,5,4,3,2,1\" StartColumn=\"3,2,4\"/>");
  AttrSetPtr reader = doc.Reader();
  // Two sources make three tabs: the first takes the plain ColumnWidth key, and each source has a
  // tab of its own after it. AL000002.TW is the second source, so the list under its key lands at
  // index 2.
  ASSERT_TRUE(three.Load(reader.get(), kPageVersionNewest));
  three.Validate();
  ASSERT_EQ(three.GetColumnWidths().size(), 3u);
  EXPECT_EQ(three.GetColumnWidths()[2], (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(three.GetStartColumns(), (std::vector<UINT>{3, 2, 4}));
  EXPECT_TRUE(Holds(SaveText(three), "AL000002.TWColumnWidth"));
  three.SetAlertIDs({"AL000001.TW", "AL000002.TW", "AL000003.TW"});
  // With three sources the tab count goes from three to four and the old lists no longer fit. The
  // widths become four empty lists, and the start columns 3, 2, 4 give way to 2 for every tab.
  three.SyncStartColumns();
  ASSERT_EQ(three.GetColumnWidths().size(), 4u);
  for (const auto& list : three.GetColumnWidths()) EXPECT_TRUE(list.empty());
  EXPECT_EQ(three.GetStartColumns(), (std::vector<UINT>{2, 2, 2, 2}));

  CSignalModeData none;
  none.SetAlertIDs({});
  // With no source at all the first tab remains, so both lists keep one entry and index 0 stays
  // valid.
  none.Validate();
  EXPECT_EQ(none.GetColumnWidths().size(), 1u);
  EXPECT_EQ(none.GetStartColumns().size(), 1u);
}

TEST(SignalModeData, CaptionPlaceholdersTakeTheConditionsValuesHigherNumbersFirst) {
  struct Row {
    const char* caption;
    std::vector<int> values;
    const char* shown;
  };
  const Row kRows[] = {
      {"漲幅超過%1%，量%2張", {5, 20}, "漲幅超過5%，量20張"},
      {"%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "1 2 3 4 5 6 7 8 9 10 11"},
      {"%1%1 and %3", {7}, "77 and %3"},
  };
  // "%1" is also the beginning of "%10", so the higher numbers have to be replaced first: with a
  // first value of 5, the other order would turn "%10" into "50". A percent sign after the number
  // stays as text, a repeated placeholder is filled each time, and one without a value is left as
  // it is.
  for (const Row& row : kRows) {
    std::string caption = row.caption;
    CSignalModeData::ReplacePlaceholders(caption, row.values);
    EXPECT_EQ(caption, row.shown);
  }
  CSignalModeData data;
  data.SetConditions({SignalCondition{1, 0, 1, {50}}});
  // The sync gives the condition its source index, which the calls below ask for. Its source comes
  // after the default one, at index 1; index 0 has no condition, so that call returns false and
  // leaves the caption alone.
  data.SyncConditionSources();
  std::string caption = "漲幅超過%1%";
  EXPECT_TRUE(data.ApplyConditionValues(1, caption));
  EXPECT_EQ(caption, "漲幅超過50%");
  std::string other = "%1";
  EXPECT_FALSE(data.ApplyConditionValues(0, other));
  EXPECT_EQ(other, "%1");
}

}  // namespace

namespace {

// The mode wizard offers a signal pane its defaults: without alerts the default source, every alert selected when
// none is; alerts and a selection of the user's stay.
TEST(SignalModeData, TheWizardsCopyTakesTheDefaultAlertAndSelectsWhatItLists) {
  // The class is registered before the sheet makes its copies, as the copy for PM_SIGNAL is
  // expected to be of this type. The test only looks at that copy and does not delete it.
  ASSERT_TRUE(RegisterSignalModeDataClass());
  CWizardPropertySheet sheet("", nullptr);
  sheet.ResetModeDataCopies();
  auto* offered = dynamic_cast<CSignalModeData*>(sheet.GetModeData(PM_SIGNAL));
  ASSERT_NE(offered, nullptr) << "the sheet's copy of mode 8 is the signal settings";
  ASSERT_FALSE(offered->GetAlertIDs().empty());
  EXPECT_EQ(offered->GetAlertSelectIDs(), offered->GetAlertIDs());

  CSignalModeData empty;
  // A new object already lists a source, so both lists are emptied to reach the case where the
  // defaults are filled in.
  empty.SetAlertIDs({});
  empty.SetAlertSelectIDs({});
  empty.FillWizardDefaults();
  EXPECT_EQ(empty.GetAlertIDs(), std::vector<std::string>{"AL000001.TW"});
  EXPECT_EQ(empty.GetAlertSelectIDs(), std::vector<std::string>{"AL000001.TW"});

  CSignalModeData chosen;
  chosen.SetAlertIDs({"AL000002.TW", "AL000003.TW"});
  // One of two alerts is selected. The defaults must not widen this to both, since only an empty
  // selection is filled.
  chosen.SetAlertSelectIDs({"AL000003.TW"});
  chosen.FillWizardDefaults();
  EXPECT_EQ(chosen.GetAlertIDs(), (std::vector<std::string>{"AL000002.TW", "AL000003.TW"}));
  EXPECT_EQ(chosen.GetAlertSelectIDs(), std::vector<std::string>{"AL000003.TW"});
}

}  // namespace
