#pragma once
// The rules of the tick chart module windows that need no window: the symbol a module opens on, the one chart
// class a module pane makes, the print scale factor, the five term symbols of the term-rate modules and the rate
// texts of their charts.

#include <array>
#include <string>

#include "tick/TickModuleConstants.h"

class CTickModuleRules {
 public:
  // The symbol of a module kind for a page link's query: the query trimmed of blanks, or the kind's default
  // when that is empty. Kind 0 (and any other) takes no symbol from the link: empty.
  static std::string ModuleSymbol(int kind, const std::string& query);
  // The run-time class name of child number n of a module pane of a kind: number 1 only, by kind; null otherwise.
  static const char* ChildClassName(int kind, int number);
  // The print scale factor: (V - vertical reserve) / h when V / h < H / w, else (H - horizontal reserve) / w,
  // integer division, at least 1. 1 for an empty pane.
  static int PrintFactor(int vertRes, int horzRes, int width, int height, int vertReserve, int horzReserve);

  // The trade date of seconds since 1970 as the modules show it ("%Y/%m/%d"); "--/--/--" when not positive (the
  // caller passes 0 for a missing value).
  static std::string TradeDateText(long long seconds);

  // The five terms of the two term-rate modules (one, three, six, nine and twelve months), as the symbol table
  // writes their ids.
  static const std::array<const char*, 5>& SymbolRateTerms();
  static const std::array<const char*, 5>& AccRateTerms();
  // The index of a symbol among five terms, ignoring case; -1 when it is none of them.
  static int TermIndex(const std::array<const char*, 5>& terms, const std::string& symbol);

  // A rate of the term-rate charts from a field value with the symbol's decimals d: v * 100 / 10^d with four
  // decimals; "--" for a missing or negative value.
  static std::string RateText(int value, int decimals);
  // A change as a rate: "--" when missing, "+" before four decimals when it is at least 0.01 (v * 100 >= 1).
  static std::string RateChangeText(int value, int decimals);
  // A price-axis label: v / 10^(d - 2) (d - 2 taken as 0 below 0) with three decimals; "--" for a missing or
  // negative value.
  static std::string RateAxisText(int value, int decimals);
};
