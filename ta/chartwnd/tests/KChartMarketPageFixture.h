/*
 * Seeds the simulated market before the base class builds the page window, then loads the market's
 * symbols into stockMgr, turns its feed on and registers the real K-chart pane with its mode data.
 * A derived fixture that overrides SetUp or TearDown must still call these versions. TearDown
 * removes the window first and only then undoes the process-wide registrations, services and
 * stores.
 */
#pragma once
// A page window whose K-chart panes read the simulated market (seeded, the session's first minute traded), with
// the program's pictures and fonts; everything set is put back at the end.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/MarketFeed.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/ImageList.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/kchart/KChartModeData.h"

class KChartMarketPageTestBase : public PageWindowTestBase {
 protected:
  explicit KChartMarketPageTestBase(std::uint64_t seed) : m_seed(seed) {}
  void SetUp() override {
    HQTestReset(m_seed);
    PageWindowTestBase::SetUp();
    CQuoteStore::Clear();
    ASSERT_TRUE(stockMgr.Init());
    ASSERT_TRUE(LoadMarketSymbols(stockMgr));
    stockMgr.SetMarketFeed(TRUE);
    ASSERT_TRUE(CKChartPaneWnd::Register());
    ASSERT_TRUE(RegisterKChartModeDataClass());
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    // The registration outlives the fixture, so PM_KCHART goes back to the placeholder class for
    // tests that run later in the same process.
    RegisterPaneWndClass(PM_KCHART, RUNTIME_CLASS(CPlaceholderPaneWnd));
    SetResBitmapFolder(std::string());
    stockMgr.Fini();
    CQuoteStore::SetDataService({});
    CHistStore::SetService({});
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
    HQTestReset(m_seed);
  }

 private:
  std::uint64_t m_seed;
};
