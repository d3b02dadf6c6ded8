#include "trade/quicktrade/QTKvtReportCtrl4.h"

#include <algorithm>
#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KvtReportCol.h"
#include "platform/core/Time.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "trade/quicktrade/QTKvtRepPaintMgr4.h"
#include "trade/quicktrade/QTPriceWnd4.h"

namespace {
// Where the control's own move after losing the focus points: no cell is there.
constexpr int kNoPoint = -1;
}  // namespace

BOOL CQTKvtReportCtrl4::CreateLadder(CWnd* parent) {
  if (!Create(WS_TABSTOP, CRect(), parent, kControlId)) return FALSE;
  // The ladder redraws its few dozen cells at every quote: their texts keep their shapes between pictures.
  SetPlainCells(TRUE);
  // The scroll bar is drawn with every picture of the ladder: in flat fills, it draws without waiting.
  SetPlainScrollBar(TRUE);
  auto paint = std::make_unique<CQTKvtRepPaintMgr4>();
  m_paint = paint.get();
  SetPaintManager(std::move(paint));
  for (int column = 0; column < kColumns; ++column) {
    auto descriptor = std::make_unique<CKvtReportCol>(column, LoadString(kTitleIds[column]), kDefaultWidths[column],
                                                      -1, FALSE, TRUE);
    descriptor->SetResizable(FALSE);
    descriptor->SetAllowDrag(FALSE);
    // The price and the cancel marks stand in the middle of their cells; the quantities to the right.
    const bool centred = column == 5 || column == 0 || column == 2 || column == 8 || column == 10;
    descriptor->SetAlignment(centred ? DT_CENTER : DT_RIGHT);
    AddColumn(std::move(descriptor));
  }
  // The pressed cells are let go by this timer's ticks.
  if (!m_clickTimer.Start(GetSafeHwnd(), WM_QTLADDER_CLICK_TIMER, kClickTimerMs)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTKvtReportCtrl4::CreateLadder the click timer cannot start");
    return FALSE;
  }
  return TRUE;
}

void CQTKvtReportCtrl4::MarkPressed(int row, int column) {
  if (row < 0 || column < 0 || IsPressed(row, column)) return;
  m_pressed.push_back({row, column, GetTickCount()});
  RedrawMarks();
}

bool CQTKvtReportCtrl4::IsPressed(int row, int column) const {
  for (const PressedCell& cell : m_pressed)
    if (cell.row == row && cell.column == column) return true;
  return false;
}

BOOL CQTKvtReportCtrl4::ExpirePressed(DWORD now) {
  const std::size_t before = m_pressed.size();
  m_pressed.erase(std::remove_if(m_pressed.begin(), m_pressed.end(),
                                 [now](const PressedCell& cell) { return now - cell.tick > kPressedMs; }),
                  m_pressed.end());
  if (m_pressed.size() == before) return FALSE;
  RedrawMarks();
  return TRUE;
}

void CQTKvtReportCtrl4::ClearPressed() {
  // The rows went: no mark stays on a row that is gone.
  m_hover.clear();
  if (m_pressed.empty()) return;
  m_pressed.clear();
  RedrawMarks();
}

void CQTKvtReportCtrl4::OnDestroy() {
  m_clickTimer.Stop();
  m_pressed.clear();
  m_hover.clear();
  m_priced = nullptr;
  CKvtReportCtrl::OnDestroy();
}

void CQTKvtReportCtrl4::OnSetFocus(CWnd* oldWnd) {
  CKvtReportCtrl::OnSetFocus(oldWnd);
  if (CWnd* ladder = GetParent()) ladder->Invalidate();
}

void CQTKvtReportCtrl4::OnKillFocus(CWnd* newWnd) {
  CKvtReportCtrl::OnKillFocus(newWnd);
  PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(kNoPoint, kNoPoint));
  if (CWnd* ladder = GetParent()) ladder->Invalidate();
}

LRESULT CQTKvtReportCtrl4::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QTLADDER_CLICK_TIMER) {
    // A tick queued behind another finds nothing more to let go: the extra ones cost nothing.
    ExpirePressed(GetTickCount());
    return 0;
  }
  // A move the rows' view did not see (the control's own at (-1, -1) after losing the focus, or one over the
  // control outside the rows): the marks follow it as any move's, and with no cell under it they go.
  if (message == WM_MOUSEMOVE) OnRowsMouseMove(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
  return CKvtReportCtrl::WindowProc(message, wParam, lParam);
}

