#pragma once
// CKChartLiveBuffer: the K-chart pane's last three bars of its symbol at the data frequency, which the chart's
// title line shows live. It joins the quote library's stored history with today's quote: the newest bar is
// today's bar as the quote shows it, merged into the running week, month or longer period when the history
// already holds that period. Bar 2 is the newest, bar 0 the oldest; empty slots are all zero.

#include <array>

#include "ext/symbols/KBarRecord.h"
#include "platform/core/WinTypes.h"

class CStockKey;

class CKChartLiveBuffer {
 public:
  static constexpr int kSize = 3;

  KBar* Bars() { return m_bars.data(); }
  const KBar* BarsView() const { return m_bars.data(); }
  const KBar& Bar(int index) const { return m_bars[static_cast<size_t>(index)]; }
  void Clear() { m_bars.fill(KBar{}); }
  // Bars 1 and 2 move to 0 and 1; bar 2 is zeroed.
  void Shift();

  // Refills the buffer for a key at frequency freq (the code in use); date -1 (or any value of 0 or less) the
  // latest bars, else those of a day YYYYMMDD. showExchangeDays: history of symbol type 1 is read in the
  // exchange's own day-based codes. FALSE (buffer zeroed) without a key, a valid quote, a date or a known
  // frequency.
  BOOL Refresh(CStockKey* key, int freq, int date, BOOL showExchangeDays);

  // Whether date b lies in a later period of frequency freq than date a.
  static BOOL IsNewPeriod(int a, int b, int freq);
  // Whether today's quote is already stored: with a valid acknowledged history date today must equal it, else
  // the newest stored bar's date (when valid).
  static BOOL IsQuoteDateStored(int today, int ackDate, int newestStored);
  // The date of a quarter, half-year or year bar dated d, against the newest stored bar's date: an earlier date
  // takes the stored one; the stored date itself stays when the quote is stored, else opens the next period end.
  // Other frequencies keep d.
  static int PeriodBarDate(int d, int stored, int freq, BOOL quoteStored);
  // The history code a frequency is read in.
  static int MapExchangeFreq(const CStockKey* key, int freq, BOOL showExchangeDays);

 private:
  // Makes room at the end for n of today's bars (at most the whole buffer), so the bars kept before them stay the
  // ones right before today's: shifting once for two or three new bars would drop the newest kept bar and leave an
  // older one in its place.
  void ShiftFor(int n);
  // Today's bars built from the quote (minutes, ticks or one day bar).
  void RebuildBarsFromQuote(CStockKey* key, int freq);
  // Today merged into the running period's bar.
  void MergeQuoteIntoBar(CStockKey* key, KBar& bar) const;
  // The date of the newest stored bar of the frequency; 0 without one.
  int NewestStoredDate(CStockKey* key, int freq) const;
  // Dates a quarter, half-year or year bar on its period end.
  void SetPeriodBarDate(CStockKey* key, int freq, KBar& bar) const;
  // Copies n fetched bars to the end of the buffer.
  void PlaceAtEnd(const KBar* records, int n);
  // The quote's date: its end date, else its trading date; the missing number when neither is there.
  static int QuoteDate(const CStockKey* key);

  std::array<KBar, kSize> m_bars{};
  BOOL m_showExchangeDays = FALSE;
};
