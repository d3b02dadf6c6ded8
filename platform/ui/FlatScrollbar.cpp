/*
 * Draws a flat scroll bar out of filled rectangles and turns mouse and timer input into scroll
 * messages for the parent window. No layout is stored: ThumbSpan and GetPartRect work out the
 * parts from the client size, range, page and position, and both drawing and hit testing use them,
 * so they agree. A press is remembered in m_pressed until the button goes up. Arrow and track
 * presses only send a step and leave it to the parent to set the new position, while a thumb drag
 * computes the position here. The setters keep m_pos between m_min and GetMaxReachable().
 */
#include "platform/ui/FlatScrollbar.h"

#include <algorithm>
#include <climits>

#include <QWidget>

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WndInternal.h"

namespace {

// The first repeat waits a little longer, as a held Windows scroll bar does.
constexpr UINT kFlatScrollFirstDelayMs = 350;
// OnTimer changes over to this interval at the first tick.
constexpr UINT kFlatScrollRepeatMs = 60;
// Also the shortest track on which GetPartRect still gives a thumb.
constexpr int kFlatScrollMinThumb = 8;
// Must match the styles StyleColors knows, since SetColorStyle turns numbers outside 0 to 2 into
// 0.
constexpr int kFlatScrollStyles = 3;

// An arrow in a square, pointing up or down (left or right when sideways), drawn line by line.
void DrawArrowGlyph(CDC& dc, const CRect& square, bool up, bool sideways, int scale, COLORREF color) {
  const int thickness = sideways ? square.Height() : square.Width();
  // The square is already scaled, so dividing by the scale keeps the row count the same at each
  // size: 16 pixels at scale 1 and 48 at scale 3 both give 4 rows.
  const int rows = std::max(1, thickness / (4 * scale));
  const int mid = sideways ? square.top + square.Height() / 2 : square.left + square.Width() / 2;
  const int start = sideways ? square.left + (square.Width() - rows * scale) / 2
                             : square.top + (square.Height() - rows * scale) / 2;
  for (int i = 0; i < rows; ++i) {
    // Row widths are 2 * half + 2, so four rows pointing up are 2, 4, 6 and 8 pixels wide from the
    // tip; pointing down reverses the order.
    const int half = up ? i : rows - 1 - i;
    if (sideways) {
      dc.FillSolidRect(start + i * scale, mid - (half + 1) * scale, scale, (2 * half + 2) * scale, color);
    } else {
      dc.FillSolidRect(mid - (half + 1) * scale, start + i * scale, (2 * half + 2) * scale, scale, color);
    }
  }
}

}  // namespace

CFlatScrollbar::CFlatScrollbar() = default;

CFlatScrollbar::~CFlatScrollbar() = default;

BOOL CFlatScrollbar::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("FlatScrollbar", "", style, rect, parent, id)) return FALSE;
  // The bar fills every pixel it has: nothing under it needs painting when it repaints.
  if (QWidget* widget = wndlayer::WidgetOf(this)) widget->setAttribute(Qt::WA_OpaquePaintEvent);
  return TRUE;
}

