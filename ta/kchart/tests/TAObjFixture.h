#pragma once
// A chart object over the simulated market: a stock manager fed from a freshly seeded data service, the K-chart
// settings on a symbol and a frequency, the colour set of the first scheme, and a quote-library key bound to the
// symbol, handed to the chart object the way the chart window hands them.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/tests/MarketFeedFixture.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/ui/WinApp.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/ScopedFontFaces.h"

// A listed Taiwan stock of the simulated universe and the daily frequency.
inline constexpr const char* kTAObjStock = "2330.TW";
inline constexpr int kTAObjDaily = 8;
// The colour resource of the shipped schemes.
inline constexpr int kTAObjColorResource = 141;
// The trading the fixture runs before the chart opens, in milliseconds.
inline constexpr int kTAObjFirstTrading = 60000;

template <std::uint64_t Seed = 31>
class TAObjFixture : public MarketFeedFixture<Seed> {
 protected:
  void SetUp() override {
    EnsureApplicationInstance();
    MarketFeedFixture<Seed>::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // A unit test of the chart objects without an installation: it loads the source tree's colour resource itself.
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(kTAObjColorResource));
    ASSERT_TRUE(colors.LoadScheme(0));
    // Fonts that measure, as the running program has them.
    faces_ = SetDefaultFontFacesForTest("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
    obj.SetModeData(&modeData);
    obj.SetColorSet(&colors);
  }
  // Puts the settings and the key on a symbol and a frequency after a minute of trading; the key takes the
  // symbol's quote.
  void Open(const std::string& symbol = kTAObjStock, int frequency = kTAObjDaily) {
    modeData.SetSymbolID(symbol, TRUE, 0);
    modeData.SetFreq(frequency);
    modeData.Validate();  // fonts and sizes, as a loaded page has them
    ASSERT_TRUE(key.Setup(symbol, 0, nullptr, "", 1, 0));
    this->mgr.SetMarketFeed(TRUE);
    Trade(kTAObjFirstTrading);
    obj.UpdateSymbolInfo(&key);
  }
  // Runs the market for a while and brings the key's quote up to it, as the feed's notification does.
  void Trade(int milliseconds) {
    HQTestAdvance(milliseconds);
    ::SendMessage(this->mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote,
                  reinterpret_cast<LPARAM>(key.GetSymbolID().c_str()));
    key.UpdateQuote();
  }

  std::unique_ptr<ScopedSetting<FontFaces>> faces_;
  CKChartModeData modeData;
  CColorSet colors;
  CTAStockKey key;
  CTAObj obj;
};
