#pragma once
// What an order is worth as a trader reads it in a confirmation: its price times its quantity, a futures or
// options contract counted at its points value.

#include <optional>
#include <string>

class COrder;

// The amount of an order at its price: shares times the price for securities (their quantity is in shares),
// contracts times the price times the contract's points value for futures and options. Nothing for a market
// order, an order without a price or quantity, or a derivative whose points value the market data has not given.
std::optional<double> OrderAmount(const COrder& order);
// The amount with its digits grouped by thousands ("1,920,000"), at the order's decimals; empty without one.
std::string OrderAmountText(const COrder& order);
// A derivative's points value from the market data's multipliers table (keyed by its contract code); nothing
// while the table or the symbol's contract code is not known. The table is asked for when it is missing.
std::optional<double> ContractPointValue(const std::string& symbolId);
