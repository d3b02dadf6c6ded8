#pragma once
// The trade password change of one trade server: the old password, the new one and its confirmation, checked
// against the current password, the letter-and-digit rule and the trade service's length range, then sent
// through the trade-server bridge. The broker's password message is shown in the dialog, and a red notice heads
// it when the bridge opens it because the broker asks for the change.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Rect.h"

class CAccountMgr;
class CBalloonEdit;
class CHtmlMessageWnd;
class CMgrHV2;
class IServiceHost;

constexpr UINT IDD_PSW_DLG = 370;
// Controls of the dialog.
constexpr int IDC_PSW_OLD = 6511;
constexpr int IDC_PSW_NEW = 6512;
constexpr int IDC_PSW_CONFIRM = 6513;
constexpr int IDC_PSW_OLD_LABEL = 6961;
constexpr int IDC_PSW_NEW_LABEL = 6962;
constexpr int IDC_PSW_CONFIRM_LABEL = 6963;
constexpr int IDC_PSW_NOTICE = 6964;
constexpr int IDC_PSW_MESSAGE_PLACE = 1121;
constexpr int IDC_PSW_MESSAGE_VIEW = 236;
constexpr int IDC_PSW_USERS = 670;

// Strings of the dialog.
constexpr UINT IDS_PSW_TITLE = 47491;
constexpr UINT IDS_PSW_CHANGE = 47492;
constexpr UINT IDS_PSW_OLD_LABEL = 6961;
constexpr UINT IDS_PSW_NEW_LABEL = 6962;
constexpr UINT IDS_PSW_CONFIRM_LABEL = 6963;
// The notice when the broker asks for the change (the resource's own 37064 names another login text).
constexpr UINT IDS_PSW_DEMANDED = 47490;
constexpr UINT IDS_PSW_MISMATCH = 37072;
constexpr UINT IDS_PSW_CHANGE_FAILED = 37196;
constexpr UINT IDS_PSW_CHANGED = 37197;
constexpr UINT IDS_PSW_EMPTY = 37220;
constexpr UINT IDS_PSW_RULE = 47484;
constexpr UINT IDS_PSW_RANGE = 47485;
constexpr UINT IDS_PSW_TIP_TEXT = 47486;
constexpr UINT IDS_PSW_TIP_TITLE = 47487;
constexpr UINT IDS_PSW_SAME_AS_OLD = 47489;
constexpr UINT IDS_PSW_NOT_CONNECTED = 57602;
constexpr UINT IDS_PSW_OLD_WRONG = 60109;
// The broker's HTML message shown in the dialog.
constexpr int kPswMessageId = 10003;
inline constexpr const char* kPswMessageName = "PwdMessage";
// Length limits of the edits: the old password, and the new one when the service gives no maximum.
constexpr int kPswOldMaxLength = 16;
constexpr int kPswNewDefaultMaxLength = 12;
constexpr UINT kPswTipShowMs = 10000;
constexpr COLORREF kPswNoticeColour = 0x000000FF;  // RGB(255, 0, 0)

// The outcome of the dialog's checks of what was typed: 0 when the change may be sent, else the message and the
// edit that gets the focus (0: none).
struct PswCheck {
  UINT message = 0;
  int focus = 0;
};

class CPswDlg : public CDialog {
 public:
  // The login service's change of the password (the quote edition's, which has no trade service): TRUE when the
  // service took the new password, else FALSE with the service's text in *error.
  using LoginServiceChange = std::function<BOOL(const std::string& newPassword, std::string* error)>;

  // The trade service's change through the bridge (server index, UID and identities set below).
  CPswDlg(CMgrHV2& bridge, CWnd* parent);
  // The login service's change.
  CPswDlg(IServiceHost& host, LoginServiceChange change, CWnd* parent);
  ~CPswDlg() override;
  CPswDlg(const CPswDlg&) = delete;
  CPswDlg& operator=(const CPswDlg&) = delete;

  void SetCurrentPassword(const std::string& password);
  void SetDemanded(int demanded) { demanded_ = demanded; }
  void SetServiceIndex(int index) { serviceIndex_ = index; }
  // The identity whose password changes (the server's trade UID); the user box lists it first.
  void SetUID(const std::string& uid) { uid_ = uid; }
  // The login identities that may hold accounts at the service (none: only the UID above).
  void SetAccountMgr(CAccountMgr* mgr) { accountMgr_ = mgr; }
  const std::string& GetNewPassword() const { return newPassword_; }

  // The checks of OnOK over trimmed texts (they are trimmed in place), in the dialog's order; minLength and
  // maxLength the service's range (either 0: no range).
  static PswCheck CheckPasswords(std::string& oldPassword, std::string& newPassword, std::string& confirm,
                                 const std::string& current, int minLength, int maxLength);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  std::string TSID() const;
  void CreateEdits();
  // The broker's password message at rect; false when it has none (or its window cannot be made).
  bool ShowMessageView(const CRect& rect);
  void FillUserBox();
  void ShowTopMessage(const std::string& text);

  IServiceHost& host_;
  CMgrHV2* bridge_ = nullptr;
  LoginServiceChange loginChange_;
  CAccountMgr* accountMgr_ = nullptr;
  std::string currentPassword_;
  std::string newPassword_;
  std::string uid_;
  int demanded_ = 0;
  int serviceIndex_ = -1;
  int minLength_ = 0;
  int maxLength_ = 0;
  std::unique_ptr<CBalloonEdit> edits_[3];
  std::unique_ptr<CHtmlMessageWnd> messageView_;
};
