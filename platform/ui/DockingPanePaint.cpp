#include "platform/ui/DockingPanePaint.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/DockingPane.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr COLORREF kThemeCaptionColor = 0x00E8D8C8;
constexpr COLORREF kThemeTextColor = 0x00000000;
constexpr COLORREF kThemeSizerColor = 0x00C0B0A0;
constexpr COLORREF kThemeSelectedColor = 0x00F8E8D8;
constexpr COLORREF kThemePressedColor = 0x00D8B898;
// The marks keep this much room inside their button.
constexpr int kThemeMarkInset = 4;
constexpr COLORREF kTrackerColor = 0x00404040;
// The flat look's grip lines: their gap to the title, to each other and to the caption's top and bottom.
constexpr int kGripGap = 6;
constexpr int kGripSpacing = 3;
constexpr int kGripInset = 6;

}  // namespace

CDockingPanePaintManager::CDockingPanePaintManager() { RefreshMetrics(); }

CDockingPanePaintManager::~CDockingPanePaintManager() = default;

void CDockingPanePaintManager::RefreshMetrics() {
  captionButtonSize_ = kDefaultCaptionButtonSize;
  selectedColor_ = kThemeSelectedColor;
  pressedColor_ = kThemePressedColor;
  frameColor_ = GetSysColor(COLOR_HIGHLIGHT);
  buttonColor_ = kThemeTextColor;
  splitterColor_ = kThemeSizerColor;
}

void CDockingPanePaintManager::DrawCaption(CDC& dc, const CRect& caption, const CRect& titleRect,
                                           const std::string& title, BOOL showTitle) {
  dc.FillSolidRect(caption, kThemeCaptionColor);
  if (!showTitle) return;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kThemeTextColor);
  CRect text = titleRect;
  dc.DrawText(title, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CDockingPanePaintManager::DrawCaptionButton(CDC& dc, const DockingCaptionButton& button) {
  if (button.rect.IsRectEmpty()) return;
  if (button.pressed || button.selected) {
    dc.FillSolidRect(button.rect, button.pressed ? pressedColor_ : selectedColor_);
    dc.Draw3dRect(button.rect, frameColor_, frameColor_);
  }
  CRect mark = button.rect;
  mark.DeflateRect(kThemeMarkInset, kThemeMarkInset);
  if (mark.IsRectEmpty()) return;
  CPen pen(PS_SOLID, 1, buttonColor_);
  CPen* old = dc.SelectObject(&pen);
  if (button.id == kPaneButtonClose) {
    // A cross two pixels thick from corner to corner.
    for (int dx = 0; dx < 2; ++dx) {
      dc.MoveTo(mark.left + dx, mark.top);
      dc.LineTo(mark.right + dx, mark.bottom);
      dc.MoveTo(mark.right - 1 + dx, mark.top);
      dc.LineTo(mark.left - 1 + dx, mark.bottom);
    }
  } else if (button.id == kPaneButtonHide) {
    // A pin seen from the side: its head, the bar across and the needle.
    const int mid = mark.top + mark.Height() / 2;
    dc.Draw3dRect(CRect(mark.left + 2, mark.top, mark.right - 2, mid), buttonColor_, buttonColor_);
    dc.MoveTo(mark.left, mid);
    dc.LineTo(mark.right, mid);
    dc.MoveTo(mark.left + mark.Width() / 2, mid);
    dc.LineTo(mark.left + mark.Width() / 2, mark.bottom);
  }
  dc.SelectObject(old);
}

void CDockingPanePaintManager::DrawSplitter(CDC& dc, const CRect& rect) {
  if (rect.IsRectEmpty()) return;
  if ((splitterStyle_ & kPaneSplitterRaised) == 0) {
    dc.FillSolidRect(rect, splitterColor_);
    return;
  }
  dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
  const bool upright = rect.Width() <= rect.Height();
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  if (upright) {
    dc.FillSolidRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom), light);
    dc.FillSolidRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), shadow);
  } else {
    dc.FillSolidRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), light);
    dc.FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), shadow);
  }
}

void CDockingPanePaintManager::DrawSplitterTracker(CDC& dc, const CRect& rect) { dc.FillSolidRect(rect, kTrackerColor); }

void CDockingPaneFlatTheme::RefreshMetrics() {
  CDockingPanePaintManager::RefreshMetrics();
  splitterColor_ = GetSysColor(COLOR_BTNFACE);
}

void CDockingPaneFlatTheme::DrawCaption(CDC& dc, const CRect& caption, const CRect& titleRect, const std::string& title,
                                        BOOL showTitle) {
  dc.FillSolidRect(caption, GetSysColor(COLOR_BTNFACE));
  int gripLeft = titleRect.left;
  if (showTitle && !title.empty()) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRect text = titleRect;
    dc.DrawText(title, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
    text.bottom = titleRect.bottom;
    text.top = titleRect.top;
    text.right = std::min(text.right, titleRect.right);
    dc.DrawText(title, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    gripLeft = text.right + kGripGap;
  }
  // Two raised lines along the rest of the caption, where the title leaves room.
  if (gripLeft >= titleRect.right) return;
  for (int line = 0; line < 2; ++line) {
    const int y = caption.top + kGripInset + line * kGripSpacing;
    dc.FillSolidRect(CRect(gripLeft, y, titleRect.right, y + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.FillSolidRect(CRect(gripLeft, y + 1, titleRect.right, y + 2), GetSysColor(COLOR_BTNSHADOW));
  }
}
