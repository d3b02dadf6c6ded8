#include "platform/ui/DialogBar.h"

#include <utility>

#include "platform/ui/Messages.h"
#include "platform/ui/MiniDockFrameWnd.h"

CDialogBar::CDialogBar() = default;

CDialogBar::~CDialogBar() {
  // The bar goes before the frame it floats in, which then holds no bar.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  if (m_floating != nullptr) m_floating->HoldBar(nullptr);
}

BOOL CDialogBar::Create(CWnd* mainFrame, const std::string& caption, UINT id) {
  if (mainFrame == nullptr || mainFrame->GetSafeHwnd() == nullptr) return FALSE;
  m_mainFrame = mainFrame;
  // The floating frame shows the caption; the bar's own strip would repeat it.
  SetShowCaption(FALSE);
  if (!CWnd::Create("DialogBar", caption, WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), mainFrame, id)) return FALSE;
  ShowBar(FALSE);
  return TRUE;
}

BOOL CDialogBar::FloatIn(std::unique_ptr<CMiniDockFrameWnd> frame, CPoint at) {
  if (frame == nullptr || GetSafeHwnd() == nullptr || m_floating != nullptr) return FALSE;
  if (!frame->CreateFrame(m_mainFrame, GetWindowText(), at)) return FALSE;
  if (SetParent(frame.get()) == nullptr) return FALSE;
  frame->HoldBar(this);
  m_floating = std::move(frame);
  ShowFloating(FALSE);
  return TRUE;
}

BOOL CDialogBar::CreateFloatingIn(CWnd* mainFrame, const std::string& caption, UINT id,
                                  std::unique_ptr<CMiniDockFrameWnd> frame, CPoint at) {
  if (mainFrame == nullptr || mainFrame->GetSafeHwnd() == nullptr || frame == nullptr || GetSafeHwnd() != nullptr)
    return FALSE;
  m_mainFrame = mainFrame;
  SetShowCaption(FALSE);
  if (!frame->CreateFrame(mainFrame, caption, at)) return FALSE;
  if (!CWnd::Create("DialogBar", caption, WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), frame.get(), id))
    return FALSE;
  frame->HoldBar(this);
  m_floating = std::move(frame);
  ShowFloating(FALSE);
  return TRUE;
}

void CDialogBar::ShowFloating(BOOL show) {
  ShowBar(show);
  if (m_floating != nullptr && m_floating->GetSafeHwnd() != nullptr)
    m_floating->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

BOOL CDialogBar::IsFloatingShown() const {
  if (!IsBarVisible()) return FALSE;
  return m_floating == nullptr || m_floating->IsWindowVisible() ? TRUE : FALSE;
}

CSize CDialogBar::CalcDynamicLayout(int /*length*/, DWORD /*mode*/) {
  CRect client;
  GetClientRect(&client);
  return CSize(client.Width(), client.Height());
}
