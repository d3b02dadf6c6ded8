// The group-view bar's two looks: their borders, the blend, the buttons' text colours, sizes and tab states,
// and a real bar painted through the paint hook with its background and buttons (group-doc-bar.png,
// group-doc-bar-tabs.png).

#include "frame/GroupDocBarTheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "ext/trade/TradeColors.h"
#include "frame/ContextTabImage.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/MemoryCanvas.h"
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
    EXPECT_EQ(BlendColors(CGroupDocBarTheme::kStripeFirst, CGroupDocBarTheme::kStripeSecond, c.factor), c.blend)
        << c.factor;
}

ToolBarPaintButton Button(BOOL enabled, BOOL poppedUp, int pressed, BOOL selected, BOOL checked, int position) {
  ToolBarPaintButton b;
  b.enabled = enabled;
  b.poppedUp = poppedUp;
  b.pressed = pressed;
  b.selected = selected;
  b.checked = checked;
  b.barPosition = position;
  return b;
}

TEST(GroupDocBarThemeTest, CaptionTextColoursFollowTheButtonsState) {
  constexpr int kPopup = kToolBarInPopup;
  constexpr int kTop = kToolBarAtTop;
  const struct {
    ToolBarPaintButton button;
    int index;
  } rows[] = {
      {Button(FALSE, TRUE, 2, TRUE, TRUE, kTop), 40},  // disabled before all
      {Button(TRUE, TRUE, 2, TRUE, TRUE, kTop), 46},   // popped up
      {Button(TRUE, FALSE, 2, FALSE, FALSE, kTop), 47},  // pressed by the keyboard
      {Button(TRUE, FALSE, 1, TRUE, FALSE, kTop), 47},   // selected and pressed
      {Button(TRUE, FALSE, 0, TRUE, TRUE, kTop), 47},    // selected and checked
      {Button(TRUE, FALSE, 0, TRUE, FALSE, kTop), 45},   // selected only
      {Button(TRUE, FALSE, 1, FALSE, FALSE, kTop), 45},  // pressed only
      {Button(TRUE, FALSE, 0, FALSE, TRUE, kTop), 45},   // checked only
      {Button(TRUE, FALSE, 0, FALSE, FALSE, kPopup), 44},
      {Button(TRUE, FALSE, 0, FALSE, FALSE, kTop), 46},
  };
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(CGroupDocBarTheme::EntryTextColorIndex(rows[i].button), rows[i].index) << "row " << i;
}

TEST(GroupDocBarThemeTest, TheTabLookShowsATabForChosenAndHoveredButtons) {
  const struct {
    BOOL selected, checked, focused;
    int state;
  } rows[] = {{FALSE, FALSE, TRUE, -1}, {TRUE, FALSE, FALSE, 3}, {TRUE, FALSE, TRUE, 4},
              {FALSE, TRUE, FALSE, 4},  {TRUE, TRUE, FALSE, 4}};
  for (const auto& row : rows) {
    ToolBarPaintButton b;
    b.selected = row.selected;
    b.checked = row.checked;
    b.focused = row.focused;
    EXPECT_EQ(CGroupDocBarTabTheme::TabState(b), row.state) << row.selected << row.checked << row.focused;
  }
  COLORREF colour = 0;
  EXPECT_TRUE(CContextTabImage::ColourOfName("CONTEXTTABBLUE", &colour));
  EXPECT_TRUE(CContextTabImage::ColourOfName("CONTEXTTABORANGE", nullptr));
  for (const char* bad : {"CONTEXTTAB", "CONTEXTTABblue", "CONTEXTTABSEPARATOR", "TABBLUE", ""})
    EXPECT_FALSE(CContextTabImage::ColourOfName(bad, &colour)) << bad;
  MemoryCanvas canvas(40, 20);
  EXPECT_FALSE(CContextTabImage::Draw(canvas.dc, "CONTEXTTABBLACK", CRect(0, 0, 40, 20), 4));
  EXPECT_FALSE(CContextTabImage::Draw(canvas.dc, "CONTEXTTABBLUE", CRect(0, 0, 40, 20), 5));
  EXPECT_EQ(canvas.dc.GetPixel(20, 10), MemoryCanvas::kWhite) << "nothing drawn for a refused picture";
}

