#pragma once
// Numbers of the login dialogs: the dialog template, its control ids, the strings they show and the registry
// values they read and write.

#include "platform/core/WinTypes.h"

// The quote-service login dialog.
constexpr UINT IDD_LOGIN = 371;
constexpr int IDC_LOGIN_USER = 6510;
constexpr int IDC_LOGIN_PASSWORD = 6511;
constexpr int IDC_LOGIN_SERVER = 6514;
constexpr int IDC_LOGIN_AUTO = 6515;
constexpr int IDC_LOGIN_STATUS = 6516;
constexpr int IDC_LOGIN_TYPED_SERVER = 6517;
constexpr int IDC_LOGIN_HIDDEN = 6518;
constexpr int IDC_LOGIN_NETWORK = 6900;
constexpr int IDC_LOGIN_TEST = 6851;
constexpr int IDC_LOGIN_CAPTION = 1121;

// Strings.
constexpr UINT IDS_LOGIN_EMPTY_FIELDS = 37069;
constexpr UINT IDS_LOGIN_CANCEL = 37073;
constexpr UINT IDS_LOGIN_LOGIN = 37074;
constexpr UINT IDS_LOGIN_STOP = 37075;
constexpr UINT IDS_LOGIN_BACKUP_IN_USE = 37076;
constexpr UINT IDS_LOGIN_CANNOT_SEND = 37077;
constexpr UINT IDS_LOGIN_BAD_ADDRESS = 37078;
constexpr UINT IDS_LOGIN_CONNECTING = 37079;
constexpr UINT IDS_LOGIN_SENT = 37080;
constexpr UINT IDS_LOGIN_DONE = 37081;
constexpr UINT IDS_LOGIN_ASK_BACKUP = 37090;
constexpr UINT IDS_LOGIN_CAPTION = 43785;
constexpr UINT IDS_LOGIN_RESTART_NEEDED = 59348;
constexpr UINT IDS_LOGIN_TITLE = 57344;

// Login states the dialog tells apart (type-0 notifications).
constexpr int kLoginNoticeLoggedIn = 0;
constexpr int kLoginNoticeServiceText = 10;
constexpr int kLoginNoticeNeedsNewVersion = 17;
// Connection states the dialog sets on the login-service manager.
constexpr int kLoginConnIdle = 0;
constexpr int kLoginConnBusy = 1;
constexpr int kLoginConnDone = 2;
// Application init state reported when the user stops a login.
constexpr int kLoginAppInitStopped = 3;
// AfterLogin answers.
constexpr int kAfterLoginDone = 1;
constexpr int kAfterLoginRestart = 2;

// The login server list's default servers ("address/path") when neither the file nor the registry has any.
constexpr UINT IDS_LOGIN_DEFAULT_PRIMARY = 65001;
constexpr UINT IDS_LOGIN_DEFAULT_BACKUP = 65002;

// Registry values.
inline constexpr const char* kLoginRegSetting = "Setting";
inline constexpr const char* kLoginRegSettings = "Settings";
inline constexpr const char* kLoginRegKvs = "Kvs";
inline constexpr const char* kLoginRegLastHostIdx = "LastHostIdx";
inline constexpr const char* kLoginRegAutoPro = "AutoPro";
inline constexpr const char* kLoginRegEnableSelectHost = "EnableSelectHost";
inline constexpr const char* kLoginRegPrimary = "Primary";
inline constexpr const char* kLoginRegBackup = "Backup";
