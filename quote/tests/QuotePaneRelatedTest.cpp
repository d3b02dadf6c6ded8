// The quote pane's dependent symbols in a real page window: the underlyings its warrant rows need for the
// computed columns, their volatility from the market's daily closes, a quote of an underlying reaching the rows
// that depend on it, the linked symbols of futures rows, and the lighter subscription after changed settings.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/QuoteDataBuf.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/StrFormat.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneRelated.h"
#include "quote/QuotePaneWnd.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {

constexpr int kRelDelta = 137;
constexpr int kRelTheoretical = 143;
constexpr const char* kRelUnderlying = "2330.TW";
constexpr const char* kRelWarrant = "031201.TW";
constexpr const char* kRelPlain = "2317.TW";

// A symbol of the store whose plain fields are read (as the feed gives them).
void AddRelSymbol(const std::string& id, int subType, const std::string& price) {
  CStockAttr attr(id, 1, 1, subType);
  attr.SetHeaderSize(0);
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 6), id), attr);
  CQuoteStore::SetField(id, kFieldLast, static_cast<int>(std::atof(price.c_str()) * 100), price);
}

void SetRelPrice(const std::string& id, const std::string& price) {
  CQuoteStore::SetField(id, kFieldLast, static_cast<int>(std::atof(price.c_str()) * 100), price);
}

class QuotePaneRelatedTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane();
    AddRelSymbol(kRelUnderlying, 0, "600.00");
    // The symbol table knows the underlying by name, as the feed tells it, so the calculator takes it.
    ASSERT_NE(stockMgr.GetSymbolTableMgr(), nullptr);
    stockMgr.GetSymbolTableMgr()->AddSymbol(kRelUnderlying, "TSMC");
    AddRelSymbol(kRelPlain, 0, "150.00");
    // A call warrant on the underlying, half a year from expiry, quoted now.
    AddRelSymbol(kRelWarrant, kSubTypeCallWarrant, "1.85");
    const std::time_t now = std::time(nullptr);
    std::time_t later = now + 180 * 86400;
    std::tm expiry{};
    gmtime_r(&later, &expiry);
    CQuoteStore::SetField(kRelWarrant, kFieldUnderlying, 0, kRelUnderlying);
    CQuoteStore::SetField(kRelWarrant, kFieldStrike, 660, "660");
    CQuoteStore::SetField(kRelWarrant, kFieldCallPut, 0, "C");
    CQuoteStore::SetField(kRelWarrant, kFieldExpiry,
                          (expiry.tm_year + 1900) * 10000 + (expiry.tm_mon + 1) * 100 + expiry.tm_mday);
    CQuoteStore::SetField(kRelWarrant, kFieldQuoteTime, static_cast<int>(now));
    stockMgr.GetSymbolListMgr()->AddSymbolList("WRT", kListUser, "Warrants",
                                               std::string(kRelWarrant) + "," + kRelPlain, 1);
  }
  CQuotePaneWnd* OpenWith(std::initializer_list<int> fields, const std::string& list = "WRT") {
    CKVTitle set("R1", "Related", 0);
    for (int field : fields) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
    OpenQuotePage(CListID(kListUser, list), "R1", [](CQuoteModeData&) {});
    return Pane();
  }
  static std::string CellText(CQuotePaneWnd& pane, int entry, int field) {
    std::string text;
    pane.GetQuoteDataBuffer()->GetFieldValue(entry, field, text);
    return text;
  }
  static double CellNumber(CQuotePaneWnd& pane, int entry, int field) {
    return std::atof(CellText(pane, entry, field).c_str());
  }
  static void Notify(CQuotePaneWnd& pane, const std::string& id) {
    pane.SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyQuote, reinterpret_cast<LPARAM>(id.c_str()));
  }
};

