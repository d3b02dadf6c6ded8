// The order buckets through the program's own start-up: the demo's trade login reads the user's bucket file
// (none yet), a bucket with an order of the demo's securities account is kept at the exit, and the next start's
// trade login reads it back with the order's account taken from the logged-in service.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "controls/tests/WindowPicture.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/ui/KvtMainTab.h"
#include "ext/ui/ViewConstants.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrameIds.h"
#include "frame/tests/StatusBarClick.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Menu.h"
#include "sim/broker/SimBroker.h"
#include "trade/KvtView.h"
#include "trade/KvtViewConstants.h"
#include "trade/KvtViewWnd.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderRec.h"
#include "ext/ui/KvtReportCtrl.h"
#include "trade/views/VierEvoruM.h"
#include "trade/TradeBookWnd.h"
#include "trade/views/ViewZEPTradeM.h"
#include "trade/tests/GridCellPick.h"
#include "trade/quicktrade/TradeBookDlg.h"
#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "platform/core/FileSystem.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/buckets/BucketConstants.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/buckets/KvtBucketWnd.h"
#include "trade/buckets/OrderFolderDlg.h"
#include "trade/buckets/VierEvoruFolder.h"
#include "ext/trade/DealConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/MatchSortRec.h"
#include "trade/matchreport/MatchReportOrderRows.h"
#include "trade/matchreport/MatchReportPaneWnd.h"

