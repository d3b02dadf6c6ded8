// The performance pane's settings: a new object's range and rotation against those an element without them
// loads, what a save writes with and without Init, a bad date that fails the load and leaves the later fields,
// the pane parameter's symbol and list, the respect of a locked symbol, and an element the kept mode data held
// before this class took mode 16 loading and saving unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tests/MarketFeedFixture.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/KeptModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageXml.h"
#include "platform/core/Time.h"
#include "ta/compare/EffectModeData.h"
#include "testsupport/ScopedGlobal.h"

namespace {

// The template lets CEffectModeData and CKeptModeData be saved by the same steps, so their texts
// can be compared directly. The raw text is returned, which makes attribute order and spelling
// part of every equality check on it.
template <typename Data>
std::string SaveText(Data& data) {
  XmlDoc out;
  AttrSetPtr writer = out.Writer("Mode");
  EXPECT_TRUE(data.Save(writer.get(), kPageVersionNewest));
  return out.RawText();
}

// Returns Load's own result instead of asserting it, because the bad date test needs to see a
// FALSE. Text that does not parse as XML is reported separately through doc.ok, so it cannot pass
// for a refused date.
template <typename Data>
BOOL LoadText(Data& data, const std::string& element) {
  XmlDoc doc(element);
  EXPECT_TRUE(doc.ok) << element;
  AttrSetPtr reader = doc.Reader();
  return data.Load(reader.get(), kPageVersionNewest);
}

// Comparing dates as eight digits, such as 20250601, drops the time of day, so two objects made
// moments apart still agree.
std::string DateText(const CTime& time) { return CEffectModeData::FormatDate(time); }

TEST(EffectModeData, ANewObjectAndAnEmptyElementHaveTheirOwnRangeAndRotation) {
  const CTime now = CTime::GetCurrentTime();
  CEffectModeData fresh;
  EXPECT_EQ(fresh.GetModeNo(), PM_EFFECT);
  EXPECT_EQ(fresh.GetCycleTime(), 5);
  EXPECT_EQ(fresh.GetRangeType(), 5);
  // The constructor goes back one calendar year, keeping month and day, while a load without dates
  // goes back 365 days. On 16 December 2024 these differ: 20231216 against 20231217, as the span
  // holds a leap day.
  EXPECT_EQ(DateText(fresh.GetHistDate()), DateText(CTime(now.GetYear() - 1, now.GetMonth(), now.GetDay(), 0, 0, 0)));
  EXPECT_EQ(DateText(fresh.GetStartDate()), DateText(fresh.GetHistDate()));
  EXPECT_EQ(DateText(fresh.GetEndDate()), DateText(now));
  EXPECT_EQ(fresh.GetOthersID(), std::vector<std::string>(6));
  EXPECT_EQ(fresh.GetShowSymbolID(), 1);
  EXPECT_EQ(fresh.GetLineWidth(), 1);
  EXPECT_EQ(fresh.GetDrawGrid(), 1);
  EXPECT_EQ(fresh.GetDrawTitle(), 1);
  EXPECT_EQ(fresh.GetHidePrice(), 0);

  CEffectModeData loaded;
  ASSERT_TRUE(LoadText(loaded, "<Mode/>"));
  EXPECT_EQ(loaded.GetCycleTime(), 3);
  EXPECT_EQ(loaded.GetRangeType(), 0);
  EXPECT_EQ(DateText(loaded.GetHistDate()), DateText(now));
  // Without their attributes both start and end fall back to this same day, so the end is not
  // today as it is in a new object.
  const std::string yearBack = DateText(now - CTimeSpan(365, 0, 0, 0));
  EXPECT_EQ(DateText(loaded.GetStartDate()), yearBack);
  EXPECT_EQ(DateText(loaded.GetEndDate()), yearBack);
}

TEST(EffectModeData, InitDecidesTheShownSettingsWhileTheRangeIsAlwaysWritten) {
  // The attributes stand in the order Save writes them, since the text is later compared whole.
  // Extra is a key the class has no field for; it has to survive the load and come back at the
  // end.
  const std::string element =
      "<Mode TextFontFace=\"DejaVu Sans\" DigitFontFace=\"DejaVu Sans\" LineWidth=\"2\" DrawGrid=\"0\" "
      "SymbolID=\"2330.TW\" WatchListID=\"1,DEMO1\" ShowSymbolID=\"1\" "
      "LockSymbol=\"1\" OthersID=\"2317.TW,TSE.TW,,,,\" Rotate=\"1\" CycleTime=\"10\" FreqType=\"1\" RangeMode=\"2\" "
      "RangeType=\"3\" DrawTitle=\"1\" HidePrice=\"1\" HistDate=\"20250102\" StartDate=\"20250601\" "
      "EndDate=\"20251130\" Extra=\"kept\"/>";
  CEffectModeData data;
  ASSERT_TRUE(LoadText(data, element));
  EXPECT_EQ(data.GetOthersID(), (std::vector<std::string>{"2317.TW", "TSE.TW", "", "", "", ""}));
  EXPECT_EQ(data.GetRangeMode(), 2);
  EXPECT_EQ(DateText(data.GetStartDate()), "20250601");
  EXPECT_TRUE(data.IsSymbolLocked());
  data.SetInit(1);
  EXPECT_EQ(SaveText(data), element);
  data.SetInit(0);
  const std::string saved = SaveText(data);
  // The leading space makes a name match from its beginning; without it "SymbolID=" would also be
  // found inside "ShowSymbolID=". FontSize is not in the loaded element, so its row checks that
  // the save does not add it.
  for (const char* left : {"LineWidth=", "DrawGrid=", "SymbolID=", "ShowSymbolID=", "LockSymbol=", "DrawTitle=",
                           "HidePrice=", "FontSize=", "TextFontFace="})
    EXPECT_EQ(saved.find(std::string(" ") + left), std::string::npos) << left << " in " << saved;
  // The symbol list, the other symbols, the rotation and the range do not depend on Init, and
  // neither does the unknown key.
  for (const char* kept : {"WatchListID=\"1,DEMO1\"", "OthersID=", "Rotate=\"1\"", "CycleTime=\"10\"", "FreqType=\"1\"",
                           "RangeMode=\"2\"", "RangeType=\"3\"", "HistDate=\"20250102\"", "StartDate=\"20250601\"",
                           "EndDate=\"20251130\"", "Extra=\"kept\""})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept << " missing from " << saved;
  // A new object with Init clear still writes its range and rotation.
  CEffectModeData fresh;
  const std::string freshText = SaveText(fresh);
  for (const char* key : {"CycleTime=\"5\"", "RangeType=\"5\"", "HistDate=", "StartDate=", "EndDate=", "OthersID="})
    EXPECT_NE(freshText.find(key), std::string::npos) << key << " missing from " << freshText;
}

TEST(EffectModeData, ABadDateFailsTheLoadAndLeavesWhatCameAfterIt) {
  CEffectModeData data;
  ASSERT_TRUE(LoadText(data, "<Mode CycleTime=\"7\" HistDate=\"20240101\" StartDate=\"20240201\" "
                             "EndDate=\"20240301\"/>"));
  // The three dates are those expected after the failed load: a new value for a date read before
  // the bad one, the earlier value for the bad one and those behind it.
  struct Row {
    const char* element;
    const char* hist;
    const char* start;
    const char* end;
  };
  // Each row spoils a later date: month 13 in HistDate, the year 1899 in StartDate, day 32 in
  // EndDate. So the first row keeps all three old dates, the second takes only HistDate, and the
  // third takes HistDate and StartDate. UseUserFont is read after the dates and must stay off in
  // all rows.
  const Row rows[] = {
      {"<Mode CycleTime=\"9\" RangeType=\"2\" HistDate=\"20261301\" StartDate=\"20250101\" EndDate=\"20250601\" "
       "UseUserFont=\"1\"/>",
       "20240101", "20240201", "20240301"},
      {"<Mode CycleTime=\"9\" RangeType=\"2\" HistDate=\"20250105\" StartDate=\"18991231\" EndDate=\"20250601\" "
       "UseUserFont=\"1\"/>",
       "20250105", "20240201", "20240301"},
      {"<Mode CycleTime=\"9\" RangeType=\"2\" HistDate=\"20250105\" StartDate=\"20250106\" EndDate=\"20250632\" "
       "UseUserFont=\"1\"/>",
       "20250105", "20250106", "20240301"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.element);
    // Every row needs its own copy. A shared object would already hold CycleTime 9 and RangeType 2
    // after the first row, and the later rows would no longer prove that these keys were read.
    CEffectModeData copy(data);
    EXPECT_FALSE(LoadText(copy, row.element));
    // The keys read before the bad date keep their new values.
    EXPECT_EQ(copy.GetCycleTime(), 9);
    EXPECT_EQ(copy.GetRangeType(), 2);
    EXPECT_EQ(DateText(copy.GetHistDate()), row.hist);
    EXPECT_EQ(DateText(copy.GetStartDate()), row.start);
    EXPECT_EQ(DateText(copy.GetEndDate()), row.end);
    EXPECT_FALSE(copy.GetUseUserFont());
  }
  // A date too short to cut is the current day.
  CTime parsed;
  // The short text counts as a success, so unlike month 13 it does not stop a load.
  ASSERT_TRUE(CEffectModeData::ParseDate("2025", parsed));
  EXPECT_EQ(DateText(parsed), DateText(CTime::GetCurrentTime()));
  // A null reader or writer is answered with FALSE.
  EXPECT_FALSE(data.Load(nullptr, kPageVersionNewest));
  EXPECT_FALSE(data.Save(nullptr, kPageVersionNewest));
}

TEST(EffectModeData, AnElementTheKeptSettingsHeldLoadsIntoTheClassAndSavesEqual) {
  const std::string element =
      "<Mode FontSize=\"14\" TextFontFace=\"DejaVu Sans\" DigitFontFace=\"DejaVu Sans\" LineWidth=\"1\" "
      "DrawGrid=\"1\" SymbolID=\"2330.TW\" WatchListID=\"1,DEMO1\" "
      "ShowSymbolID=\"1\" LockSymbol=\"0\" OthersID=\"2317.TW,2454.TW,2603.TW,2303.TW,2412.TW,TSE.TW\" Rotate=\"0\" "
      "CycleTime=\"3\" FreqType=\"0\" RangeMode=\"0\" RangeType=\"3\" DrawTitle=\"1\" HidePrice=\"0\" "
      "HistDate=\"20251216\" StartDate=\"20251216\" EndDate=\"20261216\"/>";
  CKeptModeData kept(PM_EFFECT);
  ASSERT_TRUE(LoadText(kept, element));
  kept.SetInit(1);
  CEffectModeData effect;
  ASSERT_TRUE(LoadText(effect, element));
  effect.SetInit(1);
  // Equality with the kept settings alone would also hold if both dropped the same attribute; the
  // comparison with the element rules that out.
  EXPECT_EQ(SaveText(effect), SaveText(kept));
  EXPECT_EQ(SaveText(effect), element);
  // Mode 16's row makes this class.
  ASSERT_TRUE(RegisterEffectModeDataClass());
  // The lookup relies on the registration just before it. The cast then checks the concrete type,
  // which the CModeData pointer alone does not show.
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), PM_EFFECT);
  ASSERT_NE(cls, nullptr);
  std::unique_ptr<CModeData> made = cls->CreateObject();
  EXPECT_NE(dynamic_cast<CEffectModeData*>(made.get()), nullptr);
}

