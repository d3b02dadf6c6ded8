#pragma once
// One signal as the signal pane shows it everywhere: the triggering stock, its time, price, change and volumes,
// the caption of the source that raised it, and where it stands among the source's ticks.

#include <string>

#include "platform/core/WinTypes.h"

struct CSignalItem {
  std::string TimeText;
  std::string NameText;
  std::string SymbolKey;  // the stock that triggered the signal
  std::string PriceText;
  std::string ChangeText;
  std::string ChangeRatioText;
  std::string Tick51Text;
  std::string Tick52Text;
  std::string MessageText;  // the source's caption
  std::string SymbolID;     // the source
  int ChangeRatio = 0;
  int Direction = 0;
  int RefPrice = 0;
  int Price = 0;
  int Tick51 = -1;
  int Tick52 = -1;
  int Tick53 = 0;
  int Quote82 = 0;
  int LimitUp = 0;
  int LimitDown = 0;
  int SignalTime = 0;
  int SignalDate = 0;
  int SymbolType = 0;
  int TickIndex = -1;
  int MessageColor = 0;

  // Equal in everything but the message colour.
  bool operator==(const CSignalItem& o) const {
    return TimeText == o.TimeText && NameText == o.NameText && SymbolKey == o.SymbolKey && PriceText == o.PriceText &&
           ChangeText == o.ChangeText && ChangeRatioText == o.ChangeRatioText && Tick51Text == o.Tick51Text &&
           Tick52Text == o.Tick52Text && MessageText == o.MessageText && SymbolID == o.SymbolID &&
           ChangeRatio == o.ChangeRatio && Direction == o.Direction && RefPrice == o.RefPrice && Price == o.Price &&
           Tick51 == o.Tick51 && Tick52 == o.Tick52 && Tick53 == o.Tick53 && Quote82 == o.Quote82 &&
           LimitUp == o.LimitUp && LimitDown == o.LimitDown && SignalTime == o.SignalTime &&
           SignalDate == o.SignalDate && SymbolType == o.SymbolType && TickIndex == o.TickIndex;
  }
};

// One signal tick of a source as its kind array keeps it: texts cut to the lengths the tick record holds.
struct CSignalTickItem {
  static constexpr size_t kSignalTextChars = 22;
  static constexpr size_t kTriggerChars = 19;
  static constexpr size_t kPriceTextChars = 22;
  std::string SignalText;
  std::string TriggerSymbol;
  std::string PriceText;
  int SignalTime = 0;  // 0: not a valid tick
  int SignalDate = 0;
  int Price = 0;
  int Tick51 = 0;
  int Tick52 = 0;
  int RefPrice = 0;
  int Tick53 = 0;
  int TickIndex = 0;
  int Tick13 = 0;
  bool operator==(const CSignalTickItem&) const = default;
};
