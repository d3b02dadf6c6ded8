// The option strategy group of the demo's trade layout through the program's own start-up: its bullish page
// shows one card per template, and the bull call spread's first button builds its pack from the contracts the
// simulated market lists around the index. A picture of the page is written for a look by eye.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/FrameMgr.h"
#include "config/Config.h"
#include "controls/tests/WindowPicture.h"
#include "ext/trade/DealMgr.h"
#include "ext/base/RcFile.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "frame/KVStatusBar.h"
#include "frame/tests/StatusBarClick.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"
#include "frame/TradeWorkspaceIds.h"
#include "trade/KvtView.h"
#include "platform/core/FileSystem.h"
#include "services/AccountMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "app/tests/MarketMinutes.h"
#include "ext/base/FrequencyUtility.h"
#include "ta/kchart/TAObj.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PictureFolder.h"
#include "platform/ui/DockingPane.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/ui/WindowPlacement.h"
#include "config/ColorSet.h"
#include "trade/strategy/AnaList.h"
#include "trade/strategy/StrategyAnalysis.h"
#include "trade/strategy/StrategyConstants.h"
#include "trade/strategy/StrategyKChart.h"
#include "trade/strategy/StrategySummary.h"
#include "trade/strategy/StrategyLookDlg.h"
#include "trade/strategy/StrategyMgr.h"
#include "trade/strategy/ResultPropertyPage.h"
#include "trade/strategy/StrategySettingPage.h"
#include "trade/strategy/TDetailPropertyPage.h"
#include "trade/strategy/StrategyLegRec.h"
#include "trade/strategy/ViewStrategy.h"
#include "trade/strategy/ViewStrategyDeal.h"
#include "trade/strategy/ViewStrategyTrack.h"
#include "trade/strategy/TrackStrategyRec.h"
#include "sim/broker/SimBroker.h"
#include "ext/trade/DemoBroker.h"
#include "trade/strategy/WizardRules.h"
#include "trade/strategy/tests/LegCellClick.h"

namespace strategy_page_e2e {

// Starts the demo with the trade login and opens a page of the option strategy group (the first by default):
// the page's view, or null (with the failure recorded).
void OpenStrategyPage(DemoProgram& program, CViewStrategy** page, int view = 0) {
  *page = nullptr;
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CKVStatusBar* statusBar = frame->GetStatusBar();
  ASSERT_NE(statusBar, nullptr);
  ClickStatusBarTab(*statusBar, statusBar->FindTradeTabKey());
  if (::testing::Test::HasFatalFailure()) return;
  frame->ExecTradeCommand("M:" + DealMgr()->GetActServiceTSID() + ":503," + std::to_string(view));
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  ASSERT_NE(workspace, nullptr);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return dynamic_cast<CViewStrategy*>(CWnd::FromHandle(workspace->GetActiveViewWnd())) != nullptr; },
      kDemoWaitMs));
  *page = dynamic_cast<CViewStrategy*>(CWnd::FromHandle(workspace->GetActiveViewWnd()));
}

TEST(StrategyPageEndToEndTest, TheBullishPageShowsItsTemplatesAndBuildsTheBullCallSpread) {
  DemoProgram program{"strategy-page"};
  CViewStrategy* page = nullptr;
  OpenStrategyPage(program, &page);
  if (page == nullptr) return;
  ASSERT_EQ(page->GetPaneCount(), 11) << "the bullish page's templates";
  EXPECT_EQ(page->GetPane(2)->m_strName, "買權多頭價差");
  ASSERT_TRUE(page->GetPane(2)->HasButtons());

  // The market's option classes are the trading model's, and the target is quoted.
  ASSERT_NE(CStockMgr2::arrOption.LookupFromTargetID(kStrategyTarget), nullptr);
  ASSERT_TRUE(PumpMessagesUntil([] { return StockMgr()->GetPriceNow(kStrategyTarget) > 0; }, kDemoWaitMs));
  const double u = StockMgr()->GetPriceNow(kStrategyTarget);
  page->GetPane(2)->GetButton(0)->Click();
  const CStrategyPack& pack = page->GetPane(2)->GetRule()->m_pack;
  ASSERT_EQ(pack.GetCount(), 2);
  // Sold the first call above the index, bought the last at or below it, both of the near month.
  const CSymbolInfoFutOpt* sold = pack.m_arrLegs[0];
  const CSymbolInfoFutOpt* bought = pack.m_arrLegs[1];
  EXPECT_EQ(pack.m_arrSides, (std::vector<int>{kPackSideSell, kPackSideBuy}));
  EXPECT_GT(CStockMgr2::Str2Dbl(sold->m_strStrike), u);
  EXPECT_LE(CStockMgr2::Str2Dbl(bought->m_strStrike), u);
  EXPECT_EQ(CStockMgr2::Str2Dbl(sold->m_strStrike) - CStockMgr2::Str2Dbl(bought->m_strStrike), 100);
  EXPECT_EQ(sold->m_strSymbolID.rfind("TXO", 0), 0u);
  EXPECT_NE(sold->m_nCall, 0);

  WindowPicture picture(page);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "strategy-page.png").string()));
}

