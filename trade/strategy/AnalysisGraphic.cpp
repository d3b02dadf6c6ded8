/*
 * Paints the model's curves into a device context and turns mouse positions back into prices and
 * values. The two halves share state left by the last paint: Draw stores the plot rectangle in the
 * tip window and DrawCurves writes the pixel position of the points it draws back into the model.
 * TrackPoint looks up the cursor in those positions, so a paint has to follow a new calculation,
 * series or curve selection before tracking gives matching answers. Tracking moves the crosshair,
 * repaints the graph and fills and shows the tip; a timer ends it once the cursor has left the
 * plot.
 */
#include "trade/strategy/AnalysisGraphic.h"

#include <cstdlib>
#include <limits>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/DlgCode.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/reports/ReportConstants.h"
#include "trade/strategy/AnaList.h"
#include "trade/strategy/AnalysisGraphicScale.h"
#include "trade/strategy/AnalysisTexts.h"

namespace {

using analysis_graphic::ValueY;
constexpr COLORREF kPlotColour = RGB(255, 255, 255);
constexpr COLORREF kCrossColour = RGB(0, 0, 0);
// The texts the plot's margins are measured by: the widest value label and a price label.
constexpr const char* kWideValue = "-99999.9999";
constexpr const char* kPriceText = "99999";
// Room kept between two price labels, so that neighbouring prices never run into one another.
constexpr int kPriceLabelGap = 8;



}  // namespace

CAnalysisGraphic::CAnalysisGraphic() = default;

CAnalysisGraphic::~CAnalysisGraphic() = default;

// The graph window has to exist before the tip, which takes it as its parent. The result of the
// tip's creation is not part of the return value: TrackPoint and OnDestroy test the tip's handle
// themselves.
BOOL CAnalysisGraphic::CreateGraph(CWnd* parent, UINT id) {
  if (!Create("KvAnalysisGraphic", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(), parent, id)) return FALSE;
  m_font.CreatePointFont(kAnaFontPoints10, "");
  m_tip.Create(this);
  return TRUE;
}

// Tracking stops first, while the window that owns the timer and the tip still have their handles.
void CAnalysisGraphic::OnDestroy() {
  StopTracking();
  if (m_tip.GetSafeHwnd() != nullptr) m_tip.DestroyWindow();
  CWnd::OnDestroy();
}

LRESULT CAnalysisGraphic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Draw fills the whole client area itself, so erasing beforehand would only add flicker.
  if (message == WM_ERASEBKGND) return TRUE;
  // Every key stays with the graph (the arrows walk the cursor over the plot), Tab too.
  if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
  return CWnd::WindowProc(message, wParam, lParam);
}

void CAnalysisGraphic::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  Draw(dc, client);
}

// Draw derives the plot and its scales from the client size, so a new size makes the whole picture
// stale, not just the uncovered strip.
void CAnalysisGraphic::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  Invalidate();
}

void CAnalysisGraphic::OnSetFocus(CWnd*) { Invalidate(); }

void CAnalysisGraphic::OnKillFocus(CWnd*) { Invalidate(); }

std::string CAnalysisGraphic::ValueText(double v) const {
  return m_model != nullptr && m_model->GetSeries() != kAnaSeriesProfit ? StrFormat("%.4f", AnaSingle(v))
                                                                          : StrFormat("%.2f", AnaSingle(v));
}

