// The bid/ask pane on a real page (offscreen) over a market's statistics updates in the quote store: its
// frequency commands and their checks, Space with and without the chart, the context menu's chart types, a
// hidden pane that holds no key, the title, the settings command, the markets it is sent and the commands it
// passes to the main frame. The page's pane and mode-data classes are registered here as
// start-up registers them (a unit test of the pane).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/MarketConstants.h"
#include "market/panes/BidAskPaneWnd.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "market/tests/PageCommandsPosted.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "tick/bidask/BidAskChart.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/bidask/BidAskQuoteTable.h"
#include "tick/bidask/BidAskSplitWnd.h"

namespace {

constexpr const char* kMarket = "TSE.TW";

int At(int h, int m, int s) { return h * 3600 + m * 60 + s; }

QuoteFields StatsTick(int seconds, int n) {
  QuoteFields tick;
  tick[47].number = seconds;
  const int fields[] = {40, 41, 42, 43, 97, 98};
  for (int i = 0; i < 6; ++i) tick[fields[i]].number = (i + 2) * 10000 * n;
  for (int f : {351, 352, 353, 354}) tick[f].number = 0;
  return tick;
}

class BidAskPaneTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CBidAskPaneWnd::Register());
    ASSERT_TRUE(RegisterBidAskModeDataClass());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kMarket, "TSE", kMarket), CStockAttr(kMarket, 1, 2));
    CQuoteStore::SetTradeTimes(kMarket, {9001330});
    Feed(bidask::kSeriesFreqWhole);
  }
  // The morning's six updates of a series, as the feed sends them to a market that was bound.
  static void Feed(int freq) {
    int n = 0;
    for (int t : {At(9, 0, 0), At(9, 0, 30), At(9, 1, 0), At(9, 1, 30), At(9, 5, 0), At(9, 5, 30)})
      CQuoteStore::AddTick(kMarket, freq, StatsTick(t, ++n));
  }
  void TearDown() override {
    CMenu::SetTrackResponder(nullptr);
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_BIDASK, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }
  void OpenPane(int showChart = 1) {
    Open({{PM_BIDASK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CBidAskModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_BIDASK));
      ASSERT_NE(data, nullptr);
      data->SetShowChart(showChart);
      data->Validate();
    });
    ASSERT_NE(Pane(), nullptr);
  }
  CBidAskPaneWnd* Pane() const { return dynamic_cast<CBidAskPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CBidAskModeData* Data() const { return Pane()->GetBidAskModeData(); }
  std::vector<int> Checked() {
    std::vector<int> checked;
    for (UINT id = ID_BIDASK_FREQ_ONE_MINUTE; id <= ID_BIDASK_FREQ_EVERY_TICK; ++id) {
      CCmdUI ui;
      ui.m_nID = id;
      EXPECT_TRUE(Pane()->OnUpdateBidAskCommand(ui));
      if (ui.m_checked) checked.push_back(static_cast<int>(id));
    }
    return checked;
  }
};

TEST_F(BidAskPaneTest, FrequencyCommandsSampleTheRowsAndAreCheckedByTheFrequency) {
  OpenPane();
  ASSERT_TRUE(Pane()->IsKeyBound());
  EXPECT_EQ(Pane()->GetRows().GetRowCount(), 3);  // five minutes: 09:00:00, 09:05:00, 09:05:30
  EXPECT_EQ(Checked(), std::vector<int>{static_cast<int>(ID_BIDASK_FREQ_FIVE_MINUTES)});
  const struct {
    UINT command;
    int freq, rows;
  } cases[] = {{ID_BIDASK_FREQ_ONE_MINUTE, 101, 5},  // 09:00:00, 09:01:00, 09:01:30, 09:05:00, 09:05:30
               {ID_BIDASK_FREQ_EVERY_TICK, 115, 6},
               {ID_BIDASK_FREQ_FIVE_MINUTES, 105, 3}};
  for (const auto& c : cases) {
    Pane()->SendMessage(WM_COMMAND, c.command, 0);
    EXPECT_EQ(Data()->GetFreq(), c.freq);
    EXPECT_EQ(Pane()->GetRows().GetRowCount(), c.rows) << c.freq;
    EXPECT_EQ(Checked(), std::vector<int>{static_cast<int>(c.command)});
  }
  // The every-update command rebuilds the rows even when it is in force.
  Pane()->SendMessage(WM_COMMAND, ID_BIDASK_FREQ_EVERY_TICK, 0);
  Pane()->ClearRows();
  Pane()->SendMessage(WM_COMMAND, ID_BIDASK_FREQ_EVERY_TICK, 0);
  EXPECT_EQ(Pane()->GetRows().GetRowCount(), 6);
  // A new update reaches the rows through the data notification.
  CQuoteStore::AddTick(kMarket, bidask::kSeriesFreqWhole, StatsTick(At(9, 6, 0), 7));
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kMarket));
  EXPECT_EQ(Pane()->GetRows().GetRowCount(), 7);
  EXPECT_EQ(Pane()->GetRowValue(6, 0), At(9, 6, 0));
  EXPECT_EQ(Pane()->GetTable()->GetLastShown(), 6);
}

