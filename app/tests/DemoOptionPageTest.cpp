// The demo's option pages (506, and 514 in the spread view) in the program's own main frame: the option chain pane over the index options
// builds their chain from the simulated market (the weekly pages before the monthly page of their month), opens
// on the monthly page centred on the spot's at-the-money strike, subscribes the shown contracts as one quote
// list and shows the store's quotes; in the arbitrage layout a row's conversion value is the month futures' bid
// less the synthetic futures bought; the spread view lists the month's spreads and trades one. Pictures for a
// person to look at: option-view1.png (the chain), option-view2.png (the calls alone), option-arbitrage.png (the
// arbitrage layout), option-spread-grid.png (the spread view).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/QuoteDataBuf.h"
#include "ext/base/RcFile.h"
#include "ext/excel/ExcelAp.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeBarConstants.h"
#include "frame/MainFrame.h"
#include "pages/model/PageModelConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/IconButton.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ScreenDC.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPixels.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "quote/QuoteConstants.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptSpreadQuoteGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"
#include "quote/option/ShiftArrowButton.h"
#include "market/MarketConstants.h"
#include "ta/objects/tests/PixelCount.h"
#include "market/panes/CallQuotePaneWnd.h"
#include "tick/TickModeData.h"
#include "market/panes/OptCallPutContractWnd.h"
#include "tick/TickPaneWnd.h"
#include "sim/broker/SimBroker.h"
#include "trade/KvtView.h"
#include "trade/buckets/KvtBucketWnd.h"
#include "trade/buckets/VierEvoruFolder.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/VierEvoruM.h"
#include "testsupport/TradeForm.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The page's contracts are quoted as the live market trades the index, which on a loaded machine (the whole
// suite in one process) has taken over 13 s: the waits end as soon as the quotes are there.
constexpr int kOptionPageWaitMs = 30000;
constexpr const char* kProduct = "TXO.TF";

class DemoOptionPageTest : public DemoPageFixture {
 protected:
  // The demo's option pages turn their pages by themselves; a test of the rows of a still page switches the
  // paging off (HoldStill).
  static COptionPaneWnd* OpenPagingOptionPage(CMainFrame* frame, const char* number = "506") {
    frame->MoveWindow(20, 20, 1100, 720);
    CNUXSymbolComboBox* box = frame->GetSymbolBox();
    if (box == nullptr) return nullptr;
    box->SetEditText(number);
    box->PressKey(VK_RETURN);
    auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
    if (page == nullptr || page->GetPaneFrameCount() != 1) return nullptr;
    return dynamic_cast<COptionPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  }
  COptionPaneWnd* OpenOptionPage(CMainFrame* frame, const char* number = "506") {
    COptionPaneWnd* pane = OpenPagingOptionPage(frame, number);
    if (pane != nullptr) HoldStill(pane);
    return pane;
  }
  // Paging off, and the chain's page shown again, which centres it on the money as a page opened still is.
  static void HoldStill(COptionPaneWnd* pane) {
    ChangeSettings(pane, [](COptionModeData& data) { data.SetCycleMode(0); });
    CKVCustomizeComboBox* pages = pane->GetPageSelector();
    if (pane->GetViewType() == option::kViewSpread || pages == nullptr || pages->GetCount() < 2) return;
    const int shown = pages->GetCurSel();
    pane->SelectPage(shown == 0 ? 1 : 0);
    pane->SelectPage(shown);
  }
  void Picture(CMainFrame* frame, COptionPaneWnd* pane, const char* name) {
    pane->UpdateWindow();
    const fs::path png = PictureFolder() / name;
    ASSERT_TRUE(frame->WriteScreenshot(png.string()));
    EXPECT_GT(fs::file_size(png), 0u);
  }
  // The pane once its centred page is on show and every shown contract is quoted; null when it never is.
  COptionPaneWnd* OpenQuotedOptionPage(CMainFrame* frame) {
    COptionPaneWnd* pane = OpenOptionPage(frame);
    if (pane == nullptr) return nullptr;
    const bool quoted = PumpMessagesUntil(
        [pane] {
          if (pane->GetShownPage() == nullptr || pane->GetAtTheMoneyRow() < 0 || pane->GetVisibleIDs().empty())
            return false;
          for (const std::string& id : pane->GetVisibleIDs()) {
            CStockKey* key = pane->GetQuoteKeyPool().FindPoolStockKey(id);
            std::string ask;
            if (key == nullptr) return false;
            key->GetFieldString(kFieldAsk, ask, 0);
            if (std::atof(ask.c_str()) <= 0) return false;
          }
          return true;
        },
        kOptionPageWaitMs);
    return quoted ? pane : nullptr;
  }
  // The grid column that shows a column id; -1 when none does.
  static int ColumnOf(COptionPaneWnd* pane, UINT id) {
    const std::vector<UINT>& ids = pane->GetColumnIDs();
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
  }
  // A double click in the middle of a grid's cell, as the mouse gives it.
  static void DoubleClickCell(COptGrid* grid, int row, int column) {
    CRect cell;
    ASSERT_TRUE(grid->GetCellRect(row, column, &cell)) << "row " << row << " column " << column;
    const CPoint point = cell.CenterPoint();
    grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  }
  // A click on a grid's column header, as the mouse gives it.
  static void ClickHeader(COptGrid* grid, int column) {
    CRect header;
    ASSERT_TRUE(grid->GetColumnRect(column, &header)) << "column " << column;
    const CPoint point = header.CenterPoint();
    grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }
  // The settings as the settings sheet hands them over: a changed copy.
  static void ChangeSettings(COptionPaneWnd* pane, const std::function<void(COptionModeData&)>& change) {
    COptionModeData copy(*pane->GetOptionModeData());
    change(copy);
    pane->OnModeDataChanged(&copy);
  }
  // The arbitrage layout on show with the row's conversion value worked out and the multiplier table the trade's
  // quantities come from at the row's call; false when either never comes.
  static bool ShowConversion(COptionPaneWnd* pane, int row, CStockKey* call) {
    ChangeSettings(pane, [](COptionModeData& data) { data.SetShowArbitrage(1); });
    return PumpMessagesUntil(
               [pane, row] {
                 const auto found = pane->GetArbitrageValues().find({row, option::kArbitrageConversion});
                 return found != pane->GetArbitrageValues().end() && found->second != option::kMissingArbitrage;
               },
               kOptionPageWaitMs) &&
           PumpMessagesUntil([call] { return !call->GetInfoArray(kInfoMultipliers).empty(); }, kOptionPageWaitMs);
  }
};

double Number(CStockKey* key, int field) {
  std::string text;
  key->GetFieldString(field, text, 0);
  return text.empty() ? -1 : std::atof(text.c_str());
}

TEST_F(DemoOptionPageTest, Page506ShowsTheIndexOptionsChainCentredOnTheMoney) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr) << "start-up registers the option chain pane for mode 6";
  ASSERT_EQ(pane->GetProductSymbol(), kProduct);
  // The pane's title names the product its row in the product table gives.
  EXPECT_EQ(pane->GetTitle(FALSE).rfind("臺指選擇權 ", 0), 0u) << pane->GetTitle(FALSE);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetShownPage() != nullptr && !pane->GetVisibleIDs().empty(); },
                                kOptionPageWaitMs));
  // The spot's first quote centres the page.
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetAtTheMoneyRow() >= 0; }, kOptionPageWaitMs));

  // The chain: three monthly pages and the near month's two weekly ones, each weekly before its month's page.
  const COptionChain& chain = pane->GetChain();
  std::vector<std::string> labels;
  for (const auto& page : chain.MonthPages()) labels.push_back(COptionChain::MonthPageLabel(*page));
  ASSERT_EQ(labels.size(), 5u);
  const std::string nearMonth = labels[2];
  EXPECT_EQ(labels[0], nearMonth + "W1");
  EXPECT_EQ(labels[1], nearMonth + "W2");
  // The page on show is the near month's monthly page, with a line per strike on both sides.
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  EXPECT_EQ(page->text, nearMonth);
  ASSERT_EQ(page->calls.size(), 21u);
  ASSERT_EQ(page->puts.size(), 21u);
  for (size_t i = 1; i < page->calls.size(); ++i)
    EXPECT_LT(std::atof(page->calls[i - 1]->strike.c_str()), std::atof(page->calls[i]->strike.c_str()));

  // Centred on the strike nearest the spot's last price, unless the page is too short to scroll.
  CStockKey* spot = pane->GetKeyPool().FindPoolStockKey(pane->GetSpotID());
  ASSERT_NE(spot, nullptr);
  // Before the index's first trade of the day its reference price stands for the last one.
  const double last = Number(spot, kFieldLast);
  const double price = last > 0 ? last : Number(spot, kFieldReference);
  ASSERT_GT(price, 0);
  const int money = pane->GetAtTheMoneyRow();
  ASSERT_GE(money, 0);
  for (const OptionContract* call : page->calls)
    EXPECT_LE(std::abs(std::atof(page->calls[static_cast<size_t>(money)]->strike.c_str()) - price),
              std::abs(std::atof(call->strike.c_str()) - price) + 1e-9);
  const int rows = pane->GetVisibleRows();
  ASSERT_GT(rows, 0);
  if (rows < 21) {
    EXPECT_EQ(page->topRow, COptionChain::CentredTopRow(21, rows, money));
  }

  // The shown contracts are one quote list, calls then puts, and the grids read the store's quotes.
  const std::vector<std::string>& shown = pane->GetVisibleIDs();
  std::string joined;
  for (const std::string& id : shown) joined += (joined.empty() ? "" : ",") + id;
  EXPECT_EQ(pane->GetQuoteKeyPool().GetQuoteListText(pane->GetQuoteListHandle()), joined);
  EXPECT_EQ(shown.size(), static_cast<size_t>(2 * std::min(rows, 21)));
  const OptionContract* call = page->calls[static_cast<size_t>(money)];
  CStockKey* callKey = pane->GetQuoteKeyPool().FindPoolStockKey(call->symbol);
  ASSERT_NE(callKey, nullptr);
  // The options are quoted from the index's first trade on.
  ASSERT_TRUE(PumpMessagesUntil([callKey] { return Number(callKey, kFieldAsk) > 0; }, kOptionPageWaitMs));
  CStockKey stored;
  ASSERT_TRUE(stored.Setup(call->symbol, 0, nullptr, std::string(), 1, 0));
  std::string shownAsk, storedAsk;
  callKey->GetFieldString(kFieldAsk, shownAsk, 0);
  stored.GetFieldString(kFieldAsk, storedAsk, 0);
  EXPECT_FALSE(shownAsk.empty());
  EXPECT_EQ(shownAsk, storedAsk);
  ASSERT_NE(pane->GetCallGrid(), nullptr);
  EXPECT_EQ(pane->GetCallGrid()->GetColumnCount(), 6);
  EXPECT_EQ(pane->GetPutGrid()->GetColumnCount(), 6);
  EXPECT_EQ(pane->GetCallGrid()->GetRowSymbol(money - page->topRow), call->symbol);
  // Every shown contract is quoted once the index trades.
  ASSERT_TRUE(PumpMessagesUntil(
      [pane] {
        for (const std::string& id : pane->GetVisibleIDs()) {
          CStockKey* key = pane->GetQuoteKeyPool().FindPoolStockKey(id);
          if (key == nullptr || Number(key, kFieldAsk) <= 0) return false;
        }
        return true;
      },
      kOptionPageWaitMs));
  Picture(frame, pane, "option-view1.png");

  // The arbitrage layout: the put grid carries the four arbitrage columns; a row's conversion is the month
  // futures' bid less the call's ask, plus the put's bid, less the strike.
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowArbitrage(1); });
  ASSERT_TRUE(pane->IsArbitrageLayout());
  EXPECT_EQ(pane->GetPutGrid()->GetColumnCount(), 10);
  EXPECT_EQ(pane->GetCallGrid()->GetColumnCount(), 6);
  page = pane->GetShownPage();
  CStockKey* futures = pane->GetKeyPool().FindPoolStockKey(pane->GetMonthFuturesID());
  ASSERT_NE(futures, nullptr) << pane->GetMonthFuturesID();
  // The month futures' book follows the index, and the arbitrage values its quotes.
  ASSERT_TRUE(PumpMessagesUntil([futures] { return Number(futures, kFieldBid) > 0; }, kOptionPageWaitMs));
  const int row = money;
  CStockKey* c = pane->GetQuoteKeyPool().FindPoolStockKey(page->calls[static_cast<size_t>(row)]->symbol);
  CStockKey* p = pane->GetQuoteKeyPool().FindPoolStockKey(page->puts[static_cast<size_t>(row)]->symbol);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(p, nullptr);
  const double strike = std::atof(page->calls[static_cast<size_t>(row)]->strike.c_str());
  const auto found = pane->GetArbitrageValues().find({row, option::kArbitrageConversion});
  ASSERT_NE(found, pane->GetArbitrageValues().end());
  EXPECT_NEAR(found->second,
              Number(futures, kFieldBid) -
                  (Number(c, kFieldAsk) - Number(p, kFieldBid) + strike),
              1e-6);
  Picture(frame, pane, "option-arbitrage.png");

  // The calls alone.
  ChangeSettings(pane, [](COptionModeData& data) {
    data.SetShowArbitrage(0);
    data.SetShowType(option::kViewCalls);
  });
  EXPECT_EQ(pane->GetViewType(), option::kViewCalls);
  EXPECT_FALSE(pane->GetPutGrid()->IsWindowVisible());
  EXPECT_TRUE(pane->GetCallGrid()->IsWindowVisible());
  Picture(frame, pane, "option-view2.png");
}

// In trade mode a double click on a call's ask hands that contract and its ask to the current trade pane: the
// order-entry bar's form shows them.
TEST_F(DemoOptionPageTest, ADoubleClickedAskFillsTheOrderFormWithThatContractAndPrice) {
  // The demo's start answered as a user does, counting the notice of the first arbitrage trade.
  int notices = 0;
  CMainFrame* frame = program_.StartLoggedIn([&notices](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox && request.text == LoadString(option::IDS_OPTION_ARBITRAGE_NOTICE))
      ++notices;
    return AnswerDemoStart(request);
  });
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  const int money = pane->GetAtTheMoneyRow();
  const int column = ColumnOf(pane, kFieldAsk);
  ASSERT_GE(column, 0) << "the chain shows the ask";
  const OptionContract* call = page->calls[static_cast<size_t>(money)];
  CStockKey* key = pane->GetQuoteKeyPool().FindPoolStockKey(call->symbol);
  ASSERT_NE(key, nullptr);
  std::string ask;
  key->GetFieldString(kFieldAsk, ask, 0);
  ASSERT_GT(std::atof(ask.c_str()), 0);
  DoubleClickCell(pane->GetCallGrid(), money - page->topRow, column);

  CTradePane* tradePane = CurrentTradePane(frame);
  ASSERT_NE(tradePane, nullptr);
  const COrder* form = CurrentTradeForm(frame);
  ASSERT_NE(form, nullptr) << "the current trade pane has an order-entry form";
  EXPECT_EQ(form->symbolId, call->symbol);
  EXPECT_DOUBLE_EQ(form->price, std::atof(ask.c_str()));
  EXPECT_TRUE(frame->GetTradePaneManager()->IsTradePaneShown(tradePane->GetID())) << "the order bar is shown";

  // A conversion cell of the arbitrage layout hands the frame the trade's orders (the call, the put and the
  // month futures; their legs are OptArbitrageOrdersTest's): the frame takes them.
  // The quantities come from the multiplier table the pane asked the market data for.
  ASSERT_TRUE(ShowConversion(pane, money, key));
  const int conversion = ColumnOf(pane, option::kArbitrageConversion);
  ASSERT_GE(conversion, 0);
  const int row = money - pane->GetShownPage()->topRow;
  EXPECT_TRUE(pane->GetPutGrid()->SendCellToTrade(row, conversion, TRUE));
  EXPECT_EQ(notices, 0) << "asking whether the frame takes the cell shows nothing";
  EXPECT_TRUE(pane->GetPutGrid()->SendCellToTrade(row, conversion, FALSE));
  EXPECT_EQ(notices, 1) << "the first arbitrage trade shows its notice";
  EXPECT_TRUE(pane->GetPutGrid()->SendCellToTrade(row, conversion, FALSE));
  EXPECT_EQ(notices, 1) << "once for the frame";
}

// Each price of a call and of a put double-clicked in the chain shows in the order bar's boxes: the contract in
// its symbol box, the clicked price in its price box.
TEST_F(DemoOptionPageTest, ADoubleClickedOptionPriceShowsInTheOrderBarsPriceBox) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  const int money = pane->GetAtTheMoneyRow();
  for (const bool calls : {true, false}) {
    const OptionContract* contract = (calls ? page->calls : page->puts)[static_cast<size_t>(money)];
    CStockKey* key = pane->GetQuoteKeyPool().FindPoolStockKey(contract->symbol);
    ASSERT_NE(key, nullptr);
    for (const int field : {kFieldBid, kFieldAsk, kFieldLast}) {
      SCOPED_TRACE(contract->symbol + " field " + std::to_string(field));
      const int column = ColumnOf(pane, static_cast<UINT>(field));
      ASSERT_GE(column, 0);
      // The quote changes only while messages are handled: this is the price the cell holds at the click.
      const double price = Number(key, field);
      ASSERT_GT(price, 0);
      DoubleClickCell(calls ? pane->GetCallGrid() : pane->GetPutGrid(), money - page->topRow, column);
      CTradePane* tradePane = CurrentTradePane(frame);
      ASSERT_NE(tradePane, nullptr);
      CTradeDlg* bar = tradePane->GetTradeBar()->GetActiveTradeDlgInterface();
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->GetDlgItemText(kTradeBarSymbolId), contract->symbol);
      const std::string shown = bar->GetDlgItemText(kTradeBarPriceId);
      EXPECT_FALSE(shown.empty());
      EXPECT_DOUBLE_EQ(std::atof(shown.c_str()), price) << shown;
    }
  }
}

