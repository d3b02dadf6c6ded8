// The identities under one login, through the demo's own start-up: after the trade login the identity manager
// (11075) adds the demo user's further identity through its add dialog (a login at the simulated broker with the
// identity's own password), saves the identity list and logs in again, so that the next login logs the
// identity in beside the main one; the identity list (1935) then logs it out and in and makes it the current
// identity, whose accounts alone the trade service then holds. A stored list that lost its integrity block is
// verified, with failures counted in the registry; further identities that must change their password are
// dropped at the login with one message.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "config/Config.h"
#include "ext/base/RegConfig.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/DemoCertificate.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/IEBrowserWnd.h"
#include "ext/ui/KvtReportCtrl.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "services/AccountMgr.h"
#include "services/CAMgr.h"
#include "services/CaOtherUIDSettingDlg.h"
#include "services/IDMiniDlg.h"
#include "services/IDSetupDlg.h"
#include "services/MgrHV2.h"
#include "services/MultiAccSetDlg.h"
#include "services/MultiAccount.h"
#include "services/MultiAccountVertify.h"
#include "services/PswDlg.h"
#include "services/RecordField.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr const char* kIdentitySection = "TradeIdentity1";
// The bridge's message naming the further identities it dropped because they must change their password.
constexpr UINT kIdsIdentitiesMustChange = 47776;

struct IdentityRun {
  std::vector<std::string> boxes;
  std::function<int(CMultiAccount&)> manager;
  std::function<int(CMultiAccSetDlg&)> add;
  std::function<int(CIDSetupDlg&)> list;
  std::function<int(CIDMiniDlg&)> login;
  std::function<int(CMultiAccountVertify&)> verify;
  std::function<int(CCaOtherUIDSettingDlg&)> certificate;
  std::function<int(CFileDialog&)> files;
  int passwordDialogs = 0;
  int logins = 0;
};

// A picture of the dialog as it stands, for a person to look at.
void Picture(CWnd& dialog, const char* name) {
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_TRUE(RenderToPng(&dialog, (PictureFolder() / name).string())) << name;
}

bool Shown(const IdentityRun& run, const std::string& text) {
  for (const std::string& box : run.boxes)
    if (box.find(text) != std::string::npos) return true;
  return false;
}

