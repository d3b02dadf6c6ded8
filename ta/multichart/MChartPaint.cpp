// The drawing of one cell of the multi-chart grid: background and border, the hour axis, the volume bars, the
// mark symbol's line, the cell's own price line and the caption with name, price, change and change percent.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/QuoteStatusCaption.h"
#include "config/ValueTests.h"
#include "data/SymbolUtil.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "ta/multichart/MChartData.h"
#include "ta/multichart/MChartDrawKit.h"

using namespace multichart;

namespace {

// Hours are counted in seconds of the day, the unit of the session starts and ends, so 32400
// stands for 9:00.
constexpr int kHourSeconds = 3600;
// The least room in pixels between two hour labels; DrawTimeAxis raises it to a digit's width when
// that is larger.
constexpr int kMinLabelGap = 3;
constexpr UINT kFieldFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// DT_NOPREFIX makes an ampersand in a name appear as it is; without it DrawText would swallow it
// and underline the next letter.
constexpr UINT kNameFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
// The mark symbol's part before midnight is left out over a day symbol: symbol type 13 with a second session.
constexpr int kNightMarkType = 13;


// The pen is one pixel wide because GDI gives the dotted style to thin pens alone. LineTo leaves
// out its end pixel, so callers pass an end one past the last pixel wanted. The old pen goes back
// before the local one is destroyed, as a pen must not be deleted while it is selected.
void DottedLine(CDC* dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  CPen pen(PS_DOT, 1, colour);
  CPen* old = dc->SelectObject(&pen);
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
  dc->SelectObject(old);
}

// A null key gives an empty text.
std::string FieldText(const CStockKey* key, int field) {
  std::string text;
  if (key != nullptr) key->GetFieldString(field, text, 0);
  return text;
}

// The first tick with a valid time: the anchor of a time between the first tick and a session's start.
int FirstTickTime(const CStockKey* key) {
  // The tick count is 0 for a null key, so the loop is skipped and the result is -1, which TimeToX
  // takes as "first tick unknown".
  const int n = key != nullptr ? key->GetTickCurrentIndex(kMinuteSeries) : 0;
  for (int i = 0; i < n; ++i) {
    const int t = key->GetTickField(kMinuteSeries, i, kTickFieldTime);
    if (IsValidTime(t)) return t;
  }
  return -1;
}

// Joins the ticks one pixel column at a time: per column a line to its first point and strokes up and down to
// its lowest and highest row, so a day of ticks costs strokes in proportion to the chart's width.
class ColumnLine {
 public:
  // The caller selects the pen first, then calls Start once, Add for each point from left to
  // right, and Close at the end. The object keeps the DC's pointer without owning it.
  explicit ColumnLine(CDC* dc) : m_dc(dc) {}
  void Start(CPoint p) {
    // The DC's current position is part of the state here: the first LineTo in Close leaves from
    // this point, so nothing else may move it between Start and the last Close.
    m_dc->MoveTo(p);
    m_open = false;
  }
  void Add(CPoint p) {
    // Points in column or row 0 or less are dropped and leave the open column as it was.
    if (p.x <= 0 || p.y <= 0) return;
    // A point left of the open column is dropped, so the line never runs backwards when a time
    // maps to an earlier x.
    if (m_open && p.x < m_first.x) return;
    // A further point in the same column is only folded in. Rows grow downwards, so the lowest
    // point has the largest y. Rows 50, 42, 55 and 48 in one column leave first 50, low 55, high
    // 42 and last 48.
    if (m_open && p.x == m_first.x) {
      m_low = std::max(m_low, static_cast<int>(p.y));
      m_high = std::min(m_high, static_cast<int>(p.y));
      m_last = p;
      return;
    }
    // A new column begins, so the one before has to be drawn now, before its first and last points
    // are overwritten.
    Close();
    m_first = m_last = p;
    m_low = m_high = p.y;
    m_open = true;
  }
  void Close() {
    if (!m_open) return;
    m_dc->LineTo(m_first);
    // A column with one row needs no stroke, as the LineTo above has already reached it. With rows
    // 50, 42, 55 and 48 the line comes in at 50, the stroke runs from 55 to 42, and the position
    // is then set to 48.
    if (m_low != m_last.y || m_high != m_last.y) {
      m_dc->MoveTo(m_first.x, m_low);
      m_dc->LineTo(m_first.x, m_high);
      // The next column's line has to leave from the last point in time, not from the top of the
      // stroke.
      m_dc->MoveTo(m_last);
    }
    // Clearing the flag makes a second Close harmless; nothing is drawn twice.
    m_open = false;
  }

 private:
  CDC* m_dc;
  bool m_open = false;
  // The points and rows below have a meaning only while m_open is set.
  CPoint m_first;
  CPoint m_last;
  int m_low = 0;
  int m_high = 0;
};

}  // namespace

void CMChartData::DrawBackground(CDC* dc) const {
  if (dc == nullptr || m_rects.PriceRect.IsRectEmpty()) return;
  dc->FillSolidRect(m_rects.PriceRect, Colour(m_colours, colour::kChartBack));
}