// The order pane's market follows the symbol typed into it: after a double click in the chain it trades options
// with the futures account; a stock code typed as a person types it brings the securities form back with the
// securities accounts and the stock's quote, and the option's code typed again the options form.
TEST_F(DemoOptionPageTest, ACodeTypedIntoTheOrderPaneAfterAnOptionTakesTheFormToItsMarket) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const int money = pane->GetAtTheMoneyRow();
  const OptionContract* call = pane->GetShownPage()->calls[static_cast<size_t>(money)];
  DoubleClickCell(pane->GetCallGrid(), money - pane->GetShownPage()->topRow, ColumnOf(pane, kFieldAsk));
  CTradePane* tradePane = CurrentTradePane(frame);
  ASSERT_NE(tradePane, nullptr);
  CTradeBar* bar = tradePane->GetTradeBar();
  CTradeDlg* form = bar->GetActiveTradeDlgInterface();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->GetCurrentOrder()->dealType, kDealTypeOption);
  // The accounts the form's list shows: their ids.
  const auto listed = [form] {
    std::vector<std::string> ids;
    auto* accounts = form->GetDlgItemAs<CComboBox>(kTradeBarAccountId);
    for (int i = 0; accounts != nullptr && i < accounts->GetCount(); ++i) {
      const std::string text = accounts->GetLBText(i);
      ids.push_back(text.substr(0, text.find(' ')));
    }
    return ids;
  };
  const TradeServiceData* service = DealMgr()->GetTradeService(tradePane->GetTSID());
  ASSERT_NE(service, nullptr);
  const auto accountsOf = [service](int kind) {
    std::vector<std::string> ids;
    for (const AccInfo& account : service->accounts)
      if (account.kind == kind) ids.push_back(account.tradeId);
    return ids;
  };
  ASSERT_EQ(listed(), accountsOf(kAccountKindFutures));
  // Typed one character after the other, as a person types the code.
  const auto type = [form](const std::string& code) {
    auto* edit = form->GetDlgItemAs<CEdit>(kTradeBarSymbolId);
    ASSERT_NE(edit, nullptr);
    for (size_t length = 1; length <= code.size(); ++length) edit->TypeText(code.substr(0, length));
  };
  type("2303");
  EXPECT_EQ(form->GetCurrentOrder()->dealType, kDealTypeStock);
  EXPECT_EQ(bar->GetTrade(), kDealTypeStock);
  EXPECT_EQ(form->GetCurrentOrder()->symbolId, "2303.TW");
  EXPECT_EQ(form->GetDlgItemText(kTradeBarSymbolId), "2303") << "the code stays as typed";
  EXPECT_EQ(form->GetDlgItemText(kTradeBarMarketId), kTradeBarTextStock);
  EXPECT_EQ(listed(), accountsOf(kAccountKindStock));
  EXPECT_EQ(form->GetQuoteSymbol(), "2303.TW");
  EXPECT_EQ(form->GetQuoteText().find("查無商品"), std::string::npos) << form->GetQuoteText();

  const std::string code = call->symbol.substr(0, call->symbol.find('.'));
  type(code);
  EXPECT_EQ(form->GetCurrentOrder()->dealType, kDealTypeOption);
  EXPECT_EQ(form->GetCurrentOrder()->symbolId, call->symbol);
  EXPECT_EQ(form->GetDlgItemText(kTradeBarMarketId), kTradeBarTextOption);
  EXPECT_EQ(listed(), accountsOf(kAccountKindFutures));
}

// Header clicks on the calls' ask sort the whole page by it, descending, then ascending (contracts without an
// ask last both ways, each call staying beside its put), and the third click puts the strike order back.
TEST_F(DemoOptionPageTest, HeaderClicksSortByAColumnAndTheThirdRestoresTheStrikeOrder) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const std::vector<OptionContract*> strikeOrder = pane->GetShownPage()->calls;
  const int column = ColumnOf(pane, kFieldAsk);
  ASSERT_GE(column, 0);
  // The ask of each call row as the sort saw it (the messages that change quotes are not handled meanwhile);
  // -1 for a row without one.
  const auto asks = [pane] {
    std::vector<int> values;
    for (const OptionContract* call : pane->GetShownPage()->calls) {
      CStockKey* key = call->index >= 0 ? pane->GetQuoteKeyPool().FindPoolStockKey(call->symbol) : nullptr;
      const int value = key != nullptr ? key->GetField(kFieldAsk) : kMissingInt;
      values.push_back(value == kMissingInt || value == 0 ? -1 : value);
    }
    return values;
  };
  const auto pairedByStrike = [pane] {
    const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
    if (page->calls.size() != page->puts.size()) return false;
    for (size_t i = 0; i < page->calls.size(); ++i)
      if (page->calls[i]->strike != page->puts[i]->strike) return false;
    return true;
  };
  const struct {
    int order;
    bool descending;
  } clicks[] = {{option::kSortDescending, true}, {option::kSortAscending, false}};
  for (const auto& click : clicks) {
    ClickHeader(pane->GetCallGrid(), column);
    EXPECT_EQ(pane->GetSortOrder(), click.order);
    EXPECT_EQ(pane->GetSortSide(), 1) << "the call side";
    EXPECT_EQ(pane->GetSortColumn(), kFieldAsk);
    EXPECT_EQ(pane->GetSortMark().column, column);
    EXPECT_EQ(pane->GetSortMark().gridId, option::kCallGridId);
    const std::vector<int> values = asks();
    ASSERT_EQ(values.size(), strikeOrder.size());
    bool missingSeen = false;
    for (size_t i = 0; i < values.size(); ++i) {
      if (values[i] < 0) {
        missingSeen = true;
        continue;
      }
      EXPECT_FALSE(missingSeen) << "a row without an ask before one with an ask at " << i;
      if (i > 0 && values[i - 1] >= 0) {
        if (click.descending) EXPECT_GE(values[i - 1], values[i]) << i;
        else EXPECT_LE(values[i - 1], values[i]) << i;
      }
    }
    EXPECT_NE(values.front(), values.back()) << "the asks differ along the strikes";
    EXPECT_TRUE(pairedByStrike());
  }
  ClickHeader(pane->GetCallGrid(), column);
  EXPECT_EQ(pane->GetSortOrder(), option::kSortNone);
  EXPECT_EQ(pane->GetSortMark().column, -1);
  EXPECT_EQ(pane->GetShownPage()->calls, strikeOrder);
  EXPECT_TRUE(pairedByStrike());
  // The sort is saved with the page's settings.
  EXPECT_EQ(pane->GetOptionModeData()->GetAscending(), option::kSortNone);
}

// The single-side views carry a side switch over their caption: in the calls' view 1276 offers the puts, in the
// puts' view 1277 the calls; choosing the side on show changes nothing.
TEST_F(DemoOptionPageTest, TheSideSwitchOfASingleSideViewShowsTheOtherSide) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  CKVCustomizeComboBox* calls = pane->GetSideSelector(option::kCallSideSelectorId);
  CKVCustomizeComboBox* puts = pane->GetSideSelector(option::kPutSideSelectorId);
  ASSERT_NE(calls, nullptr);
  ASSERT_NE(puts, nullptr);
  EXPECT_FALSE(calls->IsWindowVisible()) << "the chain view has no side switch";
  EXPECT_FALSE(puts->IsWindowVisible());
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowType(option::kViewCalls); });
  ASSERT_EQ(pane->GetViewType(), option::kViewCalls);
  EXPECT_TRUE(calls->IsWindowVisible());
  EXPECT_FALSE(puts->IsWindowVisible());
  ASSERT_EQ(calls->GetCount(), 2);
  EXPECT_EQ(calls->GetItemData(0), option::IDS_OPTION_CALL);
  EXPECT_EQ(calls->GetItemData(1), option::IDS_OPTION_PUT);

  const struct {
    CKVCustomizeComboBox* box;
    int item;
    int view;
  } steps[] = {
      {calls, 0, option::kViewCalls},  // the side on show
      {calls, 1, option::kViewPuts},
      {puts, 0, option::kViewPuts},
      {puts, 1, option::kViewCalls},
  };
  for (const auto& step : steps) {
    step.box->SelectAsUser(step.item);
    ASSERT_EQ(pane->GetViewType(), step.view) << "item " << step.item;
    EXPECT_EQ(pane->GetOptionModeData()->GetShowType(), step.view);
    EXPECT_EQ(step.box->GetCurSel(), 0) << "the switch shows the side on show";
    const bool callsShown = step.view == option::kViewCalls;
    EXPECT_EQ(calls->IsWindowVisible() != FALSE, callsShown);
    EXPECT_EQ(puts->IsWindowVisible() != FALSE, !callsShown);
    EXPECT_EQ(pane->GetCallGrid()->IsWindowVisible() != FALSE, callsShown);
    EXPECT_EQ(pane->GetPutGrid()->IsWindowVisible() != FALSE, !callsShown);
    // Only the side on show is subscribed.
    const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
    const std::vector<OptionContract*>& side = callsShown ? page->calls : page->puts;
    ASSERT_FALSE(pane->GetVisibleIDs().empty());
    for (const std::string& id : pane->GetVisibleIDs())
      EXPECT_TRUE(std::any_of(side.begin(), side.end(), [&id](const OptionContract* c) { return c->symbol == id; }))
          << id;
    if (step.view == option::kViewPuts && step.box == calls) Picture(frame, pane, "option-view3.png");
  }
}

// A chain by strike turned over (field type 2): the grids' rows are the quote fields, named in the strip, and
// their columns the strike's contracts, one per month or weekly series and titled by it; the
// whole page is subscribed and a header click selects rather than sorts.
TEST_F(DemoOptionPageTest, ATurnedOverStrikePageShowsTheFieldsAsRowsAndTheMonthsAsColumns) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ChangeSettings(pane, [](COptionModeData& data) {
    data.SetType(option::kChainByStrike);
    data.SetFieldType(option::kTurnedOverType);
  });
  ASSERT_TRUE(pane->IsTransposed());
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(pane->GetChain().StrikePages().empty());
  EXPECT_EQ(page->text, pane->GetChain().StrikePages().front()->strike);
  ASSERT_EQ(page->calls.size(), 5u) << "the strike's three months and the near month's two weeklies";
  EXPECT_EQ(pane->GetRowCount(), static_cast<int>(pane->GetColumnIDs().size())) << "a row per field";
  for (COptGrid* grid : {pane->GetCallGrid(), pane->GetPutGrid()}) {
    ASSERT_EQ(grid->GetColumnCount(), 5);
    const std::vector<OptionContract*>& side = grid == pane->GetCallGrid() ? page->calls : page->puts;
    for (int c = 0; c < 5; ++c) {
      CGridColumn column;
      ASSERT_TRUE(grid->GetColumnInfo(c, &column));
      EXPECT_EQ(column.title, COptionChain::ContractMonthLabel(*side[static_cast<size_t>(c)])) << c;
      // Every cell of a column is that contract's.
      for (int r = 0; r < pane->GetRowCount(); ++r)
        EXPECT_EQ(grid->GetCellSymbol(r, c), side[static_cast<size_t>(c)]->symbol) << r << " " << c;
    }
  }
  std::set<std::string> months;
  for (const OptionContract* call : page->calls) months.insert(COptionChain::ContractMonthLabel(*call));
  EXPECT_EQ(months.size(), page->calls.size()) << "each column is another month or series";
  size_t contracts = 0;
  for (const auto* side : {&page->calls, &page->puts})
    for (const OptionContract* record : *side) contracts += record->index >= 0 ? 1 : 0;
  EXPECT_EQ(pane->GetVisibleIDs().size(), contracts) << "the whole page is subscribed";
  ClickHeader(pane->GetCallGrid(), 0);
  EXPECT_EQ(pane->GetSortOrder(), option::kSortNone);
  // The quotes arrive in the turned-over cells.
  ASSERT_TRUE(PumpMessagesUntil(
      [pane, page] {
        CStockKey* key = pane->GetQuoteKeyPool().FindPoolStockKey(page->calls[2]->symbol);
        return key != nullptr && Number(key, kFieldAsk) > 0;
      },
      kOptionPageWaitMs));
  Picture(frame, pane, "option-transposed.png");
}

// A hidden pane holds no key and subscribes nothing; shown again it takes its keys back without building the
// pages anew.
TEST_F(DemoOptionPageTest, AnInactivePaneHoldsNoKeysAndGetsThemBackWithItsPages) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetShownPage() != nullptr && !pane->GetVisibleIDs().empty(); },
                                kOptionPageWaitMs));
  const OptionMonthPage* firstPage = pane->GetChain().MonthPages().front().get();
  pane->ActivateData(FALSE);
  EXPECT_EQ(pane->GetKeyPool().GetCount(), 0);
  EXPECT_EQ(pane->GetQuoteKeyPool().GetQuoteListText(pane->GetQuoteListHandle()), "");
  pane->ActivateData(TRUE);
  EXPECT_NE(pane->GetKeyPool().FindPoolStockKey(kProduct), nullptr);
  EXPECT_NE(pane->GetKeyPool().FindPoolStockKey(pane->GetSpotID()), nullptr);
  EXPECT_FALSE(pane->GetQuoteKeyPool().GetQuoteListText(pane->GetQuoteListHandle()).empty());
  EXPECT_EQ(pane->GetChain().MonthPages().front().get(), firstPage) << "the pages were not built again";
}

}  // namespace

TEST_F(DemoOptionPageTest, TheSpreadViewListsTheMonthsSpreadsAndTradesTheirPrice) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowType(option::kViewSpread); });
  ASSERT_EQ(pane->GetViewType(), option::kViewSpread);
  COptSpreadQuoteGrid* grid = pane->GetSpreadGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->IsWindowVisible());
  EXPECT_FALSE(pane->GetCallGrid()->IsWindowVisible());
  EXPECT_FALSE(pane->GetPutGrid()->IsWindowVisible());
  for (UINT id : {option::kStrikeGapSelectorId, option::kSpreadPageSelectorId})
    EXPECT_TRUE(pane->GetSpreadSelector(id)->IsWindowVisible()) << id;
  for (UINT id : {option::kRadioCalls, option::kRadioPuts, option::kRadioBull, option::kRadioBear})
    EXPECT_TRUE(pane->GetSpreadRadio(id)->IsWindowVisible()) << id;
  // Two header rows: the legs' groups above, the hosted page selector among them showing the page on show.
  EXPECT_EQ(grid->GetHeaderLevels(), 2);
  ASSERT_EQ(grid->GetHeaderGroups().size(), 3u);
  CKVCustomizeComboBox* pages = pane->GetSpreadSelector(option::kSpreadPageSelectorId);
  EXPECT_EQ(pages->GetLBText(pages->GetCurSel()), pane->GetShownPage()->text);

  // Bull calls at gap 1: each call with the next strike's; the price cell is B's bid less A's ask.
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  const std::vector<SpreadRow>& rows = pane->GetSpreadRows();
  ASSERT_EQ(rows.size(), page->calls.size() - 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].legs[0], page->calls[i]->symbol);
    EXPECT_EQ(rows[i].legs[1], page->calls[i + 1]->symbol);
  }
  const int priceColumn = 5;
  ASSERT_TRUE(PumpMessagesUntil(
      [grid, priceColumn] {
        return !grid->GetRows().empty() && grid->GetRows()[0].cells.size() == 12 &&
               grid->GetRows()[0].cells[priceColumn].text != "--" && !grid->GetRows()[0].cells[priceColumn].text.empty();
      },
      kOptionPageWaitMs));
  const SpreadRow& first = grid->GetRows()[0];
  CStockKey* a = pane->GetQuoteKeyPool().FindPoolStockKey(first.legs[0]);
  CStockKey* b = pane->GetQuoteKeyPool().FindPoolStockKey(first.legs[1]);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  const double entry = Number(b, kFieldBid) - Number(a, kFieldAsk);
  EXPECT_NEAR(std::atof(first.cells[priceColumn].text.c_str()), entry, 0.005) << first.cells[priceColumn].text;
  EXPECT_EQ(first.cells[8].text, first.legs[2]) << "the bought leg's strike";
  EXPECT_EQ(first.cells[9].text, first.legs[3]) << "the sold leg's strike";
  Picture(frame, pane, "option-spread-grid.png");

  // A double click on the price hands the trade bar the two legs, A bought and B sold, at the negated price.
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(0, priceColumn, &cell));
  const std::string price = grid->GetRows()[0].cells[priceColumn].text;
  grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  const COrder* form = CurrentTradeForm(frame);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->symbolId, first.legs[0]);
  EXPECT_EQ(form->symbolId2, first.legs[1]);
  EXPECT_EQ(form->side, kOrderSideBuy);
  EXPECT_EQ(form->side2, kOrderSideSell);
  EXPECT_DOUBLE_EQ(form->price, -std::atof(price.c_str()));

  // A gap of 3 pairs each strike with the third after it; the put radio lists the puts.
  pane->GetSpreadSelector(option::kStrikeGapSelectorId)->SelectAsUser(2);
  ASSERT_EQ(pane->GetSpreadRows().size(), page->calls.size() - 3);
  EXPECT_EQ(pane->GetSpreadRows()[0].legs[1], page->calls[3]->symbol);
  EXPECT_EQ(pane->GetOptionModeData()->GetPriceGapInfo(), "3");
  pane->GetSpreadRadio(option::kRadioPuts)->Click();
  EXPECT_EQ(pane->GetSpreadQuoteType(), option::kSpreadBullPut);
  EXPECT_EQ(pane->GetSpreadRadio(option::kRadioCalls)->GetCheck(), static_cast<UINT>(BST_UNCHECKED));
  ASSERT_FALSE(pane->GetSpreadRows().empty());
  EXPECT_EQ(pane->GetSpreadRows()[0].legs[0], page->puts[0]->symbol);
  EXPECT_EQ(pane->GetSpreadRows()[0].legs[1], page->puts[3]->symbol);

  // Back to the chain: the spread view's controls go.
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowType(option::kViewChain); });
  EXPECT_FALSE(grid->IsWindowVisible());
  EXPECT_FALSE(pane->GetSpreadSelector(option::kStrikeGapSelectorId)->IsWindowVisible());
  EXPECT_TRUE(pane->GetCallGrid()->IsWindowVisible());
}

