// CMainFrame's news bars: the news detail bar, the section bar and the notice bar beside the panes, one of each
// per frame, each made when something first shows a page in it; and the bottom news bar of latest headlines with its settings
// and commands 6253 and 6254.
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

NewsDetailBarFactory& NewsFactory() {
  static NewsDetailBarFactory factory;
  return factory;
}

SectionBarFactory& SectionFactory() {
  static SectionBarFactory factory;
  return factory;
}

NoticeBarFactory& NoticeFactory() {
  static NoticeBarFactory factory;
  return factory;
}

DockNewsBarFactory& DockNewsFactory() {
  static DockNewsBarFactory factory;
  return factory;
}

// A frame's bar: the one made before, else one the factory makes now (none without a factory or a window).
template <class Bar, class Factory>
Bar* MakeOnce(std::unique_ptr<Bar>& bar, const Factory& factory, CWnd* frame, const char* what) {
  if (bar != nullptr || !factory || frame->GetSafeHwnd() == nullptr) return bar.get();
  bar = factory(frame);
  if (bar == nullptr) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame: the %s was not made", what);
  return bar.get();
}

}  // namespace

void CMainFrame::SetNewsBarFactory(NewsDetailBarFactory factory) { NewsFactory() = std::move(factory); }

INewsDetailBar* CMainFrame::GetNewsBar() { return MakeOnce(newsBar_, NewsFactory(), this, "news bar"); }

void CMainFrame::SetSectionBarFactory(SectionBarFactory factory) { SectionFactory() = std::move(factory); }

ISectionBar* CMainFrame::GetSectionBar() { return MakeOnce(sectionBar_, SectionFactory(), this, "section bar"); }

void CMainFrame::SetNoticeBarFactory(NoticeBarFactory factory) { NoticeFactory() = std::move(factory); }

INoticeBar* CMainFrame::GetNoticeBar() { return MakeOnce(noticeBar_, NoticeFactory(), this, "notice bar"); }

void CMainFrame::ShowLoginNotice() {
  const FrameLoginServices& login = GetFrameLoginServices();
  if (!login.extraValue) return;
  NoticeInfo notice;
  notice.url = login.extraValue(kLoginExtraNotice);
  notice.cookie = login.extraValue(kLoginExtraNoticeCookie);
  // A login without a notice has nothing to show, and needs no bar made for it.
  if (notice.url.empty() && notice.cookie.empty()) return;
  if (INoticeBar* bar = GetNoticeBar()) bar->ShowNotice(notice);
}

// ---- the bottom news bar -------------------------------------------------------------------------------------

void CMainFrame::SetDockNewsBarFactory(DockNewsBarFactory factory) { DockNewsFactory() = std::move(factory); }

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

void CMainFrame::CreateDockNewsBar() {
  const DockNewsBarFactory& factory = DockNewsFactory();
  if (dockNewsBar_ || !factory || newsBarModeData_ == nullptr || !paneManager_) return;
  std::unique_ptr<IDockNewsBar> bar = factory(this);
  if (bar == nullptr || bar->GetControlBar() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame: the bottom news bar was not made");
    return;
  }
  paneManager_->DockControlBar(bar->GetControlBar(), dockBottom);
  dockNewsBar_ = std::move(bar);
  ReloadDockNewsBar();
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
