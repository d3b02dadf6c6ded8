#include "services/LoginBLTTradeDlg.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <pugixml.hpp>

#include "config/EnvironmentalTesting.h"
#include "config/KvNetworkSettingDlg.h"
#include "config/UserSettings.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeRecords.h"
#include "frame/RefreshSysFirstDlg.h"
#include "platform/core/Profile.h"
#include "plugins/interface/ITSObj.h"
#include "services/AccountMgr.h"
#include "services/CAMgr.h"
#include "services/AccountPermits.h"
#include "services/MgrKvs.h"
#include "services/MgrKvsConstants.h"
#include "services/ProxyRef.h"
#include "services/RecordField.h"
#include "services/TradeLogoCtrl.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"
#include "services/TradeSvcKvc2.h"
#include "util/HttpFetcher.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "platform/ui/DesktopBrowser.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/MessageBox.h"
#include "services/MgrHV2.h"
#include "services/SecretWipe.h"
#include "services/TradeLoginConstants.h"
#include "services/TradeLoginFields.h"

namespace {

constexpr UINT kIdsTradeLoginTitle = 57344;
constexpr UINT kIdsTradeLoginButton = 37074;
constexpr UINT kIdsTradeLoginStop = 37075;
constexpr UINT kIdsTradeLoginCancel = 37073;
constexpr UINT kIdsTradeLoginFailed = 37047;
constexpr UINT kIdsLoginSent = 37080;
constexpr UINT kIdsLoginDone = 37081;
constexpr UINT kIdsLoginServiceFailed = 37077;
constexpr UINT kIdsPersonalId = 51293;
constexpr UINT kIdsAccountId = 51292;
constexpr UINT kIdsRememberPersonalId = 59404;
constexpr UINT kIdsRememberAccount = 59392;
constexpr UINT kIdsOtherUIDLoggedIn = 59383;
constexpr UINT kIdsOtherUIDFailed = 59397;
constexpr UINT kIdsOtherUIDRemoved = 59398;
constexpr UINT kIdsOtherUIDAgain = 59399;
constexpr UINT kIdsSimulatedTrade = 37082;
// Bridge error numbers after which the refusal is not shown again as a message.
constexpr int kErrNoMessage1 = -1002;
constexpr int kErrNoMessage2 = -1;
// The login service's notification types and codes the dialog acts on.
constexpr int kKvsNotifyLoginState = 0;
constexpr int kKvsLoggedIn = 0;
constexpr int kKvsServiceText = 10;
// What the login service is told when the user stops a login.
constexpr int kAppInitStopped = 3;
// The account marker that stops the finish: the account must change its password first.
constexpr int kAccountMustChangePassword = 1;
constexpr int kLoginAccountKind = 1;
// The server configuration's login notice: HTML text, or the address of a page.
constexpr const char* kNoticeConfigName = "LoginDBMessage";
constexpr const char* kCustomNoticeConfigName = "LoginDBMessageCustom";
// The broker's web page the logo links to.
constexpr const char* kWebSiteConfigName = "WebSite";
constexpr const char* kWebAddressPrefix = "http";
constexpr const char* kTradeDefaultName = "TradeDefault";
constexpr const char* kEnableSimName = "EnableSim";
constexpr const char* kPermitConfigName = "YVPermitCheck";
constexpr const char* kPermitListName = "PermitCheck";
constexpr const char* kPermitServerName = "PermitServer";
constexpr const char* kPermitNotSet = "NULL";
constexpr const char* kPlainHttpPrefix = "http://";
constexpr const char* kOtherUIDLog = "Multi Account - LoginOtherUID(): %s";
// The default accounts of these markets go with a refused identity.
constexpr const char* kDefaultAccountMarkets[] = {"S", "F", "H"};

const CRect kIdRadioRect(10, 10, 140, 30);
const CRect kAccountRadioRect(150, 10, 290, 30);
const CRect kLogoRect(300, 10, 420, 62);
const CRect kIdLabelRect(10, 40, 100, 60);
const CRect kIdEditRect(100, 40, 290, 62);
const CRect kPasswordLabelRect(10, 70, 100, 90);
const CRect kPasswordEditRect(100, 70, 290, 92);
const CRect kRememberRect(10, 100, 150, 120);
const CRect kKeepRect(150, 100, 290, 120);
const CRect kSimCheckRect(300, 100, 420, 120);
// Two lines of status, read-only on the dialog's face.
const CRect kStatusRect(10, 128, 420, 166);
const CRect kLoginRect(240, 174, 326, 200);
const CRect kCancelRect(334, 174, 420, 200);
const CRect kNetworkRect(12, 174, 120, 200);
const CRect kTestRect(124, 174, 232, 200);
// Room for the broker's two notices of a few lines each, one above the other.
const CRect kNoticeRect(10, 208, 420, 412);
constexpr int kDialogWidth = 430;
constexpr int kDialogHeight = 420;
// The captions of the password's label and of the keep-password check.
constexpr UINT kIdsPasswordLabel = 59405;
constexpr UINT kIdsKeepPassword = 59406;

// A property of a settings node: its child element's text or, written compactly, its attribute; fallback when
// the node has neither.
std::string NodeProperty(const pugi::xml_node& node, const char* name, const std::string& fallback) {
  pugi::xml_node child = node.child(name);
  if (child) return std::string(child.text().as_string());
  pugi::xml_attribute attribute = node.attribute(name);
  return attribute ? std::string(attribute.as_string()) : fallback;
}

}  // namespace

