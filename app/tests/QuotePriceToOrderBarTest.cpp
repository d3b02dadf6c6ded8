// A price double-clicked on a tick pane's quote board, in a page of a real offscreen main frame with trade panes
// over the trade library, shows up in the order-entry bar of the frame's current trade pane.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "frame/tests/PageTestSupport.h"
#include "frame/tests/TradeServiceSupport.h"
#include "pages/ModeNames.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/tests/TempDir.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wnd.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr const char* kBoardSymbol = "2330.TW";
constexpr int kBoardExchange = 1;
constexpr int kBoardStockType = 1;
constexpr int kBoardLastField = 48;
constexpr int kBoardDataLoggedIn = 2;
constexpr UINT kBoardStockMgrId = 7001;
constexpr int kBoardColorResource = 141;

class QuotePriceToOrderBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    LoadModeNames(kIdsModeTitleFirst);
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(kBoardColorResource));
    ASSERT_TRUE(CTickPaneWnd::Register());
    ASSERT_TRUE(RegisterTickModeDataClass());
    if (g_pSysParam != nullptr) g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
    ASSERT_TRUE(stockMgr_.Create(nullptr, kBoardStockMgrId));
    g_pStockMgr = &stockMgr_;

    // The symbol's quote as the store keeps it.
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(kBoardExchange, kBoardSymbol, "2330", kBoardSymbol),
                           CStockAttr(kBoardSymbol, kBoardExchange, kBoardStockType));
    const struct {
      int field, value;
      const char* text;
    } fields[] = {{6, 5000, "50.00"}, {10, 5500, "55.00"}, {11, 4500, "45.00"}, {48, 5100, "51.00"},
                  {49, 5090, "50.90"}, {50, 5100, "51.00"}};
    for (const auto& f : fields) CQuoteStore::SetField(kBoardSymbol, f.field, f.value, f.text);

    MainFrameServices services = TradeTestFrameServices();
    services.isServiceConnected = [] { return true; };
    services.serviceConnState = [] { return kBoardDataLoggedIn; };
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
    ASSERT_TRUE(StartTradeServices(trade_,
                 "<TradeServers>"
                 "<Server TSID=\"SEC\" Name=\"Securities\" Server=\"127.0.0.1:1\" Path=\"t\">"
                 "<Value Name=\"ServiceType\">1</Value></Server>"
                 "</TradeServers>"));
    ASSERT_TRUE(AddServiceAccount("SEC", kAccountKindStock, "A001"));
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    SetModalResponderRequired(false);
    SetMainFrameServices({});
    StopTradeServices();
    g_pStockMgr = nullptr;
    stockMgr_.DestroyWindow();
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }

  // A page of one tick pane on the symbol, its quote board in the first place.
  std::string WriteTickPage() {
    auto page = std::make_unique<CPageData>();
    auto pane = std::make_unique<CPaneData>();
    pane->ResetAll();
    pane->SetModeNo(PM_TICK);
    auto* tick = dynamic_cast<CTickModeData*>(pane->GetModeData(PM_TICK));
    EXPECT_NE(tick, nullptr);
    if (tick == nullptr) return std::string();
    tick->SetInit(1);
    tick->SetSymbolID(kBoardSymbol, TRUE, 0);
    tick->SetLayout(4);
    tick->SetRotatePaneID({kTickKindQuote, 5, 6});
    tick->SetSubchart(5);
    pane->SetRect(CRect(0, 0, 1000, 1000));
    page->InsertFrame(std::move(pane));
    page->GetFrame(0)->SetActive(0);
    page->SetSize(CSize(1000, 1000));
    page->SetName("Board");
    CMultiPageData set;
    set.InsertPage(-1, std::move(page));
    std::string text;
    if (!CkvDoc::WritePageSetText(set, text)) return std::string();
    const std::string path = std::string(trade_.path()) + "/Board.kvp";
    std::ofstream(path, std::ios::binary) << text;
    return "page://" + path;
  }

  MainFrameTestWorld world_{"quote-price-order-"};
  TempDir trade_;
  CStockMgr stockMgr_;
  CMainFrame* frame_ = nullptr;
};

TEST_F(QuotePriceToOrderBarTest, ADoubleClickedLastPriceOnTheQuoteBoardFillsTheOrderBarsForm) {
  const std::string address = WriteTickPage();
  ASSERT_FALSE(address.empty());
  frame_ = ShowTestMainFrame(new CMainFrame(), 1, "Software\\Veska\\Terminal\\TEST\\1");
  ASSERT_NE(frame_, nullptr);
  ASSERT_TRUE(frame_->CreateTradePanes());
  ASSERT_NE(frame_->OpenPageURL(address), nullptr);
  auto* page = dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "the page opens the tick pane";
  auto* board = dynamic_cast<CTickQuoteWnd*>(pane->GetChild(kTickKindQuote));
  ASSERT_NE(board, nullptr) << "the pane shows the quote board";
  // A paint lays the board's value cells out.
  board->MoveWindow(0, 0, 420, 460);
  ASSERT_TRUE(RenderToPng(board, (std::filesystem::path(trade_.path()) / "board.png").string()));
  CPoint last(-1, -1);
  for (const auto& [rect, item] : board->GetClickAreas())
    if (item == kBoardLastField) last = rect.CenterPoint();
  ASSERT_NE(last.x, -1) << "the board shows the last price";

  board->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(last.x, last.y));

  CTradePane* tradePane = frame_->GetTradePaneManager()->FindPane(-1);
  ASSERT_NE(tradePane, nullptr);
  ASSERT_NE(tradePane->GetTradeBar(), nullptr);
  CTradeDlg* dialog = tradePane->GetTradeBar()->GetActiveTradeDlgInterface();
  ASSERT_NE(dialog, nullptr);
  const COrder* form = dialog->GetCurrentOrder();
  EXPECT_EQ(form->symbolId, kBoardSymbol);
  EXPECT_EQ(form->side, kOrderSideBuy) << "the last price opens a buy";
  EXPECT_DOUBLE_EQ(form->price, 51.0);
  EXPECT_TRUE(frame_->GetTradePaneManager()->IsTradePaneShown(tradePane->GetID())) << "the order bar is shown";
}

}  // namespace
