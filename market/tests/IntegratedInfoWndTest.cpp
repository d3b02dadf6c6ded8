// The integrated grid in a real tick pane (offscreen) with its four children from the market panes: a window 20
// pixels high hides them and one of 21 shows them, long best-ask texts move the top divider left and the bottom
// one right by half their width, the second grid holds the information lists, and the mouse over the grid shows
// the arrow while keys in it do nothing.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "market/MarketClasses.h"
#include "market/panes/PaneAskWnd.h"
#include "market/panes/PaneBidWnd.h"
#include "market/panes/PaneChartWnd.h"
#include "market/panes/PaneKWnd.h"
#include "tick/attr/IntegratedInfoTwoWnd.h"
#include "tick/attr/IntegratedInfoWnd.h"
#include "tick/attr/LeftInfoWnd.h"
#include "tick/attr/RightInfoWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

class IntegratedInfoWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    // The grid makes its children by name from the classes start-up registers.
    RegisterMarketPaneClasses();
    // The K chart's tool buttons draw the pictures of the resource folder.
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
  }
  CIntegratedInfoWnd* Open(const CRuntimeClass* cls, int width, int height) {
    OpenWith(cls, kHostListed);
    auto* grid = dynamic_cast<CIntegratedInfoWnd*>(Hosted());
    EXPECT_NE(grid, nullptr);
    if (grid == nullptr) return nullptr;
    grid->MoveWindow(CRect(0, 0, width, height));
    return grid;
  }
};

TEST_F(IntegratedInfoWndTest, TheGridHidesItsChildrenAt20PixelsAndShowsThemAt21) {
  CIntegratedInfoWnd* grid = Open(RUNTIME_CLASS(CIntegratedInfoWnd), 400, 300);
  ASSERT_NE(grid, nullptr);
  const CRuntimeClass* expected[] = {RUNTIME_CLASS(CPaneKWnd), RUNTIME_CLASS(CPaneAskWnd), RUNTIME_CLASS(CPaneBidWnd),
                                     RUNTIME_CLASS(CPaneChartWnd)};
  for (int i = 0; i < CIntegratedInfoWnd::kChildren; ++i) {
    ASSERT_NE(grid->GetChildAt(i), nullptr) << i;
    EXPECT_TRUE(grid->GetChildAt(i)->IsKindOf(expected[i])) << i;
  }
  for (const auto& [height, shown] : {std::pair{20, false}, std::pair{21, true}, std::pair{300, true}}) {
    grid->MoveWindow(CRect(0, 0, 400, height));
    for (int i = 0; i < CIntegratedInfoWnd::kChildren; ++i)
      EXPECT_EQ(grid->GetChildAt(i)->IsWindowVisible() != FALSE, shown) << height << " child " << i;
  }
  EXPECT_EQ(grid->GetCell(0).Height(), (300 - 2 - CIntegratedInfoWnd::kBottomBand) / 2);
}

TEST_F(IntegratedInfoWndTest, LongBestAskTextsMoveTheDividersByHalfTheirWidth) {
  CIntegratedInfoWnd* grid = Open(RUNTIME_CLASS(CIntegratedInfoWnd), 401, 300);
  ASSERT_NE(grid, nullptr);
  const int half = (401 - 2) / 2;
  for (int digits : {0, 8}) {
    // Without asks (missing values) nothing is measured; eight-digit prices are wide.
    for (int field = 27; field <= 31; ++field) CQuoteStore::SetField(kHostListed, field, digits == 0 ? kMissingInt : 12345678);
    grid->GetStockKey()->UpdateQuote();
    grid->OnSymbolChanged();
    const int c = grid->GetPriceWidth();
    EXPECT_EQ(c > 0, digits > 0);
    EXPECT_EQ(grid->GetCell(0).right, 1 + half - c / 2) << digits;
    EXPECT_EQ(grid->GetCell(1).left, 400 - half - c / 2) << digits;
    EXPECT_EQ(grid->GetCell(2).right, 1 + half + c / 2) << digits;
    EXPECT_EQ(grid->GetCell(3).left, 400 - half + c / 2) << digits;
    EXPECT_EQ(grid->GetCell(0).bottom, grid->GetCell(2).top) << "the rows meet";
  }
}

TEST_F(IntegratedInfoWndTest, TheSecondGridHoldsTheListsAndTheMouseShowsTheArrowWhileKeysDoNothing) {
  CIntegratedInfoWnd* grid = Open(RUNTIME_CLASS(CIntegratedInfoTwoWnd), 400, 300);
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->GetChildAt(0)->IsKindOf(RUNTIME_CLASS(CLeftInfoWnd)));
  EXPECT_TRUE(grid->GetChildAt(3)->IsKindOf(RUNTIME_CLASS(CRightInfoWnd)));
  SetCursor(LoadCursor(nullptr, IDC_HAND));
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200, 290));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
  auto kinds = [&] {
    std::vector<int> shown;
    for (int place = 0; place < kTickPlaceCount; ++place) shown.push_back(Pane()->GetPlaceKind(place));
    return shown;
  };
  const std::vector<int> before = kinds();
  for (UINT key : {VK_RIGHT, VK_DOWN, VK_SPACE}) {
    EXPECT_EQ(grid->SendMessage(WM_KEYDOWN, key, 0), 0);
    EXPECT_EQ(grid->SendMessage(WM_KEYUP, key, 0), 0);
  }
  EXPECT_EQ(kinds(), before) << "the pane shows what it showed";
}

}  // namespace
