#include "trade/reportpane/TradeReportVerticalStyle.h"

#include <algorithm>
#include <iterator>

#include "controls/CtrlRowSet.h"
#include "ext/ui/KvtReportCtrl.h"
#include "pages/model/TradeReportModeData.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ResizeDialog.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportStyleOwner.h"

namespace {

// Without a saved position both reports get the same height: one pixel under the order report, the splitter
// with its gap, one pixel under the caption band.
constexpr int kVerticalGaps = 1 + kReportSplitterSize + 1 + 1;

}  // namespace

void CTradeReportVerticalStyle::BuildControlRows() {
  constexpr int L = kCtrlRowAlignLeft, C = kCtrlRowAlignCentre, R = kCtrlRowAlignRight;
  // A side-docked view is narrow: the groups and the icon share the first row, the account and the order
  // buttons the second; the layout and close buttons stay hidden (the layout is always split at a side).
  const RowEntry rows[] = {
      {1, IDC_TRADE_REPORT_ORDER_CAPTION, true, true, L},
      {1, IDC_TRADE_REPORT_GROUP_STOCK, true, true, C},
      {1, IDC_TRADE_REPORT_GROUP_FUTOPT, true, true, C},
      {1, IDC_TRADE_REPORT_GROUP_OVERSEAS, false, false, C},
      {1, IDC_TRADE_REPORT_SWITCH_ICON, true, true, R},
      {1, IDC_TRADE_REPORT_CLOSE, false, false, R},
      {2, IDC_TRADE_REPORT_ACCOUNT, true, true, L},
      {2, IDC_TRADE_REPORT_QUERY, true, true, L},
      {2, IDC_TRADE_REPORT_SELECT, true, true, L},
      {2, IDC_TRADE_REPORT_CANCEL, true, true, L},
      {2, IDC_TRADE_REPORT_LAYOUT, false, false, L},
      {3, IDC_TRADE_REPORT_ORDERS, true, true, L},
      {4, IDC_TRADE_REPORT_MATCH_CAPTION, true, true, L},
      {5, IDC_TRADE_REPORT_MATCHES, true, true, L},
  };
  BuildRows(rows, std::size(rows));
}

void CTradeReportVerticalStyle::Init() { InitWith(IDS_TRADE_REPORT_CAPTION_SPLIT, IDC_TRADE_REPORT_QUERY_AREA); }

void CTradeReportVerticalStyle::Rebuild() { RebuildWith(IDS_TRADE_REPORT_CAPTION_SPLIT, IDC_TRADE_REPORT_QUERY_AREA); }

bool CTradeReportVerticalStyle::LoadSplitterPos() {
  CRect client;
  CTradeReportModeData* mode = SplitterContext(&client);
  if (mode == nullptr) return false;
  const double ratio = mode->GetVerticalRatio();
  m_placed = ratio > 0.0;
  const double y = client.Height() * ratio;
  m_splitter = CRect(client.left, static_cast<int>(y), client.right, static_cast<int>(y + kReportSplitterSize));
  return true;
}

bool CTradeReportVerticalStyle::SaveSplitterPos() {
  CRect client;
  CTradeReportModeData* mode = SplitterContext(&client);
  if (mode == nullptr) return false;
  const int h = client.Height();
  mode->SetVerticalRatio(h < 1 ? 0.0 : static_cast<double>(m_splitter.top) / h);
  return true;
}

