// Tick pane settings: defaults, loading by document version, saving, copying, symbols, lists and the class table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "pages/model/KeptModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/ListFixtures.h"
#include "tick/TickModeData.h"
#include "tick/tests/TickXml.h"

namespace {

// The attributes a load requires, at their default values.
const std::string kRequiredTickAttrs =
    R"(LockSymbol="0" ShowTitle="1" Layout="4" Subchart="3" ShowTab="1" Chart="1" YScale="1" Percent="5" )"
    R"(YScaleL="0" YScaleU="0" YLabel="1" LineColor="1" ShowBenchmark="1" Volume="2" VolumeScale="1" Ind="0")";

// Wraps the attributes in one Mode element and loads it. The answer is Load's own result, and the
// object keeps whatever a failed load had already stored, which the missing-attribute test relies
// on.
bool LoadTick(CTickModeData& data, const std::string& attrs, int version) {
  TickXml xml("<Mode Index=\"1\" " + attrs + "/>");
  AttrSetPtr set = xml.Reader();
  return data.Load(set.get(), version) != FALSE;
}

// Checks the save with EXPECT_TRUE because a fatal ASSERT needs a function returning void, and
// this one returns the text. A failed save is therefore reported while the caller still gets
// whatever was written.
std::string SavedText(CTickModeData& data, int version = 120) {
  TickXml xml;
  AttrSetPtr set = xml.Writer();
  EXPECT_TRUE(data.Save(set.get(), version));
  return xml.Text();
}

TEST(TickModeDataTest, NewObjectOrdersNewerKindsBehindTheirOlderRelatives) {
  // Kinds 1 to 35 are not in numeric order: 21 follows 5, 30 follows 6, 31 follows 7, 22 follows
  // 8, 20 follows 14, and 25, 24, 23 and 32 to 35 follow 17. A kind inserted elsewhere breaks this
  // comparison.
  std::vector<UINT> expected = {1, 2, 3, 4, 5, 21, 6, 30, 7, 31, 8, 22, 9, 10, 11, 12, 13, 14, 20, 15, 16, 17,
                                25, 24, 23, 32, 33, 34, 35, 18, 19, 26, 27, 28, 29};
  // Kinds 36 to 50 follow in plain order, so the full list has 35 + 15 = 50 entries.
  for (UINT kind = 36; kind <= 50; ++kind) expected.push_back(kind);
  const CTickModeData data;
  EXPECT_EQ(data.GetSubWindowOrder(), expected);
  EXPECT_EQ(data.GetModeNo(), PM_TICK);
  EXPECT_EQ(data.GetLayout(), 4);
  EXPECT_EQ(data.GetSubchart(), 3);
  EXPECT_EQ(data.GetBenchmarkIndex(), 1);

  CTickModeData moved;
  // Kind 50 is the last entry, so placing 2 behind it makes 2 the new end of the order.
  moved.MoveKindAfter(2, 50);
  EXPECT_EQ(moved.GetSubWindowOrder().back(), 2u);
  moved.MoveKindAfter(3, 99);  // an absent anchor: the kind is only removed
  // Moving 2 kept all 50 entries; 3 was taken out and had no anchor to return behind, which leaves
  // 49.
  EXPECT_EQ(moved.GetSubWindowOrder().size(), 49u);
}

TEST(TickModeDataTest, SavedDefaultsLeaveOutRankTypeAndReadBackTheSameSettings) {
  CTickModeData saved;
  TickXml xml;
  {
    AttrSetPtr set = xml.Writer();
    ASSERT_TRUE(saved.Save(set.get(), 120));
  }
  EXPECT_FALSE(xml.Has("RankType"));
  EXPECT_FALSE(xml.Has("BestBuySellQdtType"));
  EXPECT_FALSE(xml.Has("SymbolID")) << "not initialised";
  EXPECT_TRUE(xml.Has("OpenBAMarket"));
  CTickModeData loaded;
  AttrSetPtr reader = xml.Reader();
  ASSERT_TRUE(loaded.Load(reader.get(), 120));
  EXPECT_EQ(loaded.GetRankType(), 1) << "a missing RankType loads 0, which reads as 1";
  // Like RankType, this value was left out of the saved text, so the expected 3 comes from how a
  // missing attribute reads and not from a stored one.
  EXPECT_EQ(loaded.GetBestBuySellQdtType(), 3);
  EXPECT_EQ(loaded.GetShowAvgLine(), 1);
  EXPECT_EQ(loaded.GetFreqType(), 8);
  EXPECT_EQ(loaded.GetTSEMarket(), 1);
  EXPECT_EQ(loaded.GetSubMarket(), 2);

  // Changed values survive a save and a load.
  CTickModeData changed;
  // Marks the settings as initialised. The first save, made without this, wrote no SymbolID, so
  // the symbol expected after the reload depends on this call.
  changed.SetInit(1);
  // TRUE forces the symbol in. This test sets up no symbol table, and an unforced symbol that the
  // table doesn't know is refused.
  changed.SetSymbolID("2330.TW", TRUE, 0);
  changed.SetRankType(2);
  changed.SetShowAvgLine(0);
  changed.SetPVHZoom(6);
  // The ids set here come back through GetRotateList; SetRotatePaneID and GetRotatePaneID, used in
  // the copy test, are another pair of methods.
  changed.SetSelectRotatePaneID({1, 2});
  changed.SetGridSort(4, 1, 19);
  changed.SetHtmlSetting("a=1");
  changed.SetTabAlignType(1);
  const std::string text = SavedText(changed);
  TickXml again(text);
  CTickModeData back;
  AttrSetPtr set = again.Reader();
  ASSERT_TRUE(back.Load(set.get(), 120));
  EXPECT_EQ(back.GetSymbol(), "2330.TW");
  EXPECT_EQ(back.GetLoadedSymbol(), "2330.TW");
  EXPECT_EQ(back.GetRankType(), 2);
  EXPECT_EQ(back.GetShowAvgLine(), 0);
  EXPECT_EQ(back.GetPVHZoom(), 6);
  EXPECT_EQ(back.GetRotateList(), (std::vector<UINT>{1, 2}));
  EXPECT_EQ(back.GetGridSort(19).column, 4);
  // Sorting is kept by the number given as the last argument: 19 got column 4, while 18 was never
  // set and still answers -1.
  EXPECT_EQ(back.GetGridSort(18).column, -1);
  EXPECT_EQ(back.GetTabAlignType(), 1);
  EXPECT_EQ(back.GetHtmlSetting(), "a=1");
}

TEST(TickModeDataTest, OlderDocumentsLoadNoIndicatorSwitchAndTheOldQuantityKind) {
  struct Row {
    int version;
    int showInd;
    int qdtType;
  };
  // The change lies between versions 109 and 110. The loaded text says ShowInd 1 and kind 3 for
  // each row, yet 109 must give 0 and 4, while 110 and 120 take the values as written.
  const Row kRows[] = {{109, 0, 4}, {110, 1, 3}, {120, 1, 3}};
  for (const Row& row : kRows) {
    CTickModeData data;
    ASSERT_TRUE(LoadTick(data, kRequiredTickAttrs + R"( ShowInd="1" BestBuySellQdtType="3")", row.version));
    EXPECT_EQ(data.GetShowInd(), row.showInd) << row.version;
    EXPECT_EQ(data.GetBestBuySellQdtType(), row.qdtType) << row.version;
  }
  CTickModeData absent;
  ASSERT_TRUE(LoadTick(absent, kRequiredTickAttrs, 110));
  EXPECT_EQ(absent.GetBestBuySellQdtType(), 3) << "absent loads 0, which reads as 3";
}

TEST(TickModeDataTest, AMissingRequiredAttributeFailsAndKeepsWhatWasReadBefore) {
  CTickModeData data;
  // Layout is read before Subchart, which is missing.
  EXPECT_FALSE(LoadTick(data, R"(LockSymbol="1" ShowTitle="0" Layout="2" SymbolID="2330.TW")", 120));
  EXPECT_EQ(data.GetLockSymbol(), 1);
  EXPECT_EQ(data.GetStoredLayout(), 2);
  EXPECT_EQ(data.GetSymbol(), "2330.TW");
  // The load stopped at this attribute, so the value is still the 3 a new object starts with.
  EXPECT_EQ(data.GetSubchart(), 3);
}

TEST(TickModeDataTest, RangedFieldsIgnoreBadSettingsAndCorrectBadStoredValues) {
  CTickModeData data;
  // These setters leave the old value alone when the new one is out of range; they do not clamp.
  // PVHZoom shows it: 6 is accepted in the save test, but 7 leaves 0 instead of becoming 6.
  data.SetTabAlignType(3);
  data.SetPVHFreq(0);
  data.SetRankType(5);
  data.SetBestBuySellQdtType(2);
  data.SetPVHZoom(7);
  EXPECT_EQ(data.GetTabAlignType(), 2);
  EXPECT_EQ(data.GetPVHFreq(), 1);
  EXPECT_EQ(data.GetRankType(), 1);
  EXPECT_EQ(data.GetBestBuySellQdtType(), 3);
  EXPECT_EQ(data.GetPVHZoom(), 0);
  CTickModeData stored;
  // A load doesn't fail on out-of-range numbers. It succeeds, and the values then read as their
  // defaults: 9 as 1, 3 as 1, -1 as 0 and 8 as 3.
  ASSERT_TRUE(LoadTick(stored, kRequiredTickAttrs + R"( PVHFreq="9" RankType="3" PVHZoom="-1" BestBuySellQdtType="8")",
                       120));
  EXPECT_EQ(stored.GetPVHFreq(), 1);
  EXPECT_EQ(stored.GetRankType(), 1);
  EXPECT_EQ(stored.GetPVHZoom(), 0);
  EXPECT_EQ(stored.GetBestBuySellQdtType(), 3);
  // Setters that say whether they changed the value.
  EXPECT_TRUE(data.SetInd(4));
  // The same value a second time is no change, so the answer is FALSE; ShowTitle below answers
  // FALSE at once because 1 is its default.
  EXPECT_FALSE(data.SetInd(4));
  EXPECT_FALSE(data.SetShowTitle(1));
  // A temporary layout other than 0 hides the stored one from GetLayout, and 0 uncovers it again:
  // 4, then 2, then back to 4. GetStoredLayout is the way to read past it.
  data.SetTempLayout(2);
  EXPECT_EQ(data.GetLayout(), 2);
  data.SetTempLayout(0);
  EXPECT_EQ(data.GetLayout(), 4);
}

TEST(TickModeDataTest, CopyKeepsItsOwnOrderTemporaryLayoutSubModeAndListObjects) {
  CTickModeData source;
  source.SetLayout(2);
  source.SetRotatePaneID({1, 3});
  source.SetUserSubMode(1);
  source.SetTempLayout(5);
  source.MoveKindAfter(1, 50);
  source.GetBenchmarkList(0)->GetItems().push_back({"TSE.TW", true});
  CTickModeData target;
  target.SetRotatePaneID({7, 8, 9});
  // Fetched before the copy so that the pointer can be compared afterwards. Holders of this list
  // see the new entries without fetching it again, which would fail if Copy replaced the object.
  const auto list = target.GetBenchmarkList(0);
  target.Copy(source);
  // Layout 2 is copied although the source currently shows its temporary 5, which stays behind.
  EXPECT_EQ(target.GetStoredLayout(), 2);
  EXPECT_EQ(target.GetRotatePaneID(), (std::vector<UINT>{1, 3}));
  EXPECT_EQ(target.GetUserSubMode(), 0);
  EXPECT_EQ(target.GetTempLayout(), 0);
  EXPECT_EQ(target.GetSubWindowOrder(), CTickModeData().GetSubWindowOrder());
  EXPECT_EQ(target.GetBenchmarkList(0), list) << "the same list object, its entries replaced";
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->GetSymbol(0), "TSE.TW");
  // A copied object has lists of its own.
  CTickModeData copy(source);
  // Unlike Copy into an existing object, copy construction must make separate lists with equal
  // entries; a shared list would let a change in one pane appear in the other.
  EXPECT_NE(copy.GetBenchmarkList(0), source.GetBenchmarkList(0));
  EXPECT_EQ(*copy.GetBenchmarkList(0), *source.GetBenchmarkList(0));
}

class TickModeDataStockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stock.ok);
    // Lists are built only by a stock manager with its window.
    ASSERT_TRUE(g_pStockMgr->CreateHidden("TickModeDataStockMgr"));
    CSymbolTableMgr& table = stock.Lists().GetSymbolTable();
    // Type 1 is the one a pane takes in these tests; 21 and 30 stand for symbols that are known
    // but not taken.
    const std::pair<const char*, int> kSymbols[] = {{"2330.TW", 1}, {"2317.TW", 1}, {"WX.TW", 21}, {"ODD.TW", 30}};
    for (const auto& [id, type] : kSymbols) {
      table.AddSymbol(id, id);
      table.SetValue(id, kSymbolFieldType, type);
    }
  }
  // As a member it is built before SetUp runs, and afresh for each test. List L1 holds just
  // 2317.TW, which is why that symbol is expected wherever a pane takes its symbol from the list.
  TempStockMgr stock{R"(<SymbolLists Default="L1"><List ID="L1" Name="Mine" Type="1">2317.TW</List></SymbolLists>)"};
};

TEST_F(TickModeDataStockTest, SymbolsOfUntakenTypesAnswerTrueWithoutBeingStored) {
  struct Row {
    const char* symbol;
    BOOL force;
    int keep;
    BOOL result;
    const char* stored;
  };
  // TRUE doesn't mean stored. A nonzero keep or an untaken type answers TRUE and leaves "before"
  // in place; an unknown or empty symbol answers FALSE; force stores even an unknown one.
  const Row kRows[] = {
      {"2330.TW", FALSE, 0, TRUE, "2330.TW"}, {"2330.TW", FALSE, 1, TRUE, "before"},
      {"WX.TW", FALSE, 0, TRUE, "before"},    {"ODD.TW", FALSE, 0, TRUE, "before"},
      {"NONE.TW", FALSE, 0, FALSE, "before"}, {"", FALSE, 0, FALSE, "before"},
      {"NONE.TW", TRUE, 0, TRUE, "NONE.TW"},
  };
  for (const Row& row : kRows) {
    CTickModeData data;
    data.SetSymbolID("before", TRUE, 0);
    EXPECT_EQ(data.SetSymbolID(row.symbol, row.force, row.keep), row.result) << row.symbol;
    EXPECT_EQ(data.GetSymbol(), row.stored) << row.symbol;
  }
}

