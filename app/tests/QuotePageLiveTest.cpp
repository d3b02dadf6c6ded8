// The demo's quote page (501) in the program's own main frame, started through the program's start-up and logged
// in as the demo, while the simulated market trades: the quotes travel the program's own road (the data service
// posts, the data-service manager pulls and relays to the stock manager, which writes the store and relays to the
// panes), and the pane's visible price cells show the store's newest prices.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/MarketFeed.h"
#include "data/QuoteDataBuf.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/QuoteStore.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/PageNoList.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneCues.h"
#include "quote/QuotePaneWnd.h"
#include "services/MgrHq.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLiveWaitMs = 10000;
// The demo's quote page: a quote table of two grids over the demo user's list.
constexpr const char* kQuotePageNumber = "501";
// The alert test lets the simulated exchange trade faster, so that a minute's alerts come within seconds.
constexpr int kAlertTradesPerSecond = 5000;

class QuotePageLiveTest : public ::testing::Test {
 protected:
  // The market the tests traded (one of them faster than the demo's rate) goes back to a new process's once
  // the program has ended.
  void TearDown() override {
    program_.Stop();
    HQTestResetAsNew();
    CQuotePaneCues::SetDefaultClock(nullptr);
  }
  // The program's first frame after the demo's start and login, with page 501 typed into its symbol box; the
  // page's quote pane, laid out (its frame lays its tabs out on a posted command), or null.
  CQuotePaneWnd* OpenQuotePage() {
    frame_ = program_.StartLoggedIn();
    if (frame_ == nullptr) return nullptr;
    CNUXSymbolComboBox* box = frame_->GetSymbolBox();
    if (box == nullptr) return nullptr;
    box->SetEditText(kQuotePageNumber);
    box->PressKey(VK_RETURN);
    auto* page = dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd());
    if (page == nullptr || page->GetPaneFrameCount() != 1) return nullptr;
    auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
    if (pane == nullptr || !PumpMessagesUntil([pane] { return pane->GetRowsPerGrid() > 0; }, kLiveWaitMs))
      return nullptr;
    return pane;
  }

  // Lets the market trade for a second of real time while the program handles what it raised.
  static void TradeOneSecond() { PumpMessagesUntil([] { return false; }, 1000); }
  static constexpr int kMostTradingSeconds = 20;

  // Every visible symbol row's price cell shows the store's newest last price. The store is written before the
  // pane hears of it, so a look between the two sees an older price: a loaded machine is looked at when they agree.
  static bool GridsShowTheStore(CQuotePaneWnd& pane) {
    for (int g = 0; g < pane.GetGridCount(); ++g) {
      CQuoteGrid* grid = pane.GetGrid(g);
      int priceColumn = -1;
      for (int c = 0; c < grid->GetColumnCount(); ++c)
        if (grid->GetColumnField(c) == kFieldLast) priceColumn = c;
      // A missing column or quote is no matter of waiting: the checks after the wait fail on it.
      if (priceColumn < 0) return true;
      for (int line = 0; line < grid->GetRowCount(); ++line) {
        const int index = grid->GetTopRow() + line;
        if (index >= static_cast<int>(pane.GetRows().size())) break;
        const QuoteRow& row = pane.GetRows()[static_cast<size_t>(index)];
        if (!row.IsSymbol()) continue;
        const auto stored = CQuoteStore::Find(pane.GetEntryStockKey(row.entry)->GetSymbolID());
        if (!stored) return true;
        const auto last = stored->fields.find(kFieldLast);
        if (last == stored->fields.end()) return true;
        if (grid->GetCellText(line, priceColumn) != last->second.text) return false;
      }
    }
    return true;
  }

  // The name, bid, ask and change cells of a symbol row show what the store holds for the symbol (those of the
  // columns the grid's width shows whole: the demo's column set is wider than a small screen's frame).
  static void ExpectQuoteColumns(CQuoteGrid& grid, int line, const std::string& id, const QuoteSymbol& stored) {
    int shown = 0;
    CRect client;
    grid.GetClientRect(&client);
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
      CRect cell;
      if (!grid.GetCellRect(line, c, &cell) || cell.IsRectEmpty() || cell.right > client.right) continue;
      const int field = grid.GetColumnField(c);
      if (field == kFieldName || field == kFieldBid) ++shown;
      const auto value = stored.fields.find(field);
      const std::string drawn = grid.GetCellText(line, c);
      if (field == kFieldName) {
        ASSERT_NE(value, stored.fields.end());
        EXPECT_EQ(drawn, value->second.text) << "the name column shows the symbol's name";
        EXPECT_NE(drawn, id);
      } else if (field == kFieldBid || field == kFieldAsk) {
        ASSERT_NE(value, stored.fields.end()) << field;
        EXPECT_EQ(drawn, value->second.text) << "field " << field;
        CGridColumn info;
        ASSERT_TRUE(grid.GetColumnInfo(c, &info));
        EXPECT_EQ(info.title, field == kFieldBid ? "買進" : "賣出") << "the feed's bid and ask, titled so";
      } else if (field == kFieldChange) {
        EXPECT_FALSE(drawn.empty() || drawn == "--") << "the change column";
      }
    }
    EXPECT_EQ(shown, 2) << "the name and bid columns are on screen";
  }

  DemoProgram program_{"quote-live"};
  CMainFrame* frame_ = nullptr;
};

