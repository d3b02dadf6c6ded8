#pragma once
// What the broker's web site asks of the terminal through WM_BROKER_WEB_LOGIN: the identity its page hands over
// (a URL-encoded text with the attributes a, b and c) is stored in the user settings, and by the code the user
// is logged in, the web login dialog filled, the user logged out or the trade library told to reload. The
// launch token c and the value b go into no log line.

#include <functional>
#include <string>

#include "app/WebLoginParams.h"
#include "platform/core/WinTypes.h"
#include "services/TradeLoginConstants.h"

class CUserSettings;
class CWnd;

// The codes of WM_BROKER_WEB_LOGIN's wParam.
constexpr int kWebLoginLaunch = 0;
constexpr int kWebLoginFillDialog = static_cast<int>(kWebLoginFillDialogCode);
constexpr int kWebLoginLogout = 2;
constexpr int kWebLoginReload = 3;
constexpr int kWebLoginReload2 = 4;
constexpr int kWebLoginRelogin = 5;

struct BrokerWebLoginHooks {
  std::function<bool()> connected;
  std::function<CUserSettings*()> settings;
  std::function<std::string()> branchId;    // the trade branch a web login logs in at
  std::function<CWnd*()> webLoginDialog;    // the live web login dialog; null when none is shown
  std::function<bool()> markWebLaunch;      // the active service's web-launch flag; false without its configuration
  std::function<void()> connect;            // the frame manager's connect command
  std::function<void()> disconnect;
  std::function<void(WPARAM variant)> reload;  // the trade library's reload, variant 0 or 1
};

class CBrokerWebLogin {
 public:
  // The branch id when the settings name none.
  static constexpr const char* kDefaultBranchId = "3501";

  explicit CBrokerWebLogin(BrokerWebLoginHooks hooks) : hooks_(std::move(hooks)) {}

  // The attributes of a parameter text "a=..&b=..&c=.." (each value URL-decoded); a name the text lacks stays
  // unset.
  static WebLoginParams Parse(const std::string& text);
  void StoreParams(const WebLoginParams& params);
  // The handler of WM_BROKER_WEB_LOGIN; 1.
  LRESULT OnBrokerWebLogin(int code, const std::string& text);

 private:
  void Launch(const WebLoginParams& params);
  void Reload(const WebLoginParams& params, WPARAM variant);
  bool Connected() const { return hooks_.connected && hooks_.connected(); }

  BrokerWebLoginHooks hooks_;
};
