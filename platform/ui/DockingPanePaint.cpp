#include "platform/ui/DockingPanePaint.h"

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

}  // namespace

CDockingPanePaintManager::CDockingPanePaintManager() { RefreshMetrics(); }

CDockingPanePaintManager::~CDockingPanePaintManager() = default;

void CDockingPanePaintManager::RefreshMetrics() {
  captionButtonSize_ = kDefaultCaptionButtonSize;
  selectedColor_ = kThemeSelectedColor;
  pressedColor_ = kThemePressedColor;
  frameColor_ = GetSysColor(COLOR_HIGHLIGHT);
  buttonColor_ = kThemeTextColor;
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

void CDockingPanePaintManager::DrawSplitter(CDC& dc, const CRect& rect) { dc.FillSolidRect(rect, kThemeSizerColor); }
