#pragma once
// The data service's history: a symbol's bars of a frequency before today's trading date, its analysis series
// of a server data type, and the index of a date in its bars. The service answers from what it holds; the first
// request of a symbol and frequency (or series) fetches it from the market and announces its arrival with a
// type-10 (history) or type-9 (analysis data) notification, so the charts' reload paths run.
//
// Frequencies are the terminal's codes: 1 ticks (no history here), 2-7 and 17-22 minutes, 8-10 day, week and
// month, 11-13 their ex-rights-adjusted forms, 14-16 quarter, half-year and year, 24-29 the exchange's own bars
// of 8-10 and 14-16.

#include <string>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "platform/core/WinTypes.h"

// One history bar: prices in the symbol's unit, volume in the units of the day's ticks.
struct HQHistBar {
  int date = 0;         // YYYYMMDD
  int tradingDate = 0;  // YYYYMMDD
  int time = 0;         // HHMMSS: minute bars by their end (codes the service serves) or start; 0 for days
  int sequence = 0;     // the bar's index in the series
  double open = 0;
  double high = 0;
  double low = 0;
  double close = 0;
  double volume = 0;
};

// One analysis record: its date and one to four values.
struct HQTARecord {
  int date = 0;
  double value[4] = {};
};

// Whether a frequency has history at the service, and whether the service makes its bars itself (its own minute
// lengths 1, 5, 15, 30 and 60 and every day-based code); the library builds the other minute lengths from
// one-minute bars and stamps them with their start.
BOOL HQIsHistFreq(int frequency);
BOOL HQIsServerFreq(int frequency);
// Years of day history the market makes for a symbol asked for the first time (the demo five).
void HQSetHistoryYears(int years);
// The bars of the symbol and frequency before today's trading date, oldest first. FALSE for an unknown id or
// frequency, or while history reads are switched to fail.
BOOL HQGetHistBars(const std::string& id, int frequency, std::vector<HQHistBar>* bars);
// Whether the symbol has ex-rights-adjusted bars (a stock with an ex-rights day in its history).
BOOL HQIsAdjustDataAvailable(const std::string& id);
// Whether the service keeps a server data type for the symbol at a frequency (daily and longer only), and the
// values per record.
BOOL HQIsTASupported(const std::string& id, int type, int frequency, int* values);
// The records of a type before today (the text-keyed types by text), one per trading day with days missing;
// weekly and longer frequencies get each period's last record. FALSE when the type is not kept for the symbol
// and frequency, or while history reads fail.
BOOL HQGetTASeries(const std::string& id, int type, int frequency, const std::string& text,
                   std::vector<HQTARecord>* records, int* values);
// The day's value of a server data type, the instant value the keys read beside the records before today: the
// opening bid and ask (type 13, the text naming the market as for its records) once the symbol traded today.
// FALSE for another type, a symbol the type is not kept for, before the day's first trade, on a day the type
// leaves out, or while history reads fail.
BOOL HQGetTAInstant(const std::string& id, int type, const std::string& text, HQTARecord* record);
// The symbol's current trading date (YYYYMMDD), known before its first trade; 0 for an unknown id.
int HQGetTradingDate(const std::string& id);
// The index of the bar at a date and time in the history of a frequency (symbol handle of HQGetSymbol); -1 when
// no bar has them. The application id is the caller's and goes unused.
int HQGetDataIndexByDate(LPARAM symbol, int frequency, int date, int time, int appId);
