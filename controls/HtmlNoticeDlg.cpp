#include "controls/HtmlNoticeDlg.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "platform/ui/Messages.h"

CHtmlNoticeDlg::CHtmlNoticeDlg(UINT templateId, CWnd* parent, int width, int height)
    : CResizeDialog(templateId, parent), m_width(width), m_height(height) {}

CHtmlNoticeDlg::~CHtmlNoticeDlg() = default;

void CHtmlNoticeDlg::ApplyTitle() {
  if (!m_title.empty()) SetWindowText(m_title);
}

void CHtmlNoticeDlg::ApplySize() {
  if (m_width == 0 || m_height == 0) return;
  CRect rect;
  GetWindowRect(&rect);
  MoveWindow(rect.left, rect.top, m_width, m_height);
}

BOOL CHtmlNoticeDlg::CreateHtmlWnd() {
  if (m_htmlWnd) return TRUE;
  auto wnd = std::make_unique<CHtmlMessageWnd>();
  if (!wnd->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, kHtmlWndId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HtmlNoticeDlg %u: the HTML window cannot be created", GetTemplateId());
    return FALSE;
  }
  m_htmlWnd = std::move(wnd);
  return TRUE;
}

BOOL CHtmlNoticeDlg::OpenCentred() {
  if (!CreateHtmlWnd()) {
    EndDialog(-1);
    return FALSE;
  }
  ApplyTitle();
  ApplySize();
  PrepareControls();
  CenterWindow(GetParent());
  Layout();
  LoadContent();
  return TRUE;
}

void CHtmlNoticeDlg::LoadContent() {
  if (!m_htmlWnd) return;
  if (!m_htmlText.empty()) m_htmlWnd->SetHtmlText(m_htmlText);
  else if (!m_htmlUrl.empty()) m_htmlWnd->SetHtmlUrl(m_htmlUrl, std::string());
}

void CHtmlNoticeDlg::PlaceHtmlWnd(int margin, int bottom) {
  if (!m_htmlWnd) return;
  CRect client;
  GetClientRect(&client);
  m_htmlWnd->MoveWindow(CRect(client.left + margin, client.top + margin, client.right - margin,
                              client.bottom - bottom));
}

void CHtmlNoticeDlg::OnSize(UINT type, int cx, int cy) {
  CResizeDialog::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0 || !m_htmlWnd) return;
  Layout();
}

void CHtmlNoticeDlg::OnDestroy() {
  if (m_htmlWnd) {
    if (m_htmlWnd->GetSafeHwnd() != nullptr) m_htmlWnd->DestroyWindow();
    m_htmlWnd.reset();
  }
  CResizeDialog::OnDestroy();
}
