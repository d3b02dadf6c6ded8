// The demo's option page (506) in the program's own main frame: the option chain pane over the index options
// builds their chain from the simulated market (the weekly pages before the monthly page of their month), opens
// on the monthly page centred on the spot's at-the-money strike, subscribes the shown contracts as one quote
// list and shows the store's quotes; in the arbitrage layout a row's conversion value is the month futures' bid
// less the synthetic futures bought. Pictures for a person to look at: option-view1.png (the chain),
// option-view2.png (the calls alone), option-arbitrage.png (the arbitrage layout).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/CustomizeComboBox.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "quote/option/OptGrid.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"
#include "testsupport/TradeForm.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PictureFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOptionPageWaitMs = 10000;
constexpr const char* kProduct = "TXO.TF";

class DemoOptionPageTest : public DemoPageFixture {
 protected:
  COptionPaneWnd* OpenOptionPage(CMainFrame* frame) {
    frame->MoveWindow(20, 20, 1100, 720);
    CNUXSymbolComboBox* box = frame->GetSymbolBox();
    if (box == nullptr) return nullptr;
    box->SetEditText("506");
    box->PressKey(VK_RETURN);
    auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
    if (page == nullptr || page->GetPaneFrameCount() != 1) return nullptr;
    return dynamic_cast<COptionPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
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
  static void ChangeSettings(COptionPaneWnd* pane, void (*change)(COptionModeData&)) {
    COptionModeData copy(*pane->GetOptionModeData());
    change(copy);
    pane->OnModeDataChanged(&copy);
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
  ChangeSettings(pane, [](COptionModeData& data) { data.SetShowArbitrage(1); });
  const int conversion = ColumnOf(pane, option::kArbitrageConversion);
  ASSERT_GE(conversion, 0);
  ASSERT_TRUE(PumpMessagesUntil(
      [pane, money] {
        const auto found = pane->GetArbitrageValues().find({money, option::kArbitrageConversion});
        return found != pane->GetArbitrageValues().end() && found->second != option::kMissingArbitrage;
      },
      kOptionPageWaitMs));
  // The quantities come from the multiplier table the pane asked the market data for.
  ASSERT_TRUE(PumpMessagesUntil([key] { return !key->GetInfoArray(kInfoMultipliers).empty(); }, kOptionPageWaitMs));
  const int row = money - pane->GetShownPage()->topRow;
  EXPECT_TRUE(pane->GetPutGrid()->SendCellToTrade(row, conversion, TRUE));
  EXPECT_EQ(notices, 0) << "asking whether the frame takes the cell shows nothing";
  EXPECT_TRUE(pane->GetPutGrid()->SendCellToTrade(row, conversion, FALSE));
  EXPECT_EQ(notices, 1) << "the first arbitrage trade shows its notice";
  EXPECT_TRUE(pane->GetPutGrid()->SendCellToTrade(row, conversion, FALSE));
  EXPECT_EQ(notices, 1) << "once for the frame";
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
