/*
 * Exercises tool bars and status bars inside a real frame window: commands, update states, tips,
 * embedded controls, context menus, overflow and drop-down buttons. Clicks and menu picks end as
 * command ids recorded by the frame, so a test compares that list to see what was sent and what
 * was refused. Tool bar calls mostly name an item by command id, while GetItemRect and the status
 * pane calls take an index; CommandToIndex leads from one to the other. Layout settles later than
 * the calls that change it, so tests spin before they read rectangles. The menu responder and the
 * shown tip are shared beyond one bar, so tests put them back.
 */
#include "platform/ui/ToolBar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include "platform/ui/Menu.h"
#include "platform/ui/ToolBarInternal.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WndInternal.h"

#include "platform/ui/tests/UiTestSupport.h"

namespace {
class ToolBarFrameWnd : public CWnd {
 public:
  std::vector<UINT> commands;

 protected:
  // In a command message the high word of wParam can hold a notification code. It is kept along
  // with the id, so a code other than zero would make the comparisons fail.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(static_cast<UINT>(wParam));
    return TRUE;
  }
};
}  // namespace

TEST(ToolBarTest, ButtonsSendTheirCommandToTheOwnerWhenEnabled) {
  ToolBarFrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 7010));
  ASSERT_TRUE(bar.AddButton(6001, "Quote"));
  ASSERT_TRUE(bar.AddSeparator());
  ASSERT_TRUE(bar.AddButton(6002, "Tick", 3));
  CWnd box;
  ASSERT_TRUE(box.Create("Edit", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &bar, 5013));
  ASSERT_TRUE(bar.AddControl(&box, 5013));
  ASSERT_TRUE(bar.InsertButton(0, 6290, "Reports"));
  // The button inserted at 0 pushes the others back, and the separator takes an entry of its own
  // with id 0. Indexes count it too: 6290 is 0, 6001 is 1, the separator 2, 6002 is 3 and the
  // control 4.
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{6290, 6001, 0, 6002, 5013}));
  EXPECT_EQ(bar.CommandToIndex(6002), 3);
  // Index 9 lies past the five entries; the answer is -1 as an unsigned value, which cannot be
  // mistaken for a separator's 0.
  EXPECT_EQ(bar.GetItemID(9), static_cast<UINT>(-1));
  EXPECT_GT(bar.GetBarHeight(), 0);

  // No update handler is set yet, so a new button counts as enabled.
  EXPECT_TRUE(bar.ClickButton(6001));
  bool connected = false;
  // The update of an embedded control carries that control; a button's carries none.
  std::vector<std::pair<UINT, CWnd*>> others;
  bar.SetUpdateHandler([&connected, &others](CCmdUI& ui) {
    others.emplace_back(ui.m_nID, ui.m_pOther);
    // connected is captured by reference, so the same handler gives other answers later. While it
    // is false, 6002 alone is enabled.
    ui.Enable(connected || ui.m_nID == 6002);
    ui.SetCheck(ui.m_nID == 6002);
  });
  bar.UpdateCommandUI();
  // The handler is asked once per item in bar order, and the separator is left out.
  EXPECT_EQ(others, (std::vector<std::pair<UINT, CWnd*>>{{6290, nullptr}, {6001, nullptr}, {6002, nullptr}, {5013, &box}}));
  EXPECT_FALSE(bar.IsButtonEnabled(6001));
  EXPECT_TRUE(bar.IsButtonChecked(6002));
  EXPECT_FALSE(bar.ClickButton(6001));
  EXPECT_TRUE(bar.ClickButton(6002));
  EXPECT_FALSE(bar.ClickButton(5013)) << "an embedded control is not a button";
  EXPECT_FALSE(bar.ClickButton(4242));
  // The flag by itself changes nothing on the bar; the button is enabled by the UpdateCommandUI
  // that follows.
  connected = true;
  bar.UpdateCommandUI();
  EXPECT_TRUE(bar.ClickButton(6001));
  // Three clicks were accepted. The refused ones, on the disabled 6001, the embedded control and
  // the unknown id, left no entry.
  EXPECT_EQ(frame.commands, (std::vector<UINT>{6001, 6002, 6001}));

  EXPECT_TRUE(bar.SetButtonVisible(6002, FALSE));
  EXPECT_FALSE(bar.IsButtonVisible(6002));
  EXPECT_TRUE(bar.IsButtonVisible(6001));
  EXPECT_FALSE(bar.SetButtonVisible(4242, FALSE));
  EXPECT_TRUE(bar.SetButtonText(6001, "Quotes"));
  EXPECT_EQ(bar.GetButtonText(6001), "Quotes");
  EXPECT_TRUE(bar.RemoveButton(6001));
  EXPECT_FALSE(bar.RemoveButton(6001));
  EXPECT_TRUE(bar.RemoveButton(5013));
  EXPECT_TRUE(IsWindow(box.GetSafeHwnd())) << "the embedded control stays its owner's";
  bar.RemoveAll();
  EXPECT_EQ(bar.GetButtonCount(), 0);
  // RemoveButton took the control off the bar without destroying it, so the test destroys it, and
  // does so before its parent.
  box.DestroyWindow();
  bar.DestroyWindow();
  frame.DestroyWindow();
}

