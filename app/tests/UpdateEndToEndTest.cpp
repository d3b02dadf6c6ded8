// The update path in the running program: the login service offers a newer version of the installed program,
// the update notice pops up at the corner naming it, its link runs the installer downloaded for it (only when
// the update signer signed it) when the program ends; a version the service no longer lets in is refused at the
// login with the forced-version notice, and Cancel leaves the user logged out.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppUpdates.h"
#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/NoticePopupConstants.h"
#include "app/UserVerForceDlg.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "controls/PopupEdit.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Wait.h"
#include "services/FileUpdate.h"
#include "services/MgrKvs.h"
#include "services/MgrKvsConstants.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/TempFolder.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"
#include "ext/ui/PopupControl.h"
#include "util/UpdateSigner.h"
#include "util/tests/LoopbackFileServer.h"
#include "util/tests/MarkerScript.h"

namespace {

bool HasText(const CPopupControl& popup, const std::string& text) {
  for (const PopupItem& item : popup.GetItems())
    if (item.text == text) return true;
  return false;
}

TEST(UpdateEndToEndTest, AnOfferedVersionShowsTheUpdateNoticeAndItsSignedInstallerRunsAtTheEnd) {
  DemoProgram program{"demo-update", DemoEdition::Quote};
  std::vector<std::string> questions;
  ASSERT_NE(program.StartLoggedIn([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox && (request.type & MB_YESNO)) questions.push_back(request.text);
    return AnswerDemoStart(request);
  }),
            nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  // The program knows itself from the user key's AppList.
  const std::string key = Upper(GetEditionCode());
  const AppUpdateEntry* self = frameMgr->GetAppUpdates().Find(key);
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->version, theApp.GetVersionLong());

  // The installer of version 99.0, downloaded and signed by the update signer, writes a marker when it runs.
  const std::filesystem::path marker = program.Install() / "installer-ran";
  const std::filesystem::path installer = program.Install() / "Download" / (key + "_TW_99.0_setup.sh");
  std::filesystem::create_directories(installer.parent_path());
  std::ofstream(installer) << MarkerScript(marker.string());
  ::chmod(installer.c_str(), 0755);
  std::string error;
  ASSERT_TRUE(SignFileDetached(installer.string(), VK_UPDATE_SIGNER_CERT, VK_UPDATE_SIGNER_KEY, VK_UPDATE_SIGNER_PASS,
                               &error))
      << error;
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "</KvsService>", "<Update Name=\"" + key +
                                    "\"><Entry Path=\"setup\" Version=\"99.0\" Url=\"http://127.0.0.1:9/setup\" "
                                    "Extra=\"新版 99.0 提供更快的報價\"/></Update>"));
  // The version check the login dialog asks for after a login; the service answers with a version notice.
  ASSERT_EQ(KvcMgr().GetMgrKvs()->VersionCheck(), 1);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return frameMgr->GetNoticePopup() != nullptr && !frameMgr->IsNoticePopupClosed(); }, kDemoWaitMs));
  const CPopupControl& notice = *frameMgr->GetNoticePopup();
  EXPECT_TRUE(HasText(notice, LoadString(IDS_NOTICE_KIND_FIRST + kNoticeKindUpdate) + kUpdateKindSeparator + "99.0"));
  ASSERT_NE(frameMgr->GetPopupEdit(&notice), nullptr);
  EXPECT_EQ(frameMgr->GetPopupEdit(&notice)->GetText(), "新版 99.0 提供更快的報價");
  EXPECT_EQ(notice.GetShowDelay(), 0u) << "an update notice stays until the user closes it";
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  EXPECT_EQ(notice.GetPopupPos(), CPoint(areas[0].right, areas[0].bottom));
  // The installer is downloaded: the link runs it.
  const PopupItem* install = notice.FindItem(ID_NOTICE_UPDATE_INSTALL);
  ASSERT_NE(install, nullptr);
  EXPECT_EQ(install->text, LoadString(IDS_UPDATE_LINK_FIRST + kUpdateLevelDownloaded));

  questions.clear();
  ::SendMessage(frameMgr->GetSafeHwnd(), WM_POPUPCONTROL_NOTIFY, kPopupNotifyClick, reinterpret_cast<LPARAM>(install));
  EXPECT_EQ(questions, std::vector<std::string>{LoadString(IDS_UPDATE_ASK_INSTALL)});
  EXPECT_EQ(theApp.GetInstallerImage(), installer.string());
  // The program ends on its own (no question: it ends for the installer) and starts the installer as it goes.
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr->GetMainFrameCount() == 0; }, kDemoWaitMs));
  EXPECT_FALSE(PathExists(marker.string())) << "nothing runs before the program ends";
  program.Stop();
  ASSERT_TRUE(PumpMessagesUntil([&] { return PathExists(marker.string()); }, kDemoWaitMs));
  EXPECT_EQ(ReadWholeFile(marker.string()), "0\n") << "started without arguments";
}

