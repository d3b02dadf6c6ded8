// No item or button of a main frame is dead: a command whose window the program lacks (a dialog nothing
// installed, a sheet without pages, a bar's drop-down menu) is greyed by its rule, and lights up once the
// window is there; the quick bar's buttons show the string tables' captions and each enabled one is taken by
// something on the frame's command road.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "controls/SymbolBoxIds.h"
#include "ext/base/RcFile.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/ColorEntries.h"
#include "frame/CommandWindowRules.h"
#include "frame/FrameConstants.h"
#include "frame/FrameDialogs.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/UnknownCommands.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/document/kvView.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

constexpr const char* kFrameKey = "Software\\Veska\\Terminal\\CMDWINDOWS\\1";
constexpr UINT kNetworkSettings = 1912;
constexpr UINT kQuickBarTradePopup = 6260;

// The frame manager's part of the rule: each of its window commands waits for its own window, and the
// commands next to them are not the rule's.
TEST(CommandWindowRuleTest, EachFrameManagerWindowCommandWaitsForItsOwnWindow) {
  struct Row {
    UINT id;
    bool ManagerCommandWindows::*window;  // nullptr: not a window command
  };
  using W = ManagerCommandWindows;
  const Row rows[] = {
      {ID_CMD_APP_HELP_FIRST, &W::appMenuHelp}, {ID_CMD_APP_HELP_LAST, &W::appMenuHelp},
      {ID_CMD_ACT_REPORT_SETTINGS, &W::actReportSettings}, {ID_CMD_NETWORK_SETTINGS, &W::networkSettings},
      {ID_CMD_COMM_STATUS, &W::commStatus}, {ID_CMD_USER_INFO, &W::userInfo},
      {ID_CMD_MESSAGE_BOARD, &W::messageBoard}, {ID_CMD_LOG_WATCHER, &W::logWatcher},
      {ID_CMD_CHANGE_PASSWORD, &W::passwordDialog}, {ID_CMD_SETUP_ALERT, &W::alertSetup},
      {ID_CMD_ALERT_HISTORY, &W::alertHistory}, {ID_CMD_ALERT_HISTORY_ALT, &W::alertHistory},
      {ID_CMD_HELP, &W::helpBook}, {ID_CMD_ACCOUNT_SETUP, &W::accountSetup},
      {ID_CMD_FUTURES_PASSWORD, &W::futuresPassword}, {ID_CMD_LOG_SENDING, &W::logSending},
      {ID_CMD_APP_HELP_LAST + 1, nullptr}, {ID_CMD_HISTORY_SCHEDULE, nullptr}, {ID_CMD_CONNECT, nullptr},
      {ID_CMD_COMM_STATUS + 4, nullptr},  // the communication log: a window of its own that is built
  };
  for (const Row& row : rows) {
    BOOL available = 2;
    ManagerCommandWindows windows;
    EXPECT_EQ(GetManagerCommandWindowRule(row.id, windows, &available) != FALSE, row.window != nullptr) << row.id;
    if (row.window == nullptr) {
      EXPECT_EQ(available, 2) << row.id << ": left alone";
      continue;
    }
    EXPECT_FALSE(available) << row.id << " without its window";
    windows.*row.window = true;
    ASSERT_TRUE(GetManagerCommandWindowRule(row.id, windows, &available));
    EXPECT_TRUE(available) << row.id << " with it";
  }
}