TEST_F(QuotePaneRelatedTest, ComputedColumnsKeepTheWarrantsUnderlyingAndTheirVolatility) {
  CQuotePaneWnd* pane = OpenWith({1, kFieldLast, kRelDelta, kRelTheoretical});
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->GetQuoteDataBuffer(), nullptr);
  const QuoteRelatedState& state = pane->GetRelatedState();
  EXPECT_TRUE(state.computedCols);
  EXPECT_FALSE(state.linkedCols);
  EXPECT_EQ(state.relatedIDs, kRelUnderlying) << "only the warrant has an underlying";
  ASSERT_NE(state.relatedPool.FindPoolStockKey(kRelUnderlying), nullptr);
  // The underlying is no row: its quotes stay live through the related pool's own subscription.
  EXPECT_EQ(pane->GetSubscribedText().find(kRelUnderlying), std::string::npos);

  // Row 0 is the warrant, row 1 the plain stock: the warrant's values are computed, the stock has none.
  const std::string delta = CellText(*pane, 0, kRelDelta);
  EXPECT_NE(delta, "--");
  EXPECT_GT(CellNumber(*pane, 0, kRelDelta), 0) << "a call's delta";
  EXPECT_EQ(CellText(*pane, 1, kRelDelta), "--");
  EXPECT_EQ(CellText(*pane, 1, kFieldLast), "150.00");
}

TEST_F(QuotePaneRelatedTest, UnderlyingsVolatilityComesFromTheMarketsDailyCloses) {
  // 2330.TW is a symbol of the simulated market, whose day bars are deterministic from its seed.
  const double first = QuoteHistoricalVolatility(kRelUnderlying);
  ASSERT_GT(first, 1.0);
  EXPECT_LT(first, 200.0);
  EXPECT_DOUBLE_EQ(QuoteHistoricalVolatility(kRelUnderlying), first);
  EXPECT_EQ(QuoteHistoricalVolatility("NOSUCH.TW"), kQuoteMissingDouble);

  CQuotePaneWnd* pane = OpenWith({1, kFieldLast, kRelDelta});
  ASSERT_NE(pane, nullptr);
  // The map is filled by the subscription that finds a quote buffer (a later scroll, a resume).
  pane->SubscribeVisibleRows(0, TRUE);
  const auto& map = pane->GetRelatedState().volatilities;
  ASSERT_EQ(map.count(kRelUnderlying), 1u);
  EXPECT_DOUBLE_EQ(map.at(kRelUnderlying), first);
  EXPECT_EQ(map.count("NOSUCH.TW"), 0u);
}

TEST_F(QuotePaneRelatedTest, UnderlyingsQuoteRecomputesTheRowsThatDependOnIt) {
  CQuotePaneWnd* pane = OpenWith({1, kFieldLast, kRelDelta, kRelTheoretical});
  ASSERT_NE(pane, nullptr);
  // A scroll's subscription: the volatilities are kept and the buffer made with them.
  pane->SubscribeVisibleRows(0, FALSE);
  ASSERT_EQ(pane->GetRelatedState().volatilities.count(kRelUnderlying), 1u);
  const double deltaBefore = CellNumber(*pane, 0, kRelDelta);
  const double valueBefore = CellNumber(*pane, 0, kRelTheoretical);
  const std::string plainBefore = CellText(*pane, 1, kFieldLast);
  // The underlying rises past the strike: the call's delta and model price rise with it.
  SetRelPrice(kRelUnderlying, "700.00");
  Notify(*pane, kRelUnderlying);
  EXPECT_GT(CellNumber(*pane, 0, kRelDelta), deltaBefore);
  EXPECT_GT(CellNumber(*pane, 0, kRelTheoretical), valueBefore);
  EXPECT_EQ(CellText(*pane, 1, kFieldLast), plainBefore) << "a row without that underlying is untouched";
  EXPECT_EQ(CellText(*pane, 1, kRelDelta), "--");

  // A quote of the warrant itself updates its own price.
  SetRelPrice(kRelWarrant, "2.10");
  Notify(*pane, kRelWarrant);
  EXPECT_EQ(CellText(*pane, 0, kFieldLast), "2.10");
}

TEST_F(QuotePaneRelatedTest, TickSizeTableNoticesRecomputeTheInfoDependentFields) {
  CQuotePaneWnd* pane = OpenWith({1, kFieldLast, kRelDelta});
  ASSERT_NE(pane, nullptr);
  pane->SubscribeVisibleRows(0, FALSE);  // the buffer made with the underlying's volatility
  const std::string before = CellText(*pane, 0, kRelDelta);
  ASSERT_NE(before, "--");
  // The warrant's key takes a new strike without a quote notice of its own.
  CStockKey* warrant = pane->GetEntryStockKey(0);
  ASSERT_NE(warrant, nullptr);
  warrant->SetField(kFieldStrike, 560, "560");
  struct Case {
    std::int16_t kind;
    bool recomputed;
  };
  const Case cases[] = {{3, false}, {kQuoteInfoKindA, true}};
  for (const Case& c : cases) {
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyInfo, reinterpret_cast<LPARAM>(&c.kind));
    EXPECT_EQ(CellText(*pane, 0, kRelDelta) != before, c.recomputed) << c.kind;
  }
  EXPECT_GT(CellNumber(*pane, 0, kRelDelta), std::atof(before.c_str())) << "a lower strike: a higher call delta";
}

