// The group-view bar's two looks: their borders, the blend, and the striped gradient as a real bar paints it
// through the paint hook (group-doc-bar.png, group-doc-bar-tabs.png).

#include "frame/GroupDocBarTheme.h"

#include <gtest/gtest.h>

#include <string>

#include "ext/trade/TradeColors.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/PictureFolder.h"

namespace group_doc_bar_theme_test {

TEST(GroupDocBarThemeTest, BordersAndBlend) {
  EXPECT_EQ(CGroupDocBarTheme::GetCommandBarBorders(2), CRect(1, 1, 1, 1));
  EXPECT_EQ(CGroupDocBarTheme::GetCommandBarBorders(1), CRect(0, 5, 0, 5));
  EXPECT_EQ(CGroupDocBarTheme::GetCommandBarBorders(3), CRect());
  EXPECT_EQ(CGroupDocBarTabTheme::GetCommandBarBorders(), CRect(3, 3, 3, 0));
  const struct {
    double factor;
    COLORREF blend;
  } cases[] = {{1.0, RGB(122, 149, 187)}, {0.0, RGB(74, 111, 165)}, {0.5, RGB(98, 130, 176)}, {2.0, RGB(122, 149, 187)}};
  for (const auto& c : cases)
    EXPECT_EQ(CGroupDocBarTheme::BlendColors(CGroupDocBarTheme::kStripeFirst, CGroupDocBarTheme::kStripeSecond,
                                             c.factor),
              c.blend)
        << c.factor;
}

// A bar of two buttons in each look, painted as the window system paints it.
TEST(GroupDocBarThemeTest, TheBarPaintsTheStripedGradientOrTheTabFace) {
  CWnd owner;
  ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 80), nullptr, 0));
  for (const bool tabs : {false, true}) {
    SCOPED_TRACE(tabs ? "tab look" : "plain look");
    CToolBar bar;
    ASSERT_TRUE(bar.CreateToolBar(&owner, 1013));
    bar.MoveWindow(0, 0, 480, 36);
    CToolBarPaintHook hook;
    ASSERT_TRUE(hook.Install(&bar, [tabs](CDC& dc, const ToolBarPaintBar& state) {
      if (tabs)
        CGroupDocBarTabTheme::FillCommandBar(dc, state.client);
      else
        CGroupDocBarTheme::FillCommandBar(dc, state.client);
    }));
    ASSERT_TRUE(hook.SetBarBorder(tabs ? CGroupDocBarTabTheme::GetCommandBarBorders()
                                       : CGroupDocBarTheme::GetCommandBarBorders(1)));
    ASSERT_TRUE(bar.AddButton(501, "證券", 2));
    ASSERT_TRUE(bar.AddButton(502, "期貨", 2));
    SpinFor(30);
    CBitmap picture;
    ASSERT_TRUE(RenderWindowToBitmap(&bar, &picture));
    ASSERT_TRUE(picture.SaveToFile((PictureFolder() / (tabs ? "group-doc-bar-tabs.png" : "group-doc-bar.png")).string()));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&picture);
    CRect client;
    bar.GetClientRect(&client);
    const int x = client.right - 3;  // right of the buttons
    if (tabs) {
      EXPECT_EQ(dc.GetPixel(x, client.top + 1), GetSysColor(COLOR_BTNFACE));
      EXPECT_EQ(dc.GetPixel(x, client.bottom - 1), GetSysColor(COLOR_BTNFACE));
    } else {
      // Rows 1, 4, 7 ... are stripes; the others the gradient from trade colour 4 down to 6.
      for (int row = 0; row < client.Height(); ++row) {
        const bool stripe = row % 3 == 1;
        const COLORREF expected = stripe ? CGroupDocBarTheme::StripeColor(row, client)
                                         : CGroupDocBarTheme::GradientColor(row, client);
        ASSERT_EQ(dc.GetPixel(x, row), expected) << row;
      }
      EXPECT_EQ(dc.GetPixel(x, 0), GetColor(CGroupDocBarTheme::kTopColorIndex));
      EXPECT_EQ(dc.GetPixel(x, client.bottom - 1), GetColor(CGroupDocBarTheme::kBottomColorIndex))
          << "the last row is no stripe (35 % 3 == 2)";
    }
    // The buttons start where the look's border leaves them.
    CRect first;
    ASSERT_TRUE(bar.GetItemRect(0, &first));
    EXPECT_GE(first.top, tabs ? 3 : 5);
    hook.Remove();
    bar.DestroyWindow();
  }
}

}  // namespace group_doc_bar_theme_test
