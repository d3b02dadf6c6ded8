// The quote pane's service timers and login-service notices in a real page window: the width timer fitting the
// columns to their values, the automatic sort's mark on the grids, and a changed symbol list passed to the main
// frame when the kind combo cannot offer every selected group.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/login/KvsConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/QuoteStore.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuoteModeData.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneCues.h"
#include "quote/QuotePaneWnd.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {



class QuotePaneServiceTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane();
    for (const char* id : {"2330.TW", "2317.TW", "2454.TW"}) {
      CStockAttr attr(id, 1, 1);
      attr.SetHeaderSize(0);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id).substr(0, 4), id), attr);
      CQuoteStore::SetField(id, kFieldLast, 60000, "600.00");
    }
    stockMgr.GetSymbolListMgr()->AddSymbolList("SVC", kListUser, "Service", "2330.TW,2317.TW,2454.TW", 1);
    CKVTitle set("S1", "Service", 0);
    for (int field : {1, kFieldLast}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
  }
  CQuotePaneWnd* OpenService(const std::function<void(CQuoteModeData&)>& adjust = [](CQuoteModeData&) {}) {
    OpenQuotePage(CListID(kListUser, "SVC"), "S1", adjust);
    return Pane();
  }
  // The price column's width as the first grid lays it out.
  static int PriceColumnWidth(CQuotePaneWnd& pane) {
    std::vector<UINT> widths;
    pane.GetGrid(0)->GetColumnWidths(widths);
    return widths.size() > 1 ? static_cast<int>(widths[1]) : -1;
  }
};

TEST_F(QuotePaneServiceTest, WidthTimerFitsTheColumnsOnEveryThirdTickWhileWidthsWait) {
  CQuotePaneWnd* pane = OpenService();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->GetQuoteModeData()->GetAutoColumnWidth()) << "no stored widths: automatic widths";
  const int before = PriceColumnWidth(*pane);
  // A price far wider than the column arrives.
  CQuoteStore::SetField("2317.TW", kFieldLast, 1, "123456789012345.00");
  const std::string id = "2317.TW";
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyQuote, reinterpret_cast<LPARAM>(id.c_str()));
  ASSERT_TRUE(pane->IsWidthsDirty()) << "a changed value may not fit";
  pane->SendMessage(WM_TIMER, kQuoteTimerWidths, 0);
  pane->SendMessage(WM_TIMER, kQuoteTimerWidths, 0);
  EXPECT_EQ(PriceColumnWidth(*pane), before) << "the first two ticks wait";
  pane->SendMessage(WM_TIMER, kQuoteTimerWidths, 0);
  const int fitted = PriceColumnWidth(*pane);
  EXPECT_GT(fitted, before);
  EXPECT_FALSE(pane->IsWidthsDirty());
  const std::vector<UINT>& stored = pane->GetQuoteModeData()->GetColumnWidths();
  ASSERT_GT(stored.size(), 1u);
  EXPECT_EQ(static_cast<int>(stored[1]), fitted) << "the settings keep the fitted width";

  // A narrower value never narrows the column on the timer, and nothing waits any more.
  CQuoteStore::SetField("2317.TW", kFieldLast, 60000, "600.00");
  for (int tick = 0; tick < 3; ++tick) pane->SendMessage(WM_TIMER, kQuoteTimerWidths, 0);
  EXPECT_EQ(PriceColumnWidth(*pane), fitted);
}

TEST_F(QuotePaneServiceTest, WidthTimerLeavesUserWidthsAlone) {
  CQuotePaneWnd* pane = OpenService();
  ASSERT_NE(pane, nullptr);
  pane->GetQuoteModeData()->SetAutoColumnWidth(0);
  const int before = PriceColumnWidth(*pane);
  CQuoteStore::SetField("2330.TW", kFieldLast, 1, "123456789012345.00");
  const std::string id = "2330.TW";
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyQuote, reinterpret_cast<LPARAM>(id.c_str()));
  for (int tick = 0; tick < 6; ++tick) pane->SendMessage(WM_TIMER, kQuoteTimerWidths, 0);
  EXPECT_EQ(PriceColumnWidth(*pane), before);
  EXPECT_TRUE(pane->IsWidthsDirty()) << "the widths still wait for automatic widths";
}

TEST_F(QuotePaneServiceTest, AutoSortNoticeTellsEveryGridWhetherTheSortIsDue) {
  CQuotePaneWnd* pane = OpenService([](CQuoteModeData& data) { data.SetColumn(2); });
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetGridCount(), 2);
  for (int g = 0; g < 2; ++g) pane->GetGrid(g)->SetAutoSortMark(true);
  // Nothing arms the automatic sort, so it is never due: every grid drops its mark.
  ASSERT_FALSE(pane->IsAutoSortDue());
  SendServiceKvs(*pane, kQuoteKvsUpdate, kQuoteKvsKindAutoSort, std::string());
  for (int g = 0; g < 2; ++g) EXPECT_FALSE(pane->GetGrid(g)->GetAutoSortMark()) << g;
}

