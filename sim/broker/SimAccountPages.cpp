#include "sim/broker/SimAccountPages.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/core/StrFormat.h"
#include "sim/broker/SimContractTerms.h"
#include "sim/broker/SimXml.h"

namespace {
using namespace simxml;

constexpr double kFeeRate = 0.001425;
constexpr long kMinFee = 20;
constexpr double kTaxRate = 0.003;

// One fill of a securities account, in shares and dollars.
struct StockFill {
  std::string stock, side, time;
  long shares = 0;
  double price = 0;
};

std::vector<StockFill> FillsOf(const CSimStockBook& stocks, const SimForm& form) {
  std::vector<StockFill> out;
  for (const CSimStockBook::Order& o : stocks.Orders()) {
    if (!Mine(form, o.account)) continue;
    for (const CSimStockBook::Action& a : o.actions) {
      if (a.qmatched <= 0) continue;
      out.push_back({o.stock, o.side, a.time, static_cast<long>(a.qmatched) * CSimStockBook::Unit(o.kind), a.price});
    }
  }
  return out;
}

long Amount(const StockFill& f) { return std::lround(static_cast<double>(f.shares) * f.price); }


// The pay date of a trade date: two days later (yyyymmdd arithmetic on whole days).
std::string PayDate(const std::string& tdate) {
  const long d = std::atol(tdate.c_str());
  if (d <= 0) return tdate;
  std::tm t{};
  t.tm_year = static_cast<int>(d / 10000) - 1900;
  t.tm_mon = static_cast<int>(d / 100 % 100) - 1;
  t.tm_mday = static_cast<int>(d % 100) + 2;
  t.tm_hour = 12;
  std::mktime(&t);
  return StrFormat("%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

// The day's settlement of a securities account's fills: purchases and sales with their fees and the sell tax.
struct DaySettlement {
  long buy = 0, buyFee = 0, sell = 0, sellFee = 0, tax = 0;
  long BuyNet() const { return buy + buyFee; }
  long SellNet() const { return sell - sellFee - tax; }
  // What the account receives (above 0) or pays (below 0) on the pay date.
  long NetPay() const { return SellNet() - BuyNet(); }
};

DaySettlement SettlementOf(const std::vector<StockFill>& fills) {
  DaySettlement day;
  for (const StockFill& f : fills) {
    const long amount = Amount(f);
    if (Sign(f.side) > 0) {
      day.buy += amount;
      day.buyFee += CSimAccountPages::Fee(amount);
    } else {
      day.sell += amount;
      day.sellFee += CSimAccountPages::Fee(amount);
      day.tax += CSimAccountPages::Tax(amount);
    }
  }
  return day;
}

std::string Settlement(const CSimStockBook& stocks, const SimForm& form, const std::string& tdate) {
  const std::vector<StockFill> fills = FillsOf(stocks, form);
  if (fills.empty()) return "<Data></Data>";
  const DaySettlement d = SettlementOf(fills);
  return "<Data>" +
         Element("Row", {{"AID", simxml::RequestAccount(form)}, {"PayDate", PayDate(tdate)}, {"TDate", tdate}, {"BMoney", D(d.buy)},
                         {"BFee", D(d.buyFee)}, {"BNet", D(d.BuyNet())}, {"SMoney", D(d.sell)},
                         {"SFee", D(d.sellFee)}, {"SNet", D(d.SellNet())}, {"Tax", D(d.tax)},
                         {"SumAmt", D(d.buy + d.sell)}, {"SumFee", D(d.buyFee + d.sellFee)}, {"NetPay", D(d.NetPay())}}) +
         "</Data>";
}

std::string UnrealisedGains(const CSimStockBook& stocks, const SimForm& form) {
  struct Held {
    long shares = 0, cost = 0;
    double lastFill = 0;
  };
  std::map<std::string, Held> held;
  // The day before's holdings, then the day's fills.
  for (const CSimStockBook::Holding& h : stocks.OpeningHoldings()) {
    if (!Mine(form, h.account)) continue;
    held[h.stock].shares += h.shares;
    held[h.stock].cost += h.cost;
  }
  for (const StockFill& f : FillsOf(stocks, form)) {
    Held& h = held[f.stock];
    const long amount = Amount(f);
    if (Sign(f.side) > 0) {
      h.shares += f.shares;
      h.cost += amount + CSimAccountPages::Fee(amount);
    } else if (h.shares > 0) {
      // A sale takes its share of the cost away.
      const long sold = std::min(h.shares, f.shares);
      h.cost -= h.cost * sold / h.shares;
      h.shares -= sold;
    }
    h.lastFill = f.price;
  }
  const CSimQuoteBoard* board = stocks.QuoteBoard();
  std::string rows;
  for (const auto& [stock, h] : held) {
    if (h.shares <= 0) continue;
    // The market's price now against its reference (the previous close); without the market's word, the last fill.
    const SimBrokerQuote* quote = board != nullptr ? board->Find(stock) : nullptr;
    const double price = quote != nullptr && quote->last > 0 ? quote->last : h.lastFill;
    const double reference = quote != nullptr && quote->reference > 0 ? quote->reference : price;
    const long value = std::lround(static_cast<double>(h.shares) * price);
    const long net = value - CSimAccountPages::Fee(value) - CSimAccountPages::Tax(value);
    const long gain = net - h.cost;
    const double rate = h.cost != 0 ? 100.0 * static_cast<double>(gain) / static_cast<double>(h.cost) : 0.0;
    const double even = static_cast<double>(h.cost) / static_cast<double>(h.shares) / (1 - kFeeRate - kTaxRate);
    rows += Element("Row", {{"StockID", stock}, {"StockName", stocks.NameOf(stock)}, {"OT", "0"}, {"Market", "H"},
                            {"Qty", D(h.shares)}, {"MPrice", P(price)}, {"CostSum", D(h.cost)},
                            {"RefPrice", P(reference)}, {"RefAMT", D(value)}, {"pricerange", P(price - reference)},
                            {"UnNet", D(net)}, {"UnGains", D(gain)}, {"UnRatePer", P(rate)},
                            {"EvnPrice", P(even)}});
  }
  return "<Data>" + rows + "</Data>";
}

// What the day's trades moved the cash by (sales in less purchases out, fees and tax included).
long CashMoved(const std::vector<StockFill>& fills) {
  long moved = 0;
  for (const StockFill& f : fills) {
    const long amount = Amount(f);
    moved += Sign(f.side) > 0 ? -(amount + CSimAccountPages::Fee(amount))
                              : amount - CSimAccountPages::Fee(amount) - CSimAccountPages::Tax(amount);
  }
  return moved;
}

// The account's cash at the start of the day: what the day before left it, else the demo's opening cash.
long OpeningCashOf(const CSimStockBook& stocks, const SimForm& form) {
  return stocks.OpeningCash(Get(form, "u0"), CSimAccountPages::kOpeningCash);
}

std::string BankBalance(const CSimStockBook& stocks, const SimForm& form) {
  const long opening = OpeningCashOf(stocks, form);
  const long available = opening + CashMoved(FillsOf(stocks, form));
  return "<Data>" +
         Element("Row", {{"bacno", CSimAccountPages::kBankAccount}, {"lockamt", "0"}, {"abmoney", D(available)},
                         {"Currency", "NTD"}, {"tsmoney", D(available)}, {"nbmoney", "0"},
                         {"rbmoney", D(opening)}}) +
         "</Data>";
}

// p1 and p2 bound the trade dates (yyyymmdd; 0 or missing: no bound).
std::string Ledger(const CSimStockBook& stocks, const SimForm& form, const std::string& tdate) {
  const long from = std::atol(Get(form, "p1").c_str());
  const long to = std::atol(Get(form, "p2").c_str());
  const long day = std::atol(tdate.c_str());
  if ((from > 0 && day < from) || (to > 0 && day > to)) return "<Data></Data>";
  long balance = OpeningCashOf(stocks, form);
  std::string rows;
  for (const StockFill& f : FillsOf(stocks, form)) {
    const long amount = Amount(f);
    const bool buy = Sign(f.side) > 0;
    const long moved = buy ? amount + CSimAccountPages::Fee(amount)
                           : amount - CSimAccountPages::Fee(amount) - CSimAccountPages::Tax(amount);
    balance += buy ? -moved : moved;
    rows += Element("Row", {{"tradetime", f.time.substr(0, 15)}, {"memo", (buy ? "買進 " : "賣出 ") + f.stock},
                            {"oamt", D(buy ? moved : 0)}, {"iamt", D(buy ? 0 : moved)}, {"leftamt", D(balance)},
                            {"cur", "NTD"}});
  }
  return "<Data>" + rows + "</Data>";
}

// The notices of a securities account after its login: the payment of the day's trades on their pay date (group
// Type 0, none without fills) and the bank balance (Type 2).
std::string LoginInfo(const CSimStockBook& stocks, const SimForm& form, const std::string& tdate) {
  const std::vector<StockFill> fills = FillsOf(stocks, form);
  std::string payments;
  if (!fills.empty())
    payments = Element("Row", {{"PayDate", PayDate(tdate)}, {"NetPay", D(SettlementOf(fills).NetPay())}});
  const long available = OpeningCashOf(stocks, form) + CashMoved(fills);
  return "<Data Type=\"0\">" + payments + "</Data><Data Type=\"2\">" + Element("Row", {{"bamt", D(available)}}) +
         "</Data>";
}

std::string Equity(const CSimFutureBook& futures, const SimForm& form) {
  const CSimAccountPages::EquityFigures e = CSimAccountPages::EquityOf(futures, form);
  const auto row = [](const char* title, long value) {
    return std::string("<tr><th>") + title + "</th><td>" + D(value) + "</td></tr>";
  };
  const std::string table = "<table class='equity'>" + row("權益數", e.equity) + row("期貨未平倉損益", e.floating) +
                            row("選擇權市值", e.optionValue) + row("權益總值", e.equity + e.optionValue) +
                            row("原始保證金", e.margin) + row("可動用保證金", e.equity - e.margin) +
                            row("未平倉口數", e.contracts) + "</table>";
  return "<Data><![CDATA[" + table + "]]></Data>";
}

}  // namespace

CSimAccountPages::EquityFigures CSimAccountPages::EquityOf(const CSimFutureBook& futures, const SimForm& form) {
  double cash = static_cast<double>(futures.OpeningCash(Get(form, "u0"), kOpeningCash));
  for (const CSimFutureBook::Order& o : futures.Orders()) {
    if (!Mine(form, o.account)) continue;
    const SimContractTerms& terms = SimContractTermsOf(o.comm);
    for (const CSimFutureBook::Fill& f : o.fills) {
      if (f.qty <= 0) continue;
      cash -= static_cast<double>(kSimFuturesFee * f.qty);
      // An option's buyer pays its premium, its writer receives it.
      if (terms.option) cash -= Sign(o.side) * f.price * f.qty * terms.pointValue;
    }
  }
  EquityFigures e;
  double floating = 0, optionValue = 0, margin = 0;
  for (const CSimFutureBook::Position& p : futures.Positions(true)) {
    if (!Mine(form, p.account)) continue;
    const SimContractTerms& terms = SimContractTermsOf(p.comm);
    if (!terms.option) cash += p.realised * terms.pointValue;
    if (p.net == 0) continue;
    const double contracts = static_cast<double>(std::llabs(p.net));
    const double mark = futures.LastPrice(p.comm, p.cost / contracts);
    e.contracts += static_cast<long>(std::llabs(p.net));
    if (terms.option) {
      optionValue += mark * static_cast<double>(p.net) * terms.pointValue;
      if (p.net < 0) margin += contracts * (mark * terms.pointValue + static_cast<double>(terms.margin));
    } else {
      floating += (mark * contracts - p.cost) * (p.net > 0 ? 1 : -1) * terms.pointValue;
      margin += contracts * static_cast<double>(terms.margin);
    }
  }
  e.cash = std::lround(cash);
  e.floating = std::lround(floating);
  e.equity = e.cash + e.floating;
  e.optionValue = std::lround(optionValue);
  e.margin = std::lround(margin);
  return e;
}

long CSimAccountPages::CashAtClose(const CSimStockBook& stocks, const std::string& account) {
  const SimForm form = {{"u0", account}};
  return OpeningCashOf(stocks, form) + CashMoved(FillsOf(stocks, form));
}

long CSimAccountPages::Fee(long amount) {
  if (amount <= 0) return 0;
  return std::max(kMinFee, static_cast<long>(std::floor(static_cast<double>(amount) * kFeeRate)));
}

long CSimAccountPages::Tax(long amount) {
  return amount <= 0 ? 0 : static_cast<long>(std::floor(static_cast<double>(amount) * kTaxRate));
}

bool CSimAccountPages::Answer(const std::string& page, const SimForm& form, const CSimStockBook& stocks,
                              const CSimFutureBook& futures, const std::string& tdate, std::string& inner) {
  if (page == "eTransMoney.aspx") inner = Settlement(stocks, form, tdate);
  else if (page == "eUnGains.aspx") inner = UnrealisedGains(stocks, form);
  else if (page == "ePPower.aspx") inner = BankBalance(stocks, form);
  else if (page == "eLedger.aspx") inner = Ledger(stocks, form, tdate);
  else if (page == "efEquity.aspx") inner = Equity(futures, form);
  else if (page == "eLoginInfo.aspx") inner = LoginInfo(stocks, form, tdate);
  else return false;
  return true;
}