// A repaint is enough to lay the bar out again, as the part rectangles are computed at each use.
// Before the window exists only the flag is kept.
void CFlatScrollbar::SetHorizontal(BOOL horizontal) {
  m_horizontal = horizontal != FALSE;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

int CFlatScrollbar::Length() const {
  CRect client;
  GetClientRect(&client);
  return m_horizontal ? client.Width() : client.Height();
}

int CFlatScrollbar::Thickness() const {
  CRect client;
  GetClientRect(&client);
  return m_horizontal ? client.Height() : client.Width();
}

// Lets the layout be worked out along one axis for both directions: with a thickness of 16,
// Span(16, 36) is (0, 16, 16, 36) upright and (16, 0, 36, 16) lying down.
CRect CFlatScrollbar::Span(int start, int end) const {
  const int across = Thickness();
  return m_horizontal ? CRect(start, 0, end, across) : CRect(0, start, across, end);
}

void CFlatScrollbar::SetColorStyle(int style) {
  m_style = style >= 0 && style < kFlatScrollStyles ? style : 0;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

CFlatScrollbar::Colors CFlatScrollbar::StyleColors(int style) {
  switch (style) {
    case 1:
      return {RGB(0x20, 0x20, 0x20), RGB(0x60, 0x60, 0x60), RGB(0xC0, 0xC0, 0xC0)};
    case 2:
      return {RGB(0xD6, 0xE4, 0xF5), RGB(0x7A, 0x9E, 0xCF), RGB(0x1E, 0x3C, 0x6E)};
    default:
      return {RGB(0xF0, 0xF0, 0xF0), RGB(0xC0, 0xC0, 0xC0), RGB(0x40, 0x40, 0x40)};
  }
}

void CFlatScrollbar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
  m_min = minPos;
  m_max = std::max(minPos, maxPos);
  // A smaller range pulls the position in without telling the parent: with page 10, position 90 of
  // 0..99 becomes 40 when the range shrinks to 0..49.
  m_pos = std::clamp(m_pos, m_min, GetMaxReachable());
  if (redraw && GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CFlatScrollbar::GetScrollRange(int* minPos, int* maxPos) const {
  if (minPos != nullptr) *minPos = m_min;
  if (maxPos != nullptr) *maxPos = m_max;
}

void CFlatScrollbar::SetPageSize(int page, BOOL redraw) {
  // A page of at least 1 keeps GetMaxReachable from passing m_max.
  m_page = std::max(1, page);
  m_pos = std::clamp(m_pos, m_min, GetMaxReachable());
  if (redraw && GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// Range 0..99 with page 10 gives 90. A page larger than the range gives m_min, so the clamps that
// use this as their upper bound never get one below the lower.
int CFlatScrollbar::GetMaxReachable() const { return std::max(m_min, m_max - m_page + 1); }

int CFlatScrollbar::SetScrollPos(int pos, BOOL redraw) {
  const int old = m_pos;
  m_pos = std::clamp(pos, m_min, GetMaxReachable());
  if (redraw && old != m_pos && GetSafeHwnd() != nullptr) Invalidate(FALSE);
  return old;
}

int CFlatScrollbar::SetScrollInfo(LPCSCROLLINFO info, BOOL redraw) {
  if (info == nullptr) return m_pos;
  // Taken before the members change, to be compared with the new thumb at the end.
  const CRect oldThumb = GetPartRect(Part::kThumb);
  if ((info->fMask & SIF_RANGE) != 0) {
    m_min = info->nMin;
    m_max = std::max(info->nMin, info->nMax);
  }
  // nPage is unsigned: capping it at INT_MAX first keeps a huge value from turning negative in the
  // cast.
  if ((info->fMask & SIF_PAGE) != 0) m_page = std::max(1, static_cast<int>(std::min<UINT>(info->nPage, INT_MAX)));
  // Stored unclamped for a moment; the next line clamps it once the new range and page are both in
  // place.
  if ((info->fMask & SIF_POS) != 0) m_pos = info->nPos;
  m_pos = std::clamp(m_pos, m_min, GetMaxReachable());
  // A long list grows by a row many times before its thumb moves a pixel: the bar is repainted only when the
  // thumb it draws changed.
  if (redraw && GetPartRect(Part::kThumb) != oldThumb && GetSafeHwnd() != nullptr) Invalidate(FALSE);
  return m_pos;
}

BOOL CFlatScrollbar::GetScrollInfo(LPSCROLLINFO info, UINT mask) const {
  if (info == nullptr || (mask & SIF_ALL) == 0) return FALSE;
  info->fMask = mask;
  if ((mask & SIF_RANGE) != 0) {
    info->nMin = m_min;
    info->nMax = m_max;
  }
  if ((mask & SIF_PAGE) != 0) info->nPage = static_cast<UINT>(m_page);
  if ((mask & SIF_POS) != 0) info->nPos = m_pos;
  if ((mask & SIF_TRACKPOS) != 0) info->nTrackPos = m_pressed == Part::kThumb ? m_trackPos : m_pos;
  return TRUE;
}

// Example: thickness 16 and length 232 leave a track of 200. Range 0..99 with page 10 gives a
// thumb of 200 * 10 / 100 = 20 and 180 pixels of room for 90 steps, so position 45 puts its top at
// 16 + 180 * 45 / 90 = 106. The products are taken in long long, as pixels times positions can
// exceed an int.
void CFlatScrollbar::ThumbSpan(int* top, int* height) const {
  const int arrow = Thickness();
  const int track = Length() - 2 * arrow;
  const int span = m_max - m_min + 1;
  int h = span > 0 ? static_cast<int>(static_cast<long long>(track) * std::min(m_page, span) / span) : track;
  // The track length is applied last, so on a very short track it wins over the minimum thumb.
  h = std::min(track, std::max(kFlatScrollMinThumb, h));
  const int room = track - h;
  const int steps = GetMaxReachable() - m_min;
  const bool tracking = m_keepPosWhileTracking && m_pressed == Part::kThumb;
  const int shown = tracking ? m_trackPos : m_pos;
  *top = arrow + (steps > 0 ? static_cast<int>(static_cast<long long>(room) * (shown - m_min) / steps) : 0);
  *height = h;
}

CRect CFlatScrollbar::GetPartRect(Part part) const {
  const int w = Thickness();
  const int h = Length();
  // A bar too short for two square arrows has no parts at all: HitTest answers kNone and DrawBar
  // paints only the track colour.
  if (w <= 0 || h < 2 * w) return CRect();
  int thumbTop = 0, thumbHeight = 0;
  ThumbSpan(&thumbTop, &thumbHeight);
  // Without a track long enough for the smallest thumb there are only the arrows.
  const bool hasThumb = h - 2 * w >= kFlatScrollMinThumb;
  switch (part) {
    case Part::kUpArrow:
      return Span(0, w);
    case Part::kDownArrow:
      return Span(h - w, h);
    case Part::kThumb:
      return hasThumb ? Span(thumbTop, thumbTop + thumbHeight) : CRect();
    // Empty while the thumb stands at the lowest position, which HitTest skips.
    case Part::kPageUp:
      return hasThumb ? Span(w, thumbTop) : CRect();
    case Part::kPageDown:
      return hasThumb ? Span(thumbTop + thumbHeight, h - w) : CRect();
    case Part::kNone:
      break;
  }
  return CRect();
}

CFlatScrollbar::Part CFlatScrollbar::HitTest(CPoint point) const {
  for (Part part : {Part::kUpArrow, Part::kDownArrow, Part::kThumb, Part::kPageUp, Part::kPageDown}) {
    const CRect rect = GetPartRect(part);
    if (!rect.IsRectEmpty() && rect.PtInRect(point)) return part;
  }
  return Part::kNone;
}

void CFlatScrollbar::DrawBar(CDC& dc, CPoint offset, int scale) {
  CRect client;
  GetClientRect(&client);
  const Colors colors = StyleColors(m_style);
  // Layout stays in client pixels and only the finished edges are scaled: (0, 16, 16, 36) at scale
  // 3 and offset (100, 50) becomes (100, 98, 148, 158).
  auto scaled = [&](const CRect& r) {
    return CRect(offset.x + r.left * scale, offset.y + r.top * scale, offset.x + r.right * scale,
                 offset.y + r.bottom * scale);
  };
  dc.FillSolidRect(scaled(client), colors.track);
  const CRect up = GetPartRect(Part::kUpArrow);
  if (up.IsRectEmpty()) return;
  const CRect down = GetPartRect(Part::kDownArrow);
  dc.FillSolidRect(scaled(up), colors.thumb);
  dc.FillSolidRect(scaled(down), colors.thumb);
  DrawArrowGlyph(dc, scaled(up), true, m_horizontal, scale, colors.glyph);
  DrawArrowGlyph(dc, scaled(down), false, m_horizontal, scale, colors.glyph);
  CRect thumb = GetPartRect(Part::kThumb);
  if (!thumb.IsRectEmpty()) {
    // The thumb is narrowed across the bar, not along it, so a line of track shows on both sides.
    if (m_horizontal) {
      thumb.DeflateRect(0, 1);
    } else {
      thumb.DeflateRect(1, 0);
    }
    dc.FillSolidRect(scaled(thumb), colors.thumb);
  }
}

BOOL CFlatScrollbar::Printing(CDC* dc, int scale, int dx, int dy) {
  CRect client;
  GetClientRect(&client);
  if (dc == nullptr || scale < 1 || client.IsRectEmpty()) return FALSE;
  // Goes through the virtual DrawBar, so what a derived bar draws over it is printed too.
  DrawBar(*dc, CPoint(dx, dy), scale);
  return TRUE;
}

void CFlatScrollbar::OnPaint(CDC& dc) { DrawBar(dc, CPoint(0, 0), 1); }

void CFlatScrollbar::Notify(UINT code, int pos) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  // Only the low 16 bits of the position fit: 70000 arrives as 4464. An owner with longer ranges
  // reads the full value through GetScrollInfo.
  const WPARAM wParam = static_cast<WPARAM>(MAKELONG(static_cast<WORD>(code), static_cast<WORD>(pos)));
  parent->SendMessage(m_horizontal ? WM_HSCROLL : WM_VSCROLL, wParam, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CFlatScrollbar::StepPressedPart() {
  // The track repeats only while the thumb has not yet reached the mouse.
  if (HitTest(m_lastMouse) != m_pressed) return;
  switch (m_pressed) {
    case Part::kUpArrow:
      Notify(SB_LINEUP, 0);
      break;
    case Part::kDownArrow:
      Notify(SB_LINEDOWN, 0);
      break;
    case Part::kPageUp:
      Notify(SB_PAGEUP, 0);
      break;
    case Part::kPageDown:
      Notify(SB_PAGEDOWN, 0);
      break;
    default:
      break;
  }
}

void CFlatScrollbar::OnLButtonDown(UINT, CPoint point) {
  // The track position starts where the thumb is, before the thumb is drawn from it.
  m_trackPos = m_pos;
  m_pressed = HitTest(point);
  m_lastMouse = point;
  if (m_pressed == Part::kNone) return;
  // With the capture, moves and the release reach the bar even when the mouse has left it.
  SetCapture();
  if (m_pressed == Part::kThumb) {
    // Keeps the thumb from jumping to the mouse: pressed at 110 with its top at 106, it stays 4
    // pixels behind throughout the drag.
    m_dragOffset = Along(point) - Along(GetPartRect(Part::kThumb).TopLeft());
    return;
  }
  // The first step is sent at once; the timer only adds the repeats.
  StepPressedPart();
  m_repeatStarted = false;
  SetTimer(kRepeatTimer, kFlatScrollFirstDelayMs);
}

void CFlatScrollbar::OnMouseMove(UINT, CPoint point) {
  // Recorded for held arrows and track too, since StepPressedPart checks it at each tick.
  m_lastMouse = point;
  if (m_pressed != Part::kThumb) return;
  int thumbTop = 0, thumbHeight = 0;
  ThumbSpan(&thumbTop, &thumbHeight);
  const int arrow = Thickness();
  const int room = Length() - 2 * arrow - thumbHeight;
  const int steps = GetMaxReachable() - m_min;
  if (room <= 0 || steps <= 0) return;
  // With the thumb of ThumbSpan's example grabbed 4 pixels below its top, a mouse at 151 wants 151
  // - 4 - 16 = 131 of 180 pixels, and (131 * 90 + 90) / 180 gives position 66.
  const int wanted = std::clamp(Along(point) - m_dragOffset - arrow, 0, room);
  // The nearest position to where the thumb's top was dragged.
  const int pos = m_min + static_cast<int>((static_cast<long long>(wanted) * steps + room / 2) / room);
  if (pos == m_trackPos) return;
  m_trackPos = pos;
  if (m_keepPosWhileTracking) {
    Invalidate(FALSE);
  } else {
    SetScrollPos(pos);
  }
  // Sent after m_trackPos is updated, so a parent that asks for SIF_TRACKPOS in its handler gets
  // this position.
  Notify(SB_THUMBTRACK, pos);
}

void CFlatScrollbar::OnLButtonUp(UINT, CPoint) {
  if (m_pressed == Part::kNone) return;
  KillTimer(kRepeatTimer);
  ReleaseCapture();
  // The owner reads the track position while SB_THUMBPOSITION is handled, so the drag ends after it.
  if (m_pressed == Part::kThumb) Notify(SB_THUMBPOSITION, m_trackPos);
  m_pressed = Part::kNone;
  // With the drag over, ThumbSpan goes back from the track position to m_pos, which may place the
  // thumb elsewhere.
  if (m_keepPosWhileTracking) Invalidate(FALSE);
  Notify(SB_ENDSCROLL, 0);
}

void CFlatScrollbar::OnTimer(UINT_PTR id) {
  if (id != kRepeatTimer) return CWnd::OnTimer(id);
  if (m_pressed == Part::kNone || m_pressed == Part::kThumb) {
    KillTimer(kRepeatTimer);
    return;
  }
  // Setting the timer again under the same id replaces the long first delay with the short
  // interval.
  if (!m_repeatStarted) {
    m_repeatStarted = true;
    SetTimer(kRepeatTimer, kFlatScrollRepeatMs);
  }
  StepPressedPart();
}