class IdentitiesEndToEndTest : public ::testing::Test {
 protected:
  void Start() {
    const std::string settings = (program_.Install() / HVP_DEMO_SETTINGS_FILE).string();
    identity_ = GetPrivateProfileStringA(kIdentitySection, "UID", std::string(), settings);
    identityPassword_ = GetPrivateProfileStringA(kIdentitySection, "Password", std::string(), settings);
    tradePassword_ = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "Password", std::string(), settings);
    ASSERT_FALSE(identity_.empty());
    ASSERT_TRUE(program_.Start([this](const ModalRequest& request) { return Answer(request); }));
    ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
    bridge_ = KvcMgr().GetMgrHV2();
    ASSERT_NE(bridge_, nullptr);
    ASSERT_EQ(bridge_->TradeConnState(0), HVP_STATE_CONNECTED);
    frameMgr_ = KvcMgr().GetFrameMgr();
    ASSERT_NE(frameMgr_, nullptr);
    ASSERT_NE(frameMgr_->GetAccountMgr(), nullptr);
  }

  int Answer(const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      run_.boxes.push_back(request.text);
      return (request.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
    }
    if (auto* dlg = dynamic_cast<CMultiAccount*>(request.dialog); dlg != nullptr && run_.manager)
      return run_.manager(*dlg);
    if (auto* dlg = dynamic_cast<CMultiAccSetDlg*>(request.dialog); dlg != nullptr && run_.add) return run_.add(*dlg);
    if (auto* dlg = dynamic_cast<CIDSetupDlg*>(request.dialog); dlg != nullptr && run_.list) return run_.list(*dlg);
    if (auto* dlg = dynamic_cast<CIDMiniDlg*>(request.dialog); dlg != nullptr && run_.login) return run_.login(*dlg);
    if (auto* dlg = dynamic_cast<CMultiAccountVertify*>(request.dialog); dlg != nullptr && run_.verify)
      return run_.verify(*dlg);
    if (auto* dlg = dynamic_cast<CCaOtherUIDSettingDlg*>(request.dialog); dlg != nullptr && run_.certificate)
      return run_.certificate(*dlg);
    if (auto* dlg = dynamic_cast<CFileDialog*>(request.dialog); dlg != nullptr && run_.files) return run_.files(*dlg);
    if (dynamic_cast<CPswDlg*>(request.dialog) != nullptr) ++run_.passwordDialogs;
    if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog); login != nullptr && ++run_.logins > 1) {
      // The new login after the identities changed: the user types the trade password again.
      login->SetDlgItemText(CLoginBLTTradeDlg::kPasswordEditId, tradePassword_);
      login->GetDlgItemAs<CButton>(IDOK)->Click();
      PumpMessagesUntil([&] { return !login->IsModalRunning(); }, kDemoWaitMs);
      return login->IsModalRunning() ? IDCANCEL : login->GetEndResult();
    }
    return AnswerDemoStart(request);
  }

  CTradeSvcAccount* Service() const { return g_pTradeSvcAccounts->Find(bridge_->GetTSID(0)); }
  std::vector<std::string> BrokerLoggedIn() const { return CDemoBroker::Get()->LoginDesk().LoggedIn(); }
  bool BrokerHas(const std::string& uid) const {
    for (const std::string& in : BrokerLoggedIn())
      if (in == uid) return true;
    return false;
  }

  // Adds the identity through the manager's add dialog, typed in lower case; the manager then saves and logs in
  // again. True once the new login logged the identity in beside the main one.
  bool AddIdentityAndRelogin() {
    run_.add = [this](CMultiAccSetDlg& add) {
      add.SetDlgItemText(IDC_MULTI_SET_UID, "  " + LowerIdentity() + " ");
      add.SetDlgItemText(IDC_MULTI_SET_PASSWORD, identityPassword_);
      add.GetDlgItemAs<CButton>(IDC_MULTI_SET_ADD)->Click();
      added_ = add.IsChanged();
      Picture(add, "identity-add.png");
      add.GetDlgItemAs<CButton>(IDOK)->Click();
      return add.GetEndResult();
    };
    run_.manager = [this](CMultiAccount& manager) {
      managerRows_ = manager.GetRows();
      Picture(manager, "identity-manager.png");
      manager.GetDlgItemAs<CButton>(IDC_MULTI_ADD)->Click();
      return manager.IsModalRunning() ? IDCANCEL : manager.GetEndResult();
    };
    const int loginsBefore = run_.logins;
    EXPECT_TRUE(frameMgr_->IsCommandEnabled(ID_CMD_MULTI_ACCOUNT));
    frameMgr_->SendMessage(WM_COMMAND, ID_CMD_MULTI_ACCOUNT, 0);
    if (!added_) return false;
    // The logout and the new login were posted: they run once the dialogs are gone.
    return PumpMessagesUntil(
        [&] {
          CTradeSvcAccount* service = Service();
          CUserAcc* user = service != nullptr ? service->FindUserAcc(identity_) : nullptr;
          return run_.logins > loginsBefore && bridge_->TradeConnState(0) == HVP_STATE_CONNECTED &&
                 user != nullptr && user->GetLoggedIn() != 0;
        },
        kDemoWaitMs);
  }

  std::string LowerIdentity() const {
    std::string lower = identity_;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
  }

  DemoProgram program_{"identities"};
  IdentityRun run_;
  CMgrHV2* bridge_ = nullptr;
  CFrameMgr* frameMgr_ = nullptr;
  std::string identity_;
  std::string identityPassword_;
  std::string tradePassword_;
  bool added_ = false;
  std::vector<MultiAccountRow> managerRows_;
};