// The label lists are emptied before the early return, so a graph without legs reports no labels.
// The order of drawing decides what covers what: background, zero line, value and price grid,
// curves, crosshair, and the axes last.
void CAnalysisGraphic::Draw(CDC& dc, const CRect& client) {
  dc.FillSolidRect(client, kBackColour);
  m_valueLabels.clear();
  m_priceLabels.clear();
  if (m_model == nullptr || m_model->GetLegCount() == 0 || m_model->Items().empty()) return;
  CFont* oldFont = dc.SelectObject(&m_font);
  const COLORREF oldText = dc.SetTextColor(kTextColour);
  const COLORREF oldBack = dc.SetBkColor(kBackColour);
  const CSize wide = dc.GetTextExtent(kWideValue);
  const CSize number = dc.GetTextExtent(kPriceText);
  // The left margin holds the widest value label, the top one text row, and the bottom two rows,
  // in whose lower part DrawPriceLabels puts its text.
  const CRect plot(client.left + wide.cx, client.top + number.cy, client.right - wide.cy,
                   client.bottom - 2 * number.cy);
  // TrackPoint and OnTimer test the cursor against this rectangle, and the value in the tip is
  // computed from it, so it must be the one the curves are drawn in.
  m_tip.m_plot = plot;
  if (!plot.IsRectEmpty()) {
    dc.FillSolidRect(plot, kPlotColour);
    // The same middle row as in ValueY and ValueAt; if one of the three changes, the zero line,
    // the curves and the tip's value no longer agree.
    const int y0 = plot.bottom - (plot.bottom - plot.top) / 2;
    CPen zero(PS_DOT, 1, kZeroColour);
    CPen* oldPen = dc.SelectObject(&zero);
    dc.MoveTo(plot.left, y0);
    dc.LineTo(plot.right, y0);
    // The old pen goes back before the local one is destroyed, since GDI does not delete a pen
    // that is still selected.
    dc.SelectObject(oldPen);
    const double magnitude = m_model->Magnitude(m_model->GetSeries());
    // A series of zeros has no scale: no value labels, the curves on the zero line.
    if (magnitude > 0) DrawValueLabels(dc, client, plot, y0, magnitude, wide);
    DrawPriceLabels(dc, plot, number, wide);
    DrawCurves(dc, plot, y0, magnitude);
    // StopTracking sets the crosshair to (-1, -1) for none, which the test for positive
    // coordinates filters out.
    const CPoint cross = m_tip.m_crosshair;
    if (cross.x > 0 && cross.y > 0 && plot.PtInRect(cross)) {
      CPen pen(PS_DOT, 1, kCrossColour);
      oldPen = dc.SelectObject(&pen);
      dc.MoveTo(plot.left, cross.y);
      dc.LineTo(plot.right, cross.y);
      dc.MoveTo(cross.x, plot.top);
      dc.LineTo(cross.x, plot.bottom);
      dc.SelectObject(oldPen);
    }
    CPen axes(PS_SOLID, 1, kGridColour);
    oldPen = dc.SelectObject(&axes);
    dc.MoveTo(plot.right, plot.bottom);
    dc.LineTo(plot.left, plot.bottom);
    dc.LineTo(plot.left, plot.top);
    dc.SelectObject(oldPen);
  }
  dc.SetBkColor(oldBack);
  dc.SetTextColor(oldText);
  dc.SelectObject(oldFont);
}

