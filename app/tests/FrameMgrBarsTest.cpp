// The frame manager's answers to the command bars and the demo's own application, through the program's start-up:
// the tray icon's menu lists the application the demo lays beside the terminal and runs it, offers one help
// item per installed application in place of the plain help item, and a help item opens that application's help
// file with the desktop's handler; a bar that asks for control 7004 gets the gallery of a count, one that asks
// for 1900 the applications' pop-up, and the main frames' dynamic items lose their descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/AppUpdates.h"
#include "app/BarNotices.h"
#include "ext/ui/CountGallery.h"
#include "app/FrameMgr.h"
#include "app/ShellConstants.h"
#include "app/kvApp.h"
#include "ext/base/RcFile.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/GalleryPopup.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/WindowClick.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "util/WebLinks.h"
#include "util/tests/MarkerScript.h"

namespace frame_mgr_bars_test {

// The demo's application as DemoLogin.ini [DemoApp] names it.
constexpr const char* kDemoAppKey = "LOGFOLDER";
constexpr const char* kDemoAppName = "日誌資料夾";

TEST(AppHelpFileTest, AnApplicationsHelpFileFollowsItsLanguageAndKey) {
  struct Case {
    const char* key;
    const char* lang;
    const char* file;
  };
  const Case cases[] = {
      {"VELT", "TW", kAppHelpFile},      {"VELT", "cn", kAppHelpFileCN},   {"VELTTWC", "TW", kAppHelpFileTWC},
      {"VELTTWC", "CN", kAppHelpFileCN}, {"VELTtwc", "", kAppHelpFile},    {"VELT", "CNX", kAppHelpFile},
  };
  for (const Case& c : cases) {
    AppUpdateEntry entry;
    entry.key = c.key;
    entry.lang = c.lang;
    EXPECT_EQ(CAppUpdates::ChooseHelpFile(entry), c.file) << c.key << " " << c.lang;
  }
}

// Sets an environment variable for the test's span and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class FrameMgrBarsTest : public ::testing::Test {
 protected:
  // The entry of the demo's application, or -1.
  int DemoAppEntry() const {
    for (int n = 0; const AppUpdateEntry* app = program_.FrameMgr()->GetAppEntry(n); ++n)
      if (app->key == kDemoAppKey) return n;
    return -1;
  }
  // Opens the tray icon's menu; pick sees it and answers the command the user chooses.
  bool OpenTrayMenu(const CMenu::TrackResponder& pick) {
    CFrameMgr* manager = program_.FrameMgr();
    const int before = manager->GetPopupListRequests();
    CMenu::TrackResponder previous = CMenu::SetTrackResponder(pick);
    manager->SendMessage(WM_TRAY_NOTIFY, 0, WM_RBUTTONUP);
    const bool opened = PumpMessagesUntil([&] { return manager->GetPopupListRequests() > before; }, kDemoWaitMs);
    CMenu::SetTrackResponder(previous);
    return opened;
  }

  // The desktop's handler stands in as xdg-open in a folder of the test's own: it writes what it was asked to
  // open, whether the program or the demo's application asked. Answers the file it writes.
  std::filesystem::path InstallDesktopOpener() {
    const std::filesystem::path bin = program_.Root() / "bin";
    const std::filesystem::path opened = program_.Root() / "opened";
    std::filesystem::create_directories(bin);
    WriteFileAtomic((bin / "xdg-open").string(), MarkerScript(opened.string()));
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    return opened;
  }
  // The search path with the stand-in's folder first.
  std::string OpenerPath() const {
    const char* path = std::getenv("PATH");
    return (program_.Root() / "bin").string() + ":" + (path != nullptr ? path : "/usr/bin:/bin");
  }
  // The one path the stand-in was asked to open; false until it wrote one.
  static bool OpenedOne(const std::filesystem::path& opened, std::filesystem::path* what) {
    std::string text;
    if (!ReadFileContent(opened.string(), &text)) return false;
    if (text.rfind("1\n", 0) != 0 || text.size() < 3) return false;
    *what = std::filesystem::weakly_canonical(text.substr(2, text.find('\n', 2) - 2));
    return true;
  }

  DemoProgram program_{"demo-bars"};
};

