// The strategy deal and track views offscreen over the simulated market's contracts and a real history store:
// packs become legs (a stock leg is left out), a leg's cells follow its price type, the multiplier, the order
// notices with and without keeping the legs, the legs kept as strategies, and the track view's rows, results,
// purge and hand-back of a strategy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/ui/CountGallery.h"
#include "platform/ui/GalleryPopup.h"
#include "platform/ui/testing/WindowClick.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/StrategySymbolDlg.h"
#include "platform/ui/DlgControls.h"
#include "ext/trade/StrategyPackVector.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "platform/ui/MessageBox.h"
#include "ext/ui/KvtReportCol.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinApp.h"
#include "testsupport/TempFolder.h"
#include "config/ConfigXmlMgr.h"
#include "config/TradeLayoutMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wait.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/KvtViewWnd.h"
#include "trade/strategy/StrategyAnalysis.h"
#include "trade/strategy/StrategyKChart.h"
#include "platform/ui/WindowFromPoint.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/strategy/StrategyRecordEditDlg.h"
#include "trade/strategy/StrategySummary.h"
#include "trade/strategy/StrategyTrackDetail.h"
#include "trade/strategy/StrategyTrackTotal.h"
#include "trade/strategy/ViewStrategy.h"
#include "trade/strategy/StrategyLegRec.h"
#include "platform/core/FileSystem.h"
#include "trade/strategy/StrategyMgr.h"
#include "trade/strategy/StrategyOrdersFile.h"
#include "trade/strategy/TrackStrategyRec.h"
#include "trade/strategy/ViewStrategyDeal.h"
#include "trade/strategy/ViewStrategyTrack.h"
#include "trade/strategy/tests/LegCellClick.h"
#include "trade/strategy/tests/StrategyRuleFixture.h"
#include "trade/views/MultiOrderConstants.h"

namespace strategy_rule_test {

// Gives each test a deal view over one option month with five strikes, and a strategy store in a
// temporary folder. Tests that need a track view create it themselves and find the same store
// through the source set in SetUp.
class ViewStrategyDealTest : public StrategyRuleFixture {
 protected:
  void SetUp() override {
    StrategyRuleFixture::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(VK_SOURCE_DIR "/res", "TW"));
    EnsureApplicationInstance();
    // Strikes from 22800 to 23200 in steps of 100 make five calls and five puts. The end strikes
    // matter to the shifting test, the count of ten to the picker test.
    month_ = AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}}, 22800, 23200, 100);
    for (const char* id : {"TXO23000C.TF", "TXO23100C.TF", "TXO22900P.TF"}) {
      // Three contracts start with a price of 100 and the contract code TXO. The code leads to the
      // multiplier in the table below, so a point of these options counts 50.
      Price(id, 100);
      CQuoteStore::SetField(id, kFieldContractCode, 0, "TXO");
    }
    CStockKey::SetInfoArray(kInfoMultipliers, {{"FITXN", "200", "臺股期貨"}, {"TXO", "50", "臺指選擇權"}});
    // The folder is new and empty; a negative result would mean the store could not be loaded.
    ASSERT_TRUE(store_.Load(folder_.Path()) >= 0);
    // The views ask this function for the store instead of holding one, so it is set before the
    // view is created.
    SetStrategyStoreSource([this] { return &store_; });
    ASSERT_TRUE(deal_.CreateView(nullptr, CRect(0, 0, 900, 500), 100));
  }
  void TearDown() override {
    // The view goes before the store source is taken away, and the source is taken away before the
    // fixture it refers to is gone.
    deal_.DestroyWindow();
    SetStrategyStoreSource(nullptr);
    SetModalResponder(nullptr);
    // The purge test makes symbol lookups fail. Resetting the switch here keeps the failure from
    // reaching other tests if a test stops early.
    HQTestSetFail(HQOp::GetSymbol, false);
    CStockKey::SetInfoArray(kInfoMultipliers, {});
    kvRCFileFini();
    StrategyRuleFixture::TearDown();
  }
  CSymbolInfoFutOpt* Contract(const std::string& id) { return month_->Find(id); }
  // A pack of the contracts with their sides.
  std::unique_ptr<CStrategyPackVector> Packs(const std::vector<std::vector<std::pair<CSymbolInfoFutOpt*, int>>>& packs) {
    // The outer list holds packs and the inner one legs: {{{a, 'S'}, {b, 'B'}}, {{c, 'B'}}} gives
    // one pack of two legs and one of a single leg. The grouping matters, because the view keeps
    // the legs of one pack together as a strategy.
    auto vector = std::make_unique<CStrategyPackVector>();
    for (const auto& legs : packs) {
      auto* pack = new CStrategyPack();
      for (const auto& [contract, side] : legs) pack->AddLeg(contract, side);
      vector->Add(pack);
    }
    return vector;
  }

  // The order of the members counts: they are destroyed from the last to the first, so the view
  // goes before the store, and the store before the folder its files lie in.
  TempFolder folder_{"strategy-deal"};
  CStrategyMgr store_;
  CStrikeMonth* month_ = nullptr;
  CViewStrategyDeal deal_;
};