// The rule alone: which commands it knows and what each needs.
TEST(CommandWindowRuleTest, EachWindowCommandWaitsForItsOwnWindow) {
  struct Row {
    const char* what;
    UINT id;
    CommandWindows windows;
    bool ruled;
    bool available;
  };
  const CommandWindows none;
  CommandWindows all;
  all.pictureSave = all.colourDialogs = all.displayModes = true;
  CommandWindows pictureOnly;
  pictureOnly.pictureSave = true;
  CommandWindows coloursOnly;
  coloursOnly.colourDialogs = true;
  CommandWindows modesOnly;
  modesOnly.displayModes = true;
  const Row rows[] = {
      {"picture without its dialog", ID_VIEW_SAVE_PICTURE, coloursOnly, true, false},
      {"picture with it", ID_VIEW_SAVE_PICTURE, pictureOnly, true, true},
      {"symbol colours without the dialogs", kCmdSymbolColors, pictureOnly, true, false},
      {"field colours with them", kCmdFieldColors, coloursOnly, true, true},
      {"display mode without the switch", kCmdDisplayMode1, coloursOnly, true, false},
      {"display mode two with it", kCmdDisplayMode2, modesOnly, true, true},
      {"system parameters: the sheet has its pages", kCmdSysParams, none, false, false},
      {"the quick bar's pop-up", kQuickBarTradePopup, all, true, false},
      {"the favourites pop-up", 6257, all, true, false},
      {"a configured menu's button", kMenuButtonFirstId + 9, all, true, false},
      {"the colour-scheme button", kColorSchemeButtonId, all, true, false},
      {"a module pop-up", kModulePopupLastId, all, true, false},
      {"a command with its own work", kCmdReload, none, false, false},
      {"next to the configured menus' buttons", kMenuButtonLastId + 2, none, false, false},
      {"next to the module pop-ups", kModulePopupLastId + 1, none, false, false},
  };
  for (const Row& row : rows) {
    BOOL available = 2;
    EXPECT_EQ(GetCommandWindowRule(row.id, row.windows, &available) != FALSE, row.ruled) << row.what;
    if (row.ruled) {
      EXPECT_EQ(available != FALSE, row.available) << row.what;
    } else {
      EXPECT_EQ(available, 2) << row.what << ": left alone";
    }
  }
}

// The frame manager's window: it takes what the frame sends on.
class CommandTakingManagerWnd : public CWnd {
 protected:
  BOOL OnCommand(WPARAM, LPARAM) override { return TRUE; }
};

class CommandWindowFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(manager_.CreateHidden("CmdWindowsMgr"));
    Install();
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    manager_.DestroyWindow();
    CkvView::SetPictureDialogHook({});
    SetFrameDialogs({});
    SetMainFrameServices({});
    kvRCFileFini();
  }
  // The frame's services as a frame manager without the display-mode switch sets them; the shipped string
  // tables give the texts.
  void Install(bool displayModes = false) {
    MainFrameServices services;
    services.login.isServiceConnected = [this] { return connected_; };
    services.login.appInitDone = [] { return false; };
    services.manager.frameCount = [] { return 1; };
    services.manager.closingAll = [] { return true; };
    services.manager.frameManagerWindow = [this] { return manager_.GetSafeHwnd(); };
    // The manager's rules: its network settings greyed (their dialogs are not built), connecting only while
    // not connected.
    services.manager.frameManagerCommandEnabled = [this](UINT id) {
      if (id == kNetworkSettings) return false;
      return id != ID_CMD_CONNECT || !connected_;
    };
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    if (displayModes) services.manager.setDisplayMode = [this](int mode) { modes_.push_back(mode); };
    SetMainFrameServices(std::move(services));
  }
  CMainFrame* Open(const char* language = "TW") {
    if (!kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", language)) return nullptr;
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kFrameKey);
    return frame_;
  }
  bool Enabled(UINT id) const { return IsFrameCommandEnabled(*frame_, id); }

  MainFrameTestWorld world_{"frame-cmdwindows-"};
  CommandTakingManagerWnd manager_;
  CMainFrame* frame_ = nullptr;
  bool connected_ = true;
  std::vector<int> modes_;
};

enum class Window { Picture, Colours, DisplayModes, Never };

struct NamedCommand {
  const char* what;
  UINT id;
  Window window;
};

// The items a new user met doing nothing: greyed until their window is there, enabled once it is.
TEST_F(CommandWindowFrameTest, TheNamedCommandsAreGreyedUntilTheirWindowIsInstalled) {
  ASSERT_NE(Open(), nullptr);
  const NamedCommand commands[] = {
      {"save as picture", ID_VIEW_SAVE_PICTURE, Window::Picture},
      {"symbol colours", kCmdSymbolColors, Window::Colours},
      {"field colours", kCmdFieldColors, Window::Colours},
      {"display mode one", kCmdDisplayMode1, Window::DisplayModes},
      {"display mode two", kCmdDisplayMode2, Window::DisplayModes},
      {"the quick bar's pop-up", kQuickBarTradePopup, Window::Never},
  };
  for (const NamedCommand& c : commands) EXPECT_FALSE(Enabled(c.id)) << c.what << " before its window";
  EXPECT_TRUE(Enabled(kCmdReload)) << "a command with work of its own is left alone";
  EXPECT_TRUE(Enabled(kCmdSysParams)) << "the system parameter sheet has its pages";
  CkvView::SetPictureDialogHook([](const std::string&, std::string&, int&) { return FALSE; });
  FrameDialogs dialogs;
  dialogs.editColors = KeepColorEntries;
  SetFrameDialogs(std::move(dialogs));
  Install(true);
  for (const NamedCommand& c : commands) EXPECT_EQ(Enabled(c.id), c.window != Window::Never) << c.what;
  // The display modes now do their work.
  frame_->SendMessage(WM_COMMAND, kCmdDisplayMode2, 0);
  EXPECT_EQ(modes_, std::vector<int>{2});
  EXPECT_TRUE(Enabled(kCmdReload));
}