CRect CTradeReportVerticalStyle::Layout(const CRect& client) {
  CResizeDialog* dialog = GetOwnerWnd();
  CRect r = client;
  m_queryArea = ControlRect(IDC_TRADE_REPORT_QUERY_AREA);
  std::vector<CCtrlRowLayout>& rows = GetOwner()->GetCtrlRows().GetRows();
  r.top += !rows.empty() ? rows[0].Arrange(r, dialog) : ControlRect(IDC_TRADE_REPORT_QUERY_BAR).Height();
  r = Normalized(r);
  r.top += rows.size() >= 2 ? rows[1].Arrange(r, dialog) : ControlRect(IDC_TRADE_REPORT_QUERY_ROW2).Height();
  r = Normalized(r);

  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  if (orders.GetSafeHwnd() != nullptr) {
    const CRect band = ControlRect(IDC_TRADE_REPORT_MATCH_BAND);
    int h = m_placed ? m_splitter.top - r.top - 1 : (r.bottom - r.top - band.Height() - kVerticalGaps) / 2;
    h = std::max(h, 0);
    m_order = CRect(r.left, r.top, r.right, r.top + h);
    MoveReport(orders, m_order);
    r.top += h + 1;
    r = Normalized(r);
  }
  m_splitter = CRect(r.left, r.top, r.right, r.top + kReportSplitterSize);
  r.top += kReportSplitterSize + 1;
  r = Normalized(r);

  if (CWnd* caption = dialog != nullptr ? dialog->GetDlgItem(IDC_TRADE_REPORT_MATCH_CAPTION) : nullptr) {
    m_band = ControlRect(IDC_TRADE_REPORT_MATCH_BAND);
    const CRect captionRect = ControlRect(IDC_TRADE_REPORT_MATCH_CAPTION);
    caption->MoveWindow(m_band.left + 5, r.top + std::max(0, (m_band.Height() - captionRect.Height()) / 2),
                        captionRect.Width(), captionRect.Height(), TRUE);
    r.top += m_band.Height() + 1;
    r = Normalized(r);
  }
  CKvtReportCtrl& matches = GetOwner()->GetMatchReportCtrl();
  if (matches.GetSafeHwnd() != nullptr) {
    m_match = r;
    MoveReport(matches, m_match);
    r = CRect(0, 0, 0, 0);
  }
  return r;
}

void CTradeReportVerticalStyle::DrawSplitter(CDC& dc) {
  const int y = (m_splitter.top + m_splitter.bottom) / 2;
  DrawSplitterLine(dc, CPoint(m_splitter.left, y), CPoint(m_splitter.right, y));
}

void CTradeReportVerticalStyle::OnLButtonDown(UINT, CPoint point) { CaptureOnSplitter(m_splitter, point, IDC_SIZENS); }

void CTradeReportVerticalStyle::OnMouseMove(UINT, CPoint point) {
  CRect c;
  CResizeDialog* dialog = DraggedSplitter(m_splitter, point, IDC_SIZENS, &c);
  if (dialog == nullptr) return;
  const int topBound = m_queryArea.bottom;
  const int bottomBound = c.bottom - m_band.Height();
  const int y = std::min(std::max(point.y, topBound), std::max(topBound, bottomBound));
  m_splitter = CRect(c.left, y, c.right, y + kReportSplitterSize);
  m_order = CRect(c.left, topBound + 1, c.right, y - 1);
  CRect rest(c.left, y + kReportSplitterSize + 1, c.right, c.bottom);
  if (CWnd* caption = dialog->GetDlgItem(IDC_TRADE_REPORT_MATCH_CAPTION)) {
    const CRect captionRect = ControlRect(IDC_TRADE_REPORT_MATCH_CAPTION);
    const int band = std::min(m_band.Height(), rest.Height());
    const int offset = (band - captionRect.Height()) / 2;
    caption->MoveWindow(captionRect.left, offset > 0 ? rest.top + offset : rest.top, captionRect.Width(),
                        captionRect.Height(), TRUE);
    rest.top += band + 1;
  }
  m_match = rest;
  PlaceDraggedReports(*dialog, m_order, m_match);
  m_placed = true;
  SaveSplitterPos();
}

void CTradeReportVerticalStyle::ApplyStockColumns() { ApplyOrderColumnTable(kReportGroupStock, false); }

void CTradeReportVerticalStyle::ApplyFutOptColumns() { ApplyOrderColumnTable(kReportGroupFutOpt, false); }

void CTradeReportVerticalStyle::ApplyOverseasColumns() {
  ApplyOrderColumnTable(kReportGroupOverseas, true);
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  for (int id : {3, 14, 12, 13}) HideColumn(orders, id);
}
