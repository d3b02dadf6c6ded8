// The account report windows in the running program, on the offscreen platform with the broker the program
// starts inside itself: after the demo trade login and a filled purchase of the stock account, the trade menu's
// items open the floating settlement, unrealised-gains and bank-balance windows, each showing the day's trade
// as the broker's page gives it; the ledger's item opens its window, which refuses the demo account's service
// kind; the futures equity item shows the broker's statement; after a filled futures purchase the open-interest
// item lists the position, whose quantity opens the offsetting sell; the holding item lists the bought stock, whose
// held quantity opens its sell at the quote's price; on the dark colour set the open-interest window draws a long
// position's side word in the set's rise colour and a short one's in its fall colour. Pictures of the windows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/AccountWindows.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradePaneManager.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "sim/broker/SimAccountPages.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/AccountReportView.h"
#include "trade/accounts/AccountReportWnd.h"
#include "trade/accounts/ModeStockBankBalanceRec.h"
#include "trade/accounts/ModeViewFutOptPrivilege.h"
#include "trade/accounts/ModeViewFutOptTFXQueryOI.h"
#include "trade/accounts/ModeViewHKStockHolding.h"
#include "trade/accounts/ModeViewStockHolding.h"
#include "trade/accounts/StockHoldingReportInterface.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "testsupport/TradeForm.h"

namespace {

namespace fs = std::filesystem;

// Opens the open-interest window by its menu item as the user does and waits until its view lists rows; null
// when it does not.
CModeViewFutOptTFXQueryOI* OpenOpenInterest(CMainFrame* frame, int rows) {
  const UINT item = AccountMenuItemOf(frame, kCmdAccountOpenInterest);
  if (item == 0 || !frame->GetMenuBar()->Choose(item)) return nullptr;
  CModeViewFutOptTFXQueryOI* positions = nullptr;
  PumpMessagesUntil(
      [&] {
        auto* window = dynamic_cast<CAccountReportWnd*>(frame->GetAccountReport(kCmdAccountOpenInterest));
        positions = window != nullptr ? dynamic_cast<CModeViewFutOptTFXQueryOI*>(window->GetView()) : nullptr;
        return positions != nullptr && !positions->IsQueryRunning() && positions->GetReport().GetRowCount() == rows;
      },
      kDemoWaitMs);
  return positions != nullptr && positions->GetReport().GetRowCount() == rows ? positions : nullptr;
}

void SavePicture(CWnd* window, const char* name) {
  WindowPicture picture(window);
  ASSERT_TRUE(picture.ok);
  const std::string png = (fs::current_path() / name).string();
  EXPECT_TRUE(picture.bitmap.SaveToFile(png));
  EXPECT_GT(fs::file_size(png), 0u);
}

}  // namespace