void CMChartData::DrawBorder(CDC* dc) const {
  if (dc == nullptr || m_rects.PriceRect.IsRectEmpty()) return;
  CPen pen(PS_SOLID, 1, Colour(m_colours, colour::kBorder));
  CPen* old = dc->SelectObject(&pen);
  const CRect& r = m_rects.PriceRect;
  // A rectangle's right and bottom lie one past its last pixel, hence the -1: a width of 100 from
  // 0 has its right border at 99. The fifth point repeats the first and closes the frame.
  const CPoint corners[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1},
                            {r.left, r.bottom - 1}, {r.left, r.top}};
  dc->Polyline(corners, 5);
  dc->SelectObject(old);
}

std::vector<int> CMChartData::AxisHours() const {
  std::vector<int> hours;
  for (int i = 0; i < kSessions; ++i) {
    const int start = m_sessionStart[static_cast<size_t>(i)];
    const int end = m_sessionEnd[static_cast<size_t>(i)];
    // Equal start and end mark an unused session, and a negative start one that was not set;
    // neither offers hours.
    if (start == end || start < 0) continue;
    // The start is rounded up to a whole hour: 8:45 is 31500, and (31500 + 3599) / 3600 gives 9,
    // while 9:00 itself stays 9. The end is rounded down in the loop, so an end at 13:52 still
    // offers 13.
    int first = (start + kHourSeconds - 1) / kHourSeconds;
    // Taking both times modulo a day makes 24:00 and 0:00 equal: a first session ending at 86400
    // and a second starting at 0 both give 0, so the second begins with hour 1.
    if (i == 1 && start % kSecondsPerDay == m_sessionEnd[0] % kSecondsPerDay) ++first;
    for (int h = first; h <= end / kHourSeconds; ++h) hours.push_back(h);
  }
  return hours;
}

void CMChartData::DrawTimeAxis(CDC* dc, CFont* labelFont, const CStockKey* key) const {
  const CRect& price = m_rects.PriceRect;
  const CRect& axis = m_rects.TimeAxisRect;
  if (dc == nullptr || price.IsRectEmpty()) return;
  const CSize zero = TextExtent(dc, labelFont, "0");
  // An area narrower than two digits or lower than one gets neither labels nor hour lines.
  if (price.Width() < 2 * zero.cx || price.Height() < zero.cy) return;
  const int gap = std::max(kMinLabelGap, static_cast<int>(zero.cx));
  const int firstTick = FirstTickTime(key);
  CFont* old = labelFont != nullptr ? dc->SelectObject(labelFont) : nullptr;
  // The mode and colour also fill the gaps of the dotted lines drawn in the loop, not just the
  // ground behind the labels. They stay set on the DC afterwards, so later drawing sets its own.
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(Colour(m_colours, colour::kBackground));
  dc->SetTextColor(Colour(m_colours, colour::kHourLabel));
  CPen tick(PS_SOLID, 1, Colour(m_colours, colour::kHourLabel));
  bool drawn = false;
  int lastRight = 0;
  int lastLine = -1;
  for (const int h : AxisHours()) {
    const int x = TimeToX(price.left, price.right, h * kHourSeconds, firstTick);
    const std::string label = StrFormat("%d:00", h);
    const CSize size = dc->GetTextExtent(label);
    // A label is left out when it would come too close to the last one drawn or reach the axis's
    // right end. With a last right edge of 65 and a gap of 6, a label 30 wide centred at 80 starts
    // at 65 and is skipped, while one centred at 90 starts at 75 and is drawn.
    if ((!drawn || lastRight + gap < x - size.cx / 2) && x + size.cx / 2 < axis.right) {
      CRect text(x - size.cx / 2, axis.top, x + size.cx / 2 + 1, axis.bottom);
      // A label that would begin left of the axis is cut to it, so its text starts at the axis's
      // edge, and DT_NOCLIP lets it run past the shortened rectangle.
      text.IntersectRect(text, axis);
      dc->DrawText(label, text, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOCLIP);
      CPen* before = dc->SelectObject(&tick);
      dc->MoveTo(x, price.bottom);
      dc->LineTo(x, price.bottom + size.cy / 2);
      dc->SelectObject(before);
      drawn = true;
      // This moves only for a drawn label, so a skipped hour does not push the following ones
      // away.
      lastRight = x + size.cx / 2;
    }
    // Hours without a label still get their line. It is left out next to the left border, on the
    // right border, and where the hour before fell on the same column, which can happen because
    // breaks take no width.
    if (x != price.left + 1 && x != price.right - 1 && x != lastLine)
      DottedLine(dc, x, price.top + 1, x, price.bottom, Colour(m_colours, colour::kGridLine));
    lastLine = x;
  }
  if (labelFont != nullptr) dc->SelectObject(old);
}

void CMChartData::DrawGridLine(CDC* dc, int y) const {
  if (dc == nullptr || m_rects.PriceRect.IsRectEmpty()) return;
  // The line starts one pixel inside, which keeps it off the left border.
  DottedLine(dc, m_rects.PriceRect.left + 1, y, m_rects.PriceRect.right, y, Colour(m_colours, colour::kGridLine));
}

