#include "frame/TradeReportPane.h"

#include "ext/base/KVLog.h"
#include "frame/TradeStateWords.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"

namespace {

constexpr int kReportStatusId = 1001;
constexpr int kReportPaneWidth = 230;
constexpr int kReportPaneHeight = 115;

}  // namespace

CTradeReportPaneFace::CTradeReportPaneFace() : CResizeDialog(IDD_TRADE_REPORT_PANE) {}

BOOL CTradeReportPaneFace::CreatePane(CWnd* frame) {
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return FALSE;
  if (!Create(IDD_TRADE_REPORT_PANE, frame)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPaneFace::CreatePane() window not created");
    return FALSE;
  }
  return TRUE;
}

void CTradeReportPaneFace::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Style(WS_CHILD).Size(kReportPaneWidth, kReportPaneHeight);
  tpl.Static(kReportStatusId, std::string(), CRect(4, 4, kReportPaneWidth - 4, 24));
}

std::string CTradeReportPaneFace::GetStatusText() const {
  return StrFormat("%s %s", m_title.c_str(), TradeStateWords(m_state).c_str());
}

void CTradeReportPaneFace::SetConnState(const std::string& title, int state) {
  m_title = title;
  m_state = state;
  if (GetSafeHwnd() != nullptr) SetDlgItemText(kReportStatusId, GetStatusText());
}

void CTradeReportPaneFace::Reload(const std::string&, BOOL) {}

void CTradeReportPaneFace::RelayoutForDockSide(int side) {
  m_layout = side == 0 || side == 1 ? kTradeReportLayoutSide : kTradeReportLayoutBand;
}