// The kept strategies are read at the trade login from the user's data folder, written at the exit, and read
// back at the next start.
TEST(StrategyPageEndToEndTest, AKeptStrategyIsWrittenAtTheExitAndReadAtTheNextLogin) {
  DemoProgram program{"strategy-store"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  CStrategyMgr* store = program.FrameMgr()->GetStrategyMgr();
  ASSERT_NE(store, nullptr);
  const std::string file = CConfig::GetUserDataPath() + "/" + kStrategyHistoryFile;
  EXPECT_EQ(store->GetPath(), file);
  EXPECT_EQ(store->GetCount(), 0);
  auto* strategy = new CStrategyRecord(20261220, 2500, 1000);
  strategy->AddUnit("TXO23100C.TF", -1, 120);
  strategy->AddUnit("TXO23000C.TF", 1, 170);
  const std::string key = store->AddStrategy(strategy);
  program.Stop();
  ASSERT_TRUE(PathExists(file));

  ASSERT_NE(StartTradeDemo(program), nullptr);
  store = program.FrameMgr()->GetStrategyMgr();
  ASSERT_NE(store, nullptr);
  const CStrategyRecord* read = store->FindByKey(key);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->GetUnitCount(), 2);
  EXPECT_EQ(read->GetUnit(0)->m_nVol, -1);
  EXPECT_DOUBLE_EQ(read->GetProfitLoss().first, 2500);
}

// The bull call spread's second button lists its candidates over the near month with the calculator's figures;
// OK hands the suggested one on, and the dialog gives back every pool key it took. A picture is written.
TEST(StrategyPageEndToEndTest, TheSecondButtonListsTheCandidatesWithTheirFigures) {
  DemoProgram program{"strategy-look"};
  CViewStrategy* page = nullptr;
  OpenStrategyPage(program, &page);
  if (page == nullptr) return;
  CStrategyPane* spread = page->GetPane(2);
  ASSERT_EQ(spread->m_strName, "買權多頭價差");
  ASSERT_TRUE(spread->GetButton(1)->IsWindowEnabled());
  ASSERT_TRUE(PumpMessagesUntil([] { return StockMgr()->GetPriceNow(kStrategyTarget) > 0; }, kDemoWaitMs));
  // The pool references of the target and of every contract of its class, before the dialog.
  auto poolRefs = [] {
    std::map<std::string, int> refs{{kStrategyTarget, StockMgr()->GetPoolRefCount(kStrategyTarget)}};
    for (const CSymbolInfoFutOpt* c : CStockMgr2::arrOption.LookupFromTargetID(kStrategyTarget)->Contracts())
      refs[c->m_strSymbolID] = StockMgr()->GetPoolRefCount(c->m_strSymbolID);
    return refs;
  };
  const std::map<std::string, int> before = poolRefs();

  bool shown = false;
  std::vector<std::string> legs;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind != ModalRequest::Kind::Dialog) {
      ADD_FAILURE() << "no message expected: " << request.text;
      return IDOK;
    }
    auto* dlg = dynamic_cast<CStrategyLookDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    shown = true;
    EXPECT_EQ(dlg->GetWindowText(), LoadString(IDS_LOOK_CAPTION) + " 買權多頭價差");
    auto* list = dlg->GetDlgItemAs<CListCtrl>(IDC_LOOK_LIST);
    EXPECT_GT(list->GetItemCount(), 5);
    const int suggested = list->GetNextItem(-1, LVNI_SELECTED);
    EXPECT_GE(suggested, 0);
    if (suggested < 0) return IDCANCEL;
    // Every candidate over the near month is valued: premium, expectation, chance, most profit and loss, ratio.
    for (int row = 0; row < list->GetItemCount(); ++row)
      for (int column = 1; column <= 6; ++column)
        EXPECT_FALSE(list->GetItemText(row, column).empty()) << row << "/" << column;
    // The suggested spread's net premium is what its legs cost now, in money.
    const auto* pack = reinterpret_cast<const CStrategyPack*>(list->GetItemData(suggested));
    EXPECT_NE(pack, nullptr);
    if (pack == nullptr || pack->GetCount() != 2) return IDCANCEL;
    const double premium = (StockMgr()->GetPriceNow(pack->m_arrLegs[1]->m_strSymbolID) -
                            StockMgr()->GetPriceNow(pack->m_arrLegs[0]->m_strSymbolID)) *
                           CStockMgr2::arrOption.GetStrikeMonth(pack->m_arrLegs[0])->m_nMultiplier;
    EXPECT_EQ(list->GetItemText(suggested, 1), StrFormat("%.2f", premium));
    EXPECT_EQ(list->GetItemText(suggested, 0).rfind("S ", 0), 0u);
    for (const CSymbolInfoFutOpt* leg : pack->m_arrLegs) legs.push_back(leg->m_strSymbolID);
    WindowPicture picture(dlg);
    EXPECT_TRUE(picture.ok);
    EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "strategy-look.png").string()));
    dlg->GetDlgItemAs<CButton>(IDC_LOOK_OK)->Click();
    return dlg->IsModalRunning() ? IDCANCEL : dlg->GetEndResult();
  });
  spread->GetButton(1)->Click();
  SetModalResponder(nullptr);
  EXPECT_TRUE(shown);
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(poolRefs(), before) << "every key the rows and the handed-over spread held is given back";
}

// A click on a card of the page, as a user makes it inside the card.
void ClickCard(CViewStrategy& page, const CStrategyPane& pane) {
  const CRect card = pane.GetCardRect();
  page.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(card.left + 20, card.top + 20));
}

// Writes the window's picture for a look by eye.
void SavePicture(CWnd* wnd, const char* name) {
  WindowPicture picture(wnd);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / name).string()));
}