void CMChartData::DrawVolume(CDC* dc, const CStockKey* key) const {
  const CRect& r = m_rects.VolumeRect;
  // The scale comes from UpdateVolumeScale, so that and BuildMinuteVolumes have to run before this
  // draws anything; a scale of 0 means no bars.
  if (dc == nullptr || m_volumeScale <= 0 || r.IsRectEmpty()) return;
  CPen pen(PS_SOLID, 1, Colour(m_colours, colour::kVolume));
  CPen* old = dc->SelectObject(&pen);
  const int firstTick = FirstTickTime(key);
  // Times and volumes are parallel arrays: the loop is bounded by the times alone, so both must
  // have the same length.
  for (size_t i = 0; i < m_minuteTimes.size(); ++i) {
    if (m_minuteVolumes[i] == 0) continue;
    // The same first tick as for the price line goes into the mapping, so a minute's bar stands
    // under its price when both rectangles share their left and right. Minutes in one column are
    // drawn over each other, and the tallest shows.
    const int x = TimeToX(r.left, r.right, static_cast<int>(m_minuteTimes[i]), firstTick);
    dc->MoveTo(x, VolumeToY(m_minuteVolumes[i], r.top, r.bottom));
    dc->LineTo(x, r.bottom - 1);
  }
  dc->SelectObject(old);
}