TEST(ToolBarTest, TheStatusBarKeepsItsPanesTexts) {
  ToolBarFrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
  CStatusBar status;
  ASSERT_TRUE(status.CreateStatusBar(&frame, 59393));
  // The fields of a pane are its id, its width and its text.
  ASSERT_TRUE(status.SetPanes({{0, 0, "Ready"}, {101, 80, ""}, {102, 60, "12:00"}}));
  EXPECT_EQ(status.GetPaneCount(), 3);
  EXPECT_EQ(status.CommandToIndex(102), 2);
  EXPECT_EQ(status.CommandToIndex(999), -1);
  // Texts are set by index, not by id: index 1 is the pane with id 101.
  EXPECT_TRUE(status.SetPaneText(1, "Connected"));
  EXPECT_EQ(status.GetPaneText(1), "Connected");
  // Index 3 is just past the last of three panes; reading a pane out of range gives an empty text
  // rather than an error.
  EXPECT_FALSE(status.SetPaneText(3, "x"));
  EXPECT_EQ(status.GetPaneText(-1), "");
  status.SetMinHeight(22);
  // A lower bound, as the bar may need more height than the minimum.
  EXPECT_GE(status.GetBarHeight(), 22);
  status.DestroyWindow();
  frame.DestroyWindow();
}