// Page 514 opens the index options straight in the spread view: the month's bull call spreads at a gap of one
// strike, priced from the legs' live quotes.
TEST_F(DemoOptionPageTest, Page514OpensTheIndexOptionsInTheSpreadView) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame, "514");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetProductSymbol(), kProduct);
  ASSERT_EQ(pane->GetViewType(), option::kViewSpread);
  COptSpreadQuoteGrid* grid = pane->GetSpreadGrid();
  ASSERT_NE(grid, nullptr);
  const int priceColumn = 5;
  // A spread is priced when its legs are quoted: the rows below the grid's view are not asked for, and a far call
  // out of the money may have no bid yet.
  const auto legsQuoted = [pane](const SpreadRow& row) {
    CStockKey* a = pane->GetQuoteKeyPool().FindPoolStockKey(row.legs[0]);
    CStockKey* b = pane->GetQuoteKeyPool().FindPoolStockKey(row.legs[1]);
    return a != nullptr && b != nullptr && Number(a, kFieldAsk) > 0 && Number(b, kFieldBid) > 0;
  };
  ASSERT_TRUE(PumpMessagesUntil(
      [pane, grid, priceColumn, &legsQuoted] {
        const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
        if (page == nullptr || page->calls.size() < 2 || grid->GetRows().empty()) return false;
        size_t priced = 0;
        for (const SpreadRow& row : grid->GetRows()) {
          if (row.cells.size() != 12) return false;
          const bool shown = !row.cells[priceColumn].text.empty() && row.cells[priceColumn].text != "--";
          if (shown != legsQuoted(row)) return false;
          priced += shown ? 1 : 0;
        }
        return priced * 2 >= grid->GetRows().size();
      },
      kOptionPageWaitMs))
      << "every spread row is priced: " << [&] {
           std::string rows;
           for (const SpreadRow& row : grid->GetRows())
             rows += row.legs[0] + "/" + row.legs[1] + "=" + (row.cells.size() > priceColumn ? row.cells[priceColumn].text : "?") + " ";
           return rows;
         }();
  EXPECT_TRUE(grid->IsWindowVisible());
  EXPECT_FALSE(pane->GetCallGrid()->IsWindowVisible());
  EXPECT_FALSE(pane->GetPutGrid()->IsWindowVisible());
  for (UINT id : {option::kStrikeGapSelectorId, option::kSpreadPageSelectorId})
    EXPECT_TRUE(pane->GetSpreadSelector(id)->IsWindowVisible()) << id;
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  ASSERT_EQ(grid->GetRows().size(), page->calls.size() - 1);
  EXPECT_EQ(pane->GetSpreadQuoteType(), option::kSpreadBullCall);
  for (size_t i = 0; i < grid->GetRows().size(); ++i) {
    const SpreadRow& row = grid->GetRows()[i];
    EXPECT_EQ(row.legs[0], page->calls[i]->symbol);
    EXPECT_EQ(row.legs[1], page->calls[i + 1]->symbol);
    if (!legsQuoted(row)) {
      // No price: blank before its first computation, "--" once computed from a leg without a quote.
      const std::string& text = row.cells[priceColumn].text;
      EXPECT_TRUE(text.empty() || text == "--") << row.legs[0] << " " << row.legs[1] << " " << text;
      continue;
    }
    CStockKey* a = pane->GetQuoteKeyPool().FindPoolStockKey(row.legs[0]);
    CStockKey* b = pane->GetQuoteKeyPool().FindPoolStockKey(row.legs[1]);
    EXPECT_NEAR(std::atof(row.cells[priceColumn].text.c_str()), Number(b, kFieldBid) - Number(a, kFieldAsk), 0.005)
        << row.legs[0] << " " << row.legs[1];
  }
  Picture(frame, pane, "option-spread-page.png");
}

// The title names the product only when the product table lists it: a hidden product's pane shows the mode's
// title alone.
TEST_F(DemoOptionPageTest, TheTitleNamesOnlyAListedProduct) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const std::string listed = pane->GetTitle(FALSE);
  const std::string name = "臺指選擇權 ";
  ASSERT_EQ(listed.rfind(name, 0), 0u) << listed;
  const std::string mode = listed.substr(name.size());
  struct Row {
    const char* symbol;
    std::string title;
  };
  const Row kRows[] = {{"TEO.TF", mode}, {kProduct, listed}};  // TEO.TF's row is the table's hidden one
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.symbol);
    COptionModeData copy(*pane->GetOptionModeData());
    copy.SetParam(row.symbol, FALSE);  // as a link into the page names its product
    pane->OnModeDataChanged(&copy);
    ASSERT_EQ(pane->GetProductSymbol(), row.symbol);
    EXPECT_EQ(pane->GetTitle(FALSE), row.title);
  }
}

TEST_F(DemoOptionPageTest, TheReferenceUnderlyingChoosesTheFuturesTheArbitrageWeighsAgainst) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  CKVCustomizeComboBox* selector = pane->GetUnderlyingSelector();
  ASSERT_NE(selector, nullptr);
  EXPECT_FALSE(selector->IsWindowVisible()) << "only the arbitrage layout offers it";
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowArbitrage(1); });
  ASSERT_TRUE(PumpMessagesUntil([selector] { return selector->GetCount() > 0; }, kOptionPageWaitMs));
  // The big index futures' listed months, the mini futures' and the spot, the first chosen.
  const std::vector<std::string> expected = {"FITXN*1.TF",  "FITXN*2.TF",  "FITXN*3.TF", "FIMTXN*1.TF",
                                             "FIMTXN*2.TF", "FIMTXN*3.TF", "TSE.TW"};
  EXPECT_EQ(pane->GetReferenceUnderlyings(), expected);
  ASSERT_EQ(selector->GetCount(), static_cast<int>(expected.size()));
  EXPECT_TRUE(selector->IsWindowVisible());
  EXPECT_EQ(selector->GetCurSel(), 0);
  EXPECT_EQ(pane->GetUnderlyingID(), "FITXN*1.TF");
  const std::string bigMonth = pane->GetMonthFuturesID();
  ASSERT_EQ(bigMonth.rfind("FITXN", 0), 0u) << bigMonth;
  EXPECT_NE(selector->GetLBText(3).find("小型臺指"), std::string::npos) << selector->GetLBText(3);

  // The mini futures' near month: the page's month futures becomes the mini contract of that month, and a
  // row's conversion is its bid less the synthetic futures bought.
  selector->SelectAsUser(3);
  EXPECT_EQ(pane->GetUnderlyingID(), "FIMTXN*1.TF");
  EXPECT_EQ(pane->GetMonthFuturesID(), "FIMTXN" + bigMonth.substr(5));
  CStockKey* futures = pane->GetKeyPool().FindPoolStockKey(pane->GetMonthFuturesID());
  ASSERT_NE(futures, nullptr);
  const int row = pane->GetAtTheMoneyRow();
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  CStockKey* c = pane->GetQuoteKeyPool().FindPoolStockKey(page->calls[static_cast<size_t>(row)]->symbol);
  CStockKey* p = pane->GetQuoteKeyPool().FindPoolStockKey(page->puts[static_cast<size_t>(row)]->symbol);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(PumpMessagesUntil(
      [pane, futures, row] {
        const auto found = pane->GetArbitrageValues().find({row, option::kArbitrageConversion});
        return Number(futures, kFieldBid) > 0 && found != pane->GetArbitrageValues().end() &&
               found->second != option::kMissingArbitrage;
      },
      kOptionPageWaitMs));
  const double strike = std::atof(page->calls[static_cast<size_t>(row)]->strike.c_str());
  EXPECT_NEAR(pane->GetArbitrageValues().at({row, option::kArbitrageConversion}),
              Number(futures, kFieldBid) - (Number(c, kFieldAsk) - Number(p, kFieldBid) + strike), 1e-6);
  Picture(frame, pane, "option-reference-underlying.png");
}

TEST_F(DemoOptionPageTest, AStoredProductChoiceIsBroughtBackToTheEntitledProductTable) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  // The demo login is entitled to the futures exchange, whose market carries the option products.
  std::vector<std::string> markets, groups;
  pane->ListEntitledGroups(markets, groups);
  ASSERT_EQ(markets, std::vector<std::string>{"TF"});
  ASSERT_EQ(groups, std::vector<std::string>{"期交所"});
  const std::string first = "期交所,指數選擇權,TXO.TF";
  EXPECT_EQ(pane->DefaultSymbolGroupInfo(), first);
  const struct {
    const char* given;
    std::string normal;
  } cases[] = {
      {"", ""},                                         // an empty choice waits for the default
      {"期交所,指數選擇權,TXO.TF", first},              // a choice the table lists stays
      {"期交所,指數選擇權,tx1.tf", "期交所,指數選擇權,TX1.TF"},  // the symbol as the table spells it
      {"某群組,股票選擇權,CDO.TF", "期交所,股票選擇權,CDO.TF"},  // the category decides the group
      {"期交所,指數選擇權,TEO.TF", first},              // a hidden product: the category's first
      {"期交所,無此類別,CDO.TF", first},                // no such category: the group's first
      {",指數選擇權,TXO.TF", first},                    // malformed texts: the default
      {"期交所,TXO.TF", first},
      {"期交所,,TXO.TF", first},
  };
  for (const auto& c : cases) {
    pane->GetOptionModeData()->SetSymbolGroupInfo("before");
    std::string text = c.given;
    pane->NormalizeSymbolGroupInfo(text);
    EXPECT_EQ(text, c.normal) << c.given;
    // Another choice is stored; the same one (in any case) leaves the settings alone.
    const bool changed = !EqualsNoCase(text, c.given);
    EXPECT_EQ(pane->GetOptionModeData()->GetSymbolGroupInfo(), changed ? c.normal : std::string("before")) << c.given;
  }
}

// The strike strip is as wide as every label it shows in each chain layout: a chain by month its strikes and
// the days-left title of up to four digits, a chain by strike its rows' month labels (weekly series included),
// turned over its field titles.
TEST_F(DemoOptionPageTest, TheStripHoldsEveryLabelOfEachChainLayout) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const struct {
    int type;
    int fieldType;
    const char* layout;
  } kLayouts[] = {{option::kChainByMonth, option::kMonthRowsType, "strikes"},
                  {option::kChainByStrike, option::kMonthRowsType, "months"},
                  {option::kChainByStrike, option::kTurnedOverType, "fields"}};
  for (const auto& layout : kLayouts) {
    SCOPED_TRACE(layout.layout);
    ChangeSettings(pane, [&layout](COptionModeData& data) {
      data.SetType(layout.type);
      data.SetFieldType(layout.fieldType);
    });
    const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
    ASSERT_NE(page, nullptr);
    COptionModeData* data = pane->GetOptionModeData();
    CFontRef text = data->GetFontRef(option::kTextFace);
    CFontRef digits = data->GetFontRef(option::kDigitFace);
    ASSERT_TRUE(text && digits);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    std::vector<std::pair<std::string, CFontRef>> labels;
    if (layout.type == option::kChainByMonth) {
      for (const OptionContract* call : page->calls) labels.emplace_back(call->strike, digits);
      labels.emplace_back(FormatResource(LoadString(option::IDS_OPTION_DAYS_LEFT), {"9999"}), text);
    } else if (layout.fieldType == option::kMonthRowsType) {
      for (const OptionContract* call : page->calls) labels.emplace_back(COptionChain::ContractMonthLabel(*call), digits);
    } else {
      for (UINT id : pane->GetColumnIDs()) labels.emplace_back(COptionPaneWnd::GetColumnTitle(id), text);
    }
    ASSERT_GT(labels.size(), 2u);
    const int width = pane->GetLabelWidth();
    EXPECT_GE(pane->GetStrikeRect().Width(), width) << "the strip takes the measured width";
    for (const auto& [label, font] : labels) EXPECT_LE(font->CalcTextSize(&dc, label).cx, width) << label;
  }
}

// The splitter between the grids and the detail windows stands 1 pixel under the middle of the client area
// less 2 pixels a side after every real resize (a zero height or a minimised pane leaves it), and a view switch
// puts it where the settings stored it, or back across the middle when they store none.
TEST_F(DemoOptionPageTest, TheSplitterFollowsTheSizeAndAViewSwitchTakesTheStoredOne) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  // The chain alone: the detail windows take a margin of their own.
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowQuote(0); });
  const auto middle = [pane] {
    CRect client;
    pane->GetClientRect(&client);
    const int half = (client.Height() - 4) / 2;
    return CRect(2, 2 + half + 1, client.right - 2, 2 + half + 3);
  };
  const auto sized = [pane] {
    CRect client;
    pane->GetClientRect(&client);
    return !client.IsRectEmpty();
  };
  ASSERT_TRUE(PumpMessagesUntil(sized, kOptionPageWaitMs));
  EXPECT_EQ(pane->GetSplitterRect(), middle());
  const CRect before = pane->GetSplitterRect();
  frame->MoveWindow(20, 20, 900, 600);
  ASSERT_TRUE(PumpMessagesUntil([pane, before] { return pane->GetSplitterRect() != before; }, kOptionPageWaitMs));
  EXPECT_EQ(pane->GetSplitterRect(), middle()) << "after a resize";
  const CRect resized = pane->GetSplitterRect();
  CRect client;
  pane->GetClientRect(&client);
  pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width() / 2, 0));
  EXPECT_EQ(pane->GetSplitterRect(), resized) << "a zero height";
  pane->SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(client.Width() / 2, client.Height() / 2));
  EXPECT_EQ(pane->GetSplitterRect(), resized) << "minimised";

  const struct {
    CRect stored;
    int view;
  } kSwitches[] = {{CRect(2, 120, 300, 122), option::kViewCalls}, {CRect(), option::kViewChain}};
  for (const auto& change : kSwitches) {
    ChangeSettings(pane, [&change](COptionModeData& data) {
      data.SetSeparator(change.stored.left, change.stored.top, change.stored.right, change.stored.bottom);
      data.SetShowType(change.view);
    });
    ASSERT_EQ(pane->GetViewType(), change.view);
    EXPECT_EQ(pane->GetSplitterRect(), change.stored.IsRectEmpty() ? middle() : change.stored) << change.view;
  }
}

// The pane's plain controls, the spread type's radio buttons, paint as the pane answers WM_CTLCOLOR: transparent
// over the pane, in the colour set's text colour (21) and with its background brush (20); another colour scheme
// reaches them with the colour change message.
TEST_F(DemoOptionPageTest, ItsRadioButtonsPaintInTheColourSetsTextColourOverThePane) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame, "514");
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetViewType(), option::kViewSpread);
  CButton* radio = pane->GetSpreadRadio(option::kRadioBull);
  ASSERT_NE(radio, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([radio] { return radio->IsWindowVisible() != FALSE; }, kOptionPageWaitMs));
  CColorSet* colours = frame->GetFrameColorSet();
  ASSERT_NE(colours, nullptr);
  constexpr COLORREF kMarker = RGB(255, 0, 255);
  // The colours OnCtlColor gives, and what the radio paints over a marker background.
  const auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    CDC asked;
    asked.CreateCompatibleDC(nullptr);
    asked.SetBkMode(OPAQUE);
    const CBrush* brush = pane->OnCtlColor(&asked, radio);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->Color(), colours->GetColor(option::kClrBackground));
    EXPECT_EQ(asked.GetTextColor(), colours->GetColor(option::kClrText));
    EXPECT_EQ(asked.GetBkMode(), TRANSPARENT);
    CRect place;
    radio->GetClientRect(&place);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, place.Width(), place.Height());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(place, kMarker);
    ASSERT_TRUE(radio->Printing(&dc, 1, 0, 0));
    int marker = 0, textColour = 0;
    for (int y = 0; y < place.Height(); ++y)
      for (int x = 0; x < place.Width(); ++x) {
        const COLORREF pixel = dc.GetPixel(x, y);
        marker += pixel == kMarker ? 1 : 0;
        textColour += pixel == colours->GetColor(option::kClrText) ? 1 : 0;
      }
    EXPECT_GT(marker, place.Width() * place.Height() / 2) << "the pane shows through around the text";
    EXPECT_GT(textColour, 0) << "the text is in colour 21";
  };
  check("at creation");
  const COLORREF back = colours->GetColor(option::kClrBackground), text = colours->GetColor(option::kClrText);
  int scheme = 0;
  for (; scheme <= 5; ++scheme) {
    ASSERT_TRUE(colours->LoadScheme(scheme));
    if (colours->GetColor(option::kClrBackground) != back && colours->GetColor(option::kClrText) != text) break;
  }
  ASSERT_LE(scheme, 5) << "a scheme with another background and text colour";
  pane->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
  check("after the colour change");
}

// Made outside a main frame, the pane has no colour set: no scroll bar and no brush, its controls keep their own
// colours, and a colour change message leaves it so.
TEST_F(DemoOptionPageTest, APaneWithoutAColourSetLeavesItsControlsTheirOwnColours) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CWnd host;
  ASSERT_TRUE(host.CreateHidden(std::string()));
  COptionPaneWnd pane;
  ASSERT_TRUE(pane.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 1));
  EXPECT_EQ(pane.GetScrollBar(), nullptr);
  for (const char* when : {"created", "after a colour change"}) {
    SCOPED_TRACE(when);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetTextColor(RGB(1, 2, 3));
    EXPECT_EQ(pane.OnCtlColor(&dc, pane.GetSpreadRadio(option::kRadioCalls)), nullptr);
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    pane.InitialUpdate();
    pane.SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
  }
  pane.DestroyWindow();
}

