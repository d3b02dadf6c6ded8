#include "frame/TradeReportDlg.h"

#include <vector>

#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "frame/Monitor.h"
#include "frame/TradeStateWords.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Monitors.h"

namespace {

constexpr int kReportDlgStatusId = 1001;
constexpr int kReportDlgWidth = 420;
constexpr int kReportDlgHeight = 160;

// The desktop's work area: the primary monitor's.
CRect DesktopWorkArea() {
  CRect work;
  if (CMonitor::GetWorkRect(0, &work)) return work;
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  return areas.empty() ? CRect() : areas.front();
}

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
  tpl.Static(kReportDlgStatusId, GetStatusText(), CRect(8, 8, kReportDlgWidth - 8, 30));
}

std::string CTradeReportDlg::GetStatusText() const {
  const TradeServiceData* service = DealMgr() != nullptr ? DealMgr()->GetTradeService(m_tsid) : nullptr;
  const std::string name = service != nullptr && !service->name.empty() ? service->name : m_tsid;
  return StrFormat("%s %s", name.c_str(), TradeStateWords(m_state).c_str());
}

void CTradeReportDlg::Init(const std::string& tsid, int state) {
  m_tsid = tsid;
  m_state = state;
  if (GetSafeHwnd() != nullptr) SetDlgItemText(kReportDlgStatusId, GetStatusText());
}

void CTradeReportDlg::PlaceOnDesktop(BOOL vertical) {
  if (GetSafeHwnd() == nullptr) return;
  const CRect work = DesktopWorkArea();
  if (work.IsRectEmpty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportDlg::PlaceOnDesktop() no desktop");
    return;
  }
  CRect outer;
  CRect client;
  GetWindowRect(&outer);
  GetClientRect(&client);
  // The window's place is its frame's corner; its frame counts in the margin.
  const int left = vertical ? work.right - kTradeReportDesktopMargin - outer.Width()
                            : work.left + (work.Width() - outer.Width()) / 2;
  const int top = vertical ? work.top + (work.Height() - outer.Height()) / 2
                           : work.bottom - kTradeReportDesktopMargin - outer.Height();
  MoveWindow(CRect(CPoint(left, top), client.Size()));
  if (m_floating) UpdateWindow();
}
