/*
 * Checks menus on two levels: the CMenu tree by itself, and the Qt widgets that CMenuBar or
 * FillQtMenu build from such a tree. BuildFileMenu gives most tests the same small tree, and
 * CommandWnd records the commands that reach a window. Choices come from Choose, a track responder
 * or a triggered action instead of a mouse, and looks are checked by reading pixels from a grabbed
 * pop-up. The menu look and the track responder are global, so a test that sets one puts the
 * default back. Bars are detached before their frame is destroyed.
 */
#include "platform/ui/Menu.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/Wnd.h"
#include "platform/ui/MenuInternal.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {
// Positions and ids that the tests rely on: 0 is command 101, 1 the separator, 2 the pop-up
// holding 201 and the grayed 202. The inner menu is moved into the outer one, so the caller owns
// the whole tree through the one returned pointer.
std::unique_ptr<CMenu> BuildFileMenu() {
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  menu->AppendMenu(MF_STRING, 101, "Open");
  menu->AppendMenu(MF_SEPARATOR);
  auto sub = std::make_unique<CMenu>();
  sub->CreatePopupMenu();
  sub->AppendMenu(MF_STRING, 201, "Inner");
  sub->AppendMenu(MF_STRING | MF_GRAYED, 202, "Off");
  menu->AppendPopup(std::move(sub), "More");
  return menu;
}

// Keeps the ids in order of arrival, so a test can check both that a command was sent and that a
// refused one was not.
class CommandWnd : public CWnd {
 public:
  std::vector<UINT> commands;

 protected:
  // The whole wParam is stored, not just its low word. It equals the plain id because a menu's
  // WM_COMMAND has a zero high word. TRUE reports the command as handled.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(static_cast<UINT>(wParam));
    return TRUE;
  }
};
// A pop-up opened from the bar meets its entry: its top frame line under the entry takes the join colour, the
// rest of the frame stays; a pop-up of no bar keeps its whole frame.
TEST(MenuTest, APopupOfTheBarMeetsItsEntryWithTheJoinColour) {
  constexpr COLORREF kFill = RGB(250, 240, 200);
  constexpr COLORREF kFrame = RGB(0, 0, 200);
  constexpr COLORREF kJoin = RGB(200, 30, 30);
  MenuLook look;
  look.popupFill = kFill;
  look.popupFrame = kFrame;
  look.popupJoin = kJoin;
  // The look is global and is set before Attach, so the bar and its pop-ups are built with it.
  SetMenuLook(look);
  CommandWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  CMenu bar;
  bar.CreateMenu();
  auto file = BuildFileMenu();
  // Without an item this wide the pop-up could end at or before the entry's right edge, and there
  // would be no top line beyond the entry to sample.
  file->AppendMenu(MF_STRING, 102, "A long item that makes the pop-up wider than its entry");
  bar.AppendPopup(std::move(file), "File");
  CMenuBar menuBar;
  ASSERT_TRUE(menuBar.Attach(&frame, &bar));
  QMenuBar* qbar = wndlayer::WidgetOf(&frame)->window()->findChild<QMenuBar*>();
  ASSERT_NE(qbar, nullptr);
  QMenu* popup = qbar->actions().at(0)->menu();
  ASSERT_NE(popup, nullptr);
  // QRgb and COLORREF hold red and blue in opposite places, so a pixel can't be compared directly:
  // the fill is 0xFFFAF0C8 as QRgb but 0x00C8F0FA as COLORREF. Rebuilding it with RGB also drops
  // the alpha byte.
  const auto at = [](const QImage& picture, int x, int y) {
    const QRgb p = picture.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
  };

  // Closed, or away from its entry, the pop-up's frame is whole.
  popup->ensurePolished();
  // grab renders the widget into a pixmap without its being shown, so this is the look of a pop-up
  // that has not been opened from the bar.
  QImage picture = popup->grab().toImage();
  ASSERT_GT(picture.width(), 100);
  EXPECT_EQ(at(picture, 10, 0), kFrame);

  ASSERT_TRUE(menuBar.OpenPopup(0));
  const QRect entry = qbar->actionGeometry(qbar->actions().at(0));
  // Both values are global, so the difference is the entry's right edge in the pop-up's own
  // coordinates. With the entry ending at 60 and the pop-up starting at 20 it is 40: x 38 must
  // then be join colour and x 43 frame colour.
  const int entryRight = qbar->mapToGlobal(entry.topRight()).x() - popup->geometry().left();
  ASSERT_GT(entryRight, 4);
  // Keeps the sample at entryRight + 3 inside the picture.
  ASSERT_LT(entryRight + 4, popup->width()) << "the pop-up reaches beyond its entry";
  // The first picture was taken while the pop-up was closed, so the open state needs a new one.
  picture = popup->grab().toImage();
  EXPECT_EQ(at(picture, 0, 0), kFrame) << "the corner";
  EXPECT_EQ(at(picture, 2, 0), kJoin) << "under the entry";
  EXPECT_EQ(at(picture, entryRight - 2, 0), kJoin);
  EXPECT_EQ(at(picture, entryRight + 3, 0), kFrame) << "beyond the entry";
  EXPECT_EQ(at(picture, 0, picture.height() / 2), kFrame);
  EXPECT_EQ(at(picture, 2, picture.height() - 1), kFrame) << "the bottom line";
  // One pixel in from the right and bottom edges is already fill, so the frame is one pixel thick
  // there.
  EXPECT_EQ(at(picture, picture.width() - 2, picture.height() - 2), kFill);
  menuBar.ClosePopups();
  menuBar.Detach();
  // A default MenuLook clears the global look for the tests that follow.
  SetMenuLook(MenuLook());
  frame.DestroyWindow();
}

}  // namespace

