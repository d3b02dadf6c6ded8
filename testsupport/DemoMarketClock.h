#pragma once
// What end-to-end tests of the demo's pages share: the simulated exchange on a clock the test drives (from a
// fixed day's open or a time of it, the market a person's start makes given back at the end), and a page opened
// as a user opens it, from the menu bar or by its number typed into a main frame's symbol box.

#include <cstdint>
#include <string>

#include "controls/NUXSymbolComboBox.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"

class DemoMarketClock {
 public:
  DemoMarketClock(std::uint64_t seed, int rate) {
    HQTestReset(seed);
    HQTestSetRate(rate);
  }
  // The market starting at a time of its day (HHMMSS) instead of the open.
  DemoMarketClock(std::uint64_t seed, int rate, int hhmmss) {
    HQTestResetAt(seed, hhmmss);
    HQTestSetRate(rate);
  }
  ~DemoMarketClock() { HQTestResetAsNew(); }
  DemoMarketClock(const DemoMarketClock&) = delete;
  DemoMarketClock& operator=(const DemoMarketClock&) = delete;

  // Moves the market steps times by stepMs, the program taking every notification after each step.
  void Run(int steps, int stepMs) {
    for (int step = 0; step < steps; ++step) {
      HQTestAdvance(stepMs);
      PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kDemoWaitMs);
    }
  }
};

// The live demo market's pump at another rate for a part of a test (0 stops it: the market then stands still), and
// the market given back as a new process has it whichever way the test ends.
class DemoMarketPump {
 public:
  explicit DemoMarketPump(int tradesPerSecond) { HQTestSetPumpRate(tradesPerSecond); }
  ~DemoMarketPump() { HQTestResetAsNew(); }
  DemoMarketPump(const DemoMarketPump&) = delete;
  DemoMarketPump& operator=(const DemoMarketPump&) = delete;
};

// The page window a menu bar item of that text opens once the frame shows it with `frames` pane frames; null when
// no item has the text or the page does not come.
inline CPageViewWnd* OpenMenuPage(CMainFrame* frame, const std::string& text, int frames) {
  const UINT command = frame != nullptr ? MenuBarCommand(frame->GetMenuBarMenu(), text) : 0;
  if (command == 0) return nullptr;
  frame->SendMessage(WM_COMMAND, command, 0);
  CPageViewWnd* page = nullptr;
  PumpMessagesUntil(
      [&] {
        CkvView* view = frame->GetActiveView();
        page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
        return page != nullptr && page->GetPaneFrameCount() == frames;
      },
      kDemoWaitMs);
  return page != nullptr && page->GetPaneFrameCount() == frames ? page : nullptr;
}

// The page window of a page number typed into the frame's symbol box; null when the frame shows none.
inline CPageViewWnd* OpenDemoPage(CMainFrame* frame, const std::string& number) {
  CNUXSymbolComboBox* box = frame != nullptr ? frame->GetSymbolBox() : nullptr;
  if (box == nullptr) return nullptr;
  box->SetEditText(number);
  box->PressKey(VK_RETURN);
  return dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
}

// The pane a frame of a page number's page shows, as the pane class; null when the page or its pane is not that.
template <class Pane>
Pane* OpenDemoPane(CMainFrame* frame, const std::string& number, int paneFrame = 0) {
  CPageViewWnd* page = OpenDemoPage(frame, number);
  if (page == nullptr || page->GetPaneFrameCount() <= paneFrame) return nullptr;
  return dynamic_cast<Pane*>(page->GetPaneFrame(paneFrame)->GetCurPane());
}
