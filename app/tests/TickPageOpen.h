#pragma once
// Opens the demo's tick page (502) by typing its number into the frame's symbol box, as a user does.

#include "controls/NUXSymbolComboBox.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "tick/TickPaneWnd.h"

// The page's tick pane; null when none opened.
inline CTickPaneWnd* OpenTickPage(CMainFrame* frame) {
  constexpr const char* kTickPageNumber = "502";
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  if (box == nullptr) return nullptr;
  box->SetEditText(kTickPageNumber);
  box->PressKey(VK_RETURN);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  return page != nullptr ? dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane()) : nullptr;
}

// The demo started and logged in, its data service up and its frame at the tick tests' size, with page 502 open:
// the page's tick pane; null when any step failed.
inline CTickPaneWnd* StartOnTickPage(DemoProgram& program) {
  CMainFrame* frame = program.StartLoggedIn();
  if (frame == nullptr || !WaitForDataService()) return nullptr;
  frame->MoveWindow(20, 20, 1100, 760);
  return OpenTickPage(frame);
}
