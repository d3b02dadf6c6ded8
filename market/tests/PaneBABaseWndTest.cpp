// The ask and bid level windows in a real tick pane (offscreen) over stocks fed into the quote store: the bar
// layout of a wide window and the plain one once the bar column is under 50 pixels, only the background for a
// type without levels, "--" for a missing price, an emerging stock's volume shown as the decimal lots it was
// given, and the notices that repaint the levels by their type.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/panes/PaneAskWnd.h"
#include "market/panes/PaneBidWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr const char* kLevelsIndex = "TSE.TW";
constexpr const char* kLevelsEmerging = "6999.TW";
constexpr int kLevelsEmergingType = 12;
constexpr int kLevelsUnit = 1000;

class PaneBABaseWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    AddPageSymbol(kLevelsIndex, 1, 2);
    for (int level = 0; level < 5; ++level) {
      CQuoteStore::SetField(kHostListed, 27 + level, 60100 + 100 * level);
      CQuoteStore::SetField(kHostListed, 32 + level, 120 + 10 * level);
      CQuoteStore::SetField(kHostListed, 17 + level, 60000 - 100 * level);
      CQuoteStore::SetField(kHostListed, 22 + level, 220 + 10 * level);
    }
    CQuoteStore::SetField(kHostListed, kFieldReference, 60000);
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, kLevelsUnit);
  }
  CPaneBABaseWnd* Open(const CRuntimeClass* cls, const std::string& symbol, int width, int height) {
    OpenWith(cls, symbol);
    auto* window = dynamic_cast<CPaneBABaseWnd*>(Hosted());
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return nullptr;
    window->MoveWindow(CRect(0, 0, width, height));
    window->GetStockKey()->UpdateQuote();
    return window;
  }
  static void Print(CPaneBABaseWnd* window) {
    CRect client;
    window->GetClientRect(&client);
    CBitmap bitmap;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateScreenBitmap(client.Width(), client.Height()));
    CBitmap* old = dc.SelectObject(&bitmap);
    window->DrawBackground(&dc, 1);
    dc.SelectObject(old);
  }
};

TEST_F(PaneBABaseWndTest, AWideWindowDrawsBarsANarrowOneThePlainColumnsAndAnIndexNothing) {
  const struct {
    const CRuntimeClass* cls;
    const char* symbol;
    int width;
    bool bars;
    size_t cells;
  } cases[] = {
      {RUNTIME_CLASS(CPaneAskWnd), kHostListed, 400, true, 10},
      {RUNTIME_CLASS(CPaneBidWnd), kHostListed, 400, true, 10},
      // Two columns of about 40 pixels leave the bar under 50.
      {RUNTIME_CLASS(CPaneAskWnd), kHostListed, 120, false, 10},
      {RUNTIME_CLASS(CPaneBidWnd), kHostListed, 120, false, 10},
      // An index has no levels to show: the background alone.
      {RUNTIME_CLASS(CPaneAskWnd), kLevelsIndex, 400, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cls->m_lpszClassName) + " " + c.symbol + " " + std::to_string(c.width));
    CPaneBABaseWnd* window = Open(c.cls, c.symbol, c.width, 200);
    ASSERT_NE(window, nullptr);
    Print(window);
    EXPECT_EQ(window->GetHits().size(), c.cells);
    if (c.cells > 0) {
      EXPECT_EQ(window->IsBarLayout(), c.bars);
    }
  }
}

TEST_F(PaneBABaseWndTest, AMissingPriceShowsDashesAndAnEmergingVolumeIsItsLotsAsGiven) {
  CPaneBABaseWnd* window = Open(RUNTIME_CLASS(CPaneAskWnd), kHostListed, 400, 200);
  ASSERT_NE(window, nullptr);
  std::string text;
  for (int price : {0, static_cast<int>(kMissingInt)}) {
    CQuoteStore::SetField(kHostListed, 31, price);
    window->GetStockKey()->UpdateQuote();
    window->GetCellValue(31, text);
    EXPECT_EQ(text, "--") << price;
  }
  // An emerging stock gives its volume as a decimal text of lots (1.5 of 1000 shares): it is shown as the 1.5
  // lots it was given, not as the 0.015 its bare integer would make.
  AddPageSymbol(kLevelsEmerging, 1, kLevelsEmergingType);
  // The symbol list knows the stock, as the market's symbol list tells the formatter of emerging stocks.
  CStaticKey::Register(CStockAttr(kLevelsEmerging, 1, kLevelsEmergingType), std::string());
  CQuoteStore::SetField(kLevelsEmerging, kFieldEmergingDenominator, kLevelsUnit);
  CQuoteStore::SetField(kLevelsEmerging, 32, 15, "1.5");
  window = Open(RUNTIME_CLASS(CPaneAskWnd), kLevelsEmerging, 400, 200);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->GetStockKey(), nullptr);
  window->GetCellValue(32, text);
  EXPECT_EQ(text, "1.50");
}

TEST_F(PaneBABaseWndTest, NoticesRepaintTheLevelsByTheirType) {
  CPaneBABaseWnd* window = Open(RUNTIME_CLASS(CPaneBidWnd), kHostListed, 400, 200);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetDepthTickKind(), -1);
  int invalidated = 0;
  const HWND hwnd = window->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND w, const CRect&) { invalidated += w == hwnd ? 1 : 0; });
  const uint16_t lines = 5;
  const struct {
    int type;
    const void* payload;
    int concerned;
    bool repaints;
  } cases[] = {{kHqsQuote, kHostListed, 1, true},          {kHqsTick, kHostListed, 1, true},
               {kHqsTick, kHostListed, 0, false},          {kHqsSymbolTable, kHostListed, 1, false},
               {kTickNotifyInfoData, &lines, 1, false},     {kHqsFixPage, kHostListed, 1, false}};
  for (const auto& c : cases) {
    invalidated = 0;
    window->OnDataNotify(c.type, c.payload, c.concerned);
    EXPECT_EQ(invalidated > 0, c.repaints) << c.type << " " << c.concerned;
  }
  CWnd::SetInvalidateObserver(nullptr);
  // An index keeps its minute series of kind 5 fresh.
  window = Open(RUNTIME_CLASS(CPaneBidWnd), kLevelsIndex, 400, 200);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetDepthTickKind(), 5);
}

}  // namespace