CLoginBLTTradeDlg::CLoginBLTTradeDlg(CMgrHV2& bridge, int serverIndex, CWnd* parent)
    : CDialog(kTemplateId, parent), bridge_(bridge), serverIndex_(serverIndex) {}

CLoginBLTTradeDlg::~CLoginBLTTradeDlg() = default;

void CLoginBLTTradeDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kIdsTradeLoginTitle)).Size(kDialogWidth, kDialogHeight);
  tpl.Button(kIdRadioId, LoadString(kIdsPersonalId), kIdRadioRect, BS_AUTORADIOBUTTON);
  tpl.Button(kAccountRadioId, LoadString(kIdsAccountId), kAccountRadioRect, BS_AUTORADIOBUTTON);
  tpl.Static(kIdLabelId, "", kIdLabelRect);
  tpl.Edit(kLoginIdEditId, kIdEditRect);
  tpl.Static(kPasswordLabelId, LoadString(kIdsPasswordLabel), kPasswordLabelRect);
  tpl.Edit(kPasswordEditId, kPasswordEditRect, ES_PASSWORD);
  tpl.CheckBox(kRememberIdId, "", kRememberRect);
  tpl.CheckBox(kKeepPasswordId, LoadString(kIdsKeepPassword), kKeepRect);
  tpl.CheckBox(kSimCheckId, LoadString(kIdsSimulatedTrade), kSimCheckRect);
  tpl.Edit(kStatusId, kStatusRect, ES_MULTILINE | ES_READONLY);
  tpl.Button(IDOK, LoadString(kIdsTradeLoginButton), kLoginRect);
  tpl.Button(IDCANCEL, LoadString(kIdsTradeLoginCancel), kCancelRect);
  tpl.Button(kNetworkButtonId, LoadString(IDS_NETWORK_BUTTON), kNetworkRect);
  tpl.Button(kTestButtonId, LoadString(IDS_ENV_TEST_BUTTON), kTestRect);
}

std::string CLoginBLTTradeDlg::ServerTSID() const { return bridge_.GetTSID(serverIndex_); }

BOOL CLoginBLTTradeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (serverIndex_ < 0 || bridge_.GetServer(serverIndex_) == nullptr) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  ShowLogo();
  ShowNotice();
  EnableLoginControls(true);
  SetDlgItemText(kStatusId, std::string());
  // A refusal the login service kept from an earlier attempt is shown first.
  if (kvs_ != nullptr && kvs_->GetPendingCode() != 0) {
    ShowStatus(LoadString(static_cast<UINT>(kvs_->GetKvsNotifyMessageID(kvs_->GetPendingCode(), nullptr))));
    kvs_->ClearPendingCode();
  }
  SelectLoginMethod(kTradeMethodPID);
  LoadTradeDefault();
  InitLoginId();
  FillDemoUser();
  return TRUE;
}

