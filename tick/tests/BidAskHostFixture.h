#pragma once
// The bid/ask chart's and table's host in their unit tests: it stands where the bid/ask pane stands, holding real
// rows made by CBidAskRows from a real stock key over the quote store, real settings and the real colour set, and
// answers what the pane answers its windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/bidask/BidAskPaneHost.h"
#include "tick/bidask/BidAskRows.h"

namespace bidasktest {

inline constexpr const char* kMarket = "TSE.TW";
// The colour set's resource, as the program loads it.
inline constexpr int kBidAskColorResource = IDR_COLORSET;

inline int At(int h, int m, int s) { return h * 3600 + m * 60 + s; }

// A whole-market update: the time and fields 40, 41, 42, 43, 97 and 98 from the six given values.
inline QuoteFields StatsTick(int seconds, const std::vector<int>& values) {
  QuoteFields tick;
  tick[47].number = seconds;
  const int fields[] = {40, 41, 42, 43, 97, 98};
  for (size_t i = 0; i < 6; ++i) tick[fields[i]].number = values[i];
  for (int f : {351, 352, 353, 354}) tick[f].number = 0;
  return tick;
}

// An off-screen bitmap of a window's client size, selected into its DC, for the window's drawing to land in.
struct ClientPicture {
  CDC dc;
  CBitmap bitmap;
  bool Make(CWnd* wnd) {
    CRect client;
    wnd->GetClientRect(&client);
    dc.CreateCompatibleDC(nullptr);
    if (!bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) return false;
    dc.SelectObject(&bitmap);
    return true;
  }
};

class Host : public CWnd, public IBidAskPaneHost {
 public:
  CBidAskModeData* GetBidAskModeData() const override { return const_cast<CBidAskModeData*>(&data); }
  CStockKey* GetBidAskKey() const override { return const_cast<CStockKey*>(&key); }
  CColorSet* GetBidAskColorSet() const override { return const_cast<CColorSet*>(&colors); }
  int GetRowCount() const override { return rows.GetRowCount(); }
  int GetRowValue(int row, int column) const override { return rows.GetRowValue(row, column); }
  BOOL HasSeriesType(int type) const override { return rows.HasSeriesType(type); }
  int IsPopupOpen() const override { return popupOpen; }
  BOOL IsBareFullScreen() const override { return FALSE; }
  BOOL DeferRepaint() override { return FALSE; }
  CBidAskModeData data;
  CStockKey key;
  CColorSet colors;
  CBidAskRows rows;
  int popupOpen = 0;
};

// The host window with a market on the Taiwan session; the window under test is made by the test.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(kBidAskColorResource));
    ASSERT_TRUE(host.colors.LoadScheme(0));
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kMarket, "TSE", kMarket), CStockAttr(kMarket, 1, 2));
    CQuoteStore::SetTradeTimes(kMarket, {9001330});
    ASSERT_TRUE(host.key.Setup(kMarket, 0, nullptr, "", 0, 0));
    host.key.UpdateQuote();
    host.data.SetFreq(bidask::kFreqEveryTick);
    host.data.Validate();
    host.rows.SetFreq(bidask::kFreqEveryTick);
    ASSERT_TRUE(host.Create(std::string(), "host", WS_VISIBLE, CRect(0, 0, 900, 300), nullptr, 0));
  }
  void TearDown() override {
    host.DestroyWindow();
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }
  void Add(int seconds, const std::vector<int>& values) {
    CQuoteStore::AddTick(kMarket, bidask::kSeriesFreqWhole, StatsTick(seconds, values));
    ASSERT_TRUE(host.key.UpdateTick(bidask::kSeriesFreqWhole, 0, 0));
    host.rows.AppendLatestRow(&host.key);
  }
  // Updates at 09:00:00, 09:00:10 ... with growing totals.
  void AddUpdates(int count) {
    for (int i = 0; i < count; ++i) {
      const int n = host.rows.GetRowCount() + 1;
      Add(At(9, 0, 0) + 10 * (n - 1), {30000 * n, 1000 * n, 20000 * n, 900 * n, 10000 * n, 500 * n});
    }
  }
  // Paints a window through its print drawing into a bitmap of its size.
  template <class Wnd>
  static void PaintInto(Wnd* wnd) {
    ClientPicture picture;
    ASSERT_TRUE(picture.Make(wnd));
    wnd->DrawTo(&picture.dc, 1);
  }
  Host host;
};

}  // namespace bidasktest
