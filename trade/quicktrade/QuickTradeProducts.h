#pragma once
// The quick trade's default products: the near futures of the symbol lists' futures market and the near-month
// index option at the money, as the side bar lists them and the trade helper hands them to the libraries.

#include <string>
#include <vector>

struct QuickTradeProducts {
  // The near futures the trade pool knows, as each is read (an alias reads as the contract it stands for).
  std::vector<std::string> futures;
  // Their ids as added to the trade pool: each holds one reference the caller gives back when done with it.
  std::vector<std::string> held;
  // The near-month index option whose id holds the strike of the index's price, the group's last when none
  // does; empty without the group.
  std::string option;
};

// Adds the near futures to the trade pool (see held) and finds the option. Empty without the symbol-list manager
// or the trade pool.
QuickTradeProducts FindQuickTradeProducts();
