#include "platform/ui/DockingTabPaint.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"

namespace {

// The platform's greys.
constexpr COLORREF kDefaultStripColor = 0x00F0E8E0;
constexpr COLORREF kDefaultTabColor = 0x00D8C8B8;
constexpr COLORREF kDefaultBorderColor = 0x00A09080;
constexpr COLORREF kDefaultTextColor = 0x00000000;
// The office look's blues.
constexpr COLORREF kOfficeStripColor = RGB(213, 228, 242);
constexpr COLORREF kOfficeTabColor = RGB(191, 219, 255);
constexpr COLORREF kOfficeBorderColor = RGB(101, 147, 207);
constexpr COLORREF kOfficeTextColor = RGB(21, 66, 139);

// The code points of a UTF-8 text, each as its own text (side tabs without a vertical font stack them).
std::vector<std::string> CodePoints(const std::string& text) {
  std::vector<std::string> out;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty())
      out.back() += c;
    else
      out.emplace_back(1, c);
  }
  return out;
}

// Selects a font for the length of a scope; a null font leaves the DC's own.
class FontScope {
 public:
  FontScope(CDC& dc, CFont* font)
      : dc_(dc), old_(font != nullptr ? dc.SelectObject(font) : nullptr), set_(font != nullptr) {}
  ~FontScope() {
    if (set_) dc_.SelectObject(old_);
  }
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

 private:
  CDC& dc_;
  CFont* old_;
  bool set_;
};

}  // namespace

CDockingTabPaintManager::CDockingTabPaintManager() { RefreshMetrics(); }

CDockingTabPaintManager::~CDockingTabPaintManager() = default;

void CDockingTabPaintManager::RefreshMetrics() {
  const bool office = color_ == xtpTabColorOffice2007;
  stripColor_ = office ? kOfficeStripColor : kDefaultStripColor;
  tabColor_ = office ? kOfficeTabColor : kDefaultTabColor;
  borderColor_ = office ? kOfficeBorderColor : kDefaultBorderColor;
  textColor_ = office ? kOfficeTextColor : kDefaultTextColor;
}

void CDockingTabPaintManager::SetAppearance(int appearance) { appearance_ = appearance; }

void CDockingTabPaintManager::SetColor(int color) {
  color_ = color;
  RefreshMetrics();
}

int CDockingTabPaintManager::TitleLength(const std::string& title, BOOL vertical) {
  if (vertical && GetVerticalFont() == nullptr)
    return kStackedCharHeight * static_cast<int>(CodePoints(title).size()) + 2 * kTitlePadding;
  CDC measure;
  FontScope font(measure, vertical ? GetVerticalFont() : GetFont());
  return measure.GetTextExtent(title).cx + 2 * kTitlePadding;
}

std::vector<CRect> CDockingTabPaintManager::LayoutTabs(const std::vector<std::string>& titles, BOOL vertical,
                                                       int length, int thickness) {
  std::vector<int> lengths;
  int total = kStripStart;
  for (const std::string& title : titles) {
    lengths.push_back(std::max(kMinTabLength, TitleLength(title, vertical)));
    total += lengths.back() + kTabGap;
  }
  if (layout_ == xtpTabLayoutSizeToFit && total > length && !lengths.empty()) {
    // Every tab gives up the same share of its length, so that together they fit the strip.
    const int room = std::max(0, length - kStripStart - kTabGap * static_cast<int>(lengths.size()));
    const int asked = total - kStripStart - kTabGap * static_cast<int>(lengths.size());
    for (int& one : lengths) one = std::max(kMinFittedLength, MulDiv(one, room, asked));
  }
  std::vector<CRect> rects;
  int pos = kStripStart;
  for (const int one : lengths) {
    if (vertical)
      rects.emplace_back(1, pos, thickness - 1, pos + one);
    else
      rects.emplace_back(pos, 1, pos + one, thickness - 1);
    pos += one + kTabGap;
  }
  return rects;
}

void CDockingTabPaintManager::FillStrip(CDC& dc, const CRect& client) const { dc.FillSolidRect(client, stripColor_); }

void CDockingTabPaintManager::DrawTab(CDC& dc, const CRect& rect, const std::string& title, BOOL vertical) {
  if (rect.IsRectEmpty()) return;
  if (appearance_ == xtpTabAppearanceFlat)
    dc.Draw3dRect(rect, borderColor_, borderColor_);
  else
    dc.FillSolidRect(rect, tabColor_);
  dc.SaveDC();
  dc.IntersectClipRect(rect);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(textColor_);
  if (!vertical) {
    FontScope font(dc, GetFont());
    CRect cell = rect;
    dc.DrawText(title, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  } else if (CFont* down = GetVerticalFont()) {
    // The line turned downwards has its top on the right: its starting corner is the right edge of a text
    // centred across the tab.
    FontScope font(dc, down);
    const CSize extent = dc.GetTextExtent(title);
    const int x = rect.left + (rect.Width() + extent.cy) / 2;
    const int y = rect.top + std::max(kTitlePadding, (rect.Height() - extent.cx) / 2);
    dc.TextOut(x, y, title);
  } else {
    // Side strips stack the title's characters, as Chinese is read top to bottom.
    FontScope font(dc, GetFont());
    int y = rect.top + kTitlePadding;
    for (const std::string& cp : CodePoints(title)) {
      CRect cell(rect.left, y, rect.right, y + kStackedCharHeight);
      dc.DrawText(cp, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      y += kStackedCharHeight;
    }
  }
  dc.RestoreDC(-1);
}
