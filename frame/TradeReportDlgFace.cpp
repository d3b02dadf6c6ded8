/*
 * Runs the trade report window that draws its own caption, with a status line below it giving the
 * service's name and connection state. Init stores what the line shows, and the line is moved
 * again whenever the window is placed or resized. Sizes are loaded once, applied per layout on the
 * primary monitor's work area, and saved with the window's visibility. Cancelling goes through the
 * main frame, while the caption's close command hides the window directly.
 */
#include "frame/TradeReportDlgFace.h"

#include <vector>

#include "config/AppRegConfig.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeStateWords.h"
#include "pages/model/TradeReportModeData.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kReportDlgStatusId = 1001;
constexpr int kReportDlgWidth = 420;
constexpr int kReportDlgHeight = 160;
constexpr int kStatusHeight = 22;
// The desktop's work area: the primary monitor's.
CRect DesktopWorkArea() {
  CRect work;
  // The first monitor of the list is used only when the primary one cannot be read; an empty
  // result stops Place before it moves anything.
  if (CMonitor::GetWorkRect(0, &work)) return work;
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  return areas.empty() ? CRect() : areas.front();
}

}  // namespace

CTradeReportDlgFace::CTradeReportDlgFace() : CCaptionPinDlg(IDD_TRADE_REPORT_DLG) {}

CTradeReportDlgFace::~CTradeReportDlgFace() = default;

BOOL CTradeReportDlgFace::CreateDlg(CMainFrame* frame, const std::string& caption) {
  // The frame pointer is borrowed and serves later as well: FrameLayout asks it for the layout and
  // OnCancel sends it the hide command.
  m_frame = frame;
  m_caption = caption;
  if (!Create(IDD_TRADE_REPORT_DLG, frame)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportDlgFace::CreateDlg() window not created");
    return FALSE;
  }
  SetWindowText(caption);
  ShowWindow(SW_HIDE);
  return TRUE;
}

void CTradeReportDlgFace::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(m_caption).Style(kCaptionDlgStyle).Size(kReportDlgWidth, kReportDlgHeight);
  // The line starts 8 pixels below the caption strip, because the window paints its caption inside
  // its own client area.
  tpl.Static(kReportDlgStatusId, GetStatusText(),
             CRect(8, kOwnerCaptionHeight + 8, kReportDlgWidth - 8, kOwnerCaptionHeight + 8 + kStatusHeight));
}

BOOL CTradeReportDlgFace::OnInitDialog() {
  return CCaptionPinDlg::OnInitDialog();
}

std::string CTradeReportDlgFace::GetStatusText() const {
  const TradeServiceData* service = DealMgr() != nullptr ? DealMgr()->GetTradeService(m_tsid) : nullptr;
  const std::string name = service != nullptr && !service->name.empty() ? service->name : m_tsid;
  return StrFormat("%s %s", name.c_str(), TradeStateWords(m_state).c_str());
}

void CTradeReportDlgFace::Init(const std::string& tsid, int state) {
  m_tsid = tsid;
  m_state = state;
  // Without a window or its status control only the members change, and BuildTemplate picks them
  // up when the window is created.
  if (GetSafeHwnd() != nullptr && GetDlgItem(kReportDlgStatusId) != nullptr)
    SetDlgItemText(kReportDlgStatusId, GetStatusText());
}

// Both arguments are ignored and nothing is reloaded; the status line is renewed through Init.
void CTradeReportDlgFace::Reload(const std::string&, BOOL) {}

int CTradeReportDlgFace::FrameLayout() const {
  // Before CreateDlg has set a frame, the combined layout is the answer.
  return m_frame != nullptr ? m_frame->TradeReportLayout() : kTradeReportCombined;
}

bool CTradeReportDlgFace::LoadSizes(const CAppRegConfig& reg, int layout) {
  // The registry is read on the first call only, so sizes remembered since then are not
  // overwritten; every call places the window.
  if (!m_sizesLoaded) {
    m_sizes.Load(reg, DesktopWorkArea());
    m_sizesLoaded = true;
  }
  Place(layout);
  return m_sizes.visible;
}

void CTradeReportDlgFace::SaveSizes(CAppRegConfig& reg) const {
  m_sizes.Save(reg, GetSafeHwnd() != nullptr && IsWindowVisible() != FALSE);
}

void CTradeReportDlgFace::Place(int layout) {
  if (GetSafeHwnd() == nullptr) return;
  const CRect work = DesktopWorkArea();
  if (work.IsRectEmpty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportDlgFace::Place() no desktop");
    return;
  }
  // The flag is not set here, so a later LoadSizes still replaces these defaults with the saved
  // sizes.
  if (!m_sizesLoaded) {
    // Not loaded yet: the defaults of the desktop.
    m_sizes.Remember(kTradeReportHorizontal, CSize(), true, work);
    m_sizes.Remember(kTradeReportVertical, CSize(), true, work);
  }
  // The window draws its own caption and frame: its rectangle is its client area.
  MoveWindow(m_sizes.Place(layout, work));
  // The content is laid out after the move, when the body rectangle has its new size.
  RelayoutContent();
  if (m_floating) UpdateWindow();
}

void CTradeReportDlgFace::RememberSize(int layout) {
  if (GetSafeHwnd() == nullptr) return;
  CRect outer;
  GetWindowRect(&outer);
  // The minimised state is passed along with the size, because a minimised window's rectangle is
  // no size worth keeping for the layout.
  m_sizes.Remember(layout, outer.Size(), IsIconic() != FALSE, DesktopWorkArea());
}

void CTradeReportDlgFace::RelayoutContent() { MoveStatusLine(); }

void CTradeReportDlgFace::MoveStatusLine() {
  if (CWnd* status = GetDlgItem(kReportDlgStatusId)) {
    const CRect body = GetBodyRect();
    // The line keeps 8 pixels free on the left, top and right. A body from 0 to 420 with its top
    // at 30 puts it from 8 to 412 across and from 38 to 60 down.
    status->MoveWindow(CRect(body.left + 8, body.top + 8, body.right - 8, body.top + 8 + kStatusHeight));
  }
}

void CTradeReportDlgFace::OnSize(UINT type, int cx, int cy) {
  CCaptionPinDlg::OnSize(type, cx, cy);
  // A minimised or empty window has no body to lay out, so the line keeps its place until a real
  // size arrives.
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) MoveStatusLine();
}

void CTradeReportDlgFace::OnCancel() {
  // Without a frame nobody could handle the request, so the window stays as it is and the base
  // class's cancel is not run.
  if (m_frame == nullptr) return;
  // The frame remembers the size and hides the window.
  m_frame->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kTradeCmdHidePane), CTradePaneManager::kReportPaneId);
}

LRESULT CTradeReportDlgFace::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND: {
      const UINT command = static_cast<UINT>(wParam);
      // The system uses the low four bits of the command for itself, so they are masked off first:
      // 0xF063 still compares equal to SC_CLOSE, 0xF060.
      if ((command & 0xFFF0) == SC_CLOSE) {
        // The caption's close only hides the window; it lives as long as its frame.
        ShowWindow(SW_HIDE);
        // Returning here keeps the close command from the base class, whose handling could end the
        // dialog. Other system commands go on to it.
        return 0;
      }
      break;
    }
    default:
      break;
  }
  return CCaptionPinDlg::WindowProc(message, wParam, lParam);
}
