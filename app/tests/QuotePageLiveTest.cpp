// A page file with a quote table opened in a real main frame while the simulated market trades: the quotes
// travel the program's own road (the data service posts, the data-service manager pulls and relays to the stock
// manager, which writes the store and relays to the panes), and the pane's visible price cells show the store's
// newest prices. A picture of the page is written for a look by eye.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/DemoUserSetup.h"
#include "app/tests/DistFolder.h"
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
#include "platform/core/tests/TempDir.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneCues.h"
#include "quote/QuotePaneWnd.h"
#include "services/MgrHq.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLiveTradesPerSecond = 5000;
constexpr int kLiveWaitMs = 10000;
constexpr int kLiveLastField = 48;
constexpr int kLiveNameField = 2;
constexpr int kLiveBidField = 49;
constexpr int kLiveAskField = 50;
constexpr int kLiveChangeField = 78;
constexpr int kLiveExchange = 1;
constexpr int kLiveColorResource = 141;  // the demo list's exchange

class QuotePageLiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareDemoUserFolder(dir_.path(), "QUOTELIVE");
    if (HasFatalFailure()) return;
    // The colour schemes the main frame draws its panes with.
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(kLiveColorResource));
    RegisterPageViewClasses();
    ASSERT_TRUE(CQuotePaneWnd::Register());
    if (g_pSysParam != nullptr) g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");

    // The market and the data service, on a clock the test drives.
    HQTestReset(7);
    HQServerOK();
    HQTestSetRate(kLiveTradesPerSecond);
    CQuoteStore::Clear();

    // The stock manager with the demo user's lists and column sets, feeding the store from the market.
    ASSERT_TRUE(stockMgr_.CreateHidden("QuoteLiveStockMgr"));
    g_pStockMgr = &stockMgr_;
    ASSERT_TRUE(stockMgr_.Init((fs::path(dir_.path()) / "User" / "Data").string()));
    stockMgr_.SetMarketFeed(TRUE);

    ASSERT_TRUE(hqParent_.CreateHidden("QuoteLiveFrameMgr"));
    ASSERT_TRUE(hq_.InitPos(&hqParent_));
    const HWND relay = stockMgr_.GetSafeHwnd();
    hq_.SetRelayTargets([relay] { return std::vector<HWND>{relay}; });
    HQRTConnectInfo info;
    info.pushServer = "rt.demo.local";
    ASSERT_TRUE(HQRTConnect(info));
    ASSERT_TRUE(LoadMarketSymbols(stockMgr_));

    // Name cells read the stock manager's symbol table, as the frame manager wires it at start-up.
    SetColorSymbolTableSource([this]() -> const CSymbolTableMgr* { return stockMgr_.GetSymbolTableMgr(); });
    CStockkeyPoolMgr::SetQuoteService(MarketQuoteService());
    MainFrameServices services = LoggedInFrameServices();
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
  }
  void TearDown() override {
    SetModalResponderRequired(false);
    SetMainFrameServices({});
    CStockkeyPoolMgr::SetQuoteService({});
    SetColorSymbolTableSource(nullptr);
    hqParent_.DestroyWindow();
    g_pStockMgr = nullptr;
    stockMgr_.DestroyWindow();
    CQuoteStore::Clear();
    HQTestReset(1);
    ReleaseDemoUserFolder();
  }

  // Writes a page file of one frame holding a quote table of two grids side by side over the demo user's list.
  fs::path WriteQuotePage() {
    CMultiPageData pageSet;
    auto page = std::make_unique<CPageData>();
    page->SetName("Quotes");
    page->SetSize(CSize(1000, 1000));
    auto pane = std::make_unique<CPaneData>();
    pane->ResetAll();
    pane->SetModeNo(PM_QUOTE);
    pane->SetRect(CRect(0, 0, 1000, 1000));
    auto* quote = dynamic_cast<CQuoteModeData*>(pane->GetModeData(PM_QUOTE));
    EXPECT_NE(quote, nullptr);
    if (quote == nullptr) return {};
    quote->SetInit(1);
    quote->SetListID(CListID(kListUser, "DEMO1"));
    quote->SetTitleListID("DEMOQ");
    quote->SetRow(1);
    quote->SetColumn(2);
    page->InsertFrame(std::move(pane));
    page->GetFrame(0)->SetActive(0);
    pageSet.InsertPage(-1, std::move(page));
    std::string text;
    EXPECT_TRUE(CkvDoc::WritePageSetText(pageSet, text));
    const fs::path file = fs::path(dir_.path()) / "User" / "Page" / "Quotes.kvp";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  // Lets the market trade for a simulated second and delivers every notification it raised.
  void TradeOneSecond() {
    ASSERT_GT(HQTestAdvance(1000), 0);
    ASSERT_TRUE(PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kLiveWaitMs));
  }

  // The name, bid, ask and change cells of a symbol row show what the store holds for the symbol.
  static void ExpectQuoteColumns(CQuoteGrid& grid, int line, const std::string& id, const QuoteSymbol& stored) {
    for (int c = 0; c < grid.GetColumnCount(); ++c) {
      const int field = grid.GetColumnField(c);
      const auto value = stored.fields.find(field);
      const std::string drawn = grid.GetCellText(line, c);
      if (field == kLiveNameField) {
        ASSERT_NE(value, stored.fields.end());
        EXPECT_EQ(drawn, value->second.text) << "the name column shows the symbol's name";
        EXPECT_NE(drawn, id);
      } else if (field == kLiveBidField || field == kLiveAskField) {
        ASSERT_NE(value, stored.fields.end()) << field;
        EXPECT_EQ(drawn, value->second.text) << "field " << field;
        CGridColumn info;
        ASSERT_TRUE(grid.GetColumnInfo(c, &info));
        EXPECT_EQ(info.title, field == kLiveBidField ? "買進" : "賣出") << "the feed's bid and ask, titled so";
      } else if (field == kLiveChangeField) {
        EXPECT_FALSE(drawn.empty() || drawn == "--") << "the change column";
      }
    }
  }

  TempDir dir_;
  CStockMgr stockMgr_;
  CWnd hqParent_;
  CMgrHq hq_;
};

