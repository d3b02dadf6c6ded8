#include "ext/ui/MiniModeWnd.h"

#include <utility>

#include "ext/base/KVLog.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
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
  window->TakeListSymbol();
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

void CMiniModeWnd::TakeListSymbol() {
  CKVSymbolListMgr* lists = m_parameter.symbolLists;
  if (lists == nullptr) return;
  int index = lists->GetDefaultListIndex();
  if (index < 0 && lists->GetKVSymbolListCount(kListUser) > 0) index = 0;
  SymbolListInfo info;
  if (index < 0 || !lists->GetKVSymbolListInfo(kListUser, index, info)) return;
  for (int row = 0; row < lists->GetKVSymbolCount(kListUser, index); ++row) {
    SymbolRecord record;
    if (!lists->GetKVSymbolInfo(kListUser, index, row, record)) continue;
    const std::string id(record.id, strnlen(record.id, sizeof(record.id)));
    // A label row is no symbol.
    if (id.empty() || id.find(':') != std::string::npos) continue;
    SetChartSymbol(id, info.GetID());
    return;
  }
}

void CMiniModeWnd::SetChartSymbol(const std::string& symbolId, const std::string& listIdText) {
  m_chartSymbol = symbolId;
  m_listIdText = listIdText;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

CRect CMiniModeWnd::GetSymbolRect() const {
  CRect client;
  GetClientRect(&client);
  if (m_chartSymbol.empty()) return CRect();
  return CRect(client.right - kSymbolWidth, client.top, client.right, client.bottom);
}

LRESULT CMiniModeWnd::SendChartRequest(MiniChartRequest& request) {
  if (m_parameter.owner == nullptr || !::IsWindow(m_parameter.owner)) return 0;
  // The frame manager hands every request's option to the chart: each one carries the window's.
  request.chartOption = m_chartOption;
  return ::SendMessage(m_parameter.owner, WM_MAINFRAME_ACTION, kFrameActionMiniChart, reinterpret_cast<LPARAM>(&request));
}

LRESULT CMiniModeWnd::AskChart(BOOL show) {
  if (show && m_chartSymbol.empty()) return 0;
  MiniChartRequest request;
  request.action = show ? MiniChartRequest::kShow : MiniChartRequest::kHide;
  request.symbolId = m_chartSymbol;
  if (GetSafeHwnd() != nullptr) {
    // The chart hangs below the window's left edge; the frame manager keeps it on the screen.
    CRect window;
    GetWindowRect(&window);
    request.anchorX = window.left;
    request.anchorY = window.bottom;
  }
  const LRESULT answer = SendChartRequest(request);
  if (answer == 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMiniModeWnd::AskChart(%d) %s not taken", show, m_chartSymbol.c_str());
    return 0;
  }
  m_chartAsked = show;
  if (show) {
    m_chartAlpha = request.alpha;
    MiniChartRequest fade;
    fade.action = MiniChartRequest::kFadeLevel;
    fade.fadeLevel = kChartFadeLevel;
    SendChartRequest(fade);
  } else {
    m_chartHover = FALSE;
  }
  return answer;
}

void CMiniModeWnd::OnChartTransparency(int alpha, int fadePosition) {
  m_chartAlpha = alpha;
  (void)fadePosition;
}

void CMiniModeWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
  CRect title = client;
  const CRect symbol = GetSymbolRect();
  if (!symbol.IsRectEmpty()) title.right = symbol.left;
  dc.DrawText(m_title, title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  if (symbol.IsRectEmpty()) return;
  // The symbol stands out as the thing to click.
  dc.FillSolidRect(symbol, ::GetSysColor(COLOR_HIGHLIGHT));
  dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
  CRect symbolText = symbol;
  dc.DrawText(m_chartSymbol, &symbolText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CMiniModeWnd::OnLButtonDown(UINT /*flags*/, CPoint point) {
  if (GetSymbolRect().PtInRect(point)) AskChart(m_chartAsked ? FALSE : TRUE);
}

void CMiniModeWnd::OnRButtonDown(UINT /*flags*/, CPoint point) {
  if (!GetSymbolRect().PtInRect(point)) return;
  m_chartOption = m_chartOption == MiniChartRequest::kOptionRatio ? 0 : MiniChartRequest::kOptionRatio;
  if (m_chartAsked) AskChart(TRUE);
}

LRESULT CMiniModeWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
  // Shown, the window opens the chart of its symbol beside it (once it stands on the screen with its frame, so
  // the chart hangs below the frame); going, it takes the chart away with it.
  if (message == WM_SHOWWINDOW && wParam != 0 && !m_chartAsked) SetTimer(kAskChartTimer, 0);
  if (message == WM_TIMER && wParam == kAskChartTimer) {
    KillTimer(kAskChartTimer);
    if (!m_chartAsked && IsWindowVisible()) AskChart(TRUE);
  }
  // Moved (by the user, or by the window manager as it frames the window), the window takes its chart along.
  if (message == WM_MOVE && m_chartAsked && IsWindowVisible()) {
    m_placementAsked = TRUE;
    AskChart(TRUE);
  }
  if (message == WM_DESTROY && m_chartAsked) AskChart(FALSE);
  return result;
}

void CMiniModeWnd::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
  if (m_askNormal) m_askNormal();
}
