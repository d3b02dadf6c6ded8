// The user information's update page on Qt's offscreen platform over a real application list and a package
// served on loopback: an empty list leaves every detail blank and off; a row shows the offered version and its
// source; the download writes the package under its application's name with its progress and signature, asks
// before anything installs, and turns the button into the install; a stopped download keeps its part for a
// resume; a version notice during a download changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppUpdates.h"
#include "app/UserInfoDlg.h"
#include "app/UserInfoIds.h"
#include "app/UserVerDlg.h"
#include "ext/base/RcFile.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"
#include "util/DownloadConstants.h"
#include "util/SignedProgram.h"
#include "util/tests/LoopbackFileServer.h"

namespace user_ver_dlg_test {

constexpr DWORD kWaitMs = 10000;

class UserVerDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(server_.Start());
    body_ = std::string(300000, 'p');
    server_.Put("/pkg/setup.sh", {body_, 1767225600});
    server_.Put("/pkg/setup.sh.p7s", {"signature bytes"});
    hooks_.apps = [this] { return &apps_; };
    hooks_.downloadFolder = [this] { return folder_ / "Download"; };
  }
  void TearDown() override {
    if (info_ != nullptr && info_->GetSafeHwnd() != nullptr) info_->DestroyWindow();
  }
  void Offer() {
    AppUpdateEntry entry;
    entry.key = "VESKA";
    entry.name = "看盤";
    entry.version = "1.0";
    entry.lang = "TW";
    ASSERT_TRUE(entry.Offer("99.0", "TW", server_.Url("/pkg/setup.sh")));
    apps_.Add(entry);
  }
  void Open() {
    // The page as the program has it: the user information's third, shown.
    info_ = std::make_unique<CUserInfoDlg>(hooks_);
    ASSERT_TRUE(info_->Create(IDD_USER_INFO, nullptr));
    info_->ShowWindow(SW_SHOW);
    ASSERT_TRUE(info_->ShowVersionPage(kUserVerActionNone));
    page_ = info_->GetVersionPage();
    ASSERT_NE(page_, nullptr);
  }
  bool Enabled(int id) const { return page_->GetDlgItem(id) != nullptr && page_->GetDlgItem(id)->IsWindowEnabled(); }

  CLoopbackFileServer server_;
  std::string body_;
  TempFolder folder_{"userver"};
  CAppUpdates apps_;
  UserVersionHooks hooks_;
  std::unique_ptr<CUserInfoDlg> info_;
  CUserVerDlg* page_ = nullptr;
};

TEST_F(UserVerDlgTest, WithoutAnOfferedPackageTheListIsEmptyAndEveryDetailBlankAndOff) {
  AppUpdateEntry current;
  current.key = "VESKA";
  current.name = "看盤";
  current.version = "1.0";
  apps_.Add(current);  // installed, nothing offered
  Open();
  EXPECT_EQ(page_->GetList().GetItemCount(), 0);
  for (int id : {IDC_USER_VER_VERSION, IDC_USER_VER_SOURCE, IDC_USER_VER_TIME, IDC_USER_VER_PERCENT,
                 IDC_USER_VER_COUNT, IDC_USER_VER_TOTAL, IDC_USER_VER_DOWNLOAD, IDC_USER_VER_STOP}) {
    EXPECT_FALSE(Enabled(id)) << id;
    if (id != IDC_USER_VER_DOWNLOAD && id != IDC_USER_VER_STOP) {
      EXPECT_EQ(page_->GetDlgItemText(id), "") << id;
    }
  }
  EXPECT_TRUE(Enabled(IDC_USER_VER_CHECK));
}

TEST_F(UserVerDlgTest, TheDownloadWritesThePackageWithItsProgressAndAsksBeforeItInstalls) {
  Offer();
  Open();
  CSizedListCtrl& list = page_->GetList();
  ASSERT_EQ(list.GetItemCount(), 1);
  EXPECT_EQ(list.GetItemText(0, kUserVerColumnName), "看盤");
  EXPECT_EQ(list.GetItemText(0, kUserVerColumnVersion), "99.0 ( TW )");
  EXPECT_EQ(list.GetItemText(0, kUserVerColumnSource), server_.Url("/pkg/setup.sh"));
  // Nothing downloaded yet: a total of 0 shows as nothing of nothing, the bar empty.
  EXPECT_EQ(page_->GetDlgItemText(IDC_USER_VER_PERCENT), "0.00%");
  int lower = -1, upper = -1;
  page_->GetProgress().GetRange(lower, upper);
  EXPECT_EQ(page_->GetProgress().GetPos(), 0);
  EXPECT_GT(upper, lower) << "a range of nothing would draw a busy bar";
  EXPECT_EQ(page_->GetDlgItemText(IDC_USER_VER_SOURCE), server_.Url("/pkg/setup.sh"));
  EXPECT_EQ(page_->GetDlgItemText(IDC_USER_VER_DOWNLOAD), LoadString(IDS_USER_VER_DOWNLOAD));
  EXPECT_TRUE(Enabled(IDC_USER_VER_DOWNLOAD));
  EXPECT_FALSE(Enabled(IDC_USER_VER_STOP));

  std::vector<std::string> questions;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) questions.push_back(request.text);
    return static_cast<int>(IDNO);
  });
  page_->GetDlgItemAs<CButton>(IDC_USER_VER_DOWNLOAD)->Click();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !questions.empty(); }, kWaitMs));
  EXPECT_EQ(questions, std::vector<std::string>{LoadString(IDS_USER_VER_ASK_INSTALL)});
  const std::string path = folder_ / "Download/VESKA_TW_99.0_setup.sh";
  std::string written;
  ASSERT_TRUE(ReadFileContent(path, &written));
  EXPECT_EQ(written, body_);
  EXPECT_TRUE(PathExists(CSignedProgram::SignaturePath(path))) << "the signature is fetched beside it";
  EXPECT_EQ(page_->GetDlgItemText(IDC_USER_VER_TOTAL), "300000");
  EXPECT_EQ(page_->GetDlgItemText(IDC_USER_VER_COUNT), "300000");
  EXPECT_EQ(page_->GetDlgItemText(IDC_USER_VER_PERCENT), "100.00%");
  EXPECT_EQ(page_->GetProgress().GetPos(), 300000);
  EXPECT_EQ(page_->GetDlgItemText(IDC_USER_VER_SOURCE), path);
  EXPECT_EQ(list.GetItemText(0, kUserVerColumnSource), path);
  EXPECT_EQ(page_->GetDlgItemText(IDC_USER_VER_DOWNLOAD), LoadString(IDS_USER_VER_INSTALL));
  EXPECT_TRUE(Enabled(IDC_USER_VER_DOWNLOAD));
  EXPECT_TRUE(Enabled(IDC_USER_VER_CHECK));
  // The application list knows the package downloaded, as the notice's install link reads it.
  ASSERT_NE(apps_.PendingInstaller(), nullptr);
  EXPECT_EQ(apps_.PendingInstaller()->installerPath, path);
}

