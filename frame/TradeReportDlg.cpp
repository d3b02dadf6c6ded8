#include "frame/TradeReportDlg.h"

#include "ext/base/KVLog.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kReportDlgStatusId = 1001;
constexpr int kReportDlgWidth = 420;
constexpr int kReportDlgHeight = 160;

}  // namespace

CTradeReportDlg::CTradeReportDlg() : CDialog(IDD_TRADE_REPORT_DLG) {}

BOOL CTradeReportDlg::CreateDlg(CWnd* frame, const std::string& caption) {
  m_caption = caption;
  if (!Create(IDD_TRADE_REPORT_DLG, frame)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportDlg::CreateDlg() window not created");
    return FALSE;
  }
  ShowWindow(SW_HIDE);
  return TRUE;
}

void CTradeReportDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(m_caption).Size(kReportDlgWidth, kReportDlgHeight);
  tpl.Static(kReportDlgStatusId, std::string(), CRect(8, 8, kReportDlgWidth - 8, 30));
}

void CTradeReportDlg::Init(const std::string& tsid, int state) {
  m_tsid = tsid;
  m_state = state;
  if (GetSafeHwnd() != nullptr) SetDlgItemText(kReportDlgStatusId, StrFormat("%s %d", tsid.c_str(), state));
}