// The dialog's server is the service being logged in to, the one that becomes active.
void CLoginBLTTradeDlg::LoadTradeDefault() {
  simMode_ = 0;
  const std::string text = CDealMgr::GetConfigExtraXml(ServerTSID(), kTradeDefaultName);
  if (!text.empty()) {
    pugi::xml_document doc;
    if (doc.load_string(text.c_str()))
      simMode_ = std::atoi(NodeProperty(doc.child(kTradeDefaultName), kEnableSimName, "0").c_str());
    else
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the trade default settings are not XML");
  }
  CWnd* check = GetDlgItem(kSimCheckId);
  if (check == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: no simulation check");
    return;
  }
  const BOOL shown = CTradeLoginFields::IsSimCheckShown(simMode_);
  check->EnableWindow(shown);
  check->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  const BOOL checked = !shown && CTradeLoginFields::IsSimCheckedWhenHidden(simMode_);
  CheckDlgButton(kSimCheckId, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CLoginBLTTradeDlg::ApplySimType() {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: no deal manager for the simulated trade type");
    return;
  }
  const BOOL checked = IsDlgButtonChecked(kSimCheckId) == BST_CHECKED ? TRUE : FALSE;
  deal->SetTradeSimType(CTradeLoginFields::TradeSimType(simMode_, checked));
}

void CLoginBLTTradeDlg::ShowLogo() {
  std::unique_ptr<TSBitmap> picture(HVLoadBitmap(ServerTSID().c_str()));
  if (!picture) return;  // a server without a logo shows none
  auto logo = std::make_unique<CTradeLogoCtrl>();
  CRect rect = kLogoRect;
  if (!logo->Create("TradeLogo", "", WS_CHILD | WS_VISIBLE, rect, this, kLogoId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the logo control cannot be created");
    return;
  }
  logo->SetPicture(picture->width, picture->height, std::move(picture->pixels));
  logo_ = std::move(logo);
}

namespace {

// The configuration's text of a notice, trimmed; empty when it has none.
std::string NoticeText(ITSConfig* config, const char* name) {
  std::string text;
  if (config == nullptr || !config->GetValue(name, &text)) return std::string();
  return TrimWhitespace(text);
}

// A notice window over the rectangle showing the text (an address of a page, or HTML); null when it cannot be made.
std::unique_ptr<CHtmlMessageWnd> MakeNotice(CWnd* parent, const std::string& text, const CRect& rect, int id) {
  auto notice = std::make_unique<CHtmlMessageWnd>();
  if (!notice->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the notice window %d cannot be created", id);
    return nullptr;
  }
  if (text.rfind(kWebAddressPrefix, 0) == 0)
    notice->SetHtmlUrl(text);
  else
    notice->SetHtmlText(text);
  return notice;
}

}  // namespace

void CLoginBLTTradeDlg::ShowNotice() {
  ITSObject* object = bridge_.GetServerTSObject(serverIndex_);
  CProxyRef<ITSConfig> config;
  if (object == nullptr || !object->GetConfig(config.Out()) || !config) return;
  const std::string text = NoticeText(config.Get(), kNoticeConfigName);
  const std::string custom = NoticeText(config.Get(), kCustomNoticeConfigName);
  // With the broker's own notice too, the two share the notice area, the own one below.
  CRect top = kNoticeRect, bottom = kNoticeRect;
  if (!text.empty() && !custom.empty()) {
    top.bottom = kNoticeRect.top + kNoticeRect.Height() / 2 - 2;
    bottom.top = top.bottom + 4;
  }
  if (!text.empty()) notice_ = MakeNotice(this, text, top, kNoticeId);
  if (!custom.empty()) customNotice_ = MakeNotice(this, custom, bottom, kCustomNoticeId);
}

void CLoginBLTTradeDlg::OpenBrokerPage() {
  ITSObject* object = bridge_.GetServerTSObject(serverIndex_);
  CProxyRef<ITSConfig> config;
  std::string address;
  if (object == nullptr || !object->GetConfig(config.Out()) || !config || !config->GetValue(kWebSiteConfigName, &address)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CLoginBLTTradeDlg: the broker names no web page for its logo");
    return;
  }
  const DesktopBrowserResult opened = OpenInDesktopBrowser(TrimWhitespace(address));
  if (opened == DesktopBrowserResult::kRefused)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the broker's web page is no http or https address");
  else if (opened == DesktopBrowserResult::kNotOpened)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the desktop did not open the broker's web page");
}

int CLoginBLTTradeDlg::CheckedMethod() const {
  return IsDlgButtonChecked(kAccountRadioId) == BST_CHECKED ? kTradeMethodAccount : kTradeMethodPID;
}

void CLoginBLTTradeDlg::SelectLoginMethod(int method) {
  const bool byAccount = method == kTradeMethodAccount;
  SetDlgItemText(kIdLabelId, LoadString(byAccount ? kIdsAccountId : kIdsPersonalId));
  SetDlgItemText(kRememberIdId, LoadString(byAccount ? kIdsRememberAccount : kIdsRememberPersonalId));
  CheckDlgButton(kIdRadioId, byAccount ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(kAccountRadioId, byAccount ? BST_CHECKED : BST_UNCHECKED);
  LoadLoginFields();
}

void CLoginBLTTradeDlg::LoadLoginFields() {
  TradeLoginShown shown = CTradeLoginFields::LoadLoginFields(GetUserSettings().TradeLogin(), CheckedMethod());
  SetDlgItemText(kLoginIdEditId, shown.loginId);
  loginId_.clear();
  SetDlgItemText(kPasswordEditId, shown.password);
  WipeString(shown.password);
  CheckDlgButton(kRememberIdId, shown.rememberId ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kKeepPasswordId, shown.keepPassword ? BST_CHECKED : BST_UNCHECKED);
}

void CLoginBLTTradeDlg::InitLoginId() {
  std::string id = CTradeLoginFields::InitLoginId(GetUserSettings().TradeLogin());
  if (id.empty() || GetDlgItemText(kLoginIdEditId).empty()) return;
  SetDlgItemText(kLoginIdEditId, CTradeLoginFields::MaskLoginId(id));
  loginId_ = id;  // after the text, whose change empties it
}

// The demo installation's trade user fills a dialog the user's settings leave empty; the password is read from
// the demo settings each time and never kept by the dialog.
void CLoginBLTTradeDlg::FillDemoUser() {
  if (demoSettingsFile_.empty() || CheckedMethod() != kTradeMethodPID || !GetDlgItemText(kLoginIdEditId).empty())
    return;
  const std::string id = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "LoginID", "", demoSettingsFile_);
  if (id.empty()) return;
  std::string password = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "Password", "", demoSettingsFile_);
  SetDlgItemText(kLoginIdEditId, id);
  loginId_.clear();
  SetDlgItemText(kPasswordEditId, password);
  WipeString(password);
}

void CLoginBLTTradeDlg::EnableLoginControls(bool idle) {
  if (CWnd* login = GetDlgItem(IDOK)) {
    login->EnableWindow(TRUE);
    login->SetWindowText(LoadString(idle ? kIdsTradeLoginButton : kIdsTradeLoginStop));
  }
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(idle ? TRUE : FALSE);
  bridge_.SetTradeConnState(serverIndex_, idle ? HVP_STATE_DISCONNECTED : HVP_STATE_LOGGING_IN, FALSE);
}

void CLoginBLTTradeDlg::ShowStatus(const std::string& text) {
  std::string shown = GetDlgItemText(kStatusId);
  shown += (shown.empty() ? "" : "\r\n") + text;
  SetDlgItemText(kStatusId, shown);
}

void CLoginBLTTradeDlg::Refuse(int messageId, int focusId, const std::string& text) {
  MessageBoxA(GetSafeHwnd(), text.empty() ? LoadString(static_cast<UINT>(messageId)) : text,
              LoadString(kIdsTradeLoginTitle), MB_OK | MB_ICONEXCLAMATION);
  GotoDlgCtrl(GetDlgItem(focusId));
}

BOOL CLoginBLTTradeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == kNetworkButtonId && code == BN_CLICKED) {
    RunNetworkSettings(this);
    return TRUE;
  }
  if (id == kTestButtonId && code == BN_CLICKED) {
    RunEnvironmentalTesting(this);
    return TRUE;
  }
  if (id == kIdRadioId && code == BN_CLICKED) {
    SelectLoginMethod(kTradeMethodPID);
    return TRUE;
  }
  if (id == kAccountRadioId && code == BN_CLICKED) {
    SelectLoginMethod(kTradeMethodAccount);
    return TRUE;
  }
  // Keeping the password means remembering the id; forgetting the id forgets the password too.
  if (id == kRememberIdId && code == BN_CLICKED && IsDlgButtonChecked(kRememberIdId) != BST_CHECKED)
    CheckDlgButton(kKeepPasswordId, BST_UNCHECKED);
  if (id == kKeepPasswordId && code == BN_CLICKED && IsDlgButtonChecked(kKeepPasswordId) == BST_CHECKED)
    CheckDlgButton(kRememberIdId, BST_CHECKED);
  if (id == kLoginIdEditId && code == EN_CHANGE) loginId_.clear();
  if (id == kLogoId && code == BN_CLICKED) {
    OpenBrokerPage();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CLoginBLTTradeDlg::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
      bridge_.TradeConnState(serverIndex_) != HVP_STATE_DISCONNECTED) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CLoginBLTTradeDlg: Enter while the login runs is not taken as its stop");
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