// Shown settings other than the calls (2), the puts (3) or the spreads (4) show the chain: a page stored with a
// view of 0 or 5 opens calls and puts side by side.
TEST_F(DemoOptionPageTest, AnUnknownViewInTheSettingsShowsTheChain) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const struct {
    int stored;
    int view;
  } kViews[] = {{option::kViewCalls, option::kViewCalls}, {0, option::kViewChain},
                {option::kViewPuts, option::kViewPuts},   {5, option::kViewChain}};
  for (const auto& c : kViews) {
    SCOPED_TRACE(c.stored);
    pane->GetOptionModeData()->SetShowType(c.stored);
    pane->InitialUpdate();
    ASSERT_EQ(pane->GetViewType(), c.view);
    ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetShownPage() != nullptr; }, kOptionPageWaitMs));
    EXPECT_EQ(pane->GetCallGrid()->IsWindowVisible() != FALSE, c.view != option::kViewPuts);
    EXPECT_EQ(pane->GetPutGrid()->IsWindowVisible() != FALSE, c.view != option::kViewCalls);
    EXPECT_FALSE(pane->GetSpreadGrid()->IsWindowVisible());
  }
}

// A column header narrower than "國..." shows only the ellipsis; from that width on it shows its title.
TEST_F(DemoOptionPageTest, AHeaderTooNarrowForItsFirstCharacterShowsAnEllipsis) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  CFontRef text = pane->GetOptionModeData()->GetFontRef(option::kTextFace);
  ASSERT_TRUE(text);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int least = text->CalcTextSize(&dc, "國...").cx;
  ASSERT_GT(least, 1);
  COptGrid* grid = pane->GetCallGrid();
  ASSERT_GT(grid->GetColumnCount(), 0);
  CGridColumn column;
  ASSERT_TRUE(grid->GetColumnInfo(0, &column));
  ASSERT_FALSE(column.title.empty());
  const struct {
    int width;
    std::string shown;
  } kWidths[] = {{0, "..."}, {least - 1, "..."}, {least, column.title}, {least * 4, column.title}};
  for (const auto& c : kWidths) EXPECT_EQ(grid->HeaderText(0, dc, c.width), c.shown) << c.width;
}

// In the spread view the at-the-money strike stands out in colour 466, in the two strike columns only: every
// cell of the shown rows holds that colour exactly when it is a strike cell showing that strike.
TEST_F(DemoOptionPageTest, TheAtTheMoneyStrikeStandsOutOnlyInTheSpreadGridsStrikeColumns) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame, "514");
  ASSERT_NE(pane, nullptr);
  COptSpreadQuoteGrid* grid = pane->GetSpreadGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(PumpMessagesUntil(
      [pane, grid] {
        return grid->IsWindowVisible() && !pane->GetAtTheMoneyStrike().empty() && grid->GetRows().size() > 2 &&
               grid->GetRows().front().cells.size() == static_cast<size_t>(option::kSpreadCellCount);
      },
      kOptionPageWaitMs));
  const COLORREF money = frame->GetFrameColorSet()->GetColor(option::kClrAtTheMoney);
  // The picture and the strike it was drawn for: the spot moves, so one taken while the strike stayed.
  CBitmap pixels;
  std::string strike;
  for (int attempt = 0; attempt < 5 && strike.empty(); ++attempt) {
    const std::string before = pane->GetAtTheMoneyStrike();
    grid->Invalidate(FALSE);
    grid->UpdateWindow();
    PumpMessagesUntil([] { return false; }, 100);
    ASSERT_TRUE(CopyWindowPixels(grid, &pixels));
    if (pane->GetAtTheMoneyStrike() == before) strike = before;
  }
  ASSERT_FALSE(strike.empty());
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&pixels);
  int marked = 0;
  for (int line = 0; line < grid->GetVisibleRowCount(); ++line) {
    const size_t index = static_cast<size_t>(grid->GetTopRow() + line);
    if (index >= grid->GetRows().size()) break;
    const SpreadRow& row = grid->GetRows()[index];
    for (int c = 0; c < option::kSpreadCellCount; ++c) {
      CRect cell;
      if (!grid->GetCellRect(line, c, &cell) || cell.IsRectEmpty()) continue;
      int hits = 0;
      for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x) hits += dc.GetPixel(x, y) == money ? 1 : 0;
      const bool strikeCell = c == option::kSpreadBoughtStrikeColumn || c == option::kSpreadSoldStrikeColumn;
      const bool expected = strikeCell && row.cells[static_cast<size_t>(c)].text == strike;
      EXPECT_EQ(hits > 0, expected) << "row " << index << " column " << c << " " << row.cells[static_cast<size_t>(c)].text;
      marked += expected ? 1 : 0;
    }
  }
  EXPECT_GE(marked, 1) << "the at-the-money strike " << strike << " is on show";
}

// What the pane draws itself around its grids, as the window shows it: the sides' captions in the header band, a
// row button at each end of every shown strike (a left-pointing glyph on the calls' side, a right-pointing one
// on the puts'), the strikes between them, the underlying's line beside the spot's, and the status title while
// the at-the-money call is in a secondary state.
TEST_F(DemoOptionPageTest, ThePaneDrawsItsCaptionsRowButtonsUnderlyingLineAndStatusTitle) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  CColorSet* colors = GetWndColorSet(pane);
  ASSERT_NE(colors, nullptr);
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  ASSERT_NE(page, nullptr);
  const int rows = std::min(pane->GetVisibleRows(), static_cast<int>(page->calls.size()) - page->topRow);
  ASSERT_GT(rows, 5);
  const CRect strip = pane->GetStrikeRect();
  const auto& calls = pane->GetCallArrows();
  const auto& puts = pane->GetPutArrows();
  ASSERT_EQ(static_cast<int>(calls.size()), rows);
  ASSERT_EQ(static_cast<int>(puts.size()), rows);
  const auto paint = [&](CBitmap& pixels, CDC& dc) {
    pane->Invalidate(FALSE);
    pane->UpdateWindow();
    ASSERT_TRUE(CopyWindowPixels(pane, &pixels));
    dc.SelectObject(&pixels);
  };
  CBitmap pixels;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  paint(pixels, dc);
  const auto count = [&dc](const CRect& area, COLORREF colour) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    return n;
  };
  const COLORREF ink = colors->GetColor(option::kClrText);
  // A glyph's inked pixels column by column: a left-pointing one is tall at its right end and comes to a point at
  // its left, a right-pointing one the other way round.
  const auto columns = [&dc, ink](const CRect& button) {
    std::vector<int> inked;
    for (int x = button.left; x < button.right; ++x) {
      int n = 0;
      for (int y = button.top; y < button.bottom; ++y) n += dc.GetPixel(x, y) == ink ? 1 : 0;
      if (n > 0) inked.push_back(n);
    }
    return inked;
  };
  ASSERT_EQ(static_cast<int>(pane->GetStrikeRects().size()), rows);
  for (int i = 0; i < rows; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const auto& call = calls[static_cast<size_t>(i)];
    const auto& put = puts[static_cast<size_t>(i)];
    EXPECT_EQ(call.code, option::kCallRowCode + i);
    EXPECT_EQ(put.code, option::kPutRowCode + i);
    EXPECT_EQ(call.rect.left, strip.left);
    EXPECT_EQ(put.rect.right, strip.right);
    const CRect strike = pane->GetStrikeRects()[static_cast<size_t>(i)];
    EXPECT_EQ(strike.left, call.rect.right) << "the strike lies between its buttons";
    EXPECT_EQ(strike.right, put.rect.left);
    const COLORREF back = colors->GetColor(i % 2 == 0 ? option::kClrStripEven : option::kClrStripOdd);
    EXPECT_GT(count(call.rect, back), 0);
    const std::vector<int> left = columns(call.rect), right = columns(put.rect);
    ASSERT_GE(left.size(), 2u);
    ASSERT_GE(right.size(), 2u);
    EXPECT_GT(left.back(), left.front()) << "the call's glyph points left";
    EXPECT_GT(right.front(), right.back()) << "the put's glyph points right";
    const bool money = page->calls[static_cast<size_t>(page->topRow + i)]->strike == pane->GetAtTheMoneyStrike();
    EXPECT_GT(count(strike, colors->GetColor(money ? option::kClrAtTheMoney : option::kClrText)), 0) << "its strike";
  }
  // The sides' captions over their grids.
  for (const CRect& part : {pane->GetCallHeaderRect(), pane->GetPutHeaderRect()}) {
    EXPECT_GT(count(part, colors->GetColor(option::kClrStripHeader)), 0);
    EXPECT_GT(count(part, colors->GetColor(option::kClrHeaderText)), 0) << "the caption's text";
  }
  // The underlying's line stands right of the spot's and shows its name.
  const CRect spot = pane->GetSpotBar(), underlying = pane->GetUnderlyingBar();
  ASSERT_FALSE(spot.IsRectEmpty());
  ASSERT_FALSE(underlying.IsRectEmpty());
  EXPECT_GE(underlying.left, spot.right);
  EXPECT_GT(count(underlying, colors->GetColor(CLR_SYMBOL_NAME)), 0);
  EXPECT_TRUE(pane->GetStatusTitleRect().IsRectEmpty());
  Picture(frame, pane, "option-row-buttons.png");

  // The at-the-money call in a secondary state: the title stands first in the summary and the spot's line moves
  // past it; back in trading the title goes. The market stands still meanwhile: the call's next live quote would
  // bring its own state back, and a moved index another call to the money.
  const DemoMarketPump still(0);
  ASSERT_TRUE(PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kOptionPageWaitMs));
  const int money = pane->GetAtTheMoneyRow();
  ASSERT_GE(money, 0);
  const std::string call = page->calls[static_cast<size_t>(money)]->symbol;
  for (const char* status : {"4", "5", "0"}) {
    SCOPED_TRACE(std::string("status ") + status);
    CQuoteStore::SetField(call, kFieldStatus, std::atoi(status), status);
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(call.c_str()));
    const bool shown = std::string(status) != "0";
    const CRect title = pane->GetStatusTitleRect();
    EXPECT_EQ(!title.IsRectEmpty(), shown);
    paint(pixels, dc);
    if (!shown) {
      EXPECT_EQ(pane->GetSpotBar().left, spot.left);
      continue;
    }
    EXPECT_GE(pane->GetSpotBar().left, title.right) << "the spot's line follows the title";
    EXPECT_GT(count(title, colors->GetColor(option::kClrStatusTitle)), 0) << "the title's text";
    if (std::string(status) == "4") Picture(frame, pane, "option-status-title.png");
  }
}

// The pointer over the strike strip: a strike and a row button light up under it with a raised frame and lose it
// when the pointer leaves the pane; a released row button takes its line's call and put as the settings' chosen
// contracts; a row button's tip names its contract; a pressed strike released on another picks the one under the
// release, and only while the detail windows are shown; the bar over them drags between the page selector and
// the detail windows' last line with a half-tone tracker that is gone after the release, and is stored.
TEST_F(DemoOptionPageTest, TheStripsStrikesAndRowButtonsAnswerThePointer) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  // The chain alone first; the detail windows come later in the walk.
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowQuote(0); });
  CColorSet* colors = GetWndColorSet(pane);
  ASSERT_NE(colors, nullptr);
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  ASSERT_NE(page, nullptr);
  pane->Invalidate(FALSE);
  pane->UpdateWindow();
  ASSERT_GE(pane->GetStrikeRects().size(), 5u);
  ASSERT_GE(pane->GetCallArrows().size(), 5u);
  const auto send = [pane](UINT message, CPoint point) {
    pane->SendMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(point.x, point.y));
  };
  const auto light = colors->GetColor(option::kClrHeaderLight);
  const auto framedPixels = [&](const CRect& area) {
    pane->UpdateWindow();
    CBitmap pixels;
    EXPECT_TRUE(CopyWindowPixels(pane, &pixels));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&pixels);
    int n = 0;
    for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, area.top + 1) == light ? 1 : 0;
    return n;
  };

  // Hover: the strike of row 3, then the call's button of row 2.
  const CRect strike = pane->GetStrikeRects()[3];
  send(WM_MOUSEMOVE, strike.CenterPoint());
  EXPECT_TRUE(pane->IsStrikeHot());
  EXPECT_GT(framedPixels(strike), strike.Width() / 2) << "the pointed strike is framed";
  const CRect button = pane->GetCallArrows()[2].rect;
  send(WM_MOUSEMOVE, button.CenterPoint());
  EXPECT_FALSE(pane->IsStrikeHot());
  EXPECT_TRUE(pane->IsArrowHot());
  EXPECT_EQ(framedPixels(strike), 0) << "the strike left is plain again";
  EXPECT_GT(framedPixels(button), 0) << "the pointed button is framed";
  pane->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(pane->IsArrowHot());
  EXPECT_EQ(framedPixels(button), 0);

  // A click on row 2's button chooses its line's call and put.
  const OptionContract* call = page->calls[static_cast<size_t>(page->topRow + 2)];
  const OptionContract* put = page->puts[static_cast<size_t>(page->topRow + 2)];
  send(WM_LBUTTONDOWN, button.CenterPoint());
  EXPECT_TRUE(pane->IsArrowDown());
  send(WM_LBUTTONUP, button.CenterPoint());
  EXPECT_FALSE(pane->IsArrowDown());
  EXPECT_EQ(pane->GetOptionModeData()->GetCallProdID(), call->symbol);
  EXPECT_EQ(pane->GetOptionModeData()->GetPutProdID(), put->symbol);
  EXPECT_EQ(pane->GetHitCode(), option::kCallRowCode + 2);

  // The tips name the contract of each button.
  ASSERT_NE(pane->GetToolTip(), nullptr);
  const std::string putTip = pane->GetToolTip()->GetTipTextAt(pane->GetPutArrows()[2].rect.CenterPoint());
  EXPECT_EQ(putTip.rfind(put->symbol, 0), 0u) << putTip;
  EXPECT_EQ(pane->GetToolTip()->GetTipTextAt(pane->GetCallArrows()[2].rect.CenterPoint()).rfind(call->symbol, 0), 0u);
  EXPECT_EQ(pane->GetToolTip()->GetTipTextAt(strike.CenterPoint()), "") << "no tip off the buttons";

  // A strike pressed on row 1 and released on row 4 picks row 4, with the detail windows shown only.
  const auto pick = [&](int down, int up) {
    send(WM_LBUTTONDOWN, pane->GetStrikeRects()[static_cast<size_t>(down)].CenterPoint());
    send(WM_LBUTTONUP, pane->GetStrikeRects()[static_cast<size_t>(up)].CenterPoint());
  };
  pick(1, 4);
  EXPECT_EQ(pane->GetOptionModeData()->GetCallProdID(), call->symbol) << "no detail windows: nothing picked";
  CRect inner;
  pane->GetClientRect(&inner);
  inner.DeflateRect(option::kGridFrameInset, option::kGridFrameInset);
  EXPECT_EQ(pane->GetGridFrame(), inner);
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowQuote(1); });
  pane->Invalidate(FALSE);
  pane->UpdateWindow();
  // The detail windows' frames take a wider margin round the working area.
  inner.InflateRect(option::kGridFrameInset, option::kGridFrameInset);
  inner.DeflateRect(option::kGridFrameDetailInset, option::kGridFrameDetailInset);
  EXPECT_EQ(pane->GetGridFrame(), inner);
  pick(1, 4);
  EXPECT_EQ(pane->GetOptionModeData()->GetCallProdID(), page->calls[static_cast<size_t>(page->topRow + 4)]->symbol);
  EXPECT_EQ(pane->GetOptionModeData()->GetPutProdID(), page->puts[static_cast<size_t>(page->topRow + 4)]->symbol);

  // The bar: refused above the page selector and into the detail windows' last line, taken between them.
  const CRect bar = pane->GetSplitterRect();
  ASSERT_FALSE(bar.IsRectEmpty());
  CRect selector;
  pane->GetPageSelector()->GetWindowRect(&selector);
  ::ScreenToClient(pane->GetSafeHwnd(), &selector);
  CRect client;
  pane->GetClientRect(&client);
  const CPoint grip(bar.CenterPoint().x, bar.top);
  send(WM_LBUTTONDOWN, grip);
  EXPECT_GT(GetScreenInversionCount(), 0) << "the tracker shows";
  for (int y : {static_cast<int>(selector.top), static_cast<int>(selector.bottom) + 1, static_cast<int>(client.bottom) - 3}) {
    send(WM_MOUSEMOVE, CPoint(grip.x, y));
    EXPECT_EQ(pane->GetSplitterRect(), bar) << "refused at " << y;
  }
  const int target = (selector.bottom + bar.top) / 2;
  send(WM_MOUSEMOVE, CPoint(grip.x, target));
  EXPECT_EQ(pane->GetSplitterRect().top, target - 1);
  send(WM_LBUTTONUP, CPoint(grip.x, target));
  EXPECT_EQ(GetScreenInversionCount(), 0) << "the tracker is gone";
  EXPECT_EQ(pane->GetOptionModeData()->GetSeparator().top, target - 1) << "the bar is stored";
  CRect grid;
  pane->GetCallGrid()->GetWindowRect(&grid);
  ::ScreenToClient(pane->GetSafeHwnd(), &grid);
  EXPECT_EQ(grid.bottom, pane->GetSplitterRect().top) << "the grids end at the bar";
  Picture(frame, pane, "option-detail-frames.png");
}