TEST_F(TickModeDataStockTest, PaneParametersSetTheListAndTheSymbolUnlessLocked) {
  struct Row {
    const char* param;
    int locked;
    BOOL respectLock;
    const char* symbol;
    int listType;
  };
  // The text reads as symbol, bar, list type and id, with anything after the semicolon dropped.
  // The lock guards the symbol alone: in the second row the list still changes while "before"
  // stays.
  const Row kRows[] = {
      {"2330.TW|1,L1;tail", 0, TRUE, "2330.TW", kListUser},
      {"2330.TW|1,L1;tail", 1, TRUE, "before", kListUser},
      {"2330.TW|1,L1;tail", 1, FALSE, "2330.TW", kListUser},
      {"1,L1;2330.TW", 0, TRUE, "2317.TW", kListUser},  // the list's first symbol; the tail is ignored
      {"2330.TW;x", 0, TRUE, "2330.TW", kListSymbols},    // no list: the text is the symbol
  };
  for (const Row& row : kRows) {
    CTickModeData data;
    // Starts from a symbol-text list, so a row expecting kListUser proves that SetParam replaced
    // the list.
    data.SetListID(CListID(kListSymbols, "2454.TW"));
    data.SetSymbolID("before", TRUE, 0);
    data.SetLockSymbol(row.locked);
    data.SetParam(row.param, row.respectLock);
    EXPECT_EQ(data.GetSymbol(), row.symbol) << row.param;
    EXPECT_EQ(data.GetWatchListID().GetType(), row.listType) << row.param;
  }
}