TEST_F(QuotePaneRelatedTest, WithoutComputedColumnsNoUnderlyingIsKept) {
  CQuotePaneWnd* pane = OpenWith({1, kFieldLast});
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(pane->GetRelatedState().computedCols);
  EXPECT_TRUE(pane->GetRelatedState().relatedIDs.empty());
  EXPECT_EQ(pane->GetRelatedState().relatedPool.GetCount(), 0);
}

TEST_F(QuotePaneRelatedTest, ChangedSettingsSubscribeTheShownRowsUnderlyingsWithoutANewBuffer) {
  CQuotePaneWnd* pane = OpenWith({1, kFieldLast, kRelDelta});
  ASSERT_NE(pane, nullptr);
  const CQuoteDataBuf* buffer = pane->GetQuoteDataBuffer();
  CQuoteModeData changed;
  changed.Copy(*pane->GetQuoteModeData());
  changed.SetSignalCue(!changed.GetSignalCue());
  ASSERT_TRUE(pane->ApplyModeData(changed));
  const std::string text = pane->GetSubscribedText();
  EXPECT_NE(text.find(kRelWarrant), std::string::npos);
  EXPECT_NE(text.find(kRelPlain), std::string::npos);
  EXPECT_NE(text.find(kRelUnderlying), std::string::npos) << "the warrant's underlying joins the rows";
  EXPECT_EQ(pane->GetQuoteDataBuffer(), buffer) << "the lighter subscription keeps the buffer";
}

TEST_F(QuotePaneRelatedTest, LinkedColumnsFollowTheLinkedSymbolsQuotes) {
  // A fund tracking an index (type 1, sub-type 1, its spot the index) and a futures contract of the "T"
  // sub-exchange, whose linked symbol is fixed.
  CStockAttr fund("0050.TW", 1, 1, 1);
  fund.SetHeaderSize(0);
  fund.SetSpotID("TW50.TW");
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "0050.TW", "0050", "0050.TW"), fund);
  CQuoteStore::SetField("0050.TW", kFieldLast, 15000, "150.00");
  AddRelSymbol("TW50.TW", 0, "155.00");
  CStockAttr futures("TYF00.TF", 2, 2, 0);
  futures.SetHeaderSize(0);
  futures.SetSubExchange("T");
  CQuoteStore::AddSymbol(SymbolRecord::Make(2, "TYF00.TF", "TYF00", "TYF00.TF"), futures);
  AddRelSymbol("TY.TF", 0, "100.00");
  stockMgr.GetSymbolListMgr()->AddSymbolList("LNK", kListUser, "Linked", std::string("0050.TW,TYF00.TF,") + kRelPlain, 1);

  CQuotePaneWnd* pane = OpenWith({1, kFieldLast, 486, 383}, "LNK");
  ASSERT_NE(pane, nullptr);
  const QuoteRelatedState& state = pane->GetRelatedState();
  EXPECT_TRUE(state.linkedCols);
  EXPECT_EQ(state.linkedFields, (std::vector<int>{485, 486})) << "383 stands for 485";
  EXPECT_EQ(state.linkedIDs, "TW50.TW,TY.TF");
  ASSERT_EQ(state.linkedMap.count("0050.TW"), 1u);
  EXPECT_EQ(state.linkedMap.at("0050.TW"), "TW50.TW");
  EXPECT_EQ(state.linkedMap.at("TYF00.TF"), "TY.TF");
  EXPECT_EQ(state.linkedMap.count(kRelPlain), 0u) << "a plain stock links nothing";

  // The fund's spot-price column reads the linked index; its quote reaches the fund's row.
  const std::string before = CellText(*pane, 0, 486);
  EXPECT_NE(before, "--");
  SetRelPrice("TW50.TW", "160.00");
  Notify(*pane, "TW50.TW");
  const std::string after = CellText(*pane, 0, 486);
  EXPECT_NE(after, before);
  EXPECT_NE(after, "--");
}

}  // namespace
