/*
 * Draws the trade panes' captions and side tabs on top of the platform's docking painters. The
 * pane painter owns a tab painter, passes its options and refreshes on to it, and hands it out
 * when the docking code asks for one. Caption buttons go to the base class except the help button,
 * which is cut to a limited height and then drawn as an optional rounded face with a question mark
 * over it.
 */
#include "frame/TradePanePaintManager.h"

#include <iterator>

#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

CTradePaneTabPaintManager::CTradePaneTabPaintManager() { RefreshMetrics(); }

void CTradePaneTabPaintManager::RefreshMetrics() {
  CDockingTabPaintManager::RefreshMetrics();
  LOGFONT lf = GetSystemIconTitleFont();
  lf.lfWeight = FW_NORMAL;
  font_.CreateFontIndirect(&lf);
  // The vertical form of the small-caption face (the desktop's general one).
  LOGFONT down = GetSystemIconTitleFont();
  // The prefix character placed before the face name selects the vertical form of that font.
  down.lfFaceName = StrFormat("%c%s", kVerticalFacePrefix, GlyphFaceName(down.lfFaceName).c_str());
  down.lfHeight = kVerticalFontHeight;
  down.lfEscapement = kVerticalEscapement;
  down.lfOrientation = kVerticalOrientation;
  down.lfWeight = FW_NORMAL;
  verticalFont_.CreateFontIndirect(&down);
  // The same description is used again, so the bold font differs from the normal one in weight
  // alone.
  down.lfWeight = FW_BOLD;
  verticalBoldFont_.CreateFontIndirect(&down);
}

CTradePanePaintManager::CTradePanePaintManager() : tabs_(std::make_unique<CTradePaneTabPaintManager>()) {
  RefreshMetrics();
}

CTradePanePaintManager::~CTradePanePaintManager() = default;

void CTradePanePaintManager::RefreshMetrics() {
  CDockingPanePaintManager::RefreshMetrics();
  captionButtonSize_ = kCaptionButtonSize;
  // The constructor of the base calls this before the tab manager exists.
  if (!tabs_) return;
  // The options are set before the tab manager refreshes, so its metrics are worked out with them
  // in place.
  tabs_->SetAppearance(kTabAppearance);
  tabs_->SetColor(kTabColor);
  tabs_->SetLayout(kTabLayout);
  tabs_->RefreshMetrics();
}

CDockingTabPaintManager* CTradePanePaintManager::GetTabPaintManager() {
  return tabs_ ? tabs_.get() : CDockingPanePaintManager::GetTabPaintManager();
}

CRect CTradePanePaintManager::HelpMarkRect(const CRect& button) {
  CRect rect = button;
  if (rect.Height() > kCaptionButtonSize) {
    // A button 30 pixels high from top 0 has its middle at 15 and is cut to 5 through 25, which is
    // 20 pixels.
    const int middle = rect.CenterPoint().y;
    rect.top = middle - kHelpHalfHeight;
    rect.bottom = middle + kHelpHalfHeight;
  }
  return rect;
}

void CTradePanePaintManager::DrawCaptionButton(CDC& dc, const DockingCaptionButton& button) {
  // The help button's rounded face takes the place of the square one the other buttons get.
  if (button.id != kTradePaneHelpButton) {
    CDockingPanePaintManager::DrawCaptionButton(dc, button);
    return;
  }
  if (button.rect.IsRectEmpty()) return;
  const CRect rect = HelpMarkRect(button.rect);
  if (button.selected || button.pressed) {
    CPen pen(PS_SOLID, 1, GetButtonFrameColor());
    CBrush brush(button.pressed ? GetPressedColor() : GetSelectedColor());
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.RoundRect(rect, CPoint(kHelpFaceCorner, kHelpFaceCorner));
    // The old pen and brush go back before the local ones are destroyed at the end of this block,
    // so the device context never holds a deleted object.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
  }
  // Drawn twice, a pixel apart, so the mark's strokes are two pixels wide.
  const CPoint centre = rect.CenterPoint();
  DrawQuestionMark(dc, centre.x - 2, centre.y - 1);
  DrawQuestionMark(dc, centre.x - 1, centre.y - 1);
}

void CTradePanePaintManager::DrawQuestionMark(CDC& dc, int x, int y) const {
  const CPoint hook[] = {CPoint(x - 1, y - 2), CPoint(x, y - 3),     CPoint(x + 2, y - 3), CPoint(x + 3, y - 2),
                         CPoint(x + 3, y - 1), CPoint(x + 1, y + 1), CPoint(x + 1, y + 3)};
  CPen pen(PS_SOLID, 1, GetButtonColor());
  CPen* old = dc.SelectObject(&pen);
  dc.Polyline(hook, static_cast<int>(std::size(hook)));
  dc.SelectObject(old);
  dc.FillSolidRect(x + 1, y + 4, 1, 1, GetButtonColor());
}
