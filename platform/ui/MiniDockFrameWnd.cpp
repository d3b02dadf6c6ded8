/*
 * Fits one dialog bar into a floating window that the main frame owns. The bar is only pointed to,
 * never deleted here. HoldBar places it once; after that each size change reaches OnSize, which
 * lays it out again, with m_laid recording the last size given.
 */
#include "platform/ui/MiniDockFrameWnd.h"

#include "platform/ui/DialogBar.h"
#include "platform/ui/Messages.h"

CMiniDockFrameWnd::CMiniDockFrameWnd() = default;

CMiniDockFrameWnd::~CMiniDockFrameWnd() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// The window starts with no width or height at the given point, so it needs SetClientSize before
// it can show a bar.
BOOL CMiniDockFrameWnd::CreateFrame(CWnd* mainFrame, const std::string& caption, CPoint at) {
  if (mainFrame == nullptr || mainFrame->GetSafeHwnd() == nullptr) return FALSE;
  m_mainFrame = mainFrame;
  // A tool window owned by the main frame: no task-bar entry of its own, above its owner, gone with it.
  return CreateEx(WS_EX_TOOLWINDOW, "MiniDockFrame", caption, FrameStyle(), CRect(at.x, at.y, at.x, at.y), mainFrame, 0);
}

DWORD CMiniDockFrameWnd::FrameStyle() const { return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME; }

void CMiniDockFrameWnd::HoldBar(CDialogBar* bar) {
  m_bar = bar;
  // Forgets the size laid out for the previous bar.
  m_laid = CSize();
  if (m_bar == nullptr || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int inset = BarInset();
  m_bar->MoveWindow(inset, inset, client.Width() - 2 * inset, client.Height() - 2 * inset);
}

void CMiniDockFrameWnd::SetClientSize(CSize size) {
  if (GetSafeHwnd() == nullptr) return;
  CRect outer;
  GetWindowRect(&outer);
  // With an inset of 3, a 200 by 100 bar asks for 206 by 106.
  MoveWindow(outer.left, outer.top, size.cx + 2 * BarInset(), size.cy + 2 * BarInset());
}

void CMiniDockFrameWnd::MoveTo(CPoint at) {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  MoveWindow(at.x, at.y, client.Width(), client.Height());
}

void CMiniDockFrameWnd::OnClose() {
  // Hiding goes through the bar when there is one.
  if (m_bar != nullptr) {
    m_bar->ShowFloating(FALSE);
    return;
  }
  ShowWindow(SW_HIDE);
}

void CMiniDockFrameWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (m_bar == nullptr || m_bar->GetSafeHwnd() == nullptr) return;
  const int inset = BarInset();
  const int width = cx - 2 * inset;
  const int height = cy - 2 * inset;
  // Growing from 200 by 100 to 240 by 100 makes only the width call.
  if (width != m_laid.cx) m_bar->CalcDynamicLayout(width, LM_HORZ | LM_COMMIT);
  if (height != m_laid.cy) m_bar->CalcDynamicLayout(height, LM_LENGTHY | LM_COMMIT);
  m_laid = CSize(width, height);
  m_bar->MoveWindow(inset, inset, width, height);
}