TEST_F(QuotePageLiveTest, ThePage501ShowsTheStoresNewestPricesWhileTheMarketTrades) {
  CQuotePaneWnd* pane = OpenQuotePage();
  ASSERT_NE(pane, nullptr) << "page 501 opens a quote table";
  ASSERT_EQ(pane->GetGridCount(), 2);

  const int visible = std::min(static_cast<int>(pane->GetRows().size()), 2 * pane->GetRowsPerGrid());
  std::vector<std::string> ids;
  for (int r = 0; r < visible; ++r) {
    const QuoteRow& row = pane->GetRows()[static_cast<size_t>(r)];
    if (!row.IsSymbol()) continue;
    CStockKey* key = pane->GetEntryStockKey(row.entry);
    ASSERT_NE(key, nullptr) << r;
    ids.push_back(key->GetSymbolID());
  }
  ASSERT_GE(ids.size(), 4u) << "the demo list's symbols are on screen";
  // The pane's quote list subscribed its rows in the store and, through the service the frame manager hands
  // the pools, at the data service.
  const std::string subscribed = "," + pane->GetSubscribedText() + ",";
  for (const std::string& id : ids) {
    EXPECT_TRUE(CQuoteStore::IsSubscribed(id)) << id;
    EXPECT_NE(subscribed.find("," + id + ","), std::string::npos) << id;
  }
  ASSERT_NE(pane->GetQuoteDataBuffer(), nullptr) << "the visible rows have a quote buffer";
  // The login's exchanges are pushed from the first refresh on: every visible symbol gets its quote, within the
  // demo's wait for what follows a login (a loaded machine needs more than the page's own wait).
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        for (const std::string& id : ids) {
          const auto stored = CQuoteStore::Find(id);
          if (!stored || !stored->fields.count(kFieldLast)) return false;
        }
        return true;
      },
      kDemoWaitMs))
      << "the visible symbols' quotes arrive after the login";

  // Several seconds of trading; after each, the price cell every grid draws for a visible symbol row holds the
  // store's newest last price.
  std::map<std::string, std::string> firstSeen;
  int changed = 0;
  int checked = 0;
  int marked = 0;
  // Five seconds at least; a loaded machine's market may take longer to move a visible price, so trading goes
  // on (up to kMostTradingSeconds) until one moved and carries its mark.
  for (int second = 0; second < 5 || ((changed == 0 || marked == 0) && second < kMostTradingSeconds); ++second) {
    TradeOneSecond();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(PumpMessagesUntil([&] { return GridsShowTheStore(*pane); }, kLiveWaitMs))
        << "the pane never caught up with the store";
    for (int g = 0; g < pane->GetGridCount(); ++g) {
      CQuoteGrid* grid = pane->GetGrid(g);
      int priceColumn = -1;
      for (int c = 0; c < grid->GetColumnCount(); ++c)
        if (grid->GetColumnField(c) == kFieldLast) priceColumn = c;
      ASSERT_GE(priceColumn, 0) << "the column set shows the last price";
      for (int line = 0; line < grid->GetRowCount(); ++line) {
        const int index = grid->GetTopRow() + line;
        if (index >= static_cast<int>(pane->GetRows().size())) break;
        const QuoteRow& row = pane->GetRows()[static_cast<size_t>(index)];
        if (row.IsSubTitle()) {
          EXPECT_FALSE(row.name.empty()) << "line " << line;
          EXPECT_EQ(grid->GetCellText(line, 0), row.name) << "a heading row shows its heading";
        }
        if (!row.IsSymbol()) continue;
        const std::string id = pane->GetEntryStockKey(row.entry)->GetSymbolID();
        SCOPED_TRACE(id);
        const auto stored = CQuoteStore::Find(id);
        ASSERT_TRUE(stored.has_value());
        ExpectQuoteColumns(*grid, line, id, *stored);
        const auto last = stored->fields.find(kFieldLast);
        ASSERT_NE(last, stored->fields.end());
        ASSERT_TRUE(last->second.hasText);
        const std::string drawn = grid->GetCellText(line, priceColumn);
        if (pane->GetQuoteDataBuffer()->GetFieldFlag(row.entry, kFieldLast) == 1) ++marked;
        EXPECT_EQ(drawn, last->second.text) << "second " << second << ", grid " << g << ", line " << line;
        ++checked;
        if (second == 0)
          firstSeen[id] = drawn;
        else if (drawn != firstSeen[id])
          ++changed;
      }
    }
  }
  EXPECT_GE(checked, 5 * static_cast<int>(ids.size())) << "every visible symbol row was drawn";
  EXPECT_GT(changed, 0) << "the prices moved while the pane was open";
  EXPECT_GT(marked, 0) << "a price that changed carries its change mark";

}