namespace {

// The demo's first securities account; empty without one.
std::string DemoStockAccount() {
  const TradeServiceData* service = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
  if (service == nullptr) return {};
  for (const AccInfo& account : service->accounts)
    if (account.kind == 1) return std::string(account.tradeId, strnlen(account.tradeId, sizeof account.tradeId));
  return {};
}

// A limit buy of 2330.TW for the account, as the order bar hands it to a bucket.
COrder DemoStockOrder(const std::string& account, int quantity, double price) {
  COrder order;
  order.dealType = kDealTypeStock;
  order.account = account;
  order.symbolId = "2330.TW";
  order.quantity = quantity;
  order.price = price;
  return order;
}

// The frame's trade workspace, entered through the status bar's trade tab as the user does; null (a failure
// recorded) when it does not open.
CKvtView* OpenTradeWorkspace(CMainFrame* frame) {
  CKVStatusBar* statusBar = frame->GetStatusBar();
  EXPECT_NE(statusBar, nullptr);
  if (statusBar == nullptr) return nullptr;
  ClickStatusBarTab(*statusBar, statusBar->FindTradeTabKey());
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  EXPECT_NE(workspace, nullptr);
  return workspace != nullptr && workspace->GetMainTab() != nullptr ? workspace : nullptr;
}

// The workspace's view of the tab, once the tab was picked as the user picks it; null when it is not a View.
template <class View>
View* PickWorkspaceView(CKvtView* workspace, int tab) {
  workspace->GetMainTab()->SelectAsUser(tab);
  PumpMessagesUntil([&] { return dynamic_cast<View*>(CWnd::FromHandle(workspace->GetActiveViewWnd())) != nullptr; },
                    kDemoWaitMs);
  return dynamic_cast<View*>(CWnd::FromHandle(workspace->GetActiveViewWnd()));
}

// The demo started with the stock account holding two lots of 2330 (what a sell of the tests sells, from the day
// before) and the frame's trade workspace on the tab's view; null (a failure recorded) when a step fails.
template <class View>
View* OpenStockView(DemoProgram& program, int tab, CKvtView** workspace) {
  CMainFrame* frame = StartTradeDemo(program);
  EXPECT_NE(frame, nullptr);
  if (frame == nullptr) return nullptr;
  CDemoBroker::Get()->AddOpeningHolding({DemoStockAccount(), "2330", "0", 2000, 2092000});
  *workspace = OpenTradeWorkspace(frame);
  if (*workspace == nullptr) return nullptr;
  View* view = PickWorkspaceView<View>(*workspace, tab);
  EXPECT_NE(view, nullptr);
  return view;
}

// The securities group's broker grid on the demo, one buy of a lot of 2330 at 580 listed in it; null when the grid
// does not show or does not list the buy.
CViewZEPTradeM* StockGridWithOneBuy(DemoProgram& program) {
  CKvtView* workspace = nullptr;
  auto* grid = OpenStockView<CViewZEPTradeM>(program, 3, &workspace);
  if (grid == nullptr) return nullptr;
  COrder order = DemoStockOrder(DemoStockAccount(), 1000, 580);
  order.side = kOrderSideBuy;
  EXPECT_TRUE(ListInGrid(grid, {&order}));
  EXPECT_EQ(grid->GetRowCount(), 1);
  return grid->GetRowCount() == 1 ? grid : nullptr;
}

// Three orders of 2330 typed into a trade bar and handed on: buy 1000 at 580, sell 2000 at 600, buy 3000 at 570.
void TypeThreeStockOrders(CTradeDlg* dlg) {
  struct Typed {
    int side;
    const char* price;
    const char* shares;
  };
  for (const Typed& typed : {Typed{0, "580", "1000"}, Typed{1, "600", "2000"}, Typed{0, "570", "3000"}}) {
    dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(typed.side);
    dlg->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText("2330");
    dlg->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(typed.price);
    dlg->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(typed.shares);
    dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
  }
}

// The trade views leave a symbol typed into their own fields to the program: the containers hand it to the symbol
// pick the frame manager keeps for the run.
TEST(OrderBucketEndToEndTest, ASymbolTypedIntoATradeViewsOwnFieldIsResolvedByTheProgram) {
  DemoProgram program{"trade-symbol-pick"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  const KvtContainerServices& services = CKvtContainerFace::Services();
  ASSERT_TRUE(services.tradeService);
  EXPECT_EQ(services.tradeService(), program.FrameMgr()->GetTradeServiceMgr());
  CKvtView container;
  std::string id;
  std::string display;
  ASSERT_TRUE(container.SearchSymbol(nullptr, nullptr, "2330", &id, &display));
  EXPECT_EQ(id, "2330.TW");
  EXPECT_EQ(display, "2330.TW 台積電");
}

TEST(OrderBucketEndToEndTest, ABucketKeptAtTheExitIsReadAtTheNextTradeLogin) {
  DemoProgram program{"order-bucket"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  CBucketOrderMgr* store = program.FrameMgr()->GetBucketOrderMgr();
  ASSERT_NE(store, nullptr);
  const std::string file = CConfig::GetUserDataPath() + "/" + kOrderBucketFile;
  EXPECT_EQ(store->GetFilePath(), file);
  EXPECT_TRUE(store->GetTabs().empty());

  const std::string account = DemoStockAccount();
  ASSERT_FALSE(account.empty());
  CBucketTabItem* tab = store->AddTab(program.FrameMgr()->GetSafeHwnd(), kOrderFolderInst, kBucketTypeStock, 0,
                                      "週一 & 'open'");
  ASSERT_NE(tab, nullptr);
  const std::string key = tab->Key;
  COrder order = DemoStockOrder(account, 2000, 580);
  std::string orderKey;
  ASSERT_TRUE(store->AddOrder(program.FrameMgr()->GetSafeHwnd(), key, &order, &orderKey));
  program.Stop();
  EXPECT_TRUE(PathExists(file));

  ASSERT_NE(StartTradeDemo(program), nullptr);
  store = program.FrameMgr()->GetBucketOrderMgr();
  ASSERT_NE(store, nullptr);
  CBucketTabItem* read = store->FindTab(key);
  ASSERT_NE(read, nullptr) << "the file holds: " << [&] { std::string t; ReadFileContent(file, &t); return t; }();
  EXPECT_EQ(read->Name, "週一 & 'open'");
  std::vector<COrder*> orders;
  read->GetOrders(&orders);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0]->orderKey, orderKey);
  EXPECT_EQ(orders[0]->quantity, 2000);
  EXPECT_EQ(orders[0]->tsid, DealMgr()->GetActServiceTSID());
}

// A trade logout keeps the buckets in their file at once: a store reading the file then finds the order.
TEST(OrderBucketEndToEndTest, ATradeLogoutKeepsTheBucketsInTheirFile) {
  DemoProgram program{"order-bucket-logout"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  CBucketOrderMgr* store = program.FrameMgr()->GetBucketOrderMgr();
  ASSERT_NE(store, nullptr);
  const std::string account = DemoStockAccount();
  ASSERT_FALSE(account.empty());
  CBucketTabItem* tab =
      store->AddTab(program.FrameMgr()->GetSafeHwnd(), kOrderFolderInst, kBucketTypeStock, 0, "logout");
  ASSERT_NE(tab, nullptr);
  const std::string key = tab->Key;
  COrder order = DemoStockOrder(account, 1000, 590);
  std::string orderKey;
  ASSERT_TRUE(store->AddOrder(program.FrameMgr()->GetSafeHwnd(), key, &order, &orderKey));
  CBucketOrderMgr before;
  EXPECT_TRUE(!before.Load(CConfig::GetUserDataPath()) || before.FindTab(key) == nullptr)
      << "nothing is written before the logout";

  program.FrameMgr()->OnTradeLoginChanged(0, account);
  CBucketOrderMgr after;
  ASSERT_TRUE(after.Load(CConfig::GetUserDataPath()));
  CBucketTabItem* read = after.FindTab(key);
  ASSERT_NE(read, nullptr);
  std::vector<COrder*> orders;
  read->GetOrders(&orders);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0]->orderKey, orderKey);
}

// The securities group's multi-order list in the trade workspace: three orders typed into the workspace's bar
// become rows, the two checked ones are sent together, the broker books them and they leave the list (it keeps
// no sent orders); the unchecked one stays. A picture of the list before the send is written for a look by eye.
TEST(OrderBucketEndToEndTest, OrdersTypedIntoTheBarAreListedAndTheCheckedOnesSentTogether) {
  DemoProgram program{"multi-order"};
  CKvtView* workspace = nullptr;
  auto* list = OpenStockView<CVierEvoruM>(program, 1, &workspace);
  ASSERT_NE(list, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  EXPECT_TRUE(list->IsWindowVisible());
  CTradeBar* bar = workspace->GetTradeBar();
  ASSERT_NE(bar, nullptr);
  CTradeDlg* dlg = bar->GetActiveTradeDlgInterface();
  ASSERT_NE(dlg, nullptr);
  TypeThreeStockOrders(dlg);
  ASSERT_EQ(list->GetRowCount(), 3);
  EXPECT_TRUE(broker->StockOrders().empty()) << "listing sends nothing";
  EXPECT_DOUBLE_EQ(list->GetRow(1)->GetOrder()->price, 600);
  EXPECT_EQ(list->GetGrid()->GetItemText(1, kMultiColPrice), "600.00") << list->GetRow(1)->GetOrder()->priceKind;
  EXPECT_EQ(list->GetGrid()->GetItemText(1, kMultiColSide), LoadString(kTextSideSell));
  list->GetRow(2)->SetChecked(FALSE);
  list->GetGrid()->Populate();
  WindowPicture picture(list);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "multi-order-list.png").string()));

  // Each row holds its symbol's quote key in the trade library's pool while it is listed.
  ASSERT_NE(StockMgr(), nullptr);
  const int refs = StockMgr()->GetPoolRefCount("2330.TW");
  EXPECT_GE(refs, 3);
  list->GetButton(kMultiOrderSendId)->Click();
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), 2u);
  EXPECT_EQ(book[0].qty, 1);
  EXPECT_EQ(book[1].side, "S");
  EXPECT_EQ(book[1].qty, 2);
  ASSERT_EQ(list->GetRowCount(), 1);
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 3000);
  EXPECT_EQ(StockMgr()->GetPoolRefCount("2330.TW"), refs - 2) << "the rows that went gave their keys back";
}