// The custom page's quick wizard card: a click on the card opens the wizard, whose choice of a direction and a
// volatility view proposes a strategy from the simulated market's near month; Finish leaves it in the template.
// A picture of the wizard with its proposal is written.
TEST(StrategyPageEndToEndTest, TheQuickWizardCardRunsTheWizardToFinish) {
  DemoProgram program{"strategy-wizard"};
  CViewStrategy* page = nullptr;
  OpenStrategyPage(program, &page, 4);
  if (page == nullptr) return;
  ASSERT_GE(page->GetPaneCount(), 1);
  CStrategyPane* quick = nullptr;
  for (int i = 0; i < page->GetPaneCount(); ++i)
    if (dynamic_cast<CRule34*>(page->GetPane(i)->GetRule()) != nullptr) quick = page->GetPane(i);
  ASSERT_NE(quick, nullptr);
  EXPECT_FALSE(quick->HasButtons()) << "a wizard card is a button itself";
  ASSERT_TRUE(PumpMessagesUntil([] { return StockMgr()->GetPriceNow(kStrategyTarget) > 0; }, kDemoWaitMs));
  SavePicture(page, "strategy-custom.png");

  bool shown = false;
  std::string leg;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind != ModalRequest::Kind::Dialog) {
      ADD_FAILURE() << "no message expected: " << request.text;
      return IDOK;
    }
    auto* sheet = dynamic_cast<CPropertySheet*>(request.dialog);
    auto* setting = sheet == nullptr ? nullptr : dynamic_cast<C3VStrategySetting*>(sheet->GetActivePage());
    if (setting == nullptr) return IDCANCEL;
    shown = true;
    CWnd* finish = sheet->GetDlgItem(ID_WIZFINISH);
    EXPECT_FALSE(finish->IsWindowEnabled()) << "no direction chosen yet";
    // The market's view of volatility (its information table 28) is checked for the user.
    EXPECT_NE(setting->IsDlgButtonChecked(IDC_SETTING_FIRST_VOL), setting->IsDlgButtonChecked(IDC_SETTING_FIRST_VOL + 1));
    setting->GetDlgItemAs<CButton>(IDC_WIZ_FIRST_RADIO + 1)->Click();
    setting->GetDlgItemAs<CButton>(IDC_SETTING_FIRST_VOL)->Click();
    EXPECT_TRUE(finish->IsWindowEnabled()) << setting->GetDlgItemText(IDC_WIZ_NAME_TEXT);
    auto* list = setting->GetDlgItemAs<CListCtrl>(IDC_WIZ_LIST);
    EXPECT_EQ(list->GetItemCount(), 2) << "a bull call spread";
    if (list->GetItemCount() > 0) leg = list->GetItemText(0, 0);
    SavePicture(sheet, "strategy-wizard.png");
    sheet->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_WIZFINISH), BN_CLICKED), 0);
    return sheet->IsModalRunning() ? IDCANCEL : sheet->GetEndResult();
  });
  ClickCard(*page, *quick);
  SetModalResponder(nullptr);
  EXPECT_TRUE(shown);
  auto* rule = dynamic_cast<CRule34*>(quick->GetRule());
  EXPECT_TRUE(rule->m_bFinished);
  const CStrategyPack& pack = rule->m_pack;
  ASSERT_EQ(pack.GetCount(), 2);
  EXPECT_EQ(pack.m_arrSides, (std::vector<int>{kPackSideBuy, kPackSideSell}));
  EXPECT_NE(pack.m_arrLegs[0]->m_nCall, 0);
  EXPECT_LT(CStockMgr2::Str2Dbl(pack.m_arrLegs[0]->m_strStrike), CStockMgr2::Str2Dbl(pack.m_arrLegs[1]->m_strStrike));
  EXPECT_EQ(pack.m_arrLegs[0]->m_strSymbolID.rfind("TXO", 0), 0u);
  EXPECT_FALSE(leg.empty());
}

// The custom page's detailed wizard card: rising, a target at the underlying's price, then the near month with
// rising volatility proposes a bull call spread; Finish leaves it in the template. A picture of the last page.
TEST(StrategyPageEndToEndTest, TheDetailedWizardCardWalksItsThreePagesToFinish) {
  DemoProgram program{"strategy-detailed"};
  CViewStrategy* page = nullptr;
  OpenStrategyPage(program, &page, 4);
  if (page == nullptr) return;
  CStrategyPane* detailed = nullptr;
  for (int i = 0; i < page->GetPaneCount(); ++i)
    if (dynamic_cast<CRule33*>(page->GetPane(i)->GetRule()) != nullptr) detailed = page->GetPane(i);
  ASSERT_NE(detailed, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([] { return StockMgr()->GetPriceNow(kStrategyTarget) > 0; }, kDemoWaitMs));
  bool finished = false;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind != ModalRequest::Kind::Dialog) {
      ADD_FAILURE() << "no message expected: " << request.text;
      return IDOK;
    }
    auto* sheet = dynamic_cast<CPropertySheet*>(request.dialog);
    if (sheet == nullptr) return IDCANCEL;
    auto press = [sheet](int id) { sheet->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0); };
    press(ID_WIZNEXT);  // rising, checked at the start
    auto* detail = dynamic_cast<CTDetailPropertyPage*>(sheet->GetActivePage());
    EXPECT_NE(detail, nullptr);
    if (detail == nullptr) return IDCANCEL;
    EXPECT_EQ(detail->GetNumber(0), static_cast<int>(detailed->GetRule()->GetUnderlyingPrice()))
        << "the target starts at the underlying's price";
    SavePicture(sheet, "strategy-detail-cases.png");
    press(ID_WIZNEXT);
    auto* result = dynamic_cast<C3VResultPropertyPage*>(sheet->GetActivePage());
    EXPECT_NE(result, nullptr);
    if (result == nullptr) return IDCANCEL;
    result->GetDlgItemAs<CButton>(IDC_RESULT_FIRST_VOL)->Click();
    CWnd* finish = sheet->GetDlgItem(ID_WIZFINISH);
    EXPECT_TRUE(finish->IsWindowEnabled()) << result->GetDlgItemText(IDC_RESULT_PROPOSAL_NAME);
    EXPECT_EQ(result->GetDlgItemText(IDC_RESULT_PROPOSAL_NAME), "買權多頭價差");
    SavePicture(sheet, "strategy-detailed.png");
    press(ID_WIZFINISH);
    finished = !sheet->IsModalRunning();
    return sheet->IsModalRunning() ? IDCANCEL : sheet->GetEndResult();
  });
  ClickCard(*page, *detailed);
  SetModalResponder(nullptr);
  EXPECT_TRUE(finished);
  auto* rule = dynamic_cast<CRule33*>(detailed->GetRule());
  EXPECT_TRUE(rule->m_bFinished);
  ASSERT_EQ(rule->m_pack.GetCount(), 2);
  EXPECT_EQ(rule->m_pack.m_arrSides, (std::vector<int>{kPackSideBuy, kPackSideSell}));
}

}  // namespace strategy_page_e2e

