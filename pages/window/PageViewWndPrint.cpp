// The page window's printing: the page or its active pane drawn into a DC through the frames' and panes' own
// print operations.
#include "config/ColorSet.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/TabStrip.h"

void CPageViewWnd::PrintView(CDC* dc, int printRange, int /*orientation*/, CPrintInfo* /*info*/) {
  if (printRange == kPrintRangeActivePane || IsZoomed())
    PrintActivePane(dc);
  else
    PrintPage(dc);
}

void CPageViewWnd::PrintPage(CDC* dc) {
  constexpr int scale = 1;
  if (dc == nullptr || GetActiveSplit() == nullptr) return;
  DrawTabGap(dc);
  if (!m_tabRect.IsRectEmpty()) m_tabCtrl->Printing(dc, scale, m_tabRect.left * scale, m_tabRect.top * scale);
  CColorSet* colors = GetWndColorSet(this);
  for (int i = 0; i < GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    if (frame == nullptr || frame->GetSafeHwnd() == nullptr) continue;
    const CRect rect = FrameRectInView(frame);
    if (colors != nullptr) {
      const COLORREF color = colors->GetColor(frame == m_activeFrame ? kColorPrintActiveFrame : kColorPrintFrame);
      // A one-pixel outline, as a 3-D border of one colour draws.
      dc->FillSolidRect(rect.left, rect.top, rect.Width(), 1, color);
      dc->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, color);
      dc->FillSolidRect(rect.left, rect.top, 1, rect.Height(), color);
      dc->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), color);
    }
    frame->PrintFrame(dc, scale, rect.left * scale, rect.top * scale);
    // A frame whose message window covers its pane prints the frame alone.
    CPaneWnd* pane = frame->GetCurPane();
    if (pane == nullptr || pane->GetSafeHwnd() == nullptr || !pane->IsWindowVisible()) continue;
    const CRect paneRect = FrameRectInView(pane);
    pane->PrintPane(dc, scale, 0, paneRect, paneRect.left * scale, paneRect.top * scale);
  }
}

void CPageViewWnd::PrintActivePane(CDC* dc) {
  constexpr int scale = 1;
  CPaneWnd* pane = GetActivePane();
  if (dc == nullptr || m_activeFrame == nullptr || pane == nullptr || pane->GetPaneData() == nullptr) return;
  // The pane draws itself at the DC's origin: the picture is the pane's alone.
  CRect area;
  pane->GetClientRect(&area);
  switch (pane->GetModeNo()) {
    case PM_QUOTE:
    case PM_NEWS:
      pane->PrintContent(dc, scale);
      break;
    default:
      pane->PrintPane(dc, scale, 0, area, 0, 0);
      break;
  }
}
