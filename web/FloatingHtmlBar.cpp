#include "web/FloatingHtmlBar.h"

#include "ext/base/KVLog.h"
#include "ext/ui/KVHtmlCtrl.h"

namespace {
constexpr int kBarWidth = 560;
constexpr int kBarHeight = 420;
}  // namespace

CFloatingHtmlBar::CFloatingHtmlBar() = default;
CFloatingHtmlBar::~CFloatingHtmlBar() = default;

BOOL CFloatingHtmlBar::CreateBar(CWnd* frame, const char* className, const std::string& caption, UINT id,
                                 UINT htmlId, int offset) {
  m_frame = frame;
  m_offset = offset;
  if (!CreateEx(WS_EX_TOOLWINDOW, className, caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                CRect(0, 0, kBarWidth, kBarHeight), frame, id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: the bar window cannot be made", className);
    return FALSE;
  }
  m_html = std::make_unique<CKVHtmlCtrl>();
  CRect client;
  GetClientRect(&client);
  if (!m_html->Create(this, htmlId, client)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: the bar's page cannot be made", className);
    m_html.reset();
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

void CFloatingHtmlBar::ShowBar() {
  if (!m_placed && m_frame != nullptr) {
    CRect frame;
    m_frame->GetWindowRect(&frame);
    MoveWindow(frame.left + m_offset, frame.top + m_offset, kBarWidth, kBarHeight);
    m_placed = true;
  }
  ShowWindow(SW_SHOWNOACTIVATE);
}

void CFloatingHtmlBar::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (m_html && m_html->GetSafeHwnd() != nullptr) m_html->MoveWindow(0, 0, cx, cy);
}
