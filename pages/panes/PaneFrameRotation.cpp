/*
 * Decides whether the tab rotation of a frame may be set, and runs the dialog that sets it. The
 * values go to the pane set first, and the frame's rotation is then started or stopped from what
 * the set holds.
 */
#include "pages/panes/PaneFrameRotation.h"

#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/dialogs/SetMultiPageRotateDlg.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"

BOOL CanSetTabRotation(const CPaneFrame* frame) {
  IPaneFrameSite* site = frame != nullptr ? frame->GetPageView() : nullptr;
  CMultiPageData* set = site != nullptr ? site->GetSitePageSet() : nullptr;
  return frame != nullptr && frame->GetPageData() != nullptr && frame->GetCurPaneData() != nullptr &&
         frame->GetTabCount() > 1 && set != nullptr && !set->GetSystem() && !set->GetRotate() && !set->GetLock();
}

BOOL SetTabRotation(CPaneFrame* frame) {
  CSingleDBChecker guard;
  // The null test stands first because the check is given the frame.
  if (frame == nullptr || !guard.Check(frame)) return FALSE;
  CMultiPaneDataSet* panes = frame->GetPaneSet();
  if (panes == nullptr) return FALSE;
  CSetMultiPageRotateDlg dialog(frame, panes->GetRotate() ? 1 : 0, panes->GetRotateTime());
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  // Option 1 means rotating, the same coding the dialog was opened with.
  panes->SetRotate(dialog.GetOption() == 1);
  panes->SetRotateTime(dialog.GetSeconds());
  frame->SetRotation(panes->GetRotate());
  frame->SetDocModified(2, TRUE, FALSE);
  return TRUE;
}