// Sizes in a DC whose caption extent the test knows: picture buttons by the picture, caption buttons by the
// caption, at least the bar's button size when measuring with one set; the face shrinks to the bar's picture size.
TEST(GroupDocBarThemeTest, ButtonSizesOfBothLooks) {
  MemoryCanvas canvas(10, 10);
  const CSize caption = canvas.dc.GetTextExtent("證券交易");
  ASSERT_GT(caption.cx, 20);
  ToolBarPaintButton picture;
  picture.iconSize = CSize(16, 16);
  ToolBarPaintButton captioned = picture;
  captioned.showsCaption = TRUE;
  captioned.caption = "證券交易";
  const int height = std::max(18, caption.cy + 6);
  CGroupDocBarTheme plain;
  CGroupDocBarTabTheme tabs;
  EXPECT_EQ(plain.DrawControlToolBarParent(canvas.dc, picture, FALSE), CSize(21, 18));
  EXPECT_EQ(tabs.DrawControlToolBarParent(canvas.dc, picture, FALSE), CSize(18, 18));
  EXPECT_EQ(plain.DrawControlToolBarParent(canvas.dc, captioned, FALSE), CSize(caption.cx + 7, height));
  EXPECT_EQ(tabs.DrawControlToolBarParent(canvas.dc, captioned, FALSE), CSize(caption.cx + 4, height));
  // A picture wider than the caption sets the tab look's width.
  tabs.SetIconSize(CSize(caption.cx + 10, 16));
  EXPECT_EQ(tabs.DrawControlToolBarParent(canvas.dc, captioned, FALSE).cx, caption.cx + 12);
  plain.SetIconSize(CSize(24, 24));
  EXPECT_EQ(plain.DrawControlToolBarParent(canvas.dc, picture, FALSE), CSize(29, 26)) << "the bar's picture size";
  plain.SetButtonSize(CSize(caption.cx + 20, 30));
  EXPECT_EQ(plain.DrawControlToolBarParent(canvas.dc, captioned, FALSE), CSize(caption.cx + 20, 30));
  // A button size smaller than the caption asks cuts nothing: the caption keeps its room.
  plain.SetButtonSize(CSize(24, 24));
  EXPECT_EQ(plain.DrawControlToolBarParent(canvas.dc, captioned, FALSE), CSize(caption.cx + 7, std::max(26, height)));
  EXPECT_EQ(plain.DrawControlToolBarParent(canvas.dc, picture, FALSE), CSize(29, 26)) << "only caption buttons";
  const struct {
    CSize icon;
    CRect rect, entry;
  } entries[] = {{CSize(), CRect(0, 0, 60, 30), CRect(0, 0, 60, 30)},
                 {CSize(20, 16), CRect(0, 0, 60, 30), CRect(20, 7, 40, 23)},
                 {CSize(80, 16), CRect(10, 0, 70, 30), CRect(10, 7, 70, 23)}};
  for (const auto& e : entries) {
    CGroupDocBarTheme theme;
    theme.SetIconSize(e.icon);
    EXPECT_EQ(theme.EntryRect(e.rect), e.entry) << e.icon.cx;
  }
}