LRESULT CLoginBLTTradeDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KVS_NOTIFY) return OnKvsNotify(static_cast<int>(wParam), static_cast<int>(lParam));
  return CDialog::WindowProc(message, wParam, lParam);
}

// A click while a login runs stops it: the trade request still waited for is aborted, a login already at the
// login service is abandoned and the server disconnected.
void CLoginBLTTradeDlg::StopLogin() {
  if (kvs_ != nullptr) kvs_->SetAppInitState(kAppInitStopped);
  skipKvsNotify_ = true;
  if (bridge_.IsWaitingForRequest()) {
    bridge_.AbortRequest(kWaitStopped);
  } else {
    KVSAbort();
    bridge_.Connect(serverIndex_, FALSE, TRUE);
    ShowStatus(LoadString(IDS_HV_LOGIN_STOPPED));
  }
  EnableLoginControls(true);
}

void CLoginBLTTradeDlg::OnOK() {
  if (bridge_.TradeConnState(serverIndex_) != HVP_STATE_DISCONNECTED) {
    StopLogin();
    return;
  }
  CDealMgr::bDelayQuery = 1;
  skipKvsNotify_ = false;
  TradeLoginInput input;
  input.method = CheckedMethod();
  input.password = GetDlgItemText(kPasswordEditId);
  if (loginId_.empty()) {
    std::string typed = TrimWhitespace(GetDlgItemText(kLoginIdEditId));
    SetDlgItemText(kLoginIdEditId, CTradeLoginFields::MaskLoginId(typed));
    loginId_ = typed;  // after the masked text, whose change empties the member
  }
  input.loginId = loginId_;
  input.rememberId = IsDlgButtonChecked(kRememberIdId) == BST_CHECKED ? TRUE : FALSE;
  input.keepPassword = IsDlgButtonChecked(kKeepPasswordId) == BST_CHECKED ? TRUE : FALSE;
  TradeLoginCheck check = CTradeLoginFields::CheckInput(input);
  if (check.messageId == 0) {
    CTradeLoginSettings& settings = GetUserSettings().TradeLogin();
    // The typed values go into the settings for the request; the remembered ones come back if it fails.
    CTradeLoginSettings remembered = settings;
    check = CTradeLoginFields::StoreLoginFields(settings, input);
    if (check.messageId == 0) {
      WipeString(input.password);
      ApplySimType();
      bridge_.SetLastError(std::string());
      EnableLoginControls(false);
      ShowStatus(LoadString(kIdsLoginSent));
      if (!bridge_.HandleConn(serverIndex_, this, 1, -1, -1)) {
        OnLoginFailed(remembered);
      } else if (!bridge_.Host().IsTradeEdition()) {
        FinishLogin();
      } else if (!LoginServiceWithTrade()) {
        OnLoginServiceFailed();
        // The trade login is not kept: the remembered id and password come back as after any failure.
        RestoreRemembered(remembered);
      }
    }
    for (std::string* secret : {&remembered.pwd, &remembered.pidPwd, &remembered.futOptPass}) WipeString(*secret);
    if (check.messageId == 0) return;
  }
  WipeString(input.password);
  std::string text;
  if (check.messageId == 47488)
    text = FormatResource(LoadString(47488), {std::to_string(CTradeLoginFields::kMinPasswordLength)});
  Refuse(check.messageId,
         check.focus == TradeLoginField::LoginId ? kLoginIdEditId : kPasswordEditId, text);
}