// The securities group's broker grid in the trade workspace: three orders typed into the workspace's bar become
// ticked rows under the demo's one stock account (no all-accounts item, no account column), the newest on top.
// One click sends all three in one batch (one question, naming the three): the broker books them and, with keep
// orders off, they leave the grid. The orders page's report then lists the three orders and the fill of the one
// the market traded through. A second frame's broker grid mirrors the same bucket: the rows typed in the first
// frame show in it, and leave it with the send. A picture of the grid with its ticked rows is written for a look
// by eye.
TEST(OrderBucketEndToEndTest, TheBrokersStockGridSendsItsThreeTickedRowsTogether) {
  DemoProgram program{"broker-grid"};
  CKvtView* workspace = nullptr;
  auto* grid = OpenStockView<CViewZEPTradeM>(program, 3, &workspace);
  ASSERT_NE(grid, nullptr);
  CMainFrame* frame = program.MainFrame(0);
  CSimBroker* broker = CDemoBroker::Get();
  EXPECT_TRUE(grid->IsWindowVisible());
  ASSERT_EQ(grid->GetAccountBox()->GetCount(), 1);
  ASSERT_NE(grid->SelectedAccount(), nullptr);
  EXPECT_EQ(std::string(grid->SelectedAccount()->tradeId), DemoStockAccount());
  EXPECT_FALSE(grid->GetGrid()->GetColumn(kMultiColAccount)->IsVisible());
  // A second main frame's broker grid of the securities group mirrors the same bucket of the store.
  CFrameMgr* frames = program.FrameMgr();
  ASSERT_TRUE(frames->CreateMainFrames(1, nullptr));
  CMainFrame* second = frames->GetMainFrame(frames->GetMainFrameCount() - 1);
  ASSERT_NE(second, frame);
  CKvtView* secondWorkspace = OpenTradeWorkspace(second);
  ASSERT_NE(secondWorkspace, nullptr);
  auto* mirror = PickWorkspaceView<CViewZEPTradeM>(secondWorkspace, 3);
  ASSERT_NE(mirror, nullptr);
  ASSERT_FALSE(grid->GetBucketKey().empty());
  EXPECT_EQ(mirror->GetBucketKey(), grid->GetBucketKey());
  const CBucketTabItem* bucket = frames->GetBucketOrderMgr()->FindTab(grid->GetBucketKey());
  ASSERT_NE(bucket, nullptr);
  // Back to the first frame, where the user types.
  ClickStatusBarTab(*frame->GetStatusBar(), frame->GetStatusBar()->FindTradeTabKey());
  CTradeDlg* dlg = workspace->GetTradeBar() != nullptr ? workspace->GetTradeBar()->GetActiveTradeDlgInterface() : nullptr;
  ASSERT_NE(dlg, nullptr);
  TypeThreeStockOrders(dlg);
  ASSERT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(bucket->GetOrderCount(), 3);
  ASSERT_EQ(mirror->GetRowCount(), 3) << "the second frame's grid follows";
  EXPECT_EQ(mirror->GetRow(0)->GetOrder()->quantity, 3000);
  EXPECT_TRUE(broker->StockOrders().empty()) << "listing sends nothing";
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(grid->GetRow(row)->IsChecked()) << row;
  // The newest order is on top, and the rows go from the top down.
  EXPECT_EQ(grid->GetRow(0)->GetOrder()->quantity, 3000);
  WindowPicture picture(grid);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "broker-stock-grid.png").string()));

  // Asked before the send, so the one question shows the batch went as one.
  CTradePriceSetting setting = *DealMgr()->GetTradeSetting();
  setting.confirm[CTradePriceSetting::kConfirmStock] = 0;
  DealMgr()->SetTradeSetting(setting);
  std::vector<std::string> questions;
  const ModalResponder previous = SetModalResponder([&questions](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox && request.text.rfind(kDealTextConfirm, 0) == 0)
      questions.push_back(request.text);
    return AnswerDemoStart(request);
  });
  grid->GetButton(kMultiOrderSendId)->Click();
  SetModalResponder(previous);
  ASSERT_EQ(questions.size(), 1u) << "one send for the batch";
  EXPECT_EQ(std::count(questions[0].begin(), questions[0].end(), '\n'), 3) << questions[0];
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), 3u);
  EXPECT_EQ(book[0].qty, 3);
  EXPECT_DOUBLE_EQ(book[0].price, 570);
  EXPECT_EQ(book[1].side, "S");
  EXPECT_EQ(book[1].qty, 2);
  EXPECT_EQ(book[2].qty, 1);
  EXPECT_EQ(grid->GetRowCount(), 0) << "the accepted rows leave the grid";
  EXPECT_EQ(bucket->GetOrderCount(), 0) << "and the bucket";
  EXPECT_EQ(mirror->GetRowCount(), 0) << "and the second frame's grid";
  // The market trades through the buy at 580: the orders page lists the three orders and that one's fill.
  broker->MarketTrade("2330", 580, 1000);
  // The orders page, opened from the View menu as the user opens it once back at the page workspace by its tab:
  // the stock account's order rows above the futures account's and the fills marquee.
  ClickStatusBarTab(*frame->GetStatusBar(), 0);
  if (::testing::Test::HasFatalFailure()) return;
  CPageViewWnd* page = OpenMenuPage(frame, "委託回報", 3);
  CPaneFrame* pane = page != nullptr && page->GetPaneFrameCount() > 0 ? page->GetPaneFrame(0) : nullptr;
  auto* report = pane != nullptr ? dynamic_cast<CMatchReportPaneWnd*>(pane->GetCurPane()) : nullptr;
  ASSERT_NE(report, nullptr) << "the orders page shows the order report";
  CAuthMatchReportCtrl& rows = report->GetOrderRows()->GetControl();
  auto cell = [&rows](int row, int item) {
    const CReportColumn* column = rows.FindColumn(item);
    return column != nullptr ? rows.GetCellText(row, column) : std::string();
  };
  auto listed = [&] {
    int orders = 0;
    int fills = 0;
    for (int row = 0; row < rows.GetRowCount(); ++row) {
      const std::string no = cell(row, CMatchSortRec::kNo);
      for (const CSimStockBook::Order& order : book) orders += no == order.orderNo ? 1 : 0;
      fills += no.empty() && cell(row, CMatchSortRec::kBidPrice) == "580.00" ? 1 : 0;
    }
    return orders == 3 && fills == 1;
  };
  EXPECT_TRUE(PumpMessagesUntil(listed, kDemoWaitMs)) << "rows " << rows.GetRowCount();
}