namespace strategy_page_e2e {

// The strategy group's track view, once it shows and is ready as the test asks; null (the failure recorded) when
// it does not come.
CViewStrategyTrack* OpenTrackView(CMainFrame* frame, const std::function<bool(const CViewStrategyTrack&)>& ready) {
  frame->ExecTradeCommand("M:" + DealMgr()->GetActServiceTSID() + ":503,6");
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  if (workspace == nullptr) {
    ADD_FAILURE() << "no trade group window";
    return nullptr;
  }
  CViewStrategyTrack* track = nullptr;
  if (!PumpMessagesUntil(
          [&] {
            track = dynamic_cast<CViewStrategyTrack*>(CWnd::FromHandle(workspace->GetActiveViewWnd()));
            return track != nullptr && ready(*track);
          },
          kDemoWaitMs)) {
    ADD_FAILURE() << "the track view did not come ready";
    return nullptr;
  }
  return track;
}

// The deal view the strategy group shows once a tile handed its strategy over; null until it does.
CViewStrategyDeal* ShownDealView(CMainFrame* frame) {
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  return workspace != nullptr ? dynamic_cast<CViewStrategyDeal*>(CWnd::FromHandle(workspace->GetActiveViewWnd()))
                              : nullptr;
}

// Starts the demo on the strategy group's first page and hands the bull call spread's tile to the deal view once
// the index is quoted: the deal view with its two legs, or null (with the failure recorded).
// The strategy page opened with the index priced, which the legs' prices and curves stand on; *page stays null
// when either fails.
void OpenPricedStrategyPage(DemoProgram& program, CViewStrategy** page, CMainFrame** frame) {
  *page = nullptr;
  CViewStrategy* opened = nullptr;
  OpenStrategyPage(program, &opened);
  if (opened == nullptr) return;
  *frame = program.FrameMgr()->GetMainFrame(0);
  ASSERT_TRUE(PumpMessagesUntil([] { return StockMgr()->GetPriceNow(kStrategyTarget) > 0; }, kDemoWaitMs));
  *page = opened;
}

void DealTheBullCallSpread(DemoProgram& program, CViewStrategyDeal** deal) {
  *deal = nullptr;
  CViewStrategy* page = nullptr;
  CMainFrame* frame = nullptr;
  OpenPricedStrategyPage(program, &page, &frame);
  if (page == nullptr) return;
  page->GetPane(2)->GetButton(0)->Click();
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownDealView(frame) != nullptr && ShownDealView(frame)->GetLegCount() == 2; },
                                kDemoWaitMs));
  *deal = ShownDealView(frame);
}

