// The main frame's fills report bar: its settings (accounts file and registry section), the bar at the frame's
// bottom and commands 6262 and 6263.
#include <filesystem>

#include "config/Config.h"
#include "data/SymbolUtil.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "frame/FrameServiceIds.h"
#include "frame/FrameTradeServices.h"
#include "frame/MainFrame.h"
#include "frame/MatchReportBar.h"
#include "frame/ZRPaneManager.h"
#include "pages/model/MatchReportBarData.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"

// Keeps one frame's fills report bar in step with its settings, which come from an accounts file
// and from the registry. Loading fills a settings object that the frame owns; creation hands the
// bar a raw pointer to it, so loading has to come first and the object has to outlive the bar. The
// bar starts out by showing itself if the stored flag and the module allow it, and the toggle
// command later rewrites that flag. The settings dialog works on a copy that replaces the shared
// object only on OK.
std::string CMainFrame::GetMatchReportAccountsPath() const {
  return ResolveWinPath(CConfig::GetUserDataPath(), StrFormat("MatchReport\\Accounts%d.xml", frameNumber_ - 1));
}

void CMainFrame::LoadMatchReportBarData() {
  // The bar keeps a pointer to the settings: they are read into the same object every time.
  if (matchReportBarData_ == nullptr) matchReportBarData_ = std::make_unique<CMatchReportBarData>();
  *matchReportBarData_ = CMatchReportBarData();
  // Runs on the fresh defaults, before the accounts file and the registry put their values over
  // them.
  matchReportBarData_->Validate();
  const std::string path = GetMatchReportAccountsPath();
  if (PathExists(path)) matchReportBarData_->LoadAccountsFile(path);
  matchReportBarData_->LoadFromRegistry(&settings_.GetRegConfig());
}

void CMainFrame::SaveMatchReportBarData() {
  if (matchReportBarData_ == nullptr) return;
  const std::string path = GetMatchReportAccountsPath();
  // The folder has to exist before the file is written. If the write fails, that is only logged
  // and the registry part is still saved.
  CreateFolderTree(std::filesystem::path(path).parent_path().string());
  if (!matchReportBarData_->SaveAccountsFile(path))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame: the fills bar's accounts of frame %d are kept as they were",
              frameNumber_);
  matchReportBarData_->SaveToRegistry(&settings_.GetRegConfig());
}

void CMainFrame::CreateMatchReportBar() {
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  // Creation is skipped without an error when the bar already exists, no factory is registered,
  // the settings are not loaded or there is no pane manager.
  if (matchReportBar_ || !tradeServices.createMatchReportBarWnd || matchReportBarData_ == nullptr || !paneManager_)
    return;
  std::unique_ptr<IMatchReportBarContent> content = tradeServices.createMatchReportBarWnd(this);
  if (content == nullptr) return;
  auto bar = std::make_unique<CMatchReportBar>();
  if (!bar->CreateFillsBar(this, std::move(content), matchReportBarData_.get(), [this] { RecalcLayout(); })) return;
  paneManager_->DockControlBar(bar.get(), dockBottom);
  // The member is set before the restore call, because that call works on the member and would
  // otherwise do nothing.
  matchReportBar_ = std::move(bar);
  RestoreMatchReportBar();
}

void CMainFrame::DestroyMatchReportBar() {
  if (matchReportBar_ && matchReportBar_->GetSafeHwnd() != nullptr) matchReportBar_->DestroyWindow();
  matchReportBar_.reset();
}

void CMainFrame::RestoreMatchReportBar() {
  if (matchReportBar_ && values_.showMatchReportBar != 0 && IsModuleEnabled(kModuleFillsReport) &&
      !matchReportBar_->IsBarVisible()) {
    matchReportBar_->ShowBar(TRUE);
    RecalcLayout();
  }
}

BOOL CMainFrame::IsMatchReportBarShown() const {
  return matchReportBar_ && matchReportBar_->IsBarVisible() ? TRUE : FALSE;
}

void CMainFrame::ShowMatchReportBar(BOOL show) {
  if (!matchReportBar_) return;
  // Asking to show the bar while the module is off counts as hiding it: the flag is stored as 0.
  const BOOL shown = show && IsModuleEnabled(kModuleFillsReport) ? TRUE : FALSE;
  values_.showMatchReportBar = shown ? 1 : 0;
  matchReportBar_->ShowBar(shown);
  RecalcLayout();
}

bool CMainFrame::OnFillsBarCommand(UINT id) {
  if (id == kCmdFillsReportBar) {
    ShowMatchReportBar(IsMatchReportBarShown() ? FALSE : TRUE);
    return true;
  }
  if (id != kCmdFillsReportSettings) return false;
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  // True means the command was one of this bar's, even if there was nothing to open or the user
  // cancelled.
  if (!matchReportBar_ || matchReportBarData_ == nullptr || !tradeServices.runMatchReportBarDialog) return true;
  CMatchReportBarData copy(*matchReportBarData_);
  if (!tradeServices.runMatchReportBarDialog(this, copy)) return true;
  *matchReportBarData_ = copy;
  matchReportBar_->ApplySettings(matchReportBarData_.get());
  return true;
}

bool CMainFrame::UpdateFillsBarCommand(CCmdUI& cmdUI) const {
  if (cmdUI.m_nID != kCmdFillsReportBar && cmdUI.m_nID != kCmdFillsReportSettings) return false;
  const bool usable = matchReportBar_ != nullptr && IsModuleEnabled(kModuleFillsReport);
  cmdUI.Enable(usable ? TRUE : FALSE);
  if (cmdUI.m_nID == kCmdFillsReportBar) cmdUI.SetCheck(usable && IsMatchReportBarShown() ? 1 : 0);
  return true;
}