// Needs a magnitude above 0, as it divides by it. For a plot 200 high, text 16 high and magnitude
// 50, ValueRows gives 10 rows, so the step is 10 and a unit takes 2 pixels: labels stand 20 pixels
// apart from 50.00 at the top to -50.00 at the bottom. With an odd number of rows the outermost
// label falls short of the edge: 21 rows give 10 labels on each side, the last at 20/21 of the
// magnitude.
void CAnalysisGraphic::DrawValueLabels(CDC& dc, const CRect& client, const CRect& plot, int y0, double magnitude,
                                       CSize wide) {
  const int height = plot.bottom - plot.top;
  const int rows = analysis_graphic::ValueRows(height, wide.cy);
  if (rows <= 0) return;
  const double step = 2 * magnitude / rows;
  const double perUnit = height / (2 * magnitude);
  CPen grid(PS_DOT, 1, kGridColour);
  CPen* oldPen = dc.SelectObject(&grid);
  // Centres the text on the row y, ends it 2 pixels left of the plot and records it. The list
  // therefore starts with zero, followed by pairs of a positive value and its mirror.
  auto label = [&](const std::string& text, int y) {
    CRect band(client.left, y - wide.cy / 2, plot.left - 2, y - wide.cy / 2 + wide.cy);
    dc.DrawText(text, band, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    m_valueLabels.push_back(text);
  };
  for (int i = 0;; ++i) {
    const double v = i * step;
    const int y = static_cast<int>(y0 - v * perUnit);
    if (y < plot.top) break;
    const std::string text = ValueText(v);
    label(text, y);
    // Zero has no mirror, and Draw has already drawn its line.
    if (i == 0) continue;
    dc.MoveTo(plot.left, y);
    dc.LineTo(plot.right, y);
    // The lower half reuses the text with a minus sign in front, which is enough because v is
    // above 0 from the second round on.
    const int below = static_cast<int>(y0 + v * perUnit);
    label("-" + text, below);
    dc.MoveTo(plot.left, below);
    dc.LineTo(plot.right, below);
  }
  dc.SelectObject(oldPen);
}

// Walks price and pixel together from the first multiple of 100 in the range. The later labels are
// that price plus whole steps, not multiples of the step: from 9900 with a step of 200 they read
// 9900, 10100, 10300.
void CAnalysisGraphic::DrawPriceLabels(CDC& dc, const CRect& plot, CSize number, CSize) {
  const int points = static_cast<int>(m_model->StrategyCurve().Points().size());
  if (points == 0) return;
  const double perPoint = static_cast<double>(plot.Width()) / points;
  const double priceStep = m_model->GetPriceStep();
  const analysis_graphic::PriceLabelStep step =
      analysis_graphic::ChoosePriceLabelStep(perPoint, priceStep, number.cx + kPriceLabelGap);
  const analysis_graphic::FirstPriceLabel first =
      analysis_graphic::FirstPriceLabelOf(m_model->GetLowPrice(), perPoint, priceStep);
  CPen grid(PS_DOT, 1, kGridColour);
  CPen* oldPen = dc.SelectObject(&grid);
  int x = plot.left + first.offset;
  // A spacing that rounds to 0 pixels draws no labels at all, instead of stacking them on one
  // spot.
  for (int price = first.price; price <= m_model->GetHighPrice() && step.spacing > 0;
       price += step.step, x += step.spacing) {
    const std::string text = StrFormat("%.0f", static_cast<double>(price));
    CRect box(x - number.cx / 2, plot.bottom + number.cy / 2, x - number.cx / 2 + number.cx,
              plot.bottom + 2 * number.cy);
    dc.DrawText(text, box, DT_VCENTER);
    m_priceLabels.push_back(text);
    // At the left edge the vertical axis takes the place of the grid line.
    if (x != plot.left) {
      dc.MoveTo(x, plot.bottom);
      dc.LineTo(x, plot.top);
    }
  }
  dc.SelectObject(oldPen);
}

// Spreads the points evenly over the plot's width, with the strategy curve's point count setting
// the scale for the legs as well. A plot 500 wide with 200 points gives 2.5 pixels per point, so
// index 3 lands 8 pixels from the left edge (7.5 rounded).
void CAnalysisGraphic::DrawCurves(CDC& dc, const CRect& plot, int y0, double magnitude) {
  const int series = m_model->GetSeries();
  const int points = static_cast<int>(m_model->StrategyCurve().Points().size());
  if (points == 0) return;
  const double perPoint = static_cast<double>(plot.Width()) / points;
  auto draw = [&](CAnaGraphicLine& line) {
    CPen pen(PS_SOLID, line.GetWidth(), line.GetColour());
    CPen* oldPen = dc.SelectObject(&pen);
    bool firstPoint = true;
    for (AnaPoint& p : line.Points()) {
      const int x = static_cast<int>(p.index * perPoint + 0.5 + plot.left);
      // ValueY divides by the magnitude, so a series of zeros is put on the zero line here.
      const int y = magnitude > 0 ? ValueY(plot, p.Value(series), magnitude) : y0;
      // TrackPoint searches these positions for the nearest point. They are refreshed for the
      // shown series and the drawn curves alone, which include the reference curve.
      p.pos[static_cast<size_t>(series)] = CPoint(x, y);
      if (firstPoint) {
        dc.MoveTo(x, y);
        firstPoint = false;
      } else {
        dc.LineTo(x, y);
      }
    }
    dc.SelectObject(oldPen);
  };
  const int curve = m_model->GetCurveSelection();
  if (curve == kCurveAll || curve == kCurveStrategy) draw(m_model->StrategyCurve());
  // Legs are drawn from last to first, so where curves overlap the first leg ends up on top.
  for (int k = m_model->GetLegCount() - 1; k >= 0; --k)
    if (curve == kCurveAll || curve == k + kCurveFirstLeg) draw(m_model->GetLeg(k)->Line());
}

// Builds one "title,value,colour" text per shown curve, which the tip window splits at the commas;
// the titles therefore must not contain one. The colour is the COLORREF in decimal, so the
// strategy's red RGB(255, 0, 0) ends its line with 255. The same index is read from each curve,
// and a curve too short for it gets no line.
std::vector<std::string> CAnalysisGraphic::TipLines(int pointIndex) const {
  std::vector<std::string> lines;
  if (m_model == nullptr) return lines;
  const int series = m_model->GetSeries();
  auto line = [&](const std::string& title, const CAnaGraphicLine& curve) {
    if (pointIndex < 0 || pointIndex >= static_cast<int>(curve.Points().size())) return;
    const double v = AnaSingle(curve.Points()[static_cast<size_t>(pointIndex)].Value(series));
    lines.push_back(StrFormat("%s,%s,%d", title.c_str(), StrFormat("%.4f", v).c_str(),
                              static_cast<int>(curve.GetColour())));
  };
  auto legTitle = [](const COrder* order) {
    return StrFormat("%s-%s", AnaSideWord(order->side).c_str(), order->symbolName.c_str());
  };
  const int curve = m_model->GetCurveSelection();
  if (curve == kCurveAll || curve == kCurveStrategy) line(LoadString(kStrAnaStrategy), m_model->StrategyCurve());
  if (curve == kCurveAll) {
    // The strategy's line comes first and the legs follow in model order, unlike the drawing
    // order.
    for (int k = 0; k < m_model->GetLegCount(); ++k)
      line(legTitle(m_model->GetLeg(k)->GetOrder()), m_model->GetLeg(k)->Line());
  } else if (curve >= kCurveFirstLeg && m_model->GetLeg(curve - kCurveFirstLeg) != nullptr) {
    const COrderDraw* leg = m_model->GetLeg(curve - kCurveFirstLeg);
    line(legTitle(leg->GetOrder()), leg->Line());
  }
  return lines;
}

// While a mouse button, Shift or Ctrl is held, the crosshair and the tip stay where they are.
void CAnalysisGraphic::OnMouseMove(UINT flags, CPoint point) {
  if ((flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL)) == 0) TrackPoint(point);
  CWnd::OnMouseMove(flags, point);
}