TEST_F(UserVerDlgTest, AStoppedDownloadKeepsItsPartAndAVersionNoticeMeanwhileChangesNothing) {
  Offer();
  server_.Put("/pkg/setup.sh", {body_, 1767225600, 0, false, 0, 100000});
  Open();
  std::vector<std::string> boxes;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) boxes.push_back(request.text);
    return static_cast<int>(IDOK);
  });
  page_->GetDlgItemAs<CButton>(IDC_USER_VER_DOWNLOAD)->Click();
  ASSERT_TRUE(PumpMessagesUntil([&] { return page_->GetDlgItemText(IDC_USER_VER_COUNT) == "100000"; }, kWaitMs))
      << page_->GetDlgItemText(IDC_USER_VER_COUNT);
  EXPECT_TRUE(page_->IsDownloading());
  EXPECT_FALSE(Enabled(IDC_USER_VER_DOWNLOAD));
  EXPECT_TRUE(Enabled(IDC_USER_VER_STOP));
  EXPECT_FALSE(Enabled(IDC_USER_VER_CHECK));
  EXPECT_EQ(page_->GetDlgItemText(IDC_USER_VER_PERCENT), "33.33%");
  page_->OnVersionNotice(1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(page_->GetList().GetItemCount(), 1);

  page_->GetDlgItemAs<CButton>(IDC_USER_VER_STOP)->Click();
  server_.Release();
  EXPECT_FALSE(page_->IsDownloading());
  EXPECT_TRUE(Enabled(IDC_USER_VER_DOWNLOAD));
  EXPECT_FALSE(Enabled(IDC_USER_VER_STOP));
  EXPECT_TRUE(Enabled(IDC_USER_VER_CHECK));
  const std::string path = folder_ / "Download/VESKA_TW_99.0_setup.sh";
  EXPECT_TRUE(PathExists(path + kDownloadTempSuffix)) << "the part stays for a resume";
  EXPECT_FALSE(PathExists(path));
  // Not downloaded: a scan of the folder finds no installer in the part.
  EXPECT_EQ(apps_.ScanDownloads(folder_ / "Download"), 0);

  // Idle again, a version notice reloads the list and says what was found.
  page_->OnVersionNotice(0);
  EXPECT_EQ(boxes, std::vector<std::string>{LoadString(IDS_USER_VER_NOT_FOUND)});
}

TEST(UserVerDlgPathTest, APackageIsNamedForItsApplicationAndTheFileOfItsAddress) {
  TempFolder folder{"userver-path"};
  struct Case {
    const char* url;
    const char* name;
  };
  const Case cases[] = {
      {"http://h/pkg/setup.sh", "VESKA_TW_2.0_setup.sh"},
      {"http://h\\pkg\\win.exe", "VESKA_TW_2.0_win.exe"},
      {"no-slash", "VESKA_TW_2.0_KvSetup.exe"},
      {"http://h/pkg/", "VESKA_TW_2.0_KvSetup.exe"},
      {"http://h/pkg/..", "VESKA_TW_2.0_KvSetup.exe"},
  };
  for (const Case& c : cases) {
    AppUpdateEntry entry;
    entry.key = "VESKA";
    entry.lang = "TW";
    entry.newVersion = "2.0";
    entry.url = c.url;
    std::string path;
    ASSERT_TRUE(CUserVerDlg::GetUpdateDownloadPath(entry, folder / "Download", &path)) << c.url;
    EXPECT_EQ(path, folder / (std::string("Download/") + c.name)) << c.url;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Download"));
  const std::string blocked = folder.Write("file", "x");
  std::string path;
  EXPECT_FALSE(CUserVerDlg::GetUpdateDownloadPath(AppUpdateEntry{}, blocked + "/Download", &path));
}

}  // namespace user_ver_dlg_test