TEST_F(IdentitiesEndToEndTest, AnAddedIdentityLogsInAtTheNextLoginAndTheListMakesItCurrent) {
  Start();
  const std::string mainUid = Service()->GetMainUID();
  // The manager lists the main identity's accounts, each market's first suggested as its default.
  ASSERT_TRUE(AddIdentityAndRelogin()) << "the identity was not logged in at the new login";
  ASSERT_EQ(managerRows_.size(), 3u);
  EXPECT_EQ(managerRows_[0].uid, mainUid);
  for (const MultiAccountRow& row : managerRows_) EXPECT_TRUE(row.isDefault) << row.account;
  EXPECT_TRUE(Shown(run_, FormatResource(LoadString(IDS_MULTI_SET_ADDED), {identity_})));
  EXPECT_TRUE(Shown(run_, LoadString(IDS_MULTI_SAVED)));
  EXPECT_TRUE(BrokerHas(identity_));

  // The identity list keeps the identity in upper case, its password only in the protected form.
  CAccountMgr* accounts = frameMgr_->GetAccountMgr();
  ASSERT_TRUE(accounts->HasUID(identity_, 0));
  std::string file;
  ASSERT_TRUE(ReadFileContent(accounts->GetFilePath(), &file));
  EXPECT_EQ(file.find(identityPassword_), std::string::npos);
  EXPECT_EQ(accounts->GetCheckState(), 0);
  EXPECT_EQ(accounts->GetDefaultAccount("S"), managerRows_[0].account);

  // The identity list: it shows the identity logged in; logging it out and in again (with its own password,
  // which the box does not hold at first) makes it the current identity.
  CTradeSvcAccount* service = Service();
  ASSERT_NE(service->GetMultiUID(), 0);
  std::vector<std::string> lines;
  std::string passwordShown = "unset";
  std::string currentShown;
  run_.login = [&](CIDMiniDlg& login) {
    passwordShown = login.GetDlgItemText(IDC_ID_MINI_PASSWORD);
    login.SetDlgItemText(IDC_ID_MINI_PASSWORD, identityPassword_);
    login.GetDlgItemAs<CButton>(IDOK)->Click();
    return login.GetEndResult();
  };
  run_.list = [&](CIDSetupDlg& list) {
    CListBox* box = list.GetListBox();
    for (int i = 0; i < box->GetCount(); ++i) lines.push_back(box->GetText(i));
    box->SelectAsUser(0);
    list.GetDlgItemAs<CButton>(IDC_ID_SETUP_LOGOUT)->Click();
    lines.push_back(box->GetText(0));
    list.GetDlgItemAs<CButton>(IDC_ID_SETUP_LOGIN)->Click();
    lines.push_back(box->GetText(0));
    currentShown = list.GetDlgItemText(IDC_ID_SETUP_CURRENT);
    Picture(list, "identity-list.png");
    list.GetDlgItemAs<CButton>(IDC_ID_SETUP_CLOSE)->Click();
    return 0;
  };
  ASSERT_TRUE(frameMgr_->IsCommandEnabled(ID_CMD_ACCOUNT_SETUP));
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_ACCOUNT_SETUP, 0);
  CUserAcc* user = service->FindUserAcc(identity_);
  ASSERT_NE(user, nullptr);
  const std::string name = user->GetDispUID();
  const std::vector<std::string> expectedLines = {name + " " + LoadString(IDS_ID_STATE_IN),
                                                  name + " " + LoadString(IDS_ID_STATE_OUT),
                                                  name + " " + LoadString(IDS_ID_STATE_IN)};
  EXPECT_EQ(lines, expectedLines);
  EXPECT_EQ(passwordShown, "") << "the main login's password is never put in an identity's box";
  EXPECT_EQ(service->GetUID(), identity_);
  EXPECT_EQ(currentShown, name);
  // The current identity's accounts alone are the trade service's now.
  ITSObject* object = bridge_->GetServerTSObject(0);
  ASSERT_NE(object, nullptr);
  std::vector<std::string> held;
  for (int i = 0; i < object->GetAccountCount(); ++i) {
    AccInfo account;
    std::memset(&account, 0, sizeof account);
    if (object->GetAccount(i, &account)) held.push_back(RecordFieldText(account.uid, sizeof account.uid));
  }
  ASSERT_FALSE(held.empty());
  for (const std::string& uid : held) EXPECT_EQ(uid, identity_);
}

TEST_F(IdentitiesEndToEndTest, MakingTheCurrentIdentityCurrentInAnotherCaseSendsNothing) {
  Start();
  // A switch logs its service (the demo logs every level) just before it tells the frames and switches.
  const std::string switchLine = "CFrameMgr::SwitchTradeUID() " + bridge_->GetTSID(0);
  ASSERT_EQ(program_.MainLogTail(100000).find(switchLine), std::string::npos);
  std::string lower = Service()->GetUID();
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ASSERT_NE(lower, Service()->GetUID()) << "the demo identity has letters";
  for (const std::string& uid : {lower, Service()->GetUID()}) {
    frameMgr_->SwitchTradeUID(bridge_->GetTSID(0), uid, nullptr);
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(program_.MainLogTail(100000).find(switchLine), std::string::npos) << uid;
  }
  EXPECT_EQ(Service()->GetUID(), Service()->GetMainUID());
}