// The column-shift buttons: none while every column shows; in a narrow pane the right buttons stand at the right
// ends of both headers with the strip picture's enabled face, a click shifts both grids a step and brings the
// left buttons, which the settings remember; the arrow keys shift the same way, and a right arrow once the last
// column shows whole does nothing.
TEST_F(DemoOptionPageTest, TheShiftButtonsAndArrowKeysShiftTheGridsColumns) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetShownPage() != nullptr && pane->GetCallGrid()->GetColumnCount() > 3; },
                                kOptionPageWaitMs));
  const auto shown = [pane](UINT id) { return pane->GetShiftButton(id)->IsWindowVisible() != FALSE; };
  for (UINT id : {option::kShiftCallRightId, option::kShiftPutRightId, option::kShiftCallLeftId, option::kShiftPutLeftId})
    EXPECT_FALSE(shown(id)) << id << " while every column shows";
  frame->MoveWindow(20, 20, 640, 600);
  ASSERT_TRUE(PumpMessagesUntil([&] { return shown(option::kShiftCallRightId); }, kOptionPageWaitMs));
  EXPECT_TRUE(shown(option::kShiftPutRightId));
  EXPECT_FALSE(shown(option::kShiftCallLeftId));
  EXPECT_FALSE(shown(option::kShiftPutLeftId));
  CShiftArrowButton* right = pane->GetShiftButton(option::kShiftCallRightId);
  CRect place;
  right->GetWindowRect(&place);
  ::ScreenToClient(pane->GetSafeHwnd(), &place);
  EXPECT_EQ(place.right, pane->GetCallHeaderRect().right);
  EXPECT_EQ(place.Width(), option::kShiftButtonWidth);
  // The hover timer follows the button under the pointer and keeps it once the pointer leaves.
  ASSERT_TRUE(pane->IsShiftHoverTimerOn());
  CRect onScreen;
  right->GetWindowRect(&onScreen);
  SetCursorPos(onScreen.CenterPoint().x, onScreen.CenterPoint().y);
  EXPECT_TRUE(PumpMessagesUntil([&] { return pane->GetHotShiftButton() == static_cast<int>(option::kShiftCallRightId); },
                                kOptionPageWaitMs));
  SetCursorPos(onScreen.left - 40, onScreen.bottom + 40);
  pane->SendMessage(WM_TIMER, option::kShiftHoverTimerId, 0);
  EXPECT_EQ(pane->GetHotShiftButton(), static_cast<int>(option::kShiftCallRightId));
  // Its face is the strip's enabled right-pointing cell of the colour style in force, stretched over it.
  CColorSet* colors = GetWndColorSet(pane);
  ASSERT_NE(colors, nullptr);
  ASSERT_NE(pane->GetShiftStrip(), nullptr);
  ASSERT_TRUE(pane->GetShiftStrip()->IsLoaded());
  const CRect cell = CShiftArrowButton::FaceCell(option::kShiftCallRightId, TRUE, colors->GetActiveStyle());
  CDC strip;
  strip.CreateCompatibleDC(nullptr);
  strip.SelectObject(const_cast<CBitmap*>(pane->GetShiftStrip()));
  const COLORREF face = strip.GetPixel(cell.left + 1, cell.top + 1);
  right->Invalidate(FALSE);
  right->UpdateWindow();
  CBitmap pixels;
  ASSERT_TRUE(CopyWindowPixels(right, &pixels));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&pixels);
  EXPECT_EQ(dc.GetPixel(3, 2), face);
  EXPECT_EQ(dc.GetPixel(0, 0), colors->GetColor(option::kClrHeaderLight)) << "raised while enabled";
  Picture(frame, pane, "option-shift-buttons.png");

  // A click shifts both grids a step.
  CRect client;
  right->GetClientRect(&client);
  right->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.Width() / 2, client.Height() / 2));
  right->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.Width() / 2, client.Height() / 2));
  const int first = pane->GetCallGrid()->GetFirstScrollColumn();
  EXPECT_GT(first, 0);
  EXPECT_EQ(pane->GetPutGrid()->GetFirstScrollColumn(), first) << "the grids shift together";
  EXPECT_EQ(pane->GetOptionModeData()->GetFirstCol(), first);
  EXPECT_TRUE(shown(option::kShiftCallLeftId));
  EXPECT_TRUE(shown(option::kShiftPutLeftId));
  // Right until the last column shows whole; one more does nothing.
  for (int i = 0; i < 20; ++i) pane->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  BOOL whole = FALSE;
  EXPECT_EQ(pane->GetCallGrid()->GetLastShownColumn(&whole), pane->GetCallGrid()->GetColumnCount() - 1);
  EXPECT_TRUE(whole);
  const int end = pane->GetCallGrid()->GetFirstScrollColumn();
  pane->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(pane->GetCallGrid()->GetFirstScrollColumn(), end);
  EXPECT_FALSE(shown(option::kShiftCallRightId));
  // Left back to the first column, where the left buttons go.
  for (int i = 0; i < 20; ++i) pane->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(pane->GetCallGrid()->GetFirstScrollColumn(), 0);
  EXPECT_FALSE(shown(option::kShiftCallLeftId));
  EXPECT_TRUE(shown(option::kShiftCallRightId));
}

// Printing prints what the screen shows: the pane's own drawing with its children painted in at their places (the
// grids as they show, the page selector's face, the row buttons), placed where the page puts the pane; in print
// preview the picture is filled with the background first, so nothing of an earlier drawing shows through.
TEST_F(DemoOptionPageTest, ThePanePrintsWhatTheScreenShowsWithItsChildrenInPlace) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  CColorSet* colors = GetWndColorSet(pane);
  ASSERT_NE(colors, nullptr);
  CRect client;
  pane->GetClientRect(&client);
  constexpr int kDx = 7, kDy = 5;
  constexpr COLORREF kMarker = RGB(255, 0, 255);
  CBitmap printed;
  ASSERT_TRUE(printed.CreateCompatibleBitmap(nullptr, client.Width() + kDx, client.Height() + kDy));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&printed);
  dc.FillSolidRect(CRect(0, 0, client.Width() + kDx, client.Height() + kDy), kMarker);
  // The grid as the screen shows it, and the print taken right after.
  COptGrid* grid = pane->GetCallGrid();
  grid->Invalidate(FALSE);
  grid->UpdateWindow();
  CBitmap screen;
  ASSERT_TRUE(CopyWindowPixels(grid, &screen));
  pane->PrintPane(&dc, 1, 0, client, kDx, kDy);
  CDC shown;
  shown.CreateCompatibleDC(nullptr);
  shown.SelectObject(&screen);
  CRect place;
  grid->GetWindowRect(&place);
  ::ScreenToClient(pane->GetSafeHwnd(), &place);
  int same = 0, all = 0;
  for (int y = 0; y < place.Height(); y += 2)
    for (int x = 0; x < place.Width(); x += 2) {
      ++all;
      same += dc.GetPixel(place.left + kDx + x, place.top + kDy + y) == shown.GetPixel(x, y) ? 1 : 0;
    }
  // Quotes may change a cell between the two pictures; the rest is the same picture.
  EXPECT_GT(same, all * 9 / 10) << same << " of " << all;
  EXPECT_EQ(dc.GetPixel(kDx - 1, kDy - 1), kMarker) << "nothing outside the pane's place";
  EXPECT_EQ(dc.GetPixel(kDx, kDy), colors->GetColor(option::kClrBackground));
  // The page selector's face and the row buttons' glyphs are in the print.
  CRect selector;
  pane->GetPageSelector()->GetWindowRect(&selector);
  ::ScreenToClient(pane->GetSafeHwnd(), &selector);
  const auto count = [&dc](CRect area, COLORREF colour) {
    area.OffsetRect(kDx, kDy);
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    return n;
  };
  EXPECT_GT(count(selector, colors->GetColor(option::kClrHeaderBack)), selector.Width()) << "the selector's face";
  ASSERT_FALSE(pane->GetCallArrows().empty());
  EXPECT_GT(count(pane->GetCallArrows()[0].rect, colors->GetColor(option::kClrText)), 0) << "a row button's glyph";
  EXPECT_TRUE(printed.SaveToFile((PictureFolder() / "option-print.png").string()));

  // In print preview the picture is filled whole before the pane draws.
  frame->SendMessage(WM_COMMAND, ID_VIEW_PRINT_PREVIEW, 0);
  ASSERT_TRUE(PumpMessagesUntil([frame] { return frame->IsInPrintPreview() != FALSE; }, kOptionPageWaitMs));
  Picture(frame, pane, "option-print-preview.png");
  dc.FillSolidRect(CRect(0, 0, client.Width() + kDx, client.Height() + kDy), kMarker);
  pane->PrintPane(&dc, 1, 0, client, 0, 0);
  int marked = 0;
  for (int y = 0; y < client.Height(); y += 3)
    for (int x = 0; x < client.Width(); x += 3) marked += dc.GetPixel(x, y) == kMarker ? 1 : 0;
  EXPECT_EQ(marked, 0);
  CPrintPreviewWnd* preview = frame->GetActiveView()->GetPreviewWnd();
  ASSERT_NE(preview, nullptr);
  preview->GetButton(kPreviewCloseButton)->ClickAsUser();
  EXPECT_TRUE(PumpMessagesUntil([frame] { return frame->GetActiveView()->GetPreviewWnd() == nullptr; }, kOptionPageWaitMs));
}

// A right click on a strike of a single side's view opens that row's contract menu (the call's in the calls'
// view, the put's in the puts'), with the item that adds it to a symbol list, and the contract goes to the linked
// panes; in the chain a strike has no menu of its own (the pane's opens) but a row button has.
TEST_F(DemoOptionPageTest, ARightClickOnARowsStrikeOrButtonOpensItsContractsMenu) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const struct {
    int view;
    bool onButton;
    bool contractMenu;
    bool call;
  } cases[] = {{option::kViewCalls, false, true, true},
               {option::kViewPuts, false, true, false},
               {option::kViewChain, false, false, false},
               {option::kViewChain, true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("view " + std::to_string(c.view) + (c.onButton ? " on the put's button" : " on a strike"));
    ChangeSettings(pane, [&c](COptionModeData& data) { data.SetShowType(c.view); });
    ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetVisibleIDs().size() > 4; }, kOptionPageWaitMs));
    pane->Invalidate(FALSE);
    pane->UpdateWindow();
    ASSERT_GT(pane->GetStrikeRects().size(), 3u);
    ASSERT_GT(pane->GetPutArrows().size(), 3u);
    const CRect target = c.onButton ? pane->GetPutArrows()[3].rect : pane->GetStrikeRects()[3];
    ASSERT_FALSE(target.IsRectEmpty());
    CPoint point = target.CenterPoint();
    ::ClientToScreen(pane->GetSafeHwnd(), &point);
    bool addItem = false, viewItems = false;
    auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
      addItem = menu.GetMenuState(option::kCmdAddToList, MF_BYCOMMAND) != static_cast<UINT>(-1);
      viewItems = menu.GetMenuState(option::kCmdViewChain, MF_BYCOMMAND) != static_cast<UINT>(-1);
      return 0u;
    });
    pane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    CMenu::SetTrackResponder(previous);
    EXPECT_EQ(addItem, c.contractMenu);
    EXPECT_EQ(viewItems, !c.contractMenu) << "the pane's own menu otherwise";
    if (!c.contractMenu) continue;
    const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
    const size_t row = static_cast<size_t>(page->topRow + 3);
    const std::string symbol = c.call ? page->calls[row]->symbol : page->puts[row]->symbol;
    EXPECT_EQ(pane->GetHitCode(), (c.call ? option::kCallRowCode : option::kPutRowCode) + 3);
    EXPECT_NE(frame->GetPendingText().find(symbol), std::string::npos)
        << "the contract " << symbol << " is the frame's link target: " << frame->GetPendingText();
  }
}

// The summary lines' names are links: under the pointer the name is underlined one pixel below its text (the
// spot's and the underlying's alike), away from it the line is plain; a double click on a name or a row button
// hands that symbol's link to the main frame, which opens its page.
TEST_F(DemoOptionPageTest, TheSummaryNamesUnderlineUnderThePointerAndADoubleClickOpensTheirPage) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  CColorSet* colors = GetWndColorSet(pane);
  ASSERT_NE(colors, nullptr);
  const COLORREF name = colors->GetColor(CLR_SYMBOL_NAME);
  // The longest run of the name's colour along one pixel row of the line: an underline runs the name's width,
  // a letter's stroke far less.
  const auto longestRun = [&](const CRect& line) {
    pane->Invalidate(FALSE);
    pane->UpdateWindow();
    CBitmap pixels;
    EXPECT_TRUE(CopyWindowPixels(pane, &pixels));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&pixels);
    int longest = 0;
    for (int y = line.top; y < line.bottom; ++y) {
      int run = 0;
      for (int x = line.left; x < line.right; ++x) {
        run = dc.GetPixel(x, y) == name ? run + 1 : 0;
        longest = std::max(longest, run);
      }
    }
    return longest;
  };
  const struct {
    const char* line;
    CRect bar;
    int hot;
  } cases[] = {{"spot", pane->GetSpotBar(), 1}, {"underlying", pane->GetUnderlyingBar(), 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_FALSE(c.bar.IsRectEmpty());
    const int plain = longestRun(c.bar);
    const CPoint onName(c.bar.left + 3, c.bar.CenterPoint().y);
    pane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onName.x, onName.y));
    EXPECT_EQ(pane->GetNameHot(), c.hot);
    EXPECT_EQ(pane->GetHitCode(), option::kNameHitCode);
    const int underlined = longestRun(c.bar);
    EXPECT_GT(underlined, plain + 10) << "an underline as wide as the name";
    pane->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(pane->GetNameHot(), 0);
    EXPECT_EQ(longestRun(c.bar), plain);
    if (c.hot == 1) {
      pane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onName.x, onName.y));
      Picture(frame, pane, "option-name-hover.png");
      pane->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onName.x, onName.y));
      EXPECT_NE(frame->GetPendingText().find(pane->GetSpotID()), std::string::npos) << frame->GetPendingText();
    }
  }
  // A row button's double click opens its row's call.
  ASSERT_FALSE(pane->GetCallArrows().empty());
  const std::string call = pane->GetShownPage()->calls[static_cast<size_t>(pane->GetShownPage()->topRow)]->symbol;
  const CPoint button = pane->GetCallArrows()[0].rect.CenterPoint();
  pane->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(button.x, button.y));
  EXPECT_NE(frame->GetPendingText().find(call), std::string::npos) << frame->GetPendingText();
}

// The frame's font commands step the pane's font: larger rows and a wider strip, the page marked changed; a font
// that cannot grow further leaves the pane and the page as they were; the default size brings the rows back.
// Fitting the columns brings a column the user narrowed back to its content's width.
TEST_F(DemoOptionPageTest, TheFontCommandsStepThePanesFontAndFittingRestoresTheColumnsWidths) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  CkvDoc* doc = frame->GetActiveView()->GetDocument();
  ASSERT_NE(doc, nullptr);
  COptGrid* grid = pane->GetCallGrid();
  const int rowHeight = grid->GetRowHeight();
  const int strip = pane->GetLabelWidth();
  doc->SetModifiedLevel(0, FALSE, TRUE);
  pane->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  EXPECT_GT(grid->GetRowHeight(), rowHeight);
  EXPECT_GT(pane->GetLabelWidth(), strip);
  EXPECT_GT(doc->GetModifiedLevel(), 0);
  // Up to the largest size; one more step changes nothing.
  for (int i = 0; i < 20; ++i) pane->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  const int largest = grid->GetRowHeight();
  doc->SetModifiedLevel(0, FALSE, TRUE);
  pane->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  EXPECT_EQ(grid->GetRowHeight(), largest);
  EXPECT_EQ(doc->GetModifiedLevel(), 0) << "a font that cannot grow changes nothing";
  Picture(frame, pane, "option-font-larger.png");
  pane->SendMessage(WM_COMMAND, ID_FONT_DEFAULT, 0);
  // A face the platform lacks: the table draws in the default face, and the log says so once however many
  // tables the program makes.
  const bool hasFace = [] {
    const std::vector<std::string> families = GetScalableFontFamilies();
    return std::find(families.begin(), families.end(), "標楷體") != families.end();
  }();
  const auto told = [this] {
    const std::string log = program_.MainLogTail(100000);
    size_t count = 0;
    for (size_t at = log.find("no 標楷體 font here"); at != std::string::npos; at = log.find("no 標楷體 font here", at + 1))
      ++count;
    return count;
  };
  // The process says it once: a test run after another demo program's in one process finds it said there.
  const size_t before = told();
  EXPECT_LE(before, hasFace ? 0u : 1u);
  COptCallPutContractWnd second;
  EXPECT_EQ(told(), before) << "a second table says nothing again";
  EXPECT_EQ(grid->GetRowHeight(), rowHeight);
  EXPECT_EQ(pane->GetLabelWidth(), strip);

  std::vector<UINT> fitted;
  grid->GetCurrentWidths(fitted);
  ASSERT_GT(fitted.size(), 2u);
  grid->SetColumnWidthAndSave(1, 12, TRUE);
  std::vector<UINT> narrowed;
  grid->GetCurrentWidths(narrowed);
  ASSERT_EQ(narrowed[1], 12u);
  pane->SendMessage(WM_COMMAND, option::kCmdFitColumns, 0);
  std::vector<UINT> again;
  grid->GetCurrentWidths(again);
  EXPECT_EQ(again, fitted);
}

