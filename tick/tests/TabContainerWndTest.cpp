// The Hong Kong page's tab container in a tick pane (offscreen): the strip and the shown window only once the
// container has room for the strip, its windows made on their first selection and kept hidden afterwards, the
// pane's calls reaching only the shown window, and the drawing tools following the Hong Kong module chart.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/RoraraTabCtrl.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/TabStripClick.h"
#include "tick/TabContainerWnd.h"
#include "tick/TickCreditRateWnd.h"
#include "tick/TickHKBrokerWnd.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace tabcontainer_test {

constexpr int kBuyCaption = 42153;
constexpr int kSellCaption = 42154;
constexpr int kContainerPlace = 5;

class TabContainerWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CQuoteStore::SetDBItems(kHostHongKong, HQ_DB_CREDIT_RATES, "",
                            {{"滙豐融資", "60", "5.25"}, {"中銀證券", "65", "5.10"}}, {20261216, 20261216});
    OpenWith(RUNTIME_CLASS(CTickKindPlaceholderWnd), kHostHongKong);
  }
  void TearDown() override {
    if (container != nullptr && container->GetSafeHwnd() != nullptr) container->DestroyWindow();
    container.reset();
    TickHostTest::TearDown();
  }
  // A container of two tabs (the credit rates, then the Hong Kong chart) made in the pane at a height.
  CTabContainerWnd* Make(int height, int initialTab = 0) {
    container = std::make_unique<CTabContainerWnd>();
    container->SetChildClasses({RUNTIME_CLASS(CTickCreditRateWnd), RUNTIME_CLASS(CTickChartHKModuleWnd), nullptr, nullptr});
    container->SetTabCaptions({kBuyCaption, kSellCaption, -1, -1});
    container->SetInitialTab(initialTab);
    container->SetOwnerPane(Pane());
    EXPECT_TRUE(container->CreateInPane(Pane(), kContainerPlace));
    container->MoveWindow(CRect(0, 0, 360, height));
    return container.get();
  }
  std::unique_ptr<CTabContainerWnd> container;
};

TEST(TabContainerRoomTest, TheStripNeedsMoreThanItsHeight) {
  const struct {
    int height;
    BOOL room;
  } rows[] = {{0, FALSE}, {1, FALSE}, {20, FALSE}, {21, TRUE}, {22, TRUE}, {400, TRUE}};
  for (const auto& r : rows) EXPECT_EQ(CTabContainerWnd::HasRoomForTabs(CRect(0, 0, 100, r.height)), r.room) << r.height;
}

TEST_F(TabContainerWndTest, NoStripNorWindowUntilThereIsRoomForTheStrip) {
  CTabContainerWnd* wnd = Make(20);
  EXPECT_EQ(wnd->GetTabCtrl(), nullptr);
  EXPECT_EQ(wnd->GetTabWindow(0), nullptr);
  wnd->MoveWindow(CRect(0, 0, 360, 120));
  ASSERT_NE(wnd->GetTabCtrl(), nullptr);
  // Two captions, two tabs at positions 0 and 1.
  ASSERT_EQ(wnd->GetTabCtrl()->GetItemCount(), 2);
  EXPECT_EQ(wnd->GetTabCtrl()->GetItemText(0), LoadString(kBuyCaption));
  EXPECT_EQ(wnd->GetTabCtrl()->GetItemText(1), LoadString(kSellCaption));
  EXPECT_EQ(wnd->GetTabCtrl()->GetCurSel(), 0);
  CTickChildWnd* shown = wnd->GetTabWindow(0);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(shown->IsWindowVisible());
  EXPECT_EQ(wnd->GetTabWindow(1), nullptr) << "made on its first selection";
  // The window fills the container above the strip, inside the 1-pixel frame.
  CRect place;
  shown->GetWindowRect(&place);
  EXPECT_EQ(place.Width(), 358);
  EXPECT_EQ(place.Height(), 120 - 2 - CTabContainerWnd::kTabStripHeight);
  EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / "tab-container-unit.png").string()));
  // Shrinking a shown container drops the strip and the windows; growing makes them again.
  wnd->MoveWindow(CRect(0, 0, 360, 15));
  EXPECT_EQ(wnd->GetTabCtrl(), nullptr);
  EXPECT_EQ(wnd->GetTabWindow(0), nullptr);
  wnd->MoveWindow(CRect(0, 0, 360, 80));
  ASSERT_NE(wnd->GetTabCtrl(), nullptr);
  ASSERT_NE(wnd->GetTabWindow(0), nullptr);
  EXPECT_NE(wnd->GetTabWindow(0)->GetSafeHwnd(), nullptr);
}

