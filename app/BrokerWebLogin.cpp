/*
 * Dispatches a web login request by its code, working through hooks for the connection, settings
 * and dialog. Launch, dialog filling and reload store the parsed values in the user settings
 * before they act, so the code they trigger can read them there. An unset hook means its step is
 * skipped, and an unset connected hook counts as not connected.
 */
#include "app/BrokerWebLogin.h"

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "config/UserSettings.h"
#include "platform/ui/Wnd.h"

namespace {

// The trade login method a web login uses: the personal id with its password.
constexpr int kWebLoginTradeMethod = 1;

}  // namespace

WebLoginParams CBrokerWebLogin::Parse(const std::string& text) { return ParseWebLoginParams(text); }

// An attribute that is unset leaves its old setting in place, while the method and branch are
// written each time.
void CBrokerWebLogin::StoreParams(const WebLoginParams& params) {
  CUserSettings* settings = hooks_.settings ? hooks_.settings() : nullptr;
  if (settings == nullptr) return;
  settings->TradeLogin().method = kWebLoginTradeMethod;
  const std::string branch = hooks_.branchId ? hooks_.branchId() : std::string();
  settings->TradeBID(branch.empty() ? kDefaultBranchId : branch);
  if (params.a) {
    settings->LoginName(*params.a);
    settings->TradeLoginID(*params.a);
  }
  if (params.b) settings->WebLoginB(*params.b);
  if (params.c) settings->WebLoginC(*params.c);
}

void CBrokerWebLogin::Launch(const WebLoginParams& params) {
  if (Connected()) return;
  StoreParams(params);
  // Without the web-launch flag no connection starts, though the values are already stored.
  if (!hooks_.markWebLaunch || !hooks_.markWebLaunch()) return;
  // That a token came is logged; the token is not.
  MainLog()(kLogInfo).Write("CFrameMgr::OnBrokerWebLogin a launch token was received");
  if (hooks_.connect) hooks_.connect();
}

void CBrokerWebLogin::Reload(const WebLoginParams& params, WPARAM variant) {
  StoreParams(params);
  if (hooks_.reload) hooks_.reload(variant);
}

LRESULT CBrokerWebLogin::OnBrokerWebLogin(int code, const std::string& text) {
  const WebLoginParams params = Parse(text);
  CUserSettings* settings = hooks_.settings ? hooks_.settings() : nullptr;
  switch (code) {
    case kWebLoginLaunch:
      Launch(params);
      break;
    case kWebLoginFillDialog: {
      if (Connected()) break;
      CWnd* dialog = hooks_.webLoginDialog ? hooks_.webLoginDialog() : nullptr;
      if (dialog == nullptr || dialog->GetSafeHwnd() == nullptr) break;
      StoreParams(params);
      dialog->SendMessage(WM_BROKER_WEB_LOGIN, kWebLoginFillDialog, 0);
      break;
    }
    case kWebLoginLogout:
      if (!Connected()) break;
      // A logout naming another user than the stored one is ignored; one naming no user goes
      // ahead.
      if (params.a && settings != nullptr && *params.a != settings->LoginName()) break;
      if (hooks_.disconnect) hooks_.disconnect();
      break;
    case kWebLoginReload:
      Reload(params, 0);
      break;
    case kWebLoginReload2:
      Reload(params, 1);
      break;
    case kWebLoginRelogin:
      if (!Connected()) {
        Launch(params);
        break;
      }
      if (!params.a || settings == nullptr || *params.a != settings->LoginName()) break;
      // Compared before Reload, whose StoreParams overwrites the stored values. Identical or
      // absent values cause no reload.
      if ((params.c && *params.c != settings->WebLoginC()) || (params.b && *params.b != settings->WebLoginB()))
        Reload(params, 0);
      break;
    default:
      break;
  }
  return 1;
}
