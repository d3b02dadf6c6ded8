#pragma once
// The rules of the trade login dialog's fields, apart from any window: how a login id is shown, which typed id
// and password are acceptable, how they go into the user's trade settings for each login method, and which
// simulated trade type a service's simulation mode gives.

#include <string>

#include "config/TradeLoginSettings.h"
#include "platform/core/WinTypes.h"
#include "services/TradeLoginConstants.h"

// What the user typed.
struct TradeLoginInput {
  int method = kTradeMethodPID;
  std::string loginId;   // unmasked
  std::string password;
  BOOL rememberId = FALSE;
  BOOL keepPassword = FALSE;
};

// Which field a refused input sends the focus to.
enum class TradeLoginField { None, LoginId, Password };

struct TradeLoginCheck {
  int messageId = 0;  // 0 when accepted
  TradeLoginField focus = TradeLoginField::None;
};

// The fields the dialog shows for a login method.
struct TradeLoginShown {
  std::string loginId;
  std::string password;
  BOOL rememberId = FALSE;
  BOOL keepPassword = FALSE;
};

class CTradeLoginFields {
 public:
  // The shortest trade password accepted.
  static constexpr int kMinPasswordLength = 4;
  // Account ids shorter than this are padded with '0' on the right.
  static constexpr size_t kAccountIdLength = 11;
  // The branch id's share of an account id.
  static constexpr size_t kBranchIdLength = 4;

  // Positions 3 to 6 (as far as the text reaches) become '*', so an id on screen never shows whole.
  static std::string MaskLoginId(const std::string& text);
  // The checks made before anything is stored or sent, in the order the user meets them.
  static TradeLoginCheck CheckInput(const TradeLoginInput& input);
  // Writes the typed id and password into the settings for the input's method; a refused input changes nothing.
  static TradeLoginCheck StoreLoginFields(CTradeLoginSettings& settings, const TradeLoginInput& input);
  // What the dialog shows for a method from the remembered settings.
  static TradeLoginShown LoadLoginFields(const CTradeLoginSettings& settings, int method);
  // The personal id with its suffix, as the dialog first shows it (masked) and logs in with.
  static std::string InitLoginId(const CTradeLoginSettings& settings);
  // The simulated trade type for a service's simulation mode and the simulation check.
  static int TradeSimType(int simMode, BOOL simChecked);
  // Whether the simulation check is shown for a mode, and its state when hidden.
  static BOOL IsSimCheckShown(int simMode);
  static BOOL IsSimCheckedWhenHidden(int simMode);
};