void CLoginBLTTradeDlg::RestoreRemembered(const CTradeLoginSettings& remembered) {
  CTradeLoginSettings& settings = GetUserSettings().TradeLogin();
  WipeString(settings.pwd);
  WipeString(settings.pidPwd);
  settings = remembered;
}

void CLoginBLTTradeDlg::OnLoginFailed(const CTradeLoginSettings& remembered) {
  RestoreRemembered(remembered);
  std::string text = bridge_.GetLastError();
  if (text.empty()) text = LoadString(kIdsTradeLoginFailed);
  ShowStatus(text);
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the trade login failed");
  const int errNo = bridge_.GetLastLoginErrNo();
  if (errNo != kErrNoMessage1 && errNo != kErrNoMessage2) {
    MessageBoxA(GetSafeHwnd(), text, LoadString(kIdsTradeLoginTitle), MB_OK | MB_ICONEXCLAMATION);
    if (!(Contains(text, "9100") && Contains(text, "E301"))) {
      SetDlgItemText(kPasswordEditId, std::string());
      GotoDlgCtrl(GetDlgItem(kPasswordEditId));
    }
  }
  EnableLoginControls(true);
  if (bridge_.GetLastLoginCode() == kLoginCodeForceUpdate) EndDialog(IDCANCEL);
}