TEST_F(TabContainerWndTest, ATabChosenShowsItsWindowAndKeepsTheOtherHidden) {
  CTabContainerWnd* wnd = Make(140, 1);
  ASSERT_NE(wnd->GetTabCtrl(), nullptr);
  EXPECT_EQ(wnd->GetTabCtrl()->GetCurSel(), 1) << "the initial tab";
  EXPECT_EQ(wnd->GetTabWindow(0), nullptr);
  ASSERT_NE(wnd->GetTabWindow(1), nullptr);
  ClickTab(*wnd, 0);
  EXPECT_EQ(wnd->GetCurrentTab(), 0);
  EXPECT_FALSE(wnd->IsTabHidden(0));
  EXPECT_TRUE(wnd->IsTabHidden(1));
  ASSERT_NE(wnd->GetTabWindow(0), nullptr);
  EXPECT_TRUE(wnd->GetTabWindow(0)->IsWindowVisible());
  ASSERT_NE(wnd->GetTabWindow(1), nullptr) << "kept";
  EXPECT_FALSE(wnd->GetTabWindow(1)->IsWindowVisible());
  // The pane's calls reach the shown window only: a new symbol restarts the shown strip's rotation.
  auto* rates = dynamic_cast<CTickCreditRateWnd*>(wnd->GetTabWindow(0));
  ASSERT_NE(rates, nullptr);
  rates->OnCycleTimer();
  rates->OnCycleTimer();
  ASSERT_EQ(rates->GetCurrentRecord(), 1);
  wnd->OnSymbolChanged();
  EXPECT_EQ(rates->GetCurrentRecord(), 0);
  ClickTab(*wnd, 1);
  rates->OnCycleTimer();
  rates->OnCycleTimer();
  ASSERT_EQ(rates->GetCurrentRecord(), 1);
  wnd->OnSymbolChanged();
  EXPECT_EQ(rates->GetCurrentRecord(), 1) << "a hidden tab's window hears nothing";
}

TEST_F(TabContainerWndTest, TheDrawingToolsFollowTheShownHongKongChart) {
  CTabContainerWnd* wnd = Make(160, 0);
  EXPECT_EQ(wnd->GetModuleChild(), nullptr) << "the credit rates take no tools";
  ClickTab(*wnd, 1);
  auto* chart = dynamic_cast<CTickChartHKModuleWnd*>(wnd->GetTabWindow(1));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(wnd->GetModuleChild(), chart);
  EXPECT_EQ(Pane()->GetToolPane(), chart);
  EXPECT_TRUE(chart->IsToolActive());
  ClickTab(*wnd, 0);
  EXPECT_FALSE(chart->IsToolActive()) << "leaving the chart's tab ends its tools";
  EXPECT_EQ(wnd->GetModuleChild(), nullptr);
  // The pane's tool command reaches the shown module chart only.
  wnd->SendMessage(WM_PANE_CHILD_CMD, 0, 1);
  EXPECT_FALSE(chart->IsToolActive());
  ClickTab(*wnd, 1);
  wnd->SendMessage(WM_PANE_CHILD_CMD, 0, 0);
  EXPECT_FALSE(chart->IsToolActive());
  wnd->SendMessage(WM_PANE_CHILD_CMD, 0, 1);
  EXPECT_TRUE(chart->IsToolActive());
}

}  // namespace tabcontainer_test

namespace tabcontainer_test {

// The Hong Kong page makes these windows by class name, so the tick pane's registration at start-up names them.
TEST_F(TabContainerWndTest, TheHongKongPagesWindowsAreKnownByName) {
  const struct {
    const char* name;
    const CRuntimeClass* cls;
  } rows[] = {
      {"CTabContainerWnd", RUNTIME_CLASS(CTabContainerWnd)},
      {"CTickCreditRateWnd", RUNTIME_CLASS(CTickCreditRateWnd)},
      {"CTickHKBrokerWnd", RUNTIME_CLASS(CTickHKBrokerWnd)},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(CRuntimeClass::FromName(r.name), r.cls) << r.name;
    ASSERT_NE(r.cls, nullptr);
    EXPECT_TRUE(r.cls->IsDerivedFrom(RUNTIME_CLASS(CTickNoToolChildWnd))) << r.name;
  }
}

}  // namespace tabcontainer_test
