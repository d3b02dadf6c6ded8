// The quick-trade stock-information box over the trade library's key pool: a symbol set twice is held once, a
// new symbol gives the old one back, destroying the box gives its symbol back, and the strip shows the order's
// symbol, side, price, quantity and amount.

#include "trade/quicktrade/QTStockInfo4.h"

#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "platform/ui/Wnd.h"

namespace qt_stock_info_test {

// Sets up just what the box works with: strings, two symbols, the key pool and a host window. No
// stock manager is created here, unlike in the side bar tests.
class QTStockInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CQuoteStore::Clear();
    int serial = 1;
    for (const char* symbol : {"2330.TW", "2317.TW"})
      CQuoteStore::AddSymbol(SymbolRecord::Make(serial++, symbol, symbol, symbol, 1), CStockAttr(symbol, 1, 1));
    stocks = StartStockMgr2();
    ASSERT_NE(stocks, nullptr);
    ASSERT_TRUE(host.Create("StockInfoHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 200), nullptr, 0));
  }
  // The host goes before the pool, so any window still below it closes while the pool exists.
  void TearDown() override {
    host.DestroyWindow();
    StopStockMgr2();
    CQuoteStore::Clear();
    kvRCFileFini();
  }
  CWnd host;
  CStockMgr2* stocks = nullptr;
};

TEST_F(QTStockInfoTest, TheBoxHoldsItsSymbolOnceAndGivesItBack) {
  auto box = std::make_unique<CQTStockInfo4>();
  // The rectangle asks for 10 by 5, yet the box comes out at its own fixed size.
  ASSERT_TRUE(box->Create(&host, CRect(0, 75, 10, 80)));
  CRect place;
  box->GetClientRect(&place);
  EXPECT_EQ(place.Size(), CSize(CQTStockInfo4::kWidth, CQTStockInfo4::kHeight));
  EXPECT_EQ(box->SetSymbol(""), 0);
  EXPECT_EQ(box->SetSymbol("2330.TW"), 1);
  // The return value tells whether the symbol changed, and an unchanged one must not add a second
  // reference.
  EXPECT_EQ(box->SetSymbol("2330.TW"), 0) << "unchanged";
  EXPECT_EQ(stocks->GetPoolRefCount("2330.TW"), 1);
  EXPECT_EQ(box->SetSymbol("2317.TW"), 1);
  EXPECT_EQ(stocks->GetPoolRefCount("2330.TW"), 0);
  EXPECT_EQ(stocks->GetPoolRefCount("2317.TW"), 1);
  // The object outlives its window, so it can still be asked for its symbol, which is empty by
  // then.
  box->DestroyWindow();
  EXPECT_EQ(stocks->GetPoolRefCount("2317.TW"), 0) << "destroyed, the box holds nothing";
  EXPECT_EQ(box->GetSymbol(), "");
}

TEST_F(QTStockInfoTest, TheStripShowsTheOrdersAmount) {
  CQTStockInfo4 box;
  ASSERT_TRUE(box.Create(&host, CRect(0, 0, 10, 10)));
  // A null order is refused with 0 and leaves the strip without text.
  EXPECT_EQ(box.SetOrderInfo(nullptr), 0);
  EXPECT_EQ(box.GetStrip().GetInfoText(), "");
  COrder order;
  order.symbolId = "2330.TW";
  order.side = 'S';
  order.price = 612.5;
  order.decimals = 1;
  order.quantity = 2000;
  EXPECT_EQ(box.SetOrderInfo(&order), 1);
  // 612.5 x 2000 = 1225000. The text below shows the price with the order's one decimal and the
  // amount without decimals or grouping.
  EXPECT_DOUBLE_EQ(box.GetStrip().GetAmount(), 1225000.0);
  EXPECT_EQ(box.GetStrip().GetInfoText(),
            "2330.TW  " + LoadString(CQuickTradeInfoWnd::IDS_INFO_SELL) + "  612.5 x 2000  " +
                LoadString(CQuickTradeInfoWnd::IDS_INFO_AMOUNT) + " 1225000");
  CRect strip;
  box.GetStrip().GetClientRect(&strip);
  EXPECT_EQ(strip.Size(), CSize(CQTStockInfo4::kWidth, CQTStockInfo4::kHeight)) << "the strip fills the box";
}

}  // namespace qt_stock_info_test