TEST_F(BidAskPaneTest, SpaceStepsTheFrequencyWithTheTableAloneAndTheChartTypeWithTheChart) {
  OpenPane(0);
  ASSERT_EQ(Pane()->GetChart(), nullptr);
  ASSERT_NE(Pane()->GetTable(), nullptr);
  std::vector<int> freqs;
  for (int i = 0; i < 3; ++i) {
    Pane()->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    freqs.push_back(Data()->GetFreq());
  }
  EXPECT_EQ(freqs, (std::vector<int>{101, 115, 105}));
  EXPECT_EQ(Data()->GetType(), bidask::kDefaultType);
  // With the chart: the next chart type, the frequency kept.
  Data()->SetShowChart(1);
  Pane()->GetSplit()->ShowParts(TRUE, TRUE);
  ASSERT_NE(Pane()->GetChart(), nullptr);
  Pane()->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(Data()->GetType(), bidask::kDefaultType + 1);
  EXPECT_EQ(Data()->GetFreq(), 105);
  Pane()->SendMessage(WM_KEYDOWN, VK_BACK, 0);
  EXPECT_EQ(Data()->GetType(), bidask::kDefaultType);
}

TEST_F(BidAskPaneTest, TheMenuOffersTheChartTypesInUseAndItsChoiceRuns) {
  OpenPane();
  Data()->SetChartIDs(std::vector<UINT>{2, 4, 6});
  std::vector<UINT> types;
  CMenu::SetTrackResponder([&](const CMenu& menu) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      const UINT id = menu.GetMenuItemID(i);
      if (id >= ID_BIDASK_TYPE_FIRST && id <= ID_BIDASK_TYPE_LAST) types.push_back(id);
    }
    EXPECT_EQ(Pane()->IsPopupOpen(), 1);
    return ID_BIDASK_TYPE_FIRST + 4;
  });
  Pane()->SendMessage(WM_CONTEXTMENU, 0, 0);
  EXPECT_EQ(types, (std::vector<UINT>{ID_BIDASK_TYPE_FIRST + 2, ID_BIDASK_TYPE_FIRST + 4, ID_BIDASK_TYPE_FIRST + 6}));
  EXPECT_EQ(Data()->GetType(), 5);
  EXPECT_EQ(Pane()->IsPopupOpen(), 0);
  // The title names the market, the frequency and the chart type.
  EXPECT_EQ(Pane()->GetTitleText(), FormatResource(LoadString(40213), {LoadString(42034)}));
}

TEST_F(BidAskPaneTest, AHiddenPaneHoldsNoSubscriptionAndShowingItBindsAgain) {
  OpenPane();
  ASSERT_NE(Pane()->GetBidAskKey(), nullptr);
  EXPECT_TRUE(CQuoteStore::IsSubscribed(kMarket));
  Pane()->ActivateData(FALSE);
  EXPECT_EQ(Pane()->GetBidAskKey(), nullptr);
  EXPECT_FALSE(Pane()->IsKeyBound());
  EXPECT_FALSE(CQuoteStore::IsSubscribed(kMarket));
  Pane()->ActivateData(TRUE);
  ASSERT_NE(Pane()->GetBidAskKey(), nullptr);
  EXPECT_TRUE(CQuoteStore::IsSubscribed(kMarket));
  // The subscription brings the market's updates again, which the next notification turns into rows.
  int n = 0;
  for (int t : {At(9, 0, 0), At(9, 5, 0), At(9, 5, 30)})
    CQuoteStore::AddTick(kMarket, bidask::kSeriesFreqWhole, StatsTick(t, ++n));
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>(kMarket));
  EXPECT_EQ(Pane()->GetRows().GetRowCount(), 3);
}