TEST(AccountReportEndToEndTest, TheTradeMenusAccountReportsShowTheDaysTradeOfTheStockAccount) {
  DemoProgram program{"account-report-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  BookAndFillDemoOrder(program, *broker);
  if (::testing::Test::HasFatalFailure()) return;

  std::vector<std::string> boxes;
  ResponderScope scope([&](const ModalRequest& request) {
    boxes.push_back(request.text);
    return IDOK;
  });
  // Opens a window by its menu item as the user does, and waits for its view's answer.
  auto open = [&](UINT command, int rows) -> CAccountReportView* {
    const UINT item = AccountMenuItemOf(frame, command);
    if (item == 0 || !frame->GetMenuBar()->Choose(item)) {
      ADD_FAILURE() << "the menu item of " << command << " (" << item << ") was not chosen";
      return nullptr;
    }
    // The configured item runs its command as a posted message.
    CAccountReportWnd* window = nullptr;
    PumpMessagesUntil(
        [&] {
          window = dynamic_cast<CAccountReportWnd*>(frame->GetAccountReport(command));
          return window != nullptr && window->IsWindowVisible();
        },
        kDemoWaitMs);
    if (window == nullptr || !window->IsWindowVisible()) {
      ADD_FAILURE() << "no window shown for " << command;
      return nullptr;
    }
    auto* view = dynamic_cast<CAccountReportView*>(window->GetView());
    if (view == nullptr) {
      ADD_FAILURE() << "no table view for " << command;
      return nullptr;
    }
    EXPECT_TRUE(PumpMessagesUntil(
        [&] { return view->GetReport().GetRowCount() == rows && !view->IsQueryRunning(); }, kDemoWaitMs))
        << command;
    return view;
  };

  const long bought = 590L * 1000;
  const long fee = CSimAccountPages::Fee(bought);
  CAccountReportView* settlement = open(kCmdAccountSettlement, 1);
  ASSERT_NE(settlement, nullptr);
  ASSERT_NE(settlement->GetSelectedAccount(), nullptr);
  EXPECT_STREQ(settlement->GetSelectedAccount()->tradeId, kDemoStockAccount);
  EXPECT_EQ(settlement->GetReport().GetItemText(0, 2), std::to_string(bought));
  EXPECT_EQ(settlement->GetReport().GetItemText(0, 11), std::to_string(-(bought + fee)));
  SavePicture(settlement->GetParent(), "account-settlement-e2e.png");
  // The table takes the main frame's background and text colours, and follows another scheme.
  CColorSet* colours = frame->GetFrameColorSet();
  ASSERT_NE(colours, nullptr);
  const auto expectFrameColours = [&](const char* when) {
    const CReportPaintManager* paint = settlement->GetReport().GetPaintManager();
    EXPECT_EQ(paint->GetControlBackColor(), colours->GetColor(CLR_BACKGROUND)) << when;
    EXPECT_EQ(paint->GetControlTextColor(), colours->GetColor(CLR_TEXT)) << when;
  };
  expectFrameColours("at creation");
  const COLORREF back = colours->GetColor(CLR_BACKGROUND);
  const int scheme = colours->GetStyle();
  int other = 0;
  for (; other <= 5; ++other) {
    ASSERT_TRUE(colours->LoadScheme(other));
    if (colours->GetColor(CLR_BACKGROUND) != back) break;
  }
  ASSERT_LE(other, 5) << "a scheme of another background";
  settlement->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
  expectFrameColours("after the colour change");
  EXPECT_EQ(settlement->GetReport().GetRowCount(), 1) << "the rows stay";
  ASSERT_TRUE(colours->LoadScheme(scheme));
  settlement->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
  // Another view's query asks the settlement again only while the frame shows one of its first three workspaces.
  const int workspace = frame->GetCurWorkspace();
  const struct {
    int workspace;
    int asks;
  } kWorkspaces[] = {{3, 0}, {2, 1}};
  for (const auto& w : kWorkspaces) {
    frame->SetCurWorkspace(w.workspace);
    const int before = broker->RequestCount("trade/eTransMoney.aspx");
    settlement->SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()), kAccountRefreshStock);
    EXPECT_TRUE(PumpMessagesUntil([&] { return !settlement->IsQueryRunning(); }, kDemoWaitMs));
    EXPECT_EQ(broker->RequestCount("trade/eTransMoney.aspx"), before + w.asks) << "workspace " << w.workspace;
  }
  frame->SetCurWorkspace(workspace);
  EXPECT_TRUE(PumpMessagesUntil([&] { return settlement->GetReport().GetRowCount() == 1; }, kDemoWaitMs));

  CAccountReportView* gains = open(kCmdAccountUnGains, 1);
  ASSERT_NE(gains, nullptr);
  EXPECT_EQ(gains->GetReport().GetItemText(0, 0).rfind("2330", 0), 0u);
  EXPECT_EQ(gains->GetReport().GetItemText(0, 4), "1000");
  EXPECT_EQ(gains->GetReport().GetItemText(0, 5), std::to_string(bought + fee));
  SavePicture(gains->GetParent(), "account-gains-e2e.png");

  CAccountReportView* balance = open(kCmdAccountBankBalance, 1);
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(balance->GetReport().GetItemText(0, 2),
            CModeStockBankBalanceRec::AmountText(static_cast<int>(CSimAccountPages::kOpeningCash - bought - fee)));
  SavePicture(balance->GetParent(), "account-balance-e2e.png");

  // The demo's stock account is not of the ledger kind: the ledger says so and asks nothing.
  const int ledgerAsked = broker->RequestCount("trade/eLedger.aspx");
  CAccountReportView* ledger = open(kCmdAccountLedger, 0);
  ASSERT_NE(ledger, nullptr);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "此帳號不提供資金明細查詢。");
  EXPECT_EQ(broker->RequestCount("trade/eLedger.aspx"), ledgerAsked);

  // Chosen again, a window asks afresh.
  const int asked = broker->RequestCount("trade/eUnGains.aspx");
  ASSERT_NE(open(kCmdAccountUnGains, 1), nullptr);
  EXPECT_EQ(broker->RequestCount("trade/eUnGains.aspx"), asked + 1);

  // The futures equity window shows the broker's statement of the futures account, without its wrapper.
  const UINT equityItem = AccountMenuItemOf(frame, kCmdAccountEquity);
  ASSERT_TRUE(equityItem != 0 && frame->GetMenuBar()->Choose(equityItem));
  CModeViewFutOptPrivilege* equity = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        auto* window = dynamic_cast<CAccountReportWnd*>(frame->GetAccountReport(kCmdAccountEquity));
        equity = window != nullptr ? dynamic_cast<CModeViewFutOptPrivilege*>(window->GetView()) : nullptr;
        return equity != nullptr && !equity->IsQueryRunning() && !equity->GetHtml().GetShownHtml().empty();
      },
      kDemoWaitMs));
  ASSERT_NE(equity->GetSelectedAccount(), nullptr);
  EXPECT_EQ(equity->GetSelectedAccount()->kind, kAccountKindFutures);
  EXPECT_EQ(equity->GetHtml().GetShownHtml().rfind("<table class='equity'>", 0), 0u) << equity->GetHtml().GetShownHtml();
  // The page shows the broker's table: its first heading, read in the page itself.
  // One script at a time, asked again only once the last one answered: asked on every pass, the scripts piled
  // up in the engine faster than a loaded machine ran them.
  std::string heading;
  bool answered = false;
  bool asking = false;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        if (!answered && !asking) {
          asking = true;
          if (!equity->GetHtml().RunScript("document.querySelector('table.equity th') ? "
                                      "document.querySelector('table.equity th').textContent : ''",
                                      [&](const std::string& text) {
                                        heading = text;
                                        answered = !text.empty();
                                        asking = false;
                                      }))
            asking = false;
        }
        return answered;
      },
      kDemoWaitMs));
  EXPECT_EQ(heading, "權益數");
  SavePicture(equity->GetParent(), "account-equity-e2e.png");

  // The Hong Kong holding window asks the trade service of the frame's current trade pane.
  const UINT hkItem = AccountMenuItemOf(frame, kCmdAccountHKHolding);
  ASSERT_TRUE(hkItem != 0 && frame->GetMenuBar()->Choose(hkItem));
  CModeViewHKStockHolding* hk = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        auto* window = dynamic_cast<CAccountReportWnd*>(frame->GetAccountReport(kCmdAccountHKHolding));
        hk = window != nullptr ? dynamic_cast<CModeViewHKStockHolding*>(window->GetView()) : nullptr;
        return hk != nullptr && !hk->IsQueryRunning();
      },
      kDemoWaitMs));
  ASSERT_NE(frame->GetTradePaneManager(), nullptr);
  const std::string paneService = frame->GetTradePaneManager()->GetCurrentPaneTSID();
  EXPECT_FALSE(paneService.empty());
  EXPECT_EQ(hk->ServiceTsid(), paneService);

  // The holding window lists the bought stock in the full report with its quote kept live; a click on the held
  // quantity opens the trade bar with the sell of it at the quote's bid.
  const UINT holdingItem = AccountMenuItemOf(frame, kCmdAccountHolding);
  ASSERT_TRUE(holdingItem != 0 && frame->GetMenuBar()->Choose(holdingItem));
  CModeViewStockHolding* holding = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        auto* window = dynamic_cast<CAccountReportWnd*>(frame->GetAccountReport(kCmdAccountHolding));
        holding = window != nullptr ? dynamic_cast<CModeViewStockHolding*>(window->GetView()) : nullptr;
        return holding != nullptr && !holding->IsQueryRunning() && holding->GetReport().GetRowCount() == 1;
      },
      kDemoWaitMs));
  CKvtReportCtrl& held = holding->GetReport();
  EXPECT_EQ(held.GetCellText(0, held.GetColumn(0)).rfind("2330", 0), 0u) << held.GetCellText(0, held.GetColumn(0));
  EXPECT_EQ(held.GetCellText(0, held.GetColumn(1)), "1000");
  ASSERT_EQ(holding->GetReportObject().GetQuoteSymbols().size(), 1u) << "the shown symbol's quote is kept live";
  SavePicture(holding->GetParent(), "account-holding-e2e.png");
  CStockKey* key = StockMgr()->GetPoolStockKey(holding->GetReportObject().GetQuoteSymbols()[0]);
  ASSERT_NE(key, nullptr);
  // The quote moves with the market: the proposed price is the bid of the moment of the click, which lies
  // between the bid read before and the one read after.
  const double bidBefore = COrderUtil::GetFitPrice(key, kOrderSideSell);
  ASSERT_TRUE(held.ClickRowAsUser(0, held.GetColumn(1)));
  const COrder* sell = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        sell = CurrentTradeForm(frame);
        return sell != nullptr && sell->side == kOrderSideSell && sell->symbolId.rfind("2330", 0) == 0;
      },
      kDemoWaitMs))
      << "the trade bar holds no sell of the holding";
  const double bidAfter = COrderUtil::GetFitPrice(key, kOrderSideSell);
  EXPECT_TRUE(sell->price == bidBefore || sell->price == bidAfter) << sell->price << " " << bidBefore << " " << bidAfter;
  EXPECT_GT(sell->price, 0);

  // The open-interest window lists the futures account's position; a click on its quantity opens the trade
  // bar with the sell that offsets it.
  BookAndFillDemoFutures(program, *broker);
  if (::testing::Test::HasFatalFailure()) return;
  CModeViewFutOptTFXQueryOI* positions = OpenOpenInterest(frame, 1);
  ASSERT_NE(positions, nullptr);
  CKvtReportCtrl& report = positions->GetReport();
  EXPECT_EQ(report.GetCellText(0, report.GetColumn(0)).rfind(kDemoFuturesContract, 0), 0u)
      << report.GetCellText(0, report.GetColumn(0));
  EXPECT_EQ(report.GetCellText(0, report.GetColumn(1)), LoadString(kOISideBuy));
  EXPECT_EQ(report.GetCellText(0, report.GetColumn(kOIQuantityColumn)), "2");
  SavePicture(positions->GetParent(), "account-open-interest-e2e.png");
  ASSERT_TRUE(report.ClickRowAsUser(0, report.GetColumn(kOIQuantityColumn)));
  const COrder* offset = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        offset = CurrentTradeForm(frame);
        return offset != nullptr && offset->side == kOrderSideSell;
      },
      kDemoWaitMs))
      << "the trade bar holds no sell";
  EXPECT_EQ(offset->openClose, kOIOffsetClose);
  EXPECT_NE(offset->symbolId.find(kDemoFuturesContract), std::string::npos) << offset->symbolId;
}

