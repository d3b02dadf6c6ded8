#pragma once
// The login state a main frame shows and follows: the service connections, the logged-in user's values, the
// relogin and the link that waits for a login, and the clocks.
// Handed over once at start-up with the other frame services (frame/MainFrameServices.h); an empty function
// means the service is not there and the frame takes the answer a program without it would give.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

// The login's extra values that name the broker's notice: its address and the text of its version.
inline constexpr const char* kLoginExtraNotice = "Notice";
inline constexpr const char* kLoginExtraNoticeCookie = "NoticeCookie";

struct FrameLoginServices {
  // The connection state of the trade bridge (trade editions) or of the login-service manager is not 0.
  std::function<bool()> isServiceConnected;
  // The data service's connection state itself (the trade bridge's or the login-service manager's; 0 when none).
  std::function<int()> serviceConnState;
  // The login-service manager's connection state (2: logged in), the login name and the frame manager's login
  // text, whether the application is initialised, and the user settings' extra caption text.
  std::function<int()> loginState;
  std::function<std::string()> loginName;
  std::function<std::string()> loginText;
  std::function<bool()> appInitDone;
  std::function<std::string()> extraTitle;
  // The login user's "HtmlKey" value, as the user settings hold it ("CN" is widened by the frame).
  std::function<std::string()> htmlKey;
  // Where a frame keeps its settings: the login user's id and whether the system parameters keep them per
  // account (SaveSettingByAcc); without them a frame keeps its settings in the fixed section.
  std::function<std::string()> settingsUserId;
  std::function<bool()> settingsByAccount;
  // A user value of the login (CkvApp::GetUserValue).
  std::function<std::string(const std::string& key)> userValue;
  // An extra value of the login as the login service gives it (empty when it gives none).
  std::function<std::string(const std::string& key)> extraValue;
  // The application is in order-return account type (not 0) and which one.
  std::function<int()> orderReturnAccountType;
  // The stock manager's window, which takes WM_HQ_DATA_NOTIFY (1, id) for the symbols pending from a relogin.
  std::function<HWND()> stockManagerWindow;
  // The frame manager's relogin state: whether it is set, and taking (clearing) its pending symbol ids ("a,b").
  std::function<bool()> isRelogin;
  std::function<std::string()> takePendingReloginSymbols;
  // After a login the frame manager refreshes the clock of every frame.
  std::function<void()> refreshClocks;
  // A link command that waits for the login (from the command line or a second start): the first frame that
  // hears of the login opens it in the active frame; a logout drops it.
  std::function<void()> openPendingLink;
  std::function<void()> dropPendingLink;
  // The server time (seconds since the epoch, UTC) of the frame manager's clock; 0 when unknown.
  std::function<long long()> serverTime;
  // Now, in seconds since 1970 (the status bar's reminder); empty: the system clock.
  std::function<long long()> now;
  // The login service's login information item (KVSGetLoginInfo); empty when none.
  std::function<std::string(int item)> loginInfo;
  // The user settings' automatic-login mode (2: an automatic user is configured).
  std::function<int()> autoLoginMode;
};

const FrameLoginServices& GetFrameLoginServices();
