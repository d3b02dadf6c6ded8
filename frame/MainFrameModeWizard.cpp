// The main frame's new page of one pane: the mode wizard on the defaults of the mode the new-page dialog
// chose, then a "Blank" page whose single pane takes what the user set.

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvView.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/WizardPage.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/PropertySheet.h"

LRESULT CMainFrame::OnNewPageModeWizard(WPARAM wParam) {
  const int mode = static_cast<int>(wParam);
  if (mode < kPaneModeFirst || mode > kPaneModeLast) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnNewPageModeWizard(%d) no such mode", mode);
    return 0;
  }
  CWizardPropertySheet sheet(std::string(), this);
  CWizardPage choice;
  sheet.AddPage(&choice);
  // No pane yet: every copy holds the defaults; the wizard opens on the mode's first step.
  sheet.SetTarget(nullptr);
  choice.AddModePages(mode - 1);
  sheet.SetActivePage(1);
  if (kvDoModal(&sheet) != ID_WIZFINISH) return 0;
  if (OpenLayout(kBlankLayoutName, FALSE) == nullptr) return 0;
  CkvView* view = GetActiveView();
  auto* page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
  CPaneFrame* frame = page != nullptr ? page->GetActivePaneFrame() : nullptr;
  if (frame == nullptr || frame->GetCurPane() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnNewPageModeWizard(%d) the new page has no pane", mode);
    return 0;
  }
  // Mode 17 has no settings of its own to write: the page opens with its pane unassigned.
  if (mode == kPaneModeLast) return 0;
  sheet.SetTargetPane(frame->GetCurPane());
  sheet.ApplyModeData(mode);
  frame->ApplyWizardMode(mode, FALSE);
  return 0;
}
