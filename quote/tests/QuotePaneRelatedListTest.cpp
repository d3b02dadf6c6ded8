// The related-symbol ratio of fields 159 and 160: the calculation as a table over a real related list, and a
// live pane over the simulated market's warrants, whose related symbols and issued units the data service
// reports.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MarketFeed.h"
#include "data/QuoteDataBuf.h"
#include "data/StockList.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/StrFormat.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneRelatedList.h"
#include "quote/QuotePaneWnd.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {

constexpr int kRatioVolume = 52;
constexpr int kRatioUnit = 128;

class QuotePaneRelatedListTest : public QuotePaneTestBase {
 protected:
  void SetUp() override { SetUpQuotePane(); }
  // A symbol of the store with its day volume (none when volume is below 0).
  static void AddRatioSymbol(const std::string& id, int type, int volume) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id, type), CStockAttr(id, 1, type));
    if (volume >= 0) CQuoteStore::SetField(id, kRatioVolume, volume);
  }
  static std::string CellText(CQuotePaneWnd& pane, int entry, int field) {
    std::string text;
    pane.GetQuoteDataBuffer()->GetFieldValue(entry, field, text);
    return text;
  }
};

TEST_F(QuotePaneRelatedListTest, RatioOfStockValueToTheRelatedSymbolsVolume) {
  AddRatioSymbol("RA.TW", 1, 5000);
  AddRatioSymbol("RB.TW", 1, 3000);
  AddRatioSymbol("RZ.TW", 1, 0);  // no volume: left out of the sum
  CListID id(kListSymbols, "RA.TW,RB.TW,RZ.TW");
  CStockList* list = nullptr;
  ASSERT_TRUE(stockMgr.CreateStockList(&id, &list, 0));
  ASSERT_NE(list, nullptr);
  list->RequestQuotes(nullptr, TRUE);
  std::map<std::string, int> table;
  for (int e = 0; e < list->GetCount(); ++e) {
    std::string symbol;
    list->GetSymbolID(e, symbol, FALSE);
    table[symbol] = e;
  }
  struct Case {
    const char* name;
    int type;
    double value;
    const char* v1;
    int unit;  // field 128; -1 none
    const char* text;
  };
  const Case cases[] = {
      {"type 1 x 10000", 1, 20000000, "V1=RA.TW", -1, "40.0000"},          // 2e7 / (5000 x 1e4) x 1e6
      {"type 3 unscaled", 3, 1000, "V1=RA.TW", -1, "20.0000"},             // 1000 / 5000 x 1e6
      {"type 4 unscaled", 4, 1000, "V1=RA.TW,RB.TW", -1, "12.5000"},          // 1000 / 8000 x 1e6
      {"type 16 x field 128", 16, 20000000, "V1=RA.TW", 1000, "400.0000"},  // 2e7 / (5000 x 1000) x 1e6
      {"type 16 field 128 zero counts as 1", 16, 1000, "V1=RA.TW", 0, "20.0000"},
      {"type 16 without field 128", 16, 1000, "V1=RA.TW", -1, "--"},
      {"zero volume left out", 3, 1000, "V1=RA.TW,RZ.TW", -1, "20.0000"},
      {"only zero volume", 3, 1000, "V1=RZ.TW", -1, "--"},
      {"related id not in the list", 3, 1000, "V1=RA.TW,NOPE.TW", -1, "--"},
      {"no related ids", 3, 1000, "", -1, "--"},
      {"stock value zero", 1, 0, "V1=RA.TW", -1, "--"},
      {"stock value below zero", 1, -5, "V1=RA.TW", -1, "--"},
  };
  for (const Case& c : cases) {
    CStockKey key;
    key.GetAttr() = CStockAttr("ROW", 1, c.type);
    key.SetStockValue(c.value);
    key.SetExtAttrField(c.v1);
    if (c.unit >= 0) key.SetField(kRatioUnit, c.unit);
    std::string text;
    const int result = CalcRelatedRatio(list, table, &key, text);
    EXPECT_EQ(text, c.text) << c.name;
    if (std::string(c.text) == "--")
      EXPECT_EQ(result, kRatioMissing) << c.name;
    else
      EXPECT_EQ(result, static_cast<int>(std::atof(c.text) * 10000 + 0.5)) << c.name;
  }
  std::string text;
  EXPECT_EQ(CalcRelatedRatio(nullptr, table, nullptr, text), kRatioMissing);
  list->Release();
}