void CQTKvtReportCtrl4::GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const {
  if (m_filler) m_filler(row);
  CKvtReportCtrl::GetItemMetrics(row, column, metrics);
  if (metrics == nullptr || column == nullptr) return;
  if (!m_pressed.empty() && IsPressed(row, column->GetItemIndex())) {
    metrics->background = kPressedGround;
  } else if (!m_hover.empty() && IsHovered(row, column->GetItemIndex())) {
    metrics->background = kHoverGround;
  }
}

void CQTKvtReportCtrl4::SetCentreMode(int centre, bool marketRows) {
  m_centre = centre;
  m_marketRows = marketRows;
  PinEdgeRows();
}

void CQTKvtReportCtrl4::PinEdgeRows() {
  const int count = GetRowCount();
  m_pinTop.clear();
  m_pinBottom.clear();
  // Rows that all fit need nothing kept.
  if (m_centre != 0 && count > m_visibleRows) {
    m_pinTop = m_marketRows ? std::vector<int>{0, 1} : std::vector<int>{0};
    m_pinBottom = m_marketRows ? std::vector<int>{count - 3, count - 2, count - 1} : std::vector<int>{count - 2, count - 1};
  }
  SetPinnedRows(m_pinTop, m_pinBottom);
}

void CQTKvtReportCtrl4::SetSpread(int on, int count, int step) {
  m_spreadOn = on;
  m_spreadCount = count;
  m_spreadStep = step;
}

bool CQTKvtReportCtrl4::IsRowShown(int row) const {
  if (row < 0 || row >= GetRowCount()) return false;
  for (const auto* pins : {&m_pinTop, &m_pinBottom})
    if (std::find(pins->begin(), pins->end(), row) != pins->end()) return true;
  const int top = GetTopRowIndex();
  return row >= top && row < top + m_visibleRows && GetDrawnRow(row) == row;
}

void CQTKvtReportCtrl4::HoverAt(int row, int column) {
  std::vector<std::pair<int, int>> cells;
  const auto priced = [this](int r) { return m_priced && m_priced(r); };
  const bool mitColumn = column == 0 || column == 1 || column == 9 || column == 10;
  if (row >= 0 && column >= 0 && m_spreadOn != 0 && !mitColumn) {
    // The spread's cells as a click there would order them: down the ladder from the buy side, up from the sell.
    const int step = column <= CQTPriceWnd4::kBidVolume ? m_spreadStep : -m_spreadStep;
    for (int i = 0, r = row; i < m_spreadCount && step != 0; ++i, r += step) {
      if (!IsRowShown(r)) break;
      if (!priced(r)) {
        if (i == 0) break;
        continue;
      }
      cells.emplace_back(r, column);
    }
  } else if (row >= 0 && column >= 0 && priced(row)) {
    cells.emplace_back(row, column);
  }
  if (cells == m_hover) return;
  m_hover = std::move(cells);
  RedrawMarks();
}

void CQTKvtReportCtrl4::ClearHover() {
  if (m_hover.empty()) return;
  m_hover.clear();
  RedrawMarks();
}

bool CQTKvtReportCtrl4::IsHovered(int row, int column) const {
  return std::find(m_hover.begin(), m_hover.end(), std::make_pair(row, column)) != m_hover.end();
}

void CQTKvtReportCtrl4::RedrawMarks() {
  // The cells' grounds changed, nothing of the look: the rows in view are drawn again, no other row is asked.
  RedrawView();
}

void CQTKvtReportCtrl4::OnRowsMouseMove(const CPoint& point) {
  m_mouseIn = true;
  m_mouse = point;
  const int row = HitTestRow(point);
  const CReportColumn* column = GetColumn(HitTestColumn(point));
  HoverAt(row, column != nullptr ? column->GetItemIndex() : -1);
}

void CQTKvtReportCtrl4::OnRowsMouseLeave() {
  m_mouseIn = false;
  ClearHover();
}

void CQTKvtReportCtrl4::HoverAgain() {
  if (m_mouseIn) OnRowsMouseMove(m_mouse);
}