TEST_F(TickModeDataStockTest, ValidateFillsTheSymbolRenamesOldExchangesAndMendsTheFrequency) {
  CTickModeData fromList;
  // No symbol is set, so Validate takes the first one of L1, and the unknown frequency 999 becomes
  // the default 8.
  fromList.SetListID(CListID(kListUser, "L1"));
  fromList.SetFreqType(999);
  fromList.Validate();
  EXPECT_EQ(fromList.GetSymbol(), "2317.TW");
  EXPECT_EQ(fromList.GetFreqType(), 8);

  CTickModeData old;
  old.SetSymbolID("2330.TE", TRUE, 0);
  old.Validate();
  EXPECT_EQ(old.GetSymbol(), "2330.TW");

  CTickModeData symbols;
  symbols.SetListID(CListID(kListSymbols, "2330.TW,2317.TW"));
  symbols.SetFreqType(999);
  symbols.Validate();
  EXPECT_EQ(symbols.GetFreqType(), 999) << "a symbol-text list ends validation first";
  EXPECT_EQ(symbols.GetSymbol(), "");
}

TEST(TickModeDataTest, PageSettingsResetWhatThePaneDoesNotKeepAndAnUnloadedSymbolIsDropped) {
  CTickModeData data;
  data.SetFontSize(14);
  data.SetSymbolID("2330.TW", TRUE, 0);
  data.SetListID(CListID(kListSymbols, "2330.TW"));
  data.SetRotatePaneID({1, 2});
  data.ApplyPageSettings();
  EXPECT_EQ(data.GetFontSize(), 0);
  EXPECT_EQ(data.GetSymbol(), "");
  EXPECT_EQ(data.GetWatchListID().GetType(), kListUser);
  EXPECT_TRUE(data.GetRotatePaneID().empty());

  CTickModeData kept;
  // Compared with the first object, the user's own symbol is in use and the sub mode is 1; with
  // both set, the symbol and the rotation survive the page settings.
  kept.SetUseUserSymbol(TRUE);
  kept.SetUserSubMode(1);
  kept.SetSymbolID("2330.TW", TRUE, 0);
  kept.SetRotatePaneID({1, 2});
  kept.ApplyPageSettings();
  EXPECT_EQ(kept.GetSymbol(), "2330.TW");
  EXPECT_EQ(kept.GetRotatePaneID().size(), 2u);
  kept.RevertUnsavedSymbol();
  EXPECT_EQ(kept.GetSymbol(), "") << "the last load read no symbol";
}