TEST_F(FrameMgrBarsTest, TheTrayMenuRunsTheDemosApplicationAndOpensEachApplicationsHelp) {
  const std::filesystem::path opened = InstallDesktopOpener();
  ScopedEnvironment onPath("PATH", OpenerPath());
  SetUrlOpeners("xdg-open", "google-chrome");
  ASSERT_NE(program_.StartLoggedIn(), nullptr);
  CFrameMgr* manager = program_.FrameMgr();
  const int demo = DemoAppEntry();
  ASSERT_GE(demo, 0) << "the start-up records the demo's application";
  const int entries = static_cast<int>(manager->GetAppUpdates().Entries().size());
  const UINT run = ID_CMD_APP_RUN_FIRST + static_cast<UINT>(demo);
  const UINT help = ID_CMD_APP_HELP_FIRST + static_cast<UINT>(demo);

  std::vector<std::pair<UINT, std::string>> items;
  std::vector<std::pair<UINT, std::string>> apps;
  std::string appsCaption;
  int appsAt = -1;
  std::vector<UINT> helps;
  UINT helpState = static_cast<UINT>(-1);
  ASSERT_TRUE(OpenTrayMenu([&](const CMenu& menu) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      const UINT id = menu.GetMenuItemID(i);
      items.emplace_back(id, menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
      if (id >= ID_CMD_APP_HELP_FIRST && id <= ID_CMD_APP_HELP_LAST) helps.push_back(id);
    }
    appsAt = menu.FindPopupControl(ID_CMD_APP_RUN_FIRST);
    if (const CMenu* sub = appsAt >= 0 ? menu.GetSubMenu(appsAt) : nullptr) {
      appsCaption = menu.GetMenuString(static_cast<UINT>(appsAt), MF_BYPOSITION);
      for (int i = 0; i < sub->GetMenuItemCount(); ++i)
        apps.emplace_back(sub->GetMenuItemID(i), sub->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    }
    helpState = menu.GetMenuState(help, MF_BYCOMMAND);
    return 0u;
  }));
  auto has = [&items](UINT id, const std::string& text) {
    return std::find(items.begin(), items.end(), std::make_pair(id, text)) != items.end();
  };
  // The runnable applications come in the pop-up the frame manager makes for control 1900, at the menu's top,
  // and not again among the menu's own items.
  EXPECT_EQ(appsAt, 0);
  EXPECT_EQ(appsCaption, LoadString(IDS_APP_MENU_CAPTION));
  EXPECT_EQ(apps, manager->GetRunnableAppEntries());
  EXPECT_NE(std::find(apps.begin(), apps.end(), std::make_pair(run, std::string(kDemoAppName))), apps.end())
      << "the demo's application is listed under its name";
  EXPECT_FALSE(has(run, kDemoAppName));
  EXPECT_TRUE(has(help, LoadString(IDS_TRAY_HELP) + " " + kDemoAppName));
  // Every installed application (the terminal's own record and the demo's) has its help item, the plain one is
  // gone, and opening the menu again adds nothing.
  EXPECT_EQ(static_cast<int>(helps.size()), entries);
  EXPECT_GE(entries, 2);
  EXPECT_FALSE(std::any_of(items.begin(), items.end(), [](const auto& item) { return item.first == ID_CMD_HELP; }));
  EXPECT_EQ(helpState & (MF_GRAYED | MF_DISABLED), 0u);
  size_t again = 0;
  ASSERT_TRUE(OpenTrayMenu([&](const CMenu& menu) {
    again = static_cast<size_t>(menu.GetMenuItemCount());
    return help;
  }));
  EXPECT_EQ(again, items.size());

  // The help item opened the application's help page beside its program, as one argument.
  const auto openedOne = [&opened](std::filesystem::path* what) { return OpenedOne(opened, what); };
  std::filesystem::path what;
  ASSERT_TRUE(PumpMessagesUntil([&] { return openedOne(&what); }, kDemoWaitMs));
  EXPECT_EQ(what, std::filesystem::weakly_canonical(program_.Install() / "Tools" / "Help.html"));

  // The terminal's own entry's help item opens the program's help page beside it.
  int own = -1;
  for (int n = 0; n < entries; ++n)
    if (manager->GetAppEntry(n)->key == Upper(GetEditionCode())) own = n;
  ASSERT_GE(own, 0);
  std::filesystem::remove(opened);
  ASSERT_TRUE(OpenTrayMenu([own](const CMenu&) { return ID_CMD_APP_HELP_FIRST + static_cast<UINT>(own); }));
  ASSERT_TRUE(PumpMessagesUntil([&] { return openedOne(&what); }, kDemoWaitMs));
  EXPECT_EQ(what, std::filesystem::weakly_canonical(program_.Install() / "Help.html"));

  // The run item starts the application, which asks the desktop to show the installation's log folder.
  std::filesystem::remove(opened);
  ASSERT_TRUE(OpenTrayMenu([run](const CMenu&) { return run; }));
  ASSERT_TRUE(PumpMessagesUntil([&] { return openedOne(&what); }, kDemoWaitMs));
  EXPECT_EQ(what, std::filesystem::weakly_canonical(program_.Install() / "Log"));
}