// The bull call spread's first button fills the deal view with its two legs, priced from the market and
// following its ticks; 752 sends both to the simulated broker, which books them, the sent legs leave the list
// and the strategy is kept in StrategyHistory.xml. Pictures of the deal view before and after are written.
TEST(StrategyPageEndToEndTest, ATilesStrategyIsDealtSentToTheBrokerAndKept) {
  DemoProgram program{"strategy-deal"};
  CViewStrategy* page = nullptr;
  CMainFrame* frame = nullptr;
  OpenPricedStrategyPage(program, &page, &frame);
  if (page == nullptr) return;
  CStrategyPane* spread = page->GetPane(2);
  ASSERT_EQ(spread->m_strName, "買權多頭價差");
  spread->GetButton(0)->Click();
  const CStrategyPack pack = spread->GetRule()->m_pack;
  ASSERT_EQ(pack.GetCount(), 2);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownDealView(frame) != nullptr && ShownDealView(frame)->GetLegCount() == 2; },
                                kDemoWaitMs))
      << "the tile's pack reaches the deal view";
  CViewStrategyDeal* deal = ShownDealView(frame);
  for (int i = 0; i < 2; ++i) {
    const COrder* leg = deal->GetLeg(i)->GetOrder();
    EXPECT_EQ(leg->symbolId, pack.m_arrLegs[i]->m_strSymbolID);
    EXPECT_EQ(leg->side, pack.m_arrSides[i]);
    EXPECT_EQ(leg->quantity, 1);
    EXPECT_EQ(leg->dealType, kDealTypeOption);
    EXPECT_TRUE(deal->IsLegTicked(i)) << "a new leg is ticked";
    EXPECT_EQ(deal->GetReport()->GetItemText(i, kDealColSide),
              CStrategyLegRec::SideText(static_cast<char>(pack.m_arrSides[i])));
  }
  // The legs' current prices follow the market's ticks of their contracts.
  std::map<std::string, double> first;
  for (int i = 0; i < 2; ++i) first[deal->GetLeg(i)->GetOrder()->symbolId] = deal->GetLeg(i)->GetOrder()->currentPrice;
  const bool moved = PumpMessagesUntil(
      [&] {
        for (int i = 0; i < deal->GetLegCount(); ++i) {
          const COrder* leg = deal->GetLeg(i)->GetOrder();
          if (leg->currentPrice != first[leg->symbolId] && leg->currentPrice == StockMgr()->GetPriceNow(leg->symbolId))
            return true;
        }
        return false;
      },
      kDemoWaitMs);
  EXPECT_TRUE(moved) << "a leg's current price follows its contract's ticks";
  for (int i = 0; i < deal->GetLegCount(); ++i)
    EXPECT_NE(deal->GetReport()->GetItemText(i, kDealColCurrent), "") << "the current price is shown";
  // The two ticked legs are analysed against the quoted index: a payoff curve over a range around it, a bull
  // spread's loss capped on the left and its gain capped on the right, and the summary's figures.
  ASSERT_NE(deal->GetAnalysis(), nullptr);
  const CAnaList& model = deal->GetAnalysis()->Model();
  EXPECT_EQ(model.GetLegCount(), 2);
  const auto& curve = model.StrategyCurve().Points();
  ASSERT_GT(curve.size(), 100u) << "the strategy's curve";
  EXPECT_LT(model.GetLowPrice(), StockMgr()->GetPriceNow(kStrategyTarget));
  EXPECT_GT(model.GetHighPrice(), StockMgr()->GetPriceNow(kStrategyTarget));
  EXPECT_LT(curve.front().profit, 0) << "the premium paid is lost far below the strikes";
  EXPECT_GT(curve.back().profit, curve.front().profit);
  EXPECT_NE(deal->GetSummary()->GetList().GetItemText(1, 1), "") << "the index price in the summary";
  SavePicture(deal, "strategy-deal.png");
  // The numbers' tab: the greeks' caption over their five columns in the header's upper row.
  deal->GetAnalysis()->Tabs().SelectAsUser(1);
  EXPECT_TRUE(deal->GetAnalysis()->List().IsWindowVisible());
  EXPECT_EQ(deal->GetAnalysis()->List().GetItemCount(), static_cast<int>(curve.size()));
  SavePicture(deal, "strategy-deal-numbers.png");
  deal->GetAnalysis()->Tabs().SelectAsUser(0);

  // 752 sends the two legs as one batch. A leg without a side stops it with 37453, a declined confirmation
  // books and keeps nothing.
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  const size_t before = broker->FutureOrders().size();
  CStrategyMgr* kept0 = program.FrameMgr()->GetStrategyMgr();
  const int keptBefore = kept0->GetCount();
  std::vector<std::string> said;
  SetModalResponder([&](const ModalRequest& request) {
    said.push_back(request.text);
    return IDOK;
  });
  const char side = deal->GetLeg(0)->GetOrder()->side;
  deal->SetLegSide(0, 'N');
  deal->SendMessage(WM_COMMAND, MAKEWPARAM(kDealSendId, BN_CLICKED), 0);
  EXPECT_EQ(said, (std::vector<std::string>{LoadString(kStrDealNoSide)}));
  deal->SetLegSide(0, side);
  DealMgr()->SetConfirmHook([](const std::vector<COrder*>&, HWND) { return FALSE; });
  deal->SendMessage(WM_COMMAND, MAKEWPARAM(kDealSendId, BN_CLICKED), 0);
  EXPECT_EQ(broker->FutureOrders().size(), before) << "nothing reached the broker";
  EXPECT_EQ(kept0->GetCount(), keptBefore) << "a batch the user declined is not kept";
  EXPECT_EQ(deal->GetLegCount(), 2);
  size_t confirmed = 0;
  DealMgr()->SetConfirmHook([&](const std::vector<COrder*>& orders, HWND) {
    confirmed = orders.size();
    return TRUE;
  });
  SetModalResponder([](const ModalRequest&) { return IDOK; });
  CStrategyMgr* store = program.FrameMgr()->GetStrategyMgr();
  const int kept = store->GetCount();
  deal->SendMessage(WM_COMMAND, MAKEWPARAM(kDealSendId, BN_CLICKED), 0);
  DealMgr()->SetConfirmHook(nullptr);
  SetModalResponder(nullptr);
  EXPECT_EQ(confirmed, 2u) << "one batch of both legs";
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() >= before + 2; }, kDemoWaitMs))
      << "the broker booked both legs";
  const std::vector<CSimFutureBook::Order> booked = broker->FutureOrders();
  std::vector<std::string> sides;
  for (size_t i = before; i < booked.size(); ++i) sides.push_back(booked[i].side);
  EXPECT_EQ(sides, (std::vector<std::string>{"S", "B"}));
  EXPECT_EQ(deal->GetLegCount(), 0) << "the booked legs leave the list while 730 is clear";

  // The strategy is kept whole, and written at once.
  ASSERT_EQ(store->GetCount(), kept + 1);
  const CStrategyRecord* strategy = store->GetAt(store->GetCount() - 1);
  ASSERT_EQ(strategy->GetUnitCount(), 2);
  EXPECT_EQ(strategy->GetUnit(0)->m_strProdID, pack.m_arrLegs[0]->m_strSymbolID);
  EXPECT_EQ(strategy->GetUnit(0)->m_nVol, -1);
  EXPECT_EQ(strategy->GetUnit(1)->m_nVol, 1);
  std::string file;
  ASSERT_TRUE(ReadFileContent(CConfig::GetUserDataPath() + "/" + kStrategyHistoryFile, &file));
  EXPECT_NE(file.find(strategy->GetKey()), std::string::npos);
  EXPECT_NE(file.find(pack.m_arrLegs[1]->m_strSymbolID), std::string::npos);

  // The track view follows the kept strategy: its result is the legs' move at the live prices, 50 a point.
  CViewStrategyTrack* track =
      OpenTrackView(frame, [](const CViewStrategyTrack& view) { return view.GetRowCount() > 0; });
  ASSERT_NE(track, nullptr);
  int row = -1;
  for (int i = 0; i < track->GetRowCount(); ++i)
    if (track->GetRow(i)->GetKey() == strategy->GetKey()) row = i;
  ASSERT_GE(row, 0) << "the kept strategy is a row of the track view";
  auto expected = [&] {
    double sum = 0;
    for (const COrder& leg : track->GetRow(row)->Legs())
      sum += 50 * (StockMgr()->GetPriceNow(leg.symbolId) - leg.price) * (leg.side == 'S' ? -leg.quantity : leg.quantity);
    return sum;
  };
  const double start = track->GetRow(row)->GetResult();
  EXPECT_TRUE(PumpMessagesUntil([&] { return track->GetRow(row)->GetResult() != start; }, kDemoWaitMs))
      << "the result moves with the market";
  PumpMessagesUntil([&] { return track->GetRow(row)->GetResult() == expected(); }, kDemoWaitMs);
  EXPECT_DOUBLE_EQ(track->GetRow(row)->GetResult(), expected());
  SavePicture(track, "strategy-track.png");

  // Closing it hands the reversed strategy to the deal view.
  ASSERT_TRUE(track->SendStrategyOrders(row, true));
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownDealView(frame) != nullptr && ShownDealView(frame)->GetLegCount() == 2; },
                                kDemoWaitMs));
  deal = ShownDealView(frame);
  EXPECT_EQ(deal->GetLeg(0)->GetOrder()->symbolId, pack.m_arrLegs[0]->m_strSymbolID);
  EXPECT_EQ(deal->GetLeg(0)->GetOrder()->side, 'B') << "the sold leg is bought back";
  EXPECT_EQ(deal->GetLeg(1)->GetOrder()->side, 'S');
  EXPECT_EQ(deal->GetLeg(0)->GetOrder()->strategyGroup, deal->GetLeg(1)->GetOrder()->strategyGroup);
}

}  // namespace strategy_page_e2e