TEST(ToolBarTest, AStatusPaneCanHoldAChildWindowAndBeDisabled) {
  ToolBarFrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  CStatusBar status;
  ASSERT_TRUE(status.CreateStatusBar(&frame, 59393));
  ASSERT_TRUE(status.SetPanes({{5061, 40, ""}, {0, 0, "Ready"}, {5065, 70, "Data"}}));
  // The bar gets a size of its own here, so that its panes can be laid out.
  status.MoveWindow(0, 370, 600, 24);
  CWnd tabs;
  ASSERT_TRUE(tabs.Create("Tabs", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &status, 5061));
  CWnd stranger;
  ASSERT_TRUE(stranger.Create("Other", "", WS_CHILD, CRect(0, 0, 10, 10), &frame, 77));
  EXPECT_FALSE(status.SetPaneControl(0, &stranger));  // not the bar's child
  // A proper child, but an index past the last pane. Both refusals come before the valid call, so
  // that call also shows they left pane 0 usable.
  EXPECT_FALSE(status.SetPaneControl(3, &tabs));
  ASSERT_TRUE(status.SetPaneControl(0, &tabs));
  ASSERT_TRUE(status.SetPaneWidth(0, 90));
  EXPECT_EQ(status.GetPaneWidth(0), 90);
  // The new width reaches the pane and the child window with the next layout, so both are polled
  // until they measure 90; the child started at 10 and the pane at 40.
  ASSERT_TRUE(SpinUntil([&] {
    CRect pane;
    CRect window;
    tabs.GetWindowRect(&window);
    return status.GetItemRect(0, &pane) && pane.Width() == 90 && window.Width() == 90;
  }));
  CRect pane;
  ASSERT_TRUE(status.GetItemRect(0, &pane));
  // The point lies where the child window covers the pane; the hit test still names the pane.
  EXPECT_EQ(status.HitTestPane(CPoint(pane.left + 5, pane.top + 5)), 0);

  EXPECT_TRUE(status.IsPaneEnabled(2));
  EXPECT_TRUE(status.SetPaneEnabled(2, FALSE));
  EXPECT_FALSE(status.IsPaneEnabled(2));
  EXPECT_EQ(status.GetPaneText(2), "Data");
  EXPECT_FALSE(status.SetPaneEnabled(5, FALSE));
  // A pane that does not exist reads as not enabled, the same answer as for a disabled one, so
  // FALSE does not prove that the index is valid.
  EXPECT_FALSE(status.IsPaneEnabled(5));
  status.DestroyWindow();
  frame.DestroyWindow();
}

namespace {
CPoint Centre(const CRect& r) { return CPoint(r.left + r.Width() / 2, r.top + r.Height() / 2); }
}  // namespace

TEST(ToolBarTest, AButtonShowsItsOwnTipElseTheOwnersElseItsCaption) {
  ToolBarFrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 7010));
  bar.MoveWindow(0, 0, 600, 30);
  ASSERT_TRUE(bar.AddButton(6001, "Quote", 2, "Quote board"));
  ASSERT_TRUE(bar.AddSeparator());
  ASSERT_TRUE(bar.AddButton(6002, "Tick"));
  ASSERT_TRUE(bar.AddButton(6003, "K"));
  std::vector<UINT> asked;
  // The empty answer for other ids means that the owner has no text, which lets the bar fall back
  // to the caption.
  bar.SetTipTextHandler([&asked](UINT id) {
    asked.push_back(id);
    return id == 6002 ? std::string("Intraday ticks") : std::string();
  });
  SpinFor(30);
  struct Row {
    UINT id;
    std::string tip;
  };
  // One row for each source: the button's own tip, the owner's text, the caption, and an unknown
  // id that has none of them.
  const Row rows[] = {{6001, "Quote board"}, {6002, "Intraday ticks"}, {6003, "K"}, {4242, ""}};
  for (const Row& row : rows) EXPECT_EQ(bar.GetButtonTip(row.id), row.tip) << row.id;

  CRect rect;
  ASSERT_TRUE(bar.GetItemRect(bar.CommandToIndex(6002), &rect));
  EXPECT_FALSE(rect.IsRectEmpty());
  // The loop above has asked the handler already; clearing the list makes the next check count a
  // single lookup.
  asked.clear();
  EXPECT_EQ(bar.GetTipTextAt(Centre(rect)), "Intraday ticks");
  // The braces make a list with the one element 6002, not a vector of that length.
  EXPECT_EQ(asked, std::vector<UINT>{6002});
  ASSERT_TRUE(bar.GetItemRect(1, &rect));
  EXPECT_EQ(bar.GetTipTextAt(Centre(rect)), "") << "a separator has no tip";
  // x = 590 is near the end of the 600-wide bar, past its three short buttons.
  EXPECT_EQ(bar.GetTipTextAt(CPoint(590, 15)), "") << "empty room has no tip";
  EXPECT_FALSE(bar.GetItemRect(9, &rect));

  // The real path: a help event over the button climbs to the bar, which shows the owner's text.
  ASSERT_TRUE(bar.GetItemRect(bar.CommandToIndex(6002), &rect));
  ASSERT_NE(bar.GetToolTips(), nullptr);
  EXPECT_TRUE(bar.GetToolTips()->ShowTipAt(Centre(rect)));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "Intraday ticks");
  EXPECT_TRUE(bar.SetButtonTip(6002, "Ticks of the day"));
  // The owner's handler would still answer for 6002, but the button's own tip now comes first.
  EXPECT_EQ(bar.GetTipTextAt(Centre(rect)), "Ticks of the day");
  EXPECT_FALSE(bar.SetButtonTip(4242, "x"));
  // The shown tip is read through a static call and belongs to no single bar, so it is taken down
  // before the windows go.
  CToolTipCtrl::HideTip();
  bar.DestroyWindow();
  frame.DestroyWindow();
}

