#include "frame/ContextTabImage.h"

#include <iterator>

#include "ext/base/KVLog.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {

struct NamedColour {
  const char* name;
  COLORREF colour;
};

constexpr NamedColour kColours[] = {
    {"BLUE", RGB(84, 141, 212)},   {"YELLOW", RGB(230, 180, 30)}, {"GREEN", RGB(110, 170, 60)},
    {"RED", RGB(210, 70, 60)},     {"PURPLE", RGB(140, 105, 185)}, {"CYAN", RGB(50, 165, 195)},
    {"ORANGE", RGB(240, 140, 50)},
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// How much of the colour each state's face takes at its top and at its bottom (white makes up the rest).
constexpr double kTopShare[CContextTabImage::kStateCount] = {0.0, 0.10, 0.45, 0.20, 0.30};
constexpr double kBottomShare[CContextTabImage::kStateCount] = {0.0, 0.25, 0.70, 0.45, 0.60};
constexpr double kFrameShare = 0.75;  // the frame: the colour darkened by a quarter

}  // namespace

BOOL CContextTabImage::ColourOfName(const std::string& name, COLORREF* colour) {
  const std::string prefix = kTabPrefix;
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return FALSE;
  const std::string tail = name.substr(prefix.size());
  for (const NamedColour& c : kColours) {
    if (tail != c.name) continue;
    if (colour != nullptr) *colour = c.colour;
    return TRUE;
  }
  return FALSE;
}

COLORREF CContextTabImage::FaceTop(COLORREF colour, int state) { return BlendColors(colour, kWhite, kTopShare[state]); }

COLORREF CContextTabImage::FaceBottom(COLORREF colour, int state) {
  return BlendColors(colour, kWhite, kBottomShare[state]);
}

COLORREF CContextTabImage::FrameColour(COLORREF colour) { return BlendColors(colour, kBlack, kFrameShare); }

BOOL CContextTabImage::Draw(CDC& dc, const std::string& name, const CRect& rect, int state) {
  COLORREF colour = 0;
  if (!ColourOfName(name, &colour)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CContextTabImage::Draw() no picture named %s", name.c_str());
    return FALSE;
  }
  if (state < 0 || state >= kStateCount || rect.IsRectEmpty()) return FALSE;
  // State 0 is the resting tab: no face of its own.
  if (state == 0) return TRUE;
  CPen pen(PS_SOLID, 1, FrameColour(colour));
  CBrush brush(FaceBottom(colour, state));
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  // The rounded top; the bottom edge runs past the rectangle so the tab stands open on the bar below it.
  CRect face = rect;
  face.bottom += kBorder;
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(rect);
  dc.RoundRect(face, CPoint(kBorder, kBorder));
  dc.RestoreDC(saved);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  CRect inner(rect.left + 1, rect.top + kBorder / 2 + 1, rect.right - 1, rect.bottom);
  if (!inner.IsRectEmpty()) FillVerticalGradient(dc, inner, FaceTop(colour, state), FaceBottom(colour, state));
  return TRUE;
}

COLORREF CContextTabImage::SeparatorColour() { return GetCommandBarColor(kBarColorSeparator); }

void CContextTabImage::DrawSeparator(CDC& dc, int x, int top, int bottom) {
  if (bottom <= top) return;
  // Fades out towards the ends so the line sits between the tabs without touching the bar's edges.
  const CRect upper(x, top, x + 1, top + (bottom - top) / 2);
  const CRect lower(x, upper.bottom, x + 1, bottom);
  const COLORREF colour = SeparatorColour();
  FillVerticalGradient(dc, upper, BlendColors(colour, kWhite, 0.3), colour);
  FillVerticalGradient(dc, lower, colour, BlendColors(colour, kWhite, 0.3));
}
