// The small K window in a tick pane (offscreen): the frequency it shows for a symbol, its frequency pop-up (items,
// checks, the pick stored in the pane's settings) and the drawing tools' view of its two areas.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ext/base/FrequencyUtility.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/Menu.h"
#include "tick/TickChartTypes.h"
#include "tick/kwnd/TickKWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

using namespace tickk;

class TickKWndTest : public TickHostTest {
 protected:
  void OpenOn(const std::string& symbol, int freq) {
    OpenWith(RUNTIME_CLASS(CTickKWnd), symbol);
    window = dynamic_cast<CTickKWnd*>(Hosted());
    ASSERT_NE(window, nullptr);
    Pane()->GetTickModeData()->SetFreqType(freq);
    window->MoveWindow(CRect(0, 0, 400, 300));
  }
  CTickKWnd* window = nullptr;
};

TEST_F(TickKWndTest, AnAdjustedFrequencyWithoutAdjustedDataShowsTheUnadjustedOneAndIsNotOffered) {
  constexpr int kAdjustedWeekly = 12;
  constexpr int kWeekly = 9;
  OpenOn(kHostListed, kAdjustedWeekly);
  ASSERT_FALSE(window->GetStockKey()->IsAdjustDataAvailable());
  EXPECT_EQ(window->ResolveFreq(window->GetStockKey()), kWeekly);
  const std::unique_ptr<CMenu> menu = window->BuildFreqMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->ContainsCommand(kFreqCommandTick)) << "ticks are never offered";
  for (UINT id : kFreqCommandsAdjusted) EXPECT_FALSE(menu->ContainsCommand(id)) << id;
  EXPECT_EQ(menu->GetMenuItemCount(), 22 - 1 - 3);
  const UINT weekly = CFrequencyUtility::SwitchKChartPopupID(kWeekly);
  EXPECT_EQ(menu->GetMenuState(weekly, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
  for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
    const UINT id = menu->GetMenuItemID(i);
    if (id != weekly) { EXPECT_EQ(menu->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED, 0U) << id; }
  }
  BOOL enabled = TRUE, checked = FALSE;
  window->OnFreqUpdate(kFreqCommandsAdjusted[1], enabled, checked);
  EXPECT_FALSE(enabled);
  window->OnFreqUpdate(weekly, enabled, checked);
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(checked);
}

TEST_F(TickKWndTest, TheButtonsPickIsStoredInThePanesSettings) {
  OpenOn(kHostListed, 2);  // one-minute bars
  const UINT daily = CFrequencyUtility::SwitchKChartPopupID(CFrequencyUtility::kDaily);
  UINT offered = 0;
  auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
    offered = static_cast<UINT>(menu.GetMenuItemCount());
    return daily;
  });
  window->SendMessage(WM_COMMAND, kFreqButtonId, 0);
  CMenu::SetTrackResponder(previous);
  EXPECT_GT(offered, 0U);
  EXPECT_EQ(Pane()->GetTickModeData()->GetFreqType(), CFrequencyUtility::kDaily);
  EXPECT_EQ(window->ResolveFreq(window->GetStockKey()), CFrequencyUtility::kDaily);
}

// The window shows the chart object's frequency for the key; the daily bars of a delayed Hong Kong symbol (which
// need the stock manager's symbol table) are the chart object's own rule and are tested with it.
TEST_F(TickKWndTest, AListedStockShowsTicksAsItsSettingsAsk) {
  OpenOn(kHostListed, CFrequencyUtility::kTick);
  EXPECT_EQ(window->ResolveFreq(window->GetStockKey()), CFrequencyUtility::kTick);
  const std::unique_ptr<CMenu> menu = window->BuildFreqMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->ContainsCommand(kFreqCommandTick)) << "not even while ticks show";
}

TEST_F(TickKWndTest, TheToolsSeeTheMainAndTheVolumeArea) {
  OpenOn(kHostListed, CFrequencyUtility::kDaily);
  const TickKRects& r = window->GetRects();
  ASSERT_FALSE(r.area[0].IsRectEmpty());
  ASSERT_FALSE(r.area[1].IsRectEmpty());
  EXPECT_EQ(window->HitTestArea(r.area[0].CenterPoint(), nullptr, FALSE), 0);
  EXPECT_EQ(window->HitTestArea(r.area[1].CenterPoint(), nullptr, FALSE), 1);
  EXPECT_EQ(window->HitTestArea(CPoint(r.priceAxis.CenterPoint()), nullptr, FALSE), -1);
  std::string key;
  ASSERT_TRUE(window->GetAreaKey(1, key));
  EXPECT_EQ(key, "2001,5,10,2,1");
  EXPECT_EQ(window->ParseAreaKey(key, 0), 1);
  CRect chart;
  ASSERT_TRUE(window->GetChartRect(&chart, 0));
  EXPECT_EQ(chart, r.chart);
  EXPECT_EQ(window->GetToolFlags(), kToolFlags);
  // Both areas answer the tools in the shown frequency; there is no third.
  TickChartAreaInfo info;
  ASSERT_TRUE(window->GetAreaInfo(1, &info));
  EXPECT_EQ(info.area, r.area[1]);
  EXPECT_TRUE(info.valid);
  EXPECT_TRUE(window->GetAreaInfo(0, nullptr));
  EXPECT_FALSE(window->GetAreaInfo(2, nullptr));
  EXPECT_EQ(window->GetAreaFreq(0), CFrequencyUtility::kDaily);
  EXPECT_EQ(window->GetAreaFreq(2), -1);
  EXPECT_EQ(window->HitTestArea(r.area[0].CenterPoint(), &info, FALSE), 0) << "with the area's information";
  EXPECT_EQ(info.area, r.area[0]);
  CRect strip;
  window->GetTimeAxisStrip(&strip);
  EXPECT_EQ(strip, r.timeAxis);
  // Without bars no point has a bar, and the inspector's labels stay hidden.
  CToolLogicPoint logical;
  const CPoint middle = r.area[0].CenterPoint();
  EXPECT_FALSE(window->PixelToLogical(0, &middle, &logical));
  ToolPoint point;
  point.nDate = 20260105;
  window->MarkBar(point, CFrequencyUtility::kDaily, 0);
  EXPECT_FALSE(window->GetValueLabel().IsWindowVisible());
  EXPECT_FALSE(window->GetTimeLabel().IsWindowVisible());
}

}  // namespace
