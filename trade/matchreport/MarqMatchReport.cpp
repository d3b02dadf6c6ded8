#include "trade/matchreport/MarqMatchReport.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/MatchReportConstants.h"
#include "controls/MatchReportShowList.h"
#include "ext/base/KVLog.h"
#include "pages/model/MarqueeData.h"
#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "trade/matchreport/MarqMatchReportItem.h"
#include "trade/matchreport/MatchReportGrid.h"

CMarqMatchReport::~CMarqMatchReport() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CMarqMatchReport::Register() { REGISTER_RUNTIME_CLASS(CMarqMatchReport); }

CModeData* CMarqMatchReport::GetFontSettings() const {
  auto* pane = dynamic_cast<CPaneWnd*>(GetParent());
  return pane != nullptr ? pane->GetModeData(PM_MATCHREPORT) : nullptr;
}

BOOL CMarqMatchReport::CreateMarquee(CWnd* pane, UINT id) {
  if (pane == nullptr || !Create(pane, id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMarqMatchReport: the fills marquee is not made");
    return FALSE;
  }
  // Hidden and still until the pane's settings choose it.
  ShowWindow(SW_HIDE);
  Pause(1);
  return TRUE;
}

void CMarqMatchReport::AddRecord(const CMsgSymbol* message) { m_buffer.AddMessage(message); }

void CMarqMatchReport::ReloadItems(const CMatchReportGrid& grid) {
  CMatchReportShowList newest;
  grid.CopyFirstItems(static_cast<int>(kMatchRecentMax), newest);
  m_buffer.Reset(newest);
}

void CMarqMatchReport::Reset() {
  m_buffer.Reset(CMatchReportShowList());
  ClearItems();
}

int CMarqMatchReport::GetItemCount() const { return static_cast<int>(m_buffer.Recent().size()); }

void CMarqMatchReport::SetSpeed(int speed) {
  const int table = CMarqueeData::SpeedOfOption(speed);
  if (table < 0) return;
  m_speed = speed;
  m_data.SetSpeed(table);
}

void CMarqMatchReport::SetShown(BOOL shown) {
  if (shown) {
    if (!IsActive()) SetActive(1);
    ShowWindow(SW_SHOW);
    Pause(0);
    Invalidate();
  } else {
    ShowWindow(SW_HIDE);
    Pause(1);
  }
}

void CMarqMatchReport::PrintMarquee(CDC& dc, int) { DrawTo(&dc); }

std::unique_ptr<CMarqueeItem> CMarqMatchReport::NewItem() { return std::make_unique<CMarqMatchReportItem>(); }

BOOL CMarqMatchReport::LoadItems(ItemArray& items) {
  AppendItems(items);
  return TRUE;
}

void CMarqMatchReport::AppendItems(ItemArray& items) {
  // One fill per call, however many wait: the strip never jumps ahead.
  auto item = std::make_unique<CMarqMatchReportItem>();
  m_buffer.FillMarqueeItems({item.get()});
  items.push_back(std::move(item));
}

void CMarqMatchReport::OnBackgroundMenu(CWnd* parent, int x, int y) {
  if (auto* pane = dynamic_cast<CPaneWnd*>(parent)) pane->OnPaneContextMenu(CPoint(x, y));
}

LRESULT CMarqMatchReport::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A fill has no menu of its own: over it, too, the pane's menu opens.
  if (message == WM_CONTEXTMENU) {
    OnBackgroundMenu(GetParent(), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return 0;
  }
  return CMarquee::WindowProc(message, wParam, lParam);
}