// A bar of three caption buttons, the second checked, in each look, painted as the window system paints it.
TEST(GroupDocBarThemeTest, TheBarPaintsItsBackgroundAndButtonsInEitherLook) {
  CWnd owner;
  ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 80), nullptr, 0));
  std::map<bool, int> firstWidth;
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
    std::unique_ptr<CGroupDocBarTheme> theme =
        tabs ? std::make_unique<CGroupDocBarTabTheme>() : std::make_unique<CGroupDocBarTheme>();
    ASSERT_TRUE(hook.AttachButtons(
        [&theme](CDC& dc, const ToolBarPaintButton& b) { theme->DrawControlToolBarParent(dc, b, TRUE); },
        [&theme](CDC& dc, const ToolBarPaintButton& b) { return theme->DrawControlToolBarParent(dc, b, FALSE); }));
    ASSERT_TRUE(bar.AddButton(501, "證券", 2));
    ASSERT_TRUE(bar.AddButton(502, "期貨", 2));
    ASSERT_TRUE(bar.AddButton(503, "複委託", 2));
    bar.CheckButton(502, TRUE);
    SetCursorPos(2000, 2000);  // no button under the mouse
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
    CRect first, checked, last;
    ASSERT_TRUE(bar.GetItemRect(0, &first));
    ASSERT_TRUE(bar.GetItemRect(1, &checked));
    ASSERT_TRUE(bar.GetItemRect(2, &last));
    EXPECT_GE(first.top, tabs ? 3 : 5) << "the buttons start where the look's border leaves them";
    firstWidth[tabs] = first.Width();
    // Left of the caption, on the face's last inner row.
    const CPoint inChecked(checked.left + 3, checked.bottom - 2);
    const CPoint inFirst(first.left + 3, first.bottom - 2);
    if (tabs) {
      // The tab stands one pixel in from the left and ends a pixel above the bottom; the last button closes
      // its group with the separator at its right edge.
      COLORREF blue = 0;
      ASSERT_TRUE(CContextTabImage::ColourOfName("CONTEXTTABBLUE", &blue));
      EXPECT_EQ(dc.GetPixel(checked.left + 3, checked.bottom - 2), CContextTabImage::FaceBottom(blue, 4));
      EXPECT_EQ(dc.GetPixel(inFirst.x, inFirst.y), GetSysColor(COLOR_BTNFACE)) << "no tab on a resting button";
      EXPECT_NE(dc.GetPixel(last.right - 1, last.CenterPoint().y), GetSysColor(COLOR_BTNFACE)) << "separator";
      EXPECT_EQ(dc.GetPixel(first.right - 1, first.CenterPoint().y), GetSysColor(COLOR_BTNFACE))
          << "no separator inside a group";
    } else {
      EXPECT_EQ(dc.GetPixel(inChecked.x, inChecked.y), GetCommandBarColor(kBarColorHighlightChecked));
      EXPECT_EQ(dc.GetPixel(inFirst.x, inFirst.y), dc.GetPixel(x, inFirst.y)) << "a resting button shows the bar";
    }
    // The mouse over the first button: the hot face, or the tab in its hovered state.
    CPoint over(first.left + 3, first.CenterPoint().y);
    ::ClientToScreen(bar.GetSafeHwnd(), &over);
    SetCursorPos(over.x, over.y);
    COLORREF blue = 0;
    ASSERT_TRUE(CContextTabImage::ColourOfName("CONTEXTTABBLUE", &blue));
    const CPoint probe = tabs ? CPoint(first.left + 3, first.bottom - 2) : inFirst;
    const COLORREF hotFace = tabs ? CContextTabImage::FaceBottom(blue, 3) : GetCommandBarColor(kBarColorHighlight);
    // The pointer's arrival reaches the bar through the event loop, later on a loaded machine: the face is read
    // until it shows, for at most a second.
    COLORREF seen = CLR_INVALID;
    for (int tries = 0; tries < 50 && seen != hotFace; ++tries) {
      SpinFor(20);
      CBitmap hovered;
      ASSERT_TRUE(RenderWindowToBitmap(&bar, &hovered));
      CDC hot;
      hot.CreateCompatibleDC(nullptr);
      hot.SelectObject(&hovered);
      seen = hot.GetPixel(probe.x, probe.y);
    }
    EXPECT_EQ(seen, hotFace);
    SetCursorPos(2000, 2000);
    hook.Remove();
    bar.DestroyWindow();
  }
  EXPECT_EQ(firstWidth[false] - firstWidth[true], 3) << "caption + 7 against caption + 4";
}

}  // namespace group_doc_bar_theme_test
