#pragma once
// The trade login through the broker's web site: the user signs in on the broker's page, and the page hands the
// terminal the identity (the broker's web login, code 1), which the frame manager stores in the user settings
// and then tells this dialog about. The dialog shows the identity that arrived and lets the user go on with it;
// until one arrives there is nothing to go on with. It holds no password: the web login's values stay in the
// settings' protected store.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/LoginDialogMark.h"

constexpr UINT IDD_LOGIN_TRADE_WEB = 11071;
constexpr int IDC_LOGIN_TRADE_WEB_NOTE = 1301;
constexpr int IDC_LOGIN_TRADE_WEB_ID = 1302;

constexpr UINT IDS_LOGIN_TRADE_WEB_TITLE = 37893;
constexpr UINT IDS_LOGIN_TRADE_WEB_WAITING = 37894;
constexpr UINT IDS_LOGIN_TRADE_WEB_ID_LABEL = 37895;

class CLoginTradeWebDlg : public CDialog, public ILoginDialogMark {
 public:
  explicit CLoginTradeWebDlg(CWnd* parent);

  // The login name the broker's web site handed over; empty before one arrived.
  const std::string& GetIdentity() const { return identity_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Reads the identity the frame manager stored into the dialog.
  void TakeStoredIdentity();

  std::string identity_;
};