// Stores the crosshair before testing the plot; outside it, StopTracking clears the crosshair
// again, hides the tip and asks for a repaint.
void CAnalysisGraphic::TrackPoint(CPoint point) {
  m_tip.m_crosshair = point;
  if (!m_tip.m_plot.PtInRect(point)) {
    StopTracking();
    return;
  }
  if (m_tip.GetSafeHwnd() == nullptr || m_model == nullptr) return;
  // The first point inside the plot starts the timer and takes the focus, so that the arrow keys
  // reach OnKeyDown. The timer is needed because a cursor that leaves the window sends it no
  // further mouse moves.
  if (m_tip.m_timer == 0) {
    SetFocus();
    m_tip.m_timer = SetTimer(kTrackTimer, kTrackMs);
  }
  const CAnaGraphicLine* reference = m_model->ReferenceCurve();
  if (reference == nullptr || reference->Points().empty()) return;
  const int series = m_model->GetSeries();
  // Only the horizontal distance counts. Of two points equally far away the earlier one wins, and
  // an exact hit ends the search.
  int nearest = 0;
  int best = std::numeric_limits<int>::max();
  for (size_t i = 0; i < reference->Points().size(); ++i) {
    const int distance = std::abs(reference->Points()[i].pos[static_cast<size_t>(series)].x - point.x);
    if (distance < best) {
      best = distance;
      nearest = static_cast<int>(i);
    }
    if (distance == 0) break;
  }
  Invalidate();
  // This is the value at the cursor's height, not that of a curve; the curves' values at the
  // nearest point are in the lines from TipLines.
  const double value = analysis_graphic::ValueAt(m_tip.m_plot, point.y, m_model->Magnitude(series));
  m_tip.SetContent(series, reference->Points()[static_cast<size_t>(nearest)].price, value, TipLines(nearest));
  CPoint screen = point;
  ClientToScreen(GetSafeHwnd(), &screen);
  m_tip.ShowAt(screen);
}

// May be called repeatedly: the timer is killed only if it runs, and a repaint is requested only
// if a crosshair was set.
void CAnalysisGraphic::StopTracking() {
  if (m_tip.m_timer != 0) {
    KillTimer(m_tip.m_timer);
    m_tip.m_timer = 0;
  }
  m_tip.Hide();
  if (m_tip.m_crosshair != CPoint(-1, -1)) {
    m_tip.m_crosshair = CPoint(-1, -1);
    if (GetSafeHwnd() != nullptr) Invalidate();
  }
}

// Reads the real cursor position, as no message tells that it has left. It only ends tracking;
// moving the crosshair is left to OnMouseMove.
void CAnalysisGraphic::OnTimer(UINT_PTR id) {
  if (id != kTrackTimer) {
    CWnd::OnTimer(id);
    return;
  }
  CPoint cursor;
  GetCursorPos(&cursor);
  ScreenToClient(GetSafeHwnd(), &cursor);
  if (!m_tip.m_plot.PtInRect(cursor)) StopTracking();
}

// Moves the system cursor by one pixel instead of the crosshair, so the mouse move that results
// runs through OnMouseMove and TrackPoint as a hand movement would. Other keys go to the base
// class.
void CAnalysisGraphic::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  int dx = 0;
  int dy = 0;
  if (ch == VK_LEFT) dx = -1;
  if (ch == VK_RIGHT) dx = 1;
  if (ch == VK_UP) dy = -1;
  if (ch == VK_DOWN) dy = 1;
  if (dx == 0 && dy == 0) {
    CWnd::OnKeyDown(ch, repeat, flags);
    return;
  }
  CPoint cursor;
  GetCursorPos(&cursor);
  SetCursorPos(cursor.x + dx, cursor.y + dy);
}
