#include "ext/ui/KvtButtonTheme.h"

#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr int kPopupPosition = 5;
// How much lighter the top of a face is than its colour.
constexpr double kFaceTopLight = 0.55;
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct FaceColours {
  COLORREF face;
  COLORREF border;
};

FaceColours ColoursOf(CKvtButtonTheme::Face face) {
  switch (face) {
    case CKvtButtonTheme::Face::kHot:
      return {GetCommandBarColor(kBarColorHighlight), GetCommandBarColor(kBarColorHighlightBorder)};
    case CKvtButtonTheme::Face::kPressed:
      return {GetCommandBarColor(kBarColorHighlightPushed), GetCommandBarColor(kBarColorHighlightCheckedBorder)};
    case CKvtButtonTheme::Face::kChecked:
      return {GetCommandBarColor(kBarColorHighlightChecked), GetCommandBarColor(kBarColorHighlightCheckedBorder)};
    default:
      return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW)};
  }
}

}  // namespace

CKvtButtonTheme::Face CKvtButtonTheme::FaceOf(const KvtButtonState& state) {
  // A resting button shows a face of its own only on a pop-up bar (a gallery's); on a tool bar the bar shows.
  const bool resting = state.barPosition == kPopupPosition;
  if (!state.enabled) return state.checked ? Face::kChecked : resting ? Face::kResting : Face::kNone;
  if (state.pressed || state.poppedUp || (state.selected && state.checked)) return Face::kPressed;
  if (state.checked) return Face::kChecked;
  if (state.selected) return Face::kHot;
  return resting ? Face::kResting : Face::kNone;
}

void CKvtButtonTheme::DrawKvtButton(CDC& dc, const CRect& rect, const KvtButtonState& state) {
  const Face face = FaceOf(state);
  if (face == Face::kNone || rect.IsRectEmpty()) return;
  const FaceColours colours = ColoursOf(face);
  // The rounded frame first, then the face's gradient inside it.
  CPen pen(PS_SOLID, 1, colours.border);
  CBrush brush(colours.face);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.RoundRect(rect, CPoint(kCorner, kCorner));
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  CRect inner = rect;
  inner.DeflateRect(1, 1);
  FillVerticalGradient(dc, inner, BlendColors(kWhite, colours.face, kFaceTopLight), colours.face);
}