TEST_F(IdentitiesEndToEndTest, TheAddDialogRefusesAStoredIdentityAndAWrongPasswordStoresNothing) {
  // The service names the account page of a failed login (the alternative one) and the ordinary one.
  const std::string servers = (program_.Install() / "System" / "TradeServers.xml").string();
  std::string xml;
  ASSERT_TRUE(ReadFileContent(servers, &xml));
  const size_t anchor = xml.find("<Text Kind=\"3\">");
  ASSERT_NE(anchor, std::string::npos);
  xml.insert(anchor,
             "<Value Name=\"ViewSettings\">10014|0|0|https://web.broker.example/open?id=[ACC.TRADEID]|0|"
             "kind=[ACC.KIND]|0;10003|0|0|https://web.broker.example/ordinary|0||0</Value>\n    ");
  ASSERT_TRUE(WriteFileAtomic(servers, xml));
  // The pages the add dialog opened in the program's browser windows (closed once counted).
  auto openedPages = [] {
    std::vector<std::string> urls;
    for (CIEBrowserWnd* window : CIEBrowserWnd::OpenWindows()) {
      urls.push_back(window->GetRequestedUrl());
      window->DestroyWindow();
    }
    return urls;
  };
  Start();
  CSimBroker* broker = CDemoBroker::Get();
  const std::string mainUid = Service()->GetMainUID();
  struct Row {
    std::string uid;
    std::string password;
    std::string shown;  // a message holding this text is shown
    bool login;         // the broker had a login
    std::string page;   // the page opened for the failed id (empty: none)
  } rows[] = {{mainUid, "whatever1", FormatResource(LoadString(IDS_MULTI_SET_STORED), {mainUid}), false, ""},
              {identity_, "Wrong123x", "密碼錯誤", true, "https://web.broker.example/open?id=" + identity_ + "&kind="},
              {"", identityPassword_, LoadString(IDS_MULTI_SET_UID_EMPTY), false, ""},
              {identity_, "", LoadString(IDS_MULTI_SET_PASSWORD_EMPTY), false, ""}};
  for (const Row& row : rows) {
    run_.boxes.clear();
    const int loginsBefore = broker->LoginDesk().LoginCount();
    run_.add = [&](CMultiAccSetDlg& add) {
      add.SetDlgItemText(IDC_MULTI_SET_UID, row.uid);
      add.SetDlgItemText(IDC_MULTI_SET_PASSWORD, row.password);
      add.GetDlgItemAs<CButton>(IDC_MULTI_SET_ADD)->Click();
      EXPECT_FALSE(add.IsChanged()) << row.uid;
      EXPECT_TRUE(add.IsReady()) << row.uid;
      add.GetDlgItemAs<CButton>(IDOK)->Click();
      return add.GetEndResult();
    };
    run_.manager = [](CMultiAccount& manager) {
      manager.GetDlgItemAs<CButton>(IDC_MULTI_ADD)->Click();
      manager.GetDlgItemAs<CButton>(IDCANCEL)->Click();
      return manager.GetEndResult();
    };
    frameMgr_->SendMessage(WM_COMMAND, ID_CMD_MULTI_ACCOUNT, 0);
    EXPECT_TRUE(Shown(run_, row.shown)) << row.uid << " / " << row.shown;
    EXPECT_EQ(broker->LoginDesk().LoginCount() > loginsBefore, row.login) << row.uid;
    EXPECT_FALSE(frameMgr_->GetAccountMgr()->HasUID(identity_, 0));
    EXPECT_EQ(openedPages(), row.page.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.page})
        << row.uid;
  }
}

