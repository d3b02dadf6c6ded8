#include "trade/AuthMatchReportCtrl.h"

#include <algorithm>
#include <string>

#include "ext/trade/OrderUtil.h"
#include "ext/ui/CustomReportHeader.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportPaintManager.h"

namespace {

// The width of a text in a font (the DC's own font while the font is not made).
int AuthMatchTextWidth(CDC& dc, const CFont& font, const std::string& text) {
  if (text.empty()) return 0;
  CFont* old = font.IsCreated() ? dc.SelectObject(const_cast<CFont*>(&font)) : nullptr;
  const int width = dc.GetTextExtent(text).cx;
  if (old != nullptr) dc.SelectObject(old);
  return width;
}

// The widest caption of a record's item, its children's too (they show under it), after the number conversion
// the cells show.
int AuthMatchWidestCaption(CDC& dc, const CFont& font, const CReportRecord& record, int item) {
  int widest = 0;
  if (const CReportRecordItem* cell = record.GetItem(item))
    widest = AuthMatchTextWidth(dc, font, COrderUtil::ConvertNumber(cell->GetCaption(), -1));
  for (const auto& child : record.GetChilds())
    widest = std::max(widest, AuthMatchWidestCaption(dc, font, *child, item));
  return widest;
}

// The keys that scroll the rows, and the scroll message and code each sends.
struct KeyScroll {
  UINT vk;
  UINT message;
  UINT code;
};
constexpr KeyScroll kKeyScrolls[] = {
    {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},  {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},   {VK_END, WM_VSCROLL, SB_BOTTOM},
    {VK_HOME, WM_VSCROLL, SB_TOP},      {VK_UP, WM_VSCROLL, SB_LINEUP},       {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
    {VK_LEFT, WM_HSCROLL, SB_LINELEFT}, {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT},
};

}  // namespace

CAuthMatchReportCtrl::CAuthMatchReportCtrl() { SetAllowColumnReorder(TRUE); }

std::vector<ReportFitColumn> CAuthMatchReportCtrl::MeasureColumns() const {
  std::vector<ReportFitColumn> measured;
  const CReportPaintManager* paint = GetPaintManager();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  for (int c = 0; c < GetColumnCount(); ++c) {
    const CReportColumn* column = GetColumn(c);
    if (!column->IsVisible()) continue;
    int width = AuthMatchTextWidth(dc, paint->GetCaptionFont(), column->GetCaption());
    if (GetSortColumn() == column) width += kSortMarkWidth;
    if (!IsVirtualRows())
      for (int r = 0; r < GetRecordCount(); ++r)
        width =
            std::max(width, AuthMatchWidestCaption(dc, paint->GetTextFont(), *GetRecord(r), column->GetItemIndex()));
    ReportFitColumn fit;
    fit.item = column->GetItemIndex();
    fit.resizable = column->IsResizable() != FALSE;
    if (!fit.resizable || width == 0) width = std::max(width, column->GetWidth());
    if (fit.resizable) width += kResizableMargin;
    fit.width = width;
    measured.push_back(fit);
  }
  return measured;
}

void CAuthMatchReportCtrl::FitColumnsKeyList(BOOL spread, const std::vector<std::pair<int, int>>& keyColumns) {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // The width the rows show, less a vertical scroll bar (a Windows list's client area): spreading over the whole
  // window would put the last pixels under that bar and bring up a horizontal one for them.
  client.right -= GetVerticalScrollBarWidth();
  std::vector<ReportFitColumn> widths = MeasureColumns();
  FitReportColumns(widths, client.Width(), spread != FALSE, keyColumns);
  size_t next = 0;
  for (int c = 0; c < GetColumnCount() && next < widths.size(); ++c) {
    CReportColumn* column = GetColumn(c);
    if (!column->IsVisible()) continue;
    if (column->IsResizable()) column->SetWidth(widths[next].width);
    ++next;
  }
  ApplyColumnWidths();
}

void CAuthMatchReportCtrl::FitColumns(BOOL spread, int keyItem, int minimum) {
  std::vector<std::pair<int, int>> keys;
  if (keyItem >= 0) keys.emplace_back(keyItem, minimum);
  FitColumnsKeyList(spread, keys);
}

void CAuthMatchReportCtrl::ResetReport() {
  RemoveAllRecords();
  RemoveAllColumns();
  Populate();
}

BOOL CAuthMatchReportCtrl::ClickHeaderAsUser(const CReportColumn* column) {
  CCustomReportHeader* header = GetReportHeader();
  if (header == nullptr) return CKvtReportCtrl::ClickHeaderAsUser(column);
  header->DoSortPre();
  const BOOL handled = CKvtReportCtrl::ClickHeaderAsUser(column);
  if (header->DoSortPos() && GetSafeHwnd() != nullptr) {
    NMREPORTRECORDITEM nm;
    SendNotifyToParent(this, XTP_NM_REPORT_SORTORDERCHANGED, &nm.hdr);
  }
  return handled;
}

int CAuthMatchReportCtrl::ScrollTarget(UINT code, int position) const {
  const int top = GetTopRowIndex(), page = GetRowsPerPage(), limit = GetScrollLimit();
  switch (code) {
    case SB_LINEUP:
      return std::max(top - 1, 0);
    case SB_LINEDOWN:
      return std::min(top + 1, limit);
    case SB_PAGEUP:
      return std::max(top - page, 0);
    case SB_PAGEDOWN:
      return std::min(top + page, limit);
    case SB_TOP:
      return 0;
    case SB_BOTTOM:
      return limit;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      return std::clamp(position, 0, limit);
    default:
      return -1;
  }
}

void CAuthMatchReportCtrl::TellParentScrolled() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->Invalidate(FALSE);
  parent->PostMessage(WM_AUTHMATCH_REPORT_SCROLLED, 0, 0);
}

LRESULT CAuthMatchReportCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN) {
    for (const KeyScroll& key : kKeyScrolls)
      if (key.vk == wParam) SendMessage(key.message, key.code, 0);
  } else if (message == WM_VSCROLL && lParam == 0 && GetSafeHwnd() != nullptr && GetRowCount() > 0) {
    const int target = ScrollTarget(LOWORD(wParam), HIWORD(wParam));
    if (target >= 0) SetTopRow(target);
    TellParentScrolled();
  }
  return CKvtReportCtrl::WindowProc(message, wParam, lParam);
}

BOOL CAuthMatchReportCtrl::OnRowsMouseWheel(int delta, int lines, const CPoint& point) {
  const BOOL taken = CKvtReportCtrl::OnRowsMouseWheel(delta, lines, point);
  TellParentScrolled();
  return taken;
}

BOOL CAuthMatchReportCtrl::OnRowsKeyDown(UINT vk) {
  for (const KeyScroll& key : kKeyScrolls)
    if (key.vk == vk) {
      SendMessage(WM_KEYDOWN, vk, 0);
      return TRUE;
    }
  return CKvtReportCtrl::OnRowsKeyDown(vk);
}

void CAuthMatchReportCtrl::OnRowsMouseMove(const CPoint& point) {
  if (GetCursor() == LoadCursor(nullptr, IDC_HAND)) SetCursor(LoadCursor(nullptr, IDC_ARROW));
  CKvtReportCtrl::OnRowsMouseMove(point);
}

void CAuthMatchReportCtrl::OnRowsMouseLeave() {
  if (GetCursor() == LoadCursor(nullptr, IDC_HAND)) SetCursor(LoadCursor(nullptr, IDC_ARROW));
  CKvtReportCtrl::OnRowsMouseLeave();
}