TEST(ToolBarTest, AStatusPaneShowsItsOwnTipElseTheOwnersCutToTheLimit) {
  ToolBarFrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  CStatusBar status;
  ASSERT_TRUE(status.CreateStatusBar(&frame, 59393));
  status.MoveWindow(0, 370, 600, 30);
  ASSERT_TRUE(status.SetPanes({{5061, 40, ""}, {0, 0, "Ready"}, {5065, 80, "on"}, {5066, 80, "09:00:00"}}));
  std::vector<UINT> asked;
  status.SetTipTextHandler(
      [&asked](UINT id) {
        asked.push_back(id);
        if (id == 5061) return std::string("Switch workspace");
        if (id == 5066) return std::string("伺服器時間 2026/12/17 09:05:07");
        return std::string();
      },
      10);
  // This tip has 21 characters and stays whole in the rows below: the limit of 10 applies to the
  // owner's answers, not to a pane's own tip.
  ASSERT_TRUE(status.SetPaneTip(2, "Market data connected"));
  EXPECT_FALSE(status.SetPaneTip(4, "x"));
  EXPECT_EQ(status.GetPaneTip(2), "Market data connected");
  SpinFor(30);
  struct Row {
    int index;
    std::string tip;
  };
  // Ten characters of "Switch workspace" end after "wor". The Chinese text is counted in
  // characters, not bytes: five ideographs, a space and the four digits of the year.
  const Row rows[] = {{0, "Switch wor"}, {1, ""}, {2, "Market data connected"}, {3, "伺服器時間 2026"}};
  for (const Row& row : rows) {
    CRect rect;
    ASSERT_TRUE(status.GetItemRect(row.index, &rect)) << row.index;
    EXPECT_EQ(status.HitTestPane(Centre(rect)), row.index);
    EXPECT_EQ(status.GetTipTextAt(Centre(rect)), row.tip) << row.index;
  }
  // The pane with id 0 is asked for like the others, and its empty answer leaves it without a tip.
  // Pane 2 is missing from the list because of its own tip.
  EXPECT_EQ(asked, (std::vector<UINT>{5061, 0, 5066})) << "a pane with its own tip is not asked for";
  EXPECT_EQ(status.HitTestPane(CPoint(-5, -5)), -1);

  CRect clock;
  ASSERT_TRUE(status.GetItemRect(3, &clock));
  ASSERT_NE(status.GetToolTips(), nullptr);
  EXPECT_TRUE(status.GetToolTips()->ShowTipAt(Centre(clock)));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "伺服器時間 2026");
  CToolTipCtrl::HideTip();
  status.DestroyWindow();
  frame.DestroyWindow();
}

