#pragma once
// Report lines as the order-report service writes them, and a real trade-message subscription that carries
// them (the trade proxy's channel, fed as a message page's answer), for the fills views' tests.

#include <string>
#include <vector>

#include "ext/messaging/MsgSymbol.h"
#include "ext/trade/TradeMsgProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"

struct StockLine {
  int market = 1;
  int account = 1234567;
  std::string orderNo = "A0001";
  char kind = '2';
  char tradeKind = '0';
  char side = 'B';
  std::string symbol = "2330";
  int price = 58000;  // 2 implied decimals
  int quantity = 1000;
  int date = 20261218;
  int time = 93000;
  int serial = 1;
  std::string Text() const {
    std::string s = StrFormat("10%02d%07d", market, account) + orderNo.substr(0, 5);
    s += std::string{kind, tradeKind, side};
    std::string code = symbol;
    code.resize(6, ' ');
    s += code + StrFormat("%08d%08d", price, quantity) + std::string(14, ' ');
    s += StrFormat("%08d%06d%08d", date, time, serial);
    return s;
  }
};

struct FutureLine {
  char kind = '2';
  int market = 3;
  int account = 7654321;
  std::string orderNo = "F0001";
  char side = 'B';
  char condition = 'R';
  char effect = '0';
  std::string leg1 = "TXFA7";
  char side1 = 'B';
  std::string price1 = "0017000000";  // 3 implied decimals
  std::string leg2;                    // empty: one leg
  char side2 = ' ';
  std::string price2 = "          ";
  int quantity = 2;
  int date = 20261218;
  int time = 101500;
  int serial = 7;
  std::string Text() const {
    std::string s = StrFormat("11%c%02d%07d", kind, market, account) + orderNo.substr(0, 5);
    s += std::string{side, ' ', condition, effect};
    auto pad = [](std::string v) { v.resize(10, ' '); return v; };
    s += pad(leg1) + side1 + pad(price1) + pad(leg2) + side2 + pad(price2);
    s += StrFormat("%04d", quantity) + std::string(5, ' ') + StrFormat("%08d%06d%08d", date, time, serial);
    return s;
  }
};

// A subscription of one channel and account whose rows the test writes: Feed stores rows first.. (1-based) on
// the channel and takes first..first+count-1 into the symbol, as a notification would hand them over.
class ReportMessage {
 public:
  ReportMessage(const std::string& channel, const std::string& account)
      : channel_(channel), account_(account), symbol_(0, HVP_MARKET_STOCK, channel, account, account, 0) {
    registered_ = symbol_.Register();
  }
  ~ReportMessage() { symbol_.Unregister(); }
  bool Registered() const { return registered_ != FALSE; }

  int Feed(int first, const std::vector<std::string>& lines) {
    std::string xml = "<Result><Msgs Last='" + std::to_string(++stamp_) + "'>";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string row = lines[i];
      row.resize(HVM_RECORD_LENGTH, ' ');
      xml += "<Rec Key='" + account_ + "' Index='" + std::to_string(first + static_cast<int>(i)) + "' Data='" + row +
             "'/>";
    }
    xml += "</Msgs></Result>";
    if (!HVTestTakeMsgAnswer(channel_, xml, true)) return -1;
    return symbol_.UpdateData(first, static_cast<int>(lines.size()));
  }
  const CMsgSymbol* Symbol() const { return &symbol_; }

 private:
  std::string channel_, account_;
  CMsgSymbol symbol_;
  BOOL registered_ = FALSE;
  int stamp_ = 0;
};
