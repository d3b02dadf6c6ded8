#pragma once
// One order or fill report as the fills views draw it: decoded from a fixed-width report line of the
// order-report service ("10" stock lines, "11" futures and options lines) into display texts, with the key
// that tells a repeated report from a new one.

#include <cstddef>
#include <string>

#include "platform/core/WinTypes.h"

class CMatchReportShowItem {
 public:
  // The price value of a stock symbol the quote library does not know.
  static constexpr int kMissingPrice = static_cast<int>(0x80000000u);
  // The market kind of the listed and the over-the-counter stock lines.
  static constexpr int kMarketKindStock = 1;
  // The market kind of the futures and the options lines, and the market indexes that tell the two apart.
  static constexpr int kMarketKindFutOpt = 64;
  static constexpr int kMarketIndexFutures = 4;
  static constexpr int kMarketIndexOptions = 5;

  CMatchReportShowItem() = default;
  CMatchReportShowItem(const CMatchReportShowItem&) = default;
  CMatchReportShowItem(CMatchReportShowItem&&) noexcept = default;
  CMatchReportShowItem& operator=(const CMatchReportShowItem&) = default;
  CMatchReportShowItem& operator=(CMatchReportShowItem&&) noexcept = default;
  // Every field but the three order-state fields.
  bool operator==(const CMatchReportShowItem& other) const;

  // A "10" line of kinds '0' to '2'; FALSE when its market code is not accepted (the fields read before it
  // stay). The line is the record text, the index its row in the message, the channel the message's.
  BOOL ParseStockRecord(const std::string& line, int lineIndex, const std::string& channel);
  // A "10" line of kind '3': the stock fields, then the order state; FALSE when position 77 is neither '1'
  // nor '2'.
  BOOL ParseStockStateRecord(const std::string& line, int lineIndex, const std::string& channel);
  // One leg (0 or 1) of an "11" line.
  BOOL ParseFutureLeg(const std::string& line, int leg, int lineIndex, const std::string& channel);
  // A two-leg "11" line as one item (the marquee's form).
  BOOL ParseFutureSpread(const std::string& line, int lineIndex, const std::string& channel);
  void SetReportKind(char kind);

  int Date = 0;
  int Time = 0;
  int Account = 0;
  int MarketIndex = 0;
  int SideCode = 0;
  int RefPrice1 = 0;
  int RefPrice2 = 0;
  int Price = 0;
  bool IsSecondLeg = false;
  int LineIndex = 0;
  std::string Channel;
  std::string TimeText;
  std::string OrderNo;
  std::string AccountText;
  std::string MarketText;
  std::string SideText;
  std::string Symbol;
  std::string Name;
  std::string PriceText;
  std::string QuantityText;
  std::string Note;
  int MarketKind = 0;
  int Quantity = 0;
  int Serial = 0;
  int ReportKind = -1;
  // A futures or options line's order condition ('F', 'I' or 'R'; what it read), blank for a stock line.
  char OrderCondition = ' ';
  int StateFlag = 0;
  std::string StateCode;
  std::string StateText;

 private:
  // The steps both record types share once the symbol is known: reference prices and the display name.
  void FinishSymbol();
  // The order number, the account and the market, whose fields the stock and the futures lines place at their
  // own positions: FALSE (order and account read) when the market code is none the report accepts.
  BOOL ReadOrderAndMarket(const std::string& line, std::size_t orderPos, std::size_t accountPos,
                          std::size_t marketPos, bool futures, int* marketCode);
  // Where the item comes from: the line's row in its message, the channel, and the serial number the line
  // carries at serialPos; a note of an earlier line goes.
  void TakeSource(const std::string& line, int lineIndex, const std::string& channel, std::size_t serialPos);
};

// The duplicate key: channel, account, order number, symbol and serial for market kind 4; channel, account,
// order number, symbol, market kind and quantity otherwise.
std::string MakeMatchReportKey(const CMatchReportShowItem& item);