// The stock grid's order files through its buttons in the demo: the export of three typed rows, read back by the
// grid's import, gives the same rows in the same order, unticked; the send then goes nowhere until the user ticks
// them, and then the broker books all three.
TEST(OrderBucketEndToEndTest, TheStockGridsExportReadBackByItsImportGivesTheSameRows) {
  DemoProgram program{"broker-grid-file"};
  CKvtView* workspace = nullptr;
  auto* grid = OpenStockView<CViewZEPTradeM>(program, 3, &workspace);
  ASSERT_NE(grid, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  CTradeDlg* dlg = workspace->GetTradeBar() != nullptr ? workspace->GetTradeBar()->GetActiveTradeDlgInterface() : nullptr;
  ASSERT_NE(dlg, nullptr);
  TypeThreeStockOrders(dlg);
  ASSERT_EQ(grid->GetRowCount(), 3);
  struct Row {
    char side;
    int quantity;
    double price;
    bool operator==(const Row&) const = default;
  };
  auto rowsOf = [&] {
    std::vector<Row> rows;
    for (int row = 0; row < grid->GetRowCount(); ++row) {
      const COrder* order = grid->GetRow(row)->GetOrder();
      rows.push_back({order->side, order->quantity, order->price});
    }
    return rows;
  };
  const std::vector<Row> typed = rowsOf();

  const std::string path = CConfig::GetUserDataPath() + "/three-orders.xml";
  std::vector<std::string> told;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (auto* dialog = dynamic_cast<CFileDialog*>(request.dialog)) {
      dialog->SetPathName(path);
      return IDOK;
    }
    if (request.kind == ModalRequest::Kind::MessageBox) told.push_back(request.text);
    return AnswerDemoStart(request);
  });
  grid->GetButton(kMultiOrderExportId)->Click();
  std::string kept;
  ASSERT_TRUE(ReadFileContent(path, &kept));
  EXPECT_NE(kept.find("PlmOrdersFile"), std::string::npos);
  EXPECT_NE(kept.find("big5"), std::string::npos) << "kept in the broker's code page";

  grid->GetButton(kMultiOrderImportId)->Click();
  EXPECT_EQ(rowsOf(), typed) << "the same rows, in the same order";
  for (int row = 0; row < grid->GetRowCount(); ++row) EXPECT_FALSE(grid->GetRow(row)->IsChecked()) << row;

  told.clear();
  grid->GetButton(kMultiOrderSendId)->Click();
  EXPECT_TRUE(broker->StockOrders().empty()) << "nothing goes before the user ticks the rows";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], LoadString(kMsgListNoneChecked));
  grid->GetButton(kMultiOrderCheckAllId)->Click();
  grid->GetButton(kMultiOrderSendId)->Click();
  SetModalResponder(previous);
  EXPECT_EQ(broker->StockOrders().size(), 3u);
  EXPECT_EQ(grid->GetRowCount(), 0);
}