namespace {

// A pixel of a side word in its colour: the glyphs' strokes are smoothed into the ground at their edges, so a
// pixel counts when each of its channels lies near the colour's.
bool NearColour(COLORREF pixel, COLORREF colour) {
  constexpr int kNear = 48;
  return std::abs(static_cast<int>(GetRValue(pixel)) - GetRValue(colour)) <= kNear &&
         std::abs(static_cast<int>(GetGValue(pixel)) - GetGValue(colour)) <= kNear &&
         std::abs(static_cast<int>(GetBValue(pixel)) - GetBValue(colour)) <= kNear;
}
int PixelsNear(const WindowPicture& picture, const CRect& area, COLORREF colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += NearColour(picture.At(x, y), colour) ? 1 : 0;
  return count;
}

}  // namespace

// On the dark colour set the open-interest window's side words are drawn in the set's rise and fall colours:
// the long position's 買 in the one, the short position's 賣 in the other, each visible on the set's ground.
TEST(AccountReportEndToEndTest, TheOpenInterestSidesShowInTheColourSetsBuyAndSellColours) {
  DemoProgram program{"account-report-sides-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  constexpr const char* kShortContract = "EXF00";
  BookAndFillDemoFutures(program, *broker);
  BookAndFillDemoFutures(program, *broker, kShortContract, 'S', 1);
  if (::testing::Test::HasFatalFailure()) return;
  CModeViewFutOptTFXQueryOI* positions = OpenOpenInterest(frame, 2);
  ASSERT_NE(positions, nullptr);
  CKvtReportCtrl& report = positions->GetReport();
  const CColorSet* colours = frame->GetFrameColorSet();
  ASSERT_NE(colours, nullptr);
  const COLORREF ground = colours->GetColor(CLR_BACKGROUND), rise = colours->GetColor(CLR_UP),
                 fall = colours->GetColor(CLR_DOWN);
  ASSERT_FALSE(NearColour(rise, ground) || NearColour(fall, ground) || NearColour(rise, fall))
      << "the set tells ground, rise and fall apart";
  SavePicture(positions->GetParent(), "account-open-interest-sides-e2e.png");
  WindowPicture picture(&report);
  ASSERT_TRUE(picture.ok);
  for (int row = 0; row < report.GetRowCount(); ++row) {
    const std::string side = report.GetCellText(row, report.GetColumn(1));
    const bool buy = side == LoadString(kOISideBuy);
    ASSERT_TRUE(buy || side == LoadString(kOISideSell)) << side;
    CRect cell;
    ASSERT_TRUE(report.GetCellRect(row, 1, &cell));
    EXPECT_GT(PixelsNear(picture, cell, buy ? rise : fall), 0) << side << " in its side's colour";
    EXPECT_EQ(PixelsNear(picture, cell, buy ? fall : rise), 0) << side << " not in the other side's";
  }
}