TEST(TickModeDataTest, ModeOneOfTheClassTableLoadsWhatThePlaceholderSaved) {
  const ModeDataClassTable& table = GetModeDataClassTable();
  // Kept so that the last line can put it back. The table is shared by the whole process, and a
  // later test would otherwise find the tick class registered.
  const CModeDataClass* before = GetModeDataClass(table, PM_TICK);
  // The placeholder of mode 1 keeps a saved element as it stood.
  CKeptModeData placeholder(PM_TICK);
  TickXml original("<Mode Index=\"1\" " + kRequiredTickAttrs + R"( Layout="2" SymbolID="2330.TW"/>)");
  {
    AttrSetPtr set = original.Reader();
    ASSERT_TRUE(placeholder.Load(set.get(), 120));
  }
  TickXml resaved;
  {
    AttrSetPtr set = resaved.Writer();
    ASSERT_TRUE(placeholder.Save(set.get(), 120));
  }
  ASSERT_TRUE(RegisterTickModeDataClass());
  // Looked up again after registering, since the pointer taken earlier still names the previous
  // class.
  std::unique_ptr<CModeData> created = GetModeDataClass(table, PM_TICK)->CreateObject();
  auto* tick = dynamic_cast<CTickModeData*>(created.get());
  ASSERT_NE(tick, nullptr);
  AttrSetPtr set = resaved.Reader();
  ASSERT_TRUE(tick->Load(set.get(), 120));
  EXPECT_EQ(tick->GetStoredLayout(), 2);
  EXPECT_EQ(tick->GetSymbol(), "2330.TW");
  RegisterModeDataClass(PM_TICK, before);
}

}  // namespace
