// Every command of the demo installation as its user meets them after the trade login, through the program's own
// start-up: each item of the main frame's menus, each button of its tool bars and each item of the frame manager's
// menu (the tray's) is either greyed by its rule or, chosen as a user chooses it, does its work. A command that
// is enabled and only logged is the fault looked for: after it, the main log says "not available", or nothing on
// the command road took it. Modal windows it opens are answered (dialogs cancelled, questions with no).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/ShellConstants.h"
#include "app/tests/DemoCommandWalk.h"
#include "ext/ui/IEBrowserWnd.h"
#include "frame/BookmarkBarIds.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/UnknownCommands.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/DemoProgram.h"

namespace {

// What the frame and the frame manager log for a command they cannot carry out.
constexpr const char* kOnlyLogged = "not available";
// How long the frame manager takes to open its menu after the tray icon's click.
constexpr DWORD kTrayMenuWaitMs = 10000;

// BookmarkMenu: an item of the bookmark menu's drop-down, chosen as it drops down from its button.
enum class Source { Menu, ToolBar, Tray, BookmarkMenu };

struct Command {
  Source source;
  UINT id;
  std::string path;
  int slot = -1;  // the tool bar's slot (kBookmarkBarSlot: the bookmark bar)
};

// The bookmark bar is no slot bar: its own buttons are walked too (its entries open the user's bookmarks).
constexpr int kBookmarkBarSlot = -2;

CKVToolBar* WalkedBar(CMainFrame* frame, int slot) {
  return slot == kBookmarkBarSlot ? frame->GetBookmarkBar() : frame->GetToolBar(slot);
}

// The commands that end the trade or the whole session run after all others.
bool EndsTheSession(UINT id) {
  return id == ID_CMD_DISCONNECT || id == ID_CMD_EXIT || id == ID_APP_EXIT ||
         (id >= ID_CMD_TRADE_DISCONNECT_FIRST && id <= ID_CMD_TRADE_DISCONNECT_LAST);
}

class DemoCommandsWalkTest : public ::testing::Test {
 protected:
  // The items of the frame manager's menu as the tray icon's click opens it; the responder answers the menu.
  bool OpenTrayMenu(const CMenu::TrackResponder& pick) {
    CFrameMgr* manager = program_.FrameMgr();
    const int before = manager->GetPopupListRequests();
    CMenu::TrackResponder previous = CMenu::SetTrackResponder(pick);
    manager->SendMessage(WM_TRAY_NOTIFY, 0, WM_RBUTTONUP);
    const bool opened =
        PumpMessagesUntil([&] { return manager->GetPopupListRequests() > before; }, kTrayMenuWaitMs) != FALSE;
    CMenu::SetTrackResponder(previous);
    return opened;
  }

  std::vector<Command> Collect(CMainFrame* frame) {
    std::vector<Command> commands;
    std::vector<MenuCommand> items;
    CollectMenuCommands(*frame->GetMenuBarMenu(), std::string(), items);
    for (const MenuCommand& item : items) commands.push_back({Source::Menu, item.id, "menu" + item.path});
    for (int slot = 0; slot < kToolBarSlotCount; ++slot) {
      CKVToolBar* bar = frame->GetToolBar(slot);
      if (bar == nullptr) continue;
      for (UINT id : bar->GetCommandIds()) {
        if (id == 0 || !bar->IsButtonVisible(id)) continue;
        commands.push_back({Source::ToolBar, id, "bar " + std::to_string(slot) + "/" + bar->GetButtonText(id), slot});
      }
    }
    if (CKVToolBar* bookmarks = frame->GetBookmarkBar()) {
      for (UINT id : {kCmdBookmarkMenu, kCmdBookmarkAddPage})
        commands.push_back({Source::ToolBar, id, "bookmark bar/" + bookmarks->GetButtonText(id), kBookmarkBarSlot});
      CMenu dropDown;
      dropDown.CreatePopupMenu();
      EXPECT_TRUE(bookmarks->FillDropDownMenu(kCmdBookmarkMenu, dropDown));
      std::vector<MenuCommand> menuItems;
      CollectMenuCommands(dropDown, std::string(), menuItems);
      for (const MenuCommand& item : menuItems)
        commands.push_back({Source::BookmarkMenu, item.id, "bookmark menu" + item.path, kBookmarkBarSlot});
    }
    std::vector<MenuCommand> tray;
    EXPECT_TRUE(OpenTrayMenu([&tray](const CMenu& menu) {
      CollectMenuCommands(menu, std::string(), tray);
      return 0u;
    }));
    for (const MenuCommand& item : tray) commands.push_back({Source::Tray, item.id, "tray" + item.path});
    return commands;
  }

