/*
 * Paints and measures a command bar and its buttons in two looks. DrawControlToolBarParent serves
 * both: it sizes a button through the virtual PictureButtonSize and CaptionButtonWidth, and leaves
 * a caption button's face to the virtual DrawControlEntry, which must also set up the DC for the
 * caption drawn right after it. The border and background functions are static in both classes, so
 * for them the caller picks the look by naming the class. The picture and button sizes from the
 * layout are the only state, and both measuring and drawing read them.
 */
#include "frame/GroupDocBarTheme.h"

#include <algorithm>
#include <string>

#include "ext/trade/TradeColors.h"
#include "ext/ui/KvtButtonTheme.h"
#include "frame/ContextTabImage.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr int kPopupBarType = 2;
constexpr int kToolBarType = 1;
constexpr int kToolBarBorderTopBottom = 5;
constexpr int kTabLookBorder = 3;
// The plain look's room beyond a picture and a caption.
constexpr int kPictureExtraWidth = 5;
constexpr int kPictureExtraHeight = 2;
constexpr int kCaptionExtraWidth = 7;
constexpr int kCaptionExtraHeight = 6;
// The tab look's.
constexpr int kTabPictureExtraWidth = 2;
constexpr int kTabCaptionExtraWidth = 4;
// A picture sits this far below the button's top; a pressed caption moves this far right and down.
constexpr int kPictureTop = 1;
constexpr int kPressedShift = 1;
constexpr int kKeyboardPressed = 2;

}  // namespace

CRect CGroupDocBarTheme::GetCommandBarBorders(int barType) {
  if (barType == kPopupBarType) return CRect(1, 1, 1, 1);
  if (barType == kToolBarType) return CRect(0, kToolBarBorderTopBottom, 0, kToolBarBorderTopBottom);
  return CRect();
}

// The blend factor runs from 0 on the first row to 1 on the last: with 31 rows from top 0, row 15
// gives 15 / 30 = 0.5. The floor of 1 keeps a one-row or empty client from dividing by zero.
COLORREF CGroupDocBarTheme::GradientColor(int row, const CRect& client) {
  const double span = std::max(1, client.Height() - 1);
  return BlendColors(GetColor(kBottomColorIndex), GetColor(kTopColorIndex), (row - client.top) / span);
}

COLORREF CGroupDocBarTheme::StripeColor(int row, const CRect& client) {
  // Divides by the full height, not by height - 1 as the gradient does, so the factor starts at 1
  // and stops just short of 0: with 30 rows, row 28 gives 1 - 28 / 30, about 0.07.
  const double height = std::max(1, client.Height());
  return BlendColors(kStripeFirst, kStripeSecond, 1.0 - (row - client.top) / height);
}

void CGroupDocBarTheme::FillCommandBar(CDC& dc, const CRect& client) {
  FillVerticalGradient(dc, client, GetColor(kTopColorIndex), GetColor(kBottomColorIndex));
  // The stripes go over the finished gradient, so the fill must come first. A client from row 0 to
  // 8 gets them on rows 1, 4 and 7.
  for (int y = client.top + kStripeStart; y < client.bottom; y += kStripeStep)
    dc.FillSolidRect(client.left, y, client.Width(), 1, StripeColor(y, client));
}

int CGroupDocBarTheme::EntryTextColorIndex(const ToolBarPaintButton& button) {
  // The order of the tests decides: disabled wins over everything, then an open pop-up, then
  // pressed == 2. An ordinary press gives the pushed colour only on a selected button; unselected,
  // it gives the highlight colour.
  if (!button.enabled) return kBarColorDisabled;
  if (button.poppedUp) return kBarColorToolBarText;
  if (button.pressed == kKeyboardPressed) return kBarColorPushedText;
  if (button.selected) return button.pressed || button.checked ? kBarColorPushedText : kBarColorHighlightText;
  if (button.pressed || button.checked) return kBarColorHighlightText;
  return button.barPosition == kToolBarInPopup ? kBarColorMenuBarText : kBarColorToolBarText;
}

CRect CGroupDocBarTheme::EntryRect(const CRect& rect) const {
  CRect entry = rect;
  // Each axis is handled alone, and one that is unset or not smaller keeps the full extent. A 30
  // pixel wide button with a 16 pixel picture size gets its face from 7 to 23.
  if (iconSize_.cx > 0 && iconSize_.cx < entry.Width()) {
    entry.left = rect.left + (rect.Width() - iconSize_.cx) / 2;
    entry.right = entry.left + iconSize_.cx;
  }
  if (iconSize_.cy > 0 && iconSize_.cy < entry.Height()) {
    entry.top = rect.top + (rect.Height() - iconSize_.cy) / 2;
    entry.bottom = entry.top + iconSize_.cy;
  }
  return entry;
}