TEST_F(QuotePaneServiceTest, ChangedListIsPassedToTheFrameOnlyWhenASelectedGroupIsLeftOut) {
  struct Case {
    const char* what;
    std::vector<UINT> types;
    bool passed;
  };
  // A trade-list kind without trade lists is left out of the kind combo.
  const Case cases[] = {{"every kind offered", {kListUser}, false}, {"a kind left out", {kListUser, kListTrade}, true}};
  for (const Case& c : cases) {
    CQuotePaneWnd* pane = OpenService([&](CQuoteModeData& data) {
      data.SetGroupTypes(c.types);
      data.SetGroupIDs(std::vector<std::string>(c.types.size()));
      std::vector<UINT> selected;
      for (size_t i = 0; i < c.types.size(); ++i) selected.push_back(static_cast<UINT>(i));
      data.SetSelectedGroups(selected);
    });
    ASSERT_NE(pane, nullptr) << c.what;
    main.broadcastLists.clear();
    // An unchanged list is not loaded again and passes nothing.
    SendServiceKvs(*pane, kQuoteKvsUpdate, kQuoteKvsKindLists, "ListCntChange");
    EXPECT_TRUE(main.broadcastLists.empty()) << c.what;
    stockMgr.GetSymbolListMgr()->AddSymbolList("SVC", kListUser, "Service", "2454.TW,2330.TW", 1);
    SendServiceKvs(*pane, kQuoteKvsUpdate, kQuoteKvsKindLists2, "ListCntChange");
    EXPECT_EQ(pane->GetRows().size(), 2u) << c.what;
    if (c.passed) {
      ASSERT_EQ(main.broadcastLists.size(), 1u) << c.what;
      EXPECT_EQ(main.broadcastLists[0].first, PM_QUOTE);
      EXPECT_EQ(main.broadcastLists[0].second, "SVC");
    } else {
      EXPECT_TRUE(main.broadcastLists.empty()) << c.what;
    }
    stockMgr.GetSymbolListMgr()->AddSymbolList("SVC", kListUser, "Service", "2330.TW,2317.TW,2454.TW", 1);
    page.reset();
  }
}

TEST_F(QuotePaneServiceTest, AlertIdsDirectionsAreReadAtTheInitialUpdate) {
  CQuotePaneWnd* pane = OpenService();
  ASSERT_NE(pane, nullptr);
  const std::vector<AlertAttr>& attrs = pane->GetCues()->GetAlertAttrs();
  ASSERT_EQ(attrs.size(), 7u) << "a large-trade and an above-average alert per market, and the signal pane's "
                                  "default source";
  for (const AlertAttr& attr : attrs) {
    // The new highs of the default source point up; a trade's size says nothing of the price.
    const int kind = CQuotePaneCues::AlertKindOf(attr.alertId);
    EXPECT_EQ(attr.direction, kind < 0 ? 0 : 2) << attr.alertId;
  }
}

TEST_F(QuotePaneServiceTest, KBarStatesFollowTheQuotesOnlyWithTheKBarColumn) {
  CKVTitle withBar("S2", "Bars", 0);
  for (int field : {1, kFieldLast, kQuoteFieldKBar}) withBar.AddColumn(field);
  stockMgr.GetTitleMgr()->Add(withBar);
  for (const char* id : {"2330.TW", "2317.TW", "2454.TW"})
    for (int field : {kFieldOpen, kFieldHigh, kFieldLow}) CQuoteStore::SetField(id, field, 59000);
  OpenQuotePage(CListID(kListUser, "SVC"), "S2", [](CQuoteModeData&) {});
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  // The buffer's creation fills the states of the shown rows.
  const std::array<int, 4>* state = pane->GetCues()->GetKBarState(1);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(*state, (std::array<int, 4>{59000, 59000, 59000, 60000}));
  // A new high reaches the state and what the grid draws.
  CQuoteStore::SetField("2317.TW", kFieldHigh, 61000);
  CQuoteStore::SetField("2317.TW", kFieldLast, 61000, "610.00");
  const std::string id = "2317.TW";
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyQuote, reinterpret_cast<LPARAM>(id.c_str()));
  state = pane->GetCues()->GetKBarState(1);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(*state, (std::array<int, 4>{59000, 61000, 59000, 61000}));
  int values[4] = {};
  ASSERT_TRUE(pane->GetKBarValues(1, values));
  EXPECT_EQ(values[1], 61000);
  page.reset();

  // Without the K-bar column no state is kept.
  CQuotePaneWnd* plain = OpenService();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetCues()->GetKBarState(1), nullptr);
}

TEST_F(QuotePaneServiceTest, EverySortOfTheWholeListWaitsForItsFetch) {
  CQuoteStore::SetField("2317.TW", kFieldLast, 61500, "615.00");
  CQuoteStore::SetField("2454.TW", kFieldLast, 59000, "590.00");
  CQuotePaneWnd* pane = OpenService();
  ASSERT_NE(pane, nullptr);
  const auto names = [pane] {
    std::string text;
    for (const QuoteRow& row : pane->GetRows()) text += (text.empty() ? "" : ",") + row.name;
    return text;
  };
  // Every row is subscribed, yet the sort waits for the fetch of the whole list.
  ASSERT_EQ(pane->GetSubscribedText(), "2330.TW,2317.TW,2454.TW");
  pane->OnSortColumn(kFieldLast, TRUE);
  EXPECT_NE(pane->GetBackRequest(), 0);
  EXPECT_EQ(names(), "2330.TW,2317.TW,2454.TW") << "not sorted before the fetch ends";
  EXPECT_EQ(CQuotePaneWnd::GetProgressState(), kQuoteProgressHidden) << "fewer than 100 items show no dialog";
  FinishBackFetch(*pane);
  EXPECT_EQ(names(), "2317.TW,2330.TW,2454.TW");
  EXPECT_EQ(pane->GetBackRequest(), 0);

  // A data service that declines the fetch has the rows sorted at once with the quotes at hand.
  HQTestSetFail(HQOp::BackProc, true);
  pane->OnSortColumn(kFieldLast, TRUE);
  HQTestSetFail(HQOp::BackProc, false);
  EXPECT_EQ(pane->GetBackRequest(), 0);
  EXPECT_EQ(names(), "2454.TW,2330.TW,2317.TW");
}

}  // namespace