BOOL CQTKvtReportCtrl4::OnRowsMouseWheel(int /*delta*/, int lines, const CPoint& point) {
  // Until enabled the wheel does nothing, not even the rows' own scroll.
  if (m_wheelEnabled == 0 || lines == 0) return TRUE;
  CWnd* parent = GetParent();
  // Centre mode ends first; the rows then move from where leaving it put them.
  if (m_centre != 0 && parent != nullptr) parent->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdCentre, 0);
  const int limit = std::max(GetRowCount() - m_visibleRows, 0);
  SetTopRow(std::clamp(GetTopRowIndex() - lines, 0, limit));
  OnRowsMouseMove(point);
  if (parent != nullptr) parent->PostMessage(WM_QTLADDER_REFRESH, 0, 0);
  return TRUE;
}

void CQTKvtReportCtrl4::OnRowsScrolled(int fromTop, int topRow) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  if (m_centre != 0) {
    // Leaving centre mode lays the rows out again around the last price: the user's scroll moves from there.
    parent->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdCentre, 0);
    const int limit = std::max(GetRowCount() - m_visibleRows, 0);
    SetTopRow(std::clamp(GetTopRowIndex() + topRow - fromTop, 0, limit));
  }
  HoverAgain();
  parent->PostMessage(WM_QTLADDER_REFRESH, 0, 0);
}

std::vector<int> CQTKvtReportCtrl4::FitWidths(const std::vector<int>& defaults, int priceIndex, int width) {
  std::vector<int> widths = defaults;
  const int visible = static_cast<int>(defaults.size());
  int sum = 0;
  for (int w : defaults) sum += w;
  if (visible == 0 || sum == width) return widths;
  int share = 0;
  int rest = 0;
  if (sum < width) {
    share = (width - sum) / visible;
    rest = (width - sum) % visible;
  } else {
    // Narrower than the defaults: every column gives up the same, the price column what is left over.
    share = (width - visible - sum + 1) / visible;
    rest = width - share * visible - sum;
  }
  for (int& w : widths) w += share;
  if (priceIndex >= 0 && priceIndex < visible) widths[static_cast<std::size_t>(priceIndex)] += rest;
  return widths;
}

int CQTKvtReportCtrl4::RowsThatFit(int height, int lineHeight) {
  if (lineHeight <= 0) return 1;
  const int rows = height / lineHeight;
  return rows > 0 ? rows : 1;
}

void CQTKvtReportCtrl4::StretchRows() {
  if (m_paint == nullptr || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int body = client.Height() - GetHeaderHeight();
  m_visibleRows = RowsThatFit(body, kLineHeight);
  // The height the whole rows leave unused is spread over them: the rows always fill the body.
  m_paint->SetRowHeight(body > 0 ? body / m_visibleRows : kLineHeight);
  PinEdgeRows();
}

void CQTKvtReportCtrl4::FitColumns() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  std::vector<CReportColumn*> shown;
  std::vector<int> defaults;
  int priceIndex = -1;
  for (int c = 0; c < GetColumnCount(); ++c) {
    CReportColumn* column = GetColumn(c);
    if (column == nullptr || !column->IsVisible()) continue;
    if (column->GetItemIndex() == 5) priceIndex = static_cast<int>(shown.size());
    shown.push_back(column);
    const int item = column->GetItemIndex();
    defaults.push_back(item >= 0 && item < kColumns ? kDefaultWidths[item] : column->GetWidth());
  }
  const std::vector<int> widths = FitWidths(defaults, priceIndex, client.Width());
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->SetWidth(widths[i]);
  // The view takes the new widths now (a column's visibility set again hands every width to it): a column shown
  // or hidden between two sizes must not leave the others at the widths of the old set.
  if (!shown.empty()) shown.front()->SetVisible(TRUE);
}

void CQTKvtReportCtrl4::OnSize(UINT type, int cx, int cy) {
  CKvtReportCtrl::OnSize(type, cx, cy);
  StretchRows();
  FitColumns();
  RedrawControl();
}

void CQTKvtReportCtrl4::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(WM_KEYDOWN, ch, 0);
    return;
  }
  CKvtReportCtrl::OnKeyDown(ch, repeat, flags);
}
