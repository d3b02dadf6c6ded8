// CMainFrame's news detail bar: one floating bar per frame, made when a pane first shows a story in it.
#include "ext/base/KVLog.h"
#include "frame/MainFrame.h"

namespace {

NewsDetailBarFactory& Factory() {
  static NewsDetailBarFactory factory;
  return factory;
}

}  // namespace

void CMainFrame::SetNewsBarFactory(NewsDetailBarFactory factory) { Factory() = std::move(factory); }

INewsDetailBar* CMainFrame::GetNewsBar() {
  if (newsBar_ != nullptr || !Factory() || GetSafeHwnd() == nullptr) return newsBar_.get();
  newsBar_ = Factory()(this);
  if (newsBar_ == nullptr) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::GetNewsBar() the news bar was not made");
  return newsBar_.get();
}