BOOL CLoginBLTTradeDlg::LoginServiceWithTrade() {
  CTradeSvcKvc2* server = bridge_.GetServer(serverIndex_);
  if (kvs_ == nullptr || server == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: no login service for the trade identity");
    return FALSE;
  }
  // The login service lets the trade identity in only once it knows this trade login.
  if (!server->PublishTradeLogin()) return FALSE;
  std::string password = GetUserSettings().TradeLogin().MethodPassword();
  const BOOL sent = kvs_->HandleConn(bridge_.TradeUID(serverIndex_), password, this, ServerTSID());
  WipeString(password);
  return sent;
}

// The login service did not take the trade identity: the server is disconnected silently (its accounts go) and
// the dialog is idle again.
void CLoginBLTTradeDlg::OnLoginServiceFailed() {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the login service login cannot be sent");
  bridge_.Connect(serverIndex_, FALSE, TRUE);
  EnableLoginControls(true);
  bridge_.Host().ShowTopMessage(LoadString(kIdsLoginServiceFailed), MB_OK | MB_ICONEXCLAMATION);
}

// The login information ended the login: the user's data set changed (a restart is needed, its message was shown)
// or the identity has no exchanges and the login service logged it out. The trade server goes with it, as after
// a refusal, and the status says why.
void CLoginBLTTradeDlg::OnLoginInfoEnded(int taken) {
  const bool restart = taken == kKvsLoginRestart;
  if (restart) kvs_->Connect(FALSE, TRUE);
  EnableLoginControls(true);
  bridge_.Connect(serverIndex_, FALSE, TRUE);
  const UINT id =
      restart ? IDS_KVS_RESTART_NEEDED : static_cast<UINT>(kvs_->GetKvsNotifyMessageID(kKvsState98, nullptr));
  ShowStatus(LoadString(id));
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the login information ended the login (%s)",
            restart ? "restart needed" : "no exchanges");
}

