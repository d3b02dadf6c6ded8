// The quote edition's password change (1927): the password dialog over the login service, filled with the stored
// login; a wrong current password changes nothing, the right one changes the password at the login service and
// the stored password takes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsServiceFile.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "services/PswDlg.h"
#include "testsupport/DemoProgram.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNewPassword = "Veska-2027";

// The salted hash the login service keeps of the user's password: a new one for every change.
std::string StoredSalt(const fs::path& serviceFile, const std::string& user) {
  CKvsServiceFile file;
  std::string error;
  if (!file.Load(serviceFile.string(), &error)) return "<unreadable: " + error + ">";
  const KvsAccount* account = file.FindAccount(user);
  return account != nullptr ? account->salt : std::string("<no account>");
}

TEST(PasswordChangeEndToEndTest, TheQuoteEditionChangesTheLoginServicesPasswordAndKeepsIt) {
  DemoProgram program{"password-quote-edition", DemoEdition::Quote};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  ASSERT_FALSE(IsTradeEdition());
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  EXPECT_TRUE(frameMgr->IsCommandEnabled(ID_CMD_CHANGE_PASSWORD));
  const std::string user = GetUserSettings().LoginName();
  const std::string current = GetUserSettings().Password();
  ASSERT_FALSE(user.empty());
  ASSERT_FALSE(current.empty());
  const fs::path serviceFile = program.Install() / "System" / CKvsServiceFile::kFileName;
  const std::string saltBefore = StoredSalt(serviceFile, user);

  struct Attempt {
    std::string typedCurrent;
    UINT answer;
    bool changed;
  };
  for (const Attempt& attempt : {Attempt{"Not-The-1", IDS_PSW_OLD_WRONG, false}, Attempt{current, IDS_PSW_CHANGED, true}}) {
    std::vector<std::string> boxes;
    std::string shownUser;
    ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        return IDOK;
      }
      auto* dialog = dynamic_cast<CPswDlg*>(request.dialog);
      if (dialog == nullptr) return AnswerDemoStart(request);
      if (auto* users = dialog->GetDlgItemAs<CComboBox>(IDC_PSW_USERS); users != nullptr && users->GetCount() > 0)
        shownUser = users->GetLBText(0);
      dialog->GetDlgItem(IDC_PSW_OLD)->SetWindowText(attempt.typedCurrent);
      dialog->GetDlgItem(IDC_PSW_NEW)->SetWindowText(kNewPassword);
      dialog->GetDlgItem(IDC_PSW_CONFIRM)->SetWindowText(kNewPassword);
      dialog->SendMessage(WM_COMMAND, IDOK, 0);
      // A refused change leaves the dialog open: the user then cancels it.
      return dialog->GetEndResult() == IDOK ? IDOK : IDCANCEL;
    });
    frameMgr->SendMessage(WM_COMMAND, ID_CMD_CHANGE_PASSWORD, 0);
    SetModalResponder(previous);
    EXPECT_EQ(shownUser, user) << "the dialog changes the stored login's password";
    ASSERT_EQ(boxes.size(), 1u) << attempt.typedCurrent;
    EXPECT_EQ(boxes[0], LoadString(attempt.answer)) << attempt.typedCurrent;
    if (attempt.changed) {
      EXPECT_NE(StoredSalt(serviceFile, user), saltBefore) << "the login service took the new password";
      EXPECT_EQ(GetUserSettings().Password(), kNewPassword) << "the stored password is the new one";
    } else {
      EXPECT_EQ(StoredSalt(serviceFile, user), saltBefore) << "a wrong current password changes nothing";
      EXPECT_EQ(GetUserSettings().Password(), current);
    }
  }
}

}  // namespace