// The service's notices that change what the chain is made of bring it again: the symbol table, a change naming
// one of the chain's contracts, the product tables and the option products' group notice; a change naming no
// contract of it, another information table or another group kind leave the page as it is, and a change notice
// that fills its whole payload without an end is read within it.
TEST_F(DemoOptionPageTest, NoticesThatChangeTheChainsSymbolsBringTheChainAgain) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const std::string contract = pane->GetVisibleIDs().front();
  // A chain brought again starts unsorted: each case starts on a page sorted by a column.
  const auto payload = [](int kind, const std::string& text) {
    std::vector<char> bytes(option::kQuotePayloadBytes, '\0');
    bytes[0] = static_cast<char>(kind & 0xFF);
    bytes[1] = static_cast<char>(kind >> 8);
    std::copy(text.begin(), text.end(), bytes.begin() + option::kSymbolChangeTextOffset);
    return bytes;
  };
  const struct {
    const char* what;
    int type;
    int kind;
    std::string text;
    bool reloads;
  } cases[] = {
      {"the symbol table", 1, 0, "", true},
      {"a change of a contract of the chain", option::kHqsSymbolChange, 0, "2330.TW," + contract + ",", true},
      {"a change of other symbols", option::kHqsSymbolChange, 0, "2330.TW,2317.TW,", false},
      {"the option products' table", option::kHqsInfoData, kInfoOptionProducts, "", true},
      {"the reference underlyings", option::kHqsInfoData, kInfoReferenceUnderlyings, "", true},
      {"another information table", option::kHqsInfoData, kInfoMultipliers, "", false},
      {"the option products' group", option::kHqsGroup, COptionModeData::GetProductNotifyKind(), "", true},
      {"another group kind", option::kHqsGroupType, COptionModeData::GetProductNotifyKind() + 1, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (pane->GetSortOrder() == option::kSortNone) pane->OnHeaderClick(option::kCallGridId, 0);
    ASSERT_NE(pane->GetSortOrder(), option::kSortNone);
    std::vector<char> bytes = payload(c.kind, c.text);
    pane->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(c.type), reinterpret_cast<LPARAM>(bytes.data()));
    EXPECT_EQ(pane->GetSortOrder() == option::kSortNone, c.reloads);
    ASSERT_NE(pane->GetShownPage(), nullptr) << "a page shows";
  }
  // A payload without an end: its text is read to the payload's end and no further.
  std::vector<char> full(option::kQuotePayloadBytes, 'x');
  pane->SendMessage(WM_HQ_DATA_NOTIFY, option::kHqsSymbolChange, reinterpret_cast<LPARAM>(full.data()));
  EXPECT_NE(pane->GetShownPage(), nullptr);
}

// The settings command runs the mode's sheet over a copy of the settings: a cancelled sheet changes nothing, a
// confirmed one is applied as the pane menu's choices are (a new view switches the view) and marks the page
// changed; before a sheet is registered the command does nothing. The sheet here is the bare base the real one
// derives from.
TEST_F(DemoOptionPageTest, TheSettingsSheetsChoiceIsAppliedOnlyWhenConfirmed) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  CkvDoc* doc = frame->GetActiveView()->GetDocument();
  ASSERT_NE(doc, nullptr);
  const CPaneWnd::SheetFactory previous = SetModeSettingsSheet(PM_OPTION, nullptr);
  doc->SetModifiedLevel(0, FALSE, TRUE);
  pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  EXPECT_EQ(pane->GetViewType(), option::kViewChain) << "no sheet yet: nothing";
  EXPECT_EQ(doc->GetModifiedLevel(), 0);
  SetModeSettingsSheet(PM_OPTION, [](CPaneWnd* owner, std::unique_ptr<CModeData> copy) {
    return std::make_unique<CModeSettingsSheet>(owner, std::move(copy));
  });
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer == IDOK ? "confirmed" : "cancelled");
    bool copied = false;
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
      auto* copy = sheet != nullptr ? dynamic_cast<COptionModeData*>(sheet->GetModeDataCopy()) : nullptr;
      if (copy == nullptr) return IDCANCEL;
      copied = copy != pane->GetOptionModeData();
      copy->SetShowType(option::kViewPuts);
      return answer;
    });
    pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
    EXPECT_TRUE(copied) << "the sheet works on a copy";
    const bool ok = answer == IDOK;
    EXPECT_EQ(pane->GetViewType(), ok ? option::kViewPuts : option::kViewChain);
    EXPECT_TRUE(pane->GetPutGrid()->IsWindowVisible());
    EXPECT_EQ(pane->GetCallGrid()->IsWindowVisible() == FALSE, ok) << "the puts' view hides the calls";
    EXPECT_EQ(doc->GetModifiedLevel() > 0, ok);
  }
  SetModeSettingsSheet(PM_OPTION, previous);
}

// In the arbitrage layout a double click on a row's conversion cell opens the futures and options group of the
// trade workspace on its order folder, whose list holds the trade's three orders (the call bought, the put sold,
// the month futures sold, each checked) and sends nothing yet; the list's send button sends the three together.
// The futures market skips confirmation and the options market asks for it: the user is asked once, for all
// three, before the broker gets them.
TEST_F(DemoOptionPageTest, AConversionCellsOrdersAreListedInTheOrderFolderAndSentTogether) {
  int questions = 0;
  std::string question;
  CMainFrame* frame = program_.StartLoggedIn([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox && request.text.rfind(kDealTextConfirm, 0) == 0) {
      ++questions;
      question = request.text;
      return static_cast<int>(IDYES);
    }
    return AnswerDemoStart(request);
  });
  ASSERT_NE(frame, nullptr);
  // As the trade settings sheet's OK commits them: futures orders go unconfirmed, options orders are confirmed.
  CTradePriceSetting setting = *DealMgr()->GetTradeSetting();
  setting.confirm[CTradePriceSetting::kConfirmFutures] = 0x400;
  setting.confirm[CTradePriceSetting::kConfirmOptions] = 0;
  DealMgr()->SetTradeSetting(setting);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  const size_t booked = broker->FutureOrders().size();

  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  const int money = pane->GetAtTheMoneyRow();
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  const std::string call = page->calls[static_cast<size_t>(money)]->symbol;
  const std::string put = page->puts[static_cast<size_t>(money)]->symbol;
  CStockKey* callKey = pane->GetQuoteKeyPool().FindPoolStockKey(call);
  ASSERT_NE(callKey, nullptr);
  ASSERT_TRUE(ShowConversion(pane, money, callKey));
  const int conversion = ColumnOf(pane, option::kArbitrageConversion);
  ASSERT_GE(conversion, 0);
  page = pane->GetShownPage();
  DoubleClickCell(pane->GetPutGrid(), money - page->topRow, conversion);

  CVierEvoruM* list = nullptr;
  const auto listed = [&] {
    auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
    auto* folder = workspace != nullptr ? dynamic_cast<CVierEvoruFolder*>(CWnd::FromHandle(workspace->GetActiveViewWnd()))
                                        : nullptr;
    if (folder == nullptr) return false;
    CKvtBucketWnd& buckets = folder->GetBucketWnd();
    list = buckets.GetTabList(buckets.GetTabStrip().GetCurSel());
    return list != nullptr && list->GetRowCount() == 3;
  };
  ASSERT_TRUE(PumpMessagesUntil(listed, kOptionPageWaitMs)) << "the futures and options order folder lists the trade";
  EXPECT_NE(dynamic_cast<CVierEvoruMFutOpt*>(list), nullptr) << "the futures and options list";
  EXPECT_TRUE(list->IsWindowVisible());
  EXPECT_EQ(broker->FutureOrders().size(), booked) << "listing sends nothing";
  const struct {
    std::string symbol;
    char side;
  } legs[] = {{call, kOrderSideBuy}, {put, kOrderSideSell}, {std::string(), kOrderSideSell}};
  std::vector<std::string> listedSymbols;
  for (int row = 0; row < 3; ++row) {
    const COrder& order = *list->GetRow(row)->GetOrder();
    SCOPED_TRACE(order.symbolId);
    listedSymbols.push_back(order.symbolId);
    if (!legs[row].symbol.empty()) { EXPECT_EQ(order.symbolId, legs[row].symbol); }
    EXPECT_EQ(order.side, legs[row].side);
    EXPECT_EQ(order.priceKind, kOrderPriceMarket);
    EXPECT_TRUE(list->GetRow(row)->IsChecked());
  }
  EXPECT_EQ(list->GetRow(2)->GetOrder()->dealType, kDealTypeFutures) << "the third is the month futures";

  list->GetButton(kMultiOrderSendId)->Click();
  EXPECT_EQ(questions, 1) << "one question for the batch";
  for (const std::string& symbol : listedSymbols)
    EXPECT_NE(question.find(symbol), std::string::npos) << "the question lists " << symbol;
  const std::vector<CSimFutureBook::Order> book = broker->FutureOrders();
  ASSERT_EQ(book.size(), booked + 3) << "the three orders reach the broker";
  const char* sides[] = {"B", "S", "S"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(book[booked + i].side, sides[i]) << i;
    EXPECT_EQ(book[booked + i].priceType, "M") << i;
  }
  EXPECT_EQ(book[booked + 2].qty, 1) << "one futures contract";
}

// ---- Live marks, automatic paging and the reload, on a market the test drives ---------------------------------

namespace {

constexpr std::uint64_t kOptionMarketSeed = 31;
// Raised so that the shown contracts quote within a few steps of the open.
constexpr int kOptionMarketRate = 400;
constexpr int kOptionMarketStepMs = 1000;
constexpr int kOptionMarketSteps = 240;
// A mark lasts about two seconds; its expiry is waited for well beyond that.
constexpr int kMarkExpiryWaitMs = 10000;
// Automatic paging at its shortest period, a page every three seconds.
constexpr int kShortCycleSec = 3;
constexpr int kCyclePageWaitMs = 15000;

std::int64_t WallSecond() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The market is made before the program (a base is made before the fixture's program) and given back after it.
struct OptionMarket {
  DemoMarketClock market{kOptionMarketSeed, kOptionMarketRate};
};

// Every rectangle the pane and its grids mark for repainting, by window, while it lives.
class RepaintLog {
 public:
  RepaintLog() {
    CWnd::SetInvalidateObserver([this](HWND hwnd, const CRect& rect) { rects_[hwnd].push_back(rect); });
  }
  ~RepaintLog() { CWnd::SetInvalidateObserver(nullptr); }
  void Clear() { rects_.clear(); }
  size_t Count(CWnd* wnd) const {
    const auto found = rects_.find(wnd->GetSafeHwnd());
    return found == rects_.end() ? 0 : found->second.size();
  }
  // Some rectangle marked in the window covers the given one (a null rectangle is the whole client area).
  bool Covers(CWnd* wnd, const CRect& cell) const {
    const auto found = rects_.find(wnd->GetSafeHwnd());
    if (found == rects_.end()) return false;
    for (const CRect& rect : found->second) {
      CRect both;
      if (rect.IsRectNull() || (both.IntersectRect(rect, cell) && both == cell)) return true;
    }
    return false;
  }
  // The whole client area was marked.
  bool Whole(CWnd* wnd) const {
    const auto found = rects_.find(wnd->GetSafeHwnd());
    if (found == rects_.end()) return false;
    CRect client;
    wnd->GetClientRect(&client);
    for (const CRect& rect : found->second)
      if (rect.IsRectNull() || rect == client) return true;
    return false;
  }

 private:
  std::map<HWND, std::vector<CRect>> rects_;
};

}  // namespace

class DemoOptionMarketTest : protected OptionMarket, public DemoOptionPageTest {
 protected:
  // Moves the market a step at a time until the condition holds; false when it never does.
  bool RunUntil(const std::function<bool()>& done) {
    for (int step = 0; step < kOptionMarketSteps; ++step) {
      if (done()) return true;
      market.Run(1, kOptionMarketStepMs);
    }
    return done();
  }
  // Every contract of the shown rows (the spread rows' legs in the spread view) quotes a bid and an ask.
  static bool ShownQuoted(COptionPaneWnd* pane) {
    if (pane->GetShownPage() == nullptr || pane->GetVisibleIDs().empty()) return false;
    std::vector<std::string> ids = pane->GetVisibleIDs();
    if (pane->GetViewType() == option::kViewSpread) {
      ids.clear();
      const int top = pane->GetTopRow();
      for (int r = top; r < top + pane->GetVisibleRows() && r < static_cast<int>(pane->GetSpreadRows().size()); ++r)
        for (size_t leg = 0; leg < 2; ++leg) ids.push_back(pane->GetSpreadRows()[static_cast<size_t>(r)].legs[leg]);
    }
    for (const std::string& id : ids) {
      CStockKey* key = pane->GetQuoteKeyPool().FindPoolStockKey(id);
      if (key == nullptr || Number(key, kFieldAsk) <= 0 || Number(key, kFieldBid) <= 0) return false;
    }
    return !ids.empty();
  }
  // A marked quote cell of the shown calls: its row on the page, field and stamp.
  struct MarkedCell {
    int row = -1;
    int field = 0;
    std::int64_t stamp = 0;
  };
  // The first marked cell of the shown calls that is not among those marked before.
  static MarkedCell FindMarkedCall(COptionPaneWnd* pane, const std::set<std::pair<int, int>>& before = {}) {
    MarkedCell found;
    CQuoteDataBuf* buffer = pane->GetGridQuoteBuf(option::kCallGridId);
    const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
    if (buffer == nullptr || page == nullptr) return found;
    const int top = page->topRow;
    const int end = std::min(top + pane->GetVisibleRows(), static_cast<int>(page->calls.size()));
    for (int r = top; r < end; ++r) {
      CQuoteDataArray* cells = page->calls[static_cast<size_t>(r)]->index >= 0
                                   ? buffer->FindRow(page->calls[static_cast<size_t>(r)]->index)
                                   : nullptr;
      if (cells == nullptr) continue;
      for (CQuoteDataItem& item : cells->Items())
        if (item.GetFlag() != 0 && item.GetHighlight() != 0 && before.count({r, item.GetValue2()}) == 0)
          return {r, item.GetValue2(), item.GetExtra()};
    }
    return found;
  }
  static int CallFlag(COptionPaneWnd* pane, const MarkedCell& cell) {
    const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
    return pane->GetGridQuoteBuf(option::kCallGridId)
        ->GetFieldFlag(page->calls[static_cast<size_t>(cell.row)]->index, cell.field);
  }
};

// A quote that changes a shown contract's cell marks it and repaints that row only; the mark goes at the first
// tick two whole seconds after the change, and so does an arbitrage cell's. A quote of the month futures
// recomputes the arbitrage cells of the shown rows; one of a contract on another page repaints nothing.
TEST_F(DemoOptionMarketTest, Page506MarksTheCellsAQuoteChangesAndTheMarksExpire) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->IsMarkTimerOn()) << "the chain's build starts the expiry of marks";
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowArbitrage(1); });
  ASSERT_TRUE(pane->IsArbitrageLayout());
  ASSERT_TRUE(RunUntil([pane] {
    CStockKey* futures = pane->GetKeyPool().FindPoolStockKey(pane->GetMonthFuturesID());
    return ShownQuoted(pane) && futures != nullptr && Number(futures, kFieldBid) > 0;
  }));
  COptGrid* calls = pane->GetCallGrid();
  COptGrid* puts = pane->GetPutGrid();
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();

  // The mark of a call's quote cell: the row's line repainted when it came, the cell when it went.
  RepaintLog log;
  MarkedCell marked;
  ASSERT_TRUE(RunUntil([&] {
    // The cells marked before this step are left out: the one found was marked by this step's quotes.
    std::set<std::pair<int, int>> before;
    for (MarkedCell old = FindMarkedCall(pane); old.row >= 0; old = FindMarkedCall(pane, before))
      before.insert({old.row, old.field});
    log.Clear();
    market.Run(1, kOptionMarketStepMs);
    marked = FindMarkedCall(pane, before);
    return marked.row >= 0 && WallSecond() < marked.stamp + 1;
  }));
  const int line = marked.row - page->topRow;
  const int column = ColumnOf(pane, static_cast<UINT>(marked.field));
  ASSERT_GE(column, 0);
  CRect cell;
  ASSERT_TRUE(calls->GetCellRect(line, column, &cell));
  EXPECT_TRUE(log.Covers(calls, cell)) << "the changed row is repainted";
  EXPECT_FALSE(log.Whole(calls)) << "a contract's quote repaints its row, not the grid";
  log.Clear();
  ASSERT_TRUE(PumpMessagesUntil([&] { return CallFlag(pane, marked) == 0; }, kMarkExpiryWaitMs));
  EXPECT_GE(WallSecond(), marked.stamp + 1) << "a mark lasts until two whole seconds after its change";
  EXPECT_TRUE(log.Covers(calls, cell)) << "the cell that lost its mark is repainted";

  // The arbitrage cells: marked on the put row when their value changes, cleared by the same clock.
  const int first = ColumnOf(pane, option::kArbitrageSyntheticBuy);
  ASSERT_GE(first, 0);
  int row = -1;
  size_t position = 0;
  ASSERT_TRUE(RunUntil([&] {
    market.Run(1, kOptionMarketStepMs);
    for (int r = page->topRow; r < page->topRow + pane->GetVisibleRows() && r < static_cast<int>(page->puts.size()); ++r)
      for (size_t c = static_cast<size_t>(first); c < static_cast<size_t>(first) + 4; ++c)
        if (page->puts[static_cast<size_t>(r)]->changed[c] != 0 &&
            WallSecond() < page->puts[static_cast<size_t>(r)]->markStamps[c] + 1) {
          row = r;
          position = c;
          return true;
        }
    return false;
  }));
  const OptionContract* put = page->puts[static_cast<size_t>(row)];
  const std::int64_t stamp = put->markStamps[position];
  ASSERT_TRUE(PumpMessagesUntil([put, position] { return put->changed[position] == 0; }, kMarkExpiryWaitMs));
  EXPECT_GE(WallSecond(), stamp + 1);
  EXPECT_EQ(page->calls[static_cast<size_t>(row)]->changed[position], 0) << "the call side's flag goes with it";

  // Every shown row's conversion weighs the month futures' bid as it is now.
  market.Run(3, kOptionMarketStepMs);
  CStockKey* futures = pane->GetKeyPool().FindPoolStockKey(pane->GetMonthFuturesID());
  ASSERT_NE(futures, nullptr);
  for (int r = page->topRow; r < page->topRow + pane->GetVisibleRows() && r < static_cast<int>(page->calls.size()); ++r) {
    CStockKey* c = pane->GetQuoteKeyPool().FindPoolStockKey(page->calls[static_cast<size_t>(r)]->symbol);
    CStockKey* p = pane->GetQuoteKeyPool().FindPoolStockKey(page->puts[static_cast<size_t>(r)]->symbol);
    const auto value = pane->GetArbitrageValues().find({r, option::kArbitrageConversion});
    if (c == nullptr || p == nullptr || Number(c, kFieldAsk) <= 0 || Number(p, kFieldBid) <= 0) continue;
    ASSERT_NE(value, pane->GetArbitrageValues().end()) << r;
    const double strike = std::atof(page->calls[static_cast<size_t>(r)]->strike.c_str());
    EXPECT_NEAR(value->second, Number(futures, kFieldBid) - (Number(c, kFieldAsk) - Number(p, kFieldBid) + strike), 1e-6)
        << "row " << r;
  }
  // The futures' own notification answers as one of the product's keys.
  EXPECT_EQ(pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(pane->GetMonthFuturesID().c_str())),
            1);

  // A contract of another month's page is no key of the pane: its quote repaints nothing and answers 0.
  std::string other;
  for (const auto& month : pane->GetChain().MonthPages())
    if (COptionChain::MonthPageLabel(*month) != page->text && !month->calls.empty()) other = month->calls.front()->symbol;
  ASSERT_FALSE(other.empty());
  ASSERT_EQ(pane->GetQuoteKeyPool().FindPoolStockKey(other), nullptr);
  log.Clear();
  EXPECT_EQ(pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(other.c_str())), 0);
  for (CWnd* wnd : {static_cast<CWnd*>(pane), static_cast<CWnd*>(calls), static_cast<CWnd*>(puts)})
    EXPECT_EQ(log.Count(wnd), 0u);

  // The service's command notice 18 stops the expiry of marks with a zero and starts it with any other number.
  const struct {
    const char* text;
    bool on;
  } notices[] = {{"0", false}, {"1", true}, {"", false}, {"25", true}};
  for (const auto& notice : notices) {
    std::array<char, KVS_NOTICE_BYTES> buffer{};
    const std::int32_t item = option::kNoticeMarks;
    std::memcpy(buffer.data() + KVS_NOTICE_CODE_OFFSET, &item, sizeof item);
    std::memcpy(buffer.data() + KVS_NOTICE_TEXT_OFFSET, notice.text, std::strlen(notice.text));
    pane->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(buffer.data()));
    EXPECT_EQ(pane->IsMarkTimerOn(), notice.on) << "\"" << notice.text << "\"";
  }
  Picture(frame, pane, "option-arbitrage-marks.png");
}

