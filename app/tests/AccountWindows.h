#pragma once
// The account report windows as a user opens them in the end-to-end tests: by the item of the menu bar that
// carries the window's title, then waiting for the window's view to show its answer.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ext/base/RcFile.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/AccountReportWnd.h"

// The menu bar's item of a command's window: the item of a menu that carries the window's title; 0 for none.
inline UINT AccountMenuItemOf(CMainFrame* frame, UINT command) {
  const std::string title = LoadString(kAccountWndTitleFirst + (command - kCmdAccountSettlement));
  const CMenu* bar = frame->GetMenuBarMenu();
  for (int i = 0; i < bar->GetMenuItemCount(); ++i) {
    const CMenu* menu = bar->GetItem(i)->popup.get();
    if (menu == nullptr) continue;
    for (int j = 0; j < menu->GetMenuItemCount(); ++j)
      if (menu->GetItem(j)->text == title) return menu->GetItem(j)->id;
  }
  return 0;
}

// Chooses the command's menu item and waits until its window shows a view of the class whose query ran and for
// which done holds; the view, or null with the failure added.
template <class View>
View* OpenAccountWindow(CMainFrame* frame, UINT command, const std::function<bool(View&)>& done) {
  const UINT item = AccountMenuItemOf(frame, command);
  if (item == 0 || !frame->GetMenuBar()->Choose(item)) {
    ADD_FAILURE() << "the menu item of " << command << " (" << item << ") was not chosen";
    return nullptr;
  }
  View* view = nullptr;
  const bool shown = PumpMessagesUntil(
      [&] {
        auto* window = dynamic_cast<CAccountReportWnd*>(frame->GetAccountReport(command));
        view = window != nullptr && window->IsWindowVisible() ? dynamic_cast<View*>(window->GetView()) : nullptr;
        return view != nullptr && !view->IsQueryRunning() && done(*view);
      },
      kDemoWaitMs);
  if (!shown) ADD_FAILURE() << "the window of " << command << " did not show its answer";
  return shown ? view : nullptr;
}
