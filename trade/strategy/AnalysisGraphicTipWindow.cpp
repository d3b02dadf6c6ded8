/*
 * Shows a small topmost popup beside the cursor with the price, the value at the cursor and one
 * coloured line per curve. The owner calls Create once, then SetContent before ShowAt for each
 * position, since ShowAt sizes the window by the number of lines stored. MeasureSize and Draw must
 * agree on line height and margins. The popup must not get in the way of the graph, so it hides
 * when the mouse moves over it and hands clicks on to the window below.
 */
#include "trade/strategy/AnalysisGraphicTipWindow.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ext/base/RcFile.h"
#include "ext/base/Tokenizer.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowFromPoint.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/strategy/AnalysisGraphicScale.h"
#include "trade/strategy/AnalysisTexts.h"

namespace {

constexpr COLORREF kTipBack = RGB(225, 245, 255);
constexpr COLORREF kTipText = RGB(0, 21, 110);
constexpr int kOuterFrameColour = 21;  // the kit's dark shadow
constexpr int kInnerFrameColour = 16;  // the kit's shadow
// The widest tip line the window is measured for.
constexpr const char* kWidestLine = "國國-國國國國國國國國國國 -99999.9999";

}  // namespace

CAnalysisGraphicTipWindow::CAnalysisGraphicTipWindow() = default;

CAnalysisGraphicTipWindow::~CAnalysisGraphicTipWindow() = default;

// The window starts hidden and without a size; ShowAt gives it both place and visibility. The
// texts and fonts are loaded once here, because the tip is redrawn at nearly each mouse move.
BOOL CAnalysisGraphicTipWindow::Create(CWnd* parent) {
  if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "KvAnalysisTip", "", WS_POPUP, CRect(), parent, 0)) return FALSE;
  // Relies on the six series names having consecutive string ids in the order of the series
  // numbers.
  for (int s = 0; s < 6; ++s) m_seriesNames[s] = LoadString(kStrAnaSeriesFirst + static_cast<UINT>(s));
  m_valueLabel = LoadString(kStrAnaValueLabel);
  m_priceLabel = LoadString(kStrAnaPriceLabel);
  m_greeksCaption = LoadString(kStrAnaGreeksCaption);
  m_regular.CreatePointFont(kAnaFontPoints10, "");
  // The bold font is the regular one with another weight, so both share face and nominal height.
  LOGFONT bold{};
  m_regular.GetLogFont(&bold);
  bold.lfWeight = FW_BOLD;
  m_bold.CreateFontIndirect(&bold);
  return TRUE;
}

// Only stores the content; the repaint comes from ShowAt.
void CAnalysisGraphicTipWindow::SetContent(int series, int price, double value, std::vector<std::string> lines) {
  m_series = series;
  m_price = price;
  m_value = value;
  m_lines = std::move(lines);
}

// Uses a memory DC because it runs outside painting. The width is fixed by the widest line, so the
// tip keeps it while values change. The 6 extra pixels are 3 of frame and margin on each side; the
// 7 are 2 above, 2 below and 3 around the separator. The 3 extra rows are price, value and series
// name: two curves with text 16 high give 5 * 16 + 7 = 87.
CSize CAnalysisGraphicTipWindow::MeasureSize() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = dc.SelectObject(&m_bold);
  const CSize text = dc.GetTextExtent(kWidestLine);
  dc.SelectObject(old);
  return CSize(text.cx + 6, (static_cast<int>(m_lines.size()) + 3) * text.cy + 7);
}

void CAnalysisGraphicTipWindow::ShowAt(CPoint screenPoint) {
  if (GetSafeHwnd() == nullptr) return;
  const CSize size = MeasureSize();
  // A tiny area around the point stands in when no monitor's work area contains it.
  CRect work(screenPoint.x - 1, screenPoint.y - 1, screenPoint.x + 1, screenPoint.y + 1);
  for (const CRect& area : EnumDisplayMonitorWorkAreas())
    if (area.PtInRect(screenPoint)) work = area;
  const CRect r = analysis_graphic::PlaceTip(screenPoint, size, work);
  MoveWindow(r, FALSE);
  // The content may have changed although the size has not, so the whole window is repainted.
  Invalidate();
  // Showing without activation leaves the keyboard focus with the graph, whose arrow keys move the
  // cursor.
  ShowWindow(SW_SHOWNOACTIVATE);
}

void CAnalysisGraphicTipWindow::Hide() {
  if (GetSafeHwnd() != nullptr && IsWindowVisible()) ShowWindow(SW_HIDE);
}

void CAnalysisGraphicTipWindow::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  Draw(dc, client);
}

