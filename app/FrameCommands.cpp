/*
 * Answers whether a command may be used, from a state the caller fills in; nothing is kept between
 * calls. GetStateRule tries the id ranges first and the single ids after them, and the first match
 * decides. GetFrameCommandRule then asks the window rule, which can turn an enabled answer into a
 * disabled one but not the reverse. Disabled, unchanged and foreign ids pass through as they are.
 */
#include "app/FrameCommands.h"

#include "app/AppConstants.h"
#include "config/UserSettings.h"

namespace {

FrameCommandRule Rule(bool enabled) { return enabled ? FrameCommandRule::kEnabled : FrameCommandRule::kDisabled; }

bool InRange(UINT id, UINT first, UINT last) { return id >= first && id <= last; }

// The rule of a command before its window is asked about.
FrameCommandRule GetStateRule(UINT id, const FrameCommandState& state) {
  const bool connected = state.serviceConnected;
  if (InRange(id, ID_CMD_APP_HELP_FIRST, ID_CMD_APP_HELP_LAST)) return FrameCommandRule::kEnabled;
  if (InRange(id, ID_CMD_APP_RUN_FIRST, ID_CMD_APP_RUN_LAST)) {
    // The offset from the range's first id is the entry number, so the first id asks about entry
    // 0. The callback is tested before the call, because calling an empty std::function throws.
    int entry = static_cast<int>(id - ID_CMD_APP_RUN_FIRST);
    return Rule(state.appMenuEntryAvailable && state.appMenuEntryAvailable(entry));
  }
  if (InRange(id, ID_CMD_IDLE_FIRST, ID_CMD_IDLE_LAST)) return FrameCommandRule::kUnchanged;
  if (InRange(id, ID_CMD_ROUTED_FIRST, ID_CMD_ROUTED_LAST)) return Rule(connected);
  // Connect and disconnect give opposite answers for the same server number: with server 2
  // connected, its connect item is disabled and its disconnect item enabled. With the callback
  // unset, connect is enabled and disconnect disabled.
  if (InRange(id, ID_CMD_TRADE_CONNECT_FIRST, ID_CMD_TRADE_CONNECT_LAST)) {
    int server = static_cast<int>(id - ID_CMD_TRADE_CONNECT_FIRST);
    return Rule(!(state.tradeServerConnected && state.tradeServerConnected(server)));
  }
  if (InRange(id, ID_CMD_TRADE_DISCONNECT_FIRST, ID_CMD_TRADE_DISCONNECT_LAST)) {
    int server = static_cast<int>(id - ID_CMD_TRADE_DISCONNECT_FIRST);
    return Rule(state.tradeServerConnected && state.tradeServerConnected(server));
  }
  switch (id) {
    case ID_CMD_NETWORK_SETTINGS:
    case ID_CMD_SHOW_POPUP:
    case ID_CMD_COMM_STATUS:
    case ID_CMD_COMM_LOG_0:
    case ID_CMD_COMM_LOG_1:
    case ID_CMD_EXIT:
      return FrameCommandRule::kEnabled;
    case ID_CMD_ACT_REPORT_SETTINGS:
      return Rule(state.tradeEdition && connected);
    case ID_CMD_CHANGE_PASSWORD:
      // An automatic user's password belongs to the installation, not to the person at the terminal.
      return Rule(connected && state.autoLoginMode != kAutoLoginInstalled);
    case ID_CMD_USER_INFO:
    case ID_CMD_MESSAGE_BOARD:
    case ID_CMD_LOG_WATCHER:
    case ID_CMD_ROUTED_1926:
    case ID_CMD_SYMBOL_LIST:
    case ID_CMD_TITLE_LIST:
    case ID_CMD_SETUP_ALERT:
    case ID_CMD_ALERT_HISTORY:
    case ID_CMD_ALERT_HISTORY_ALT:
    case ID_CMD_REFRESH:
    case ID_CMD_HISTORY_SCHEDULE:
    case ID_CMD_HELP:
    case ID_CMD_ACCOUNT_SETUP:
    case ID_CMD_FUTURES_PASSWORD:
    case ID_CMD_DISCONNECT:
    case ID_CMD_LOG_SENDING:
    case ID_CMD_FORWARD_25178:
      return Rule(connected);
    case ID_CMD_CONNECT:
      return Rule(!connected);
    case ID_CMD_MULTI_ACCOUNT:
    case ID_CMD_LOGIN_OTHER_ACCOUNT:
    case ID_CMD_LOGIN_OTHER_FUTURES:
      return Rule(connected && state.tradeEdition);
    case kCmdSystemParamsChanged:
      return FrameCommandRule::kUnchanged;
    default:
      return FrameCommandRule::kNotOurs;
  }
}

}  // namespace

FrameCommandRule GetFrameCommandRule(UINT id, const FrameCommandState& state) {
  const FrameCommandRule rule = GetStateRule(id, state);
  // Greyed, never dead: a command whose window the frame manager lacks does nothing a person could see.
  BOOL available = TRUE;
  // The window rule is asked about enabled commands only, and available counts only when that call
  // returns true; otherwise the state's rule stands.
  if (rule == FrameCommandRule::kEnabled && GetManagerCommandWindowRule(id, state.windows, &available) && !available)
    return FrameCommandRule::kDisabled;
  return rule;
}