namespace strategy_page_e2e {

// After fills of the index future, 757 asks the broker for the futures account's open positions: they replace the
// legs as one leg of the held quantity, the wait cursor showing only while the query runs.
TEST(StrategyPageEndToEndTest, ThePositionsQueryBringsTheHeldFuturesBackAsALeg) {
  DemoProgram program{"strategy-positions"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CKVStatusBar* statusBar = frame->GetStatusBar();
  ClickStatusBarTab(*statusBar, statusBar->FindTradeTabKey());
  frame->ExecTradeCommand("M:" + DealMgr()->GetActServiceTSID() + ":503,5");
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownDealView(frame) != nullptr; }, kDemoWaitMs));
  CViewStrategyDeal* deal = ShownDealView(frame);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  BookAndFillDemoFutures(program, *broker, kDemoFuturesContract, 'B', 2);
  BookAndFillDemoFutures(program, *broker, kDemoFuturesContract, 'B', 1);
  SetModalResponder([](const ModalRequest& request) {
    ADD_FAILURE() << "no message expected: " << request.text;
    return IDOK;
  });
  ASSERT_EQ(CWaitCursor::ShownCount(), 0);
  deal->SendMessage(WM_COMMAND, MAKEWPARAM(kDealPositionsId, BN_CLICKED), 0);
  EXPECT_TRUE(deal->IsWaitingForPositions());
  EXPECT_EQ(CWaitCursor::ShownCount(), 1) << "the wait cursor shows while the query runs";
  ASSERT_TRUE(PumpMessagesUntil([&] { return !deal->IsWaitingForPositions(); }, kDemoWaitMs));
  SetModalResponder(nullptr);
  EXPECT_EQ(CWaitCursor::ShownCount(), 0) << "and not after its answer";
  ASSERT_EQ(deal->GetLegCount(), 1);
  const COrder* leg = deal->GetLeg(0)->GetOrder();
  EXPECT_EQ(leg->dealType, kDealTypeFutures);
  EXPECT_EQ(leg->side, 'B');
  EXPECT_EQ(leg->quantity, 3) << "both fills are held";
  EXPECT_TRUE(leg->strategyGroup.empty()) << "a held position is a leg of its own";

  // Orders handed to the main frame for the deal view's tab reach it through the trade group window.
  auto* list = new std::vector<COrder*>{new COrder(*leg)};
  list->front()->side = 'S';
  frame->PostMessage(WM_STRATEGY_ORDERS, 5, reinterpret_cast<LPARAM>(list));
  ASSERT_TRUE(PumpMessagesUntil([&] { return deal->GetLegCount() == 2; }, kDemoWaitMs));
  EXPECT_EQ(deal->GetLeg(1)->GetOrder()->side, 'S');
  EXPECT_FALSE(deal->IsLegTicked(0)) << "the legs there before are unticked";
}

}  // namespace strategy_page_e2e

namespace strategy_page_e2e {

// The deal view's reference buttons, read from the layout, name the group's five boards; the bullish board's bull
// call spread taken through its button opens the look dialog, whose OK brings the chosen spread in as legs.
TEST(StrategyPageEndToEndTest, AReferenceButtonTakesABoardsStrategyThroughItsLookDialog) {
  DemoProgram program{"strategy-refs"};
  CViewStrategy* page = nullptr;
  CMainFrame* frame = nullptr;
  OpenPricedStrategyPage(program, &page, &frame);
  if (page == nullptr) return;
  frame->ExecTradeCommand("M:" + DealMgr()->GetActServiceTSID() + ":503,5");
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownDealView(frame) != nullptr; }, kDemoWaitMs));
  CViewStrategyDeal* deal = ShownDealView(frame);
  EXPECT_EQ(deal->GetRefViews(), (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_NE(deal->GetRefButton(0), nullptr);
  EXPECT_EQ(deal->GetRefButton(0)->GetWindowText(), "看多策略 \xE2\x96\xBC");
  bool shown = false;
  SetModalResponder([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CStrategyLookDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    shown = true;
    dlg->GetDlgItemAs<CButton>(IDC_LOOK_OK)->Click();
    return dlg->IsModalRunning() ? IDCANCEL : dlg->GetEndResult();
  });
  EXPECT_TRUE(deal->TakeRefStrategy(0, 2));
  SetModalResponder(nullptr);
  EXPECT_TRUE(shown);
  ASSERT_EQ(deal->GetLegCount(), 2);
  EXPECT_EQ(deal->GetLeg(0)->GetOrder()->strategyGroup, deal->GetLeg(1)->GetOrder()->strategyGroup);
}

}  // namespace strategy_page_e2e

