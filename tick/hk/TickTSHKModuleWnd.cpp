/*
 * Supplies the measurements, cell texts and painting that make the base list compact. Both paint
 * paths, OnDraw for the screen and DrawBackground for a DC handed in, fill the back, stop there
 * while the pane is inactive, then call DrawList and lay the tab frame over the result.
 * GetTitleRect anchors the layout: the row area begins at its bottom edge and DrawTitles writes
 * the heading into it. When the list scrolls, the title and row rectangles both give up
 * kZIVBarRoom on the right.
 */
#include "tick/hk/TickTSHKModuleWnd.h"

#include <algorithm>
#include <numeric>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/QuoteCell.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "tick/TickModeData.h"
#include "tick/TickNoToolChildWnd.h"

namespace hkts {

constexpr int kColorBack = 20;
constexpr int kColorLabel = 21;
constexpr int kColorRise = 28;
constexpr int kColorFall = 29;
constexpr int kFontText = 0;
constexpr int kFontDigits = 1;
constexpr int kLabelGap = 3;
constexpr size_t kTimeWithSeconds = 8;
constexpr size_t kHoursMinutes = 5;
constexpr UINT kLabelFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

// Set 0 (Hong Kong and Taiwan stocks among them) and set 1 show the four columns; sets 2 to 4 are the list's.
constexpr int kCompactSets[] = {0, 1};

}  // namespace hkts

CTickTSHKModuleWnd::CTickTSHKModuleWnd() {
  for (int set : hkts::kCompactSets) SetColumnSetCodes(set, {kTSCodeTime, kTSCodePrice, kTSCodeVolume, kTSCodeQuantity});
}

std::string CTickTSHKModuleWnd::CutSeconds(const std::string& time) {
  // The length is tested first, so positions 2 and 5 exist when they are read. "10:15:30" gives
  // "10:15"; "9:15:30" has only 7 characters and stays whole.
  if (time.size() == hkts::kTimeWithSeconds && time[2] == ':' && time[5] == ':') return time.substr(0, hkts::kHoursMinutes);
  return time;
}

// ---- geometry ----------------------------------------------------------------------------------------------------

CRect CTickTSHKModuleWnd::GetTitleRect(CDC* dc, BOOL scrolling) {
  CRect rect;
  GetClientRect(&rect);
  rect.left += kHeadingInset;
  rect.top += kHeadingInset;
  rect.right -= kHeadingInset;
  // The clamp keeps a negative font height from putting the bottom above the top; the heading is
  // then empty and the rows start at the inset.
  rect.bottom = rect.top + std::max(GetFontHeight(dc, hkts::kFontText, FALSE, TRUE), 0);
  if (scrolling) rect.right -= kZIVBarRoom;
  return rect;
}

CRect CTickTSHKModuleWnd::GetRowAreaRect(CDC* dc, BOOL scrolling) {
  CRect rect;
  GetClientRect(&rect);
  rect.DeflateRect(1, 1);
  // Replaces the top set by the deflation, so the rows follow the heading without a gap or an
  // overlap. Both rectangles must be given the same scrolling value.
  rect.top = GetTitleRect(dc, scrolling).bottom;
  if (scrolling) rect.right -= kZIVBarRoom;
  return rect;
}

CRect CTickTSHKModuleWnd::GetScrollBarRect(CDC* /*dc*/) {
  CRect client;
  GetClientRect(&client);
  // In every screen mode, bare full screen too.
  return CRect(client.right - kZIVBarWidth, client.top + 1, client.right - 1, client.bottom - 1);
}

// Spreads the pixels the columns leave over the count - 1 gaps between them. A band of 200 with
// four columns totalling 140 gives 60 / 3 = 20. Columns wider than the band give a negative
// quotient, raised to kMinGap. The early return for fewer than two columns also keeps the divisor
// above zero.
int CTickTSHKModuleWnd::GetColumnGap(const CRect& titleBand, const CRect& /*rowArea*/, int count) {
  if (count < 2) return 0;
  int sum = 0;
  for (int c = 0; c < count && c < static_cast<int>(m_widths.size()); ++c) sum += m_widths[static_cast<size_t>(c)];
  return std::clamp((titleBand.Width() - sum) / (count - 1), kMinGap, kMaxGap);
}

// ---- cells -------------------------------------------------------------------------------------------------------