TEST_F(QuotePaneRelatedListTest, LivePaneShowsTheRatioOfTheSimulatedWarrantsAndFollowsTheRelatedQuotes) {
  // Two call warrants of the simulated market (on 2330.TW and 2317.TW) and a fund without related symbols.
  const std::string ids = "031201.TW,031202.TW,0050.TW";
  ASSERT_TRUE(RefreshMarketSymbols(stockMgr, ids + ",2330.TW,2317.TW"));
  CQuoteStore::SetField("2330.TW", kRatioVolume, 40000);
  CQuoteStore::SetField("2317.TW", kRatioVolume, 25000);
  // The rows have quoted today (a row without a quote today shows no dynamic field).
  for (const char* id : {"031201.TW", "031202.TW", "0050.TW"})
    CQuoteStore::SetField(id, kFieldQuoteTime, static_cast<int>(std::time(nullptr)));
  stockMgr.GetSymbolListMgr()->AddSymbolList("REL", kListUser, "Related", ids, 1);
  CKVTitle set("RL", "Ratio", 0);
  for (int field : {1, kRelatedTextField, kFieldScaleBar}) set.AddColumn(field);
  stockMgr.GetTitleMgr()->Add(set);
  OpenQuotePage(CListID(kListUser, "REL"), "RL", [](CQuoteModeData&) {});
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  pane->SubscribeVisibleRows(0, FALSE);
  ASSERT_NE(pane->GetQuoteDataBuffer(), nullptr);

  // What each cell should show: the warrant's issued units over its underlying's volume, from its own key.
  auto expected = [&](int entry) {
    std::string text;
    CStockKey* key = pane->GetEntryStockKey(entry);
    EXPECT_NE(key, nullptr);
    if (key == nullptr) return text;
    CStockKey fresh;
    fresh.Setup(key->GetSymbolID(), 0, nullptr, std::string(), 1, 0);
    const double units = fresh.GetStockValue();
    if (units > 0) {
      const double volume = CQuoteStore::Find(entry == 0 ? "2330.TW" : "2317.TW")->fields.at(kRatioVolume).number;
      text = StrFormat("%.4f", static_cast<int>(units / (volume * 10000) * 1000000) / 10000.0);
    } else {
      text = "--";
    }
    return text;
  };
  const std::string first = CellText(*pane, 0, kRelatedTextField);
  EXPECT_NE(first, "--");
  EXPECT_EQ(first, expected(0));
  EXPECT_EQ(CellText(*pane, 1, kRelatedTextField), expected(1));
  EXPECT_EQ(CellText(*pane, 2, kRelatedTextField), "--") << "a stock names no related symbol";

  // The underlying's volume doubles: the related list hears its quote and the warrant's ratio halves.
  CQuoteStore::SetField("2330.TW", kRatioVolume, 80000);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyQuote, reinterpret_cast<LPARAM>("2330.TW"));
  EXPECT_EQ(CellText(*pane, 0, kRelatedTextField), expected(0));
  EXPECT_NE(CellText(*pane, 0, kRelatedTextField), first);

  // Sorting by the ratio ranks the rows by it: the first click sorts descending, a missing value last.
  pane->OnSortColumn(kFieldScaleBar, TRUE);
  FinishBackFetch(*pane);
  std::vector<std::string> order;
  for (const QuoteRow& row : pane->GetRows()) order.push_back(row.name);
  const double a = std::atof(CellText(*pane, 0, kRelatedTextField).c_str());
  const double b = std::atof(CellText(*pane, 1, kRelatedTextField).c_str());
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], a > b ? "031201.TW" : "031202.TW");
  EXPECT_EQ(order[2], "0050.TW");

  // The drawn cells: field 159 the ratio text of the line's row, field 160 a bar in place of text.
  CQuoteGrid* grid = pane->GetGrid(0);
  ASSERT_NE(grid, nullptr);
  int textColumn = -1;
  int barColumn = -1;
  for (int column = 0; column < grid->GetColumnCount(); ++column) {
    if (grid->GetColumnField(column) == kRelatedTextField) textColumn = column;
    if (grid->GetColumnField(column) == kFieldScaleBar) barColumn = column;
  }
  ASSERT_GE(textColumn, 0);
  ASSERT_GE(barColumn, 0);
  int drawn = 0;
  for (int line = 0; line < std::min(grid->GetShownRowCount(), grid->GetRowCount()); ++line) {
    const QuoteRow* row = grid->GetLineRow(line);
    if (row == nullptr || !row->IsSymbol()) continue;
    EXPECT_EQ(grid->GetCellText(line, textColumn), CellText(*pane, row->entry, kRelatedTextField)) << row->name;
    EXPECT_EQ(grid->GetCellText(line, barColumn), "") << row->name;
    ++drawn;
  }
  EXPECT_EQ(drawn, 3);
}

// Editing the list brings the related list along: a warrant inserted into a list whose rows named no related
// symbol shows its ratio at once, its underlying fetched for it.
TEST_F(QuotePaneRelatedListTest, AnInsertedWarrantBringsItsUnderlyingIntoTheRelatedList) {
  ASSERT_TRUE(RefreshMarketSymbols(stockMgr, "031201.TW,0050.TW,2330.TW"));
  CQuoteStore::SetField("2330.TW", kRatioVolume, 40000);
  for (const char* id : {"031201.TW", "0050.TW"})
    CQuoteStore::SetField(id, kFieldQuoteTime, static_cast<int>(std::time(nullptr)));
  stockMgr.GetSymbolListMgr()->AddSymbolList("ONE", kListUser, "One", "0050.TW", 1);
  CKVTitle set("RL", "Ratio", 0);
  for (int field : {1, kRelatedTextField, kFieldScaleBar}) set.AddColumn(field);
  stockMgr.GetTitleMgr()->Add(set);
  OpenQuotePage(CListID(kListUser, "ONE"), "RL", [](CQuoteModeData&) {});
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  pane->SubscribeVisibleRows(0, FALSE);
  ASSERT_EQ(CellText(*pane, 0, kRelatedTextField), "--") << "a stock names no related symbol";

  ASSERT_TRUE(pane->InsertSymbolAt("031201.TW", true));
  int row = -1;
  ASSERT_TRUE(pane->FindSymbolRow("031201.TW", row));
  const int entry = pane->GetRows()[static_cast<size_t>(row)].entry;
  pane->SubscribeVisibleRows(0, FALSE);
  CStockKey fresh;
  ASSERT_TRUE(fresh.Setup("031201.TW", 0, nullptr, std::string(), 1, 0));
  ASSERT_GT(fresh.GetStockValue(), 0);
  const std::string expected =
      StrFormat("%.4f", static_cast<int>(fresh.GetStockValue() / (40000.0 * 10000) * 1000000) / 10000.0);
  EXPECT_EQ(CellText(*pane, entry, kRelatedTextField), expected);
  page->DestroyWindow();
}

}  // namespace
