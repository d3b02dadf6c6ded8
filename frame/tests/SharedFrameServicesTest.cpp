/*
 * Tests the rule functions a frame shares with its menus, tool bars and windows: module map
 * lookup, hiding and relabelling menu items, the quick bar's extra button, the appearance steps
 * and the idle update. The helpers at the top build small maps and menus whose captions and
 * addresses follow from the names and ids, so expected values can be derived. Where a command or
 * message has to arrive somewhere, a recording window takes it and the test compares its lists.
 * Many tests run a table of rows, and some keep one menu or window across the rows, so there a row
 * starts from what the one before it left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/BarStateStore.h"
#include "frame/FrameAppearance.h"
#include "frame/FrameIdleUpdate.h"
#include "frame/FrameServiceIds.h"
#include "frame/KVMap.h"
#include "frame/MainFrameIds.h"
#include "frame/MenuControlState.h"
#include "frame/MenuPathRules.h"
#include "frame/ModuleMapLookup.h"
#include "frame/QuickBarRules.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Wnd.h"

namespace {

CKVMap MapOf(const std::vector<std::string>& names) {
  CKVMap map;
  map.id = 1700;
  for (const std::string& name : names) {
    CNode node;
    node.Set(name, "page://" + name);
    map.Add(node);
  }
  return map;
}

// The captions are "Item " plus the id, for example "Item 6266"; the shortcut tests below rely on
// this form.
std::unique_ptr<CMenu> PopupOf(const std::vector<UINT>& ids) {
  auto popup = std::make_unique<CMenu>();
  popup->CreatePopupMenu();
  for (UINT id : ids) popup->AppendMenu(MF_STRING, id, "Item " + std::to_string(id));
  return popup;
}

// Lists one level only, by position; the contents of sub-menus are left out.
std::vector<std::string> Captions(const CMenu& menu) {
  std::vector<std::string> out;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) out.push_back(menu.GetMenuString(i, MF_BYPOSITION));
  return out;
}

// A frame window that records the commands and messages it gets.
class RecordingWnd : public CWnd {
 public:
  std::vector<UINT> commands;
  std::vector<std::pair<UINT, WPARAM>> messages;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    // The low word holds the command id; the high word, which carries the notification code, is
    // dropped.
    commands.push_back(LOWORD(static_cast<DWORD>(wParam)));
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // WM_IDLEUPDATECMDUI lies below WM_USER, so it has to be named separately. Other system
    // messages are left out, which lets a test compare the whole list, and every message still
    // goes on to the base class.
    if (message >= WM_USER || message == WM_IDLEUPDATECMDUI) messages.emplace_back(message, wParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

TEST(ModuleMapLookupTest, NodesOfTheHomePageMap) {
  const CKVMap three = MapOf({"first", "second", "third"});
  struct Row {
    int n;
    std::string name;
  } rows[] = {{0, "first"}, {2, "third"}, {3, "first"}, {99, "first"}, {-1, "first"}};
  // Indexes 0 to 2 are valid for three nodes; 3, 99 and -1 fall back to the first node and still
  // count as success.
  for (const Row& row : rows) {
    std::string name = "stale", address = "stale";
    EXPECT_TRUE(GetModuleMapEntry(&three, row.n, name, address)) << row.n;
    EXPECT_EQ(name, row.name) << row.n;
    EXPECT_EQ(address, "page://" + row.name) << row.n;
  }
  const CKVMap empty = MapOf({});
  // The cast gives both list elements the same pointer type, without which the loop's list type
  // could not be deduced. A null map and an empty map must behave alike.
  for (const CKVMap* map : {static_cast<const CKVMap*>(nullptr), &empty}) {
    std::string name = "stale", address = "stale";
    EXPECT_FALSE(GetModuleMapEntry(map, 0, name, address));
    EXPECT_EQ(name, "") << "both outputs are emptied first";
    EXPECT_EQ(address, "");
  }
}

TEST(ModuleMapLookupTest, TheModuleNameIsTheFirstNodeOfTheSalesMap) {
  const CKVMap sales = MapOf({"Sales", "Other"});
  std::string name;
  EXPECT_TRUE(GetModuleName(&sales, name));
  EXPECT_EQ(name, "Sales");
  const CKVMap empty = MapOf({});
  name = "stale";
  EXPECT_FALSE(GetModuleName(&empty, name));
  // The stale name has to be cleared on failure, so a caller cannot go on showing an old one.
  EXPECT_EQ(name, "");
  EXPECT_FALSE(GetModuleName(nullptr, name));
}

// Hidden pop-ups come back at their own place whatever the order they are hidden and shown in.
TEST(MenuControlStateTest, HiddenPopupsComeBackInPlace) {
  struct Row {
    std::vector<UINT> hide;
    std::vector<UINT> showOrder;
    std::vector<std::string> whileHidden;
  } rows[] = {
      {{2, 3}, {2, 3}, {"A", "D"}},
      {{2, 3}, {3, 2}, {"A", "D"}},
      {{3, 2}, {2, 3}, {"A", "D"}},
      {{1, 4}, {4, 1}, {"B", "C"}},
      {{1, 2, 3, 4}, {3, 1, 4, 2}, {}},
  };
  for (const Row& row : rows) {
    CMenu bar;
    bar.CreateMenu();
    const char* names[] = {"A", "B", "C", "D"};
    // Pop-up i holds command i + 1 and item data 100 + i, so "C" holds command 3 and data 102. The
    // command identifies a pop-up even after the positions have shifted.
    for (UINT i = 0; i < 4; ++i) {
      bar.AppendPopup(PopupOf({i + 1}), names[i]);
      bar.SetItemData(static_cast<int>(i), 100 + i);
    }
    CMenuControlState state;
    // Pop-ups are addressed by a command inside them and not by position, because each removal
    // moves the later ones to the left.
    for (UINT id : row.hide) EXPECT_TRUE(state.SetPopupVisibleFor(bar, id, FALSE));
    EXPECT_EQ(Captions(bar), row.whileHidden);
    EXPECT_EQ(state.GetHiddenCount(), static_cast<int>(row.hide.size()));
    for (UINT id : row.hide) EXPECT_TRUE(state.IsPopupHidden(bar, id));
    for (UINT id : row.showOrder) EXPECT_TRUE(state.SetPopupVisibleFor(bar, id, TRUE));
    // The loop below follows the sub-menu and item pointers of all four positions, so a wrong bar
    // has to end the test here.
    ASSERT_EQ(Captions(bar), (std::vector<std::string>{"A", "B", "C", "D"})) << row.hide.size();
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(bar.GetSubMenu(i)->ContainsCommand(static_cast<UINT>(i + 1)));
      EXPECT_EQ(bar.GetItem(i)->data, static_cast<UINT_PTR>(100 + i)) << "item data survives hiding";
    }
    EXPECT_EQ(state.GetHiddenCount(), 0);
  }
}

TEST(MenuControlStateTest, FirstPopupMissingCommandsAndRepeatedCalls) {
  CMenu bar;
  bar.CreateMenu();
  bar.AppendPopup(PopupOf({1}), "A");
  // Command 7 is in both "B" and "C", while 8 is only in "B"; the checks below use this to tell
  // which pop-up was meant.
  bar.AppendPopup(PopupOf({7, 8}), "B", MF_STRING, 6455);
  bar.AppendPopup(PopupOf({7}), "C");
  CMenuControlState state;
  EXPECT_FALSE(state.SetPopupVisibleFor(bar, 99, FALSE)) << "no pop-up holds the command";
  EXPECT_FALSE(state.SetPopupVisibleFor(bar, 99, TRUE));
  EXPECT_TRUE(state.SetPopupVisibleFor(bar, 7, TRUE)) << "already shown";
  EXPECT_EQ(Captions(bar), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(state.SetPopupVisibleFor(bar, 7, FALSE));
  EXPECT_EQ(Captions(bar), (std::vector<std::string>{"A", "C"})) << "only the first pop-up with the command";
  // "C" is still visible and holds command 7 too, but the hidden "B" already satisfies the
  // request, so a repeated call must not hide a second pop-up.
  EXPECT_TRUE(state.SetPopupVisibleFor(bar, 7, FALSE)) << "the first one is hidden already";
  EXPECT_EQ(Captions(bar), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(state.GetHiddenCount(), 1);
  // "B" was hidden through command 7 and comes back through 8: any command it holds will do.
  EXPECT_TRUE(state.SetPopupVisibleFor(bar, 8, TRUE));
  EXPECT_EQ(Captions(bar), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(bar.GetItem(1)->controlId, 0u) << "inserted in the middle: the platform menu takes no control id";

  // As the last item the pop-up comes back with its control id.
  CMenu last;
  last.CreateMenu();
  last.AppendPopup(PopupOf({5}), "Z", MF_STRING, 6456);
  CMenuControlState lastState;
  EXPECT_TRUE(lastState.SetPopupVisibleFor(last, 5, FALSE));
  EXPECT_EQ(last.GetMenuItemCount(), 0);
  EXPECT_TRUE(lastState.SetPopupVisibleFor(last, 5, TRUE));
  // The bar was empty, so the pop-up is appended at position 0, and this time control id 6456 is
  // kept.
  EXPECT_EQ(last.FindPopupControl(6456), 0);

  lastState.Reset();
  EXPECT_EQ(lastState.GetHiddenCount(), 0);
}

TEST(MenuControlStateTest, PathsOfCaptions) {
  // "Trade(&T)" gets three items: a command, "Reports(&R)" with 20 and 21, and "Settings" with 30.
  // Hiding the pop-up with command 20 therefore leaves two.
  auto build = [](CMenu& bar) {
    bar.CreateMenu();
    auto trade = std::make_unique<CMenu>();
    trade->CreatePopupMenu();
    trade->AppendMenu(MF_STRING, 10, "Top");
    trade->AppendPopup(PopupOf({20, 21}), "Reports(&R)");
    trade->AppendPopup(PopupOf({30}), "Settings");
    bar.AppendPopup(PopupOf({1}), "File");
    bar.AppendPopup(std::move(trade), "Trade(&T)");
  };
  struct Row {
    std::vector<std::string> path;
    bool hidden;  // whether the pop-up holding 20 inside "Trade" ends hidden
  } rows[] = {
      {{"Trade"}, true},
      {{"Tra"}, true},           // a step matches the beginning of a caption
      {{"rade"}, false},         // ... only the beginning
      {{"Trade", "Nothing"}, false},
      {{""}, false},             // a text missing from the resources steers nowhere
      {{"File"}, false},         // the command is not under that path
  };
  for (const Row& row : rows) {
    CMenu bar;
    build(bar);
    CMenuControlState state;
    // The path is followed from the bar by captions, and the pop-up holding command 20 is then
    // looked for in the menu it reaches.
    const BOOL result = state.SetPopupVisibleByPath(row.path, bar, 20, FALSE);
    // The path reaches into the bar's items and hides nothing at the top level, so "Trade" is
    // still at position 1.
    CMenu* trade = bar.GetSubMenu(1);
    EXPECT_EQ(trade->GetMenuItemCount(), row.hidden ? 2 : 3) << row.path.front();
    // A step without a pop-up ends with TRUE; a path that arrives without the command is FALSE.
    EXPECT_EQ(result, row.path.front() == "File" ? FALSE : TRUE) << row.path.front();
  }
}

TEST(MenuControlStateTest, CaptionsShortcutsAndToolTipsByPath) {
  CMenu bar;
  bar.CreateMenu();
  auto view = std::make_unique<CMenu>();
  view->CreatePopupMenu();
  view->AppendMenu(MF_STRING, 6266, "Mode one");
  view->AppendMenu(MF_STRING, 6267, "Mode two\tF3");
  bar.AppendPopup(std::move(view), "View");
  CMenuControlState state;
  const std::vector<std::string> path{"View"};
  // Caption and shortcut share one menu text with a tab between them. Each kind replaces its own
  // side only: "Mode one" becomes "Mode one\tF5", and "Mode two\tF3" becomes "Second mode\tF3".
  EXPECT_TRUE(state.SetMenuTextByPath(path, bar, 6266, "F5", kMenuTextShortcut));
  EXPECT_TRUE(state.SetMenuTextByPath(path, bar, 6267, "Second mode", kMenuTextCaption));
  EXPECT_TRUE(state.SetMenuTextByPath(path, bar, 6267, "Shows the second mode", kMenuTextToolTip));
  EXPECT_EQ(bar.GetMenuString(6266, MF_BYCOMMAND), "Mode one\tF5");
  EXPECT_EQ(bar.GetMenuString(6267, MF_BYCOMMAND), "Second mode\tF3") << "a new caption keeps the shortcut";
  EXPECT_EQ(GetMenuItemShortcut(bar, 6267), "F3");
  // The tool tip is kept in the state object and not in the menu, which is why Reset further down
  // clears it.
  EXPECT_EQ(state.GetToolTip(6267), "Shows the second mode");
  EXPECT_EQ(state.GetToolTip(6266), "");
  EXPECT_TRUE(state.SetMenuTextByPath(path, bar, 6266, "", kMenuTextShortcut));
  EXPECT_EQ(bar.GetMenuString(6266, MF_BYCOMMAND), "Mode one") << "an empty shortcut removes it";
  EXPECT_FALSE(state.SetMenuTextByPath(path, bar, 4242, "x", kMenuTextCaption)) << "missing control";
  EXPECT_FALSE(state.SetMenuTextByPath(path, bar, 6266, "x", 3)) << "unknown kind";
  // A path that leads nowhere counts as done, unlike a missing control at the end of a valid path;
  // the text must stay as it was.
  EXPECT_TRUE(state.SetMenuTextByPath({"Nowhere"}, bar, 6266, "x", kMenuTextCaption));
  EXPECT_EQ(bar.GetMenuString(6266, MF_BYCOMMAND), "Mode one");
  state.Reset();
  EXPECT_EQ(state.GetToolTip(6267), "");
}

TEST(MenuPathRulesTest, HotKeyShortcuts) {
  CMenu bar;
  bar.CreateMenu();
  bar.AppendPopup(PopupOf({6266, 6267}), "View");
  // All rows work on one bar, so the row that expects 6266 unchanged has to come before the one
  // that gives it a shortcut.
  struct Row {
    UINT id;
    UINT key;
    BOOL result;
    std::string text;
  } rows[] = {
      {6266, 0, FALSE, "Item 6266"},
      {6266, 113, TRUE, "Item 6266\tF2"},
      {6267, 123, TRUE, "Item 6267\tF12"},
      {4242, 113, FALSE, ""},
  };
  for (const Row& row : rows) {
    // The key is a virtual key code, and F1 is 112, so the number put into the pattern is the key
    // less 111: 113 gives F2 and 123 gives F12. Key 0 means no hot key and changes nothing.
    EXPECT_EQ(SetHotKeyShortcut(bar, row.id, row.key, "F%d"), row.result) << row.key;
    EXPECT_EQ(bar.GetMenuString(row.id, MF_BYCOMMAND), row.text) << row.key;
  }
}

namespace {
// A menu bar shaped like the frame's: a trade pop-up whose control 7007 holds the trade-service pop-up, the
// fills-report pop-ups under "Tools" > "Reports", and the display-mode commands.
void BuildRuleMenu(CMenu& bar) {
  // The trade-service command sits in two places, once under a control nested in "Trade" and once
  // under a control directly on the bar, so a rule that stops at the first match would be noticed.
  // The bar ends up with Trade, Orders, Tools and View at positions 0 to 3.
  bar.CreateMenu();
  auto trade = std::make_unique<CMenu>();
  trade->CreatePopupMenu();
  auto accounts = std::make_unique<CMenu>();
  accounts->CreatePopupMenu();
  // Plain items such as this one, 6002 and 6100 stand beside the pop-ups that get hidden and show
  // that their neighbours are left alone.
  accounts->AppendMenu(MF_STRING, 6000, "Accounts");
  accounts->AppendPopup(PopupOf({kCmdTradeServiceDialog}), "Service");
  trade->AppendPopup(std::move(accounts), "Trade accounts", MF_STRING, kTradeMenuControlIds[0]);
  bar.AppendPopup(std::move(trade), "Trade");
  auto orders = std::make_unique<CMenu>();
  orders->CreatePopupMenu();
  orders->AppendPopup(PopupOf({kCmdTradeServiceDialog, 6001}), "Service");
  orders->AppendMenu(MF_STRING, 6002, "Orders");
  bar.AppendPopup(std::move(orders), "Orders", MF_STRING, kTradeMenuControlIds[1]);
  auto reports = std::make_unique<CMenu>();
  reports->CreatePopupMenu();
  reports->AppendPopup(PopupOf({kCmdFillsReportBar}), "Fills bar");
  reports->AppendPopup(PopupOf({kCmdFillsReportSettings}), "Fills settings");
  reports->AppendMenu(MF_STRING, 6100, "Other");
  auto tools = std::make_unique<CMenu>();
  tools->CreatePopupMenu();
  // Each inner menu is filled before it is moved into its parent, because the local pointer is
  // empty afterwards.
  tools->AppendPopup(std::move(reports), "Reports");
  bar.AppendPopup(std::move(tools), "Tools");
  bar.AppendPopup(PopupOf({kCmdDisplayMode1, kCmdDisplayMode2}), "View");
}
}  // namespace

// The rules on a real menu bar of an offscreen frame: what they hide cannot be chosen, what they show again can.
TEST(MenuPathRulesTest, VisibilityRulesOnARealMenuBar) {
  RecordingWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 300), nullptr, 0));
  CMenu menu;
  BuildRuleMenu(menu);
  CMenuBar menuBar;
  ASSERT_TRUE(menuBar.Attach(&frame, &menu));
  CMenuControlState state;

  struct Row {
    BOOL tradeSwitch;
    BOOL fillsReport;
    bool frameMgr;
    std::string mode1Text;
  } rows[] = {
      {FALSE, FALSE, false, "Item 6266"},
      {TRUE, TRUE, true, "Item 6266\tF2"},
      {FALSE, TRUE, true, "Item 6266\tF2"},
      {TRUE, FALSE, true, "Item 6266\tF2"},
  };
  // The inputs are built anew for each row, but menu and state are captured by reference, since
  // the state has to remember what earlier rows hid.
  auto apply = [&menu, &state](const Row& row) {
    MenuVisibilityInputs in;
    in.tradeMenuSwitch = row.tradeSwitch;
    in.fillsReportEnabled = row.fillsReport;
    in.fillsReportPath = {"Tools", "Reports"};
    // Both hot keys are set in every row, so it is this flag that decides whether the first mode
    // gets its "F2".
    in.hasFrameMgr = row.frameMgr;
    in.hotKeys[0] = 113;
    in.hotKeys[1] = 0;
    in.shortcutPattern = "F%d";
    ApplyMenuVisibilityRules(menu, state, in);
  };
  for (const Row& row : rows) {
    apply(row);
    // The rules changed the menu directly, so the bar is refreshed before anything is chosen from
    // it.
    menuBar.Refresh();
    frame.commands.clear();
    EXPECT_EQ(menuBar.Choose(kCmdTradeServiceDialog), row.tradeSwitch) << row.tradeSwitch;
    EXPECT_EQ(menuBar.Choose(kCmdFillsReportBar), row.fillsReport);
    EXPECT_EQ(menuBar.Choose(kCmdFillsReportSettings), row.fillsReport);
    EXPECT_TRUE(menuBar.Choose(6000)) << "the rest of the trade pop-up stays";
    EXPECT_TRUE(menuBar.Choose(6100));
    // 6000 and 6100 always arrive, the service command adds one and the fills commands add two, so
    // the rows expect 2, 5, 4 and 3. Command 6002 is chosen only after this count.
    EXPECT_EQ(frame.commands.size(), static_cast<size_t>(2 + (row.tradeSwitch ? 1 : 0) + (row.fillsReport ? 2 : 0)));
    EXPECT_EQ(menu.GetMenuItemCount(), 4) << "the trade controls themselves stay";
    for (UINT control : kTradeMenuControlIds) {
      const CMenu* holder = nullptr;
      // A trade control may be on the bar itself or inside "Trade", so both menus are searched for
      // it.
      for (const CMenu* m : {&menu, menu.GetSubMenu(0)})
        if (m->FindPopupControl(control) >= 0) holder = m->GetSubMenu(m->FindPopupControl(control));
      ASSERT_NE(holder, nullptr);
      EXPECT_EQ(holder->ContainsCommand(kCmdTradeServiceDialog), row.tradeSwitch) << "every control " << control;
    }
    EXPECT_EQ(menuBar.Choose(6002), TRUE);
    EXPECT_EQ(menu.GetMenuString(kCmdDisplayMode1, MF_BYCOMMAND), row.mode1Text);
    EXPECT_EQ(menu.GetMenuString(kCmdDisplayMode2, MF_BYCOMMAND), "Item 6267") << "hot key 1 is 0";
  }
  // The pop-ups shown again sit where they were.
  apply(rows[1]);
  CMenu* reports = menu.GetSubMenu(2)->GetSubMenu(0);
  EXPECT_EQ(Captions(*reports), (std::vector<std::string>{"Fills bar", "Fills settings", "Other"}));
  // The menu bar is attached to the frame, so it is detached while the window still exists.
  menuBar.Detach();
  frame.DestroyWindow();
}

TEST(QuickBarRulesTest, ThePendingSymbolsButtonComesAndGoes) {
  RecordingWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 100), nullptr, 0));
  struct Row {
    std::vector<UINT> buttons;
    std::vector<UINT> shown;
  } rows[] = {
      {{6001, kCmdQuickBarAnchor, 6203}, {6001, kCmdUpdatePendingSymbols, kCmdQuickBarAnchor, 6203}},
      {{6001, 6203}, {6001, 6203, kCmdUpdatePendingSymbols}},  // without 6264 it goes last
      {{}, {kCmdUpdatePendingSymbols}},
  };
  for (const Row& row : rows) {
    CToolBar bar;
    ASSERT_TRUE(bar.CreateToolBar(&frame, kBarQuick));
    for (UINT id : row.buttons) bar.AddButton(id, "T" + std::to_string(id));
    // The expected position is read from the expected list: 1 in front of the anchor, 2 at the end
    // of two buttons, and 0 on an empty bar.
    const int expected = static_cast<int>(
        std::find(row.shown.begin(), row.shown.end(), kCmdUpdatePendingSymbols) - row.shown.begin());
    EXPECT_EQ(ShowQuoteManagerCommand(bar, FALSE, "Update"), -1) << "nothing to remove";
    EXPECT_EQ(bar.GetCommandIds(), row.buttons);
    EXPECT_EQ(ShowQuoteManagerCommand(bar, TRUE, "Update"), expected);
    // A second call finds the button in place and returns the same position, so callers may repeat
    // it freely.
    EXPECT_EQ(ShowQuoteManagerCommand(bar, TRUE, "Update"), expected) << "not inserted twice";
    EXPECT_EQ(bar.GetCommandIds(), row.shown);
    EXPECT_EQ(bar.GetButtonText(kCmdUpdatePendingSymbols), "Update");
    frame.commands.clear();
    // The bar's parent is the recording frame, so the click has to arrive there as a command.
    EXPECT_TRUE(bar.ClickButton(kCmdUpdatePendingSymbols));
    EXPECT_EQ(frame.commands, (std::vector<UINT>{kCmdUpdatePendingSymbols}));
    EXPECT_EQ(ShowQuoteManagerCommand(bar, FALSE, "Update"), -1);
    // Removing the button must restore the exact list from before, with no gap or leftover.
    EXPECT_EQ(bar.GetCommandIds(), row.buttons);
    // The next row creates a bar with the same id on the same frame, so this one goes first.
    bar.DestroyWindow();
  }
  frame.DestroyWindow();
}

TEST(FrameAppearanceTest, StepsRunInOrderAndTheColourMessagesReachTheWindows) {
  RecordingWnd inspector;
  RecordingWnd mini;
  ASSERT_TRUE(inspector.CreateHidden("Inspector"));
  ASSERT_TRUE(mini.CreateHidden("Mini"));
  // Makes a window and destroys it at once to get a handle that no longer belongs to one; the
  // second row uses it as the mini window.
  const HWND goneWindow = [] {
    RecordingWnd gone;
    gone.CreateHidden("Gone");
    const HWND hwnd = gone.GetSafeHwnd();
    gone.DestroyWindow();
    return hwnd;
  }();
  struct Row {
    std::string textFace;
    std::string digitFace;
    HWND miniWindow;
  } rows[] = {{"Sans", "Mono", mini.GetSafeHwnd()}, {"", "Mono", goneWindow}, {"", "", nullptr}};
  for (const Row& row : rows) {
    std::vector<std::string> log;
    std::vector<UINT> broadcast;
    // The two windows live through all the rows, so their lists are emptied here; log and
    // broadcast are new for each row.
    inspector.messages.clear();
    mini.messages.clear();
    AppearanceSteps steps;
    steps.textFace = row.textFace;
    steps.digitFace = row.digitFace;
    steps.setTextFace = [&log](const std::string& f) { log.push_back("text " + f); };
    steps.setDigitFace = [&log](const std::string& f) { log.push_back("digit " + f); };
    const char* names[] = {"validate", "docking", "accelerators", "hotkeys", "colors", "settings", "news", "match"};
    // This array and names are matched by index and list the steps in the order they must run, so
    // a new step has to be entered in both at the same place.
    std::function<void()>* order[] = {&steps.validateNewsBar,  &steps.refreshDockingPanes, &steps.loadAccelerators,
                                      &steps.reloadHotKeys,    &steps.resetBarColors,      &steps.loadSettings,
                                      &steps.refreshNewsBar,   &steps.relayoutMatchReportBar};
    // The name is copied into each function, while log is captured by reference and outlives the
    // call below.
    for (size_t i = 0; i < 8; ++i) *order[i] = [&log, name = names[i]] { log.push_back(name); };
    steps.sendToDescendants = [&log, &broadcast](UINT message, WPARAM, LPARAM) {
      broadcast.push_back(message);
      log.push_back("broadcast");
    };
    steps.inspectorBar = inspector.GetSafeHwnd();
    steps.miniWindow = row.miniWindow;
    steps.relayoutNewsBar = [&log] { log.push_back("relayout"); };
    steps.reloadKeyMap = [&log] { log.push_back("keymap"); };
    ApplyAppearance(steps);

    // An empty font face drops its step without disturbing the rest: the rows expect 14, 13 and 12
    // entries, made of up to two fonts, eight steps, two broadcasts, the relayout and the key map.
    std::vector<std::string> expected;
    if (!row.textFace.empty()) expected.push_back("text " + row.textFace);
    if (!row.digitFace.empty()) expected.push_back("digit " + row.digitFace);
    expected.insert(expected.end(), std::begin(names), std::end(names));
    expected.insert(expected.end(), {"broadcast", "broadcast", "relayout", "keymap"});
    EXPECT_EQ(log, expected);
    EXPECT_EQ(broadcast, (std::vector<UINT>{WM_PANE_COLORS_CHANGED, WM_SECTOR_NOTIFY}));
    // The inspector window is sent the sector message directly, since the broadcast here only
    // writes to the log. The colour message must not reach it.
    EXPECT_EQ(inspector.messages, (std::vector<std::pair<UINT, WPARAM>>{{WM_SECTOR_NOTIFY, 0}}));
    // The mini window gets its one message only in the row that gives its live handle; a dead or
    // null handle must be passed over.
    EXPECT_EQ(mini.messages.size(), row.miniWindow == mini.GetSafeHwnd() ? 1u : 0u);
  }
  ApplyAppearance(AppearanceSteps());  // a frame with none of the parts
  inspector.DestroyWindow();
  mini.DestroyWindow();
}

TEST(FrameIdleUpdateTest, CommandStatesFollowTheFlagAndTheFrameState) {
  RecordingWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 100), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, kBarQuick));
  bar.AddButton(6001, "A");
  bar.AddButton(6002, "B");
  int asked = 0;
  bar.SetUpdateHandler([&asked](CCmdUI& ui) {
    ++asked;
    // Disables 6002 only, so the state of that button shows whether the handler was asked.
    ui.Enable(ui.m_nID != 6002);
  });
  int tips = 0;
  int broadcasts = 0;
  IdleUpdateTargets targets;
  targets.frame = &frame;
  // The null entry stands for a bar the frame does not have, and the update has to skip it.
  targets.toolBars = {&bar, nullptr};
  targets.refreshStatusTip = [&tips] { ++tips; };
  targets.sendToDescendants = [&broadcasts](UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_IDLEUPDATECMDUI && wParam == 1) ++broadcasts;
  };

  frame.EnableWindow(FALSE);
  // A disabled frame ends the update before anything runs, the status tip included, and the result
  // is FALSE.
  EXPECT_FALSE(RunIdleUpdate(targets, TRUE));
  EXPECT_EQ(tips, 0);
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(bar.IsButtonEnabled(6002)) << "a disabled frame keeps its states";

  frame.EnableWindow(TRUE);
  // Without the flag the status tip is still refreshed, and the result is TRUE although no button
  // was asked.
  EXPECT_TRUE(RunIdleUpdate(targets, FALSE));
  EXPECT_EQ(tips, 1);
  EXPECT_EQ(asked, 0) << "without the flag no command is asked";

  frame.messages.clear();
  EXPECT_TRUE(RunIdleUpdate(targets, TRUE));
  EXPECT_EQ(tips, 2);
  // One question for each of the two buttons; the null bar adds none.
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(bar.IsButtonEnabled(6001));
  EXPECT_FALSE(bar.IsButtonEnabled(6002));
  EXPECT_EQ(broadcasts, 1);
  // The frame gets the idle message itself, once and with 1 as its parameter, in addition to the
  // one sent to its descendants.
  EXPECT_EQ(frame.messages, (std::vector<std::pair<UINT, WPARAM>>{{WM_IDLEUPDATECMDUI, 1}}));

  IdleUpdateTargets none;
  // Targets without a frame give FALSE, the same result as a disabled frame.
  EXPECT_FALSE(RunIdleUpdate(none, TRUE));
  bar.DestroyWindow();
  frame.DestroyWindow();
}
