// The news pane's printing: drawn (the headline list and the story view where they stand, or the marquee), and
// through the browser (the headline table and the story as one HTML document).
#include <algorithm>
#include <memory>
#include <string>

#include "news/MarqNews.h"
#include "news/NewsDetailWnd.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneConstants.h"
#include "news/NewsPaneWnd.h"
#include "news/NewsPrintJob.h"
#include "news/NewsSplitWnd.h"
#include "news/NewsTitleWnd.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"

void CNewsPaneWnd::PrintContent(CDC* dc, int scale) {
  CNewsModeData* data = GetNewsModeData();
  if (dc == nullptr || data == nullptr || !m_split) return;
  const int type = data->GetType();
  if (type == kNewsTypeMarquee) {
    if (m_marquee) m_marquee->DrawTo(dc);
    return;
  }
  // A split left with the story view alone prints it as the list and story do.
  if (type != CNewsModeData::kDefaultType && type != CNewsSplitWnd::kTypeListAndStory &&
      type != CNewsSplitWnd::kTypeStoryOnly)
    return;
  OnDraw(dc);
  scale = std::max(scale, 1);
  // Each split pane at its place in the news pane.
  for (int i = 0; i < m_split->GetPaneCount(); ++i) {
    CWnd* child = m_split->GetPane(i);
    auto* list = dynamic_cast<CNewsTitleWnd*>(child);
    auto* story = dynamic_cast<CNewsDetailWnd*>(child);
    if (list == nullptr && story == nullptr) continue;
    CRect rect;
    child->GetWindowRect(&rect);
    ::ScreenToClient(GetSafeHwnd(), &rect);
    const CPoint origin = dc->OffsetViewportOrg(rect.left * scale, rect.top * scale);
    if (list != nullptr)
      list->Print(dc, scale);
    else
      story->PrintTo(dc, scale);
    dc->SetViewportOrg(origin.x, origin.y);
  }
}

std::string CNewsPaneWnd::BuildPrintHtml() const {
  std::string html = "<html><body><Table border = 0><tr><td>";
  for (int i = 0; m_split && i < m_split->GetPaneCount(); ++i) {
    CWnd* child = m_split->GetPane(i);
    if (auto* list = dynamic_cast<CNewsTitleWnd*>(child)) {
      html += "<Table width = 100% border = 0>";
      list->AppendTitleHtml(html);
      html += "</Table><Table width = 100% border = 0>";
      list->AppendRowsHtml(html);
      html += "</Table>";
    } else if (auto* story = dynamic_cast<CNewsDetailWnd*>(child)) {
      html += "<Table width = 100% border = 1><tr><td><Table width = 100% border = 0>";
      story->AppendStoryHtml(html);
      html += "</Table></td></tr></Table>";
    }
  }
  html += "</td></tr></Table><br><br></body></html>";
  return html;
}

void CNewsPaneWnd::PrintNews() { PrintNewsTo({}); }

BOOL CNewsPaneWnd::PrintNewsTo(std::function<void(BOOL written)> done) {
  // The strip holds still while the print is made, and takes back the freeze it had.
  const int frozen = m_marquee ? m_marquee->SetFreeze(1) : 0;
  auto* frame = dynamic_cast<CWnd*>(GetPaneMainFrame(this));
  const std::string caption = frame != nullptr && frame->GetSafeHwnd() != nullptr ? frame->GetWindowText() : "";
  // A print replaces the last one, whose page control stayed until now.
  m_printJob = std::make_unique<CNewsPrintJob>();
  const BOOL started = m_printJob->Start(this, BuildPrintHtml(), caption, std::move(done));
  if (m_marquee) m_marquee->SetFreeze(frozen);
  return started;
}

BOOL CNewsPaneWnd::CopySelection() {
  CNewsDetailWnd* story = GetStoryView();
  return story != nullptr ? story->CopySelection() : FALSE;
}