// The stock grid's order-type cell offers what the demo service's configuration gives (cash and the margin purchase
// and short sale under their second codes): a row typed into the bar and turned to a margin purchase shows it and
// is booked by the broker as one.
TEST(OrderBucketEndToEndTest, TheStockGridsOrderTypeCellSendsAMarginPurchase) {
  DemoProgram program{"broker-grid-order-type"};
  CViewZEPTradeM* grid = StockGridWithOneBuy(program);
  ASSERT_NE(grid, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  EXPECT_EQ(PickInCell(grid, 0, kMultiColOrderType, 1), (std::vector<std::string>{"現股", "融資買進", "融券賣出"}));
  CKvtReportCtrl* cells = grid->GetGrid();
  const int column = grid->ColumnOf(kMultiColOrderType);
  EXPECT_EQ(cells->GetItemText(0, column), "融資買進");
  const ModalResponder previous = SetModalResponder(AnswerDemoStart);
  grid->GetButton(kMultiOrderSendId)->Click();
  SetModalResponder(previous);
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].orderType, "5");
  EXPECT_EQ(book[0].qty, 1);
  EXPECT_EQ(grid->GetRowCount(), 0) << "the accepted row leaves the grid";
}

// The stock grid's quantity cell on the demo: its button lists lots and the row takes the five picked; in its box the
// Up key spins a lot up, and "1.5" is refused with the message that a quantity is a whole number, the cell keeping
// the five; a sort from the product's heading fits a stretched column back; the broker books the five lots.
TEST(OrderBucketEndToEndTest, TheStockGridsQuantityIsPickedFromItsListAndATypedFractionIsRefused) {
  DemoProgram program{"broker-grid-quantity"};
  CViewZEPTradeM* grid = StockGridWithOneBuy(program);
  ASSERT_NE(grid, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  EXPECT_EQ(PickInCell(grid, 0, kMultiColQuantity, 3, true), (std::vector<std::string>{"1", "2", "3", "5", "10", "20", "50"}));
  CKvtReportCtrl* cells = grid->GetGrid();
  const int column = grid->ColumnOf(kMultiColQuantity);
  CReportColumn* quantity = cells->FindColumn(column);
  EXPECT_EQ(cells->GetItemText(0, column), "5");

  std::vector<std::string> told;
  const ModalResponder previous = SetModalResponder([&told](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) told.push_back(request.text);
    return AnswerDemoStart(request);
  });
  cells->ClickRowAsUser(0, quantity);
  ASSERT_NE(grid->GetCellEditor(), nullptr);
  grid->GetCellEditor()->SendMessage(WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(grid->GetCellEditor()->GetText(), "6") << "the Up key spins a lot up";
  grid->GetCellEditor()->SetText("1.5");
  grid->EndCellEdit(TRUE);
  EXPECT_EQ(std::count(told.begin(), told.end(), std::string("委託數量須為整數")), 1);
  EXPECT_EQ(cells->GetItemText(0, column), "5");

  CReportColumn* symbol = grid->ColumnFor(kMultiColSymbol);
  ASSERT_NE(symbol, nullptr);
  const int fitted = symbol->GetWidth();
  symbol->SetWidth(fitted + 150);
  cells->ApplyColumnWidths();
  ASSERT_TRUE(cells->ClickHeaderAsUser(symbol));
  EXPECT_EQ(symbol->GetWidth(), fitted);

  grid->GetButton(kMultiOrderSendId)->Click();
  SetModalResponder(previous);
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].qty, 5);
}

// The status bar's trade book button after the demo's trade login: the trade book shows the demo service's book
// (its multi-order lists as tabs, the first one shown), the next click hides it and the next shows it again;
// minimised it hides, and the button brings it back. A picture of the book is
// written for a look by eye.
TEST(OrderBucketEndToEndTest, TheStatusBarsTradeBookButtonTogglesTheDemoServicesBook) {
  DemoProgram program{"trade-book"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CKVStatusBar* statusBar = frame->GetStatusBar();
  ASSERT_NE(statusBar, nullptr);
  ASSERT_NE(statusBar->GetTradeBookButton(), nullptr);
  ASSERT_NE(statusBar->GetActReportButton(), nullptr);
  // Named, as the installation's texts name them: an unnamed button is an empty box nobody finds.
  EXPECT_EQ(statusBar->GetTradeBookButton()->GetWindowText(), "交易簿");
  EXPECT_EQ(statusBar->GetPaneTip(statusBar->CommandToIndex(kPaneTradeBook)), "交易簿");
  EXPECT_EQ(statusBar->GetActReportButton()->GetWindowText(), "回報訊息");
  ASSERT_TRUE(statusBar->GetTradeBookButton()->ClickAsUser());
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        CTradeBookDlg* book = program.FrameMgr()->GetTradeBookDlg();
        return book != nullptr && book->IsWindowVisible();
      },
      kDemoWaitMs));
  CTradeBookDlg* book = program.FrameMgr()->GetTradeBookDlg();
  ASSERT_NE(book->GetBookWnd(), nullptr);
  EXPECT_TRUE(book->GetBookWnd()->IsLoaded());
  ASSERT_EQ(book->GetBookWnd()->GetTabCount(), 2);
  auto* list = dynamic_cast<CVierEvoruM*>(book->GetBookWnd()->GetView(0));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->IsWindowVisible());
  WindowPicture picture(book);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "trade-book.png").string()));

  ASSERT_TRUE(statusBar->GetTradeBookButton()->ClickAsUser());
  EXPECT_TRUE(PumpMessagesUntil([&] { return !book->IsWindowVisible(); }, kDemoWaitMs));
  ASSERT_TRUE(statusBar->GetTradeBookButton()->ClickAsUser());
  EXPECT_TRUE(PumpMessagesUntil([&] { return book->IsWindowVisible(); }, kDemoWaitMs)) << "shown again";
  // Minimised from its system menu, the book hides rather than lingering iconic; the button shows it again.
  book->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return !book->IsWindowVisible(); }, kDemoWaitMs));
  EXPECT_FALSE(book->IsIconic());
  ASSERT_TRUE(statusBar->GetTradeBookButton()->ClickAsUser());
  EXPECT_TRUE(PumpMessagesUntil([&] { return book->IsWindowVisible(); }, kDemoWaitMs));
  EXPECT_EQ(program.FrameMgr()->GetTradeBookDlg(), book) << "one dialog for the run";
}