class EffectModeDataParamTest : public MarketFeedFixture<31> {};

TEST_F(EffectModeDataParamTest, TheParameterSetsTheListAndTheSymbol) {
  // The fixture's manager takes the global's place for this test, so the lists added below are the
  // ones SetParam can find.
  const ScopedGlobal<CStockMgr*> stocks(g_pStockMgr, &mgr);
  mgr.GetSymbolListMgr()->AddSymbolList("MyList", kListUser, "Mine", "2317.TW,2454.TW", 1);
  mgr.GetSymbolListMgr()->AddSymbolList("Other", kListUser, "Other", "0050.TW", 1);
  struct Row {
    const char* param;
    BOOL respectLock;
    int locked;
    const char* symbol;
    const char* list;
  };
  // A list alone selects its first symbol, here 2317.TW. A part after ';' is not taken, and a
  // leading '|' or ';' leaves both values alone. With the lock set and respected the symbol stays
  // at 0050.TW but the list still changes; with respectLock FALSE the lock has no effect.
  const Row rows[] = {
      {"2330.TW|1,MyList", FALSE, 0, "2330.TW", "MyList"},
      {"1,MyList", FALSE, 0, "2317.TW", "MyList"},
      {"2454.TW", FALSE, 0, "2454.TW", "Other"},
      {"2454.TW;1,MyList", FALSE, 0, "2454.TW", "Other"},
      {"|1,MyList", FALSE, 0, "0050.TW", "Other"},
      {"2330.TW|1,MyList", TRUE, 1, "0050.TW", "MyList"},
      {"2330.TW|1,MyList", FALSE, 1, "2330.TW", "MyList"},
      {"0050.tw", FALSE, 0, "0050.TW", "Other"},
      {";2330.TW", FALSE, 0, "0050.TW", "Other"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.param);
    CEffectModeData data;
    // Starting from Other and 0050.TW, which differ from what most parameters name, makes an
    // untouched value visible in the result.
    data.SetListID(CListID(kListUser, "Other"));
    data.SetSymbolID("0050.TW", TRUE, 0);
    data.SetLockSymbol(row.locked);
    data.SetParam(row.param, row.respectLock);
    std::string symbol;
    data.GetSymbolID(symbol);
    EXPECT_EQ(symbol, row.symbol);
    EXPECT_EQ(data.GetListID(0)->GetText(), row.list);
  }
}

}  // namespace
