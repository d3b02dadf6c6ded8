#pragma once
// What every market pane does with the page-wide commands of its menu: the page's reload (6121) and the return to
// the system fonts (6198) are posted to the main frame as its own commands (6122 and 6199).

#include <gtest/gtest.h>

#include <vector>

#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/testing/Spin.h"

inline void ExpectPageCommandsPostedToMainFrame(CPaneWnd* pane, TestMainFrame& main) {
  ASSERT_NE(pane, nullptr);
  const struct {
    UINT command, posted;
  } cases[] = {{ID_PAGE_RELOAD_ITEM, ID_PAGE_RELOAD_SYSTEM}, {ID_PANE_DEFAULT_FONTS, ID_PAGE_DEFAULT_FONTS}};
  for (const auto& c : cases) {
    main.commands.clear();
    pane->SendMessage(WM_COMMAND, c.command, 0);
    ASSERT_TRUE(SpinUntil([&] { return !main.commands.empty(); })) << c.command;
    EXPECT_EQ(main.commands, std::vector<UINT>{c.posted}) << c.command;
  }
}