TEST(ToolBarTest, AnEmbeddedControlKeepsTheWidthItWasGiven) {
  ToolBarFrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 7010));
  bar.MoveWindow(0, 0, 600, 30);
  CWnd box;
  ASSERT_TRUE(box.Create("Edit", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &bar, 5013));
  ASSERT_TRUE(bar.AddControl(&box, 5013));
  ASSERT_TRUE(bar.AddButton(6001, "Quote"));
  // The box was created 80 wide; the width given here replaces that in the layout.
  ASSERT_TRUE(bar.SetControlWidth(5013, 137));
  EXPECT_FALSE(bar.SetControlWidth(6001, 50)) << "a button is sized by its caption";
  // Zero is refused and leaves the earlier 137 in force, as the item's rectangle shows below.
  EXPECT_FALSE(bar.SetControlWidth(5013, 0));
  SpinFor(30);
  CRect rect;
  ASSERT_TRUE(bar.GetItemRect(bar.CommandToIndex(5013), &rect));
  EXPECT_EQ(rect.Width(), 137);
  box.DestroyWindow();
  bar.DestroyWindow();
  frame.DestroyWindow();
}

// A right-click on a button or on the bar's empty part asks the bar's handler, at the screen point clicked; a bar
// without a handler takes none.
TEST(ToolBarTest, ARightClickAsksTheBarsContextMenuHandler) {
  ToolBarFrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 7010));
  bar.MoveWindow(0, 0, 400, 30);
  ASSERT_TRUE(bar.AddButton(6001, "Quote"));
  SpinFor(30);
  // No handler is set yet, so the click is not taken.
  EXPECT_FALSE(bar.ContextMenuAsUser(CPoint(5, 5)));
  std::vector<CPoint> asked;
  bar.SetContextMenuHandler([&asked](CPoint screen) { asked.push_back(screen); });
  CRect button;
  ASSERT_TRUE(bar.GetItemRect(0, &button));
  // The user's right-click on the button, as the window system delivers it to the button's own widget.
  QWidget* face = wndlayer::WidgetOf(&bar);
  ASSERT_NE(face, nullptr);
  QWidget* under = face->childAt(button.CenterPoint().x, button.CenterPoint().y);
  ASSERT_NE(under, nullptr);
  // Sent to the bar's own widget, the event would not show that a click on a button finds its way
  // up to the bar.
  ASSERT_NE(under, face) << "the button's own widget";
  // The event carries the point twice, in the coordinates of the widget that receives it and in
  // global ones, so the bar's point is mapped first to the child and then to the screen.
  const QPoint local = under->mapFrom(face, QPoint(button.CenterPoint().x, button.CenterPoint().y));
  QContextMenuEvent event(QContextMenuEvent::Mouse, local, under->mapToGlobal(local));
  QApplication::sendEvent(under, &event);
  // sendEvent returns after delivery, so the handler has already been called and no spinning is
  // needed.
  ASSERT_EQ(asked.size(), 1u);
  CPoint expected = button.CenterPoint();
  ::ClientToScreen(bar.GetSafeHwnd(), &expected);
  EXPECT_EQ(asked[0], expected);
  // x = 390 lies near the end of the 400-wide bar, clear of its one button.
  EXPECT_TRUE(bar.ContextMenuAsUser(CPoint(390, 5)));
  ASSERT_EQ(asked.size(), 2u);
  CPoint empty(390, 5);
  ::ClientToScreen(bar.GetSafeHwnd(), &empty);
  EXPECT_EQ(asked[1], empty);
}

