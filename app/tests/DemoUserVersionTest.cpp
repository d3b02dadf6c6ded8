// The user information's update page through the program's own start-up after the demo login: the login
// service offers a newer version of the installed program, whose package lies on a loopback server; the update
// notice's link to fetch it opens the update page on that package and downloads it with its progress; after the
// user's yes it is taken to run at the program's end only because the update signer signed it. An unsigned
// package is refused and offered again from its start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppUpdates.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/NoticePopupConstants.h"
#include "app/UserInfoDlg.h"
#include "app/UserInfoIds.h"
#include "app/UserVerDlg.h"
#include "app/kvApp.h"
#include "ext/base/RcFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/MgrKvs.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/TempFolder.h"
#include "testsupport/WindowPicture.h"
#include "ext/ui/PopupControl.h"
#include "util/UpdateSigner.h"
#include "util/tests/LoopbackFileServer.h"

namespace demo_user_version_test {

struct Served {
  std::string body;
  std::string signature;  // empty: none served
};

// The program logged in, offered version 99.0 of itself from the server, with the update notice up.
void OfferFromServer(DemoProgram& program, CLoopbackFileServer& server, const Served& served) {
  ASSERT_TRUE(server.Start());
  server.Put("/pkg/setup.sh", {served.body, 1767225600});
  if (!served.signature.empty()) server.Put("/pkg/setup.sh.p7s", {served.signature});
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  const std::string key = Upper(GetEditionCode());
  ASSERT_TRUE(InsertIntoDemoServiceFile(program.Install(), "</KvsService>",
                                        "<Update Name=\"" + key + "\"><Entry Path=\"setup\" Version=\"99.0\" Url=\"" +
                                            server.Url("/pkg/setup.sh") + "\" Extra=\"新版 99.0\"/></Update>"));
  ASSERT_EQ(KvcMgr().GetMgrKvs()->VersionCheck(), 1);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return frameMgr->GetNoticePopup() != nullptr && !frameMgr->IsNoticePopupClosed(); }, kDemoWaitMs));
}

// Where the package of the program's own update is downloaded: its key, the update's language and version.
std::string PackagePath(DemoProgram& program) {
  const std::string key = Upper(GetEditionCode());
  const AppUpdateEntry* self = program.FrameMgr()->GetAppUpdates().Find(key);
  const std::string lang = self == nullptr ? std::string() : self->newLang.empty() ? self->lang : self->newLang;
  return (program.Install() / "Download" / (key + "_" + lang + "_99.0_setup.sh")).string();
}

std::string SignedBody(const std::filesystem::path& folder, std::string* signature) {
  const std::string body = "#!/bin/sh\nexit 0\n";
  const std::filesystem::path file = folder / "setup.sh";
  std::ofstream(file) << body;
  std::string error;
  EXPECT_TRUE(SignFileDetached(file.string(), VK_UPDATE_SIGNER_CERT, VK_UPDATE_SIGNER_KEY, VK_UPDATE_SIGNER_PASS, &error))
      << error;
  EXPECT_TRUE(ReadFileContent(file.string() + ".p7s", signature));
  return body;
}

TEST(DemoUserVersionTest, TheNoticesFetchLinkDownloadsOnTheUpdatePageAndTheSignedPackageRunsAtTheEnd) {
  TempFolder folder{"demo-user-version-pkg"};
  Served served;
  served.body = SignedBody(std::filesystem::path(folder / ""), &served.signature);
  std::vector<std::string> questions;
  std::string source, percent;  // what the page shows when it asks
  DemoProgram program{"demo-user-version", DemoEdition::Quote};
  ASSERT_NE(program.StartLoggedIn([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox && (request.type & MB_YESNO)) {
      questions.push_back(request.text);
      if (CUserVerDlg* shown = theApp.GetFrameMgr()->GetUserInfoDlg()->GetVersionPage()) {
        source = shown->GetDlgItemText(IDC_USER_VER_SOURCE);
        percent = shown->GetDlgItemText(IDC_USER_VER_PERCENT);
      }
      return static_cast<int>(IDYES);
    }
    return AnswerDemoStart(request);
  }),
            nullptr);
  CLoopbackFileServer server;
  OfferFromServer(program, server, served);
  // An installer downloaded before, with its signature, goes when the download starts; another download's
  // temporary file stays for its resume.
  const std::filesystem::path downloads = std::filesystem::path(PackagePath(program)).parent_path();
  std::filesystem::create_directories(downloads);
  const std::filesystem::path oldInstaller = downloads / "OTHER_TW_0.1_old.sh";
  const std::filesystem::path oldSignature = downloads / "OTHER_TW_0.1_old.sh.p7s";
  const std::filesystem::path partial = downloads / "OTHER_TW_0.2_next.sh.wn!";
  for (const auto& file : {oldInstaller, oldSignature, partial}) WriteFileAtomic(file.string(), "earlier");
  CFrameMgr* frameMgr = program.FrameMgr();
  const PopupItem* fetch = frameMgr->GetNoticePopup()->FindItem(ID_NOTICE_UPDATE_FIRST + kAppUpdateOffered);
  ASSERT_NE(fetch, nullptr);
  ::SendMessage(frameMgr->GetSafeHwnd(), WM_POPUPCONTROL_NOTIFY, kPopupNotifyClick, reinterpret_cast<LPARAM>(fetch));

  CUserInfoDlg* info = frameMgr->GetUserInfoDlg();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->IsWindowVisible());
  EXPECT_EQ(info->GetCurrentPage(), kUserVersionPage);
  CUserVerDlg* page = info->GetVersionPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetList().GetItemCount(), 1);
  EXPECT_EQ(page->GetList().GetItemText(0, kUserVerColumnVersion).substr(0, 4), "99.0");
  ASSERT_TRUE(PumpMessagesUntil([&] { return !questions.empty(); }, kDemoWaitMs));
  EXPECT_EQ(questions, std::vector<std::string>{LoadString(IDS_USER_VER_ASK_INSTALL)})
      << "the yes to the download's question is the only one";
  const std::string path = PackagePath(program);
  EXPECT_EQ(source, path);
  EXPECT_EQ(percent, "100.00%");
  EXPECT_EQ(theApp.GetInstallerImage(), path);
  EXPECT_FALSE(PathExists(oldInstaller.string()));
  EXPECT_FALSE(PathExists(oldSignature.string()));
  EXPECT_TRUE(PathExists(partial.string()));
  // The program ends on its own for the installer.
  EXPECT_TRUE(PumpMessagesUntil([&] { return frameMgr->GetMainFrameCount() == 0; }, kDemoWaitMs));
}