// Follows a call spread from the legs into the analysis: a limit leg is valued at its own price, a
// market leg at the quoted one, and a leg without its tick not at all.
TEST_F(ViewStrategyDealTest, TheAnalysisFollowsTheTickedLegsAndTheirPrices) {
  // The underlying, its volatility and the days are quoted before the legs arrive, so the curve
  // can be computed as soon as they do. The 12 days return as the slider's upper end.
  Price(kStrategyTarget, 23000);
  Quote(kStrategyTarget, kFieldHistVolatility, 0, "0.2");
  for (const char* id : {"TXO23000C.TF", "TXO23100C.TF"}) Quote(id, kFieldDaysToExpiry, 12, "12");
  auto packs = Packs({{{Contract("TXO23000C.TF"), 'B'}, {Contract("TXO23100C.TF"), 'S'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  CStrategyAnalysis* analysis = deal_.GetAnalysis();
  ASSERT_NE(analysis, nullptr);
  ASSERT_TRUE(analysis->IsWindowVisible()) << "the panes stand under the legs";
  ASSERT_EQ(analysis->Model().GetLegCount(), 2);
  EXPECT_EQ(analysis->Slider().GetRangeMax(), 12);
  const auto& curve = analysis->Model().StrategyCurve().Points();
  ASSERT_FALSE(curve.empty());
  EXPECT_NE(deal_.GetSummary()->GetList().GetItemText(0, 1), "");

  // The bought call dearer: the spread's whole curve moves down by the 16 points paid more, times 50.
  const double before = curve[curve.size() / 2].profit;
  Price("TXO23000C.TF", 116);
  // Price alone changes the quote store; this notice, carrying the symbol's id, makes the view
  // read it.
  deal_.SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("TXO23000C.TF"));
  EXPECT_DOUBLE_EQ(deal_.GetLeg(0)->GetOrder()->price, 100) << "a priced leg keeps its price";
  // Turning the leg to market lets the quoted 116 replace its 100. The bought leg costs 16 points
  // more, so the curve falls by 16 times 50, which is 800.
  deal_.SetLegPriceKind(0, kOrderPriceMarket);
  EXPECT_NEAR(analysis->Model().StrategyCurve().Points()[curve.size() / 2].profit, before - 16 * 50, 1e-6)
      << "a leg at market is valued at the price now";

  deal_.SetLegTicked(1, FALSE);
  EXPECT_EQ(analysis->Model().GetLegCount(), 1) << "an unticked leg leaves the analysis";
  deal_.CheckAllLegs(FALSE);
  EXPECT_EQ(analysis->Model().GetLegCount(), 0);
  EXPECT_TRUE(analysis->Model().StrategyCurve().Points().empty());
}

// Hands over two packs, the first with a stock among its options, and checks what a new leg starts
// with: a tick, quantity 1, IOC, the strategy mark and the current price as its limit.
TEST_F(ViewStrategyDealTest, PacksBecomeTickedLegsAndAStockContractIsLeftOut) {
  ASSERT_NE(Contract("TXO23000C.TF"), nullptr);
  SymbolInfo info{};
  ASSERT_TRUE(CViewStrategyDeal::IsSupportedStrategySymbol("TXO23000C.TF", &info));
  EXPECT_EQ(info.value, kFutOptTypeOption);
  EXPECT_FALSE(CViewStrategyDeal::IsSupportedStrategySymbol("2330.TW", nullptr)) << "a stock";
  // The option month has no stock, so one is made by hand. It is declared before the packs that
  // point to it and therefore outlives them.
  CSymbolInfoFutOpt stock;
  stock.m_strSymbolID = "2330.TW";
  auto packs = Packs({{{Contract("TXO23100C.TF"), 'S'}, {Contract("TXO23000C.TF"), 'B'}, {&stock, 'B'}},
                      {{Contract("TXO22900P.TF"), 'B'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  ASSERT_EQ(deal_.GetLegCount(), 3) << "the stock leg is dropped";
  // The sides in the order of the legs that remain, the stock's left out.
  const char sides[] = {'S', 'B', 'B'};
  for (int row = 0; row < 3; ++row) {
    const COrder* leg = deal_.GetLeg(row)->GetOrder();
    EXPECT_TRUE(deal_.IsLegTicked(row));
    EXPECT_EQ(leg->side, sides[row]);
    EXPECT_EQ(leg->quantity, 1);
    EXPECT_EQ(leg->openClose, 2) << "an option leg";
    EXPECT_EQ(leg->condition, 'I');
    EXPECT_NE(leg->flag & kOrderFlagStrategyLeg, 0);
    EXPECT_DOUBLE_EQ(leg->currentPrice, 100);
    EXPECT_DOUBLE_EQ(leg->price, 100);
  }
  // The group text holds a pack together: the two legs of the first pack share it, and the leg of
  // the second pack has another.
  EXPECT_EQ(deal_.GetLeg(0)->GetOrder()->strategyGroup, deal_.GetLeg(1)->GetOrder()->strategyGroup);
  EXPECT_NE(deal_.GetLeg(0)->GetOrder()->strategyGroup, deal_.GetLeg(2)->GetOrder()->strategyGroup);
  // A second hand-over unticks what was there and adds to it.
  auto more = Packs({{{Contract("TXO23000C.TF"), 'S'}}});
  // The new leg is appended at row 3 and is the ticked one, so a following order would take the
  // new strategy and not the old legs.
  ASSERT_TRUE(deal_.AddStrategyPacks(more.get(), FALSE, TRUE));
  ASSERT_EQ(deal_.GetLegCount(), 4);
  EXPECT_FALSE(deal_.IsLegTicked(0));
  EXPECT_TRUE(deal_.IsLegTicked(3));
  // A null vector is refused and changes nothing.
  EXPECT_FALSE(deal_.AddStrategyPacks(nullptr, FALSE, TRUE));
}

// Follows two rules through the cells: a market leg cannot be ROD, so price kind and condition
// pull each other along, and a quantity stays at 1000 at most, whatever the multiplier.
TEST_F(ViewStrategyDealTest, ALegsCellsFollowItsPriceTypeAndTheMultiplierBoundsItsQuantity) {
  auto packs = Packs({{{Contract("TXO23100C.TF"), 'S'}, {Contract("TXO23000C.TF"), 'B'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  deal_.SetLegCondition(0, 'R');
  deal_.SetLegPriceKind(0, kOrderPriceMarket);
  // The pointer is kept and read again after each change, so the tests below see the leg's order
  // itself and not a copy.
  const COrder* leg = deal_.GetLeg(0)->GetOrder();
  EXPECT_EQ(leg->condition, 'I') << "a market leg cannot rest";
  EXPECT_EQ(deal_.GetReport()->GetItemText(0, kDealColPrice), LoadString(kTextMarketPrice));
  deal_.SetLegCondition(0, 'R');
  EXPECT_EQ(leg->condition, 'I') << "ROD is not among a market leg's choices";
  deal_.SetLegPriceKind(0, kOrderPriceLimit);
  // The return to limit brings ROD back by itself; the refused 'R' above had no part in it, since
  // the leg was still IOC then.
  EXPECT_EQ(leg->condition, 'R');
  EXPECT_EQ(deal_.GetReport()->GetItemText(0, kDealColPrice), "100");
  EXPECT_EQ(deal_.GetReport()->GetItemText(0, kDealColCondition), "ROD");
  // Chosen so that the multiplier 3 runs into the limit: 400 times 3 is 1200, and 1000 is kept.
  deal_.SetLegQuantity(1, 400);
  // 744 opens the command bars' count gallery: "還原為 1", its caption, then 2 to 10; the user clicks a count.
  const auto chooseMultiplier = [&](UINT count) {
    deal_.SendMessage(WM_COMMAND, kDealMultiplierId, 0);
    // The getter gives a const gallery, and the click helper needs one it can send messages to.
    auto* gallery = const_cast<CGalleryPopup*>(deal_.GetMultiplierGallery());
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(gallery->IsPoppedUp());
    const std::vector<CGalleryPopup::Item>& items = gallery->GetItems();
    // Eleven entries: the one for going back to 1, the caption, and the nine counts from 2 to 10.
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0].text, LoadString(IDS_COUNT_GALLERY_ONE));
    for (size_t i = 0; i < items.size(); ++i) {
      // The caption is an entry too but no choice, so labels are left out before the ids are
      // compared.
      if (!items[i].label && items[i].id == count) {
        ASSERT_TRUE(ClickWindowAt(gallery, gallery->GetItemRect(static_cast<int>(i)).CenterPoint()));
      }
    }
    EXPECT_FALSE(gallery->IsPoppedUp());
  };
  chooseMultiplier(3);
  EXPECT_EQ(deal_.GetLeg(0)->GetOrder()->quantity, 3);
  EXPECT_EQ(deal_.GetLeg(1)->GetOrder()->quantity, 1000);
  EXPECT_EQ(deal_.GetReport()->GetItemText(1, kDealColQuantity), "1000");
  chooseMultiplier(1);
  // Count 1 sets the quantity back to one; as a factor it would have left the 1000.
  EXPECT_EQ(deal_.GetLeg(1)->GetOrder()->quantity, 1);
  deal_.SetLegsPriceType(kOrderPriceMarket);
  for (int row = 0; row < 2; ++row) EXPECT_EQ(deal_.GetLeg(row)->GetOrder()->priceKind, kOrderPriceMarket);
  // Back at limit a bought leg takes the best ask, a sold one the best bid.
  for (int row = 0; row < 2; ++row) {
    const std::string& id = deal_.GetLeg(row)->GetOrder()->symbolId;
    // The prices are in hundredths: 10500 is an ask of 105 and 9500 a bid of 95. Both differ from
    // the 100 the legs had, so the limit below can come only from the side's quote.
    Quote(id, kFieldAsk, 10500, "105");
    Quote(id, kFieldBid, 9500, "95");
  }
  deal_.SetLegsPriceType(kOrderPriceLimit);
  for (int row = 0; row < 2; ++row) {
    const COrder* order = deal_.GetLeg(row)->GetOrder();
    EXPECT_EQ(order->priceKind, kOrderPriceLimit);
    EXPECT_DOUBLE_EQ(order->price, order->side == kOrderSideBuy ? 105 : 95) << order->side;
  }
  deal_.SetLegsPriceType(kOrderPriceMarket);
  // The legs are at market, where ROD is not allowed. The command for all legs therefore has to
  // change the price kind as well as the condition.
  deal_.SetLegsCondition(kDealAllRODCmd);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(deal_.GetLeg(row)->GetOrder()->priceKind, kOrderPriceLimit) << "resting legs return to limit";
    EXPECT_EQ(deal_.GetLeg(row)->GetOrder()->condition, 'R');
  }
}

// The quantity cell lists the option market's quantities, the price cell the option grid's prices around the
// leg's price with market on top; what is picked, typed or spun with Up and Down reaches the leg and the
// analysis, a typed quantity within 1 to 1000, and a price at market or back at limit keeps the condition rules.
TEST_F(ViewStrategyDealTest, TheQuantityAndPriceCellsPickFromTheirPickersAndTheLegAndAnalysisFollow) {
  // At 20 the option grid moves in half points, which gives the price list from 22.5 down to 17.5
  // further below.
  Price("TXO23100C.TF", 20);
  auto packs = Packs({{{Contract("TXO23000C.TF"), 'B'}, {Contract("TXO23100C.TF"), 'S'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  CKvtReportCtrl* report = deal_.GetReport();
  auto* quantities = dynamic_cast<CKvtRepColVol*>(report->FindColumn(kDealColQuantity));
  auto* prices = dynamic_cast<CKvtRepColPrice*>(report->FindColumn(kDealColPrice));
  ASSERT_NE(quantities, nullptr);
  ASSERT_NE(prices, nullptr);
  ASSERT_NE(quantities->GetPicker(), nullptr);
  EXPECT_EQ(quantities->GetPicker()->GetType(), CKvtVolPicker::kTypeOptions);
  EXPECT_EQ(quantities->GetPicker()->GetLot(), 1);
  ASSERT_NE(prices->GetPicker(), nullptr);
  EXPECT_EQ(prices->GetPicker()->GetType(), CKvtPricePicker2::kTypeOptions);
  EXPECT_EQ(prices->GetPriceKinds(), (std::vector<KvtColumnChoice>{{kOrderPriceLimit, LoadString(kTextLimitPrice)},
                                                                    {kOrderPriceMarket, LoadString(kTextMarketPrice)}}));
  // The quantity and the price cell have one button each, the current price has none, because the
  // user cannot change it.
  for (int column : {kDealColCurrent, kDealColQuantity, kDealColPrice}) {
    ReportItemMetrics metrics;
    report->GetItemMetrics(0, report->FindColumn(column), &metrics);
    EXPECT_EQ(metrics.buttons.size(), column == kDealColCurrent ? 0u : 1u) << column;
  }
  CStrategyAnalysis* analysis = deal_.GetAnalysis();
  ASSERT_NE(analysis, nullptr);
  // Looks the leg up in the model by its order's address, so the test does not depend on the model
  // having the order of the rows.
  const auto item = [&](int row) { return analysis->Model().Items()[analysis->Model().IndexOf(deal_.GetLeg(row)->GetOrder())]; };
  const COrder* bought = deal_.GetLeg(0)->GetOrder();
  const COrder* sold = deal_.GetLeg(1)->GetOrder();

  // The click helper returns the texts on offer. The index counts from 0, so 3 picks "5", and -1
  // picks nothing; true clicks the cell's button, false the rest of the cell.
  EXPECT_EQ(ClickLegCell(deal_, 0, kDealColQuantity, 3, true),
            (std::vector<std::string>{"1", "2", "3", "5", "10", "20", "50"}));
  EXPECT_EQ(bought->quantity, 5);
  EXPECT_EQ(report->GetItemText(0, kDealColQuantity), "5");
  EXPECT_EQ(item(0).quantity, 5);
  EXPECT_EQ(deal_.GetCellEditor(), nullptr) << "a pick types nothing";

  // Right of the button the quantity is typed; Up and Down spin it, never below one.
  const auto press = [&](UINT vk) { deal_.GetCellEditor()->SendMessage(WM_KEYDOWN, vk, 0); };
  ClickLegCell(deal_, 0, kDealColQuantity, -1, false);
  ASSERT_NE(deal_.GetCellEditor(), nullptr);
  EXPECT_EQ(deal_.GetCellEditor()->GetText(), "5");
  // From 5 two steps up and one down lead to 6. The leg itself changes when the edit ends.
  press(VK_UP);
  press(VK_UP);
  press(VK_DOWN);
  EXPECT_EQ(deal_.GetCellEditor()->GetText(), "6");
  press(VK_RETURN);
  // The editor is not gone when the key message returns, so messages are pumped until it is.
  ASSERT_TRUE(PumpMessagesUntil([&] { return deal_.GetCellEditor() == nullptr; }, 5000)) << "Enter ends the edit";
  EXPECT_EQ(bought->quantity, 6);
  EXPECT_EQ(item(0).quantity, 6);
  struct Typed {
    const char* text;
    int quantity;
  };
  // The order of the rows matters: "2.5" and "abc" are no quantities and keep the 4 typed before
  // them. Numbers out of range are moved to the nearest limit, even 99999999999, which does not
  // fit into 32 bits.
  for (const Typed& typed : {Typed{"1500", 1000}, Typed{"0", 1}, Typed{"-3", 1}, Typed{"4", 4}, Typed{"2.5", 4},
                             Typed{"abc", 4}, Typed{"99999999999", 1000}}) {
    ClickLegCell(deal_, 0, kDealColQuantity, -1, false);
    ASSERT_NE(deal_.GetCellEditor(), nullptr);
    deal_.GetCellEditor()->SetText(typed.text);
    // TRUE takes the text over into the leg, FALSE drops it as Escape does.
    deal_.EndCellEdit(TRUE);
    EXPECT_EQ(bought->quantity, typed.quantity) << typed.text;
    EXPECT_EQ(report->GetItemText(0, kDealColQuantity), std::to_string(typed.quantity)) << typed.text;
  }
  ClickLegCell(deal_, 0, kDealColQuantity, -1, false);
  ASSERT_NE(deal_.GetCellEditor(), nullptr);
  deal_.GetCellEditor()->SetText("1");
  press(VK_DOWN);
  EXPECT_EQ(deal_.GetCellEditor()->GetText(), "1") << "never below one";
  deal_.EndCellEdit(FALSE);
  // The 1000 comes from the last row typed above; the "1" in the dropped editor never reached the
  // leg.
  EXPECT_EQ(bought->quantity, 1000) << "Escape keeps the leg's quantity";

  // The sold call at 20 lists the option grid's half points around it.
  EXPECT_EQ(ClickLegCell(deal_, 1, kDealColPrice, 4, true),
            (std::vector<std::string>{LoadString(kTextMarketPrice), "22.5", "22", "21.5", "21", "20.5", "20", "19.5", "19",
                                      "18.5", "18", "17.5"}));
  // Market is entry 0 of the list, so entry 4 is 21. The pick brings the limit and ROD along with
  // the price.
  EXPECT_EQ(sold->priceKind, kOrderPriceLimit);
  EXPECT_DOUBLE_EQ(sold->price, 21);
  EXPECT_EQ(sold->condition, 'R') << "a picked price rests for the day";
  EXPECT_DOUBLE_EQ(item(1).price, 21);
  // Quotes no longer move a price the user set.
  Price("TXO23100C.TF", 24);
  // The notice moves the leg's current price to 24 but leaves the limit at 21.
  deal_.SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("TXO23100C.TF"));
  EXPECT_DOUBLE_EQ(sold->price, 21);
  EXPECT_DOUBLE_EQ(sold->currentPrice, 24);

  ClickLegCell(deal_, 1, kDealColPrice, 0, true);
  EXPECT_EQ(sold->priceKind, kOrderPriceMarket);
  EXPECT_EQ(sold->condition, 'I') << "market turns ROD into IOC";
  EXPECT_EQ(report->GetItemText(1, kDealColPrice), LoadString(kTextMarketPrice));
  EXPECT_DOUBLE_EQ(item(1).price, 24) << "a leg at market is valued at the price now";
  // Opens the condition list without choosing and checks that the column offers as many choices as
  // the list shows.
  const auto conditions = [&] {
    const std::vector<std::string> offered = ClickLegCell(deal_, 1, kDealColCondition, -1, false);
    EXPECT_EQ(dynamic_cast<CKvtRepColOT*>(report->FindColumn(kDealColCondition))->GetChoices().size(), offered.size());
    return offered;
  };
  EXPECT_EQ(conditions(), (std::vector<std::string>{"IOC", "FOK"})) << "no ROD at market";

  // Elsewhere the cell picks its price kind: limit takes the current price, ROD again, and opens the box on it.
  EXPECT_EQ(ClickLegCell(deal_, 1, kDealColPrice, 0, false),
            (std::vector<std::string>{LoadString(kTextLimitPrice), LoadString(kTextMarketPrice)}));
  // The limit starts from the current price, 24, and not from the 21 the leg had before it went to
  // market.
  EXPECT_EQ(sold->priceKind, kOrderPriceLimit);
  EXPECT_EQ(sold->condition, 'R');
  ASSERT_NE(deal_.GetCellEditor(), nullptr);
  EXPECT_EQ(deal_.GetCellEditor()->GetText(), "24");
  // The step belongs to the price: at 24 it is half a point, so Up gives 24.5.
  press(VK_UP);
  EXPECT_EQ(deal_.GetCellEditor()->GetText(), "24.5") << "one step of the option grid";
  deal_.EndCellEdit(TRUE);
  EXPECT_DOUBLE_EQ(sold->price, 24.5);
  EXPECT_DOUBLE_EQ(item(1).price, 24.5);
  EXPECT_EQ(conditions(), (std::vector<std::string>{"ROD", "IOC", "FOK"})) << "ROD again at a limit";
  ClickLegCell(deal_, 1, kDealColPrice, 0, false);
  ASSERT_NE(deal_.GetCellEditor(), nullptr);
  EXPECT_EQ(deal_.GetCellEditor()->GetText(), "24.5") << "a limit leg keeps its price to type over";
  deal_.GetCellEditor()->SetText("x");
  deal_.EndCellEdit(TRUE);
  EXPECT_DOUBLE_EQ(sold->price, 24.5) << "a text that is no price changes nothing";
}

// Sends the same notice twice, with the keep box set and then cleared. The list holds one plain
// order and one with the warning flag, and just the plain one may cost the view a leg.
TEST_F(ViewStrategyDealTest, OrderNoticesRemoveTheirLegsUnlessTheLegsAreKept) {
  auto packs = Packs({{{Contract("TXO23100C.TF"), 'S'}, {Contract("TXO23000C.TF"), 'B'}, {Contract("TXO22900P.TF"), 'B'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  // These are copies, so the view has to find its legs by what an order carries and not by its
  // address.
  COrder booked = *deal_.GetLeg(1)->GetOrder();
  COrder warned = *deal_.GetLeg(2)->GetOrder();
  warned.flag |= kOrderFlagWarn;
  std::vector<COrder*> notice = {&booked, &warned};
  // The box is read when the notice arrives: the first notice is not remembered and applied after
  // the box is cleared.
  deal_.GetKeepBox()->SetCheck(1);
  deal_.SendMessage(WM_ORDER_STATE_NOTIFY, kOrderStateListFirst, reinterpret_cast<LPARAM>(&notice));
  EXPECT_EQ(deal_.GetLegCount(), 3) << "kept legs stay";
  deal_.GetKeepBox()->SetCheck(0);
  deal_.SendMessage(WM_ORDER_STATE_NOTIFY, kOrderStateListLast, reinterpret_cast<LPARAM>(&notice));
  ASSERT_EQ(deal_.GetLegCount(), 2) << "the noticed leg goes; the one marked 0x80 stays";
  EXPECT_EQ(deal_.GetLeg(0)->GetOrder()->symbolId, "TXO23100C.TF");
  EXPECT_EQ(deal_.GetLeg(1)->GetOrder()->symbolId, "TXO22900P.TF");
  EXPECT_TRUE(deal_.IsLegTicked(1)) << "the other rows keep their ticks";
}

// Takes the legs from the deal view into the store, from the store into a track view, and then
// moves prices to follow the result, its colours, the panes and the comparison with the account's
// positions.
TEST_F(ViewStrategyDealTest, RecordedLegsBecomeKeptStrategiesTheTrackViewFollows) {
  auto packs = Packs({{{Contract("TXO23100C.TF"), 'S'}, {Contract("TXO23000C.TF"), 'B'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  auto single = Packs({{{Contract("TXO22900P.TF"), 'B'}}});
  // With FALSE as the last argument the legs already there keep their ticks. The first pack is
  // therefore still ticked when the new leg is unticked and the recording starts.
  ASSERT_TRUE(deal_.AddStrategyPacks(single.get(), FALSE, FALSE));
  deal_.SetLegTicked(2, FALSE);
  ASSERT_TRUE(deal_.RecordToHistory());
  ASSERT_EQ(store_.GetCount(), 1) << "the unticked leg is not recorded; the pack is one strategy";
  EXPECT_EQ(store_.GetAt(0)->GetUnitCount(), 2);
  deal_.CheckAllLegs(FALSE);
  int said = 0;
  SetModalResponder([&](const ModalRequest& request) {
    said += request.text == LoadString(kStrDealNoneTicked) ? 1 : 0;
    return IDOK;
  });
  // Without a ticked leg nothing is written, and the user is told so once.
  EXPECT_FALSE(deal_.RecordToHistory());
  EXPECT_EQ(said, 1);

  // The track view shows the kept strategy and its result from the live prices, 50 a point.
  store_.GetAt(0)->SetProfitLoss(1000, 500);
  CViewStrategyTrack track;
  ASSERT_TRUE(track.CreateView(nullptr, CRect(0, 0, 900, 400), 101));
  track.ReloadStrategies();
  ASSERT_EQ(track.GetRowCount(), 1);
  // The strategy was recorded at the current prices, so it starts without gain or loss.
  EXPECT_DOUBLE_EQ(track.GetRow(0)->GetResult(), 0);
  Price("TXO23000C.TF", 116);  // bought leg +16 points
  Price("TXO23100C.TF", 100);
  track.SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("TXO23000C.TF"));
  // The bought call rose from 100 to 116 and the sold one stayed: 16 points at 50 make 800, still
  // under the target of 1000, hence the pale colour.
  EXPECT_DOUBLE_EQ(track.GetRow(0)->GetResult(), 800);
  EXPECT_EQ(track.GetReport()->GetItemText(0, kTrackColResult), "800");
  EXPECT_EQ(track.GetRow(0)->GetItem(kTrackColResult)->GetBackgroundColor(), RGB(254, 194, 194));
  EXPECT_EQ(track.GetReport()->GetItemText(0, kTrackColStatus), LoadString(37382) + "1000");
  EXPECT_DOUBLE_EQ(track.GetTotalProfitLoss(), 800);
  ASSERT_NE(track.GetDetail(), nullptr);
  EXPECT_DOUBLE_EQ(track.GetDetail()->GetTotal(), 800) << "the detail pane's total row follows the prices";
  ASSERT_NE(track.GetAnalysis(), nullptr);
  EXPECT_EQ(track.GetAnalysis()->Model().GetLegCount(), 2) << "a checked strategy's legs are analysed";
  track.CheckAllRows(FALSE);
  EXPECT_EQ(track.GetAnalysis()->Model().GetLegCount(), 0);
  track.CheckAllRows(TRUE);

  // The account's positions beside what the kept strategy needs: one bought call of 23000 and one sold of 23100.
  Price("TXO22900P.TF", 50);
  // The last number of an entry is the quantity held. The view puts it beside the sum of the kept
  // strategies, so the put that no strategy needs still gets a row, with 0 needed.
  track.ShowComparison({{5, "TXO23000C.TF", "", 1, 1, 2}, {5, "TXO22900P.TF", "", 1, 1, 3}});
  ASSERT_NE(track.GetTotal(), nullptr);
  const CKvtReportCtrl* compared = track.GetTotal()->GetReport();
  ASSERT_NE(compared, nullptr);
  struct CompareRow {
    const char* symbol;
    const char* needed;
    const char* held;
    COLORREF ground;
  };
  // Needed quantities carry their side: the sold 23100 call needs -1, and holding none is short.
  // Two held where one is needed, or three where none is, counts as over.
  const CompareRow rows[] = {{"TXO23000C", "1", "2", kCompareHeldOver},
                             {"TXO22900P", "0", "3", kCompareHeldOver},
                             {"TXO23100C", "-1", "0", kCompareHeldShort}};
  ASSERT_EQ(compared->GetRecordCount(), 3);
  for (int r = 0; r < 3; ++r) {
    // Finding the symbol at position 0 makes this a test of how the text begins; what follows in
    // the cell is left open.
    EXPECT_EQ(compared->GetItemText(r, kTotalColSymbol).rfind(rows[r].symbol, 0), 0u) << compared->GetItemText(r, 0);
    EXPECT_EQ(compared->GetItemText(r, kTotalColNeeded), rows[r].needed) << r;
    EXPECT_EQ(compared->GetItemText(r, kTotalColHeld), rows[r].held) << r;
    EXPECT_EQ(compared->GetRecord(r)->GetItem(kTotalColHeld)->GetBackgroundColor(), rows[r].ground) << r;
  }
  // One bought and one sold now match the strategy exactly. The second entry has 2 where the
  // bought one has 1, which makes it count as -1.
  track.ShowComparison({{5, "TXO23000C.TF", "", 1, 1, 1}, {5, "TXO23100C.TF", "", 2, 2, 1}});
  EXPECT_EQ(compared->GetRecord(0)->GetItem(kTotalColHeld)->GetBackgroundColor(), kReportColorDefault)
      << "held as needed: no colour";
  Price("TXO23000C.TF", 120);  // the target reached
  track.SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("TXO23000C.TF"));
  // From 100 to 120 is 20 points, or 1000: reaching the target exactly is enough for the full red.
  EXPECT_EQ(track.GetRow(0)->GetItem(kTrackColResult)->GetBackgroundColor(), RGB(255, 0, 0));
  // A contract code the multipliers' table does not list counts one point as 1.
  EXPECT_DOUBLE_EQ(ContractMultiplier("TXO23000C.TF"), 50);
  // The symbol stays the same and its multiplier falls from 50 to 1, so the contract code decides
  // and not the name.
  CQuoteStore::SetField("TXO23000C.TF", kFieldContractCode, 0, "TEO");
  EXPECT_DOUBLE_EQ(ContractMultiplier("TXO23000C.TF"), 1);
  EXPECT_DOUBLE_EQ(ContractMultiplier("NOSUCH99.TF"), 1);
  track.DestroyWindow();
  // A missing total has a value of its own, so it is not mistaken for a result of 0.
  EXPECT_DOUBLE_EQ(track.GetTotalProfitLoss(), kMissingPrice) << "no rows, no total";
}

// A contract is supported, known to be unsupported, or unknown, and just the second costs a
// strategy its place. Deleting on unknown would empty the store whenever the view opens before the
// market data has arrived.
TEST_F(ViewStrategyDealTest, APurgeDeletesOnlyWhatTheMarketDataSaysIsUnsupported) {
  auto add = [this](const std::string& product) {
    auto* strategy = new CStrategyRecord(20270102, 0, 0);
    // Every strategy here has one good leg and one under test, so a single unsupported leg is
    // enough for the purge.
    strategy->AddUnit("TXO23000C.TF", 1, 100);
    strategy->AddUnit(product, -1, 10);
    return store_.AddStrategy(strategy);
  };
  const std::string kept = add("TXO23100C.TF");
  const std::string stock = add("2330.TW");
  const std::string unknown = add("NOSUCH99.TF");
  // Before the symbol tables are there nothing is known: every strategy stays.
  HQTestSetFail(HQOp::GetSymbol, true);
  EXPECT_EQ(CViewStrategyTrack::PurgeUnsupportedStrategies(&store_), 0);
  EXPECT_EQ(store_.GetCount(), 3);
  HQTestSetFail(HQOp::GetSymbol, false);
  EXPECT_EQ(CViewStrategyTrack::PurgeUnsupportedStrategies(&store_), 1);
  EXPECT_NE(store_.FindByKey(kept), nullptr);
  EXPECT_EQ(store_.FindByKey(stock), nullptr) << "a stock is known and not a strategy contract";
  EXPECT_NE(store_.FindByKey(unknown), nullptr) << "a contract not known yet keeps its strategy";
  // An option whose commodity neither its quote nor the contract tables tell yet is not judged either.
  SymbolInfo listed{};
  ASSERT_TRUE(HQGetTradeSymbolInfo2("TXO22000C.TF", &listed)) << "the market data lists the option";
  // This strike lies outside the fixture's class and has no contract code, so the market data
  // lists it but its class cannot be told.
  const std::string untold = add("TXO22000C.TF");
  EXPECT_EQ(CViewStrategyDeal::StrategySymbolState("TXO22000C.TF", nullptr), kStrategySymbolUnknown);
  EXPECT_EQ(CViewStrategyTrack::PurgeUnsupportedStrategies(&store_), 0);
  EXPECT_NE(store_.FindByKey(untold), nullptr);
}

}  // namespace strategy_rule_test

namespace strategy_rule_test {

// Writes three changed legs, reads them back, and then tries files with foreign orders and files
// that are not order files.
TEST_F(ViewStrategyDealTest, AnOrdersFileReloadsToTheSameLegsAndKeepsOnlyStrategyLegs) {
  auto packs = Packs({{{Contract("TXO23100C.TF"), 'S'}, {Contract("TXO23000C.TF"), 'B'}}, {{Contract("TXO22900P.TF"), 'B'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  // Every leg gets a value that differs from a new leg's, so a field lost in the file cannot be
  // hidden by the default.
  deal_.SetLegQuantity(0, 7);
  deal_.SetLegPriceKind(1, kOrderPriceMarket);
  deal_.SetLegCondition(2, 'F');
  deal_.GetLeg(2)->GetOrder()->openClose = 1;
  const std::string path = folder_ / "legs.xml";
  ASSERT_TRUE(deal_.SaveLegs(path));
  std::vector<COrder> saved;
  // The orders are copied because ClearRecords takes the legs away before the comparison.
  for (int row = 0; row < deal_.GetLegCount(); ++row) saved.push_back(*deal_.GetLeg(row)->GetOrder());
  deal_.ClearRecords();
  ASSERT_EQ(deal_.LoadLegs(path), 3);
  ASSERT_EQ(deal_.GetLegCount(), 3);
  for (int row = 0; row < 3; ++row) {
    const COrder& was = saved[static_cast<size_t>(row)];
    const COrder* now = deal_.GetLeg(row)->GetOrder();
    EXPECT_EQ(now->symbolId, was.symbolId);
    EXPECT_EQ(now->dealType, was.dealType);
    EXPECT_EQ(now->side, was.side);
    EXPECT_EQ(now->quantity, was.quantity);
    EXPECT_DOUBLE_EQ(now->price, was.price);
    EXPECT_EQ(now->priceKind, was.priceKind);
    EXPECT_EQ(now->openClose, was.openClose);
    EXPECT_EQ(now->condition, was.condition);
    EXPECT_EQ(now->strategyGroup, was.strategyGroup) << "the legs of a pack stay one strategy";
    EXPECT_NE(now->orderKey, was.orderKey) << "a loaded leg is a new order";
  }

  // A stock order, a leg without the strategy mark and a contract of another class are left out.
  COrder stock;
  stock.symbolId = "2330.TW";
  stock.dealType = kDealTypeStock;
  stock.flag = kOrderFlagStrategyLeg;
  // Each refused order fails for one reason: the stock has the strategy mark, the unmarked one is
  // a good contract, and the foreign contract has the mark. Of the four written, saved[1] alone
  // becomes a leg.
  COrder unmarked = saved[0];
  unmarked.flag = 0;
  COrder other = saved[0];
  other.symbolId = "NOSUCH99.TF";
  ASSERT_TRUE(WriteStrategyOrdersFile(folder_ / "mixed.xml", {&stock, &unmarked, &other, &saved[1]}));
  deal_.ClearRecords();
  EXPECT_EQ(deal_.LoadLegs(folder_ / "mixed.xml"), 1);
  ASSERT_EQ(deal_.GetLegCount(), 1);
  EXPECT_EQ(deal_.GetLeg(0)->GetOrder()->symbolId, saved[1].symbolId);

  // A file that does not parse, or has another root, adds nothing.
  ASSERT_TRUE(WriteFileAtomic(folder_ / "broken.xml", "<PlmOrdersFile><Orders>"));
  // The order inside is one the view would take, so it is the root's name that refuses the file.
  ASSERT_TRUE(WriteFileAtomic(folder_ / "other.xml", "<Other><Orders><Order Symbol='TXO23000C.TF'/></Orders></Other>"));
  // A file that cannot be read answers -1, and the leg loaded before stays in place.
  EXPECT_EQ(deal_.LoadLegs(folder_ / "broken.xml"), -1);
  EXPECT_EQ(deal_.LoadLegs(folder_ / "other.xml"), -1);
  EXPECT_EQ(deal_.LoadLegs(folder_ / "missing.xml"), -1);
  EXPECT_EQ(deal_.GetLegCount(), 1);
}

}  // namespace strategy_rule_test

namespace strategy_rule_test {

// Stores one view's legs and keep box into a layout node and reads them with a second view, so
// nothing can come from the first view's memory.
TEST_F(ViewStrategyDealTest, TheLegsAndTheKeepBoxLiveWithTheTradeLayout) {
  auto packs = Packs({{{Contract("TXO23100C.TF"), 'S'}, {Contract("TXO23000C.TF"), 'B'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  deal_.SetLegQuantity(1, 4);
  deal_.GetKeepBox()->SetCheck(1);
  CXTPPropExchangeXMLNode holder(FALSE, "Holder");
  ASSERT_TRUE(holder.LoadFromString("<Holder><View-5 Class='CViewStrategyDeal'/></Holder>"));
  for (int time = 0; time < 2; ++time) {  // stored twice: the second replaces the first
    CKvtPropExchangeXMLNode node(FALSE, holder, "View-5");
    deal_.DoPropExchange(&node);
  }
  const std::string stored = holder.GetXML();
  size_t orders = 0;
  // The blank after the word keeps the enclosing <Orders> element from being counted. A second
  // store that appended would give 4 orders here.
  for (size_t at = stored.find("<Order "); at != std::string::npos; at = stored.find("<Order ", at + 1)) ++orders;
  EXPECT_EQ(orders, 2u) << stored;
  // The same tree now serves as the source: the holder is switched to loading, and the new node
  // below is opened for loading too.
  holder.SetLoading(TRUE);
  CViewStrategyDeal other;
  ASSERT_TRUE(other.CreateView(nullptr, CRect(0, 0, 900, 500), 102));
  CKvtPropExchangeXMLNode node(TRUE, holder, "View-5");
  other.DoPropExchange(&node);
  ASSERT_EQ(other.GetLegCount(), 2);
  EXPECT_EQ(other.GetLeg(0)->GetOrder()->side, 'S');
  EXPECT_EQ(other.GetLeg(1)->GetOrder()->quantity, 4);
  EXPECT_EQ(other.GetLeg(0)->GetOrder()->strategyGroup, other.GetLeg(1)->GetOrder()->strategyGroup);
  EXPECT_EQ(other.GetKeepBox()->GetCheck(), 1);
  other.DestroyWindow();
}

}  // namespace strategy_rule_test

namespace strategy_rule_test {

// Shifts three legs until one runs out of strikes. Moving the others alone would change the
// strategy's shape, so a shift applies to all legs or to none.
TEST_F(ViewStrategyDealTest, StrikesMoveTogetherAndNotAtAllWhenOneLegIsAtTheEnd) {
  auto packs = Packs({{{Contract("TXO23100C.TF"), 'S'}, {Contract("TXO23000C.TF"), 'B'}, {Contract("TXO22900P.TF"), 'B'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  // The contracts the legs move to get a price of their own; 42 instead of 100 shows that a moved
  // leg takes over the new contract's price.
  for (const char* id : {"TXO23200C.TF", "TXO23000P.TF", "TXO22800P.TF"}) Price(id, 42);
  auto symbols = [this] {
    std::vector<std::string> ids;
    for (int row = 0; row < deal_.GetLegCount(); ++row) ids.push_back(deal_.GetLeg(row)->GetOrder()->symbolId);
    return ids;
  };
  ASSERT_TRUE(deal_.ShiftStrikes(true));
  EXPECT_EQ(symbols(), (std::vector<std::string>{"TXO23200C.TF", "TXO23100C.TF", "TXO23000P.TF"}))
      << "each leg to the next strike of its own kind";
  EXPECT_DOUBLE_EQ(deal_.GetLeg(0)->GetOrder()->currentPrice, 42);
  EXPECT_DOUBLE_EQ(deal_.GetLeg(0)->GetOrder()->price, 42);
  // The other two legs would still have a higher strike, but they stay where they are, as the next
  // line checks.
  EXPECT_FALSE(deal_.ShiftStrikes(true)) << "23200 is the last call";
  EXPECT_EQ(symbols(), (std::vector<std::string>{"TXO23200C.TF", "TXO23100C.TF", "TXO23000P.TF"}));
  // Two steps down from the shifted place: 23200 to 23000, 23100 to 22900, and the put from 23000
  // to 22800.
  ASSERT_TRUE(deal_.ShiftStrikes(false));
  ASSERT_TRUE(deal_.ShiftStrikes(false));
  EXPECT_EQ(symbols(), (std::vector<std::string>{"TXO23000C.TF", "TXO22900C.TF", "TXO22800P.TF"}));
  EXPECT_FALSE(deal_.ShiftStrikes(false)) << "22800 is the lowest put";
}

}  // namespace strategy_rule_test

namespace strategy_rule_test {

// Drives the contract dialog from the responder: the test finds the call among the contracts
// offered, sets the side to sell and presses OK.
TEST_F(ViewStrategyDealTest, APickedContractBecomesALegOfItsOwnWithItsSide) {
  int offered = 0;
  SetModalResponder([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CStrategySymbolDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    offered = static_cast<int>(dlg->Contracts().size());
    // An index of -1 leaves the box without a choice if the contract is not offered, and the
    // checks below then fail.
    int index = -1;
    for (int i = 0; i < offered; ++i)
      if (dlg->Contracts()[static_cast<size_t>(i)]->m_strSymbolID == "TXO23000C.TF") index = i;
    dlg->GetDlgItemAs<CComboBox>(CStrategySymbolDlg::kContractBoxId)->SetCurSel(index);
    dlg->GetDlgItemAs<CComboBox>(CStrategySymbolDlg::kSideBoxId)->SetCurSel(1);
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    // A dialog that refused OK is still running and is cancelled, so the test cannot hang in it.
    return dlg->IsModalRunning() ? IDCANCEL : dlg->GetEndResult();
  });
  ASSERT_TRUE(deal_.AddPickedLeg(true));
  // One month with five strikes, a call and a put each.
  EXPECT_EQ(offered, 10) << "the near month's calls and puts of five strikes";
  ASSERT_EQ(deal_.GetLegCount(), 1);
  const COrder* leg = deal_.GetLeg(0)->GetOrder();
  EXPECT_EQ(leg->symbolId, "TXO23000C.TF");
  EXPECT_EQ(leg->side, 'S');
  EXPECT_EQ(leg->dealType, kDealTypeOption);
  EXPECT_TRUE(leg->strategyGroup.empty()) << "a single leg is a strategy of its own";
  SetModalResponder([](const ModalRequest&) { return IDCANCEL; });
  EXPECT_FALSE(deal_.AddPickedLeg(true)) << "cancelled";
  EXPECT_FALSE(deal_.AddPickedLeg(false)) << "the tables hold no futures here";
  EXPECT_EQ(deal_.GetLegCount(), 1);
}

}  // namespace strategy_rule_test

namespace strategy_rule_test {

// The contract code of each quote names another class, so the market group's attribute decides
// alone. It has to name the class in the market where that class stands; "txon" shows that case
// does not matter and that letters may follow the name.
TEST_F(ViewStrategyDealTest, AContractOfAnotherCodeIsAStrategyContractWhenItsMarketGroupNamesTheClass) {
  struct GroupCase {
    const char* id;
    int type;
    int market;
    const char* attr;
    bool supported;
  };
  // Contracts of the simulated market whose quotes name another commodity.
  const GroupCase cases[] = {
      {"TXO22500C.TF", kFutOptTypeOption, 3, "01V7=TXO", true},
      {"TXO22600C.TF", kFutOptTypeOption, 3, "01V7=txon", true},
      {"TXO22700C.TF", kFutOptTypeOption, 3, "01V7=TEO", false},
      {"TXO22800P.TF", kFutOptTypeOption, 2, "01V7=TXO", false},  // the option class stands in market 3
      {"FITE*1.TF", kFutOptTypeFutures, 2, "01V5=FIMTX", true},
      {"FITF*1.TF", kFutOptTypeFutures, 2, "01V5=FIXX", false},
  };
  for (const GroupCase& c : cases) {
    Quote(c.id, kFieldLast, 10000, "100", c.type);
    // Without this line the options could be accepted by their own code, and the rows would not
    // test the attribute.
    CQuoteStore::SetField(c.id, kFieldContractCode, 0, c.type == kFutOptTypeOption ? "TEO" : "FIXX");
    CQuoteStore::SetExtendAttr(c.id, c.market, c.attr);
    EXPECT_EQ(CViewStrategyDeal::IsSupportedStrategySymbol(c.id, nullptr) != FALSE, c.supported) << c.id;
  }
}

// Three attribute texts differ by one part each: the first fixes the contract, the second lacks
// V6, and the third lacks the 01 before V7. Just the first may bring the message; the others open
// the picker.
TEST_F(ViewStrategyDealTest, ALegWhoseContractIsFixedSaysSoAndOpensNoPicker) {
  struct FixedCase {
    const char* attr;
    bool fixed;
  };
  const FixedCase cases[] = {{"01V7=1;V5=2;V6=3", true}, {"01V7=1;V5=2", false}, {"V7=1;V5=2;V6=3", false}};
  for (const FixedCase& c : cases) {
    // Starts each case without legs, so row 0 is the leg added under this case's attribute.
    deal_.ClearRecords();
    CQuoteStore::SetExtendAttr("TXO23000C.TF", 3, c.attr);
    auto packs = Packs({{{Contract("TXO23000C.TF"), 'B'}}});
    ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
    int said = 0;
    int pickers = 0;
    SetModalResponder([&](const ModalRequest& request) {
      if (dynamic_cast<CStrategySymbolDlg*>(request.dialog) != nullptr) ++pickers;
      said += request.text == LoadString(64140) ? 1 : 0;
      return IDCANCEL;
    });
    // False in all three cases: the fixed leg is refused with a message, and the others fail
    // because the responder cancels the picker.
    EXPECT_FALSE(deal_.ChangeLegContract(0));
    EXPECT_EQ(said, c.fixed ? 1 : 0) << c.attr;
    EXPECT_EQ(pickers, c.fixed ? 0 : 1) << c.attr;
    // The responder refers to this round's counters, which end with the loop body.
    SetModalResponder(nullptr);
  }
}

// Replaces the leg's contract through the same dialog that adds legs, and checks that contract and
// price change while the side does not.
TEST_F(ViewStrategyDealTest, ALegsContractChangesForThePickedOneAndKeepsItsSide) {
  auto packs = Packs({{{Contract("TXO23100C.TF"), 'S'}}});
  ASSERT_TRUE(deal_.AddStrategyPacks(packs.get(), FALSE, TRUE));
  Price("TXO22900P.TF", 77);
  SetModalResponder([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CStrategySymbolDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    for (size_t i = 0; i < dlg->Contracts().size(); ++i)
      if (dlg->Contracts()[i]->m_strSymbolID == "TXO22900P.TF")
        dlg->GetDlgItemAs<CComboBox>(CStrategySymbolDlg::kContractBoxId)->SetCurSel(static_cast<int>(i));
    // Entry 0 is buy, the opposite of the leg's side. The dialog's choice has to be ignored, or
    // the leg would turn from sold to bought.
    dlg->GetDlgItemAs<CComboBox>(CStrategySymbolDlg::kSideBoxId)->SetCurSel(0);
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return dlg->IsModalRunning() ? IDCANCEL : dlg->GetEndResult();
  });
  ASSERT_TRUE(deal_.ChangeLegContract(0));
  const COrder* leg = deal_.GetLeg(0)->GetOrder();
  EXPECT_EQ(leg->symbolId, "TXO22900P.TF");
  EXPECT_EQ(leg->side, 'S') << "the leg keeps its side";
  EXPECT_DOUBLE_EQ(leg->currentPrice, 77);
  // The count falls to 0 because the leg was the last to use the old contract's key; a change that
  // kept it would leave a count behind.
  EXPECT_EQ(StockMgr()->GetPoolRefCount("TXO23100C.TF"), 0) << "the old contract's key is given back";
}

}  // namespace strategy_rule_test

namespace strategy_rule_test {

// The limits themselves are valid and the next number is not. An empty text and a number too long
// for an integer are refused, while "12abc" passes, so valid does not mean that the text is a pure
// number. ValueOf gives 0 for a text without one.
TEST(StrategyRecordEditDlgTest, AValueIsTakenUpToAHundredMillionEitherWay) {
  const std::vector<std::pair<std::string, bool>> rows = {
      {"100000000", true}, {"100000001", false}, {"-100000000", true}, {"-100000001", false},
      {"0", true},         {"", false},          {"12abc", true},      {"99999999999999999999", false}};
  for (const auto& [text, valid] : rows) EXPECT_EQ(CStrategyRecordEditDlg::IsValidValue(text), valid) << text;
  EXPECT_EQ(CStrategyRecordEditDlg::ValueOf("-25"), -25);
  EXPECT_EQ(CStrategyRecordEditDlg::ValueOf("x"), 0);
}

// Two track views in one container over one store: an edit writes the kept strategy, and an edit down to no
// quantity that the user agrees to delete takes the strategy out of the store and out of the other view too.
TEST_F(ViewStrategyDealTest, AnEditIsKeptAndAStrategyEditedToNothingLeavesEveryTrackView) {
  const char* const sets = R"(<YVConfig><TradeViewSet ID='4' TradeBar='0'>
    <GroupDoc ID='503' ViewCount='2' TrackView='503,0'>
      <View-0 Class='CViewStrategyTrack' Description='A'/>
      <View-1 Class='CViewStrategyTrack' Description='B'/>
    </GroupDoc></TradeViewSet></YVConfig>)";
  // The view set names its views by class, so the classes are registered before the container
  // loads it.
  RegisterStrategyViews();
  CTradeViewSetMgr& viewSets = ConfigXmlMgr().GetTradeViewSetMgr();
  // The view sets belong to the shared configuration; they are cleared here and again at the end,
  // so this test's set does not mix with others.
  viewSets.Clear();
  ASSERT_TRUE(viewSets.Load(sets));
  KvtContainerServices services;
  // The container calls this when a strategy has changed, which is how the second view learns of
  // an edit made in the first.
  services.reloadTrackViews = [] { CViewStrategyTrack::ReloadAll(); };
  CKvtContainerFace::SetServices(std::move(services));
  auto* strategy = new CStrategyRecord(20270102, 0, 0);
  strategy->AddUnit("TXO23100C.TF", -1, 120);
  strategy->AddUnit("TXO23000C.TF", 1, 170);
  const std::string key = store_.AddStrategy(strategy);
  CWnd host;
  ASSERT_TRUE(host.Create("Frame", "track", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 500), nullptr, 0));
  CKvtViewWnd container;
  ASSERT_TRUE(container.Create("KvtViewWnd", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 500), &host, 1));
  container.LoadViewSet(4);
  // The track views are made with their tab, so it is selected before the views are fetched below.
  container.GetMainTab()->SelectAsUser(1);
  auto* a = dynamic_cast<CViewStrategyTrack*>(container.GetView(0));
  auto* b = dynamic_cast<CViewStrategyTrack*>(container.GetView(1));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  a->ReloadStrategies();
  b->ReloadStrategies();
  ASSERT_EQ(a->GetRowCount(), 1);
  ASSERT_EQ(b->GetRowCount(), 1);

  // Target and stop loss: 100000001 is refused with 61715, 100000000 taken.
  std::vector<std::string> said;
  // Tells the responder which edit it serves: 0 changes numbers, 1 sets the quantities to zero.
  int step = 0;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      said.push_back(request.text);
      // 37410 is the question whether to delete and gets Yes; the other messages get OK.
      return request.text == LoadString(37410) ? IDYES : IDOK;
    }
    auto* dlg = dynamic_cast<CStrategyRecordEditDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    if (step == 0) {
      dlg->SetDlgItemText(CStrategyRecordEditDlg::kTargetId, "100000001");
      dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      // The refused value keeps the dialog open with its message recorded, so the test can type
      // the accepted one into the same dialog.
      EXPECT_TRUE(dlg->IsModalRunning()) << "refused";
      dlg->SetDlgItemText(CStrategyRecordEditDlg::kTargetId, "100000000");
      dlg->SetDlgItemText(CStrategyRecordEditDlg::QuantityId(0), "-3");
      dlg->SetDlgItemText(CStrategyRecordEditDlg::PriceId(0), "118.5");
    } else {
      // Both legs have to be zero before the strategy has nothing left and the question comes.
      for (int leg = 0; leg < 2; ++leg) dlg->SetDlgItemText(CStrategyRecordEditDlg::QuantityId(leg), "0");
    }
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return dlg->IsModalRunning() ? IDCANCEL : dlg->GetEndResult();
  });
  ASSERT_TRUE(a->EditStrategy(0));
  EXPECT_EQ(said, (std::vector<std::string>{StrFormat(LoadString(61715).c_str(), "0", "100000000")}));
  const CStrategyRecord* edited = store_.FindByKey(key);
  ASSERT_NE(edited, nullptr);
  EXPECT_DOUBLE_EQ(edited->GetProfitLoss().first, 100000000);
  // The quantity and price typed for leg 0 reached the store; -3 shows that a sold leg is typed
  // with its sign.
  EXPECT_EQ(edited->GetUnit(0)->m_nVol, -3);
  EXPECT_DOUBLE_EQ(edited->GetUnit(0)->m_dPrice, 118.5);

  step = 1;
  said.clear();
  ASSERT_TRUE(a->EditStrategy(0));
  EXPECT_EQ(said, (std::vector<std::string>{LoadString(37410)}));
  EXPECT_EQ(store_.FindByKey(key), nullptr) << "deleted once the user agreed";
  // The view that was edited drops its row before EditStrategy returns, while the other one
  // follows through messages and needs the pump below.
  EXPECT_EQ(a->GetRowCount(), 0);
  EXPECT_DOUBLE_EQ(a->GetTotalProfitLoss(), kMissingPrice) << "the total follows";
  ASSERT_TRUE(PumpMessagesUntil([&] { return b->GetRowCount() == 0; }, 5000)) << "the other track view reloaded";
  // The container and its views go while the services are still set; the services and the view
  // sets, shared with other tests, are cleared after it.
  container.DestroyWindow();
  host.DestroyWindow();
  CKvtContainerFace::SetServices({});
  viewSets.Clear();
}

}  // namespace strategy_rule_test

namespace strategy_rule_test {

// First without a check, where sending and deleting each say the same message, then with two of
// three rows checked.
TEST_F(ViewStrategyDealTest, TheCheckedStrategiesAreDeletedTogetherAndNoneCheckedSaysSo) {
  std::vector<std::string> keys;
  for (const char* product : {"TXO23100C.TF", "TXO23000C.TF", "TXO22900P.TF"}) {
    auto* strategy = new CStrategyRecord(20270102, 0, 0);
    strategy->AddUnit(product, 1, 100);
    keys.push_back(store_.AddStrategy(strategy));
  }
  CViewStrategyTrack track;
  ASSERT_TRUE(track.CreateView(nullptr, CRect(0, 0, 900, 400), 101));
  track.ReloadStrategies();
  ASSERT_EQ(track.GetRowCount(), 3);
  std::vector<std::string> said;
  SetModalResponder([&](const ModalRequest& request) {
    said.push_back(request.text);
    // Yes to everything, so a question before the deletion is agreed to and does not stop it.
    return IDYES;
  });
  track.CheckAllRows(FALSE);
  EXPECT_FALSE(track.SendCheckedStrategies(true));
  EXPECT_EQ(track.DeleteCheckedStrategies(), 0);
  EXPECT_EQ(said, (std::vector<std::string>{LoadString(kStrDealNoneTicked), LoadString(kStrDealNoneTicked)}));
  // Rows 0 and 2 leave a gap: a deletion that walked the rows while their numbers shifted would
  // take the wrong one, and the middle key would not survive.
  track.GetRow(0)->SetItemChecked(kTrackColCheck, TRUE);
  track.GetRow(2)->SetItemChecked(kTrackColCheck, TRUE);
  EXPECT_EQ(track.DeleteCheckedStrategies(), 2);
  ASSERT_EQ(store_.GetCount(), 1);
  EXPECT_EQ(store_.GetAt(0)->GetKey(), keys[1]);
  EXPECT_EQ(track.GetRowCount(), 1);
  track.DestroyWindow();
}

}  // namespace strategy_rule_test

namespace strategy_rule_test {

namespace {

// A child window's place in its view's client coordinates.
CRect PlaceIn(const CWnd& wnd, const CWnd& view) {
  // The window's rectangle is in screen coordinates. Turned into the view's, the places of
  // controls with different parents can be compared with one another.
  CRect rect;
  wnd.GetWindowRect(&rect);
  ScreenToClient(view.GetSafeHwnd(), &rect);
  return rect;
}

// Drags a pane's sizing edge from one point of its window to another; whileHeld runs before the button goes up.
void DragEdge(CDockingPane* pane, CPoint from, CPoint to, const std::function<void()>& whileHeld) {
  // The points are client coordinates of the pane's window. The move carries the pressed button
  // like a real drag, and the callback runs before the release, when just the tracker may have
  // moved.
  CWnd* wnd = pane->GetPaneWnd();
  wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  whileHeld();
  wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

}  // namespace

// The deal view's parts stand in docked panes under the legs: the summary at its own height above the index's
// chart on the left, the analysis on the right. The edge between them can be dragged and stays where the user
// left it; a view of another size plans the panes again, the summary keeping its height.
TEST_F(ViewStrategyDealTest, ThePartsStandInDockedPanesUnderTheLegs) {
  CDockingPane* summaryPane = deal_.GetDockedPane(kDealSummaryPane);
  ASSERT_NE(summaryPane, nullptr);
  ASSERT_NE(deal_.GetDockedPane(kDealAnalysisPane), nullptr);
  ASSERT_NE(deal_.GetDockedPane(kDealChartPane), nullptr);
  // The lower four option bits stand for the four forbidden actions, so the mask leaves any other
  // option out of the check.
  EXPECT_EQ(summaryPane->GetOptions() & 0xF, 0xFu) << "no closing, hiding, floating or moving";
  // The chart's pane stands without the chart where the chart cannot be made (no market data here).
  auto places = [this] {
    // The order used below: 0 the summary, 1 the chart, 2 the analysis, 3 the legs. The chart
    // gives its pane's place, since the window itself may not exist.
    return std::vector<CRect>{PlaceIn(*deal_.GetSummary(), deal_), deal_.GetDockedPane(kDealChartPane)->GetContentRect(),
                              PlaceIn(*deal_.GetAnalysis(), deal_), PlaceIn(*deal_.GetReport(), deal_)};
  };
  // Between neighbours stands the sizing edge of the one that was docked beside the other.
  const int edgeWidth = CDockingPaneManager::kSizerWidth;
  std::vector<CRect> at = places();
  const int summaryHeight = at[0].Height();
  ASSERT_GT(summaryHeight, 20);
  EXPECT_EQ(at[1].top, at[0].bottom + edgeWidth) << "the chart below the summary";
  EXPECT_EQ(at[0].left, at[1].left);
  EXPECT_EQ(at[0].top + edgeWidth, at[2].top) << "the analysis beside them";
  EXPECT_EQ(at[1].bottom, at[2].bottom);
  EXPECT_LT(at[0].right, at[2].left + 8);
  EXPECT_LE(at[3].bottom, at[0].top) << "the legs above the panes";
  EXPECT_GT(at[3].Height(), 50);
  for (const CRect& rect : at) EXPECT_TRUE(!rect.IsRectEmpty());

  // The edge right of the summary's column dragged 100 to the right: the analysis gives up that much.
  const CRect summaryPlace = summaryPane->GetPaneRect();
  // The sizing edge lies inside the pane's rectangle at its right end, so half its width back from
  // there is its middle.
  const int edge = summaryPlace.Width() - CDockingPaneManager::kSizerWidth / 2;
  // While the edge is held only the tracker line moves, along the whole edge: the parts, slow to redraw, resize
  // once on release.
  DragEdge(summaryPane, CPoint(edge, 5), CPoint(edge + 100, 5), [&] {
    EXPECT_EQ(places(), at);
    auto* container = dynamic_cast<CDockingPaneTabbedContainer*>(summaryPane->GetPaneWnd());
    ASSERT_NE(container, nullptr);
    CWnd* tracker = container->GetManager()->GetTrackerWnd();
    ASSERT_NE(tracker, nullptr);
    EXPECT_TRUE(tracker->IsWindowVisible());
    const CRect line = PlaceIn(*tracker, deal_);
    // The line starts where the edge stood, one edge width left of the pane's right side, and has
    // moved the same 100 as the mouse.
    EXPECT_EQ(line.left, summaryPlace.right + 100 - edgeWidth);
    EXPECT_EQ(line.top, at[0].top) << "along the whole edge: the summary's and the chart's";
    EXPECT_EQ(line.bottom, at[1].bottom);
  });
  std::vector<CRect> dragged = places();
  EXPECT_EQ(dragged[0].Width(), at[0].Width() + 100);
  EXPECT_EQ(dragged[2].left, at[2].left + 100);
  EXPECT_EQ(dragged[0].Height(), summaryHeight);
  // A size message without a new size must not plan the panes again, or the dragged edge would
  // jump back.
  deal_.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(900, 500));
  EXPECT_EQ(places()[0].Width(), dragged[0].Width()) << "a layout of the same size keeps the user's edge";

  // A taller and wider view: the panes take their shares of it again, the summary its own height.
  deal_.MoveWindow(0, 0, 1200, 800);
  std::vector<CRect> grown = places();
  EXPECT_EQ(grown[0].Height(), summaryHeight);
  EXPECT_GT(grown[1].Height(), at[1].Height());
  // The gap between the two columns is the same as before the view grew; the shares changed, not
  // the edge.
  EXPECT_EQ(grown[2].left, grown[0].right + (at[2].left - at[0].right));
  EXPECT_EQ(grown[1].top, grown[0].bottom + edgeWidth);
}

// The band of panes holding the summary above the chart: the share the view asks, never less than the summary
// and a usable chart, never so much that the rest loses its least height; in an area too low for both, the
// summary keeps its height and the chart and the rest share what remains by their least heights.
TEST(StrategyPaneDockTest, TheBandKeepsTheSummaryAndAUsableChart) {
  // In the shared case 300 less the summary's 150 leaves 150, divided between the chart and the
  // rest as 100 to 120. The chart gets 150 * 100 / 220, cut to 68, and the band is 150 + 68 = 218.
  const struct {
    int asked, area, summary, keep, band;
  } cases[] = {
      {300, 500, 150, 120, 300},  // as asked
      {180, 500, 150, 120, 250},  // the chart gets its least height
      {400, 420, 150, 120, 300},  // the rest keeps its own
      {150, 300, 150, 120, 218},  // shared: 150 left, 68 of it to the chart, 82 to the rest
      {100, 120, 150, 120, 120},  // lower than the summary: all of it
      {100, 0, 150, 120, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CStrategyPaneDock::BandHeight(c.asked, c.area, c.summary, c.keep), c.band)
        << c.asked << " " << c.area << " " << c.summary << " " << c.keep;
}

// In a low deal view the summary keeps its height and the chart below it a usable one, the legs what is left
// above; in a view too low for both the chart and the legs share what the summary leaves.
TEST_F(ViewStrategyDealTest, ALowViewKeepsTheSummaryAndAUsableChart) {
  // The height is taken at the fixture's 500 pixels and has to be the same at all three heights
  // below.
  const int summaryHeight = PlaceIn(*deal_.GetSummary(), deal_).Height();
  ASSERT_GT(summaryHeight, 20);
  const int edgeWidth = CDockingPaneManager::kSizerWidth;
  // The legs keep 120 pixels where the view has room for them beside the summary and the chart.
  const struct {
    int height;
    bool roomForAll;
  } rows[] = {{800, true}, {560, true}, {430, false}};
  for (const auto& row : rows) {
    deal_.MoveWindow(0, 0, 900, row.height);
    const CRect summary = PlaceIn(*deal_.GetSummary(), deal_);
    const CRect chart = deal_.GetDockedPane(kDealChartPane)->GetContentRect();
    const CRect legs = PlaceIn(*deal_.GetReport(), deal_);
    EXPECT_EQ(summary.Height(), summaryHeight) << row.height;
    EXPECT_EQ(chart.top, summary.bottom + edgeWidth) << row.height;
    if (row.roomForAll) {
      // The least height counts the pane's edge too, so the edge is added to the content before
      // the comparison.
      EXPECT_GE(chart.Height() + edgeWidth, CStrategyPaneDock::kMinChartHeight) << row.height;
      EXPECT_GE(legs.Height(), 120) << row.height;
    } else {
      // Shared by their least heights, 100 to 120, each short of its own.
      EXPECT_GT(chart.Height(), 40) << row.height;
      // The legs have the larger least height and so get the larger part when both fall short.
      EXPECT_GT(legs.Height(), chart.Height()) << row.height;
      EXPECT_LT(legs.Height(), 120) << row.height;
    }
  }
}

// The views give each pane its part when the pane manager asks for it, and cancel every action the user takes
// on a pane: even a pane whose options were cleared, so that its close and hide would run, stays where it is.
TEST_F(ViewStrategyDealTest, ThePanesTakeTheirPartsWhenShownAndRefuseTheUsersActions) {
  CViewStrategyTrack track;
  ASSERT_TRUE(track.CreateView(nullptr, CRect(0, 0, 1000, 600), 102));
  struct Row {
    const char* view;
    // The two views are different classes, so each row wraps its lookup in a function and one loop
    // can serve both.
    std::function<CDockingPane*(int)> pane;
    std::vector<std::pair<int, CWnd*>> parts;
  };
  const std::vector<Row> rows = {
      {"deal", [this](int id) { return deal_.GetDockedPane(id); },
       {{kDealSummaryPane, deal_.GetSummary()}, {kDealAnalysisPane, deal_.GetAnalysis()},
        {kDealChartPane, deal_.GetKChart()}}},
      {"track", [&track](int id) { return track.GetDockedPane(id); },
       {{static_cast<int>(kTrackDetailPaneId), track.GetDetail()}, {static_cast<int>(kTrackTotalPaneId), track.GetTotal()},
        {static_cast<int>(IDD_STRATEGY_SUMMARY), track.GetSummary()},
        {static_cast<int>(IDD_STRATEGY_ANALYSIS), track.GetAnalysis()},
        {static_cast<int>(CStrategyKChart::kWindowId), track.GetKChart()}}}};
  for (const Row& row : rows) {
    for (const auto& [id, part] : row.parts) {
      CDockingPane* pane = row.pane(id);
      ASSERT_NE(pane, nullptr) << row.view << " " << id;
      // Where the chart cannot be made the part is null, and the pane then has to hold no child;
      // the place is compared just for parts that exist.
      EXPECT_EQ(pane->GetChild(), part) << row.view << " " << id;
      if (part != nullptr) {
        EXPECT_EQ(PlaceIn(*part, *pane->GetPaneWnd()->GetParent()), pane->GetContentRect());
      }
    }
    const int id = row.parts.front().first;
    CDockingPane* pane = row.pane(id);
    auto* container = dynamic_cast<CDockingPaneTabbedContainer*>(pane->GetPaneWnd());
    ASSERT_NE(container, nullptr);
    const CRect before = pane->GetPaneRect();
    const DockingPaneDirection side = pane->GetDirection();
    // With the options in place the manager would refuse by itself. Clearing them leaves the
    // view's own refusal as what keeps the pane.
    pane->SetOptions(0);
    container->GetManager()->OnCloseClicked(id);
    container->GetManager()->OnHideClicked(id);
    EXPECT_TRUE(pane->IsShown()) << row.view;
    // Shown is not enough: a pane that closed and came back, or was docked on another side, would
    // fail the place or the direction.
    EXPECT_EQ(pane->GetPaneRect(), before) << row.view;
    EXPECT_EQ(pane->GetDirection(), side) << row.view;
  }
  track.DestroyWindow();
}

// The track view fills itself with five docked panes in two columns: strategies, summary and chart on the
// left, positions and analysis on the right; the report lies inside the strategies' pane.
TEST_F(ViewStrategyDealTest, TheTrackViewsFivePanesFillItInTwoColumns) {
  CViewStrategyTrack track;
  ASSERT_TRUE(track.CreateView(nullptr, CRect(0, 0, 1000, 600), 102));
  for (int id : {static_cast<int>(kTrackDetailPaneId), static_cast<int>(kTrackTotalPaneId),
                 static_cast<int>(IDD_STRATEGY_SUMMARY), static_cast<int>(IDD_STRATEGY_ANALYSIS),
                 static_cast<int>(CStrategyKChart::kWindowId)})
    ASSERT_NE(track.GetDockedPane(id), nullptr) << id;
  const CRect detail = PlaceIn(*track.GetDetail(), track);
  const CRect total = PlaceIn(*track.GetTotal(), track);
  const CRect summary = PlaceIn(*track.GetSummary(), track);
  const CRect chart = track.GetDockedPane(static_cast<int>(CStrategyKChart::kWindowId))->GetContentRect();
  const CRect analysis = PlaceIn(*track.GetAnalysis(), track);
  EXPECT_EQ(detail.left, summary.left);
  EXPECT_EQ(summary.left, chart.left);
  EXPECT_LE(detail.bottom, summary.top);
  const int edgeWidth = CDockingPaneManager::kSizerWidth;
  EXPECT_EQ(chart.top, summary.bottom + edgeWidth);
  // The 8 pixels leave room for the edge between the columns without fixing its exact place.
  EXPECT_LT(detail.right, total.left + 8);
  EXPECT_EQ(total.top, detail.top + edgeWidth);
  EXPECT_LE(total.bottom, analysis.top);
  EXPECT_EQ(analysis.left, total.left);
  EXPECT_EQ(chart.bottom, analysis.bottom);
  CRect client;
  track.GetClientRect(&client);
  EXPECT_GE(analysis.right, client.right - 8) << "the panes reach the view's right edge";
  const CRect report = PlaceIn(*track.GetReport(), track);
  // PtInRect leaves out the right and bottom border, so the report's lower edge is compared
  // separately.
  EXPECT_TRUE(detail.PtInRect(report.TopLeft()) && report.bottom <= detail.bottom) << "the report inside its pane";
  // The report lies over the part its pane holds, not under it.
  CRect reportPlace;
  track.GetReport()->GetWindowRect(&reportPlace);
  // The point is in screen coordinates, as WindowFromPoint needs it. The window found may be a
  // child of the report, so the loop climbs the parents until it meets the report or runs out.
  CWnd* under = CWnd::FromHandle(WindowFromPoint(reportPlace.CenterPoint()));
  while (under != nullptr && under != track.GetReport()) under = under->GetParent();
  EXPECT_EQ(under, track.GetReport());
  // A lower view keeps the summary's height.
  const int summaryHeight = summary.Height();
  // The view loses 100 pixels of height, which the other panes have to give up.
  track.MoveWindow(0, 0, 1000, 500);
  EXPECT_EQ(PlaceIn(*track.GetSummary(), track).Height(), summaryHeight);
  track.DestroyWindow();
}

}  // namespace strategy_rule_test
