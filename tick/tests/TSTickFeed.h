#pragma once
// The trades and note ticks the time-and-sales list tests put into the quote store.
#include <string>

#include "ext/symbols/QuoteStore.h"
#include "tick/TickConstants.h"

// A trade at a second of the day: price, volume, cumulative volume, side, bid and ask.
inline void AddTrade(const std::string& id, int seconds, int price, int volume = 5) {
  QuoteFields tick;
  tick[kTSCodeTime].number = seconds;
  tick[kTSCodePrice].number = price;
  tick[kTSCodeBid].number = price - 50;
  tick[kTSCodeAsk].number = price;
  tick[kTSCodeVolume].number = volume;
  tick[kTSCodeQuantity].number = volume;
  tick[kTSCodeSide].number = 1;
  CQuoteStore::AddTick(id, kTickFreqTrade, tick);
}

// A note named name in front of main tick position (or a mark of it), at a second of the day.
inline void AddNote(const std::string& id, const std::string& name, int position, int seconds) {
  QuoteFields tick;
  tick[kTSFieldNoteName].number = 0;
  tick[kTSFieldNoteName].text = name;
  tick[kTSFieldNoteName].hasText = true;
  tick[kTSFieldNotePosition].number = position;
  tick[kTSCodeTime].number = seconds;
  CQuoteStore::AddTick(id, kTSFreqNotes, tick);
}