// A login below a version the service requires: the login is refused and the forced-version notice shows the
// service's text after the user was logged out; Cancel keeps it so.
TEST(UpdateEndToEndTest, ARequiredVersionRefusesTheLoginWithTheForcedVersionNotice) {
  DemoProgram program{"demo-forced-version", DemoEdition::Quote};
  std::vector<std::string> forcedTexts;
  bool relogin = false;
  ASSERT_NE(program.StartLoggedIn([&](const ModalRequest& request) {
    // After a logout by hand the login dialog no longer logs in by itself: the user types the password.
    if (auto* login = dynamic_cast<CLoginDlg*>(request.dialog); login != nullptr && relogin) {
      login->SetDlgItemText(IDC_LOGIN_PASSWORD, GetUserSettings().Password());
      login->PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    if (auto* forced = dynamic_cast<CUserVerForceDlg*>(request.dialog)) {
      forcedTexts.push_back(forced->GetDlgItemText(CUserVerForceDlg::kTextId));
      EXPECT_FALSE(KVSIsLogin()) << "the user is logged out before the notice shows";
      return IDCANCEL;
    }
    return AnswerDemoStart(request);
  }),
            nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  const std::string key = Upper(GetEditionCode());
  const struct {
    const char* extra;
    std::string shown;
  } rows[] = {
      {"此版本已停用，請安裝 99.0 版", "此版本已停用，請安裝 99.0 版"},
      {"", LoadString(IDS_FORCED_VERSION_TEXT)},
  };
  for (const auto& row : rows) {
    const std::filesystem::path file = program.Install() / "System" / "KvsService.xml";
    const std::string before = ReadWholeFile(file.string());
    ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "</KvsService>", "<Update Name=\"" + key +
                                      "\" Required=\"1\"><Entry Path=\"setup\" Version=\"99.0\" "
                                      "Url=\"http://127.0.0.1:9/setup\" Extra=\"" +
                                      row.extra + "\"/></Update>"));
    forcedTexts.clear();
    // The user logs out and in again through the login dialog.
    frameMgr->SendMessage(WM_COMMAND, ID_CMD_DISCONNECT, 0);
    ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() == FALSE; }, kDemoWaitMs));
    relogin = true;
    frameMgr->SendMessage(WM_COMMAND, ID_CMD_CONNECT, 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return !forcedTexts.empty(); }, kDemoWaitMs)) << row.extra;
    EXPECT_EQ(forcedTexts, std::vector<std::string>{row.shown});
    EXPECT_FALSE(KVSIsLogin()) << "Cancel stays logged out";
    EXPECT_EQ(GetServiceConnState(), 0);
    std::ofstream(file, std::ios::trunc) << before;
  }
}