TEST(DemoUserVersionTest, AnUnsignedPackageIsRefusedAndOfferedAgainFromItsStart) {
  std::vector<std::string> texts;
  DemoProgram program{"demo-user-version-unsigned", DemoEdition::Quote};
  ASSERT_NE(program.StartLoggedIn([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      texts.push_back(request.text);
      if (request.type & MB_YESNO) return static_cast<int>(IDYES);
    }
    return AnswerDemoStart(request);
  }),
            nullptr);
  CLoopbackFileServer server;
  OfferFromServer(program, server, Served{"#!/bin/sh\nexit 0\n", ""});
  CFrameMgr* frameMgr = program.FrameMgr();
  texts.clear();
  frameMgr->ShowVersionPage(kUserVerActionDownload);
  CUserVerDlg* page = frameMgr->GetUserInfoDlg()->GetVersionPage();
  ASSERT_NE(page, nullptr);
  const std::string path = PackagePath(program);
  ASSERT_TRUE(PumpMessagesUntil([&] { return texts.size() >= 2; }, kDemoWaitMs)) << texts.size();
  EXPECT_EQ(texts[0], LoadString(IDS_USER_VER_ASK_INSTALL));
  EXPECT_EQ(texts[1], FormatResource(LoadString(IDS_UPDATE_CANNOT_INSTALL), {path}));
  EXPECT_TRUE(theApp.GetInstallerImage().empty());
  EXPECT_EQ(frameMgr->GetMainFrameCount(), 1);
  // Offered again: the row's source is the address once more and the button downloads.
  ASSERT_EQ(page->GetList().GetItemCount(), 1);
  EXPECT_EQ(page->GetList().GetItemText(0, kUserVerColumnSource), server.Url("/pkg/setup.sh"));
  EXPECT_EQ(page->GetDlgItemText(IDC_USER_VER_DOWNLOAD), LoadString(IDS_USER_VER_DOWNLOAD));
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return WriteWindowPicture(frameMgr->GetUserInfoDlg(), "user-info-version.png"); }, kDemoWaitMs));
}

TEST(DemoUserVersionTest, TheCheckButtonWithoutANewerVersionSaysThereIsNone) {
  std::vector<std::string> boxes;
  DemoProgram program{"demo-user-version-none", DemoEdition::Quote};
  ASSERT_NE(program.StartLoggedIn([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) boxes.push_back(request.text);
    return AnswerDemoStart(request);
  }),
            nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  frameMgr->ShowVersionPage(0);
  CUserVerDlg* page = frameMgr->GetUserInfoDlg()->GetVersionPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->IsWindowVisible());
  EXPECT_EQ(page->GetList().GetItemCount(), 0) << "the demo's service offers no newer version";
  boxes.clear();
  // The user's check of the versions: the login service answers that it knows none newer.
  CButton* check = page->GetDlgItemAs<CButton>(IDC_USER_VER_CHECK);
  ASSERT_NE(check, nullptr);
  check->Click();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !boxes.empty(); }, kDemoWaitMs));
  EXPECT_EQ(boxes, std::vector<std::string>{LoadString(IDS_USER_VER_NOT_FOUND)});
  EXPECT_EQ(page->GetList().GetItemCount(), 0);
}

}  // namespace demo_user_version_test