// In the spread view a leg's quote marks the spread cells it changes and a recompute that brings the same text
// keeps the mark's stamp; the marks expire on the same clock. A reload blanks every spread cell and leg, so that
// a double click trades nothing until the legs quote again.
TEST_F(DemoOptionMarketTest, Page514MarksTheSpreadCellsTheirLegsChangeAndAReloadBlanksThem) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame, "514");
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetViewType(), option::kViewSpread);
  COptSpreadQuoteGrid* grid = pane->GetSpreadGrid();
  // A far leg may have no bid yet; the first shown spread is priced.
  ASSERT_TRUE(RunUntil([grid] {
    if (static_cast<int>(grid->GetRows().size()) <= grid->GetTopRow()) return false;
    const SpreadRow& first = grid->GetRows()[static_cast<size_t>(grid->GetTopRow())];
    return first.cells.size() > 5 && first.cells[5].text != "--" && !first.cells[5].text.empty();
  }));
  const int top = grid->GetTopRow();
  const int shown = std::min(pane->GetVisibleRows(), static_cast<int>(grid->GetRows().size()) - top);
  ASSERT_GT(shown, 0);

  size_t row = 0, cell = 0;
  ASSERT_TRUE(RunUntil([&] {
    market.Run(1, kOptionMarketStepMs);
    for (int r = top; r < top + shown; ++r)
      for (size_t c = 0; c < grid->GetRows()[static_cast<size_t>(r)].cells.size(); ++c) {
        const SpreadCell& value = grid->GetRows()[static_cast<size_t>(r)].cells[c];
        if (value.changed != 0 && WallSecond() < value.stamp + 1) {
          row = static_cast<size_t>(r);
          cell = c;
          return true;
        }
      }
    return false;
  }));
  const SpreadCell before = grid->GetRows()[row].cells[cell];
  const std::string leg = grid->GetRows()[row].legs[0];
  // The market stands still: the leg's quote again brings the same texts, and the mark keeps its stamp.
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(leg.c_str()));
  EXPECT_EQ(grid->GetRows()[row].cells[cell].text, before.text);
  if (grid->GetRows()[row].cells[cell].changed != 0) {
    EXPECT_EQ(grid->GetRows()[row].cells[cell].stamp, before.stamp);
  }
  ASSERT_TRUE(PumpMessagesUntil([grid, row, cell] { return grid->GetRows()[row].cells[cell].changed == 0; },
                                kMarkExpiryWaitMs));
  EXPECT_GE(WallSecond(), before.stamp + 1) << "a spread mark lasts until two whole seconds after its change";

  // The reload: every cell and leg the grid holds reads "--", and the price cell trades nothing.
  pane->SendMessage(WM_PANE_RELOAD, 0, 0);
  ASSERT_FALSE(grid->GetRows().empty());
  for (const SpreadRow& spread : grid->GetRows()) {
    for (const std::string& text : spread.legs) EXPECT_EQ(text, "--");
    for (const SpreadCell& value : spread.cells) {
      EXPECT_EQ(value.text, "--");
      EXPECT_EQ(value.changed, 0);
    }
  }
  const std::vector<SpreadRow>& rows = pane->GetSpreadRows();
  ASSERT_FALSE(rows.empty());
  const std::string legA = rows[0].legs[0];
  const std::string legB = rows[0].legs[1];
  CRect price;
  ASSERT_TRUE(grid->GetCellRect(0, 5, &price));
  grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(price.CenterPoint().x, price.CenterPoint().y));
  const COrder* form = CurrentTradeForm(frame);
  if (form != nullptr) {
    EXPECT_NE(form->symbolId, legA);
    EXPECT_NE(form->symbolId2, legB);
  }
  // The legs' next quotes bring the rows back.
  ASSERT_TRUE(RunUntil([grid, top] {
    const SpreadRow& back = grid->GetRows()[static_cast<size_t>(top)];
    return back.legs[0] != "--" && back.cells[5].text != "--" && !back.cells[5].text.empty();
  }));
  Picture(frame, pane, "option-spread-marks.png");
}

// The demo's option page turns its pages by itself: with 21 rows a page of p rows goes on p rows at a time,
// shows the last full page and starts again at the top, the grids and the quote list following; the cycle button
// switches it off and on, and a window tall enough for every row disables it.
TEST_F(DemoOptionPageTest, Page506TurnsItsPagesOnItsTimerAndTheCycleButtonStopsIt) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenPagingOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetShownPage() != nullptr && !pane->GetVisibleIDs().empty(); },
                                kOptionPageWaitMs));
  EXPECT_TRUE(pane->IsCycling());
  CKVTwoStateBtn* button = pane->GetCycleButton();
  ASSERT_NE(button, nullptr);
  const int rows = pane->GetRowCount();
  const int shown = pane->GetVisibleRows();
  ASSERT_LT(shown, rows) << "the demo's window shows part of the page";
  EXPECT_TRUE(button->IsWindowVisible());
  EXPECT_TRUE(button->IsWindowEnabled());
  EXPECT_EQ(button->GetState(), 1);
  EXPECT_TRUE(pane->IsCycleTimerOn());
  ChangeSettings(pane, [](COptionModeData& data) { data.SetCycleSec(kShortCycleSec); });

  std::vector<int> seen{pane->GetShownPage()->topRow};
  while (seen.size() < 5) {
    ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetShownPage()->topRow != seen.back(); }, kCyclePageWaitMs))
        << "stuck at " << seen.back();
    seen.push_back(pane->GetShownPage()->topRow);
    const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
    EXPECT_EQ(seen.back(), COptionChain::NextCyclePosition(rows, shown, seen[seen.size() - 2]));
    EXPECT_EQ(pane->GetCallGrid()->GetRowSymbol(0), page->calls[static_cast<size_t>(page->topRow)]->symbol);
    EXPECT_EQ(pane->GetVisibleIDs().front(), page->calls[static_cast<size_t>(page->topRow)]->symbol)
        << "the quote list follows the page";
    EXPECT_EQ(pane->GetScrollBar()->GetScrollPos(), page->topRow);
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), 0), seen.begin() + 1) << "it wrapped to the top";

  // The cycle button: off, the settings keep it and the timer stops; on again, it pages again.
  const auto click = [pane, button] {
    pane->SendMessage(WM_COMMAND, MAKEWPARAM(option::kCycleButtonId, BN_CLICKED),
                      reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
  };
  click();
  EXPECT_FALSE(pane->IsCycling());
  EXPECT_EQ(pane->GetOptionModeData()->GetCycleMode(), 0);
  EXPECT_FALSE(pane->IsCycleTimerOn());
  EXPECT_EQ(button->GetState(), 0);
  click();
  EXPECT_TRUE(pane->IsCycling());
  EXPECT_TRUE(pane->IsCycleTimerOn());
  EXPECT_EQ(button->GetState(), 1);
  Picture(frame, pane, "option-cycle.png");

  // Every row on show: nothing to page, the button disabled and released, its command doing nothing.
  frame->MoveWindow(20, 20, 1100, 1600);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetVisibleRows() >= pane->GetRowCount(); }, kOptionPageWaitMs))
      << pane->GetVisibleRows() << " of " << pane->GetRowCount();
  EXPECT_FALSE(pane->IsCycleTimerOn());
  EXPECT_FALSE(button->IsWindowEnabled());
  EXPECT_EQ(button->GetState(), 0);
  click();
  EXPECT_TRUE(pane->IsCycling()) << "the command changes nothing";
  EXPECT_EQ(pane->GetOptionModeData()->GetCycleMode(), 1);
}

// A symbol linked into the pane: its own product changes nothing, a symbol no product stands on neither, another
// option product is only stored as the settings' choice, and an underlying of another product (the stock options'
// stock) shows that product's chain, its frame's tab naming it.
TEST_F(DemoOptionPageTest, ALinkedUnderlyingShowsItsProductAndALinkedProductIsOnlyStored) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetShownPage() != nullptr; }, kOptionPageWaitMs));
  const OptionMonthPage* before = pane->GetChain().MonthPages().front().get();
  const auto link = [pane](const char* symbol) { pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol), 0); };

  for (const char* still : {kProduct, "txo.tf", "9999.TW"}) {
    link(still);
    EXPECT_EQ(pane->GetProductSymbol(), kProduct) << still;
    EXPECT_EQ(pane->GetChain().MonthPages().front().get(), before) << still << ": the chain was not built again";
    EXPECT_EQ(pane->GetOptionModeData()->SymbolID(), kProduct) << still;
  }
  link("CDO.TF");
  EXPECT_EQ(pane->GetOptionModeData()->SymbolID(), "CDO.TF") << "the settings take the product";
  EXPECT_EQ(pane->GetProductSymbol(), kProduct) << "the chain on show stays";
  EXPECT_EQ(pane->GetChain().MonthPages().front().get(), before);

  link("2330.TW");
  EXPECT_EQ(pane->GetProductSymbol(), "CDO.TF");
  ASSERT_FALSE(pane->GetChain().MonthPages().empty());
  const OptionMonthPage& page = *pane->GetChain().MonthPages().front();
  ASSERT_FALSE(page.calls.empty());
  EXPECT_EQ(page.calls.front()->symbol.rfind("CDO", 0), 0u) << page.calls.front()->symbol;
  CPaneFrame* paneFrame = pane->GetPaneFrame();
  ASSERT_NE(paneFrame, nullptr);
  EXPECT_NE(paneFrame->GetTabCtrl()->GetItemText(0).find("台積電選擇權"), std::string::npos)
      << paneFrame->GetTabCtrl()->GetItemText(0);
}

// The wheel turns a page a message, whatever the notches it carries, and part of a notch does nothing; Scroll Lock
// starts and stops the automatic paging as the cycle button does.
TEST_F(DemoOptionPageTest, TheWheelTurnsAPageAMessageAndScrollLockSwitchesThePaging) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetShownPage() != nullptr; }, kOptionPageWaitMs));
  const int rows = pane->GetRowCount();
  const int page = pane->GetVisibleRows();
  ASSERT_LT(page, rows);
  pane->ScrollTo(0);
  const int last = rows - page;
  const struct {
    short delta;
    int top;
  } cases[] = {{60, 0}, {-240, std::min(page, last)}, {-120, std::min(2 * page, last)}, {-360, last},
               {-1, last}, {120, std::max(last - page, 0)}, {240, std::max(last - 2 * page, 0)}};
  for (const auto& c : cases) {
    pane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(c.delta)), 0);
    EXPECT_EQ(pane->GetShownPage()->topRow, c.top) << "delta " << c.delta;
  }

  ASSERT_FALSE(pane->IsCycling());
  pane->SendMessage(WM_KEYDOWN, VK_SCROLL, 0);
  EXPECT_TRUE(pane->IsCycling());
  EXPECT_EQ(pane->GetOptionModeData()->GetCycleMode(), 1);
  EXPECT_TRUE(pane->IsCycleTimerOn());
  EXPECT_EQ(pane->GetCycleButton()->GetState(), 1);
  pane->SendMessage(WM_KEYDOWN, VK_SCROLL, 0);
  EXPECT_FALSE(pane->IsCycling());
  EXPECT_FALSE(pane->IsCycleTimerOn());
  EXPECT_EQ(pane->GetCycleButton()->GetState(), 0);
}

// The pane's menu carries the chain kinds and the four views, the current ones checked: the spread view is reached
// from it and left again, the chain turned to strike pages, and choosing what is on show leaves the page
// unmodified.
TEST_F(DemoOptionPageTest, ThePaneMenuSwitchesTheViewAndTheChainKind) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetShownPage() != nullptr; }, kOptionPageWaitMs));
  CkvDoc* doc = frame->GetActiveView()->GetDocument();
  ASSERT_NE(doc, nullptr);
  // A right click on the pane with the "user" picking an item; the states of the chain's items as shown.
  std::map<UINT, UINT> states;
  const auto pick = [&](UINT id) {
    states.clear();
    bool menuUp = false;
    auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
      for (UINT item = option::kCmdKindByMonth; item <= option::kCmdViewSpread; ++item)
        states[item] = menu.GetMenuState(item, MF_BYCOMMAND);
      menuUp = pane->IsMenuUp() != FALSE;
      return id;
    });
    CRect window;
    pane->GetWindowRect(&window);
    pane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane->GetSafeHwnd()),
                      MAKELPARAM(window.CenterPoint().x, window.CenterPoint().y));
    CMenu::SetTrackResponder(previous);
    EXPECT_TRUE(menuUp) << "the timers wait while the menu is up";
    EXPECT_FALSE(pane->IsMenuUp());
  };
  const auto checked = [&](UINT id) { return states.count(id) > 0 && (states[id] & MF_CHECKED) != 0; };
  const auto grayed = [&](UINT id) { return states.count(id) > 0 && (states[id] & MF_GRAYED) != 0; };

  doc->SetModifiedLevel(0, FALSE, TRUE);
  pick(option::kCmdViewChain);
  EXPECT_TRUE(checked(option::kCmdViewChain));
  EXPECT_TRUE(checked(option::kCmdKindByMonth));
  EXPECT_FALSE(checked(option::kCmdViewSpread));
  EXPECT_EQ(pane->GetViewType(), option::kViewChain);
  EXPECT_EQ(doc->GetModifiedLevel(), 0) << "the current view changes nothing";
  pick(option::kCmdKindByMonth);
  EXPECT_EQ(doc->GetModifiedLevel(), 0) << "the current kind changes nothing";

  pick(option::kCmdViewSpread);
  ASSERT_EQ(pane->GetViewType(), option::kViewSpread);
  EXPECT_EQ(pane->GetOptionModeData()->GetShowType(), option::kViewSpread);
  EXPECT_TRUE(pane->GetSpreadGrid()->IsWindowVisible());
  EXPECT_FALSE(pane->GetCallGrid()->IsWindowVisible());
  EXPECT_FALSE(pane->GetSpreadRows().empty());
  EXPECT_GT(doc->GetModifiedLevel(), 0) << "the page is saved with the new view";
  Picture(frame, pane, "option-menu-spread.png");
  // In the spread view the chain is by month only; its views stay open.
  pick(option::kCmdKindByStrike);
  EXPECT_TRUE(checked(option::kCmdViewSpread));
  EXPECT_TRUE(grayed(option::kCmdKindByStrike));
  EXPECT_FALSE(grayed(option::kCmdViewChain));
  EXPECT_EQ(pane->GetOptionModeData()->GetType(), option::kChainByMonth);

  pick(option::kCmdViewChain + 2);
  EXPECT_EQ(pane->GetViewType(), option::kViewPuts);
  EXPECT_TRUE(pane->GetPutGrid()->IsWindowVisible());
  EXPECT_FALSE(pane->GetCallGrid()->IsWindowVisible());
  pick(option::kCmdViewChain);
  pick(option::kCmdKindByStrike);
  EXPECT_EQ(pane->GetOptionModeData()->GetType(), option::kChainByStrike);
  EXPECT_EQ(pane->GetPageSelector()->GetCount(), static_cast<int>(pane->GetChain().StrikePages().size()));
  ASSERT_NE(pane->GetShownPage(), nullptr);
  EXPECT_EQ(pane->GetShownPage()->text, pane->GetChain().StrikePages()[static_cast<size_t>(pane->GetPageSelector()->GetCurSel())]->strike);
  // A repaint asked for while the menu is up (a reload's) waits for the menu's end, which makes it.
  bool pendingWhileUp = false;
  auto previous = CMenu::SetTrackResponder([&](const CMenu&) {
    pane->SendMessage(WM_PANE_RELOAD, 0, 0);
    pendingWhileUp = pane->IsRedrawPending() != FALSE;
    return 0u;
  });
  CRect window;
  pane->GetWindowRect(&window);
  pane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane->GetSafeHwnd()),
                    MAKELPARAM(window.CenterPoint().x, window.CenterPoint().y));
  CMenu::SetTrackResponder(previous);
  EXPECT_TRUE(pendingWhileUp);
  EXPECT_FALSE(pane->IsRedrawPending()) << "the menu's end made the repaint";
}

