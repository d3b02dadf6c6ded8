// The page window's link groups: the link dialog, unlinking the active tab and the frames' link marks.

#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/dialogs/SyncDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/ToolPaneBase.h"
#include "pages/window/LinkMarksHost.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"

ILinkMarksHost* GetLinkMarksHost(const CWnd* wnd) {
  if (wnd == nullptr) return nullptr;
  const CWnd* top = wnd;
  while (CWnd* parent = top->GetParent()) top = parent;
  return dynamic_cast<ILinkMarksHost*>(const_cast<CWnd*>(top));
}

BOOL CPageViewWnd::CanLinkFrames() const {
  CMultiPageData* set = GetMultiPageData();
  CPageData* page = GetActivePageData();
  return set != nullptr && !set->GetLock() && !IsZoomed() && page != nullptr && page->GetPaneCount() != 1 &&
         !page->IsWarrantPage();
}

BOOL CPageViewWnd::IsActivePaneLinked() const {
  CPaneData* data = m_activeFrame != nullptr ? m_activeFrame->GetCurPaneData() : nullptr;
  return data != nullptr && data->GetSyncID() >= 0;
}

BOOL CPageViewWnd::IsPageLocked() const {
  CMultiPageData* set = GetMultiPageData();
  return set != nullptr && set->GetLock();
}

BOOL CPageViewWnd::RunLinkDialog() {
  if (!CanLinkFrames() || m_activeFrame == nullptr) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  // The groups are shown while the user forms them, and hidden again after when they were hidden before.
  ILinkMarksHost* main = GetLinkMarksHost(this);
  const BOOL marksWereOff = main != nullptr && !main->GetLinkMarks();
  if (marksWereOff) ToggleLinkMarks();
  m_linkDialogFlag = 1;
  INT_PTR result = IDCANCEL;
  {
    CSyncDlg dialog(this, m_activeFrame);
    m_linkDialog = &dialog;
    result = kvDoModal(&dialog);
    m_linkDialog = nullptr;
  }
  m_linkDialogFlag = 0;
  if (marksWereOff) ToggleLinkMarks();
  if (result != IDOK) return FALSE;
  SetDocModified(2, TRUE, FALSE);
  if (CPageData* page = GetActivePageData()) page->DissolveSingleLinks();
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneFrame* frame = GetPaneFrame(j);
    CPaneData* data = frame->GetCurPaneData();
    if (data == nullptr || data->GetSyncID() >= 0) continue;
    frame->Invalidate(FALSE);
    frame->UpdateWindow();
  }
  return TRUE;
}

BOOL CPageViewWnd::CancelLinkDialog() {
  if (m_linkDialog != nullptr) m_linkDialog->EndDialog(IDCANCEL);
  return TRUE;
}

BOOL CPageViewWnd::CancelToolCapture() {
  CPaneWnd* pane = GetActivePane();
  CToolPaneBase* tool = pane != nullptr ? pane->GetToolPane() : nullptr;
  if (tool == nullptr || tool->GetSafeHwnd() == nullptr) return FALSE;
  tool->SendMessage(WM_CANCELMODE, 0, 0);
  return TRUE;
}

BOOL CPageViewWnd::UnlinkActivePane() {
  if (!CanLinkFrames() || !IsActivePaneLinked()) return FALSE;
  m_activeFrame->GetCurPaneData()->SetSyncID(kNoLinkGroup);
  SetDocModified(2, TRUE, FALSE);
  m_activeFrame->Invalidate(FALSE);
  m_activeFrame->UpdateWindow();
  ClearLonelySyncIDs();
  return TRUE;
}

BOOL CPageViewWnd::ToggleLinkMarks() {
  ILinkMarksHost* main = GetLinkMarksHost(this);
  if (IsZoomed() || main == nullptr) return FALSE;
  main->SetLinkMarks(!main->GetLinkMarks());
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneFrame* frame = GetPaneFrame(j);
    frame->Invalidate(FALSE);
    frame->UpdateWindow();
    frame->UpdateSymbolCaption(FALSE);
  }
  return TRUE;
}

BOOL CPageViewWnd::OnLinkCommand(UINT id) {
  switch (id) {
    case kCmdPageLink:
      RunLinkDialog();
      return TRUE;
    case kCmdPageUnlink:
      UnlinkActivePane();
      return TRUE;
    case kCmdPageShowLinks:
      ToggleLinkMarks();
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CPageViewWnd::UpdateLinkCommand(CCmdUI& cmdUI) {
  switch (cmdUI.m_nID) {
    case kCmdPageLink:
      cmdUI.Enable(CanLinkFrames());
      return TRUE;
    case kCmdPageUnlink:
      cmdUI.Enable(CanLinkFrames() && IsActivePaneLinked());
      return TRUE;
    case ID_TIP_LINK:
      cmdUI.Enable(IsActivePaneLinked());
      return TRUE;
    case kCmdPageShowLinks: {
      ILinkMarksHost* main = GetLinkMarksHost(this);
      cmdUI.Enable(!IsZoomed());
      cmdUI.SetCheck(main != nullptr && main->GetLinkMarks() ? 1 : 0);
      return TRUE;
    }
    default:
      return FALSE;
  }
}