// A bar too narrow for its buttons hides the last ones for lack of space and offers them, in their states, behind
// its overflow button; the chosen one sends its command. Wide enough again, all show and the button goes.
TEST(ToolBarTest, ButtonsThatDoNotFitMoveToTheOverflowPopUp) {
  ToolBarFrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 7010));
  bar.MoveWindow(0, 0, 580, 30);
  for (UINT id = 6001; id <= 6006; ++id) ASSERT_TRUE(bar.AddButton(id, "Button " + std::to_string(id)));
  // Disabled while it still has its place, to see the state carried over into the pop-up.
  bar.EnableButton(6006, FALSE);
  SpinFor(30);
  EXPECT_TRUE(bar.GetOverflowIds().empty());
  EXPECT_FALSE(bar.IsOverflowShown());

  CRect second;
  ASSERT_TRUE(bar.GetItemRect(1, &second));
  bar.MoveWindow(0, 0, second.right + 40, 30);  // room for two buttons and the overflow button
  SpinFor(30);
  EXPECT_EQ(bar.GetOverflowIds(), (std::vector<UINT>{6003, 6004, 6005, 6006}));
  EXPECT_TRUE(bar.IsOverflowShown());
  // Visibility reports what was asked for with SetButtonVisible. Whether a button has a place on
  // the bar is told by GetItemRect, which fails for index 3, button 6004.
  EXPECT_TRUE(bar.IsButtonVisible(6004)) << "hidden by the bar, not by the user";
  CRect rect;
  EXPECT_FALSE(bar.GetItemRect(3, &rect)) << "no place on the bar";
  CMenu menu;
  ASSERT_TRUE(bar.FillOverflowMenu(menu));
  ASSERT_EQ(menu.GetMenuItemCount(), 4);
  EXPECT_EQ(menu.GetMenuString(6003, MF_BYCOMMAND), "Button 6003");
  EXPECT_NE(menu.GetMenuState(6006, MF_BYCOMMAND) & MF_GRAYED, 0u) << "in its state";
  EXPECT_EQ(menu.GetMenuState(6004, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // A button the user hides leaves the pop-up too.
  bar.SetButtonVisible(6005, FALSE);
  // The list is right at once, with no layout in between.
  EXPECT_EQ(bar.GetOverflowIds(), (std::vector<UINT>{6003, 6004, 6006}));

  // The responder stands in for the user and picks 6004 without a menu on screen. It is static, so
  // the previous one is put back below; otherwise later tests would get the same pick.
  auto previous = CMenu::SetTrackResponder([](const CMenu&) { return 6004u; });
  frame.commands.clear();
  EXPECT_TRUE(bar.ShowOverflowMenu(CPoint(10, 10)));
  EXPECT_EQ(frame.commands, (std::vector<UINT>{6004}));
  CMenu::SetTrackResponder(previous);

  bar.MoveWindow(0, 0, 580, 30);
  SpinFor(30);
  EXPECT_TRUE(bar.GetOverflowIds().empty());
  EXPECT_FALSE(bar.IsOverflowShown());
  // Index 3 is button 6004, back in its place; index 4 is 6005, which was hidden by
  // SetButtonVisible and not for lack of room.
  EXPECT_TRUE(bar.GetItemRect(3, &rect));
  EXPECT_FALSE(bar.GetItemRect(4, &rect)) << "the user's hidden button stays hidden";
}

TEST(ToolBarTest, ASplitButtonsArrowOpensWhatItsHandlerPutsInAsItOpens) {
  ToolBarFrameWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 7010));
  ASSERT_TRUE(bar.AddButton(6201, "Back"));
  ASSERT_TRUE(bar.AddButton(6001, "Quote"));
  CWnd box;
  ASSERT_TRUE(box.Create("Edit", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &bar, 5013));
  ASSERT_TRUE(bar.AddControl(&box, 5013));
  int entries = 2;
  // Item ids follow from the button's: 6201 gives 6301, 6302 and so on. entries is captured by
  // reference, so the test changes the next menu by changing the variable.
  ASSERT_TRUE(bar.SetButtonDropDown(6201, [&entries](UINT id, CMenu& menu) {
    for (int i = 0; i < entries; ++i) menu.AppendMenu(MF_STRING, id + 100 + static_cast<UINT>(i), "Page " + std::to_string(i));
  }));
  EXPECT_FALSE(bar.SetButtonDropDown(5013, [](UINT, CMenu&) {})) << "an embedded control has no arrow";
  EXPECT_FALSE(bar.SetButtonDropDown(4242, [](UINT, CMenu&) {}));
  EXPECT_TRUE(bar.HasButtonDropDown(6201));
  EXPECT_FALSE(bar.HasButtonDropDown(6001));
  // The update handler serves the menu items as well as the buttons, so it can gray 6302, which is
  // not on the bar.
  bar.SetUpdateHandler([](CCmdUI& ui) { ui.Enable(ui.m_nID != 6302); });

  // Filled anew at every opening, in the owner's states.
  entries = 3;
  CMenu menu;
  ASSERT_TRUE(bar.FillDropDownMenu(6201, menu));
  ASSERT_EQ(menu.GetMenuItemCount(), 3);
  // 6201 + 100 + 2 is 6303, the third item, which exists because entries was raised after the
  // handler was set.
  EXPECT_EQ(menu.GetMenuString(6303, MF_BYCOMMAND), "Page 2");
  EXPECT_NE(menu.GetMenuState(6302, MF_BYCOMMAND) & MF_GRAYED, 0u);

  struct Case {
    UINT pick;
    std::vector<UINT> sent;
  };
  // An enabled item sends its command, the grayed 6302 sends nothing even when picked, and 0
  // stands for a menu closed without a choice. All three return TRUE, since the menu did open.
  for (const Case& c : {Case{6303, {6303}}, Case{6302, {}}, Case{0, {}}}) {
    auto previous = CMenu::SetTrackResponder([&c](const CMenu&) { return c.pick; });
    frame.commands.clear();
    EXPECT_TRUE(bar.DropDownAsUser(6201));
    // Put back inside the loop, as the responder refers to c, which is gone after this pass.
    CMenu::SetTrackResponder(previous);
    EXPECT_EQ(frame.commands, c.sent) << "picked " << c.pick;
  }
  // The face still runs the button's own command.
  frame.commands.clear();
  EXPECT_TRUE(bar.ClickButton(6201));
  EXPECT_EQ(frame.commands, (std::vector<UINT>{6201}));

  // On screen the arrow's pop-up holds the same items as it shows.
  QToolButton* button = nullptr;
  // The widget is found by the command id stored in its property, since its caption is not unique
  // by any rule.
  for (QToolButton* candidate : wndlayer::WidgetOf(&bar)->findChildren<QToolButton*>())
    if (candidate->property(kToolBarCommandProperty).toUInt() == 6201) button = candidate;
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
  ASSERT_NE(button->menu(), nullptr);
  entries = 1;
  // Qt emits this signal just before it shows a menu. Emitting it by hand fills the menu without
  // opening it.
  emit button->menu()->aboutToShow();
  // One action, in line with the value of entries at this moment and not with the three of the
  // earlier openings.
  ASSERT_EQ(button->menu()->actions().size(), 1);
  EXPECT_EQ(button->menu()->actions().at(0)->text().toStdString(), "Page 0");
  frame.commands.clear();
  button->menu()->actions().at(0)->trigger();
  EXPECT_EQ(frame.commands, (std::vector<UINT>{6301}));

  // Nothing to offer, a disabled button, or no handler: no drop-down opens.
  entries = 0;
  // With no entries the handler leaves the menu empty, and an empty menu is not opened.
  EXPECT_FALSE(bar.DropDownAsUser(6201));
  entries = 1;
  bar.EnableButton(6201, FALSE);
  EXPECT_FALSE(bar.DropDownAsUser(6201));
  bar.EnableButton(6201, TRUE);
  // A null handler takes the drop-down away again. The same widget stays, which is why button can
  // still be examined: it goes back to Qt's default pop-up mode and has no menu.
  ASSERT_TRUE(bar.SetButtonDropDown(6201, nullptr));
  EXPECT_FALSE(bar.HasButtonDropDown(6201));
  EXPECT_FALSE(bar.DropDownAsUser(6201));
  EXPECT_EQ(button->popupMode(), QToolButton::DelayedPopup);
  EXPECT_EQ(button->menu(), nullptr);
  box.DestroyWindow();
}