LRESULT CLoginBLTTradeDlg::OnKvsNotify(int type, int code) {
  if (type != kKvsNotifyLoginState) return 0;
  if (skipKvsNotify_) return 1;
  if (kvs_ == nullptr) return 1;
  kvs_->RelayLoginState(code);
  if (code == kKvsLoggedIn) {
    kvs_->ChangeServerGroup(TRUE, std::string());
    // The login service's login information (the exchanges it entitles and pushes, the data key, the detect
    // time ...) goes to the user settings and the data service as after any login to it.
    const int taken = kvs_->TakeLogin(this);
    if (taken != kKvsLoginTaken) {
      OnLoginInfoEnded(taken);
      return 1;
    }
    ShowStatus(LoadString(kIdsLoginDone));
    // The identities' certificates reach the plug-in before the other identities log in with them.
    if (caMgr_ != nullptr) {
      caMgr_->CleanModule();
      caMgr_->LoadData();
    }
    LoginOtherUID();
    LoadPermitConfig();
    CheckAccountPermits();
    if (GetUserSettings().GetSysDataRefreshed() == 0) {
      CRefreshSysFirstDlg refresh(this, true, true);
      refresh.DoModal();
    } else {
      kvs_->ConnectDataService();
    }
    FinishLogin();
    return 1;
  }
  EnableLoginControls(true);
  bridge_.Connect(serverIndex_, FALSE, TRUE);
  if (code == kKvsServiceText)
    ShowStatus(kvs_->GetLoginErrorText());
  else
    ShowStatus(LoadString(static_cast<UINT>(kvs_->GetKvsNotifyMessageID(code, nullptr))));
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the login service refused the trade identity (%d)", code);
  return 1;
}

std::string CLoginBLTTradeDlg::FindAccountUID(const std::string& accountKey) {
  ITSObject* object = bridge_.GetServerTSObject(serverIndex_);
  if (accountKey.empty() || object == nullptr) return std::string();
  const int count = object->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo account;
    std::memset(&account, 0, sizeof account);
    account.kind = -1;
    if (!object->GetAccount(i, &account)) continue;
    const bool match = EqualsNoCase(RecordFieldText(account.msgKey, sizeof account.msgKey), accountKey);
    std::string uid = RecordFieldText(account.caOwner, sizeof account.caOwner);
    WipeBytes(&account, sizeof account);
    if (match) return uid;
  }
  return std::string();
}

// The user's other identities log in beside the one just accepted; a refused one leaves the account manager.
// The frame manager has no certificate manager whose module would be cleaned first.
void CLoginBLTTradeDlg::LoginOtherUID() {
  if (accountMgr_ == nullptr) return;
  if (accountMgr_->GetCheckState() != 0 && accountMgr_->GetUIDCount() > 1) {
    const std::string text = LoadString(static_cast<UINT>(accountMgr_->GetCheckState()));
    MessageBoxA(GetSafeHwnd(), text, LoadString(kIdsTradeLoginTitle), MB_OK | MB_ICONEXCLAMATION);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, kOtherUIDLog, text.c_str());
    return;
  }
  const CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  const std::string current =
      trade.method == kTradeMethodAccount ? FindAccountUID(trade.bid + trade.ivacno) : trade.pid;
  bool failed = false;
  for (int n = accountMgr_->GetUIDCount() - 1; n >= 0; --n) {
    CUIDItem* item = accountMgr_->GetUIDItem(n);
    if (item == nullptr || EqualsNoCase(item->GetUID(), current)) continue;
    const std::string uid = item->GetUID();
    int needPwdChange = 0;
    if (bridge_.HandleConnUID(ServerTSID(), uid, item->GetPassword(), &needPwdChange, this, TRUE, FALSE)) {
      // The user reads the whole identity; the log keeps it with its tail hidden.
      const std::string done = LoadString(kIdsOtherUIDLoggedIn);
      ShowStatus(StrFormat("%s %s", uid.c_str(), done.c_str()));
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, kOtherUIDLog,
                StrFormat("%s %s", HideLoginNameTail(uid).c_str(), done.c_str()).c_str());
      continue;
    }
    const std::string why = StrFormat("%s，%s。%s", LoadString(kIdsOtherUIDFailed).c_str(),
                                      LoadString(kIdsOtherUIDRemoved).c_str(), LoadString(kIdsOtherUIDAgain).c_str());
    MessageBoxA(GetSafeHwnd(), StrFormat("%s %s", uid.c_str(), why.c_str()), LoadString(kIdsTradeLoginTitle),
                MB_OK | MB_ICONEXCLAMATION);
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, kOtherUIDLog,
              StrFormat("%s %s", HideLoginNameTail(uid).c_str(), why.c_str()).c_str());
    accountMgr_->DelUIDItem(uid);
    for (const char* market : kDefaultAccountMarkets) accountMgr_->SetDefaultAccount(market, std::string());
    failed = true;
  }
  if (failed && !accountMgr_->SaveFile(std::string()))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: the account manager's file is not saved");
}