TEST_F(IdentitiesEndToEndTest, CancellingTheManagerKeepsNeitherRemovalsNorSuggestedDefaults) {
  Start();
  ASSERT_TRUE(AddIdentityAndRelogin());
  CAccountMgr* accounts = frameMgr_->GetAccountMgr();
  // The defaults the first manager confirmed are forgotten: the next opening suggests them again.
  for (const char* market : {"S", "F", "H"}) accounts->SetDefaultAccount(market, std::string());
  std::vector<MultiAccountRow> rows;
  run_.manager = [&](CMultiAccount& manager) {
    rows = manager.GetRows();
    Picture(manager, "identity-manager-two.png");
    // The identity's first row carries its buttons: remove it, then cancel.
    for (size_t r = 0; r < rows.size(); ++r) {
      if (!rows[r].buttons) continue;
      CKvtReportCtrl* report = manager.GetReport();
      report->ClickRowAsUser(static_cast<int>(r), report->FindColumn(5));
      break;
    }
    EXPECT_LT(manager.GetRows().size(), rows.size()) << "the identity's rows went";
    manager.GetDlgItemAs<CButton>(IDCANCEL)->Click();
    return manager.GetEndResult();
  };
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_MULTI_ACCOUNT, 0);
  ASSERT_GT(rows.size(), 3u);
  EXPECT_TRUE(accounts->HasUID(identity_, 0));
  for (int n = 0; n < accounts->GetUIDCount(); ++n) EXPECT_EQ(accounts->GetUIDItem(n)->GetState(), 1);
  for (const char* market : {"S", "F", "H"}) EXPECT_EQ(accounts->GetDefaultAccount(market), "") << market;
}

// The certificate of the further identity (16.118 through the manager's certificate button): the dialog proposes
// the home folder's file named after the identity, takes the file the file dialog chose and the typed password
// (blanks trimmed), tests them against the certificate plug-in of the identity's certificate record (the demo
// signer's plug-in), and OK stores them in the certificate settings; a second opening shows them, and Cancel
// after a test stores nothing.
TEST_F(IdentitiesEndToEndTest, TheCertificateOfAnIdentityIsChosenTestedAndStored) {
  const std::string settings = (program_.Install() / HVP_DEMO_SETTINGS_FILE).string();
  const std::vector<SimLoginCA> demo = ReadDemoCertificates(settings, program_.Install().string());
  ASSERT_EQ(demo.size(), 1u);
  Start();
  SimLoginCA record = demo[0];
  record.require = 0;
  const std::string identity = GetPrivateProfileStringA(kIdentitySection, "UID", std::string(), settings);
  ASSERT_TRUE(CDemoBroker::Get()->LoginDesk().SetCertificates(identity, {record}));
  ASSERT_TRUE(AddIdentityAndRelogin());
  CCAMgr* certificates = frameMgr_->GetCAMgr();
  ASSERT_NE(certificates, nullptr);
  const std::string chosen = (program_.Root() / "home" / (identity_ + ".pfx")).string();

  struct Pass {
    const char* password;  // typed
    bool ok;               // OK, else Cancel
  } passes[] = {{"  pfx-secret-1 ", true}, {"pfx-secret-2", false}};
  std::string proposed, shownFile, shownPassword;
  for (const Pass& pass : passes) {
    run_.files = [&](CFileDialog& files) {
      EXPECT_EQ(files.GetDefaultExt(), "*.pfx");
      EXPECT_NE(files.GetFlags() & OFN_FILEMUSTEXIST, 0u);
      files.SetPathName(chosen);
      return IDOK;
    };
    run_.certificate = [&](CCaOtherUIDSettingDlg& dialog) {
      proposed = dialog.GetDlgItemText(CCaOtherUIDSettingDlg::kFileEditId);
      shownPassword = dialog.GetDlgItemText(CCaOtherUIDSettingDlg::kPasswordEditId);
      EXPECT_EQ(dialog.GetDlgItemText(CCaOtherUIDSettingDlg::kUidLabelId), identity_);
      dialog.GetDlgItemAs<CButton>(CCaOtherUIDSettingDlg::kBrowseId)->Click();
      shownFile = dialog.GetDlgItemText(CCaOtherUIDSettingDlg::kFileEditId);
      dialog.SetDlgItemText(CCaOtherUIDSettingDlg::kPasswordEditId, pass.password);
      const size_t boxes = run_.boxes.size();
      dialog.GetDlgItemAs<CButton>(CCaOtherUIDSettingDlg::kTestId)->Click();
      EXPECT_GT(run_.boxes.size(), boxes) << "the test tells its outcome";
      Picture(dialog, "identity-certificate.png");
      dialog.GetDlgItemAs<CButton>(pass.ok ? IDOK : IDCANCEL)->Click();
      return dialog.IsModalRunning() ? IDCANCEL : dialog.GetEndResult();
    };
    run_.manager = [&](CMultiAccount& manager) {
      const std::vector<MultiAccountRow> rows = manager.GetRows();
      for (size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].buttons) continue;
        CKvtReportCtrl* report = manager.GetReport();
        report->ClickRowAsUser(static_cast<int>(r), report->FindColumn(6));
        break;
      }
      manager.GetDlgItemAs<CButton>(IDCANCEL)->Click();
      return manager.GetEndResult();
    };
    frameMgr_->SendMessage(WM_COMMAND, ID_CMD_MULTI_ACCOUNT, 0);
    EXPECT_EQ(shownFile, chosen) << pass.password;
    std::string file, password;
    int useType = 0;
    ASSERT_TRUE(certificates->GetData(identity_, file, password, useType)) << pass.password;
    EXPECT_EQ(file, chosen);
    EXPECT_EQ(password, "pfx-secret-1") << "typed with blanks; Cancel keeps the stored one";
    if (pass.ok) {
      EXPECT_EQ(proposed, CCaOtherUIDSettingDlg::DefaultFolder() + identity_ + ".pfx");
      EXPECT_EQ(shownPassword, "");
    } else {
      EXPECT_EQ(proposed, chosen) << "the stored setting opens the dialog";
      EXPECT_EQ(shownPassword, "pfx-secret-1");
    }
  }
  EXPECT_TRUE(Shown(run_, LoadString(38920))) << "the plug-in accepted the certificate";
}

