#include "news/NewsBarTitleWnd.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/NewsArray.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "news/ChildPrint.h"
#include "news/NewsBarGrid.h"
#include "news/NewsBarWnd.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr const char* kTimeProbe = "MM/DD 00:00 ";
constexpr const char* kTitleTime = "時間";
constexpr const char* kTitleHeadline = "標題";
constexpr int kColumnCount = 3;

}  // namespace

CNewsBarTitleWnd::CNewsBarTitleWnd() = default;

CNewsBarTitleWnd::~CNewsBarTitleWnd() = default;

CNewsBarWnd* CNewsBarTitleWnd::GetBarWnd() const { return dynamic_cast<CNewsBarWnd*>(GetParent()); }

CNewsArray* CNewsBarTitleWnd::GetNewsArray() const {
  CNewsBarWnd* bar = GetBarWnd();
  return bar != nullptr ? bar->GetNewsArray() : nullptr;
}

BOOL CNewsBarTitleWnd::IsBareFullScreen() const {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  return frame != nullptr && frame->IsBareFullScreen() ? TRUE : FALSE;
}

int CNewsBarTitleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsBarTitleWnd: the scroll bar cannot be made");
    return -1;
  }
  if (CColorSet* colors = GetWndColorSet(this)) m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  m_grid = std::make_unique<CNewsBarGrid>();
  if (m_grid->Create(this, kGridId) == -1) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsBarTitleWnd: the headline rows cannot be made");
    return -1;
  }
  m_grid->MeasureRowHeight();
  return 0;
}

void CNewsBarTitleWnd::OnDestroy() {
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
  if (m_grid && m_grid->GetSafeHwnd() != nullptr) m_grid->DestroyWindow();
  CWnd::OnDestroy();
}

void CNewsBarTitleWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetWndColor(this, CLR_BACKGROUND));
}

// ---- columns and layout --------------------------------------------------------------------------------------

std::vector<UINT> CNewsBarTitleWnd::CalcColumnWidths(int width) {
  if (width < 0) {
    CRect client;
    GetClientRect(&client);
    width = client.Width();
  }
  CNewsBarWnd* bar = GetBarWnd();
  CFontRef font = bar != nullptr ? bar->GetModeData().GetFontRef(0) : CFontRef();
  int time = kTimeWidthWithoutFont;
  if (font) {
    CDC dc;
    time = static_cast<int>(font->CalcTextSize(&dc, kTimeProbe).cx);
  }
  return {static_cast<UINT>(kLeadWidth), static_cast<UINT>(time),
          static_cast<UINT>(std::max(0, width - time - kLeadWidth))};
}

void CNewsBarTitleWnd::SetupColumns() {
  if (!m_grid) return;
  const std::vector<UINT> widths = CalcColumnWidths(-1);
  m_grid->RemoveAllColumns();
  m_grid->AddColumn(std::string(), static_cast<int>(widths[0]), TRUE);
  m_grid->AddColumn(kTitleTime, static_cast<int>(widths[1]), TRUE);
  m_grid->AddColumn(kTitleHeadline, static_cast<int>(widths[2]), TRUE);
  // Every column is fixed: none scrolls sideways.
  m_grid->SetFixedColumnCount(kColumnCount);
  m_grid->SetFirstScrollColumn(kColumnCount);
  m_grid->UpdateLayout();
}

void CNewsBarTitleWnd::UpdateColumnWidths(int width) {
  if (m_grid) m_grid->ApplyColumnWidths(CalcColumnWidths(width));
}

BOOL CNewsBarTitleWnd::NeedsScrollBar(int cy) const {
  CNewsArray* array = GetNewsArray();
  return m_grid && array != nullptr && array->GetCount() > m_grid->GetVisibleRowCount(cy) ? TRUE : FALSE;
}

void CNewsBarTitleWnd::LayoutChildren(int cx, int cy) {
  if (!m_grid) return;
  if (NeedsScrollBar(cy)) {
    // In bare full-screen mode the rows keep the whole width and the bar lies beyond the right edge.
    const int gridWidth = IsBareFullScreen() ? cx : cx - kScrollBarWidth;
    m_grid->MoveWindow(0, 0, gridWidth, cy, TRUE);
    m_scrollBar->MoveWindow(gridWidth, 0, kScrollBarWidth, cy, TRUE);
    m_scrollBar->ShowWindow(SW_SHOW);
  } else {
    m_grid->MoveWindow(0, 0, cx, cy, TRUE);
    m_scrollBar->MoveWindow(CRect(), TRUE);
    m_scrollBar->ShowWindow(SW_HIDE);
  }
}

void CNewsBarTitleWnd::LayoutAll(int cx, int cy) {
  if (!m_grid) return;
  if (cy < m_grid->GetRowHeight()) {
    m_scrollBar->MoveWindow(CRect(), TRUE);
    m_scrollBar->ShowWindow(SW_HIDE);
    m_grid->MoveWindow(CRect(), TRUE);
    m_grid->ShowWindow(SW_HIDE);
    return;
  }
  m_grid->ShowWindow(SW_SHOW);
  LayoutChildren(cx, cy);
  UpdateColumnWidths(cx);
  m_grid->SyncScrollBar(*m_scrollBar);
}

void CNewsBarTitleWnd::UpdateScrollBar() {
  if (!m_grid) return;
  CRect client;
  GetClientRect(&client);
  LayoutChildren(client.Width(), client.Height());
  m_grid->SyncScrollBar(*m_scrollBar);
}

void CNewsBarTitleWnd::OnSize(UINT type, int cx, int cy) {
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  LayoutAll(cx, cy);
  Invalidate(FALSE);
}

