#pragma once
// The simulated broker's account pages of the mixed query: a securities account's settlement of the day's
// trades (eTransMoney), its unrealised gains on what it holds (eUnGains), its bank balance (ePPower) and its
// ledger (eLedger), its notices after a login (eLoginInfo: payments due or receivable, bank balance), and a
// futures account's equity statement as an HTML fragment (efEquity). They answer from
// the order books' fills, over fixed demo balances.

#include <string>

#include "sim/broker/SimFutureBook.h"
#include "sim/broker/SimStockBook.h"

class CSimAccountPages {
 public:
  // The demo's opening cash of every account, and its bank account.
  static constexpr long kOpeningCash = 5000000;
  static constexpr const char* kBankAccount = "0012-345678-9";

  // The answer (a /Result document's inner XML) of an account page for the request's account (u0), or false for
  // a page it does not serve.
  static bool Answer(const std::string& page, const SimForm& form, const CSimStockBook& stocks,
                     const CSimFutureBook& futures, const std::string& tdate, std::string& inner);

  // The broker's fee on a trade's amount (0.1425 %, at least 20) and the sell tax (0.3 %), whole dollars.
  static long Fee(long amount);
  static long Tax(long amount);
};
