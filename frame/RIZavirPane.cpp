#include "frame/RIZavirPane.h"

#include <functional>

#include "ext/base/KVLog.h"
#include "ext/trade/StockMgr2.h"  // WM_TRADE_REQUERY
#include "frame/MainFrameIds.h"
#include "frame/TradePaneManager.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"

namespace {

int TextWidth(const char* text) { return CDC().GetTextExtent(text).cx; }

// A button counts while it exists and is enabled (a put-away side's buttons are disabled as they hide).
bool IsShownAndEnabled(const CWnd* button) {
  return button != nullptr && button->GetSafeHwnd() != nullptr && button->IsWindowEnabled();
}

}  // namespace

CRIZavirPane::CRIZavirPane(CTradePaneManager* manager) : m_manager(manager) {}

CRIZavirPane::~CRIZavirPane() = default;

BOOL CRIZavirPane::Create(CWnd* bar, UINT id, const std::function<std::string(UINT)>& loadString) {
  m_loadString = loadString;
  if (!CWnd::Create("RIZavirPane", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), bar,
                    id))
    return FALSE;
  m_toggleWidth = TextWidth(kTradeToggleWidthText);
  m_chooserWidth = TextWidth(kTradeChooserWidthText);
  const int orderPanes = m_manager != nullptr ? m_manager->CountPanes(CTradePaneManager::kKindOrder) +
                                                    m_manager->CountPanes(CTradePaneManager::kKindWebPage)
                                              : 0;
  const int reportPanes = m_manager != nullptr ? m_manager->CountPanes(CTradePaneManager::kKindReport) : 0;
  if (orderPanes > 1) {
    m_chooser = std::make_unique<CCoolBtn>();
    if (!m_chooser->Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, m_chooserWidth, 20), this,
                           kTradePaneChooserId))
      return FALSE;
  }
  m_toggle = std::make_unique<CKVIconButton>();
  if (!m_toggle->Create(m_loadString(IDS_TRADE_PANE_TOGGLE), WS_CHILD | WS_VISIBLE,
                        CRect(0, 0, m_toggleWidth, 20), this, kTradePaneToggleId))
    return FALSE;
  m_toggle->EnableWindow(orderPanes > 0 ? TRUE : FALSE);
  m_reportToggle = std::make_unique<CKVIconButton>();
  if (!m_reportToggle->Create(m_loadString(IDS_TRADE_REPORT_TOGGLE), WS_CHILD | WS_VISIBLE,
                              CRect(0, 0, m_toggleWidth, 20), this, kTradeReportToggleId))
    return FALSE;
  m_reportToggle->EnableWindow(reportPanes > 0 ? TRUE : FALSE);
  RefreshChooserCaption();
  return TRUE;
}

int CRIZavirPane::GetButtonWidth(UINT id) const {
  if (id == kTradePaneChooserId) return m_chooser ? m_chooserWidth : 0;
  if (id == kTradePaneToggleId || id == kTradeReportToggleId) return m_toggleWidth;
  return 0;
}

int CRIZavirPane::GetEnabledWidth() const {
  int width = 0;
  if (IsShownAndEnabled(m_chooser.get())) width += m_chooserWidth;
  if (IsShownAndEnabled(m_toggle.get())) width += m_toggleWidth;
  if (IsShownAndEnabled(m_reportToggle.get())) width += m_toggleWidth;
  return width;
}

void CRIZavirPane::RefreshChooserCaption() {
  if (!m_chooser || m_manager == nullptr) return;
  const std::string title = m_manager->GetCurrentPaneTitle();
  if (title.empty()) return;
  const std::string caption = StrFormat(kTradeChooserFormat, title.c_str());
  if (m_chooser->GetWindowText() != caption) m_chooser->SetWindowText(caption);
}

int CRIZavirPane::PaneIdOf(int which) const {
  if (m_manager == nullptr) return 0;
  return which == kWhichReportPane ? CTradePaneManager::kReportPaneId : m_manager->GetCurrentPaneId();
}

void CRIZavirPane::SetFloatingReport(std::function<CWnd*()> window, std::function<void(BOOL showing)> place) {
  m_floatingReport = std::move(window);
  m_placeFloatingReport = std::move(place);
}

CWnd* CRIZavirPane::FloatingReport() const {
  CWnd* window = m_floatingReport ? m_floatingReport() : nullptr;
  return window != nullptr && window->GetSafeHwnd() != nullptr ? window : nullptr;
}