// The order folder from the demo's trade login: the frame manager's folder shows the securities buckets (three
// first tabs) under the market's trade bar; a prepared order handed to it, as a trade view without a bucket view
// hands its orders, is kept in the selected bucket and listed on that tab of the strip; the list's send reaches the
// broker, and with keep-orders off the sent order leaves the list and the bucket. A picture of the folder with the
// kept order is written for a look by eye.
TEST(OrderBucketEndToEndTest, AnOrderKeptInTheFolderShowsOnItsTabAndIsSentToTheBroker) {
  DemoProgram program{"order-folder"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  const size_t booked = broker->StockOrders().size();
  const std::string account = DemoStockAccount();
  ASSERT_FALSE(account.empty());

  COrder order = DemoStockOrder(account, 2000, 585);
  ASSERT_TRUE(program.FrameMgr()->SendToOrderFolder(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-2),
                                                    reinterpret_cast<LPARAM>(&order), frame, TRUE));
  COrderFolderDlg* folder = program.FrameMgr()->GetOrderFolderDlg();
  ASSERT_NE(folder, nullptr);
  EXPECT_TRUE(folder->IsWindowVisible()) << "handing an order opens the folder";
  CKvtBucketWnd* buckets = folder->GetBucketWnd();
  ASSERT_NE(buckets, nullptr);
  EXPECT_EQ(buckets->Inst, kOrderFolderInst);
  EXPECT_EQ(buckets->GetViewSetId(), CKvtBucketWnd::kStockSet);
  ASSERT_EQ(buckets->GetTabCount(), 3);
  EXPECT_EQ(buckets->GetTabStrip().GetItemText(0), "證券清單1");
  EXPECT_NE(buckets->GetTradeBar(), nullptr) << "the folder shows its market's trade bar";
  EXPECT_TRUE(buckets->GetMarketButton(CKvtBucketWnd::kStockButtonId)->IsWindowVisible());

  const int tab = buckets->GetTabStrip().GetCurSel();
  CBucketTabItem* bucket = buckets->GetTabItem(tab);
  ASSERT_NE(bucket, nullptr);
  EXPECT_EQ(bucket, program.FrameMgr()->GetBucketOrderMgr()->FindTab(bucket->Key)) << "a bucket of the run's store";
  ASSERT_EQ(bucket->GetOrderCount(), 1);
  EXPECT_EQ(bucket->FindOrder(order.orderKey)->quantity, 2000);
  CVierEvoruM* list = buckets->GetTabList(tab);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetRowCount(), 1);
  EXPECT_TRUE(list->IsWindowVisible());
  EXPECT_EQ(list->GetGrid()->GetItemText(0, kMultiColQuantity), "2");
  EXPECT_EQ(list->GetGrid()->GetItemText(0, kMultiColPrice), "585.00");
  EXPECT_EQ(broker->StockOrders().size(), booked) << "keeping an order sends nothing";
  EXPECT_EQ(list->GetTradeBar()->GetSafeHwnd(), nullptr) << "the list shares the folder's trade bar";
  // The folder was sized to the desktop when it opened: its buckets follow once the resize is handled.
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        CRect outer, strip;
        buckets->GetClientRect(&outer);
        buckets->GetTabStrip().GetClientRect(&strip);
        return strip.Width() == outer.Width() && outer.Width() > 0;
      },
      kDemoWaitMs));
  WindowPicture picture(folder);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "order-folder.png").string()));

  ASSERT_FALSE(list->IsKeepOrders());
  list->GetButton(kMultiOrderSendId)->Click();
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), booked + 1);
  EXPECT_EQ(book.back().qty, 2);
  EXPECT_EQ(book.back().side, "B");
  EXPECT_DOUBLE_EQ(book.back().price, 585);
  EXPECT_EQ(list->GetRowCount(), 0) << "a sent order leaves the list";
  EXPECT_EQ(bucket->GetOrderCount(), 0) << "and its bucket";
}

