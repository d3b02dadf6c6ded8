#pragma once
// The value cells of a spread row of the option chain pane's spread view, from the two legs' strikes and
// quotes: the spread's maximum loss and profit, their ratio, the break-even price of the underlying, and the
// net prices of closing and of opening the spread at the quotes. Leg A has the lower strike KA, leg B the higher
// KB; the spread quote type (1 to 4) says which side and which leg is bought. No window, no key.

#include <optional>
#include <string>

// The operands as the keys give them: strike texts (empty: missing) and price texts ("--": missing).
struct SpreadOperands {
  std::string strikeA, strikeB;
  std::string bidA, askA, bidB, askB;
};

// A cell's text ("--" or "%.2f") and that text read back (-2147483648.0 for "--").
struct SpreadValue {
  std::string text;
  double value = 0;
};

class COptSpreadValues {
 public:
  static SpreadValue SpreadMaxLoss(const SpreadOperands& in, int type);
  static SpreadValue SpreadMaxProfit(const SpreadOperands& in, int type);
  static SpreadValue SpreadBreakEven(const SpreadOperands& in, int type);
  static SpreadValue SpreadUnwindPrice(const SpreadOperands& in, int type);
  static SpreadValue SpreadEntryPrice(const SpreadOperands& in, int type);
  // Maximum profit over the absolute maximum loss, from the texts of those two cells; "--" when either is "--"
  // or the loss reads as 0.
  static SpreadValue SpreadProfitRatio(const std::string& profit, const std::string& loss);
  // A price text's number; none for "--" (in any case).
  static std::optional<double> ReadPrice(const std::string& text);

 private:
  struct Numbers {
    std::optional<double> ka, kb, bidA, askA, bidB, askB;
  };
  static Numbers Read(const SpreadOperands& in);
  static SpreadValue Make(std::optional<double> value);
};