void CLoginBLTTradeDlg::ParsePermitConfig(const std::string& text, std::string& permitList,
                                          std::string& permitServer) {
  permitList.clear();
  permitServer.clear();
  if (text.empty()) return;
  pugi::xml_document doc;
  pugi::xml_node node;
  if (doc.load_string(text.c_str())) node = doc.child(kPermitConfigName);
  permitList = NodeProperty(node, kPermitListName, kPermitNotSet);
  permitServer = NodeProperty(node, kPermitServerName, kPermitNotSet);
  const size_t prefix = std::strlen(kPlainHttpPrefix);
  if (EqualsNoCase(permitServer.substr(0, prefix), kPlainHttpPrefix)) permitServer.erase(0, prefix);
}

void CLoginBLTTradeDlg::LoadPermitConfig() {
  std::string text;
  ITSObject* object = bridge_.GetServerTSObject(serverIndex_);
  CProxyRef<ITSConfig> config;
  if (object != nullptr && object->GetConfig(config.Out()) && config) config->GetValue(kPermitConfigName, &text);
  ParsePermitConfig(text, permitList_, permitServer_);
}

void CLoginBLTTradeDlg::CheckAccountPermits() {
  if (accountMgr_ == nullptr) return;
  CHttpFetcher fetcher;
  // The request needs a session; a list without channels sets the flags without one.
  const bool asks = !CAccountPermits::SplitList(permitList_).empty() && !permitServer_.empty();
  if (asks && !fetcher.OpenSession())
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLoginBLTTradeDlg: no session for the permission query");
  CAccountPermits::Check(*accountMgr_, g_pTradeSvcAccounts->Find(ServerTSID()), permitList_, permitServer_, fetcher);
  if (fetcher.IsSessionOpen()) fetcher.CloseSession();
}

BOOL CLoginBLTTradeDlg::FindLoginAccount(AccInfo& out) {
  ITSObject* object = bridge_.GetServerTSObject(serverIndex_);
  if (object == nullptr) return FALSE;
  const CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  const bool byAccount = trade.method == kTradeMethodAccount;
  const std::string wanted = byAccount ? trade.bid + "-" + trade.ivacno : trade.pid;
  const int count = object->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    std::memset(&out, 0, sizeof out);
    out.kind = -1;
    if (!object->GetAccount(i, &out)) continue;
    const std::string have = byAccount ? RecordFieldText(out.tradeId, sizeof out.tradeId)
                                       : RecordFieldText(out.uid, sizeof out.uid);
    if (have == wanted) return TRUE;
  }
  WipeBytes(&out, sizeof out);
  return FALSE;
}

void CLoginBLTTradeDlg::FinishLogin() {
  if (CWnd* login = GetDlgItem(IDOK)) login->EnableWindow(FALSE);
  EndDialog(IDOK);
  bridge_.SetTradeConnState(serverIndex_, HVP_STATE_CONNECTED, FALSE);
  auto account = std::make_unique<AccInfo>();
  if (FindLoginAccount(*account)) {
    const bool mustChange = account->changePwd == kAccountMustChangePassword;
    bridge_.SelectLoginAccount(serverIndex_, kLoginAccountKind, std::move(account));
    // An account that must change its password asks for the password dialog (posted: it opens after this one).
    bridge_.CheckPasswordChange(serverIndex_, FALSE, nullptr);
    if (mustChange) {
      loginDone_ = 0;
      return;
    }
  } else {
    bridge_.SelectLoginAccount(serverIndex_, kLoginAccountKind, nullptr);
    bridge_.CheckPasswordChange(serverIndex_, FALSE, nullptr);
  }
  bridge_.SetupCA(serverIndex_);
  if (kvs_ != nullptr) {
    kvs_->VersionCheck();
    kvs_->ShowWarningDialog(GetParent());
  }
  loginDone_ = 1;
}