TEST_F(FrameMgrBarsTest, TheHelpMenusManualOpensTheHelpBookWhichAlsoStandsInForAMissingApplicationHelp) {
  const std::filesystem::path opened = InstallDesktopOpener();
  ScopedEnvironment onPath("PATH", OpenerPath());
  SetUrlOpeners("xdg-open", "google-chrome");
  CMainFrame* frame = program_.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  const std::filesystem::path book = program_.Install() / kProgramHelpBook;
  const UINT manual = MenuBarCommand(frame->GetMenuBarMenu(), "使用說明");
  ASSERT_NE(manual, 0u) << "the Help menu offers the manual";
  std::filesystem::path what;

  // Chosen from the Help menu, the manual opens with the desktop's handler, its path one argument.
  ASSERT_TRUE(frame->GetMenuBar()->Choose(manual));
  ASSERT_TRUE(PumpMessagesUntil([&] { return OpenedOne(opened, &what); }, kDemoWaitMs));
  EXPECT_EQ(what, std::filesystem::weakly_canonical(book));

  // An application whose help page is missing gets the manual in its place.
  const int demo = DemoAppEntry();
  ASSERT_GE(demo, 0);
  std::filesystem::remove(program_.Install() / "Tools" / kAppHelpFile);
  std::filesystem::remove(opened);
  ASSERT_TRUE(OpenTrayMenu([demo](const CMenu&) { return ID_CMD_APP_HELP_FIRST + static_cast<UINT>(demo); }));
  ASSERT_TRUE(PumpMessagesUntil([&] { return OpenedOne(opened, &what); }, kDemoWaitMs));
  EXPECT_EQ(what, std::filesystem::weakly_canonical(book));

  // Without the manual in the installation the item is greyed and neither way opens anything.
  std::filesystem::remove(book);
  std::filesystem::remove(opened);
  EXPECT_FALSE(frame->GetMenuBar()->Choose(manual));
  EXPECT_NE(frame->GetMenuBarMenu()->GetMenuState(manual, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), 0u);
  EXPECT_FALSE(program_.FrameMgr()->RunAppEntryHelp(demo));
  EXPECT_FALSE(program_.FrameMgr()->OpenHelpBook());
  std::string log;
  ASSERT_TRUE(ReadFileContent(MainLog().GetFilePath(), &log));
  EXPECT_NE(log.find("the help book of " + GetEditionCode() + " does not open: " + book.string()), std::string::npos);
}