void CMChartData::DrawPriceLine(CDC* dc, const CStockKey* key, int scaleTop, bool endOfDay) const {
  const CRect& r = m_rects.PriceRect;
  if (dc == nullptr || key == nullptr || r.IsRectEmpty()) return;
  // This comes before the tests of reference and ticks, so the notice appears even for a symbol
  // without either. The fill takes the whole price area and covers what was painted there earlier.
  if (endOfDay) {
    dc->FillSolidRect(r, Colour(m_colours, colour::kBackground));
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(Colour(m_colours, colour::kEndOfDayText));
    CRect text = r;
    dc->DrawText(LoadString(kIdsEndOfDay), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    return;
  }
  const int reference = ReferencePrice(key);
  const int n = key->GetTickCurrentIndex(kMinuteSeries);
  // Rows are percentages of the reference price, so no line can be placed without a valid one.
  if (!IsValidPrice(reference) || n <= 0) return;
  DrawMinuteLine(dc, key, reference, 0, scaleTop, FirstTickTime(key), m_priceLineWidth, colour::kPriceLine);
}

void CMChartData::DrawMinuteLine(CDC* dc, const CStockKey* ticks, int reference, int from, int scaleTop,
                                 int firstTick, int width, int colourIndex) const {
  // Both lines of a cell are drawn here. The callers have already checked the DC, the ticks, the
  // reference and the rectangle; nothing is tested again.
  const CRect& r = m_rects.PriceRect;
  CPen pen(PS_SOLID, width, Colour(m_colours, colourIndex));
  CPen* old = dc->SelectObject(&pen);
  // The line starts at the first session's open on the reference price.
  ColumnLine line(dc);
  line.Start(CPoint(TimeToX(r.left, r.right, m_sessionStart[0], firstTick),
                    PriceToY(reference, reference, scaleTop, r.top, r.bottom)));
  const int n = ticks->GetTickCurrentIndex(kMinuteSeries);
  for (int i = from; i < n; ++i) {
    const int t = ticks->GetTickField(kMinuteSeries, i, kTickFieldTime);
    const int price = ticks->GetTickField(kMinuteSeries, i, kFieldLast);
    // A minute without a valid time or price leaves no gap: the line runs straight from the valid
    // minute before it to the next one.
    if (!IsValidTime(t) || !IsValidPrice(price)) continue;
    line.Add(CPoint(TimeToX(r.left, r.right, t, firstTick), PriceToY(price, reference, scaleTop, r.top, r.bottom)));
  }
  // The last column is still pending after the loop and would be missing without this call, which
  // must come while the pen is still selected.
  line.Close();
  dc->SelectObject(old);
}

void CMChartData::DrawMarkLine(CDC* dc, const CStockKey* cellKey, const CStockKey* markKey, int scaleTop) const {
  const CRect& r = m_rects.PriceRect;
  if (dc == nullptr || cellKey == nullptr || markKey == nullptr || r.IsRectEmpty()) return;
  // Whole division by a day's seconds leaves the day number, so two quote times match when they
  // fall on the same day, whatever their hour.
  if (markKey->GetField(kFieldQuoteTime) / kSecondsPerDay != cellKey->GetField(kFieldQuoteTime) / kSecondsPerDay) return;
  const int reference = ReferencePrice(markKey);
  const int n = markKey->GetTickCurrentIndex(kMinuteSeries);
  if (!IsValidPrice(reference) || n <= 0) return;
  const int from = MarkFirstIndex(cellKey, markKey);
  // The reference is the mark's own while the first tick is the cell's: the mark is drawn as its
  // own percentage change, but on the time axis of this cell.
  DrawMinuteLine(dc, markKey, reference, from, scaleTop, FirstTickTime(cellKey), m_markLineWidth, colour::kMarkLine);
}

int CMChartData::MarkFirstIndex(const CStockKey* cellKey, const CStockKey* markKey) {
  int from = 0;
  if (cellKey == nullptr || markKey == nullptr) return from;
  if (markKey->GetAttr().GetSymbolType() == kNightMarkType && markKey->GetTradeTime(1) > 0 &&
      cellKey->GetAttr().GetSymbolType() != kNightMarkType) {
    const int open = markKey->GetTradeTime(0);
    // The trade time packs the open and close as HHMMhhmm: 15000500 gives hour 15 and minute 0, so
    // the start is 54000 seconds.
    const int markStart = (open / 1000000) * 3600 + (open / 10000 % 100) * 60;
    const int n = markKey->GetTickCurrentIndex(kMinuteSeries);
    // The loop runs to the end, because the last minute at or after the open decides. Times 54000,
    // 86340, 60 and 120 set the index to 1, then 2, and it stays at 2, the first minute after
    // midnight. When every minute is that late, the result equals the count and no minute is left
    // to draw or to hit.
    for (int i = 0; i < n; ++i)
      if (markKey->GetTickField(kMinuteSeries, i, kTickFieldTime) >= markStart) from = i + 1;
  }
  return from;
}

// ---- Hit tests -------------------------------------------------------------------------------------------------

CPoint CMChartData::MinutePoint(const CStockKey* ticks, int index, int reference, int scaleTop, int firstTick) const {
  // This has to map a minute just as DrawMinuteLine does, or hits would miss the visible line. The
  // caller checks the minute's time and price first.
  const CRect& r = m_rects.PriceRect;
  return CPoint(TimeToX(r.left, r.right, ticks->GetTickField(kMinuteSeries, index, kTickFieldTime), firstTick),
                PriceToY(ticks->GetTickField(kMinuteSeries, index, kFieldLast), reference, scaleTop, r.top, r.bottom));
}

BOOL CMChartData::FindTick(const CStockKey* ticks, int from, int firstTick, int x, int& index,
                           bool lastOnTheRight) const {
  const CRect& r = m_rects.PriceRect;
  const int n = ticks != nullptr ? ticks->GetTickCurrentIndex(kMinuteSeries) : 0;
  // An index of -1 means "not found yet"; the x values below count only once their index is set.
  int first = -1, last = -1, exact = -1, before = -1, after = -1;
  int firstX = 0, lastX = 0, beforeX = 0, afterX = 0;
  for (int i = from; i < n; ++i) {
    const int t = ticks->GetTickField(kMinuteSeries, i, kTickFieldTime);
    if (!IsValidTime(t) || !IsValidPrice(ticks->GetTickField(kMinuteSeries, i, kFieldLast))) continue;
    const int px = TimeToX(r.left, r.right, t, firstTick);
    if (first < 0) first = i, firstX = px;
    last = i, lastX = px;
    // The exact and left-hand matches are overwritten as the loop goes on, so they end at the
    // latest minute, while the right-hand one keeps the first it meets.
    if (px == x) exact = i;
    if (px < x) before = i, beforeX = px;
    if (px > x && after < 0) after = i, afterX = px;
  }
  // No valid minute was found; as with every FALSE here, the caller's index is left untouched.
  if (first < 0) return FALSE;
  if (exact >= 0) {
    index = exact;
  } else if (x < firstX) {
    index = first;
  } else if (x > lastX) {
    if (!lastOnTheRight) return FALSE;
    index = last;
  } else {
    // Both neighbours exist at this point: x is not on a minute, is not left of the first and is
    // not right of the last. With x at 100 and minutes at 97 and 104, the distances are 3 and 4
    // and the left one wins; a tie also goes to the left.
    index = x - beforeX <= afterX - x ? before : after;
  }
  return TRUE;
}

BOOL CMChartData::FindTickAtX(const CStockKey* key, int x, int& index) const {
  return FindTick(key, 0, FirstTickTime(key), x, index, false);
}

BOOL CMChartData::FindMarkTickAtX(const CStockKey* cellKey, const CStockKey* lineKey, int x, int& index,
                                  bool mark) const {
  // The start index and the cell's first tick are the ones DrawMarkLine uses, so the search covers
  // the minutes that are drawn, at the same columns.
  return FindTick(lineKey, mark ? MarkFirstIndex(cellKey, lineKey) : 0, FirstTickTime(cellKey), x, index, true);
}

namespace {

// Whether the segment from a to b crosses the rectangle: its corners do not all lie on one side of the segment's
// line, and the segment's spans overlap the rectangle's.
bool SegmentCrosses(CPoint a, CPoint b, const CRect& rect) {
  // The last pixels inside the rectangle are used, in line with PtInRect, which leaves out right
  // and bottom.
  const int left = rect.left, top = rect.top, right = rect.right - 1, bottom = rect.bottom - 1;
  if (std::max(a.y, b.y) < top || std::min(a.y, b.y) > bottom) return false;
  if (std::max(a.x, b.x) < left || std::min(a.x, b.x) > right) return false;
  const CPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  int above = 0, below = 0;
  for (const CPoint& c : corners) {
    // The sign of the cross product tells on which side of the line a corner lies. For a segment
    // from (0,0) to (10,10), corner (2,4) gives 40 - 20 = 20 and corner (6,4) gives 40 - 60 = -20,
    // so the line passes between them. The wide type keeps the products from overflowing.
    const long long side = static_cast<long long>(b.x - a.x) * (c.y - a.y) - static_cast<long long>(b.y - a.y) * (c.x - a.x);
    above += side > 0 ? 1 : 0;
    below += side < 0 ? 1 : 0;
  }
  // A corner exactly on the line gives 0 and counts for neither side, so a mere touch is a
  // crossing.
  return above < 4 && below < 4;
}

}  // namespace

BOOL CMChartData::HitTestLine(const CStockKey* lineKey, const CStockKey* cellKey, int scaleTop, const CRect& hit,
                              CPoint point, bool mark) const {
  if (lineKey == nullptr || cellKey == nullptr || !m_rects.CellRect.PtInRect(point) || m_rects.PriceRect.IsRectEmpty())
    return FALSE;
  const int reference = ReferencePrice(lineKey);
  int index = -1;
  // The nearest minute to the pointer's column is taken, and only the line around that minute is
  // tested below, not the whole day.
  if (!IsValidPrice(reference) || !FindMarkTickAtX(cellKey, lineKey, point.x, index, mark)) return FALSE;
  const int firstTick = FirstTickTime(cellKey);
  const CPoint p = MinutePoint(lineKey, index, reference, scaleTop, firstTick);
  if (hit.PtInRect(p)) return TRUE;
  // The line comes to p from the minute before (from its start on the reference price for the first).
  const CRect& r = m_rects.PriceRect;
  CPoint q(TimeToX(r.left, r.right, m_sessionStart[0], firstTick), PriceToY(reference, reference, scaleTop, r.top, r.bottom));
  // The search back stops at the same first index as the drawing, so the part of a mark that is
  // left out is never hit. Without an earlier valid minute q stays at the line's start.
  for (int j = index - 1; j >= (mark ? MarkFirstIndex(cellKey, lineKey) : 0); --j) {
    if (!IsValidTime(lineKey->GetTickField(kMinuteSeries, j, kTickFieldTime)) ||
        !IsValidPrice(lineKey->GetTickField(kMinuteSeries, j, kFieldLast)))
      continue;
    q = MinutePoint(lineKey, j, reference, scaleTop, firstTick);
    break;
  }
  if (hit.PtInRect(q) || (p != q && SegmentCrosses(q, p, hit))) return TRUE;
  // The later minutes drawn in p's column make its vertical stroke.
  int low = p.y, high = p.y;
  const int n = lineKey->GetTickCurrentIndex(kMinuteSeries);
  for (int j = index + 1; j < n; ++j) {
    if (!IsValidTime(lineKey->GetTickField(kMinuteSeries, j, kTickFieldTime)) ||
        !IsValidPrice(lineKey->GetTickField(kMinuteSeries, j, kFieldLast)))
      continue;
    const CPoint next = MinutePoint(lineKey, j, reference, scaleTop, firstTick);
    // Minutes in other columns do not belong to this stroke, so the first one ends the search.
    if (next.x != p.x) break;
    low = std::max(low, static_cast<int>(next.y));
    high = std::min(high, static_cast<int>(next.y));
  }
  // A stroke of a single row is just p, which was tested above.
  return low != high && SegmentCrosses(CPoint(p.x, high), CPoint(p.x, low), hit) ? TRUE : FALSE;
}

// ---- The caption ------------------------------------------------------------------------------------------------

namespace {

struct CaptionField {
  std::string text;
  COLORREF colour = 0;
  // This is used only with opaqueBack, which PriceField sets for a price at its upper or lower
  // limit.
  COLORREF back = 0;
  bool opaqueBack = false;
  // The price's mark (an arrow or a status letter) and the change's triangle.
  char mark = 0;
  COLORREF markColour = 0;
  int triangle = 0;  // 1 up, -1 down
};

std::string DisplayName(const CStockKey* key, bool withCode) {
  const std::string& id = key->GetSymbolID();
  return GetSymbolDisplayName(id, std::string(), withCode ? TRUE : FALSE, FALSE);
}

CaptionField PriceField(const CStockKey* key, const CColorSet* colours) {
  CaptionField f;
  const int price = key->GetField(kFieldLast);
  // Without a valid price the field is just the dashes in the even colour, and it gets no mark.
  if (!IsValidPrice(price)) {
    f.text = "--";
    f.colour = Colour(colours, colour::kEven);
    return f;
  }
  f.text = FieldText(key, kFieldLast);
  const int reference = key->GetField(kFieldReference);
  // The limits are tested before the reference, so a price at its limit gets the limit colours
  // rather than the plain up or down colour.
  if (price == key->GetField(kFieldLimitUp)) {
    f.opaqueBack = true;
    f.back = Colour(colours, colour::kLimitUpBack);
    f.colour = Colour(colours, colour::kLimitUpText);
  } else if (price == key->GetField(kFieldLimitDown)) {
    f.opaqueBack = true;
    f.back = Colour(colours, colour::kLimitDownBack);
    f.colour = Colour(colours, colour::kLimitDownText);
  } else if (reference < 1 || reference == price || reference == kMissingInt) {
    f.colour = Colour(colours, colour::kEven);
  } else {
    f.colour = Colour(colours, price > reference ? colour::kUp : colour::kDown);
  }
  int markColour = 0;
  // The text's colour compares with the reference, the mark with the previous price, so the two
  // can differ: with reference 100, previous 105 and price 103, the text has the up colour beside
  // a down arrow.
  f.mark = CMChartData::PriceMark(key, &markColour);
  if (f.mark != 0) f.markColour = Colour(colours, markColour);
  return f;
}

CaptionField ChangeField(const CStockKey* key, const CColorSet* colours) {
  CaptionField f;
  const int change = key->GetField(kFieldChange);
  f.text = FieldText(key, kFieldChange);
  if (change == kMissingInt || change == 0) {
    f.colour = Colour(colours, colour::kEven);
    if (change == kMissingInt) f.text = "--";
  } else {
    f.colour = Colour(colours, change > 0 ? colour::kUp : colour::kDown);
    f.triangle = change > 0 ? 1 : -1;
    // The triangle tells the sign; the text keeps only the amount.
    if (!f.text.empty() && (f.text[0] == '+' || f.text[0] == '-')) f.text.erase(0, 1);
  }
  return f;
}

CaptionField RatioField(const CStockKey* key, const CColorSet* colours) {
  CaptionField f;
  f.text = FieldText(key, kFieldChangeRatio);
  if (key->GetField(kFieldChangeRatio) == kMissingInt || f.text.empty()) f.text = "--";
  f.colour = GetChangeColor(key, colours);
  return f;
}

// Without a font size the triangle takes 20; both users then cap it at the height of a digit.
int TriangleSize(const MChartFonts& fonts) { return fonts.size > 0 ? fonts.size + 2 : 20; }

// The alert icon's square: as high as the name's text less one.
int AlertIconSide(CDC* dc, const MChartFonts& fonts) {
  // One full-width character serves as the sample for the text's height.
  return fonts.text != nullptr ? TextExtent(dc, fonts.text, "國").cy - 1 : kAlertIconSide;
}

// The width a field takes on its line: its text + 8, and its mark's or triangle's width + 2.
int FieldWidth(CDC* dc, CFont* digit, const CaptionField& f, const MChartFonts& fonts) {
  // The sum must follow DrawField's steps, since the caption layout is chosen by it. A mark counts
  // as wide as "s" whatever it is, so the width does not jump when an arrow replaces a letter. A
  // text of 40 with a mark of 6 takes 40 + 8 + 6 + 2 = 56.
  int width = TextExtent(dc, digit, f.text).cx + kCaptionItemGap;
  if (f.mark != 0) width += TextExtent(dc, digit, "s").cx + kMarkGap;
  if (f.triangle != 0) width += std::min(TriangleSize(fonts), TextExtent(dc, digit, "0").cy) + kMarkGap;
  return width;
}

// Draws the field at x when it fits before the line's right end; the width it takes either way.
int DrawField(CDC* dc, CFont* digit, const CaptionField& f, const MChartFonts& fonts, int x, const CRect& line,
              bool opaque, COLORREF lineBack) {
  const int width = FieldWidth(dc, digit, f, fonts);
  // The trailing gap need not fit. At x 60 with a width of 56 the field ends at 108, so on a line
  // ending at 105 nothing is drawn. The width is returned all the same, so later fields do not
  // slide into the empty place.
  if (x + width - kCaptionItemGap > line.right) return width;
  CFont* old = digit != nullptr ? dc->SelectObject(digit) : nullptr;
  int left = x;
  if (f.triangle != 0) {
    const int size = std::min(TriangleSize(fonts), static_cast<int>(dc->GetTextExtent("0").cy));
    const int top = line.top + (line.Height() - size) / 2;
    CDrawFunc::DrawTriangle(dc, CRect(left, top, left + size, top + size), f.triangle > 0 ? TRUE : FALSE, f.colour);
    left += size + kMarkGap;
  }
  const CSize text = dc->GetTextExtent(f.text);
  CRect rect(left, line.top, left + text.cx + 1, line.bottom);
  // A limit price's own background wins over the line's, whether or not the line is drawn opaque.
  if (f.opaqueBack) {
    dc->FillSolidRect(rect, f.back);
  } else if (opaque) {
    dc->FillSolidRect(rect, lineBack);
  }
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(f.colour);
  dc->DrawText(f.text, rect, kFieldFormat);
  if (f.mark != 0) {
    const int markWidth = dc->GetTextExtent("s").cx;
    CRect mark(rect.right + kMarkGap, line.top, rect.right + kMarkGap + markWidth, line.bottom);
    dc->SetTextColor(f.markColour);
    // The even mark and the arrows are drawn as shapes; any other mark is written as its letter.
    if (f.mark == '=') {
      CDrawFunc::DrawEven(dc, mark, f.markColour);
    } else if (f.mark == '^' || f.mark == 'v') {
      CDrawFunc::DrawArrow(dc, mark, f.mark == '^' ? TRUE : FALSE, f.markColour);
    } else {
      dc->DrawText(std::string(1, f.mark), mark, kFieldFormat);
    }
  }
  if (digit != nullptr) dc->SelectObject(old);
  return width;
}

}  // namespace

char CMChartData::PriceMark(const CStockKey* key, int* colourIndex) {
  const int price = key != nullptr ? key->GetField(kFieldLast) : kMissingInt;
  if (!IsValidPrice(price)) return 0;
  // The exchange's state during trading time first, then a status letter, else how the price moved from the one
  // before.
  const int status = key->GetField(kFieldStatus);
  const int previous = key->GetField(kFieldPreviousPrice);
  const int exchange = key->GetAttr().GetExchID();
  const int authority = key->GetField(kFieldExchAuth);
  const bool trading = CExchAuthUtil::IsInTradingTime(key->GetTradeTime(0)) != FALSE;
  const bool simMatch = IsSimMatchQuote(key) != FALSE;
  // The colour index is written only together with a mark. When the result is 0 it keeps its old
  // value, so callers look at the mark first.
  const auto mark = [colourIndex](char c, int colour) {
    if (colourIndex != nullptr) *colourIndex = colour;
    return c;
  };
  if (trading && CExchAuthUtil::IsEOD(exchange, authority)) return mark('e', colour::kEndOfDayMark);
  if (trading && CExchAuthUtil::IsDelay(exchange)) return mark('d', colour::kDelayMark);
  if (trading && CExchAuthUtil::IsTWClose(exchange, authority)) return mark('c', colour::kClosedMark);
  if (status == '1') return mark('s', colour::kEven);
  if (status == '2') return mark('!', colour::kHaltedMark);
  // A simulated match gives '*' unless the status is '9', which falls through to '#'. Status '5'
  // gives '#' only without a simulated match, so the order of these two tests matters.
  if (status == '4' || (simMatch && status != '9')) return mark('*', colour::kSimMatchMark);
  if (status == '5' || simMatch) return mark('#', colour::kSimMatchMark);
  // Without a previous price there is nothing to compare, and the price stands without a mark.
  if (previous == 0 || previous == kMissingInt) return 0;
  if (previous < price) return mark('^', colour::kUp);
  return previous == price ? mark('=', colour::kEven) : mark('v', colour::kDown);
}

CRect CMChartData::NameExtent(CDC* dc, const CStockKey* key, const MChartFonts& fonts) const {
  const CRect& caption = m_rects.CaptionRect;
  if (key == nullptr || caption.IsRectEmpty()) return CRect();
  const CSize size = TextExtent(dc, fonts.largerText != nullptr ? fonts.largerText : fonts.text,
                            DisplayName(key, fonts.showSymbolID));
  // The 2 pixels are the indent at which DrawCaption starts the name, and the extent ends at the
  // caption's edge.
  return CRect(caption.left, caption.top, std::min(caption.left + 2 + static_cast<int>(size.cx),
                                                   static_cast<int>(caption.right)), caption.bottom);
}

int CMChartData::MeasureCaption(CDC* dc, const CStockKey* key, const MChartFonts& fonts) {
  if (key == nullptr) return m_captionLayout = 0;
  // The alert icon's place after the name counts with the name, so a price never loses its room to it.
  const int name = TextExtent(dc, fonts.text, DisplayName(key, fonts.showSymbolID)).cx +
                   (fonts.alertPlace ? AlertIconSide(dc, fonts) + kCaptionItemGap : 0);
  // FieldWidth includes the gap after a field, which is taken off here so that the gaps are
  // counted in the tests below.
  const int price = FieldWidth(dc, fonts.digit, PriceField(key, m_colours), fonts) - kCaptionItemGap;
  const int change = FieldWidth(dc, fonts.digit, ChangeField(key, m_colours), fonts) - kCaptionItemGap +
                     TextExtent(dc, fonts.digit, RatioField(key, m_colours).text).cx + 16;
  const int width = m_rects.CaptionRect.Width();
  // With name 60, price 50 and change part 90, one line needs 60 + 50 + 90 + 32 = 232. Below 60 +
  // 50 + 8 = 118 not even the price fits beside the name and it moves down (2); in between only
  // the change fields do (1). DrawCaption reads the stored result, so this has to run before it.
  if (width >= name + price + change + 32)
    m_captionLayout = 0;
  else if (width < name + price + kCaptionItemGap)
    m_captionLayout = 2;
  else
    m_captionLayout = 1;
  return m_captionLayout;
}

void CMChartData::DrawCaption(CDC* dc, const CStockKey* key, const MChartFonts& fonts, int maxCaptionLayout,
                              bool opaqueSecondLine) {
  const CRect& caption = m_rects.CaptionRect;
  if (dc == nullptr || key == nullptr || caption.IsRectEmpty()) return;
  (void)maxCaptionLayout;
  dc->SetBkColor(Colour(m_colours, colour::kBackground));
  dc->SetTextColor(Colour(m_colours, colour::kCaptionText));
  // The status icon: the caption and colours the status codes select, in the text face two sizes smaller.
  std::string statusCaption;
  COLORREF statusText = 0, statusFill = 0;
  if (m_rects.HasStatusIcon && !m_rects.StatusIconRect.IsRectEmpty() &&
      GetQuoteStatusCaptionColors(static_cast<char>(key->GetField(kFieldStatus)),
                                  static_cast<char>(key->GetField(kFieldPhase)), statusCaption, statusText,
                                  statusFill, m_colours)) {
    CDrawFunc::DrawContinuousTradeICON(dc, m_rects.StatusIconRect, statusCaption, statusText, statusFill,
                                       fonts.status);
  }
  // The name, in the symbol's colour, its background by the trading state.
  const std::string name = DisplayName(key, fonts.showSymbolID);
  COLORREF nameColour = GetSymbolColor(key->GetSymbolID(), m_colours);
  CRect nameRect(caption.left + 2, caption.top, caption.right, caption.bottom + 1);
  const CSize nameSize = TextExtent(dc, fonts.text, name);
  const int status = key->GetField(kFieldStatus);
  if (status == kStatusDelayedOpen || status == kStatusHalted || status == kStatusTrial) {
    const int back = status == kStatusDelayedOpen ? colour::kDelayedOpenBack
                     : status == kStatusHalted    ? colour::kHaltedBack
                                                  : colour::kTrialBack;
    dc->FillSolidRect(CRect(nameRect.left, nameRect.top, nameRect.left + nameSize.cx, nameRect.bottom - 1),
                      Colour(m_colours, back));
    // A name in the same colour as its new background would vanish, so it takes the symbol's text
    // colour instead; the trial status keeps the name's colour.
    if (status != kStatusTrial && nameColour == Colour(m_colours, back))
      nameColour = GetSymbolTextColor(key->GetSymbolID(), m_colours);
  }
  CFont* old = fonts.text != nullptr ? dc->SelectObject(fonts.text) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(nameColour);
  dc->DrawText(name, nameRect, kNameFormat);
  if (fonts.text != nullptr) dc->SelectObject(old);
  if (m_hover) {
    CPen pen(PS_SOLID, 1, nameColour);
    CPen* oldPen = dc->SelectObject(&pen);
    // The underline is as long as the name but ends at the caption's edge when the name is cut
    // short.
    const int x2 = std::min(nameRect.left + static_cast<int>(nameSize.cx), static_cast<int>(caption.right));
    dc->MoveTo(nameRect.left, caption.bottom - 1);
    dc->LineTo(x2, caption.bottom - 1);
    dc->SelectObject(oldPen);
  }
  int x = nameRect.left + nameSize.cx + kCaptionItemGap;
  // The alert icon's place: a square as high as the name's text less one, centred on the line.
  m_alertMark = SymbolAlertMark();
  if (fonts.alertPlace) {
    const int side = AlertIconSide(dc, fonts);
    const int top = caption.top + (caption.Height() - side) / 2;
    const CRect square(x, top, x + side, top + side);
    // Without room for the square the mark stays empty, x does not move, and the price takes the
    // place.
    if (side > 0 && square.right < m_rects.PriceRect.right) {
      m_alertMark.symbol = key->GetSymbolID();
      m_alertMark.icon = square;
      x += side + kCaptionItemGap;
    }
  }
  const CaptionField fields[] = {PriceField(key, m_colours), ChangeField(key, m_colours), RatioField(key, m_colours)};
  // Layout 1 starts the second line with the change, layout 2 with the price.
  const int secondFrom = m_captionLayout == 1 ? 1 : m_captionLayout == 2 ? 0 : 3;
  const CRect first(caption.left, caption.top, caption.right, caption.bottom);
  CRect second = m_rects.Caption2Rect;
  int x2 = second.left + 2;
  for (int i = 0; i < 3; ++i) {
    if (i < secondFrom) {
      x += DrawField(dc, fonts.digit, fields[i], fonts, x, first, false, 0);
    } else if (!second.IsRectEmpty()) {
      // With an empty second rectangle these fields are not drawn at all. The opaque background
      // wipes the old text, which may have been wider.
      x2 += DrawField(dc, fonts.digit, fields[i], fonts, x2, second, opaqueSecondLine,
                      Colour(m_colours, colour::kChartBack));
    }
  }
  dc->SetTextColor(Colour(m_colours, colour::kCaptionText));
}

void CMChartData::DrawListText(CDC* dc, const std::string& text, CFont* textFont) const {
  const CRect& caption = m_rects.CaptionRect;
  if (dc == nullptr || caption.IsRectEmpty() || text.empty()) return;
  // The rectangle and format are those of the name in DrawCaption, so list entries line up with
  // the names of other cells.
  CRect rect(caption.left + 2, caption.top, caption.right, caption.bottom + 1);
  CFont* old = textFont != nullptr ? dc->SelectObject(textFont) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(Colour(m_colours, colour::kCaptionText));
  dc->DrawText(text, rect, kNameFormat);
  if (textFont != nullptr) dc->SelectObject(old);
}