// The stored identity list without its integrity block (changed outside the program): the manager offers only
// the verification, which asks the stored identity's password; wrong answers are counted in the registry across
// openings, and the third in a row deletes the list and logs in again.
TEST_F(IdentitiesEndToEndTest, AListWithoutItsIntegrityBlockIsVerifiedAndTheThirdFailureDeletesIt) {
  Start();
  ASSERT_TRUE(AddIdentityAndRelogin());
  CAccountMgr* accounts = frameMgr_->GetAccountMgr();
  const std::string path = accounts->GetFilePath();
  std::string text;
  ASSERT_TRUE(ReadFileContent(path, &text));
  const size_t open = text.find("<Info>");
  const size_t close = text.find("</Info>");
  ASSERT_NE(open, std::string::npos);
  ASSERT_NE(close, std::string::npos);
  text.erase(open, close + std::strlen("</Info>") - open);
  ASSERT_TRUE(WriteFileAtomic(path, text));
  accounts->Reload(CConfig::GetUserRoot() + "/Data");
  ASSERT_EQ(accounts->GetCheckState(), kAccountFileNoInfo);
  ASSERT_EQ(accounts->GetFileUIDCount(), 2);

  const std::string retry = LoadString(IDS_MULTI_VERIFY_RETRY);
  struct Try {
    const char* password;  // null: the identity's own
    DWORD count;           // the failures in a row the registry then holds
    std::string shown;     // a message holding this text is shown
    bool deleted;
  } tries[] = {{"Wrong1abc", 1, FormatResource(retry, {"1"}), false},
               {nullptr, 0, LoadString(IDS_MULTI_SAVED), false},
               {"Wrong1abc", 1, FormatResource(retry, {"1"}), false},
               {"Wrong2abc", 2, FormatResource(retry, {"2"}), false},
               {"Wrong3abc", 0, FormatResource(LoadString(IDS_MULTI_VERIFY_FINAL), {"3"}), true}};
  for (const Try& attempt : tries) {
    // A success saves the list with its block again: the next attempt starts from a list without it once more.
    if (accounts->GetCheckState() != kAccountFileNoInfo) {
      ASSERT_TRUE(ReadFileContent(path, &text));
      const size_t from = text.find("<Info>");
      ASSERT_NE(from, std::string::npos);
      text.erase(from, text.find("</Info>") + std::strlen("</Info>") - from);
      ASSERT_TRUE(WriteFileAtomic(path, text));
      accounts->Reload(CConfig::GetUserRoot() + "/Data");
    }
    run_.boxes.clear();
    bool addEnabled = true;
    bool verifyShown = false;
    std::string asked;
    run_.verify = [&](CMultiAccountVertify& verify) {
      asked = verify.GetDlgItemText(IDC_MULTI_VERIFY_LABEL_FIRST);
      verify.SetDlgItemText(IDC_MULTI_VERIFY_EDIT_FIRST, attempt.password != nullptr ? attempt.password
                                                                                    : identityPassword_);
      verify.GetDlgItemAs<CButton>(IDOK)->Click();
      // A wrong answer before the third keeps the dialog open: the user closes it.
      return verify.IsModalRunning() ? IDCANCEL : verify.GetEndResult();
    };
    run_.manager = [&](CMultiAccount& manager) {
      addEnabled = manager.GetDlgItem(IDC_MULTI_ADD)->IsWindowEnabled() != FALSE;
      verifyShown = manager.GetDlgItem(IDC_MULTI_VERIFY)->IsWindowVisible() != FALSE;
      manager.GetDlgItemAs<CButton>(IDC_MULTI_VERIFY)->Click();
      if (manager.IsModalRunning()) manager.GetDlgItemAs<CButton>(IDCANCEL)->Click();
      return manager.GetEndResult();
    };
    const int loginsBefore = run_.logins;
    frameMgr_->SendMessage(WM_COMMAND, ID_CMD_MULTI_ACCOUNT, 0);
    EXPECT_FALSE(addEnabled);
    EXPECT_TRUE(verifyShown);
    EXPECT_EQ(asked, identity_) << "the first stored identity is never asked";
    EXPECT_TRUE(Shown(run_, attempt.shown)) << attempt.shown;
    CRegConfig user;
    DWORD count = 99;
    ASSERT_TRUE(user.Open(REGCONFIG_ROOT_USER));
    user.GetDword(kMultiSettingsSection, kMultiVerifyErrorValue, &count);
    EXPECT_EQ(count, attempt.count);
    EXPECT_EQ(!std::filesystem::exists(path), attempt.deleted);
    const bool relogin = attempt.password == nullptr || attempt.deleted;
    if (relogin) {
      EXPECT_TRUE(PumpMessagesUntil(
          [&] { return run_.logins > loginsBefore && bridge_->TradeConnState(0) == HVP_STATE_CONNECTED; },
          kDemoWaitMs));
    }
  }
  // The list went: the new login keeps the main identity alone.
  EXPECT_FALSE(accounts->HasUID(identity_, 0));
}

