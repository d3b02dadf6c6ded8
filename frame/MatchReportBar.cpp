#include "frame/MatchReportBar.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "pages/model/MatchReportBarData.h"

CMatchReportBar::~CMatchReportBar() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CMatchReportBar::CreateFillsBar(CWnd* frame, std::unique_ptr<IMatchReportBarContent> content,
                                     const CMatchReportBarData* settings, std::function<void()> relayout) {
  if (content == nullptr || !CreateBar(frame, kBarId, std::string(), dockBottom, kInitialHeight, WS_CHILD)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportBar: the bar is not made");
    return FALSE;
  }
  // The window draws its own header: the bar shows no caption strip.
  SetShowCaption(FALSE);
  settings_ = settings;
  relayout_ = std::move(relayout);
  content_ = std::move(content);
  if (!content_->CreateContent(this, kContentId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportBar: the fills report window is not made");
    content_.reset();
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

int CMatchReportBar::CalcHeight(const CMatchReportBarData* settings) const {
  if (content_ == nullptr || settings == nullptr) return kInitialHeight;
  const int row = content_->GetRowHeight();
  if (row <= 0) return kInitialHeight;
  return content_->GetHeaderHeight() + settings->MatchRows * row + kExtraHeight;
}

void CMatchReportBar::Resize(const CMatchReportBarData* settings) {
  const int height = CalcHeight(settings);
  if (height == GetDockSize()) return;
  SetDockSize(height);
  if (relayout_) relayout_();
}

void CMatchReportBar::ApplySettings(const CMatchReportBarData* settings) {
  if (content_ == nullptr || settings == nullptr) return;
  if (content_->ApplySettings(settings)) Resize(settings);
}

void CMatchReportBar::OnSize(UINT type, int cx, int cy) {
  CControlBar::OnSize(type, cx, cy);
  if (content_ == nullptr || content_->GetContentWnd() == nullptr) return;
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  const CRect inside = GetInsideRect();
  content_->GetContentWnd()->MoveWindow(inside.left, inside.top, inside.Width(), inside.Height());
  if (ready_) return;
  // The first layout: the window measures its rows with the frame's fonts, then the bar takes their height.
  ready_ = TRUE;
  content_->SetReady();
  content_->ApplySettings(settings_);
  Resize(settings_);
}

void CMatchReportBar::OnDestroy() {
  if (content_ != nullptr && content_->GetContentWnd() != nullptr && content_->GetContentWnd()->GetSafeHwnd())
    content_->GetContentWnd()->DestroyWindow();
  CControlBar::OnDestroy();
}
