#pragma once
// The login of one further identity of a trade service: the identity and a password box, the login through the
// trade-server bridge with its progress and outcome in a status line and in message boxes, and a stop for a
// login under way. The identity list dialog opens it to add or log in an identity, the frame manager when it
// switches to an identity that is not logged in.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CMgrHV2;
class CTradeSvcAccount;

constexpr UINT IDD_ID_MINI_DLG = 225;
constexpr int IDC_ID_MINI_UID = 1121;
constexpr int IDC_ID_MINI_PASSWORD = 1122;
constexpr int IDC_ID_MINI_STATUS = 1123;

constexpr UINT IDS_ID_MINI_TITLE = 59380;
constexpr UINT IDS_ID_MINI_UID_LABEL = 59381;
constexpr UINT IDS_ID_MINI_PASSWORD_LABEL = 59382;
constexpr UINT IDS_ID_LOGGED_IN = 59383;
constexpr UINT IDS_ID_ALREADY_IN = 59384;
constexpr UINT IDS_ID_EMPTY = 59387;
constexpr UINT IDS_ID_PASSWORD_EMPTY = 59388;
constexpr UINT IDS_ID_LOGIN_FAILED = 37047;
constexpr UINT IDS_ID_LOGIN_STOPPED = 37165;
constexpr UINT IDS_ID_CONNECTING = 37375;
constexpr UINT IDS_ID_CLOSE = 47051;
constexpr UINT IDS_ID_STOP = 59251;
constexpr UINT IDS_ID_LOGIN = 59390;
// The automatic mode presses OK this long after the dialog opened.
constexpr UINT kIdMiniAutoDelayMs = 100;

class CIDMiniDlg : public CDialog {
 public:
  CIDMiniDlg(CMgrHV2& bridge, const std::string& uid, const std::string& password, CWnd* parent);
  CIDMiniDlg(CMgrHV2& bridge, const std::string& uid, CWnd* parent) : CIDMiniDlg(bridge, uid, std::string(), parent) {}
  ~CIDMiniDlg() override;
  CIDMiniDlg(const CIDMiniDlg&) = delete;
  CIDMiniDlg& operator=(const CIDMiniDlg&) = delete;

  void SetService(CTradeSvcAccount* service) { service_ = service; }
  void SetAutomatic(bool automatic) { automatic_ = automatic; }
  // What the opener reads: the accepted (upper-case) identity, empty after a cancel; 1 when it is logged in.
  const std::string& GetUID() const { return uid_; }
  int GetLoggedIn() const { return loggedIn_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(UINT_PTR id) override;

 private:
  void Refuse(UINT text, int focus);
  void SetStatus(const std::string& text) { SetDlgItemText(IDC_ID_MINI_STATUS, text); }
  void EnableOK(bool enable);

  CMgrHV2& bridge_;
  CTradeSvcAccount* service_ = nullptr;
  std::string uid_;
  // Given by the opener (the password the user typed there); the main login's stored password is never put
  // in its place, because a further identity has a password of its own.
  std::string password_;
  bool automatic_ = false;
  bool done_ = false;
  int loggedIn_ = 0;
};