// Further identities whose accounts must change their password are dropped at the login: one message names them
// all and no password dialog opens.
TEST_F(IdentitiesEndToEndTest, IdentitiesThatMustChangeTheirPasswordAreDroppedWithOneMessage) {
  Start();
  CSimBroker* broker = CDemoBroker::Get();
  CAccountMgr* accounts = frameMgr_->GetAccountMgr();
  const std::vector<std::string> uids = {"C323456789", "D423456789"};
  for (size_t i = 0; i < uids.size(); ++i) {
    SimLoginUser user;
    user.loginId = user.uid = uids[i];
    user.password = "Pw" + std::to_string(i) + "abcdef";
    SimLoginAccount account;
    account.tradeId = "98" + std::to_string(70000 + i);
    account.name = "must change";
    account.changePwd = 1;
    user.accounts.push_back(account);
    broker->LoginDesk().AddUser(user);
    accounts->AddUIDItem(uids[i], user.password);
  }
  ASSERT_TRUE(accounts->SaveFile(std::string()));
  run_.boxes.clear();
  const int loginsBefore = run_.logins;
  frameMgr_->LogoutAndRelogin();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return run_.logins > loginsBefore && bridge_->TradeConnState(0) == HVP_STATE_CONNECTED; },
      kDemoWaitMs));
  PumpMessagesUntil([] { return false; }, 300);
  int named = 0;
  for (const std::string& box : run_.boxes)
    if (box.find(uids[0]) != std::string::npos && box.find(uids[1]) != std::string::npos &&
        box.find(LoadString(kIdsIdentitiesMustChange)) != std::string::npos)
      ++named;
  EXPECT_EQ(named, 1);
  EXPECT_EQ(run_.passwordDialogs, 0);
  for (const std::string& uid : uids) EXPECT_FALSE(accounts->HasUID(uid, 0)) << uid;
}

}  // namespace
