#pragma once
// A page of one news pane (offscreen) over the news store of the real market-data service with a fixed seed.
// The page's pane and mode-data classes are registered here as start-up registers them.

#include <cstdint>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneWnd.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/testing/Spin.h"

class NewsPaneTestBase : public PageWindowTestBase {
 protected:
  static constexpr std::uint64_t kNewsSeed = 11;

  void SetUp() override {
    PageWindowTestBase::SetUp();
    HQTestReset(kNewsSeed);
    stockMgr.StartNews();
    ASSERT_TRUE(CNewsPaneWnd::Register());
    ASSERT_TRUE(RegisterNewsModeDataClass());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
    Open({{PM_NEWS}}, [](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CNewsModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_NEWS));
      ASSERT_NE(data, nullptr);
      data->SetTextFontFace("DejaVu Sans");
      data->SetDigitFontFace("DejaVu Sans");
    });
    pane = dynamic_cast<CNewsPaneWnd*>(page->Frame(0)->GetCurPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return pane->IsReady(); }));
    ASSERT_NE(pane->GetNewsArray(), nullptr);
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_NEWS, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CFontMgr2::SetUserDefaultSize(0);
    HQTestReset(1);
  }

  CNewsPaneWnd* pane = nullptr;
};
