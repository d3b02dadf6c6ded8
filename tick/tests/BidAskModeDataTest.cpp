// The bid/ask pane's settings: what a page loads and saves, what Validate corrects, the tab lists in use, the
// summed-series switch, the markets it shows, copies, and the class table's row of mode 7.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/TempFolder.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/tests/TickXml.h"

namespace {

bool LoadBidAsk(CBidAskModeData& data, const std::string& attrs) {
  TickXml xml("<Mode Index=\"7\" " + attrs + "/>");
  AttrSetPtr set = xml.Reader();
  return data.Load(set.get(), 120) != FALSE;
}

std::vector<std::string> SavedNames(CBidAskModeData& data) {
  TickXml xml;
  {
    AttrSetPtr set = xml.Writer();
    EXPECT_TRUE(data.Save(set.get(), 120));
  }
  std::vector<std::string> names;
  for (const pugi::xml_attribute& a : xml.doc.document_element().attributes()) names.push_back(a.name());
  return names;
}

const std::vector<UINT> kAllIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(BidAskModeDataTest, WhatAPageLoadsAndWhatValidateMakesOfIt) {
  const struct {
    const char* attrs;
    std::vector<UINT> shown;
    int freq, type, showChart, showTable;
  } cases[] = {
      {"", kAllIds, 105, 5, 1, 1},
      {R"(ChartID="2,4,6" SelectChartID="")", {2, 4, 6}, 105, 5, 1, 1},
      {R"(ChartID="2,4,6" SelectChartID="4")", {4}, 105, 5, 1, 1},
      {R"(Freq="1")", kAllIds, 101, 5, 1, 1},
      {R"(Freq="5")", kAllIds, 105, 5, 1, 1},
      {R"(Freq="115")", kAllIds, 115, 5, 1, 1},
      {R"(Freq="60")", kAllIds, 105, 5, 1, 1},
      {R"(ShowChart="0" ShowTable="0")", kAllIds, 105, 5, 0, 1},
      {R"(ShowChart="0")", kAllIds, 105, 5, 0, 1},
      {R"(Type="0")", kAllIds, 105, 5, 1, 1},
      {R"(Type="11")", kAllIds, 105, 5, 1, 1},
      {R"(Type="10")", kAllIds, 105, 10, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attrs);
    CBidAskModeData data;
    ASSERT_TRUE(LoadBidAsk(data, c.attrs));
    data.Validate();
    EXPECT_EQ(data.GetShownChartIDs(), c.shown);
    EXPECT_EQ(data.GetFreq(), c.freq);
    EXPECT_EQ(data.GetType(), c.type);
    EXPECT_EQ(data.GetShowChart(), c.showChart);
    EXPECT_EQ(data.GetShowTable(), c.showTable);
  }
  // A fresh object offers no ids and so shows 0 to 9 too.
  CBidAskModeData fresh;
  EXPECT_TRUE(fresh.GetChartIDs().empty());
  EXPECT_EQ(fresh.GetShownChartIDs(), kAllIds);
  EXPECT_EQ(fresh.GetModeNo(), PM_BIDASK);
  EXPECT_EQ(fresh.GetSymbolID(), "TSE.TW");
}

TEST(BidAskModeDataTest, DefaultsSaveOnlyWhatIsAlwaysWrittenAndChangesReadBack) {
  CBidAskModeData defaults;
  EXPECT_EQ(SavedNames(defaults), (std::vector<std::string>{"ID", "Freq", "CycleTime", "DataMode", "DataType",
                                                             "UpDownLimit", "ChartID", "SelectChartID", "ShowCol",
                                                             "BidAskSet"}));
  CBidAskModeData changed;
  changed.SetSymbolID("OTC.TW");
  changed.SetShowTab(0);
  changed.SetType(7);
  changed.SetFreq(115);
  changed.SetRotate(1);
  changed.SetCycleTime(9);
  changed.SetLineWidth(3);
  changed.SetDataMode(0);
  changed.SetDataType(12);
  changed.SetUpDownLimit(0);
  changed.SetChartIDs({1, 3});
  changed.SetSelectChartIDs({3});
  changed.SetColShown(11, 0);
  changed.SetColShown(12, 0);
  changed.SetBidAskSet(2, 8);
  changed.SetSplitSizes(300, 200);
  TickXml xml;
  {
    AttrSetPtr set = xml.Writer();
    ASSERT_TRUE(changed.Save(set.get(), 120));
  }
  EXPECT_TRUE(xml.Has("ShowTab"));
  EXPECT_EQ(xml.doc.document_element().attribute("ShowCol").as_string(), std::string("1,1,1,1,1,1,1,1,1,1,1,0,0"));
  CBidAskModeData loaded;
  {
    AttrSetPtr set = xml.Reader();
    ASSERT_TRUE(loaded.Load(set.get(), 120));
  }
  EXPECT_EQ(loaded.GetSymbolID(), "OTC.TW");
  EXPECT_EQ(loaded.GetShowTab(), 0);
  EXPECT_EQ(loaded.GetType(), 7);
  EXPECT_EQ(loaded.GetFreq(), 115);
  EXPECT_EQ(loaded.GetRotate(), 1);
  EXPECT_EQ(loaded.GetCycleTime(), 9);
  EXPECT_EQ(loaded.GetLineWidth(), 3);
  EXPECT_EQ(loaded.GetDataMode(), 0);
  EXPECT_EQ(loaded.GetDataType(), 12);
  EXPECT_EQ(loaded.GetUpDownLimit(), 0);
  EXPECT_EQ(loaded.GetShownChartIDs(), (std::vector<UINT>{3}));
  EXPECT_EQ(loaded.IsColShown(10), 1);
  EXPECT_EQ(loaded.IsColShown(11), 0);
  EXPECT_EQ(loaded.IsColShown(12), 0);
  EXPECT_EQ(loaded.GetBidAskSet(2), 8);
  int top = 0, bottom = 0;
  loaded.GetSplitSizes(top, bottom);
  EXPECT_EQ(top, 300);
  EXPECT_EQ(bottom, 200);
  EXPECT_EQ(SavedNames(loaded), SavedNames(changed));

  // A copy takes every setting; the switches outside the ranges answer their fixed values.
  CBidAskModeData copy;
  copy.Copy(loaded);
  EXPECT_EQ(SavedNames(copy), SavedNames(loaded));
  EXPECT_EQ(copy.GetSelectChartIDs(), (std::vector<UINT>{3}));
  EXPECT_EQ(copy.GetBidAskSet(2), 8);
  copy.SetColShown(13, 0);
  copy.SetBidAskSet(4, 5);
  EXPECT_EQ(copy.IsColShown(13), 1);
  EXPECT_EQ(copy.GetBidAskSet(4), 0);
}

TEST(BidAskModeDataTest, TheSummedSeriesSwitchAndTheMarketsItShows) {
  const struct {
    int dataType;
    BOOL has;
  } types[] = {{0, FALSE}, {1, TRUE}, {999, TRUE}, {1000, FALSE}, {1234, FALSE}};
  for (const auto& c : types) {
    CBidAskModeData data;
    data.SetDataType(c.dataType);
    EXPECT_EQ(data.HasDataType(), c.has) << c.dataType;
  }

  TempFolder dir("vk-bidask-mode");
  CStockMgr stockMgr;
  ASSERT_TRUE(stockMgr.Init(dir.Path()));
  ScopedGlobal<CStockMgr*> scope(g_pStockMgr, &stockMgr);
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  lists->AddGroup(bidask::kStatisticsGroupType, "大盤", "上市", {"2330.TW", "TSE.TW"});
  lists->AddGroup(bidask::kStatisticsGroupType, "大盤", "上櫃", {"OTC.TW"});
  lists->AddGroup(bidask::kStatisticsGroupType, "大盤", "空", {});
  lists->AddGroup(kGroupNormal, "TW", "TW", {"TSE.TW", "TW50.TW"});
  const struct {
    const char* symbol;
    BOOL shown;
  } symbols[] = {{"TSE.TW", TRUE}, {"OTC.TW", TRUE}, {"2330.TW", FALSE}, {"TW50.TW", FALSE}, {"", FALSE}};
  CBidAskModeData data;
  for (const auto& c : symbols) EXPECT_EQ(data.HasSymbol(c.symbol), c.shown) << c.symbol;
  stockMgr.Fini();
}

TEST(BidAskModeDataTest, TheClassTableMakesModeSevensSettingsOnceRegistered) {
  ASSERT_TRUE(RegisterBidAskModeDataClass());
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), PM_BIDASK);
  ASSERT_NE(cls, nullptr);
  std::unique_ptr<CModeData> made = cls->CreateObject();
  ASSERT_NE(dynamic_cast<CBidAskModeData*>(made.get()), nullptr);
  EXPECT_EQ(std::string(made->GetClassName()), "CBidAskModeData");
  // The second class is made by its own name only and behaves as the first.
  std::unique_ptr<CModeData> unused(CBidAskModeData_Unused::RuntimeClass().CreateObject());
  auto* other = dynamic_cast<CBidAskModeData*>(unused.get());
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(std::string(other->GetClassName()), "CBidAskModeData_Unused");
  ASSERT_TRUE(LoadBidAsk(*other, R"(ID="OTC.TW" Freq="1")"));
  EXPECT_EQ(other->GetFreq(), 101);
  EXPECT_EQ(other->GetSymbolID(), "OTC.TW");

  // A page element the kept settings wrote before the class took mode 7 loads into it and saves back equal.
  const std::string kept =
      R"(<Mode ShowTitle="0" ID="OTC.TW" ShowChart="0" Freq="101" Type="7" CycleTime="5" DataMode="1" )"
      R"(DataType="12" UpDownLimit="1" ChartID="1,3" SelectChartID="3" ShowCol="1,1,1,1,1,1,1,1,1,1,1,0,1" )"
      R"(BidAskSet="0,0,8,0"/>)";
  TickXml read(kept);
  AttrSetPtr readSet = read.Reader();
  ASSERT_TRUE(made->Load(readSet.get(), 120));
  TickXml written;
  {
    AttrSetPtr set = written.Writer();
    ASSERT_TRUE(made->Save(set.get(), 120));
  }
  EXPECT_EQ(written.Text(), kept);
}

}  // namespace