// One row rectangle moves down the window: price, value, series name, then the lines. The heading
// is bold and the lines regular, but all rows use the bold font's height, the one MeasureSize
// counted with.
void CAnalysisGraphicTipWindow::Draw(CDC& dc, const CRect& client) {
  dc.FillSolidRect(client, kTipBack);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc.SetTextColor(kTipText);
  CRect frame = client;
  dc.Draw3dRect(frame, GetSysColor(kOuterFrameColour), GetSysColor(kOuterFrameColour));
  frame.DeflateRect(1, 1);
  dc.Draw3dRect(frame, GetSysColor(kInnerFrameColour), GetSysColor(kInnerFrameColour));
  CRect box = frame;
  box.DeflateRect(2, 1);
  CFont* oldFont = dc.SelectObject(&m_bold);
  const int lineHeight = dc.GetTextExtent("國").cy;
  CRect row(box.left, box.top, box.right, box.top + lineHeight);
  dc.DrawText(m_priceLabel, row, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  dc.DrawText(StrFormat("%d", m_price), row, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  row.OffsetRect(0, lineHeight);
  dc.DrawText(m_valueLabel, row, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  // Going through float limits the value to single precision before it is formatted.
  dc.DrawText(StrFormat("%.4f", static_cast<double>(static_cast<float>(m_value))), row,
              DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  // The separator lies inside the 3 pixels by which the next row is moved down in addition to its
  // height.
  const int separator = row.bottom + 2;
  CPen pen(PS_SOLID, 1, GetSysColor(kInnerFrameColour));
  CPen* oldPen = dc.SelectObject(&pen);
  dc.MoveTo(box.left, separator);
  dc.LineTo(box.right, separator);
  dc.SelectObject(oldPen);
  row.OffsetRect(0, lineHeight + 3);
  // Keeps the index inside the six loaded names whatever SetContent was given.
  const int series = std::clamp(m_series, 0, 5);
  dc.DrawText(series == 0 ? m_seriesNames[0] : m_greeksCaption + m_seriesNames[series], row,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  dc.SelectObject(&m_regular);
  for (const std::string& line : m_lines) {
    row.OffsetRect(0, lineHeight);
    // Splits the text built by CAnalysisGraphic::TipLines; the three parts must be taken in the
    // order title, value, colour.
    Tokenizer parts(line.data(), line.data() + line.size(), Delimiters(","));
    const std::string title = parts.Take();
    const std::string value = parts.Take();
    const std::string colour = parts.Take();
    dc.SetTextColor(static_cast<COLORREF>(std::strtoul(colour.c_str(), nullptr, 10)));
    dc.DrawText(title, row, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    dc.DrawText(value, row, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  }
  dc.SelectObject(oldFont);
  dc.SetTextColor(oldText);
  dc.SetBkMode(oldMode);
}

// A cursor that reaches the tip makes it vanish, so the next mouse moves go to the graph below
// again.
void CAnalysisGraphicTipWindow::OnMouseMove(UINT, CPoint) { Hide(); }

void CAnalysisGraphicTipWindow::OnLButtonDown(UINT flags, CPoint point) { PassClick(WM_LBUTTONDOWN, flags, point); }

void CAnalysisGraphicTipWindow::OnRButtonDown(UINT flags, CPoint point) { PassClick(WM_RBUTTONDOWN, flags, point); }

LRESULT CAnalysisGraphicTipWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return TRUE;
  // The middle button has no handler of its own here, so its position is unpacked by hand; the
  // casts to short keep negative coordinates negative.
  if (message == WM_MBUTTONDOWN) {
    PassClick(message, static_cast<UINT>(wParam), CPoint(static_cast<short>(LOWORD(lParam)),
                                                          static_cast<short>(HIWORD(lParam))));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// The click the tip hides under goes to the window under the point, as if the tip had not been there: asked
// where it was hit, told it is activated with the tip's top-level window, then the button in its own client
// coordinates. A point on the tip itself (or where no window of the program is) ends with the tip hidden.
void CAnalysisGraphicTipWindow::PassClick(UINT message, UINT flags, CPoint point) {
  CPoint screen = point;
  ClientToScreen(GetSafeHwnd(), &screen);
  // Must come before WindowFromPoint, which would otherwise find the tip itself.
  Hide();
  const HWND target = WindowFromPoint(screen);
  if (target == nullptr || target == GetSafeHwnd()) return;
  // Climbs the target's parents, so a child window of the tip counts as the tip too.
  for (CWnd* up = CWnd::FromHandle(target); up != nullptr; up = up->GetParent())
    if (up == this) return;
  // Ends at the outermost parent, the window the activation message names.
  CWnd* top = GetParent();
  while (top != nullptr && top->GetParent() != nullptr) top = top->GetParent();
  const LRESULT hit = ::SendMessage(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  ::SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top != nullptr ? top->GetSafeHwnd() : nullptr),
                MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
  // Handling the activation may have destroyed the target.
  if (!::IsWindow(target)) return;
  CPoint client = screen;
  ScreenToClient(target, &client);
  ::SendMessage(target, message, flags, MAKELPARAM(client.x, client.y));
}
