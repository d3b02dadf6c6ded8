// The glyph button of the trade panes' corners on the offscreen platform: each variant's glyph where it
// belongs on the face (drawn as the button shows), and a click told to the parent.

#include "ext/ui/VariantButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"

namespace {

// One test drives the button inside a parent window that stores the ids of the clicks it is told.
// It paints the button into a memory bitmap, compares chosen pixels with the system's text and
// face colours, then clicks the button enabled and disabled.
constexpr UINT kCloseButtonId = 743;

class CornerHost : public CWnd {
 public:
  CVariantButton button;
  std::vector<UINT> clicked;

 protected:
  // The notification code is the high word of wParam and the control id the low word, so a click
  // on this button is stored as 743.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    if (HIWORD(wParam) == BN_CLICKED) clicked.push_back(LOWORD(wParam));
    return TRUE;
  }
};

// The button drawn as it shows, one pixel for one.
COLORREF PixelOf(CVariantButton& button, CDC& dc, int x, int y) {
  EXPECT_TRUE(button.Printing(&dc, 1, 0, 0));
  return dc.GetPixel(x, y);
}

TEST(VariantButtonTest, EachVariantDrawsItsGlyphInTheMiddleOfTheFace) {
  CornerHost host;
  ASSERT_TRUE(host.Create("Frame", "pane", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(host.button.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 14, 14), &host, kCloseButtonId));
  // An 8 by 8 glyph leaves (14 - 8) / 2 = 3 pixels on each side; right and bottom are exclusive,
  // so its pixels run from 3 to 10.
  EXPECT_EQ(CVariantButton::GlyphRect(CRect(0, 0, 14, 14)), CRect(3, 3, 11, 11));
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(nullptr, 14, 14);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT), face = GetSysColor(COLOR_BTNFACE);
  ASSERT_NE(ink, face);
  // The inked close points lie on the two diagonals and (6,3) between their upper ends; (7,1) and
  // restore's (12,7) lie outside the glyph's square.
  const struct { CVariantButton::Variant variant; int x, y; bool inked; } cases[] = {
      {CVariantButton::kClose, 3, 3, true},      {CVariantButton::kClose, 7, 7, true},
      {CVariantButton::kClose, 10, 3, true},     {CVariantButton::kClose, 3, 10, true},
      {CVariantButton::kClose, 6, 3, false},     {CVariantButton::kClose, 7, 1, false},
      {CVariantButton::kMinimize, 5, 10, true},  {CVariantButton::kMinimize, 5, 9, true},
      {CVariantButton::kMinimize, 5, 5, false},  {CVariantButton::kRestore, 6, 3, true},
      {CVariantButton::kRestore, 3, 7, true},    {CVariantButton::kRestore, 7, 7, false},
      {CVariantButton::kRestore, 12, 7, false},
  };
  for (const auto& c : cases) {
    host.button.SetVariant(c.variant);
    EXPECT_EQ(PixelOf(host.button, dc, c.x, c.y), c.inked ? ink : face)
        << "variant " << c.variant << " at " << c.x << "," << c.y;
  }

  ASSERT_TRUE(host.button.ClickAsUser());
  EXPECT_EQ(host.clicked, std::vector<UINT>{kCloseButtonId});
  host.button.EnableWindow(FALSE);
  EXPECT_FALSE(host.button.ClickAsUser());
  // Still the one click from before the button was disabled.
  EXPECT_EQ(host.clicked.size(), 1u);
}

}  // namespace
