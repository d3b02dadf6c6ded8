#include "ext/ui/MiniModeWnd.h"

#include <utility>

#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

BOOL CMiniModeWnd::Create(const std::string& title, std::function<void()> askNormal) {
  m_title = title;
  m_askNormal = std::move(askNormal);
  // A tool window: it stays above the other windows and keeps out of the task bar, as the tray icons stand for
  // the program while its frames are hidden.
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "MiniModeWnd", title, WS_POPUP | WS_BORDER,
                  CRect(kMargin, kMargin, kMargin + kWidth, kMargin + kHeight), nullptr, 0);
}

std::unique_ptr<CMiniModeWnd> CMiniModeWnd::mCreateMiniZR(const mInitParameter& parameter,
                                                          std::function<void()> askNormal) {
  if (parameter.kind != mInitParameter::kCreate) return nullptr;
  auto window = std::make_unique<CMiniModeWnd>();
  window->m_parameter = parameter;
  if (!window->Create(parameter.title, std::move(askNormal))) return nullptr;
  return window;
}

BOOL CMiniModeWnd::Reinit(const mInitParameter& parameter) {
  if (parameter.kind != mInitParameter::kReinit) return FALSE;
  const std::string keys = m_parameter.miniModePath;
  m_parameter = parameter;
  m_parameter.miniModePath = keys;
  m_title = parameter.title;
  if (GetSafeHwnd() != nullptr) {
    SetWindowText(m_title);
    Invalidate();
  }
  return TRUE;
}

void CMiniModeWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
  dc.DrawText(m_title, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CMiniModeWnd::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
  if (m_askNormal) m_askNormal();
}
