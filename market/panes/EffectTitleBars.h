#pragma once
// CEffectTitleBars: what the performance pane's title line shows of its symbol: the three newest bars at the
// pane's frequency, today's quote appended as a bar of its own or merged into the newest one when it falls in
// the same week or month, and the title quote made of the newest two (close, change against the bar before,
// percent, volume, the day's limit prices). No window: the pane draws what it holds.

#include <array>

#include "ext/symbols/KBarRecord.h"
#include "platform/core/Time.h"

class CStockKey;

class CEffectTitleBars {
 public:
  // The values the title line draws. Prices are in the symbol's integer units.
  struct Quote {
    CTime barDate;        // midnight of the bar's date; 0 when none
    int barTime = 0;      // seconds since midnight; 0 in bars built from the quote
    int open = 0;
    double close = 0;
    int change = kUnknownChange;
    int high = 0;
    int low = 0;
    double percent = kUnknownPercent;  // hundredths of a per cent: 1234 is 12.34 %
    int statusVolume = 0;
    int volume = 0;
    int reference = 0;
    int limitUp = 0;
    int limitDown = 0;
  };
  static constexpr int kUnknownChange = -2147483647 - 1;
  static constexpr double kUnknownPercent = -2147483648.0;
  static constexpr int kBarCount = 3;

  const Quote& GetQuote() const { return m_quote; }
  const std::array<KBar, kBarCount>& GetBars() const { return m_bars; }
  // The empty title quote (no key, or before the first update).
  void Reset();
  // Loads the bars of the key at frequency code f (8 to 13) and makes the title quote from them; without a key
  // the quote is reset, and it stays as it was when the bars give no reference.
  void Update(const CStockKey* key, int f);
  // Whether today lies in another period (a Sunday-to-Saturday week, or a month, by the frequency code's kind)
  // than the acknowledged history date; dates are YYYYMMDD. A code neither weekly nor monthly is always another.
  static bool IsNewPeriod(int ackDate, int today, int f);

 private:
  // The newest bars, the newest last; FALSE without a valid quote or for a code outside 8 to 13.
  bool LoadHistBars(const CStockKey& key, int f);
  void AppendQuoteBar(const CStockKey& key, int f, int today);
  void MergeQuoteIntoBar(const CStockKey& key, int f);
  // The day's volume in the history's lots: field 52 (the newest tick's in states 52 and 53) times the trading
  // unit over the lot size; 0 when missing.
  static double DayVolume(const CStockKey& key, int f);

  std::array<KBar, kBarCount> m_bars{};
  Quote m_quote;
};
