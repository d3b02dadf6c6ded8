/*
 * Turns scroll messages into a position: WindowProc unpacks the code and thumb, OnHScroll reads
 * the bar's position, NextScrollPos computes the new one, and the parent is invalidated to redraw.
 * SetScrollRange supplies the page and maximum this arithmetic relies on, so it has to run before
 * scrolling gives useful results.
 */
#include "pages/panes/ScrollContainerWnd.h"

#include "config/ColorSet.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"

CScrollContainerWnd::CScrollContainerWnd() = default;

CScrollContainerWnd::~CScrollContainerWnd() {
  // Done in the destructor body because m_scrollBar is released only after it, so the bar object
  // still exists while its window goes down.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

int CScrollContainerWnd::NextScrollPos(int code, int p, int thumb, int page, int max) {
  switch (code) {
    case kScrollPageLeft:
      return p - page < 0 ? 0 : p - page;
    case kScrollPageRight:
      // With max 99 and page 10 the last page begins at 90: from 75 the test gives 94 < 99 and the
      // result is 85; from 85 it gives 104, so the result is 90.
      return p + 2 * page - 1 < max ? p + page : max - page + 1;
    case kScrollThumb:
      return thumb;
    case kScrollStepLeft:
      return p - 1;
    case kScrollStepRight:
      return p + page < max ? p + 1 : max - page + 1;
    default:
      return p;
  }
}

int CScrollContainerWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  CColorSet* colors = GetWndColorSet(this);
  // Returning -1 makes window creation fail, so a container without a colour set never comes into
  // being.
  if (colors == nullptr) return -1;
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  // Created with an empty rectangle; OnSize later stretches it over the client area.
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_SCROLL_CONTAINER_BAR)) return -1;
  m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  return 0;
}

void CScrollContainerWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->MoveWindow(CRect(0, 0, cx, cy));
}

void CScrollContainerWnd::OnPaint(CDC& dc) {
  CRect box;
  dc.GetClipBox(&box);
  CColorSet* colors = GetWndColorSet(this);
  if (colors != nullptr) dc.FillSolidRect(box, colors->GetColor(kColorScrollContainerBack));
}

void CScrollContainerWnd::OnHScroll(int code, int thumb) {
  if (!m_scrollBar) return;
  int p = m_scrollBar->GetScrollPos();
  m_nPos = p;
  p = NextScrollPos(code, p, thumb, m_nPage, m_nMax);
  // A step left from 0 yields -1, which is stored as 0 without moving the bar. A result above
  // m_nMax is dropped, and the position read from the bar stands.
  if (p < 0) {
    m_nPos = 0;
  } else if (p <= m_nMax) {
    m_nPos = p;
    m_scrollBar->SetScrollPos(p, TRUE);
  }
  // The parent draws its content at the new position.
  if (CWnd* parent = GetParent()) parent->Invalidate(TRUE);
}

void CScrollContainerWnd::SetScrollRange(int minPos, int maxPos, int pos, int page) {
  if (!m_scrollBar) return;
  // Both ends must differ from -1, or neither is changed. The setters are told not to redraw, so
  // the single Invalidate at the end shows all changes together.
  if (minPos != -1 && maxPos != -1) {
    m_nMax = maxPos;
    m_scrollBar->SetScrollRange(minPos, maxPos, FALSE);
  }
  if (page != 0 && page != -1) {
    m_nPage = page;
    m_scrollBar->SetPageSize(page, FALSE);
  }
  if (pos != -1) m_scrollBar->SetScrollPos(pos, FALSE);
  m_scrollBar->ShowWindow(SW_SHOW);
  m_scrollBar->Invalidate();
}

int CScrollContainerWnd::GetScrollPos() const { return m_scrollBar ? m_scrollBar->GetScrollPos() : 0; }

void CScrollContainerWnd::HideScrollBar() {
  if (m_scrollBar) m_scrollBar->ShowWindow(SW_HIDE);
}

BOOL CScrollContainerWnd::PrintScrollBar(CDC* dc) {
  return m_scrollBar && dc != nullptr ? m_scrollBar->Printing(dc, 1, 0, 0) : FALSE;
}

LRESULT CScrollContainerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kScrollContainerHScroll) {
    // The cast to short restores the sign of the 16-bit thumb value: 0xFFFF arrives as -1, not
    // 65535.
    OnHScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