int CRIZavirPane::ShowPane(int flags, int which, BOOL* hidden) {
  if (CWnd* window = which == kWhichReportPane ? FloatingReport() : nullptr) {
    const BOOL shown = window->IsWindowVisible();
    if (hidden != nullptr) *hidden = shown ? FALSE : TRUE;
    if (flags == kShowPaneAsk) return shown;
    const bool hide = (flags & kShowPaneHide) != 0 || ((flags & kShowPaneShow) == 0 && shown);
    if (hide == (shown == FALSE)) return shown;
    if (m_placeFloatingReport) m_placeFloatingReport(hide ? FALSE : TRUE);
    window->ShowWindow(hide ? SW_HIDE : SW_SHOW);
    // While hidden the window dropped its notifications: shown again, it asks for the day's orders and fills.
    if (!hide) window->PostMessage(WM_TRADE_REQUERY, 0, 0);
    return shown;
  }
  const int side = m_manager != nullptr ? m_manager->GetStoredDockSide(which == kWhichReportPane ? TRUE : FALSE)
                                        : CTradePaneManager::kDockBottom;
  const int id = PaneIdOf(which);
  const BOOL wasHidden = m_manager == nullptr || !m_manager->IsTradePaneShown(id) ? TRUE : FALSE;
  if (hidden != nullptr) *hidden = wasHidden;
  if (flags == kShowPaneAsk || m_manager == nullptr || !m_manager->HasPane(id)) return side;
  const bool hide = (flags & kShowPaneHide) != 0 || ((flags & kShowPaneShow) == 0 && !wasHidden);
  m_manager->ShowPane(id, hide ? FALSE : TRUE);
  return side;
}

BOOL CRIZavirPane::CanToggle() const {
  if (m_manager != nullptr && m_manager->IsTradePaneShown(m_manager->GetCurrentPaneId())) return TRUE;
  if (m_toggle && m_toggle->GetSafeHwnd() != nullptr && !m_toggle->IsWindowEnabled()) return FALSE;
  return TRUE;
}

void CRIZavirPane::ChoosePane() {
  if (m_manager == nullptr || !m_chooser) return;
  CRect rect;
  m_chooser->GetWindowRect(&rect);
  const int chosen = m_manager->TrackPaneMenu(rect.left, rect.bottom, m_loadString(IDS_TRADE_PANE_MENU));
  if (chosen > 0 && chosen != m_manager->GetCurrentPaneId()) {
    ShowPane(kShowPaneHide, kWhichCurrentPane, nullptr);
    if (!m_manager->SetCurrentPane(chosen))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRIZavirPane::ChoosePane() no pane %d", chosen);
  }
  RefreshChooserCaption();
  ShowPane(kShowPaneShow, kWhichCurrentPane, nullptr);
}

void CRIZavirPane::ShowSide(int side, BOOL show) {
  auto apply = [show](CWnd* button) {
    if (button == nullptr || button->GetSafeHwnd() == nullptr) return;
    button->ShowWindow(show ? SW_SHOW : SW_HIDE);
    button->EnableWindow(show);
  };
  if (side == kTradeSideCurrent || side == kTradeSideAll) {
    apply(m_toggle.get());
    apply(m_chooser.get());
  }
  if (side == kTradeSideReport || side == kTradeSideAll) apply(m_reportToggle.get());
  CRect client;
  GetClientRect(&client);
  Layout(client.Width(), client.Height());
}

BOOL CRIZavirPane::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kTradePaneChooserId:
      ChoosePane();
      return TRUE;
    case kTradePaneToggleId:
      if (CanToggle()) ShowPane(0, kWhichCurrentPane, nullptr);
      return TRUE;
    case kTradeReportToggleId:
      ShowPane(0, kWhichReportPane, nullptr);
      return TRUE;
    default:
      return CWnd::OnCommand(wParam, lParam);
  }
}

void CRIZavirPane::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  Layout(cx, cy);
}

void CRIZavirPane::Layout(int w, int h) {
  if (!m_toggle || !m_reportToggle) return;
  const int wReport = m_toggleWidth;
  const int wToggle = m_toggleWidth;
  const bool toggleOn = IsShownAndEnabled(m_toggle.get());
  const bool reportOn = IsShownAndEnabled(m_reportToggle.get());
  if (m_chooser) {
    if (toggleOn) {
      m_chooser->MoveWindow(0, 0, w - wReport - wToggle - 1, h);
      m_toggle->MoveWindow(w - wReport - wToggle, 0, wToggle - 1, h);
      m_reportToggle->MoveWindow(w - wReport, 0, wReport, h);
    } else {
      m_reportToggle->MoveWindow(0, 0, wReport, h);
    }
    return;
  }
  if (toggleOn && reportOn) {
    m_toggle->MoveWindow(0, 0, w - wReport - 1, h);
    m_reportToggle->MoveWindow(w - wReport, 0, wReport, h);
  } else if (toggleOn) {
    m_toggle->MoveWindow(0, 0, wToggle, h);
    m_reportToggle->MoveWindow(0, 0, 0, 0);
  } else if (reportOn) {
    m_toggle->MoveWindow(0, 0, 0, 0);
    m_reportToggle->MoveWindow(0, 0, wReport, h);
  }
}
