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

  // A futures account's figures in NTD. Its cash: the opening cash less fees, less the premiums of bought options,
  // plus those of written ones and the gains of closed futures. Equity: the cash and the open futures' floating
  // gain. The open options' value at the market (bought less written) stands beside it; the initial margin is
  // what the open futures and the written options take, a bought option none.
  struct EquityFigures {
    long cash = 0, floating = 0, equity = 0, optionValue = 0, margin = 0, contracts = 0;
  };
  static EquityFigures EquityOf(const CSimFutureBook& futures, const SimForm& form);
  // A securities account's cash after the day's trades settle: the next day opens with it.
  static long CashAtClose(const CSimStockBook& stocks, const std::string& account);

  // The broker's fee on a trade's amount (0.1425 %, at least 20) and the sell tax (0.3 %), whole dollars.
  static long Fee(long amount);
  static long Tax(long amount);
};
