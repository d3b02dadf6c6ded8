#include "frame/GroupDocBarTheme.h"

#include <algorithm>
#include <cmath>

#include "ext/trade/TradeColors.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr int kPopupBarType = 2;
constexpr int kToolBarType = 1;
constexpr int kToolBarBorderTopBottom = 5;
constexpr int kTabLookBorder = 3;

int Mix(int first, int second, double factor) {
  return std::clamp(static_cast<int>(std::lround(first * factor + second * (1.0 - factor))), 0, 255);
}

}  // namespace

COLORREF CGroupDocBarTheme::BlendColors(COLORREF first, COLORREF second, double factor) {
  factor = std::clamp(factor, 0.0, 1.0);
  return RGB(Mix(GetRValue(first), GetRValue(second), factor), Mix(GetGValue(first), GetGValue(second), factor),
             Mix(GetBValue(first), GetBValue(second), factor));
}

CRect CGroupDocBarTheme::GetCommandBarBorders(int barType) {
  if (barType == kPopupBarType) return CRect(1, 1, 1, 1);
  if (barType == kToolBarType) return CRect(0, kToolBarBorderTopBottom, 0, kToolBarBorderTopBottom);
  return CRect();
}

COLORREF CGroupDocBarTheme::GradientColor(int row, const CRect& client) {
  const double span = std::max(1, client.Height() - 1);
  return BlendColors(GetColor(kBottomColorIndex), GetColor(kTopColorIndex), (row - client.top) / span);
}

COLORREF CGroupDocBarTheme::StripeColor(int row, const CRect& client) {
  const double height = std::max(1, client.Height());
  return BlendColors(kStripeFirst, kStripeSecond, 1.0 - (row - client.top) / height);
}

void CGroupDocBarTheme::FillCommandBar(CDC& dc, const CRect& client) {
  for (int y = client.top; y < client.bottom; ++y) {
    const bool stripe = (y - client.top - kStripeStart) % kStripeStep == 0 && y - client.top >= kStripeStart;
    dc.FillSolidRect(client.left, y, client.Width(), 1, stripe ? StripeColor(y, client) : GradientColor(y, client));
  }
}

CRect CGroupDocBarTabTheme::GetCommandBarBorders() { return CRect(kTabLookBorder, kTabLookBorder, kTabLookBorder, 0); }

void CGroupDocBarTabTheme::FillCommandBar(CDC& dc, const CRect& client) {
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
}
