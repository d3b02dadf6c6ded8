/*
 * Holds the active flag of a child of the news split window and turns a left button press inside
 * it into an activation, telling the split window before it sets its own flag.
 */
#include "news/NewsChildWnd.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "news/NewsSplitWnd.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

CNewsChildWnd::CNewsChildWnd() = default;

CNewsChildWnd::~CNewsChildWnd() = default;

BOOL CNewsChildWnd::SetActive(int active) {
  if (active == m_active) return FALSE;
  m_active = active;
  return TRUE;
}

void CNewsChildWnd::DrawBackground(CDC* dc, const CRect& rect) {
  if (dc == nullptr) return;
  CColorSet* colors = GetWndColorSet(this);
  dc->FillSolidRect(rect, colors != nullptr ? colors->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
}

BOOL CNewsChildWnd::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && (msg->message == WM_LBUTTONDOWN || msg->message == WM_LBUTTONDBLCLK)) {
    if (auto* split = dynamic_cast<CNewsSplitWnd*>(GetParent())) split->SetActivePane(this);
    // SetActive answers TRUE only for a change, so another click on the active child causes no
    // repaint.
    if (SetActive(1)) {
      OnActivated();
      Invalidate(TRUE);
    }
  }
  return CChildPaneSplitWnd::PreTranslateMessage(msg);
}
