/*
 * Turns the strikes and quotes of two legs into the text and number of a spread's value cells. The
 * figures that depend on the spread type parse their operands through Read, pick a formula by type
 * and finish in Make, while the profit ratio starts from two finished cell texts. A missing
 * operand travels through Minus and Plus as an empty optional, so a formula that uses it ends as
 * "--", as does an unknown type. Bought legs count at the ask and sold legs at the bid.
 */
#include "quote/option/OptSpreadValues.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "quote/option/OptionConstants.h"

namespace {

using Opt = std::optional<double>;

// a - b, none when either is missing.
Opt Minus(Opt a, Opt b) { return a && b ? Opt(*a - *b) : std::nullopt; }
Opt Plus(Opt a, Opt b) { return a && b ? Opt(*a + *b) : std::nullopt; }

}  // namespace

std::optional<double> COptSpreadValues::ReadPrice(const std::string& text) {
  // A leg not quoted yet has no text at all: it is as missing as "--", not a price of 0.
  if (text.empty() || EqualsNoCase(text, option::kNoValueText)) return std::nullopt;
  return std::atof(text.c_str());
}

COptSpreadValues::Numbers COptSpreadValues::Read(const SpreadOperands& in) {
  Numbers n;
  if (!in.strikeA.empty()) n.ka = std::atof(in.strikeA.c_str());
  if (!in.strikeB.empty()) n.kb = std::atof(in.strikeB.c_str());
  n.bidA = ReadPrice(in.bidA);
  n.askA = ReadPrice(in.askA);
  n.bidB = ReadPrice(in.bidB);
  n.askB = ReadPrice(in.askB);
  return n;
}

SpreadValue COptSpreadValues::Make(std::optional<double> value) {
  SpreadValue out;
  out.text = value ? StrFormat("%.2f", *value) : std::string(option::kNoValueText);
  // The value is the text read back, so that a cell and its number never disagree.
  out.value = value ? std::atof(out.text.c_str()) : option::kMissingArbitrage;
  return out;
}

// The loss is normally a negative number. With strikes 100 and 110, bid A 5 and ask B 2, a bear
// call takes in 3 and can lose the width of 10, so the cell reads -7.00. Bull call and bear put
// lose at most the net price paid, so they work without strikes.
SpreadValue COptSpreadValues::SpreadMaxLoss(const SpreadOperands& in, int type) {
  const Numbers n = Read(in);
  const Opt w = Minus(n.kb, n.ka);
  switch (type) {
    case option::kSpreadBullCall: return Make(Minus(n.bidB, n.askA));
    case option::kSpreadBearCall: return Make(Minus(Minus(n.bidA, n.askB), w));
    case option::kSpreadBullPut: return Make(Minus(Minus(n.bidB, n.askA), w));
    case option::kSpreadBearPut: return Make(Minus(n.bidA, n.askB));
    default: return Make(std::nullopt);
  }
}

SpreadValue COptSpreadValues::SpreadMaxProfit(const SpreadOperands& in, int type) {
  const Numbers n = Read(in);
  const Opt w = Minus(n.kb, n.ka);
  switch (type) {
    case option::kSpreadBullCall: return Make(Minus(w, Minus(n.askA, n.bidB)));
    case option::kSpreadBearCall: return Make(Minus(n.bidA, n.askB));
    case option::kSpreadBullPut: return Make(Minus(n.bidB, n.askA));
    case option::kSpreadBearPut: return Make(Minus(w, Minus(n.askB, n.bidA)));
    default: return Make(std::nullopt);
  }
}

// Calls are measured up from KA and puts down from KB, by the net price: KA 100, ask A 5 and bid B
// 2 put a bull call's break-even at 103.00.
SpreadValue COptSpreadValues::SpreadBreakEven(const SpreadOperands& in, int type) {
  const Numbers n = Read(in);
  switch (type) {
    case option::kSpreadBullCall: return Make(Minus(Plus(n.ka, n.askA), n.bidB));
    case option::kSpreadBearCall: return Make(Minus(Plus(n.ka, n.bidA), n.askB));
    case option::kSpreadBullPut: return Make(Minus(n.kb, Minus(n.bidB, n.askA)));
    case option::kSpreadBearPut: return Make(Minus(n.kb, Minus(n.askB, n.bidA)));
    default: return Make(std::nullopt);
  }
}

// Closing reverses the entry: the leg that was bought is sold at its bid and the other is bought
// back at its ask.
SpreadValue COptSpreadValues::SpreadUnwindPrice(const SpreadOperands& in, int type) {
  const Numbers n = Read(in);
  switch (type) {
    case option::kSpreadBullCall:
    case option::kSpreadBullPut: return Make(Minus(n.bidA, n.askB));
    case option::kSpreadBearCall:
    case option::kSpreadBearPut: return Make(Minus(n.bidB, n.askA));
    default: return Make(std::nullopt);
  }
}

SpreadValue COptSpreadValues::SpreadEntryPrice(const SpreadOperands& in, int type) {
  const Numbers n = Read(in);
  switch (type) {
    case option::kSpreadBullCall:
    case option::kSpreadBullPut: return Make(Minus(n.bidB, n.askA));
    case option::kSpreadBearCall:
    case option::kSpreadBearPut: return Make(Minus(n.bidA, n.askB));
    default: return Make(std::nullopt);
  }
}

// Profit 3.00 and loss -7.00 give 0.43; fabs keeps the loss's sign out of the ratio.
SpreadValue COptSpreadValues::SpreadProfitRatio(const std::string& profit, const std::string& loss) {
  const Opt p = ReadPrice(profit), l = ReadPrice(loss);
  if (!p || !l || *l == 0) return Make(std::nullopt);
  return Make(*p / std::fabs(*l));
}