// The securities group of the demo's trade workspace ends with the frame's order folder: its buckets in folder
// mode (no bar of their own, the workspace's bar above), named after the frame; an order handed to the folder view
// is kept in the selected bucket and listed there, and the list sends it to the broker. A picture of the
// workspace's folder with the order is written for a look by eye.
TEST(OrderBucketEndToEndTest, TheWorkspacesOrderFolderKeepsAnOrderAndSendsIt) {
  DemoProgram program{"order-folder-view"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  const size_t booked = broker->StockOrders().size();
  CKvtView* workspace = OpenTradeWorkspace(frame);
  ASSERT_NE(workspace, nullptr);
  ASSERT_EQ(workspace->GetMainTab()->GetItemCount(), 4);
  EXPECT_EQ(workspace->GetMainTab()->GetItemText(2), "委託資料夾");
  EXPECT_EQ(workspace->GetMainTab()->GetItemText(3), "券商多筆下單");
  auto* folder = PickWorkspaceView<CVierEvoruFolder>(workspace, 2);
  ASSERT_NE(folder, nullptr);
  CKvtBucketWnd& buckets = folder->GetBucketWnd();
  EXPECT_EQ(buckets.Inst, std::to_string(frame->GetFrameNumber()));
  EXPECT_TRUE(buckets.IsFolderMode());
  EXPECT_EQ(buckets.GetViewSetId(), CKvtBucketWnd::kStockSet);
  ASSERT_EQ(buckets.GetTabCount(), 3);
  EXPECT_TRUE(buckets.GetTabStrip().IsWindowVisible());
  EXPECT_EQ(buckets.GetTradeBar(), nullptr);

  COrder order = DemoStockOrder(DemoStockAccount(), 3000, 575);
  ASSERT_NE(folder->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-2), reinterpret_cast<LPARAM>(&order)), 0);
  const int tab = buckets.GetTabStrip().GetCurSel();
  ASSERT_NE(buckets.GetTabItem(tab), nullptr);
  EXPECT_NE(buckets.GetTabItem(tab)->FindOrder(order.orderKey), nullptr);
  CVierEvoruM* list = buckets.GetTabList(tab);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetRowCount(), 1);
  EXPECT_TRUE(list->IsWindowVisible());
  EXPECT_EQ(list->GetGrid()->GetItemText(0, kMultiColQuantity), "3");
  WindowPicture picture(workspace);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "order-folder-view.png").string()));

  list->GetButton(kMultiOrderSendId)->Click();
  ASSERT_EQ(broker->StockOrders().size(), booked + 1);
  EXPECT_EQ(broker->StockOrders().back().qty, 3);
  EXPECT_DOUBLE_EQ(broker->StockOrders().back().price, 575);
  EXPECT_EQ(list->GetRowCount(), 0);
}

// A second main frame's trade workspace has an order folder of its own (its buckets are named after that frame):
// three orders handed to its folder view are kept in its selected bucket and listed there, the first frame's
// folder shows none of them, the checked ones are sent from the second frame's list, and the one left stays in
// the second frame's bucket, which the store's file keeps at a trade logout.
TEST(OrderBucketEndToEndTest, ASecondFramesFolderViewKeepsItsOwnBucketsAndSendsFromThem) {
  DemoProgram program{"order-folder-second"};
  CMainFrame* first = StartTradeDemo(program);
  ASSERT_NE(first, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  const size_t booked = broker->StockOrders().size();
  CKvtView* firstWorkspace = OpenTradeWorkspace(first);
  ASSERT_NE(firstWorkspace, nullptr);
  auto* firstFolder = PickWorkspaceView<CVierEvoruFolder>(firstWorkspace, 2);
  ASSERT_NE(firstFolder, nullptr);

  CFrameMgr* frames = program.FrameMgr();
  ASSERT_TRUE(frames->CreateMainFrames(1, nullptr));
  CMainFrame* second = frames->GetMainFrame(frames->GetMainFrameCount() - 1);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  CKvtView* secondWorkspace = OpenTradeWorkspace(second);
  ASSERT_NE(secondWorkspace, nullptr);
  auto* secondFolder = PickWorkspaceView<CVierEvoruFolder>(secondWorkspace, 2);
  ASSERT_NE(secondFolder, nullptr);
  CKvtBucketWnd& buckets = secondFolder->GetBucketWnd();
  EXPECT_EQ(buckets.Inst, std::to_string(second->GetFrameNumber()));
  EXPECT_NE(buckets.Inst, firstFolder->GetBucketWnd().Inst);
  ASSERT_EQ(buckets.GetTabCount(), 3) << "the second frame's folder gets its own three buckets";

  const std::string account = DemoStockAccount();
  std::vector<COrder> orders = {DemoStockOrder(account, 1000, 571), DemoStockOrder(account, 2000, 572),
                                DemoStockOrder(account, 3000, 573)};
  std::vector<COrder*> batch;
  for (COrder& order : orders) batch.push_back(&order);
  ASSERT_NE(secondFolder->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-14), reinterpret_cast<LPARAM>(&batch)),
            0);
  const int tab = buckets.GetTabStrip().GetCurSel();
  CBucketTabItem* bucket = buckets.GetTabItem(tab);
  ASSERT_NE(bucket, nullptr);
  EXPECT_EQ(bucket->Inst, buckets.Inst);
  EXPECT_EQ(bucket->GetOrderCount(), 3);
  CVierEvoruM* list = buckets.GetTabList(tab);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetRowCount(), 3);
  EXPECT_TRUE(list->IsWindowVisible());
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(list->GetGrid()->GetItemText(row, kMultiColQuantity), std::to_string(row + 1)) << row;
  // The first frame's buckets are another group: none of its tabs holds the orders.
  CKvtBucketWnd& firstBuckets = firstFolder->GetBucketWnd();
  for (int i = 0; i < firstBuckets.GetTabCount(); ++i) {
    ASSERT_NE(firstBuckets.GetTabItem(i), nullptr);
    EXPECT_EQ(firstBuckets.GetTabItem(i)->GetOrderCount(), 0) << i;
  }
  WindowPicture picture(secondWorkspace);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "order-folder-second-frame.png").string()));

  list->GetRow(2)->SetChecked(FALSE);
  list->GetGrid()->Populate();
  ASSERT_FALSE(list->IsKeepOrders());
  list->GetButton(kMultiOrderSendId)->Click();
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), booked + 2);
  EXPECT_EQ(book[booked].qty, 1);
  EXPECT_EQ(book[booked + 1].qty, 2);
  ASSERT_EQ(list->GetRowCount(), 1) << "the sent orders left the list";
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 3000);
  ASSERT_EQ(bucket->GetOrderCount(), 1) << "and the bucket";

  // A trade logout writes the buckets: the file names the second frame's bucket with its order.
  const std::string bucketKey = bucket->Key;
  frames->OnTradeLoginChanged(0, account);
  CBucketOrderMgr reread;
  ASSERT_TRUE(reread.Load(CConfig::GetUserDataPath()));
  CBucketTabItem* kept = reread.FindTab(bucketKey);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Inst, std::to_string(second->GetFrameNumber()));
  EXPECT_EQ(kept->GetOrderCount(), 1);
}