void CNewsBarTitleWnd::InitLayout() {
  if (!m_grid) return;
  SetupColumns();
  CRect client;
  GetClientRect(&client);
  LayoutChildren(client.Width(), client.Height());
  UpdateScrollBar();
}

void CNewsBarTitleWnd::ResetView() {
  if (!m_grid) return;
  m_grid->Reset();
  CRect client;
  GetClientRect(&client);
  LayoutAll(client.Width(), client.Height());
  Invalidate(FALSE);
}

void CNewsBarTitleWnd::ApplyFont() {
  if (!m_grid) return;
  CRect client;
  GetClientRect(&client);
  m_grid->MeasureRowHeight();
  LayoutChildren(client.Width(), client.Height());
  UpdateColumnWidths(client.Width());
  m_grid->KeepSelectionVisible(client.Width(), client.Height());
  m_grid->ResizeCellRects();
  m_grid->Invalidate(FALSE);
  UpdateScrollBar();
  m_scrollBar->Invalidate(FALSE);
  Invalidate(FALSE);
}

void CNewsBarTitleWnd::GoNewest() {
  if (!m_grid) return;
  m_grid->Navigate(CNewsGrid::NavHome);
  Invalidate(FALSE);
  m_grid->SyncScrollBar(*m_scrollBar);
}

void CNewsBarTitleWnd::OnColorsChanged() {
  Invalidate(FALSE);
  if (m_grid) m_grid->Invalidate(FALSE);
  CColorSet* colors = GetWndColorSet(this);
  if (m_scrollBar && colors != nullptr) m_scrollBar->SetColorStyle(colors->GetActiveStyle());
}

void CNewsBarTitleWnd::PrintTo(CDC* dc, int scale) {
  if (dc == nullptr || !m_grid) return;
  scale = std::max(scale, 1);
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(CRect(0, 0, client.Width() * scale, client.Height() * scale), GetWndColor(this, CLR_BACKGROUND));
  if (m_grid->IsWindowVisible()) PrintChildAtPlace(*this, *m_grid, *dc, scale, [&] { m_grid->Paint(*dc); });
  if (m_scrollBar->IsWindowVisible())
    PrintChildAtPlace(*this, *m_scrollBar, *dc, scale, [&] { m_scrollBar->Printing(dc, scale, 0, 0); });
}

// ---- the bar's list ------------------------------------------------------------------------------------------

void CNewsBarTitleWnd::OnNewsArrayChanged(BOOL changed) {
  if (GetNewsArray() == nullptr || !m_grid) {
    Invalidate(FALSE);
    return;
  }
  UpdateScrollBar();
  if (m_grid->GetTopIndex() != 0 || m_grid->GetSelectedIndex() != 0) {
    // The rows stay on the headlines the user was looking at.
    m_grid->RestoreAfterChange();
    if (changed) m_grid->Invalidate(FALSE);
  } else {
    m_grid->RestoreAfterChange();
    if (changed) GoNewest();
  }
  InvalidateBareArea();
}

// The window paints only its background, so a repaint of it matters only where the rows and the scroll bar leave
// it bare; repainting it whole would paint the rows again too, also for a headline that changed nothing.
void CNewsBarTitleWnd::InvalidateBareArea() {
  CRect client;
  GetClientRect(&client);
  if (m_grid && m_grid->IsWindowVisible()) {
    CRect rows;
    m_grid->GetWindowRect(&rows);
    int covered = rows.Width();
    if (m_scrollBar->IsWindowVisible()) {
      CRect bar;
      m_scrollBar->GetWindowRect(&bar);
      covered += bar.Width();
    }
    if (covered >= client.Width() && rows.Height() >= client.Height()) return;
  }
  Invalidate(FALSE);
}

void CNewsBarTitleWnd::OnNewsReloaded() {
  CNewsArray* array = GetNewsArray();
  if (!m_grid || array == nullptr) return;
  if (array->GetCount() > 0)
    m_grid->ClearSavedRecords();
  else
    ResetView();
  m_grid->SyncScrollBar(*m_scrollBar);
  Invalidate(FALSE);
}

// ---- keys and scrolling --------------------------------------------------------------------------------------

void CNewsBarTitleWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (!m_grid) return CWnd::OnKeyDown(ch, repeat, flags);
  const int top = m_grid->GetTopIndex();
  switch (ch) {
    case VK_RETURN: m_grid->ShowInNewsBar(m_grid->GetSelectedIndex()); break;
    case VK_PRIOR: m_grid->Navigate(CNewsGrid::NavSelectPageUp); break;
    case VK_NEXT: m_grid->Navigate(CNewsGrid::NavSelectPageDown); break;
    case VK_UP: m_grid->Navigate(CNewsGrid::NavUp); break;
    case VK_DOWN: m_grid->Navigate(CNewsGrid::NavDown); break;
    default: return CWnd::OnKeyDown(ch, repeat, flags);
  }
  if (m_grid->GetTopIndex() != top) Invalidate(FALSE);
  m_grid->SyncScrollBar(*m_scrollBar);
}

void CNewsBarTitleWnd::OnVScroll(UINT code, int position) {
  const int command = CNewsGrid::ScrollCommandOf(code);
  if (!m_grid || command == 0) return;
  const int top = m_grid->GetTopIndex();
  m_grid->Navigate(command, position);
  m_grid->SyncScrollBar(*m_scrollBar);
  if (m_grid->GetTopIndex() != top) Invalidate(FALSE);
}

BOOL CNewsBarTitleWnd::OnMouseWheel(UINT, short delta, CPoint) {
  CNewsArray* array = GetNewsArray();
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr && m_grid && array != nullptr &&
      array->GetCount() >= m_grid->GetPageSize())
    CNewsGrid::SendWheelAsLines(this, delta);
  return TRUE;
}

LRESULT CNewsBarTitleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