TEST_F(QuotePageLiveTest, APageFileWithAQuoteTableShowsTheStoresNewestPricesWhileTheMarketTrades) {
  const fs::path file = WriteQuotePage();
  ASSERT_FALSE(file.empty());
  CMainFrame* frame = ShowTestMainFrame(new CMainFrame(), 1, "Software\\Veska\\Terminal\\QUOTELIVE\\1");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->OpenPageURL("page://" + file.string()), nullptr);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), 1);
  auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "mode 4 opens the quote table";
  ASSERT_EQ(pane->GetGridCount(), 2);
  // The pane frame lays its tabs out on a posted command.
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetRowsPerGrid() > 0; }, kLiveWaitMs));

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
  ASSERT_TRUE(HQAddExchange(kLiveExchange));
  ASSERT_NE(pane->GetQuoteDataBuffer(), nullptr) << "the visible rows have a quote buffer";

  // Several seconds of trading; after each, the price cell every grid draws for a visible symbol row holds the
  // store's newest last price.
  std::map<std::string, std::string> firstSeen;
  int changed = 0;
  int checked = 0;
  int marked = 0;
  for (int second = 0; second < 5; ++second) {
    TradeOneSecond();
    if (HasFatalFailure()) return;
    for (int g = 0; g < pane->GetGridCount(); ++g) {
      CQuoteGrid* grid = pane->GetGrid(g);
      int priceColumn = -1;
      for (int c = 0; c < grid->GetColumnCount(); ++c)
        if (grid->GetColumnField(c) == kLiveLastField) priceColumn = c;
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
        const auto last = stored->fields.find(kLiveLastField);
        ASSERT_NE(last, stored->fields.end());
        ASSERT_TRUE(last->second.hasText);
        const std::string drawn = grid->GetCellText(line, priceColumn);
        if (pane->GetQuoteDataBuffer()->GetFieldFlag(row.entry, kLiveLastField) == 1) ++marked;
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

  for (int g = 0; g < pane->GetGridCount(); ++g) pane->GetGrid(g)->UpdateWindow();
  const std::string png = (fs::path(dir_.path()) / "quote-page.png").string();
  ASSERT_TRUE(frame->WriteScreenshot(png));
  EXPECT_GT(fs::file_size(png), 0u);
  fs::copy_file(png, fs::current_path() / "quote-page.png", fs::copy_options::overwrite_existing);
  frame->DestroyWindow();
}

TEST_F(QuotePageLiveTest, TheDemosPage501IsAQuoteTableOverTheListWithHeadings) {
  ASSERT_TRUE(CPageNoList::Load((fs::path(dir_.path()) / "User" / "Data").string()));
  std::string address;
  std::string name;
  ASSERT_TRUE(CPageNoList::Get(501, address, name));
  const std::string macro = "[VESKA.INSTALLFOLDER]";
  const size_t at = address.find(macro);
  ASSERT_NE(at, std::string::npos) << address;
  address.replace(at, macro.size(), dir_.path());
  CMainFrame* frame = ShowTestMainFrame(new CMainFrame(), 1, "Software\\Veska\\Terminal\\QUOTELIVE\\1");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->OpenPageURL(address), nullptr) << address;
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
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
  frame->DestroyWindow();
}

// The alert texts' clock stands still, so that no minute turns while the market trades.
std::int64_t LiveAlertClock() { return 1797505170; }

TEST_F(QuotePageLiveTest, TheMarketsAlertTicksReachTheAlertColumnThroughTheFeed) {
  const fs::path file = WriteQuotePage();
  ASSERT_FALSE(file.empty());
  CQuotePaneCues::SetDefaultClock(&LiveAlertClock);
  CMainFrame* frame = ShowTestMainFrame(new CMainFrame(), 1, "Software\\Veska\\Terminal\\QUOTELIVE\\1");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->OpenPageURL("page://" + file.string()), nullptr);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetRowsPerGrid() > 0; }, kLiveWaitMs));
  // The alert column over Taiwan's rise and large-trade alerts, every alert above a threshold of 0.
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
  ASSERT_TRUE(HQAddExchange(kLiveExchange));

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
    EXPECT_TRUE(alert == "漲幅超過0%" + label || alert == "單筆成交超過0萬股" + label);
    // The text came from an alert tick the feed put in the store under the alert id, naming the row's symbol.
    const std::string alertId = alert.find("漲幅") == 0 ? "AL000134.TW" : "AL000135.TW";
    bool named = false;
    for (int series : {kAlertSeriesFirst, kAlertSeriesSecond}) {
      std::vector<QuoteFields> ticks;
      CQuoteStore::GetTicks(alertId, series, ticks);
      for (const QuoteFields& tick : ticks) named = named || tick.at(kQuoteFieldAlertSymbol).text == id;
    }
    EXPECT_TRUE(named);
  }
  frame->DestroyWindow();
  CQuotePaneCues::SetDefaultClock(nullptr);
}

}  // namespace
