#pragma once
// The broker's terms of the futures and options it trades: what a point of a contract is worth, whether it is an
// option, and the margin a position takes. A contract is known by its product, the start of its id ("TXF00" is
// of "TXF", "TXO23000C" of "TXO").

#include <string>

struct SimContractTerms {
  std::string product;
  bool option = false;
  double pointValue = 1;  // NTD a point of the price is worth for one contract
  // Futures: the initial margin of a contract. Options: the fixed part of a written (short) contract's margin,
  // which adds the premium's value to it; a bought option pays its premium and takes no margin.
  long margin = 0;
};

// The terms of the contract's product; an unknown product is a future whose point is worth 1 with no margin.
const SimContractTerms& SimContractTermsOf(const std::string& contract);

// The broker's fee on each futures or options contract a fill trades, in NTD.
constexpr long kSimFuturesFee = 50;