// A page's trade view window whose set has no bucket view (the quote windows' set 0) hands the orders it is given
// to the frame manager's order folder, which opens and keeps them in its selected bucket.
TEST(OrderBucketEndToEndTest, AViewSetWithoutABucketViewHandsItsOrdersToTheOrderFolder) {
  DemoProgram program{"order-folder-forward"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CKvtViewWnd sets;
  ASSERT_TRUE(sets.Create("KvtViewWnd", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 300), frame, 1));
  sets.LoadViewSet(0);
  ASSERT_EQ(sets.GetViewSetId(), 0);
  ASSERT_TRUE(sets.GetViewLocation(kLocationOrderBucket).IsNone());
  COrder first = DemoStockOrder(DemoStockAccount(), 1000, 590);
  COrder second = DemoStockOrder(DemoStockAccount(), 4000, 595);
  std::vector<COrder*> batch = {&first, &second};
  EXPECT_NE(sets.SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-14), reinterpret_cast<LPARAM>(&batch)), 0);
  COrderFolderDlg* folder = program.FrameMgr()->GetOrderFolderDlg();
  ASSERT_NE(folder, nullptr);
  EXPECT_TRUE(folder->IsWindowVisible());
  CKvtBucketWnd* buckets = folder->GetBucketWnd();
  const int tab = buckets->GetTabStrip().GetCurSel();
  ASSERT_NE(buckets->GetTabItem(tab), nullptr);
  EXPECT_EQ(buckets->GetTabItem(tab)->GetOrderCount(), 2);
  ASSERT_NE(buckets->GetTabList(tab), nullptr);
  EXPECT_EQ(buckets->GetTabList(tab)->GetRowCount(), 2);
  sets.DestroyWindow();
}

}  // namespace

// The futures and options group of the demo's trade workspace lists many orders too: its special-price button
// sets the listed orders at market (a resting ROD becomes IOC), a quantity typed into its cell counts contracts,
// and the list sends them to the broker's futures book. A picture of the list is written for a look by eye.
TEST(OrderBucketEndToEndTest, TheFuturesGroupsListSendsItsOrdersAtMarket) {
  DemoProgram program{"futures-multi-order"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  const size_t booked = broker->FutureOrders().size();
  CKvtView* workspace = OpenTradeWorkspace(frame);
  ASSERT_NE(workspace, nullptr);
  frame->ExecTradeCommand("M:" + DealMgr()->GetActServiceTSID() + ":501,1");
  auto listShown = [&] { return dynamic_cast<CVierEvoruMFutOpt*>(CWnd::FromHandle(workspace->GetActiveViewWnd())); };
  PumpMessagesUntil([&] { return listShown() != nullptr; }, kDemoWaitMs);
  CVierEvoruMFutOpt* list = listShown();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(workspace->GetMainTab()->GetItemText(2), "委託資料夾") << "the group still ends with its order folder";

  COrder order;
  order.dealType = kDealTypeFutures;
  order.account = kDemoFuturesAccount;
  order.symbolId = std::string(kDemoFuturesContract) + ".TF";
  order.side = kOrderSideBuy;
  order.quantity = 1;
  order.price = 23000;
  ASSERT_NE(list->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdToBucket, reinterpret_cast<LPARAM>(&order)), 0);
  ASSERT_EQ(list->GetRowCount(), 1);
  list->GetButton(kMultiOrderSpecialPriceId)->Click();
  EXPECT_EQ(list->GetRow(0)->GetOrder()->priceKind, kOrderPriceMarket);
  EXPECT_EQ(list->GetRow(0)->GetOrder()->condition, kOrderConditionIOC);
  CKvtReportCtrl* grid = list->GetGrid();
  grid->ClickRowAsUser(0, grid->FindColumn(kMultiColQuantity));
  ASSERT_NE(list->GetCellEditor(), nullptr);
  list->GetCellEditor()->SetText("2");
  list->EndCellEdit(TRUE);
  EXPECT_EQ(list->GetRow(0)->GetOrder()->quantity, 2);
  WindowPicture picture(list);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "futures-multi-order-list.png").string()));

  list->GetButton(kMultiOrderSendId)->Click();
  const std::vector<CSimFutureBook::Order> book = broker->FutureOrders();
  ASSERT_EQ(book.size(), booked + 1);
  EXPECT_EQ(book.back().qty, 2);
  EXPECT_EQ(book.back().side, "B");
  EXPECT_EQ(book.back().priceType, "M");
  EXPECT_EQ(list->GetRowCount(), 0) << "a sent order leaves the list";
}