// Reads the tree by position and by command, then changes it. The calls build on each other: the
// state set on 201 is read before 201 is removed.
TEST(MenuTest, ItemsIdsStatesAndSubMenus) {
  auto menu = BuildFileMenu();
  ASSERT_EQ(menu->GetMenuItemCount(), 3);
  EXPECT_EQ(menu->GetMenuItemID(0), 101u);
  EXPECT_EQ(menu->GetMenuItemID(1), 0u) << "separator";
  EXPECT_EQ(menu->GetMenuItemID(2), static_cast<UINT>(-1)) << "pop-up";
  EXPECT_EQ(menu->GetMenuString(2, MF_BYPOSITION), "More");
  EXPECT_EQ(menu->GetMenuString(201, MF_BYCOMMAND), "Inner") << "by command searches the sub-menus";
  EXPECT_TRUE(menu->ContainsCommand(202));
  EXPECT_FALSE(menu->ContainsCommand(999));

  // The return value is the state before the call, so it says unchecked although the item is now
  // checked. The next line reads the new state.
  EXPECT_EQ(menu->CheckMenuItem(201, MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(menu->GetMenuState(201, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  // Again the old state comes back: 202 was built grayed.
  EXPECT_EQ(menu->EnableMenuItem(202, MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(menu->GetMenuState(202, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // An unknown id gives all bits set. A masked test such as & MF_CHECKED would take it for a
  // checked item, so the whole value is compared.
  EXPECT_EQ(menu->GetMenuState(999, MF_BYCOMMAND), static_cast<UINT>(-1));

  // 201 lies in the inner pop-up, so removal by command searches the sub-menus as the lookup does.
  EXPECT_TRUE(menu->RemoveMenu(201, MF_BYCOMMAND));
  EXPECT_FALSE(menu->ContainsCommand(201));
  EXPECT_TRUE(menu->InsertMenu(0, MF_STRING, 100, "First"));
  EXPECT_EQ(menu->GetMenuItemID(0), 100u);
  EXPECT_TRUE(menu->DestroyMenu());
  EXPECT_EQ(menu->GetMenuItemCount(), 0);
  EXPECT_FALSE(menu->AppendMenu(MF_STRING, 1, "x")) << "a destroyed menu takes no items";
}

// The handler is run once for each command in tree order, going down into the pop-up. The
// separator and the pop-up entry itself are not asked about.
TEST(MenuTest, TheUpdateHandlerSetsEveryCommandsState) {
  auto menu = BuildFileMenu();
  std::vector<UINT> seen;
  menu->UpdateCommandUI([&seen](CCmdUI& ui) {
    seen.push_back(ui.m_nID);
    // This turns the built states around: 101 starts enabled and becomes gray, 202 starts gray and
    // becomes enabled.
    ui.Enable(ui.m_nID != 101);
    ui.SetCheck(ui.m_nID == 202);
  });
  EXPECT_EQ(seen, (std::vector<UINT>{101, 201, 202}));
  EXPECT_EQ(menu->GetMenuState(101, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  // Compared without a mask, so it also proves that the gray state is gone from 202.
  EXPECT_EQ(menu->GetMenuState(202, MF_BYCOMMAND), MF_CHECKED);
}

TEST(MenuTest, APopupSendsTheChosenCommandOnlyWhenEnabled) {
  CommandWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("MenuOwner"));
  auto menu = BuildFileMenu();
  // The commands field is the running total after the row, not the row's own count. Only the first
  // row sends one, so the total stays 1. Without TPM_RETURNCMD the result is TRUE or FALSE, and
  // with it the chosen id comes back and nothing is sent. Pick 0 stands for closing without a
  // choice, and 999 is in no menu.
  struct Row {
    UINT pick;
    UINT flags;
    UINT result;
    size_t commands;
  } rows[] = {{201, 0, TRUE, 1}, {202, 0, FALSE, 1}, {0, 0, FALSE, 1}, {101, TPM_RETURNCMD, 101, 1},
              {999, TPM_RETURNCMD, 0, 1}};
  for (const Row& row : rows) {
    // The responder answers in place of a user. It holds a reference to the current row, so it is
    // installed anew in each turn.
    CMenu::SetTrackResponder([&row](const CMenu&) { return row.pick; });
    EXPECT_EQ(menu->TrackPopupMenu(row.flags, 0, 0, &wnd), row.result) << row.pick;
    EXPECT_EQ(wnd.commands.size(), row.commands) << row.pick;
  }
  EXPECT_EQ(wnd.commands.front(), 201u);
  // The last responder still refers to a row of the finished loop, so it must not stay installed.
  CMenu::SetTrackResponder({});
  wnd.DestroyWindow();
}

TEST(MenuTest, TheMenuBarSendsWmCommandAndAsksTheUpdateHandlerFirst) {
  CommandWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  CMenu bar;
  bar.CreateMenu();
  bar.AppendPopup(BuildFileMenu(), "File");
  CMenuBar menuBar;
  ASSERT_TRUE(menuBar.Attach(&frame, &bar));
  bool connected = false;
  // The flag is captured by reference, so changing it below alters the next answer without setting
  // the handler again. 201 is enabled whatever the flag says.
  menuBar.SetUpdateHandler([&connected](CCmdUI& ui) { ui.Enable(connected || ui.m_nID == 201); });
  EXPECT_FALSE(menuBar.Choose(101)) << "disabled while disconnected";
  EXPECT_TRUE(menuBar.Choose(201));
  connected = true;
  EXPECT_TRUE(menuBar.Choose(101));
  EXPECT_FALSE(menuBar.Choose(4242));
  // The order is that of the successful choices. Neither the disabled 101 of the first call nor
  // the unknown 4242 left a command.
  EXPECT_EQ(frame.commands, (std::vector<UINT>{201, 101}));
  menuBar.SetVisible(FALSE);
  EXPECT_FALSE(menuBar.IsVisible());
  menuBar.Detach();
  frame.DestroyWindow();
}

// The owner fills a pop-up as it opens (and before Choose looks for the command, as a user opens the pop-up
// first); the filled items are what the bar shows and sends.
TEST(MenuTest, TheOwnerFillsAPopupAsItOpens) {
  CommandWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  CMenu bar;
  bar.CreateMenu();
  bar.AppendPopup(BuildFileMenu(), "File");
  auto history = std::make_unique<CMenu>();
  history->CreatePopupMenu();
  // 6201 is the control id that the init handler receives for this pop-up. File is appended
  // without one and is reported as 0.
  bar.AppendPopup(std::move(history), "Back", MF_STRING, 6201);
  CMenuBar menuBar;
  ASSERT_TRUE(menuBar.Attach(&frame, &bar));
  std::vector<UINT> asked;
  int fills = 0;
  menuBar.SetPopupInitHandler([&](CMenu& popup, UINT controlId) {
    asked.push_back(controlId);
    // File keeps its built items. For the other pop-up, items left from an earlier fill are
    // removed first, so that fill n leaves exactly n items.
    if (controlId != 6201) return;
    while (popup.GetMenuItemCount() > 0) popup.RemoveMenu(0, MF_BYPOSITION);
    ++fills;
    // Fill n gives the ids 6301 to 6300 + n. The first Choose therefore finds only 6301 and
    // refuses 6303, while the second finds 6301 and 6302 and sends 6302.
    for (int i = 0; i < fills; ++i) popup.AppendMenu(MF_STRING, 6301 + static_cast<UINT>(i), "Page");
  });
  EXPECT_FALSE(menuBar.Choose(6303)) << "the first fill gives one item";
  EXPECT_TRUE(menuBar.Choose(6302));
  EXPECT_EQ(frame.commands, std::vector<UINT>{6302});
  // Each Choose asks for both pop-ups in bar order, even when the command is then not found.
  EXPECT_EQ(asked, (std::vector<UINT>{0, 6201, 0, 6201}));
  // Opening the pop-up on the bar fills it too: the shown pop-up holds the third fill's items.
  ASSERT_TRUE(menuBar.OpenPopup(1));
  QMenuBar* qbar = wndlayer::WidgetOf(&frame)->findChild<QMenuBar*>();
  ASSERT_NE(qbar, nullptr);
  QMenu* shown = qbar->actions()[1]->menu();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->actions().size(), 3);
  menuBar.ClosePopups();
  menuBar.Detach();
  frame.DestroyWindow();
}

// A window of the owner shows at the bar's right end and survives the bar: it is handed back before a rebuilt
// or detached bar goes.
TEST(MenuTest, AnOwnersWindowShowsAtTheBarsRightEnd) {
  CommandWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  CommandWnd button;
  // The 40 by 18 size is what the later width, height and position checks are measured against.
  ASSERT_TRUE(button.Create("Button", "button", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 18), &frame, 9980));
  CMenu bar;
  bar.CreateMenu();
  bar.AppendPopup(BuildFileMenu(), "File");
  CMenuBar menuBar;
  ASSERT_TRUE(menuBar.Attach(&frame, &bar));
  ASSERT_TRUE(menuBar.SetRightControl(&button));
  EXPECT_EQ(menuBar.GetRightControl(), &button);
  // The window stands in the bar's right corner (in a box that gives the bar its size).
  auto corner = [&frame, &button]() -> QWidget* {
    // The bar is looked up on each call, since attaching again puts a new one in place and a kept
    // pointer could dangle.
    QMenuBar* qbar = wndlayer::WidgetOf(&frame)->findChild<QMenuBar*>();
    QWidget* box = qbar != nullptr ? qbar->cornerWidget(Qt::TopRightCorner) : nullptr;
    if (box == nullptr) return nullptr;
    // Gives the button's widget only when it sits directly in the corner box. Otherwise the box
    // itself is returned, so the comparison fails instead of passing on a corner that holds
    // something else. Null means that the corner is empty.
    return wndlayer::WidgetOf(&button)->parentWidget() == box ? wndlayer::WidgetOf(&button) : box;
  };
  EXPECT_EQ(corner(), wndlayer::WidgetOf(&button));
  // It keeps its own size at the bar's right end, and the bar follows the frame's width.
  frame.ShowWindow(SW_SHOW);
  frame.MoveWindow(0, 0, 640, 300);
  QMenuBar* qbar = wndlayer::WidgetOf(&frame)->findChild<QMenuBar*>();
  ASSERT_NE(qbar, nullptr);
  EXPECT_EQ(qbar->width(), wndlayer::WidgetOf(&frame)->width());
  // Kept across the second Attach on purpose: the later checks use this same widget, so a replaced
  // one would not pass unnoticed.
  QWidget* shown = wndlayer::WidgetOf(&button);
  // A failed ASSERT in here leaves only the lambda, not the test. The text names the stage in the
  // failure message.
  auto expectAtRightEnd = [&](const char* after) {
    QMenuBar* current = wndlayer::WidgetOf(&frame)->findChild<QMenuBar*>();
    ASSERT_NE(current, nullptr) << after;
    QWidget* box = current->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(box, nullptr) << after;
    EXPECT_TRUE(shown->isVisible()) << after;
    EXPECT_GE(box->width(), 40) << after << ": the bar gives its corner the window's size";
    EXPECT_GE(shown->width(), 40) << after;
    EXPECT_GE(shown->height(), 18) << after;
    // The frame is 640 wide and the window 40, so its left edge may lie at 592 or further right,
    // which leaves 8 pixels for margins.
    EXPECT_GE(shown->mapTo(wndlayer::WidgetOf(&frame), QPoint(0, 0)).x(), 640 - 40 - 8) << after << ": at the right end";
  };
  expectAtRightEnd("first placed");
  // A new bar (the menus built again on the shown frame) keeps it, also when the owner places it once more; the
  // window outlives both bars.
  ASSERT_TRUE(menuBar.Attach(&frame, &bar));
  EXPECT_EQ(corner(), wndlayer::WidgetOf(&button));
  SpinFor(20);
  expectAtRightEnd("a new bar");
  ASSERT_TRUE(menuBar.SetRightControl(&button));
  SpinFor(20);
  expectAtRightEnd("placed again");
  menuBar.Detach();
  // Detach removes the bar but must leave the window's widget and handle alive, as the window is
  // attached and placed by its owner.
  ASSERT_NE(wndlayer::WidgetOf(&button), nullptr);
  EXPECT_NE(button.GetSafeHwnd(), nullptr);
  ASSERT_TRUE(menuBar.Attach(&frame, &bar));
  ASSERT_TRUE(menuBar.SetRightControl(nullptr));
  EXPECT_EQ(corner(), nullptr);
  EXPECT_EQ(wndlayer::WidgetOf(&button)->parentWidget(), wndlayer::WidgetOf(&frame)) << "handed back";
  menuBar.Detach();
  button.DestroyWindow();
  frame.DestroyWindow();
}

// Several windows stand side by side at the right end, in the order given, each centred in the bar's height;
// the last one ends at the bar's right edge.
TEST(MenuTest, TheOwnersWindowsStandSideBySideAtTheBarsRightEnd) {
  CommandWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 300), nullptr, 0));
  CommandWnd button;
  ASSERT_TRUE(button.Create("Button", "button", WS_CHILD | WS_VISIBLE, CRect(0, 0, 48, 20), &frame, 9980));
  CommandWnd icon;
  // The two windows differ in height, 20 and 24, so aligned tops would not pass for centring by
  // themselves.
  ASSERT_TRUE(icon.Create("Static", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 24, 24), &frame, 5072));
  CMenu bar;
  bar.CreateMenu();
  bar.AppendPopup(BuildFileMenu(), "File");
  CMenuBar menuBar;
  ASSERT_TRUE(menuBar.Attach(&frame, &bar));
  // One null entry refuses the whole list.
  EXPECT_FALSE(menuBar.SetRightControls({&button, nullptr})) << "every window needs a face";
  ASSERT_TRUE(menuBar.SetRightControls({&button, &icon}));
  EXPECT_EQ(menuBar.GetRightControls(), (std::vector<CWnd*>{&button, &icon}));
  // The single getter gives the first window of the list, and null once the list is empty.
  EXPECT_EQ(menuBar.GetRightControl(), &button);
  SpinFor(20);
  QWidget* top = wndlayer::WidgetOf(&frame);
  QMenuBar* qbar = top->findChild<QMenuBar*>();
  ASSERT_NE(qbar, nullptr);
  // Both rectangles are in the frame's coordinates, since positions within different parents could
  // not be compared.
  const QRect first(wndlayer::WidgetOf(&button)->mapTo(top, QPoint(0, 0)), wndlayer::WidgetOf(&button)->size());
  const QRect second(wndlayer::WidgetOf(&icon)->mapTo(top, QPoint(0, 0)), wndlayer::WidgetOf(&icon)->size());
  EXPECT_EQ(first.width(), 48);
  EXPECT_EQ(second.width(), 24);
  // QRect::right() is left + width - 1. A button at 560 with width 48 ends at 607, so the icon has
  // to start at 608 or later and the two can't overlap.
  EXPECT_GT(second.left(), first.right()) << "in the order given";
  EXPECT_GE(second.right(), qbar->width() - 8) << "the last at the right end";
  EXPECT_LE(second.right(), qbar->width());
  EXPECT_LE(std::abs(first.center().y() - second.center().y()), 1) << "both centred in the bar's height";
  // None: both go back to the frame.
  ASSERT_TRUE(menuBar.SetRightControls({}));
  EXPECT_EQ(menuBar.GetRightControl(), nullptr);
  EXPECT_EQ(wndlayer::WidgetOf(&icon)->parentWidget(), top);
  EXPECT_EQ(wndlayer::WidgetOf(&button)->parentWidget(), top);
  menuBar.Detach();
  icon.DestroyWindow();
  button.DestroyWindow();
  frame.DestroyWindow();
}

// The menus' look reaches the bar and its pop-ups: the font everywhere, the fill, frame and gripper on the
// pop-ups; the system's look comes back when the look is emptied.
TEST(MenuTest, TheMenuLookGivesTheBarAndItsPopupsTheirFontFillAndFrame) {
  constexpr COLORREF kFill = RGB(250, 240, 200);
  constexpr COLORREF kFrame = RGB(0, 0, 200);
  MenuLook look;
  look.font.lfFaceName = "DejaVu Serif";
  // A negative lfHeight is the character height in pixels, so -13 has to arrive as a pixel size of
  // 13.
  look.font.lfHeight = -13;
  look.popupFill = kFill;
  look.popupFrame = kFrame;
  SetMenuLook(look);
  CommandWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  CMenu bar;
  bar.CreateMenu();
  bar.AppendPopup(BuildFileMenu(), "File");
  CMenuBar menuBar;
  ASSERT_TRUE(menuBar.Attach(&frame, &bar));
  QMenuBar* qbar = wndlayer::WidgetOf(&frame)->window()->findChild<QMenuBar*>();
  ASSERT_NE(qbar, nullptr);
  EXPECT_EQ(qbar->font().family().toStdString(), "DejaVu Serif");
  // The search is recursive, so pop-ups parented below another pop-up are checked along with the
  // bar's own.
  const QList<QMenu*> popups = qbar->findChildren<QMenu*>();
  ASSERT_FALSE(popups.isEmpty());
  for (QMenu* popup : popups) {
    EXPECT_EQ(popup->font().family().toStdString(), "DejaVu Serif");
    EXPECT_EQ(popup->font().pixelSize(), 13);
    popup->ensurePolished();
    const QImage picture = popup->grab().toImage();
    ASSERT_GT(picture.height(), 4);
    // Halfway down the left edge, well away from the corners. The inside sample sits one pixel in
    // from the left and bottom edges.
    const QRgb edge = picture.pixel(0, picture.height() / 2);
    const QRgb inside = picture.pixel(1, picture.height() - 2);
    EXPECT_EQ(RGB(qRed(edge), qGreen(edge), qBlue(edge)), kFrame);
    EXPECT_EQ(RGB(qRed(inside), qGreen(inside), qBlue(inside)), kFill);
  }
  menuBar.Detach();

  // A gripper: its strip down the left edge inside the frame, the fill beyond it.
  constexpr COLORREF kGripper = RGB(210, 220, 235);
  constexpr int kGripperWidth = 24;
  look.popupGripper = kGripper;
  look.gripperWidth = kGripperWidth;
  // The earlier font, fill and frame stay in the look and only the gripper is added. It is set
  // before the next bar is attached.
  SetMenuLook(look);
  CMenuBar gripperBar;
  ASSERT_TRUE(gripperBar.Attach(&frame, &bar));
  qbar = wndlayer::WidgetOf(&frame)->window()->findChild<QMenuBar*>();
  ASSERT_NE(qbar, nullptr);
  for (QMenu* popup : qbar->findChildren<QMenu*>()) {
    popup->ensurePolished();
    const QImage picture = popup->grab().toImage();
    ASSERT_GT(picture.width(), kGripperWidth + 4);
    const int y = picture.height() - 2;
    const auto at = [&picture](int x, int row) {
      const QRgb p = picture.pixel(x, row);
      return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    EXPECT_EQ(at(0, picture.height() / 2), kFrame);
    EXPECT_EQ(at(1, y), kGripper);
    EXPECT_EQ(at(kGripperWidth - 1, y), kGripper);
    // The gripper's width is counted from the pop-up's outer edge: x 0 is frame, 1 to 23 are
    // gripper, and 24 is the first fill pixel.
    EXPECT_EQ(at(kGripperWidth, y), kFill);
    EXPECT_EQ(at(picture.width() - 2, y), kFill);
  }
  gripperBar.Detach();
  SetMenuLook(MenuLook());
  // The same CMenu tree serves a third bar, so Detach must leave the tree intact.
  CMenuBar plainBar;
  ASSERT_TRUE(plainBar.Attach(&frame, &bar));
  qbar = wndlayer::WidgetOf(&frame)->window()->findChild<QMenuBar*>();
  ASSERT_NE(qbar, nullptr);
  // With the default look no style sheet may remain, as even a partial one would change how Qt
  // draws the pop-up.
  for (QMenu* popup : qbar->findChildren<QMenu*>()) EXPECT_TRUE(popup->styleSheet().isEmpty());
  plainBar.Detach();
  frame.DestroyWindow();
}

namespace {

// A pop-up whose handler fills it as it opens: shown, its menu holds what the handler put in at that opening;
// the closing is told too, and a copy of the menu keeps the handler.
TEST(MenuTest, APopupWithAHandlerIsFilledAsItOpensAndToldAsItCloses) {
  CMenu menu;
  menu.CreatePopupMenu();
  auto sub = std::make_unique<CMenu>();
  sub->CreatePopupMenu();
  ASSERT_TRUE(menu.AppendPopup(std::move(sub), "Folder"));
  // The menu has one item, at position 0, so position 1 can't take a handler.
  EXPECT_FALSE(menu.SetPopupHandler(1, [](CMenu&, BOOL) {})) << "no pop-up there";
  std::vector<std::string> told;
  int openings = 0;
  ASSERT_TRUE(menu.SetPopupHandler(0, [&](CMenu& popup, BOOL opening) {
    told.push_back(opening ? "open" : "close");
    if (!opening) return;
    // A destroyed menu takes no items, so it has to be created again before the appends. The
    // handler works on the same CMenu object throughout.
    popup.DestroyMenu();
    popup.CreatePopupMenu();
    ++openings;
    // Opening n leaves n entries with the ids 300 to 299 + n, so the item count tells which
    // filling is shown.
    for (int i = 0; i < openings; ++i) popup.AppendMenu(MF_STRING, 300 + static_cast<UINT>(i), "entry");
  }));

  QMenu shown;
  std::vector<UINT> chosen;
  wndlayer::FillQtMenu(&shown, menu, [&chosen](UINT id) { chosen.push_back(id); });
  ASSERT_EQ(shown.actions().size(), 1);
  QMenu* folder = shown.actions()[0]->menu();
  ASSERT_NE(folder, nullptr);
  EXPECT_TRUE(told.empty()) << "nothing is read before the pop-up opens";
  for (int round = 1; round <= 2; ++round) {
    // The signals are emitted by hand, so the filling and the closing notice run without a window
    // on the screen.
    emit folder->aboutToShow();
    ASSERT_EQ(folder->actions().size(), round);
    // The last entry is the one new in this round: 300 in the first, 301 in the second.
    folder->actions().back()->trigger();
    emit folder->aboutToHide();
  }
  EXPECT_EQ(told, (std::vector<std::string>{"open", "close", "open", "close"}));
  EXPECT_EQ(chosen, (std::vector<UINT>{300, 301}));

  std::unique_ptr<CMenu> copy = menu.Clone();
  ASSERT_TRUE(copy->NotifyPopup(0, TRUE));
  // The copy's handler shares the captured counter, so this is the third opening and gives three
  // entries.
  EXPECT_EQ(copy->GetSubMenu(0)->GetMenuItemCount(), 3);
  EXPECT_FALSE(copy->NotifyPopup(1, TRUE));
}

}  // namespace