namespace strategy_page_e2e {

// The newest bar the chart object holds; a zero bar when it holds none.
// The colour the chart fills its chart rectangle with before it draws.
constexpr int kChartAreaColour = 41;

KBar NewestKChartBar(const CStrategyKChart& chart) {
  const std::shared_ptr<CHistData> main = chart.GetTAObj()->GetMainDataSet();
  if (!main || main->GetCount() == 0) return KBar();
  const auto* bars = static_cast<const KBar*>(main->GetDataArray());
  return bars[main->GetStart() + main->GetCount() - 1];
}

CRect RectIn(const CWnd& wnd, const CWnd& parent) {
  CRect rect;
  wnd.GetWindowRect(&rect);
  ScreenToClient(parent.GetSafeHwnd(), &rect);
  return rect;
}

// Beside a dealt strategy the index's K-line chart stands below the summary and left of the analysis, drawn with
// the index's daily bars; switched to one-minute bars it takes each new minute of the index, its newest bar closing
// at the index's last trade. The track view shows the same chart under its summary. Pictures are written.
TEST(StrategyPageEndToEndTest, TheDealAndTrackViewsChartTheIndexBelowTheSummaryFollowingItsTrades) {
  DemoProgram program{"strategy-kchart"};
  CViewStrategy* page = nullptr;
  OpenStrategyPage(program, &page);
  if (page == nullptr) return;
  CMainFrame* frame = program.FrameMgr()->GetMainFrame(0);
  // A tall screen's room: the chart gets what the summary leaves of the lower band, and its volume area the
  // height volume bars need.
  frame->MoveWindow(0, 0, 1400, 1400);
  page->GetPane(2)->GetButton(0)->Click();
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownDealView(frame) != nullptr && ShownDealView(frame)->GetLegCount() == 2; },
                                kDemoWaitMs));
  CViewStrategyDeal* deal = ShownDealView(frame);
  CStrategyKChart* chart = deal->GetKChart();
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(chart->IsWindowVisible());
  const CRect chartRect = RectIn(*chart, *deal);
  const CRect summaryRect = RectIn(*deal->GetSummary(), *deal);
  const CRect analysisRect = RectIn(*deal->GetAnalysis(), *deal);
  // The chart's pane stands below the summary's, its sizing edge between them.
  EXPECT_EQ(chartRect.top, summaryRect.bottom + CDockingPaneManager::kSizerWidth) << "the chart starts below the summary";
  EXPECT_EQ(chartRect.left, summaryRect.left);
  EXPECT_LE(chartRect.right, analysisRect.left) << "the analysis stands on the right";
  EXPECT_GT(chartRect.Height(), 100);

  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetStockKey() != nullptr && chart->GetTAObj()->GetBarCount() > 20; },
                                kDemoWaitMs))
      << "the index's daily bars";
  EXPECT_EQ(chart->GetStockKey()->GetSymbolID(), CStrategyKChart::kSymbol);
  WindowPicture daily(chart);
  ASSERT_TRUE(daily.ok);
  const COLORREF chartColour = chart->GetColorSet()->GetColor(kChartAreaColour);
  EXPECT_GT(CountPixelsUnlike(daily.bitmap, chart->GetRects().area[0], chartColour), 500) << "bars are drawn";
  CRect volume = chart->GetRects().area[1];
  volume.DeflateRect(2, 2);
  EXPECT_GT(CountPixelsUnlike(daily.bitmap, volume, chartColour), volume.Width() * volume.Height() / 5)
      << "the volume bars fill the lower area";
  EXPECT_TRUE(daily.bitmap.SaveToFile((PictureFolder() / "strategy-kchart.png").string()));

  // One-minute bars from the chart's frequency command: the index's minutes, a new one for each minute traded.
  constexpr int kOneMinute = 2;
  chart->SendMessage(WM_COMMAND, CFrequencyUtility::SwitchKChartPopupID(kOneMinute), 0);
  ASSERT_EQ(chart->GetModeData()->GetFreqType(), kOneMinute);
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetTAObj()->GetBarCount() > 0; }, kDemoWaitMs));
  const KBar before = NewestKChartBar(*chart);
  const int barsBefore = chart->GetTAObj()->GetBarCount();
  RunMarketMinutes(2);
  const KBar newest = NewestKChartBar(*chart);
  EXPECT_TRUE(newest.date > before.date || (newest.date == before.date && newest.time > before.time))
      << "newest bar " << newest.date << " " << newest.time << ", before " << before.date << " " << before.time;
  EXPECT_GT(chart->GetTAObj()->GetBarCount(), barsBefore);
  EXPECT_EQ(newest.close, chart->GetStockKey()->GetField(kFieldLast)) << "the newest bar closes at the last trade";

  // The track view of the kept strategies has its own chart under its summary.
  CViewStrategyTrack* track = OpenTrackView(frame, [](const CViewStrategyTrack& view) {
    return view.GetKChart() != nullptr && view.GetKChart()->GetTAObj()->GetBarCount() > 20;
  });
  ASSERT_NE(track, nullptr) << "the track view's chart of the index";
  const CRect trackChart = RectIn(*track->GetKChart(), *track);
  EXPECT_EQ(trackChart.top, RectIn(*track->GetSummary(), *track).bottom + CDockingPaneManager::kSizerWidth);
  EXPECT_TRUE(track->GetKChart()->IsWindowVisible());
  SavePicture(track, "strategy-track-kchart.png");
}

}  // namespace strategy_page_e2e

