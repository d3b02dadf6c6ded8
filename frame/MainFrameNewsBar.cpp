// CMainFrame's HTML bars, one of each per frame and made with it: the news detail bar, the section bar and the
// notice bar floating beside the panes, and the bottom news bar of latest headlines with its settings and commands
// 6253 and 6254.
#include "ext/base/KVLog.h"
#include "ext/base/SingleDBChecker.h"
#include "frame/FrameLoginServices.h"
#include "frame/MainFrame.h"
#include "frame/ZRPaneManager.h"
#include "pages/dialogs/SetNewsBarDlg.h"
#include "pages/model/NewsBarModeData.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/Menu.h"

namespace {

FrameBarFactory& BarFactory() {
  static FrameBarFactory factory;
  return factory;
}

// One bar of the frame from its maker: TRUE when it is made or its kind has no maker; FALSE (logged) when the
// maker made none.
template <class Bar, class Maker>
BOOL MakeBar(std::unique_ptr<Bar>& bar, const Maker& maker, CWnd* frame, const char* what) {
  if (bar != nullptr || !maker) return TRUE;
  bar = maker(frame);
  if (bar != nullptr) return TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame: the %s was not made", what);
  return FALSE;
}

}  // namespace

void CMainFrame::SetNewsBarFactory(FrameBarFactory factory) { BarFactory() = std::move(factory); }

BOOL CMainFrame::CreateHtmlBars() {
  const FrameBarFactory& factory = BarFactory();
  if (!MakeBar(newsBar_, factory.newsBar, this, "news bar") ||
      !MakeBar(sectionBar_, factory.sectionBar, this, "section bar") ||
      !MakeBar(noticeBar_, factory.noticeBar, this, "notice bar") ||
      !MakeBar(dockNewsBar_, factory.dockNewsBar, this, "bottom news bar"))
    return FALSE;
  if (dockNewsBar_ == nullptr) return TRUE;
  if (dockNewsBar_->GetControlBar() == nullptr || !paneManager_) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame: the bottom news bar cannot be docked");
    return FALSE;
  }
  // Hidden until the frame's settings are loaded and say whether it shows.
  paneManager_->DockControlBar(dockNewsBar_->GetControlBar(), dockBottom);
  dockNewsBar_->GetControlBar()->ShowBar(FALSE);
  return TRUE;
}

void CMainFrame::ShowLoginNotice() {
  const FrameLoginServices& login = GetFrameLoginServices();
  if (!login.extraValue) return;
  NoticeInfo notice;
  notice.url = login.extraValue(kLoginExtraNotice);
  notice.cookie = login.extraValue(kLoginExtraNoticeCookie);
  // A login without a notice has nothing to show.
  if (notice.url.empty() && notice.cookie.empty()) return;
  if (noticeBar_ != nullptr) noticeBar_->ShowNotice(notice);
}

// ---- the bottom news bar -------------------------------------------------------------------------------------

void CMainFrame::LoadNewsBarModeData() {
  if (newsBarModeData_ == nullptr) newsBarModeData_ = std::make_unique<CNewsBarModeData>();
  *newsBarModeData_ = CNewsBarModeData();
  newsBarModeData_->LoadFromRegistry(&settings_.GetRegConfig(), settings_.GetFrameSection());
}

void CMainFrame::SaveNewsBarModeData() {
  // "ShowBottomNewsBar" goes with the frame's other values.
  if (newsBarModeData_ != nullptr && settings_.IsOpen())
    newsBarModeData_->SaveToRegistry(&settings_.GetRegConfig(), settings_.GetFrameSection());
}

void CMainFrame::ReloadDockNewsBar() {
  if (dockNewsBar_ && newsBarModeData_ != nullptr) dockNewsBar_->Reload(*newsBarModeData_, IsBottomNewsBarWanted());
}

void CMainFrame::DestroyDockNewsBar() {
  if (dockNewsBar_ && dockNewsBar_->GetControlBar()->GetSafeHwnd() != nullptr)
    dockNewsBar_->GetControlBar()->DestroyWindow();
  dockNewsBar_.reset();
}

bool CMainFrame::OnBottomNewsBarCommand(UINT id) {
  if (id == kCmdShowBottomNewsBar) {
    values_.showBottomNewsBar = values_.showBottomNewsBar != 0 ? 0 : 1;
    if (dockNewsBar_) {
      dockNewsBar_->GetControlBar()->ShowBar(IsBottomNewsBarWanted());
      RecalcLayout();
    }
    return true;
  }
  if (id != kCmdBottomNewsBarSettings) return false;
  CSingleDBChecker guard;
  if (newsBarModeData_ == nullptr || !guard.Check(this)) return true;
  CSetNewsBarDlg dialog(this);
  dialog.GetModeData() = *newsBarModeData_;
  if (dialog.DoModal() != IDOK) return true;
  *newsBarModeData_ = dialog.GetModeData();
  if (dockNewsBar_) dockNewsBar_->ApplySettings(*newsBarModeData_, IsBottomNewsBarWanted(), FALSE);
  return true;
}

bool CMainFrame::UpdateBottomNewsBarCommand(CCmdUI& cmdUI) const {
  if (cmdUI.m_nID != kCmdShowBottomNewsBar && cmdUI.m_nID != kCmdBottomNewsBarSettings) return false;
  cmdUI.Enable(TRUE);
  if (cmdUI.m_nID == kCmdShowBottomNewsBar) cmdUI.SetCheck(IsBottomNewsBarWanted() ? 1 : 0);
  return true;
}