TEST_F(FrameMgrBarsTest, TheBarsGetTheCountGalleryTheApplicationsPopupAndPlainDynamicItems) {
  CMainFrame* frame = program_.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CFrameMgr* manager = program_.FrameMgr();
  const int demo = DemoAppEntry();
  ASSERT_GE(demo, 0);

  // The gallery of a count: its one, the caption as a label, then 2 to 10; a short caption keeps the least
  // width, a long one widens it to the caption's bold width.
  BarControlRecord gallery;
  gallery.id = ID_BAR_COUNT_GALLERY;
  gallery.caption = "倍數";
  ASSERT_EQ(manager->SendMessage(WM_BAR_CREATE_CONTROL, 0, reinterpret_cast<LPARAM>(&gallery)), 1);
  ASSERT_NE(gallery.gallery, nullptr);
  EXPECT_EQ(gallery.popup, nullptr);
  std::vector<UINT> ids;
  std::vector<std::string> texts;
  for (const CGalleryPopup::Item& item : gallery.gallery->GetItems()) {
    ids.push_back(item.id);
    texts.push_back(item.text);
  }
  EXPECT_EQ(ids, (std::vector<UINT>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(texts, (std::vector<std::string>{LoadString(IDS_COUNT_GALLERY_ONE), "倍數", "2", "3", "4", "5", "6", "7",
                                              "8", "9", "10"}));
  EXPECT_FALSE(texts.front().empty());
  EXPECT_EQ(gallery.gallery->GetItemsWidth(), kCountGalleryMinWidth);
  EXPECT_EQ(gallery.gallery->GetSize().cy, kCountGalleryHeight);
  EXPECT_EQ(gallery.gallery->GetItemRect(2).Width(), kCountGalleryMinWidth / kCountGalleryColumns);
  BarControlRecord wide;
  wide.id = ID_BAR_COUNT_GALLERY;
  wide.caption = "每一列的委託數量一起乘上所選的倍數";
  manager->SendMessage(WM_BAR_CREATE_CONTROL, 0, reinterpret_cast<LPARAM>(&wide));
  ASSERT_NE(wide.gallery, nullptr);
  EXPECT_GT(wide.gallery->GetItemsWidth(), kCountGalleryMinWidth);
  EXPECT_EQ(wide.gallery->GetItemsWidth(), CountGalleryWidth(wide.caption, GetMenuLook().font));
  // Shown and clicked as a user does, it answers the count.
  UINT chosen = 0;
  ASSERT_TRUE(gallery.gallery->Popup(CPoint(40, 40), frame, [&chosen](UINT id) { chosen = id; }));
  ASSERT_TRUE(ClickWindowAt(gallery.gallery.get(), gallery.gallery->GetItemRect(4).CenterPoint()));
  EXPECT_EQ(chosen, 4u);
  gallery.gallery->DestroyWindow();

  // The applications' pop-up lists the runnable ones; another id is the bar's own control.
  BarControlRecord apps;
  apps.id = ID_CMD_APP_RUN_FIRST;
  ASSERT_EQ(manager->SendMessage(WM_BAR_CREATE_CONTROL, 0, reinterpret_cast<LPARAM>(&apps)), 1);
  ASSERT_NE(apps.popup, nullptr);
  std::vector<std::pair<UINT, std::string>> listed;
  for (int i = 0; i < apps.popup->GetMenuItemCount(); ++i)
    listed.emplace_back(apps.popup->GetMenuItemID(i), apps.popup->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
  EXPECT_EQ(listed, manager->GetRunnableAppEntries());
  EXPECT_NE(std::find(listed.begin(), listed.end(),
                      std::make_pair(ID_CMD_APP_RUN_FIRST + static_cast<UINT>(demo), std::string(kDemoAppName))),
            listed.end());
  BarControlRecord other;
  other.id = ID_CMD_COMM_STATUS;
  EXPECT_EQ(manager->SendMessage(WM_BAR_CREATE_CONTROL, 0, reinterpret_cast<LPARAM>(&other)), 0);
  EXPECT_EQ(other.popup, nullptr);
  EXPECT_EQ(other.gallery, nullptr);

  // Only the dynamic items between 2001 and 3500 lose their descriptions.
  struct Case {
    UINT id;
    bool cleared;
  };
  for (const Case& c : {Case{2001, false}, Case{2002, true}, Case{2800, true}, Case{3499, true}, Case{3500, false},
                        Case{ID_CMD_USER_INFO, false}}) {
    BarControlUpdate update{c.id, "description"};
    manager->SendMessage(WM_BAR_CONTROL_UPDATE, 0, reinterpret_cast<LPARAM>(&update));
    EXPECT_EQ(update.description.empty(), c.cleared) << c.id;
  }

  // A pop-up without the help item is left alone.
  CMenu plain;
  ASSERT_TRUE(plain.CreatePopupMenu());
  plain.AppendMenu(MF_STRING, ID_CMD_USER_INFO, "user");
  manager->SendMessage(WM_BAR_INIT_POPUP, 0, reinterpret_cast<LPARAM>(&plain));
  ASSERT_EQ(plain.GetMenuItemCount(), 1);
  EXPECT_EQ(plain.GetMenuItemID(0), ID_CMD_USER_INFO);
}

}  // namespace frame_mgr_bars_test
