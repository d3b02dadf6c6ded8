// The news pane's context menu on the demo's news page (518), opened with the right mouse button as a user
// opens it: its own commands with the states its presentation gives them, then the page's items; a chosen
// command reaches the pane.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/FontSize.h"
#include "frame/MainFrame.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneConstants.h"
#include "news/NewsPaneWnd.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"

namespace demonewsmenu_test {

// What the menu showed of one command: found, checked, available.
struct Shown {
  bool found = false;
  bool checked = false;
  bool enabled = false;
};

Shown StateOf(const CMenu& menu, UINT id) {
  const UINT state = menu.GetMenuState(id, MF_BYCOMMAND);
  if (state == static_cast<UINT>(-1)) return {};
  return {true, (state & MF_CHECKED) != 0, (state & (MF_GRAYED | MF_DISABLED)) == 0};
}

// The first news pane of the demo's news page once it is ready; null (with the failure added) otherwise.
CNewsPaneWnd* ReadyNewsPane(DemoProgram& program) {
  CMainFrame* frame = program.StartLoggedIn();
  CPageViewWnd* page = frame != nullptr ? OpenDemoPage(frame, "518") : nullptr;
  CPaneFrame* paneFrame = page != nullptr ? page->GetPaneFrame(0) : nullptr;
  auto* pane = paneFrame != nullptr ? dynamic_cast<CNewsPaneWnd*>(paneFrame->GetCurPane()) : nullptr;
  if (pane == nullptr || !PumpMessagesUntil([&] { return pane->IsReady(); }, kDemoWaitMs) ||
      pane->GetNewsModeData() == nullptr) {
    ADD_FAILURE() << "no ready news pane on page 518";
    return nullptr;
  }
  return pane;
}

TEST(DemoNewsMenuTest, TheNewsPanesMenuOffersItsCommandsInTheStatesOfItsPresentation) {
  DemoProgram program{"news-menu"};
  CNewsPaneWnd* pane = ReadyNewsPane(program);
  ASSERT_NE(pane, nullptr);
  CNewsModeData* data = pane->GetNewsModeData();

  // Opens the menu with a right click in the pane's list and chooses the command (0: none).
  std::vector<UINT> items;
  const auto open = [&](UINT choose, std::vector<std::pair<UINT, Shown>>* states) {
    auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
      items.clear();
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) items.push_back(menu.GetMenuItemID(i));
      if (states != nullptr)
        for (auto& [id, shown] : *states) shown = StateOf(menu, id);
      return choose;
    });
    CRect client;
    pane->GetClientRect(&client);
    const CPoint at(client.Width() / 2, client.Height() / 2);
    pane->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    CMenu::SetTrackResponder(previous);
  };

  const struct {
    const char* name;
    int type;
    int showTitle;
    int speed;
    Shown title, slow, medium, fast;
  } cases[] = {
      {"headline list with its title", 1, 1, 2, {true, true, true}, {true, false, false}, {true, false, false},
       {true, false, false}},
      {"headline list without its title", 1, 0, 3, {true, false, true}, {true, false, false}, {true, false, false},
       {true, false, false}},
      {"marquee at medium speed", 3, 1, 2, {true, false, false}, {true, false, false}, {true, true, false},
       {true, false, false}},
      {"marquee at fast speed", 3, 0, 3, {true, false, false}, {true, false, false}, {true, false, false},
       {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data->SetType(c.type);
    data->SetShowTitle(c.showTitle);
    data->SetSpeed(c.speed);
    std::vector<std::pair<UINT, Shown>> states = {{kNewsCmdShowTitle, {}},
                                                  {kNewsCmdSpeedFirst, {}},
                                                  {kNewsCmdSpeedFirst + 1, {}},
                                                  {kNewsCmdSpeedLast, {}},
                                                  {ID_FONT_LARGER, {}},
                                                  {ID_PANE_SETTINGS, {}},
                                                  {kNewsCmdReloadPage, {}}};
    open(0, &states);
    const auto expect = [&](UINT id, const Shown& want) {
      const Shown& got = states[std::find_if(states.begin(), states.end(), [&](auto& s) { return s.first == id; }) -
                                states.begin()]
                             .second;
      EXPECT_EQ(got.found, want.found) << id;
      EXPECT_EQ(got.checked, want.checked) << id;
      EXPECT_EQ(got.enabled, want.enabled) << id;
    };
    expect(kNewsCmdShowTitle, c.title);
    expect(kNewsCmdSpeedFirst, c.slow);
    expect(kNewsCmdSpeedFirst + 1, c.medium);
    expect(kNewsCmdSpeedLast, c.fast);
    expect(ID_FONT_LARGER, {true, false, true});
    expect(ID_PANE_SETTINGS, {true, false, true});
    // The page adjusts the menu as every pane's: the reload item is for system page sets, not the demo's.
    expect(kNewsCmdReloadPage, {false, false, false});
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), kNewsCmdShowTitle) << "the pane's own commands come first";
  }

  // Chosen commands reach the pane: the title switch toggles, a larger font is taken; a speed cannot be chosen.
  data->SetType(1);
  data->SetShowTitle(1);
  open(kNewsCmdShowTitle, nullptr);
  EXPECT_EQ(data->GetShowTitle(), 0);
  open(kNewsCmdShowTitle, nullptr);
  EXPECT_EQ(data->GetShowTitle(), 1);
  const int font = data->GetFontSize();
  open(ID_FONT_LARGER, nullptr);
  EXPECT_NE(data->GetFontSize(), font);
  data->SetSpeed(2);
  open(kNewsCmdSpeedLast, nullptr);
  EXPECT_EQ(data->GetSpeed(), 2);
}

// A pane parameter that is the code of one of the store's providers makes the pane's provider filter take it
// alone; the demo user's store has providers 1 and 2, so provider 3's code changes nothing.
TEST(DemoNewsMenuTest, AParameterNamingAProviderOfTheStoreFiltersThePaneByIt) {
  DemoProgram program{"news-param"};
  CNewsPaneWnd* pane = ReadyNewsPane(program);
  ASSERT_NE(pane, nullptr);
  CNewsModeData* data = pane->GetNewsModeData();
  data->SetFilterProvider(0);
  data->SetProviders({});
  data->SetParam("3;2330", TRUE);
  EXPECT_EQ(data->GetFilterProvider(), 0);
  EXPECT_TRUE(data->GetProviders().empty());
  data->SetParam("2|x;2330", TRUE);
  EXPECT_EQ(data->GetFilterProvider(), 1);
  EXPECT_EQ(data->GetProviders(), std::vector<std::string>{"2"});
}

}  // namespace demonewsmenu_test
