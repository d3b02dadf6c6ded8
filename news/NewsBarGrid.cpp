#include "news/NewsBarGrid.h"

#include "news/NewsBarWnd.h"
#include "pages/panes/NewsDetailBar.h"
#include "pages/panes/PaneHost.h"

namespace {
// Grid, title window, bar.
constexpr int kBarDepth = 2;
}  // namespace

CNewsBarWnd* CNewsBarGrid::GetBarWnd() const {
  CWnd* wnd = GetParent();
  for (int depth = 0; wnd != nullptr && depth < kBarDepth; ++depth, wnd = wnd->GetParent())
    if (auto* bar = dynamic_cast<CNewsBarWnd*>(wnd)) return bar;
  return nullptr;
}

CNewsArray* CNewsBarGrid::GetNewsArray() const {
  CNewsBarWnd* bar = GetBarWnd();
  return bar != nullptr ? bar->GetNewsArray() : nullptr;
}

CModeData* CNewsBarGrid::GetFontModeData() {
  CNewsBarWnd* bar = GetBarWnd();
  return bar != nullptr ? &bar->GetModeData() : nullptr;
}

BOOL CNewsBarGrid::ShowRecordInNewsBar(const HQNewsHeadline& record, const std::string& links) {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  INewsDetailBar* bar = frame != nullptr ? frame->GetNewsBar() : nullptr;
  return bar != nullptr ? bar->ShowNewsItem(&record, links) : FALSE;
}
