#pragma once
// A small option chain for the strategy rule tests, put into the trading model's class tables and the quote
// library's store through their own interfaces: one class of given months and strikes, the target's and the
// reference futures' quotes. Everything it sets is cleared again when it goes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/trade/StockMgr2.h"
#include "trade/strategy/StrategyConstants.h"

namespace strategy_rule_test {

struct FixtureMonth {
  int year, month;
  std::string series;  // empty for a monthly contract
};

class StrategyRuleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    CStockMgr2::arrOption.Clear();
    CStockMgr2::arrFutures.Clear();
    StartStockMgr2();
  }
  void TearDown() override {
    StopStockMgr2();
    CStockMgr2::arrOption.Clear();
    CStockMgr2::arrFutures.Clear();
    CQuoteStore::Clear();
  }

  // An option class with calls and puts on every strike from low to high in each month.
  static CStrikeMonth* AddClass(const std::string& code, const std::string& target, const std::string& underlying,
                                const std::vector<FixtureMonth>& months, int low, int high, int step) {
    auto month = std::make_unique<CStrikeMonth>();
    month->m_strClassCode = code;
    month->m_strTargetID = target;
    month->m_strUnderlying = underlying;
    month->m_nMultiplier = 50;
    for (size_t m = 0; m < months.size(); ++m)
      for (int k = low; k <= high; k += step)
        for (int call : {1, 0}) AddOption(*month, code, months[m], static_cast<int>(m), k, call);
    return CStockMgr2::arrOption.Add(std::move(month));
  }
  static CSymbolInfoFutOpt* AddOption(CStrikeMonth& month, const std::string& code, const FixtureMonth& m, int index,
                                      int strike, int call) {
    auto o = std::make_unique<CSymbolInfoFutOpt>();
    o->m_strSymbolID = code + std::to_string(strike) + (call ? "C" : "P") + (index > 0 ? std::to_string(index + 1) : "") + ".TF";
    o->m_nYear = m.year;
    o->m_nMonth = m.month;
    o->m_strSeries = m.series;
    o->m_nCall = call;
    o->m_strStrike = std::to_string(strike);
    return month.AddContract(std::move(o));
  }
  static CStrikeMonth* AddFutures(const std::string& target, const std::vector<std::string>& ids,
                                  const std::vector<std::string>& series) {
    auto month = std::make_unique<CStrikeMonth>();
    month->m_strTargetID = target;
    month->m_nMultiplier = 50;
    for (size_t i = 0; i < ids.size(); ++i) {
      auto f = std::make_unique<CSymbolInfoFutOpt>();
      f->m_strSymbolID = ids[i];
      f->m_nSymbolType = kFutOptTypeFutures;
      f->m_strSeries = i < series.size() ? series[i] : "";
      month->AddContract(std::move(f));
    }
    return CStockMgr2::arrFutures.Add(std::move(month));
  }
  // A symbol the quote store knows, with a field set (value as the store keeps it, text as shown).
  static void Quote(const std::string& id, int field, int value, const std::string& text, int type = 6) {
    if (!CQuoteStore::IsKnown(id)) CQuoteStore::AddSymbol(SymbolRecord::Make(3, id, id, id, type), CStockAttr(id, 3, type));
    CQuoteStore::SetField(id, field, value, text);
  }
  static void Price(const std::string& id, double price) {
    Quote(id, kFieldLast, static_cast<int>(price * 100), std::to_string(price));
  }
};

}  // namespace strategy_rule_test