void CGroupDocBarTheme::DrawControlEntry(CDC& dc, const ToolBarPaintButton& button, const CRect& rect) const {
  KvtButtonState state;
  state.selected = button.selected;
  // pressed can hold 2 as well as 0 and 1, so it is reduced to TRUE or FALSE for the face; the
  // text colour below still reads the original value.
  state.pressed = button.pressed != 0 ? TRUE : FALSE;
  state.enabled = button.enabled;
  state.checked = button.checked;
  state.poppedUp = button.poppedUp;
  state.barPosition = button.barPosition;
  CKvtButtonTheme::DrawKvtButton(dc, EntryRect(rect), state);
  dc.SetTextColor(GetCommandBarColor(EntryTextColorIndex(button)));
  dc.SetBkMode(TRANSPARENT);
}

CSize CGroupDocBarTheme::PictureButtonSize(CSize icon) const {
  return CSize(icon.cx + kPictureExtraWidth, icon.cy + kPictureExtraHeight);
}

int CGroupDocBarTheme::CaptionButtonWidth(CSize caption, CSize) const { return caption.cx + kCaptionExtraWidth; }

CSize CGroupDocBarTheme::DrawControlToolBarParent(CDC& dc, const ToolBarPaintButton& button, BOOL draw) const {
  // The bar's picture size counts only when both sides are set; otherwise the button's own size is
  // used.
  const CSize icon = iconSize_.cx > 0 && iconSize_.cy > 0 ? iconSize_ : button.iconSize;
  if (!button.showsCaption) {
    if (draw && button.drawIcon)
      button.drawIcon(dc, CPoint(button.rect.left + (button.rect.Width() - icon.cx) / 2, button.rect.top + kPictureTop));
    return PictureButtonSize(icon);
  }
  // The extent depends on the font selected into the DC, so measuring and drawing need the same
  // font selected beforehand.
  const CSize caption = dc.GetTextExtent(button.caption);
  // In the plain look a 40 x 14 caption with a 16 x 16 picture gives 40 + 7 = 47 wide and max(16 +
  // 2, 14 + 6) = 20 high.
  const CSize size(CaptionButtonWidth(caption, icon),
                   std::max(icon.cy + kPictureExtraHeight, caption.cy + kCaptionExtraHeight));
  // The bar's button size is the least a caption button takes: a caption wider or taller keeps its room.
  if (!draw) return CSize(std::max(size.cx, buttonSize_.cx), std::max(size.cy, buttonSize_.cy));
  DrawControlEntry(dc, button, button.rect);
  CRect text = button.rect;
  if (button.pressed) text.OffsetRect(kPressedShift, kPressedShift);
  dc.DrawText(button.caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  // Unlike a measuring call, drawing returns the size without the bar's minimum applied.
  return size;
}

CRect CGroupDocBarTabTheme::GetCommandBarBorders() { return CRect(kTabLookBorder, kTabLookBorder, kTabLookBorder, 0); }

void CGroupDocBarTabTheme::FillCommandBar(CDC& dc, const CRect& client) {
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
}

int CGroupDocBarTabTheme::TabState(const ToolBarPaintButton& button) {
  // This test comes first, so focus alone shows no tab: a focused button must also be selected or
  // checked.
  if (!button.selected && !button.checked) return -1;
  if (button.focused || button.checked) return kStateChosen;
  return button.selected ? kStateHot : kStateOther;
}

void CGroupDocBarTabTheme::DrawControlEntry(CDC& dc, const ToolBarPaintButton& button, const CRect& rect) const {
  CRect entry = rect;
  // The tab leaves out the bottom row and the left column, and the separators follow the trimmed
  // rectangle: for a button from 0 to 50 they stand at 1 and 49.
  entry.bottom -= 1;
  entry.left += 1;
  const int state = TabState(button);
  if (state >= 0) CContextTabImage::Draw(dc, std::string(CContextTabImage::kTabPrefix) + kTabColour, entry, state);
  if (button.beginsGroup) CContextTabImage::DrawSeparator(dc, entry.left, entry.top, entry.bottom);
  if (button.endsGroup) CContextTabImage::DrawSeparator(dc, entry.right - 1, entry.top, entry.bottom);
  dc.SetTextColor(GetCommandBarColor(button.enabled ? kBarColorToolBarText : kBarColorDisabled));
  dc.SetBkMode(TRANSPARENT);
}

CSize CGroupDocBarTabTheme::PictureButtonSize(CSize icon) const {
  return CSize(icon.cx + kTabPictureExtraWidth, icon.cy + kPictureExtraHeight);
}

int CGroupDocBarTabTheme::CaptionButtonWidth(CSize caption, CSize icon) const {
  // Unlike the plain look, the width also covers the picture: a 16 pixel picture and a 10 pixel
  // caption give max(18, 14) = 18.
  return std::max(icon.cx + kTabPictureExtraWidth, caption.cx + kTabCaptionExtraWidth);
}