// The spot's line above the grids: the price coloured against the reference (up, down, unchanged or without
// one), "--" without a price, and its mark: "=" when it equals the price before, the secondary statuses' "*" and
// "#", else an arrow for the move against the price before; the change with its triangle.
TEST_F(DemoOptionMarketTest, TheSpotLineColoursThePriceAndMarksItsStatus) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(RunUntil([pane] { return pane->GetKeyPool().FindPoolStockKey(pane->GetSpotID()) != nullptr; }));
  CColorSet* colors = GetWndColorSet(pane);
  ASSERT_NE(colors, nullptr);
  const std::string spot = pane->GetSpotID();
  using Glyph = COptionPaneWnd::Glyph;
  const struct {
    const char* name;
    int last, reference, before;
    const char* status;
    int change;
    const char* price;
    int priceColour;
    const char* mark;
    Glyph glyph;
  } cases[] = {
      {"above the reference, up from the price before", 2300000, 2290000, 2299000, "0", 1000, "23000.00", 28, "", Glyph::ArrowUp},
      {"below the reference, down", 2280000, 2290000, 2281000, "0", -1000, "22800.00", 29, "", Glyph::ArrowDown},
      {"at the reference", 2290000, 2290000, 2289000, "0", 0, "22900.00", 27, "", Glyph::ArrowUp},
      {"unchanged from the price before", 2300000, 2290000, 2300000, "0", 1000, "23000.00", 28, "=", Glyph::None},
      {"status 52", 2300000, 2290000, 2299000, "4", 1000, "23000.00", 28, "*", Glyph::None},
      {"status 53", 2300000, 2290000, 2299000, "5", 1000, "23000.00", 28, "#", Glyph::None},
      {"no reference", 2300000, 0, 2299000, "0", 1000, "23000.00", 27, "", Glyph::ArrowUp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto text = [](int v) { return v == 0 ? std::string() : StrFormat("%d.%02d", v / 100, v % 100); };
    CQuoteStore::SetField(spot, kFieldLast, c.last, text(c.last));
    CQuoteStore::SetField(spot, kFieldReference, c.reference == 0 ? kQuoteMissing : c.reference, text(c.reference));
    CQuoteStore::SetField(spot, kFieldPreviousPrice, c.before, text(c.before));
    CQuoteStore::SetField(spot, kFieldStatus, std::atoi(c.status), c.status);
    CQuoteStore::SetField(spot, kFieldChange, c.change, c.change == 0 ? "0.00" : StrFormat("%.2f", c.change / 100.0));
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(spot.c_str()));
    const std::vector<COptionPaneWnd::SummaryPart> parts = pane->SpotLineParts();
    ASSERT_GE(parts.size(), 3u);
    EXPECT_EQ(parts[1].text, c.price);
    EXPECT_EQ(parts[1].colour, colors->GetColor(c.priceColour));
    EXPECT_TRUE(parts[2].joined) << "the mark follows the price";
    EXPECT_EQ(parts[2].text, c.mark);
    EXPECT_EQ(parts[2].glyph, c.glyph);
    // The change: a triangle by its sign, then its text; unchanged, the text alone.
    const bool moved = c.change != 0;
    ASSERT_GE(parts.size(), moved ? 5u : 4u);
    if (moved) {
      EXPECT_EQ(parts[3].glyph, c.change > 0 ? Glyph::TriangleUp : Glyph::TriangleDown);
      EXPECT_EQ(parts[3].colour, colors->GetColor(c.change > 0 ? 28 : 29));
    } else {
      EXPECT_EQ(parts[3].text, "0.00");
      EXPECT_EQ(parts[3].colour, colors->GetColor(27));
    }
    if (c.glyph == Glyph::ArrowDown) Picture(frame, pane, "option-spot-line.png");
  }
  // The change in per cent carries one per-cent sign, whether the feed's text has it or not.
  for (const char* ratio : {"-1.17%", "-1.17"}) {
    CQuoteStore::SetField(spot, kFieldChangeRatio, -117, ratio);
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(spot.c_str()));
    EXPECT_EQ(pane->SpotLineParts().back().text, "-1.17%") << ratio;
  }
  // Without a price or a reference: "--", unmarked.
  CQuoteStore::SetField(spot, kFieldLast, 0, "");
  CQuoteStore::SetField(spot, kFieldReference, 0, "");
  pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(spot.c_str()));
  const std::vector<COptionPaneWnd::SummaryPart> parts = pane->SpotLineParts();
  ASSERT_GE(parts.size(), 2u);
  EXPECT_EQ(parts[1].text, "--");
  EXPECT_EQ(parts[1].colour, colors->GetColor(27));
  if (parts.size() > 2) { EXPECT_FALSE(parts[2].joined) << "no mark without a price"; }
}

// The spreadsheet link of the chain: 8034 lists the page's contracts as the view shows them (the calls alone in
// the calls' view, calls then puts in the chain) with the symbol, its name and the pane's quote fields; 8035 the
// product. The CSV lands in the user's Download folder.
TEST_F(DemoOptionPageTest, TheSpreadsheetLinkListsTheContractsOfTheView) {
  TempFolder downloads{"vk_optionlink"};
  const char* before = std::getenv("XDG_DOWNLOAD_DIR");
  const std::string kept = before != nullptr ? before : "";
  setenv("XDG_DOWNLOAD_DIR", downloads.Path().c_str(), 1);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetShownPage() != nullptr; }, kOptionPageWaitMs));
  // The first cells of the CSV's rows, its header first.
  const auto linked = [pane, &downloads](UINT command) {
    ClearDDETARequests();
    pane->SendMessage(WM_COMMAND, command, 0);
    std::vector<std::string> firsts;
    EXPECT_EQ(GetDDETARequests().size(), 1u) << command;
    if (GetDDETARequests().empty()) return firsts;
    const std::string file = GetDDETARequests()[0].file;
    EXPECT_EQ(fs::path(file).parent_path(), downloads.Path());
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) firsts.push_back(line.substr(0, line.find(',')));
    return firsts;
  };
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  std::vector<std::string> calls{"symbol"}, chain{"symbol"};
  for (const OptionContract* record : page->calls)
    if (record->index >= 0) calls.push_back(record->symbol);
  chain = calls;
  for (const OptionContract* record : page->puts)
    if (record->index >= 0) chain.push_back(record->symbol);
  EXPECT_EQ(linked(ID_QUOTE_LINK_LIST), chain);
  EXPECT_EQ(linked(ID_QUOTE_LINK_SYMBOL), (std::vector<std::string>{"symbol", kProduct}));
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowType(option::kViewCalls); });
  ASSERT_EQ(pane->GetViewType(), option::kViewCalls);
  EXPECT_EQ(linked(ID_QUOTE_LINK_LIST), calls) << "the calls' view lists only calls";
  if (before != nullptr)
    setenv("XDG_DOWNLOAD_DIR", kept.c_str(), 1);
  else
    unsetenv("XDG_DOWNLOAD_DIR");
}

TEST_F(DemoOptionPageTest, AChosenStrikesCallAndPutShowOnTheBoardsWithTheirCalculatedValuesBetween) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  COptionPaneWnd* pane = OpenQuotedOptionPage(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetOptionModeData()->GetShowQuote(), 1) << "the page opens with the boards and the table";
  auto* contract = dynamic_cast<COptCallPutContractWnd*>(pane->GetContractWnd());
  ASSERT_NE(contract, nullptr) << "the market panes' contract window is registered at start-up";
  // With no contracts stored the page opens on the chain's first call and put.
  {
    const COptionPaneWnd::ShownPage* opened = pane->GetShownPage();
    ASSERT_NE(opened, nullptr);
    const auto first = [](const std::vector<OptionContract*>& rows) {
      for (const OptionContract* row : rows)
        if (row != nullptr && row->index >= 0) return row->symbol;
      return std::string();
    };
    ASSERT_NE(contract->GetKey(TRUE), nullptr);
    ASSERT_NE(contract->GetKey(FALSE), nullptr);
    EXPECT_EQ(contract->GetKey(TRUE)->GetSymbolID(), first(opened->calls));
    EXPECT_EQ(contract->GetKey(FALSE)->GetSymbolID(), first(opened->puts));
    EXPECT_EQ(pane->GetOptionModeData()->GetCallProdID(), first(opened->calls));
  }
  // The chain's font goes to its boards: a larger chain font is the boards' size too.
  pane->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  for (CWnd* board : {pane->GetCallBoard(), pane->GetPutBoard()}) {
    auto* tick = dynamic_cast<CCallQuotePaneWnd*>(board);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->GetOwnTickModeData().GetFontSize(), pane->GetOptionModeData()->GetFontSize());
    EXPECT_FALSE(tick->GetOwnTickModeData().GetUseDefaultFace());
  }
  pane->SendMessage(WM_COMMAND, ID_FONT_DEFAULT, 0);
  EXPECT_EQ(contract->GetDlgCtrlID(), static_cast<int>(option::kContractWndId));
  EXPECT_TRUE(contract->IsWindowVisible());
  CRect place;
  contract->GetClientRect(&place);
  EXPECT_GT(place.Width(), 0);
  EXPECT_GT(place.Height(), 0);

  // A click on the at-the-money strike's row binds its call and put.
  const COptionPaneWnd::ShownPage* page = pane->GetShownPage();
  ASSERT_NE(page, nullptr);
  const int row = pane->GetAtTheMoneyRow();
  ASSERT_GE(row, page->topRow);
  pane->SelectRowContract(option::kCallRowCode + row - page->topRow);
  const std::string call = pane->GetOptionModeData()->GetCallProdID();
  const std::string put = pane->GetOptionModeData()->GetPutProdID();
  ASSERT_FALSE(call.empty());
  ASSERT_FALSE(put.empty());
  ASSERT_NE(contract->GetKey(TRUE), nullptr);
  ASSERT_NE(contract->GetKey(FALSE), nullptr);
  EXPECT_EQ(contract->GetKey(TRUE)->GetSymbolID(), call);
  EXPECT_EQ(contract->GetKey(FALSE)->GetSymbolID(), put);
  // The boards beside it show the same two contracts.
  for (const auto& [board, symbol] : {std::pair{pane->GetCallBoard(), call}, std::pair{pane->GetPutBoard(), put}}) {
    auto* tick = dynamic_cast<CTickPaneWnd*>(board);
    ASSERT_NE(tick, nullptr) << symbol;
    EXPECT_TRUE(board->IsWindowVisible()) << symbol;
    std::string shown;
    EXPECT_TRUE(tick->GetSymbol(shown)) << symbol;
    EXPECT_EQ(shown, symbol);
  }
  EXPECT_EQ(pane->GetCallBoard()->GetDlgCtrlID(), static_cast<int>(option::kCallBoardId));
  EXPECT_EQ(pane->GetPutBoard()->GetDlgCtrlID(), static_cast<int>(option::kPutBoardId));

  // A board's symbol text: a right click opens the symbol's menu with the add-to-list item at the text's
  // bottom-left corner, anywhere else the chain's own menu; a click puts the symbol into the symbol box.
  for (const auto& [board, symbol] : {std::pair{pane->GetCallBoard(), call}, std::pair{pane->GetPutBoard(), put}}) {
    auto* tick = dynamic_cast<CTickPaneWnd*>(board);
    ASSERT_NE(tick, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([tick] { return !tick->GetSymbolTextRect().IsRectEmpty(); }, kOptionPageWaitMs))
        << symbol << ": no symbol text on the board";
    const CRect text = tick->GetSymbolTextRect();
    struct Click {
      CPoint at;
      bool symbolMenu;
    };
    CRect client;
    board->GetClientRect(&client);
    for (const Click& click : {Click{text.CenterPoint(), true}, Click{CPoint(client.right - 3, client.bottom - 3), false}}) {
      CPoint screen = click.at;
      ::ClientToScreen(board->GetSafeHwnd(), &screen);
      bool addItem = false, chainItems = false;
      auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
        addItem = menu.GetMenuState(ID_PANE_ADD_TO_LIST, MF_BYCOMMAND) != static_cast<UINT>(-1);
        chainItems = menu.GetMenuState(option::kCmdViewChain, MF_BYCOMMAND) != static_cast<UINT>(-1);
        return 0u;
      });
      board->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(board->GetSafeHwnd()), MAKELPARAM(screen.x, screen.y));
      CMenu::SetTrackResponder(previous);
      EXPECT_EQ(addItem, click.symbolMenu) << symbol;
      EXPECT_EQ(chainItems, !click.symbolMenu) << symbol << ": the chain's menu off the symbol";
      if (!click.symbolMenu) {
        EXPECT_EQ(CMenu::GetLastTrackPoint(), screen) << symbol << ": at the click's own screen point";
        continue;
      }
      CPoint corner(text.left, text.bottom);
      ::ClientToScreen(board->GetSafeHwnd(), &corner);
      EXPECT_EQ(CMenu::GetLastTrackPoint(), corner) << symbol;
      EXPECT_FALSE(tick->IsMenuOpen());
    }
    board->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(text.CenterPoint().x, text.CenterPoint().y));
    board->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(text.CenterPoint().x, text.CenterPoint().y));
    EXPECT_EQ(frame->GetSymbolBoxText(), symbol) << "the board's symbol goes to the symbol box";
  }

  // The table follows the simulated market: the calculator's values over the underlying, and the quote's own
  // theoretical price as the contract gives it.
  const bool shown = PumpMessagesUntil(
      [contract] {
        for (BOOL side : {TRUE, FALSE}) {
          const std::vector<std::string> values = contract->GetValues(side);
          if (values[0] == "--" || values[6] == "--") return false;
        }
        return true;
      },
      kOptionPageWaitMs);
  std::string rows;
  for (BOOL side : {TRUE, FALSE})
    for (const std::string& value : contract->GetValues(side)) rows += value + " ";
  EXPECT_TRUE(shown) << "no calculated values for " << call << " and " << put << ": " << rows;
  for (BOOL side : {TRUE, FALSE}) {
    CStockKey* key = contract->GetKey(side);
    std::string quoted;
    key->GetFieldString(kOptTheoretical, quoted, 0);
    const std::vector<std::string> values = contract->GetValues(side);
    EXPECT_EQ(values[8], quoted);
    const double delta = std::atof(values[0].c_str());
    EXPECT_TRUE(side ? delta > 0 : delta < 0) << "a call gains with its underlying, a put loses: " << values[0];
  }
  Picture(frame, pane, "option-boards.png");

  // The chain prints its boards and the contract window in their places.
  CRect paneClient;
  pane->GetClientRect(&paneClient);
  MemoryCanvas printed(paneClient.Width(), paneClient.Height(), RGB(1, 2, 3));
  pane->PrintContent(&printed.dc, 1);
  const COLORREF paneGround = GetWndColorSet(pane)->GetColor(kOptContractClrBackground);
  for (CWnd* embedded : {pane->GetCallBoard(), static_cast<CWnd*>(contract), pane->GetPutBoard()}) {
    CRect inside;
    embedded->GetWindowRect(&inside);
    ::ScreenToClient(pane->GetSafeHwnd(), &inside);
    inside.DeflateRect(4, 4);
    EXPECT_GT(CountOther(printed.dc, paneGround, inside), 0) << embedded->GetDlgCtrlID() << " prints with the chain";
  }

  // The bound call again changes nothing; each display mode draws its columns, an unknown one only the ground.
  EXPECT_EQ(contract->SendMessage(WM_OPT_SET_CALL_CONTRACT, reinterpret_cast<WPARAM>(call.c_str()), 0), 0);
  EXPECT_EQ(contract->GetKey(TRUE)->GetSymbolID(), call);
  CRect client;
  contract->GetClientRect(&client);
  const COLORREF ground = GetWndColorSet(contract)->GetColor(kOptContractClrBackground);
  struct Mode {
    int mode;
    size_t columns;
  };
  for (const Mode& m : {Mode{1, 3}, Mode{2, 2}, Mode{3, 2}, Mode{4, 0}}) {
    contract->SetDisplayMode(m.mode);
    MemoryCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    contract->Print(&canvas.dc);
    int other = 0;
    for (int y = 0; y < client.Height(); ++y)
      for (int x = 0; x < client.Width(); ++x) other += canvas.dc.GetPixel(x, y) != ground ? 1 : 0;
    if (m.columns == 0) {
      EXPECT_EQ(other, 0) << "mode " << m.mode << " paints the ground alone";
    } else {
      EXPECT_GT(other, 0) << "mode " << m.mode;
      EXPECT_EQ(contract->GetTable().GetLayoutRects().size(), m.columns) << "mode " << m.mode;
    }
  }
  contract->SetDisplayMode(COptCallPutContractWnd::kModeBoth);

  // A single side's view shows that side's board and values only.
  for (const Mode& m : {Mode{option::kViewCalls, 2}, Mode{option::kViewPuts, 2}, Mode{option::kViewChain, 3}}) {
    ChangeSettings(pane, [&](COptionModeData& data) { data.SetShowType(m.mode); });
    ASSERT_EQ(pane->GetViewType(), m.mode);
    EXPECT_EQ(contract->GetDisplayMode(), m.mode) << "view " << m.mode;
    EXPECT_EQ(pane->GetCallBoard()->IsWindowVisible() != FALSE, m.mode != option::kViewPuts) << "view " << m.mode;
    EXPECT_EQ(pane->GetPutBoard()->IsWindowVisible() != FALSE, m.mode != option::kViewCalls) << "view " << m.mode;
  }
}