namespace strategy_page_e2e {

// The demo user given a second futures account, made the default of futures and options in the identity list:
// the deal view's account box selects it when the trade service comes, and the legs go to the broker under it.
TEST(StrategyPageEndToEndTest, TheDefaultFuturesAccountIsSelectedAndTheLegsGoUnderIt) {
  DemoProgram program{"strategy-default-account"};
  const std::string settings = (program.Install() / "DemoLogin.ini").string();
  std::string text;
  ASSERT_TRUE(ReadFileContent(settings, &text));
  const std::string first = "2:F000123:王小明:M980;";
  const size_t at = text.find(first);
  ASSERT_NE(at, std::string::npos);
  text.insert(at + first.size(), "2:F000124:王小明;");
  ASSERT_TRUE(WriteFileAtomic(settings, text));
  CViewStrategyDeal* deal = nullptr;
  DealTheBullCallSpread(program, &deal);
  if (deal == nullptr) return;
  ASSERT_NE(deal->GetSelectedAccount(), nullptr);
  EXPECT_STREQ(deal->GetSelectedAccount()->tradeId, "F000123") << "without a default the first futures account";

  // The default set as the identity list keeps it; the next trade connection fills the box again.
  program.FrameMgr()->GetAccountMgr()->SetDefaultAccount("F", "F000124");
  deal->EnableDeal(DealMgr()->GetActServiceTSID(), 1);
  ASSERT_NE(deal->GetSelectedAccount(), nullptr);
  EXPECT_STREQ(deal->GetSelectedAccount()->tradeId, "F000124");
  CComboBox* box = nullptr;
  for (HWND child : GetChildWindows(deal->GetSafeHwnd())) {
    CWnd* wnd = CWnd::FromHandle(child);
    if (wnd != nullptr && wnd->GetDlgCtrlID() == static_cast<int>(CViewStrategyTitleBase::kAccountComboId))
      box = dynamic_cast<CComboBox*>(wnd);
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetCount(), 2) << "both futures accounts";
  EXPECT_EQ(box->GetCurSel(), 1) << "the second entry is shown, " << box->GetLBText(box->GetCurSel());

  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  const size_t before = broker->FutureOrders().size();
  DealMgr()->SetConfirmHook([](const std::vector<COrder*>&, HWND) { return TRUE; });
  SetModalResponder([](const ModalRequest&) { return IDOK; });
  deal->SendMessage(WM_COMMAND, MAKEWPARAM(kDealSendId, BN_CLICKED), 0);
  DealMgr()->SetConfirmHook(nullptr);
  SetModalResponder(nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() >= before + 2; }, kDemoWaitMs));
  const std::vector<CSimFutureBook::Order> booked = broker->FutureOrders();
  for (size_t i = before; i < booked.size(); ++i) EXPECT_EQ(booked[i].account, "F000124");
}

}  // namespace strategy_page_e2e

namespace strategy_page_e2e {

// The bull call spread's legs take what the user picks in their cells: a quantity from the quantity picker's
// list, another typed and spun up with the Up key, and a limit price from the price picker's list; 752 sends
// them and the simulated broker books those quantities and that price.
TEST(StrategyPageEndToEndTest, PickedQuantitiesAndAPickedPriceAreWhatTheBrokerBooks) {
  DemoProgram program{"strategy-picked"};
  CViewStrategyDeal* deal = nullptr;
  DealTheBullCallSpread(program, &deal);
  if (deal == nullptr) return;
  ASSERT_TRUE(PumpMessagesUntil([&] { return deal->GetLeg(0)->GetOrder()->currentPrice > 0; }, kDemoWaitMs));

  EXPECT_EQ(ClickLegCell(*deal, 0, kDealColQuantity, 2, true)[2], "3");
  ClickLegCell(*deal, 1, kDealColQuantity, -1, false);
  ASSERT_NE(deal->GetCellEditor(), nullptr);
  deal->GetCellEditor()->SetText("1");
  deal->GetCellEditor()->SendMessage(WM_KEYDOWN, VK_UP, 0);
  deal->GetCellEditor()->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return deal->GetCellEditor() == nullptr; }, kDemoWaitMs));
  // The price list's sixth entry below market: the leg's price put on the option grid.
  const std::vector<std::string> prices = ClickLegCell(*deal, 0, kDealColPrice, 6, true);
  ASSERT_EQ(prices.size(), 12u);
  const COrder* first = deal->GetLeg(0)->GetOrder();
  EXPECT_EQ(StrFormat("%g", first->price), prices[6]);
  const double picked = first->price;
  EXPECT_EQ(first->quantity, 3);
  EXPECT_EQ(deal->GetLeg(1)->GetOrder()->quantity, 2);
  EXPECT_EQ(deal->GetAnalysis()->Model().Items()[0].quantity, 3) << "the analysis takes the picked quantity";

  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  const size_t before = broker->FutureOrders().size();
  const std::string firstSymbol = first->symbolId;
  DealMgr()->SetConfirmHook([](const std::vector<COrder*>&, HWND) { return TRUE; });
  SetModalResponder([](const ModalRequest&) { return IDOK; });
  deal->SendMessage(WM_COMMAND, MAKEWPARAM(kDealSendId, BN_CLICKED), 0);
  DealMgr()->SetConfirmHook(nullptr);
  SetModalResponder(nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() >= before + 2; }, kDemoWaitMs));
  const std::vector<CSimFutureBook::Order> booked = broker->FutureOrders();
  ASSERT_EQ(booked.size(), before + 2);
  EXPECT_EQ(booked[before].qty, 3);
  EXPECT_DOUBLE_EQ(booked[before].price, picked);
  EXPECT_EQ(booked[before + 1].qty, 2);
}

}  // namespace strategy_page_e2e
