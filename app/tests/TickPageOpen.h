#pragma once
// Opens the demo's tick page (502) by typing its number into the frame's symbol box, as a user does, one of its
// pages by its tab, and a window of its tick pane by its kind's tab.

#include "controls/NUXSymbolComboBox.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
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

// Page `index` of the tick page set 502 (its tab chosen as a user does), once the page's tick pane offers the
// kind among its tabs: that tick pane; null when the page or the kind does not come.
inline CTickPaneWnd* OpenTickSetPage(CMainFrame* frame, int index, int kind) {
  CPageViewWnd* page = OpenDemoPage(frame, "502");
  if (page == nullptr || page->GetPageWindowCount() <= index) return nullptr;
  page->SendMessage(WM_PAGE_TAB_CHANGED, static_cast<WPARAM>(index), 0);
  CTickPaneWnd* pane = nullptr;
  PumpMessagesUntil(
      [&] {
        pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
        return pane != nullptr && pane->FindKindTab(kind) != -1;
      },
      kDemoWaitMs);
  return pane != nullptr && pane->FindKindTab(kind) != -1 ? pane : nullptr;
}

// The pane's window of a kind once its tab is chosen and it shows; null when the pane offers no such window.
template <typename Wnd>
Wnd* ShowTickKind(CTickPaneWnd* pane, int kind) {
  if (pane->FindKindTab(kind) == -1 || !pane->SelectKind(kind)) return nullptr;
  auto* wnd = dynamic_cast<Wnd*>(pane->GetChild(kind));
  if (wnd == nullptr || !PumpMessagesUntil([&] { return wnd->IsWindowVisible(); }, kDemoWaitMs)) return nullptr;
  return wnd;
}