// The frame manager's network settings follow its rule in the frame's own menu, connected or not.
TEST_F(CommandWindowFrameTest, TheNetworkSettingsFollowTheFrameManagersRuleConnectedOrNot) {
  ASSERT_NE(Open(), nullptr);
  for (bool connected : {true, false}) {
    connected_ = connected;
    EXPECT_FALSE(Enabled(kNetworkSettings)) << connected;
    EXPECT_NE(frame_->GetMenuBarMenu()->GetMenuState(kNetworkSettings, MF_BYCOMMAND), static_cast<UINT>(-1))
        << "the frame's own menu holds it";
    // The connection switch, which the manager enables, stays as the frame's rule says.
    EXPECT_EQ(Enabled(ID_CMD_CONNECT), !connected) << connected;
  }
}

bool BareNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The text after a command string's line break: the caption a button takes.
std::string TableCaption(UINT id) {
  const std::string text = LoadString(id);
  const size_t newline = text.find('\n');
  return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}

class QuickBarLanguageTest : public CommandWindowFrameTest, public ::testing::WithParamInterface<const char*> {};

// Every button of the quick bar shows a caption of the language's string table; none shows its number.
TEST_P(QuickBarLanguageTest, NoQuickBarButtonShowsABareNumber) {
  ASSERT_NE(Open(GetParam()), nullptr);
  CKVToolBar* quick = frame_->GetToolBar(kQuickBarSlot);
  ASSERT_NE(quick, nullptr);
  int buttons = 0;
  for (UINT id : quick->GetCommandIds()) {
    if (id == 0 || id == kSymbolBoxId) continue;
    ++buttons;
    EXPECT_FALSE(BareNumber(quick->GetButtonText(id))) << id << " shows " << quick->GetButtonText(id);
    EXPECT_FALSE(quick->GetButtonText(id).empty()) << id;
  }
  EXPECT_GE(buttons, 8);
  for (UINT id : {kCmdNewPage, kCmdOpenPage, kQuickBarTradePopup}) {
    EXPECT_FALSE(TableCaption(id).empty()) << id << " has a caption in the table";
    EXPECT_EQ(quick->GetButtonText(id), TableCaption(id)) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, QuickBarLanguageTest, ::testing::Values("TW", "CN"));

// After the idle update, a click on any enabled button of the quick bar reaches something that takes it; the
// greyed ones refuse the click.
TEST_F(CommandWindowFrameTest, EveryEnabledQuickBarButtonIsTakenAndTheGreyedOnesRefuseTheClick) {
  ASSERT_NE(Open(), nullptr);
  CKVToolBar* quick = frame_->GetToolBar(kQuickBarSlot);
  ASSERT_NE(quick, nullptr);
  ASSERT_TRUE(frame_->OnIdleUpdate(TRUE));
  EXPECT_FALSE(quick->IsButtonEnabled(kQuickBarTradePopup));
  ResponderScope answer([](const ModalRequest&) { return static_cast<int>(IDCANCEL); });
  int clicked = 0;
  for (UINT id : quick->GetCommandIds()) {
    if (id == 0 || id == kSymbolBoxId || !quick->IsButtonVisible(id)) continue;
    const std::vector<UINT> before = GetUnknownCommands();
    const bool enabled = quick->IsButtonEnabled(id) != FALSE;
    EXPECT_EQ(quick->ClickButton(id) != FALSE, enabled) << id;
    clicked += enabled ? 1 : 0;
    EXPECT_EQ(GetUnknownCommands(), before) << id << " was logged as unknown";
  }
  EXPECT_GE(clicked, 7);
}

}  // namespace
