// CMainFrame's web bars beside the panes: the news detail bar and the section bar, one of each per frame, each
// made when something first shows a page in it.
#include "ext/base/KVLog.h"
#include "frame/MainFrame.h"

namespace {

NewsDetailBarFactory& NewsFactory() {
  static NewsDetailBarFactory factory;
  return factory;
}

SectionBarFactory& SectionFactory() {
  static SectionBarFactory factory;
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