TEST_F(QuotePageLiveTest, TheDemosPage501IsAQuoteTableOverTheListWithHeadings) {
  CQuotePaneWnd* pane = OpenQuotePage();
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->GetStockList(), nullptr);
  int headings = 0;
  int symbols = 0;
  for (const QuoteRow& row : pane->GetRows()) {
    if (row.IsSubTitle()) ++headings;
    if (row.IsSymbol()) ++symbols;
  }
  EXPECT_EQ(headings, 5) << "the demo list's five headings";
  EXPECT_EQ(symbols, 17);
  ASSERT_NE(pane->GetTitleList(), nullptr) << "the demo column set";
}

// The alert texts' clock stands still, so that no minute turns while the market trades.
std::int64_t LiveAlertClock() { return 1797505170; }

TEST_F(QuotePageLiveTest, TheMarketsAlertTicksReachTheAlertColumnThroughTheFeed) {
  CQuotePaneCues::SetDefaultClock(&LiveAlertClock);
  CQuotePaneWnd* pane = OpenQuotePage();
  ASSERT_NE(pane, nullptr);
  HQTestSetPumpRate(kAlertTradesPerSecond);
  // The alert column over Taiwan's large-trade and above-average alerts, every alert above a threshold of 0.
  CQuoteModeData* data = pane->GetQuoteModeData();
  ASSERT_NE(data, nullptr);
  data->SetShowMessageField(1);
  data->SetCheckedAlertIDs({"AL000134.TW", "AL000135.TW"});
  AlertConditionItem rise;
  rise.Kind = kAlertConditionRise;
  rise.Enabled = 1;
  rise.Values = {0};
  AlertConditionItem volume = rise;
  volume.Kind = kAlertConditionVolume;
  data->SetAlertConditions({rise, volume});

  const int visible = std::min(static_cast<int>(pane->GetRows().size()), 2 * pane->GetRowsPerGrid());
  std::map<int, std::string> shown;  // entry -> alert text
  std::string text;
  COLORREF colour = 0;
  for (int second = 0; second < 60 && shown.empty(); ++second) {
    TradeOneSecond();
    if (HasFatalFailure()) return;
    for (int r = 0; r < visible; ++r) {
      const QuoteRow& row = pane->GetRows()[static_cast<size_t>(r)];
      if (row.IsSymbol() && pane->GetAlertText(row.entry, text, colour) && !text.empty()) shown[row.entry] = text;
    }
  }
  ASSERT_FALSE(shown.empty()) << "a minute of trading raises an alert about a symbol on screen";
  const std::string label = "(" + LoadString(IDS_ALERT_LABEL_TW) + ")";
  for (const auto& [entry, alert] : shown) {
    const std::string id = pane->GetEntryStockKey(entry)->GetSymbolID();
    SCOPED_TRACE(id + ": " + alert);
    EXPECT_TRUE(alert == "單筆成交超過0股" + label || alert == "單筆量超過均量0倍" + label);
    // The text came from an alert tick the feed put in the store under the alert id, naming the row's symbol.
    const std::string alertId = alert.find("單筆成交") == 0 ? "AL000134.TW" : "AL000135.TW";
    bool named = false;
    for (int series : {kAlertSeriesFirst, kAlertSeriesSecond}) {
      std::vector<QuoteFields> ticks;
      CQuoteStore::GetTicks(alertId, series, ticks);
      for (const QuoteFields& tick : ticks) named = named || tick.at(kAlertTickFieldSymbol).text == id;
    }
    EXPECT_TRUE(named);
  }
}

}  // namespace