  // Chooses the command as a user would; FALSE when its item or button is greyed (which is then checked).
  bool Choose(CMainFrame* frame, const Command& c) {
    switch (c.source) {
      case Source::Menu:
        if (frame->GetMenuBar()->Choose(c.id)) return true;
        EXPECT_NE(frame->GetMenuBarMenu()->GetMenuState(c.id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), 0u)
            << c.path << " was not chosen but is not greyed";
        return false;
      case Source::ToolBar: {
        CKVToolBar* bar = WalkedBar(frame, c.slot);
        bar->UpdateCommandUI();
        if (!bar->IsButtonEnabled(c.id)) return false;
        // A button that holds a control (the symbol box) is the control's, not a command. A button whose face
        // drops a menu down has the menu closed again.
        CMenu::TrackResponder previous = CMenu::SetTrackResponder([](const CMenu&) { return 0u; });
        const bool clicked = bar->ClickButton(c.id) != FALSE;
        CMenu::SetTrackResponder(previous);
        return clicked;
      }
      case Source::BookmarkMenu: {
        CKVToolBar* bar = WalkedBar(frame, c.slot);
        bool enabled = false;
        CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
          const UINT state = menu.GetMenuState(c.id, MF_BYCOMMAND);
          enabled = state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
          return enabled ? c.id : 0u;
        });
        EXPECT_TRUE(bar->DropDownAsUser(kCmdBookmarkMenu)) << c.path;
        CMenu::SetTrackResponder(previous);
        return enabled;
      }
      case Source::Tray: {
        bool enabled = false;
        EXPECT_TRUE(OpenTrayMenu([&](const CMenu& menu) {
          const UINT state = menu.GetMenuState(c.id, MF_BYCOMMAND);
          enabled = state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
          return enabled ? c.id : 0u;
        })) << c.path;
        return enabled;
      }
    }
    return false;
  }

  // The main log of the run so far (Log/Kv_YYYYMMDD.log; the trade service's Kv_TS_ log is another).
  std::string MainLogText() const {
    std::string text;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(program_.Install() / "Log", ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("Kv_", 0) != 0 || name.rfind("Kv_TS_", 0) == 0) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      text += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return text;
  }

  DemoProgram program_{"demo-commands-walk"};
};

TEST_F(DemoCommandsWalkTest, NoEnabledCommandOfTheMenusToolBarsAndTrayIsOnlyLogged) {
  CMainFrame* frame = program_.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  const std::vector<Command> all = Collect(frame);
  ASSERT_GT(all.size(), 60u) << "the menus, the bars and the tray menu of the demo";

  // Each command once, from the first place that offers it; the session's end last.
  std::vector<Command> order;
  std::set<UINT> seen;
  for (bool enders : {false, true})
    for (const Command& c : all)
      if (EndsTheSession(c.id) == enders && seen.insert(c.id).second) order.push_back(c);

  int modals = 0;
  ResponderScope answer([&modals](const ModalRequest& request) {
    ++modals;
    if (request.kind == ModalRequest::Kind::Dialog) return IDCANCEL;
    return (request.type & 0xF) == MB_YESNO || (request.type & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
  });
  // The broker's pages the walk opens live in the program's own browser windows, which outlive the frame: a
  // later test in the same process would find them among its own.
  struct BrowserWindowsClosed {
    ~BrowserWindowsClosed() {
      for (CIEBrowserWnd* window : CIEBrowserWnd::OpenWindows()) window->DestroyWindow();
    }
  } browserWindowsClosed;
  PostedMarkWnd marks;
  ASSERT_TRUE(marks.CreateHidden("DemoCommandsWalkMarks"));
  const HWND frameWnd = frame->GetSafeHwnd();
  int ran = 0;
  int greyed = 0;
  for (const Command& c : order) {
    if (!::IsWindow(frameWnd)) break;
    const size_t logged = MainLogText().size();
    const std::vector<UINT> unknownBefore = GetUnknownCommands();
    if (Choose(frame, c)) {
      ++ran;
    } else {
      ++greyed;
    }
    ASSERT_TRUE(marks.Drain()) << c.path;
    EndPreviewAndFullScreen(frame);
    const std::string log = MainLogText();
    const std::string after = log.size() > logged ? log.substr(logged) : std::string();
    EXPECT_EQ(after.find(kOnlyLogged), std::string::npos)
        << c.path << " (" << c.id << ") is enabled and only logged:\n" << after;
    EXPECT_EQ(GetUnknownCommands(), unknownBefore) << c.path << " (" << c.id << ") is enabled and nothing takes it";
  }
  EXPECT_GT(ran, static_cast<int>(order.size()) / 2) << "most commands run while the user is logged in";
  EXPECT_GE(greyed, 1) << "connecting is greyed while connected";
  std::printf("command walk: %zu commands, %d ran, %d greyed, %d modal windows answered\n", order.size(), ran, greyed,
              modals);
  marks.DestroyWindow();
}

}  // namespace
