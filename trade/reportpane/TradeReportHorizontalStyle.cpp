/*
 * Places the order and fills reports side by side with a draggable splitter between them. The
 * splitter rectangle and the placed flag are the shared state: loading takes them from the saved
 * ratio, Layout() clamps or centres the splitter, and a drag moves it, places both reports at once
 * and saves the ratio again. The top of the reports comes from the query bar, so the bar is placed
 * first.
 */
#include "trade/reportpane/TradeReportHorizontalStyle.h"

#include <algorithm>

#include "ext/ui/KvtReportCtrl.h"
#include "pages/model/TradeReportModeData.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ResizeDialog.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportStyleOwner.h"

void CTradeReportHorizontalStyle::BuildControlRows() { BuildQueryBarRows(true); }

void CTradeReportHorizontalStyle::Init() { InitWith(IDS_TRADE_REPORT_CAPTION_SPLIT, IDC_TRADE_REPORT_QUERY_BAR); }

void CTradeReportHorizontalStyle::Rebuild() { RebuildWith(IDS_TRADE_REPORT_CAPTION_SPLIT, IDC_TRADE_REPORT_QUERY_BAR); }

// Turns the saved share of the width into pixels: a ratio of 0.25 in a body 1200 wide puts the
// splitter at 300. A ratio of 0 counts as none saved, and Layout() then centres it. False means
// that the mode data or the dialog is missing.
bool CTradeReportHorizontalStyle::LoadSplitterPos() {
  CRect client;
  CTradeReportModeData* mode = SplitterContext(&client);
  if (mode == nullptr) return false;
  const double ratio = mode->GetHorizontalRatio();
  m_placed = ratio > 0.0;
  const double x = client.Width() * ratio;
  m_splitter = CRect(static_cast<int>(x), ControlRect(IDC_TRADE_REPORT_QUERY_BAR).bottom,
                     static_cast<int>(x + kReportSplitterSize), client.bottom);
  return true;
}

bool CTradeReportHorizontalStyle::SaveSplitterPos() {
  CRect client;
  CTradeReportModeData* mode = SplitterContext(&client);
  if (mode == nullptr) return false;
  const int w = client.Width();
  // The inverse of loading: 300 of 1200 is saved as 0.25. A body without width saves 0 rather than
  // dividing by zero.
  mode->SetHorizontalRatio(w < 1 ? 0.0 : static_cast<double>(m_splitter.left) / w);
  return true;
}

CRect CTradeReportHorizontalStyle::Layout(const CRect& client) {
  const CRect r = PlaceQueryBar(client);
  int x;
  if (m_placed) {
    // A placed splitter keeps its pixel position when the window changes size, but is held inside
    // the body; the left edge wins when the body is narrower than the splitter.
    x = std::min(m_splitter.left, r.right - kReportSplitterSize);
    if (x <= r.left) x = r.left;
  } else {
    // Centres the splitter itself, not its left edge: were it 4 wide in a body from 0 to 804, it
    // would start at 400.
    x = r.left + (r.right - r.left - kReportSplitterSize) / 2;
    if (x <= 0) x = 0;
  }
  m_splitter = CRect(x, r.top, x + kReportSplitterSize, r.bottom);
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  CKvtReportCtrl& matches = GetOwner()->GetMatchReportCtrl();
  if (orders.GetSafeHwnd() != nullptr) {
    m_order = CRect(r.left, r.top, m_splitter.left - 1, r.bottom);
    MoveReport(orders, m_order);
  }
  if (matches.GetSafeHwnd() != nullptr) {
    m_match = CRect(m_splitter.right + 1, r.top, r.right, r.bottom);
    MoveReport(matches, m_match);
  }
  return r;
}

void CTradeReportHorizontalStyle::DrawSplitter(CDC& dc) {
  const int x = (m_splitter.left + m_splitter.right) / 2;
  DrawSplitterLine(dc, CPoint(x, m_splitter.top), CPoint(x, m_splitter.bottom));
}

void CTradeReportHorizontalStyle::OnLButtonDown(UINT, CPoint point) { CaptureOnSplitter(m_splitter, point, IDC_SIZEWE); }

void CTradeReportHorizontalStyle::OnMouseMove(UINT, CPoint point) {
  CRect c;
  CResizeDialog* dialog = DraggedSplitter(m_splitter, point, IDC_SIZEWE, &c);
  if (dialog == nullptr) return;
  const int barBottom = ControlRect(IDC_TRADE_REPORT_QUERY_BAR).bottom;
  // Keeps the whole splitter inside the body however far the captured mouse goes.
  const int x = std::min(std::max(point.x, c.left), c.right - kReportSplitterSize);
  m_splitter = CRect(x, barBottom, x + kReportSplitterSize, c.bottom);
  m_order = CRect(c.left, barBottom + 1, x - 1, c.bottom);
  m_match = CRect(x + kReportSplitterSize + 1, barBottom + 1, c.right, c.bottom);
  PlaceDraggedReports(*dialog, m_order, m_match);
  // From now on Layout() keeps this position instead of centring.
  m_placed = true;
  SaveSplitterPos();
}

void CTradeReportHorizontalStyle::ApplyStockColumns() {
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  CKvtReportCtrl& matches = GetOwner()->GetMatchReportCtrl();
  HideAllColumns(orders);
  ShowColumns(orders, {2, 3, 4, 5, 6, 8, 7, 11, 13, 14});
  ShowStockSimColumn(orders);
  HideAllColumns(matches);
  ShowColumns(matches, {0, 2, 3, 4, 5, 6, 7});
  // Hidden after the ordering, so it still holds its place between columns 3 and 5.
  HideColumn(matches, 4);
}

void CTradeReportHorizontalStyle::ApplyFutOptColumns() {
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  CKvtReportCtrl& matches = GetOwner()->GetMatchReportCtrl();
  HideAllColumns(orders);
  ShowColumns(orders, {1, 2, 3, 4, 6, 5, 9, 11, 12});
  HideAllColumns(matches);
  ShowColumns(matches, {1, 3, 4, 5, 7});
}

void CTradeReportHorizontalStyle::ApplyOverseasColumns() {
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  CKvtReportCtrl& matches = GetOwner()->GetMatchReportCtrl();
  HideAllColumns(orders);
  ShowColumns(orders, {0, 1, 2, 4, 5, 6, 7, 8, 9, 12, 11, 15});
  HideAllColumns(matches);
  ShowColumns(matches, {9, 2, 3, 5, 4, 6});
}
