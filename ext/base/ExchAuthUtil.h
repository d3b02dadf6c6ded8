#pragma once
// CExchAuthUtil: what the terminal knows of each exchange's state and of the user's exchange entitlements. The
// market-data side keeps the states (end of day, the Taiwan close) as they arrive; the single-symbol windows ask
// here whether to show live detail or a caption. Exchanges nobody described are authorised and open.

#include <string>

#include "platform/core/WinTypes.h"

class CExchAuthUtil {
 public:
  // The state bits an exchange can carry.
  static constexpr int kStateEndOfDay = 0x1;
  static constexpr int kStateClosed = 0x2;
  static constexpr int kStateDelayed = 0x4;

  // Replaces the state bits kept for an exchange (0 forgets them).
  static void SetExchState(int exchange, int state);
  static int GetExchState(int exchange);
  // Whether the exchange has ended its day; status is the symbol's market status field, which reports the end
  // of day of the symbol's own board even while its exchange still trades.
  static BOOL IsEOD(int exchange, int status);
  // Whether the Taiwan markets have closed for the exchange (the same reading of status).
  static BOOL IsTWClose(int exchange, int status);
  // Whether the exchange's quotes reach the user delayed (the market-data side marks such an exchange).
  static BOOL IsDelay(int exchange);
  // Whether a symbol's session field (HHMMhhmm or the missing value) describes a time inside trading hours.
  static BOOL IsInTradingTime(int sessionField);

  // Whether the user is entitled to the exchange's quotes at all (TRUE unless refused).
  static void SetExchAuthorised(int exchange, BOOL authorised);
  static BOOL IsExchAuthorised(int exchange);
  // Whether a comma-separated list of exchange numbers (the user value of real-time entitlements) lists one.
  static BOOL ListsExchange(const std::string& list, int exchange);
  // Forgets every state and refusal.
  static void Reset();
};
