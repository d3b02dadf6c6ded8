/*
 * Runs the floating trade report window, which shows one line with the service's name and
 * connection state. Init stores the service and state and renews the line if the window exists,
 * while BuildTemplate uses the stored values when the window is built. Sizes are loaded once,
 * placed on the primary monitor's work area for the current layout, and saved back together with
 * the window's visibility.
 */
#include "frame/TradeReportDlg.h"

#include <vector>

#include "ext/base/KVLog.h"
#include "config/AppRegConfig.h"
#include "ext/trade/DealMgr.h"
#include "frame/Monitor.h"
#include "frame/TradeStateWords.h"
#include "pages/model/TradeReportModeData.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Monitors.h"

namespace {

constexpr int kReportDlgStatusId = 1001;
constexpr int kReportDlgWidth = 420;
constexpr int kReportDlgHeight = 160;

// The desktop's work area: the primary monitor's.
CRect DesktopWorkArea() {
  CRect work;
  // The monitor list is only a fallback; if it is empty too, the empty rectangle makes Place leave
  // the window where it is.
  if (CMonitor::GetWorkRect(0, &work)) return work;
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  return areas.empty() ? CRect() : areas.front();
}

}  // namespace

CTradeReportDlg::CTradeReportDlg() : CDialog(IDD_TRADE_REPORT_DLG) {}

BOOL CTradeReportDlg::CreateDlg(CWnd* frame, const std::string& caption) {
  // The caption is stored before Create because BuildTemplate reads it.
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
  // A service that is unknown or has no name is shown by its id.
  const std::string name = service != nullptr && !service->name.empty() ? service->name : m_tsid;
  return StrFormat("%s %s", name.c_str(), TradeStateWords(m_state).c_str());
}

void CTradeReportDlg::Init(const std::string& tsid, int state) {
  m_tsid = tsid;
  m_state = state;
  if (GetSafeHwnd() != nullptr) SetDlgItemText(kReportDlgStatusId, GetStatusText());
}

bool CTradeReportDlg::LoadSizes(const CAppRegConfig& reg, int layout) {
  // Later calls do not read the registry again, so sizes changed in this session are kept, but the
  // window is still placed for the layout.
  if (!m_sizesLoaded) {
    m_sizes.Load(reg, DesktopWorkArea());
    m_sizesLoaded = true;
  }
  Place(layout);
  return m_sizes.visible;
}

void CTradeReportDlg::SaveSizes(CAppRegConfig& reg) const {
  m_sizes.Save(reg, GetSafeHwnd() != nullptr && IsWindowVisible() != FALSE);
}

void CTradeReportDlg::Place(int layout) {
  if (GetSafeHwnd() == nullptr) return;
  const CRect work = DesktopWorkArea();
  if (work.IsRectEmpty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportDlg::Place() no desktop");
    return;
  }
  // m_sizesLoaded stays false here, so a later LoadSizes still reads the saved sizes over these
  // defaults.
  if (!m_sizesLoaded) {
    // Not loaded yet: the defaults of the desktop.
    m_sizes.Remember(kTradeReportHorizontal, CSize(), true, work);
    m_sizes.Remember(kTradeReportVertical, CSize(), true, work);
  }
  // The sizes are the whole window's, its frame counted in; MoveWindow places the frame's corner and sizes what
  // is inside it.
  CRect outer;
  CRect client;
  GetWindowRect(&outer);
  GetClientRect(&client);
  const CRect placed = m_sizes.Place(layout, work);
  // An outer size of 436 by 199 around a client area of 420 by 160 gives a frame of 16 by 39. A
  // placed size of 500 by 300 is then passed on as 484 by 261.
  const CSize frame(outer.Width() - client.Width(), outer.Height() - client.Height());
  MoveWindow(CRect(placed.TopLeft(), CSize(placed.Width() - frame.cx, placed.Height() - frame.cy)));
  if (m_floating) UpdateWindow();
}

void CTradeReportDlg::RememberSize(int layout) {
  if (GetSafeHwnd() == nullptr) return;
  CRect outer;
  GetWindowRect(&outer);
  m_sizes.Remember(layout, outer.Size(), IsIconic() != FALSE, DesktopWorkArea());
}