// The settings command over a sheet that changes its copy (the bare sheet the bid/ask sheet derives from): OK
// applies the copy (other series summed, another sampling), Cancel changes nothing.
TEST_F(BidAskPaneTest, TheSettingsSheetsCopyIsAppliedOnOkOnly) {
  // Without a sheet for the mode the command does nothing.
  const CPaneWnd::SheetFactory previous = SetModeSettingsSheet(PM_BIDASK, nullptr);
  OpenPane();
  SetModalResponder([](const ModalRequest&) {
    ADD_FAILURE() << "no sheet was expected";
    return IDCANCEL;
  });
  Pane()->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModeSettingsSheet(PM_BIDASK, [](CPaneWnd* pane, std::unique_ptr<CModeData> copy) {
    return std::make_unique<CModeSettingsSheet>(pane, std::move(copy));
  });
  for (int answer : {IDCANCEL, IDOK}) {
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
      auto* copy = sheet != nullptr ? dynamic_cast<CBidAskModeData*>(sheet->GetModeDataCopy()) : nullptr;
      if (copy == nullptr) return IDCANCEL;
      EXPECT_NE(copy, Data());
      EXPECT_EQ(Pane()->IsPopupOpen(), 1);
      copy->SetDataType(10100);  // the whole market and the second part
      copy->SetFreq(bidask::kFreqEveryTick);
      copy->SetShowTitle(0);
      return answer;
    });
    Pane()->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
    const bool ok = answer == IDOK;
    EXPECT_EQ(Pane()->IsPopupOpen(), 0);
    EXPECT_EQ(Data()->GetDataType(), ok ? 10100 : 0) << answer;
    EXPECT_EQ(Pane()->HasSeriesType(2), ok ? TRUE : FALSE) << answer;
    EXPECT_EQ(Pane()->HasSeriesType(0), TRUE) << answer;
    if (ok) {
      // Bound again, the market's updates come anew; the second part has none of its own, so every update of the
      // per-trade totals is a row.
      Feed(bidask::kSeriesFreqWhole);
      Feed(bidask::kFallbackSeriesFreq);
      Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>(kMarket));
    }
    EXPECT_EQ(Pane()->GetRows().GetRowCount(), ok ? 6 : 3) << answer;
    EXPECT_EQ(Pane()->GetTitleHeight() == 0, ok) << answer;
    CRect split;
    Pane()->GetSplit()->GetWindowRect(&split);
    CRect pane;
    Pane()->GetWindowRect(&pane);
    EXPECT_EQ(split.top - pane.top, Pane()->GetTitleHeight()) << answer;
  }
  SetModeSettingsSheet(PM_BIDASK, previous);
}

// A market sent to the pane: one of the statistics group is bound and named in the frame's title by its place in
// the group; any other symbol changes nothing.
TEST_F(BidAskPaneTest, AMarketOfTheStatisticsGroupIsBoundAndTitledByItsPlace) {
  TempFolder dir("vk-bidask-lists");
  ASSERT_TRUE(stockMgr.Init(dir.Path()));
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  lists->AddGroup(bidask::kStatisticsGroupType, "大盤", "上市", {kMarket});
  lists->AddGroup(bidask::kStatisticsGroupType, "大盤", "上櫃", {"OTC.TW"});
  lists->AddGroup(bidask::kStatisticsGroupType, "大盤", "其他", {"WNEI.TE"});
  for (const char* market : {"OTC.TW", "WNEI.TE"}) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, market, market, market), CStockAttr(market, 1, 2));
    CQuoteStore::SetTradeTimes(market, {9001330});
  }
  OpenPane();
  const std::string mode = LoadString(kIdsModeTitleFirst + static_cast<UINT>(PM_BIDASK));
  EXPECT_EQ(Pane()->GetTitle(FALSE), LoadString(IDS_BIDASK_GROUP_FIRST) + " " + mode);
  const struct {
    const char* sent;
    const char* shown;
    UINT place;
  } cases[] = {{"OTC.TW", "OTC.TW", IDS_BIDASK_GROUP_SECOND},
               {"2330.TW", "OTC.TW", IDS_BIDASK_GROUP_SECOND},
               {"WNEI.TE", "WNEI.TE", IDS_BIDASK_GROUP_THIRD},
               {"", "WNEI.TE", IDS_BIDASK_GROUP_THIRD},
               {kMarket, kMarket, IDS_BIDASK_GROUP_FIRST}};
  for (const auto& c : cases) {
    const std::string sent = c.sent;
    Pane()->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(sent.c_str()), 0);
    EXPECT_EQ(Data()->GetSymbolID(), c.shown) << c.sent;
    ASSERT_NE(Pane()->GetBidAskKey(), nullptr) << c.sent;
    EXPECT_EQ(Pane()->GetBidAskKey()->GetSymbolID(), c.shown) << c.sent;
    EXPECT_EQ(Pane()->GetTitle(FALSE), LoadString(c.place) + " " + mode) << c.sent;
  }
  // Back on the first market its updates are rows again.
  Feed(bidask::kSeriesFreqWhole);
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>(kMarket));
  EXPECT_EQ(Pane()->GetRows().GetRowCount(), 3);
  stockMgr.Fini();
}

// The page commands the pane passes on: reload the page sets (6121 as 6122) and the system fonts (6198 as 6199).
TEST_F(BidAskPaneTest, PageCommandsArePostedToTheMainFrame) {
  OpenPane();
  ExpectPageCommandsPostedToMainFrame(Pane(), main);
}

}  // namespace