// The service asks the running program what it has: its version for the version items and its configuration
// file's time (UTC+8) for the configuration items, and lists only what is newer.
TEST(UpdateEndToEndTest, TheServiceListsOnlyWhatIsNewerThanTheProgramsOwn) {
  DemoProgram program{"demo-update-answers", DemoEdition::Quote};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  const std::string key = Upper(GetEditionCode());
  struct stat st {};
  ASSERT_EQ(::stat((program.Install() / "kv.ini").c_str(), &st), 0);
  const struct {
    const char* kind;
    std::string version;
    bool listed;
  } rows[] = {
      {"Config", CFileUpdate::TimeText(st.st_mtime - 60), false},
      {"Config", CFileUpdate::TimeText(st.st_mtime), false},
      {"Config", CFileUpdate::TimeText(st.st_mtime + 60), true},
      {"", theApp.GetVersionLong(), false},
      {"", "0.0.1", false},
      {"", "99.0", true},
  };
  const std::filesystem::path file = program.Install() / "System" / "KvsService.xml";
  const std::string before = ReadWholeFile(file.string());
  for (const auto& row : rows) {
    ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "</KvsService>",
                                          "<Update Name=\"" + key + "\" Kind=\"" + row.kind +
                                              "\"><Entry Path=\"kv.ini\" Version=\"" + row.version +
                                              "\" Url=\"http://127.0.0.1:9/kv.ini\" Extra=\"\"/></Update>"));
    CUpItemVector list;
    ASSERT_TRUE(KVSGetUpdateInfo(&list));
    const bool listed = std::any_of(list.begin(), list.end(), [&](const CUpdateItem& item) { return item.name == key; });
    EXPECT_EQ(listed, row.listed) << row.kind << " " << row.version;
    std::ofstream(file, std::ios::trunc) << before;
  }
}

// The login's entitlements are kept when the program ends and seed the login service at the next start: before
// the new login has answered, the service already gives the last login's exchanges.
TEST(UpdateEndToEndTest, TheLastLoginsEntitlementsSeedTheServiceAtTheNextStart) {
  DemoProgram program{"demo-stored-login", DemoEdition::Quote};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  auto exchanges = [] {
    std::vector<std::string> ids;
    BYTE* records = nullptr;
    int count = 0;
    if (!KVSGetLoginInfoAuth(KVS_AUTH_EXCH, &records, &count)) return ids;
    const auto* auth = reinterpret_cast<const KVS_AUTHINFO*>(records);
    for (int i = 0; i < count; ++i) ids.emplace_back(auth[i].id);
    delete[] records;
    return ids;
  };
  const std::vector<std::string> logged = exchanges();
  ASSERT_FALSE(logged.empty());
  program.Stop();
  EXPECT_TRUE(exchanges().empty()) << "nothing is left of the login once the program ended";

  std::vector<std::string> seeded;
  bool sawLogin = false;
  ASSERT_NE(program.StartLoggedIn([&](const ModalRequest& request) {
    if (dynamic_cast<CLoginDlg*>(request.dialog) != nullptr && !sawLogin) {
      sawLogin = true;
      EXPECT_FALSE(KVSIsLogin());
      seeded = exchanges();
    }
    return AnswerDemoStart(request);
  }),
            nullptr);
  EXPECT_TRUE(sawLogin);
  EXPECT_EQ(seeded, logged);
}