std::string CTickTSHKModuleWnd::GetColumnTitle(int code) {
  switch (code) {
    case kTSCodeTime: return "12:58";
    case kTSCodePrice: return "99.99";
    case kTSCodeVolume: return "99.9K";
    case kTSCodeQuantity: return "99.99M";
    default: return "--";
  }
}

int CTickTSHKModuleWnd::GetTickFieldText(int entry, int code, std::string& text, int option) {
  const int value = ZIVBaseWnd::GetTickFieldText(entry, code, text, option);
  // The time is measured and drawn in hours and minutes.
  if (code == kTSCodeTime) text = CutSeconds(text);
  return value;
}

BOOL CTickTSHKModuleWnd::IsTickUpdated(int frequency) { return frequency == kTickFreqTrade ? TRUE : FALSE; }

void CTickTSHKModuleWnd::DrawTitles(CDC* dc, const CRect& clip, const CRect& titleBand, int /*count*/,
                                    const int* /*codes*/, int /*gap*/) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || data == nullptr || colours == nullptr) return;
  CFontRef textFont = data->GetFontRef(hkts::kFontText);
  CFontRef digitFont = data->GetFontRef(hkts::kFontDigits);
  CRect meet;
  if (textFont == nullptr || !meet.IntersectRect(titleBand, clip)) return;
  // The heading spans the whole heading rectangle, not only the table the base centres in it.
  const CRect band = GetTitleRect(dc, NeedsScroll(dc));
  CFont* old = dc->SelectObject(&textFont->GetFont());
  const std::string label = LoadString(kStrTrend);
  // The box takes the label's measured width but ends at the band's right edge at the latest; in a
  // narrow pane the end ellipsis of kLabelFormat then shortens the label.
  CRect labelBox(band.left, band.top, std::min(band.right, band.left + dc->GetTextExtent(label).cx), band.bottom);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(hkts::kColorLabel));
  dc->DrawText(label, labelBox, hkts::kLabelFormat);
  // Without a digit font the heading is the label alone. Without a key the marks stay an empty
  // string.
  if (digitFont != nullptr) {
    std::string marks;
    if (const CStockKey* key = GetStockKey()) key->GetFieldString(kFieldTrendMarks, marks, 0);
    dc->SelectObject(&digitFont->GetFont());
    DrawTrendMarks(dc, digitFont, CRect(labelBox.right + hkts::kLabelGap, band.top, band.right, band.bottom), marks,
                   colours->GetColor(hkts::kColorLabel), colours->GetColor(hkts::kColorRise),
                   colours->GetColor(hkts::kColorFall));
  }
  dc->SelectObject(old);
}

// ---- painting ----------------------------------------------------------------------------------------------------

void CTickTSHKModuleWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    target->FillSolidRect(clip, colours->GetColor(hkts::kColorBack));
    if (!IsPaneActive()) return;
    CRect content = client;
    content.DeflateRect(1, 1);
    CRect part;
    // The list is kept one pixel inside the client, which leaves the border to the frame drawn
    // after it.
    if (part.IntersectRect(content, clip)) DrawList(target, part.left, part.top, part.right, part.bottom);
    CTickNoToolChildWnd::DrawTabFrameOf(*this, target, client);
  });
}

void CTickTSHKModuleWnd::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(hkts::kColorBack));
  if (!IsPaneActive()) return;
  DrawList(dc, client.left, client.top, client.right, client.bottom);
  CTickNoToolChildWnd::DrawTabFrameOf(*this, dc, client);
  // The scroll bar is a window of its own, so drawing the list does not bring it along; it is
  // printed separately, and only when rows are visible, the list scrolls and the bar's window
  // exists.
  CFlatScrollbar* bar = GetScrollBar();
  if (GetVisibleRowCount(dc) < 1 || !NeedsScroll(dc) || bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  const CRect place = GetScrollBarRect(dc);
  bar->Printing(dc, scale, scale * std::max(static_cast<int>(place.left), client.right - kTSBarWidth),
                scale * place.top);
}

LRESULT CTickTSHKModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Mouse moves go straight to CWnd, past both the shared no-tool handling and the base list's own
  // WindowProc, so neither sees them.
  if (message == WM_MOUSEMOVE) {
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return CWnd::WindowProc(message, wParam, lParam);
  }
  LRESULT result = 0;
  if (CTickNoToolChildWnd::NoToolWindowProc(*this, message, wParam, lParam, result)) return result;
  return ZIVBaseWnd::WindowProc(message, wParam, lParam);
}
