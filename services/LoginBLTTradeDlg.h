#pragma once
// The dialog in which the user logs in to one of the broker's trade servers: a login id and trade password in
// one of two login methods, with remember-id and keep-password options kept in the user settings; the login
// goes through the trade bridge, whose connection state of the server follows the dialog (0 idle, 1 busy,
// 2 connected). This form finishes an accepted login without the login-service steps of a trade edition.

#include <string>

#include "config/TradeLoginSettings.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CMgrHV2;

class CLoginBLTTradeDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 425;
  static constexpr int kStatusId = 6535;
  static constexpr int kIdRadioId = 1179;
  static constexpr int kAccountRadioId = 1178;
  static constexpr int kIdLabelId = 654;
  static constexpr int kLoginIdEditId = 1124;
  static constexpr int kPasswordEditId = 1123;
  static constexpr int kRememberIdId = 1198;
  static constexpr int kKeepPasswordId = 1199;
  static constexpr int kNetworkButtonId = 6900;
  static constexpr int kTestButtonId = 6851;

  CLoginBLTTradeDlg(CMgrHV2& bridge, int serverIndex, CWnd* parent = nullptr);

  // 1 once a login was finished completely; what the bridge's connect returns.
  int GetLoginDone() const { return loginDone_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void SelectLoginMethod(int method);
  void LoadLoginFields();
  void InitLoginId();
  void EnableLoginControls(bool idle);
  void ShowStatus(const std::string& text);
  void Refuse(int messageId, int focusId, const std::string& text);
  void OnLoginFailed(const CTradeLoginSettings& remembered);
  void FinishLogin();
  int CheckedMethod() const;

  CMgrHV2& bridge_;
  int serverIndex_;
  // The id as typed, unmasked; emptied whenever the user edits the id so it is read again.
  std::string loginId_;
  int loginDone_ = 1;
};