// A file update the login service names (type 4): each file is fetched into the program folder only when its
// path stays inside, a module only when the update signer signed it; the taken file is read-only, stamped with
// the service's time, reported to the service and announced in a plain notice; the rest is refused and not
// written.
TEST(UpdateEndToEndTest, AFileUpdateIsTakenOnlyInsideTheProgramFolderAndAModuleOnlyWhenSigned) {
  DemoProgram program{"demo-file-update", DemoEdition::Quote};
  CLoopbackFileServer server;
  ASSERT_TRUE(server.Start());
  TempFolder work{"file-update-src"};
  const std::string module = work.Write("libkvGood.so", "\x7f" "ELF signed module");
  std::string error;
  ASSERT_TRUE(SignFileDetached(module, VK_UPDATE_SIGNER_CERT, VK_UPDATE_SIGNER_KEY, VK_UPDATE_SIGNER_PASS, &error))
      << error;
  // The download takes a file only with its time (Last-Modified).
  const std::time_t served = std::time(nullptr);
  server.Put("/f/notes.txt", {"新的說明", served});
  server.Put("/f/escape.txt", {"outside", served});
  server.Put("/f/libkvEvil.so", {"\x7f" "ELF unsigned module", served});
  server.Put("/f/libkvGood.so", {ReadWholeFile(module), served});
  server.Put("/f/libkvGood.so.p7s", {ReadWholeFile(module + ".p7s"), served});
  auto entry = [&](const char* path, const char* file) {
    return std::string("<Entry Path=\"") + path + "\" Version=\"20260101080000\" Url=\"" + server.Url(file) + "\" Extra=\"\"/>";
  };
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "</KvsService>",
                                        "<Update Name=\"DemoFiles\" Kind=\"Config\">" +
                                            entry("System\\DemoNotes.txt", "/f/notes.txt") +
                                            entry("..\\escape.txt", "/f/escape.txt") +
                                            entry("/tmp/escape.txt", "/f/escape.txt") +
                                            entry("Plugin\\libkvEvil.so", "/f/libkvEvil.so") +
                                            entry("Plugin\\libkvGood.so", "/f/libkvGood.so") + "</Update>"));
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  ASSERT_TRUE(KVSTestRaiseNotify(KVS_NOTIFY_CONFIG, 0));
  const std::filesystem::path install = program.Install();
  const std::string good = (install / "Plugin" / "libkvGood.so").string();
  ASSERT_TRUE(PumpMessagesUntil([&] { return PathExists(good); }, kDemoWaitMs));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !frameMgr->IsNoticePopupClosed(); }, kDemoWaitMs));

  const std::string notes = (install / "System" / "DemoNotes.txt").string();
  EXPECT_EQ(ReadWholeFile(notes), "新的說明");
  struct stat st {};
  ASSERT_EQ(::stat(notes.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u) << "an updated file is read-only";
  EXPECT_EQ(st.st_mtime, 1767225600) << "stamped with the service's time (UTC+8)";
  ASSERT_EQ(::stat(good.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0555u);
  EXPECT_FALSE(PathExists((install / "Plugin" / "libkvEvil.so").string())) << "an unsigned module is not written";
  EXPECT_FALSE(PathExists((install.parent_path() / "escape.txt").string()));
  // One separator in front names the program folder's own: the file lands inside.
  EXPECT_EQ(ReadWholeFile((install / "tmp" / "escape.txt").string()), "outside");
  EXPECT_FALSE(PathExists("/tmp/escape.txt") && ReadWholeFile("/tmp/escape.txt") == "outside");
  std::vector<std::string> reported;
  for (const KVSCallRecord& call : KVSTestGetCalls())
    if (call.code == KVS_CALL_FILE_UPDATED) reported.push_back(call.text);
  EXPECT_EQ(reported, (std::vector<std::string>{"DemoFiles,System\\DemoNotes.txt", "DemoFiles,/tmp/escape.txt",
                                                "DemoFiles,Plugin\\libkvGood.so"}));
  // The last file's result is the plain notice at the corner.
  const CPopupControl* notice = frameMgr->GetNoticePopup();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(frameMgr->GetPopupEdit(notice)->GetText(), good + "\n" + LoadString(IDS_FILE_UPDATE_DONE));
  EXPECT_EQ(notice->FindItem(ID_NOTICE_SERVICE_LINK), nullptr) << "a plain notice has no link";
  // Nothing of the refused files waits in the Download folder.
  for (const char* left : {"libkvEvil.so.update", "libkvEvil.so.update.p7s", "escape.txt.update"})
    EXPECT_FALSE(PathExists((install / "Download" / left).string())) << left;
}

}  // namespace
