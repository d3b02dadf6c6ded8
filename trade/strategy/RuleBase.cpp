/*
 * Answers the questions the templates and the wizard ask about the market for one set of three
 * watched symbols. SetSymbols takes a pool reference for each symbol, the price and expiry methods
 * read the pooled keys, and the destructor gives the references back. A series number is resolved
 * in two separate ways: GetStrikeLists maps it to option lists under m_strTarget or the weekly
 * classes, and GetReferenceKey maps it to a reference symbol. Missing data comes back as a marker
 * value, null or false, which callers have to test.
 */
#include "trade/strategy/RuleBase.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "config/ValueTests.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPackVector.h"

namespace {

// A list counts only when it exists and holds an option.
bool Usable(const COptSymbolList* list) { return list != nullptr && list->GetCount() > 0; }

// A weekly class shares one underlying with the monthly ones, so it is told apart by having
// neither of the two monthly class codes.
bool IsWeeklyClass(const CStrikeMonth& month) {
  return month.m_strUnderlying == kWeeklyUnderlying && month.m_strClassCode != kMonthlyClassCode &&
         month.m_strClassCode != kMonthlyNightClassCode;
}

// A quote field of a key as its integer value and its text.
int FieldOf(const CStockKey* key, int field, std::string& text) {
  // The integer serves the validity and limit comparisons, while the text carries the price that
  // atof reads.
  text.clear();
  key->GetFieldString(field, text, 0);
  return key->GetField(field);
}

bool Present(const CStockKey* key, int value) {
  return IsValidFieldValue(value, key->GetAttr().GetSymbolType(), key->GetAttr().GetSubType()) != FALSE;
}

}  // namespace

// This mirrors the adds in SetSymbols: empty symbols took no reference, and a symbol held in two
// members is released twice because it was added twice.
CRuleBase::~CRuleBase() {
  if (CStockMgr2* mgr = StockMgr())
    for (const std::string* symbol : {&m_strTarget, &m_strNearRef, &m_strNextRef})
      if (!symbol->empty()) mgr->DelPoolStockKey(*symbol);
  m_pack.Clear();
}

// The base knows no strategy, so these three defaults report 0; CRuleTemplate overrides the first
// two.
int CRuleBase::BuildPack(int) { return 0; }

int CRuleBase::EnumPacks(int, CStrategyPackVector*, int) { return 0; }

int CRuleBase::RunSetup(CWnd*, CWnd*, int) { return 0; }

// The old references are released before the members are overwritten, since the members are the
// sole record of what was added.
void CRuleBase::SetSymbols(const std::string& target, const std::string& nearRef, const std::string& nextRef) {
  CStockMgr2* mgr = StockMgr();
  if (mgr != nullptr)
    for (const std::string* symbol : {&m_strTarget, &m_strNearRef, &m_strNextRef})
      if (!symbol->empty()) mgr->DelPoolStockKey(*symbol);
  m_strTarget = target;
  m_strNearRef = nearRef;
  m_strNextRef = nextRef;
  if (mgr != nullptr)
    for (const std::string* symbol : {&m_strTarget, &m_strNearRef, &m_strNextRef})
      if (!symbol->empty()) mgr->AddPoolStockKey(*symbol, 0);
}

// The loop stops at the first symbol that is empty or has no key. With a target but no near
// reference, the target is updated and the result is still 0.
int CRuleBase::RefreshQuotes() {
  CStockMgr2* mgr = StockMgr();
  for (const std::string* symbol : {&m_strTarget, &m_strNearRef, &m_strNextRef}) {
    if (mgr == nullptr || symbol->empty()) return 0;
    CStockKey* key = mgr->GetPoolStockKey(*symbol);
    if (key == nullptr) return 0;
    key->UpdateQuote();
  }
  return 1;
}

// Without second, the series gives one list. With it, the result is a near and far pair: months
// series and series + 1, or for weekly the weekly list and month 0. The outputs may have been
// written even when the result is false, so callers have to go by the return value.
bool CRuleBase::GetStrikeLists(int series, COptSymbolList** first, COptSymbolList** second) const {
  if (series < kSeriesNear || series > kSeriesWeekly || first == nullptr) return false;
  const CStrikeMonth* target = CStockMgr2::arrOption.LookupFromTargetID(m_strTarget);
  auto month = [target](int index) { return target == nullptr ? nullptr : target->GetMonthList(index); };
  if (second == nullptr) {
    if (series == kSeriesWeekly) {
      // The weekly walk: the classes in order, stopping after week 1 unless week 2 follows it.
      const CStrikeMonth* best = nullptr;
      int previous = 0;
      for (int i = 0; i < CStockMgr2::arrOption.GetCount(); ++i) {
        const CStrikeMonth* weekly = CStockMgr2::arrOption.GetAt(i);
        if (!IsWeeklyClass(*weekly)) continue;
        std::string symbol;
        for (const COptSymbolList* list : weekly->StrikeLists()) {
          for (const CSymbolInfoFutOpt* option : list->Items())
            if (!option->m_strSymbolID.empty()) {
              symbol = option->m_strSymbolID;
              break;
            }
          if (!symbol.empty()) break;
        }
        const int code = GetWeekCode(symbol.c_str());
        // Week codes 1, 2, 4 in order end on the class with 4, while 1, 4 stops at the class with
        // 1.
        if (previous == 1 && code != 2) break;
        previous = code;
        best = weekly;
      }
      *first = best == nullptr ? nullptr : best->GetMonthList(0);
      return Usable(*first);
    }
    *first = month(series);
    return Usable(*first);
  }
  if (series == kSeriesWeekly) {
    std::string id;
    const CStrikeMonth* weekly = FindWeeklyTargetID(id) ? CStockMgr2::arrOption.LookupFromTargetID(id) : nullptr;
    *first = weekly == nullptr ? nullptr : weekly->GetMonthList(0);
    *second = month(0);
    // The far side of a weekly pair needs to exist but may be empty, whereas a monthly pair needs
    // options on both sides.
    return Usable(*first) && *second != nullptr;
  }
  *first = month(series);
  *second = month(series + 1);
  return Usable(*first) && Usable(*second);
}

CStockKey* CRuleBase::GetReferenceKey(int series) const {
  CStockMgr2* mgr = StockMgr();
  if (mgr == nullptr) return nullptr;
  // There is no reference symbol for the weekly series, so it shares the near one.
  if (series == kSeriesNear || series == kSeriesWeekly) return mgr->GetPoolStockKey(m_strNearRef);
  if (series == kSeriesNext) return mgr->GetPoolStockKey(m_strNextRef);
  return nullptr;
}

double CRuleBase::GetAtmStrike(int series) const {
  const CStockKey* key = GetReferenceKey(series);
  if (key == nullptr) return kMissingPrice;
  std::string bidText, askText, unused;
  const int bid = FieldOf(key, kFieldBookBidPrice, bidText);
  const int ask = FieldOf(key, kFieldBookAskPrice, askText);
  double mid = kMissingPrice;
  // A bid of 100 and an ask of 102 give 101. With one side missing, the other counts only when it
  // sits at its limit: the bid at limit up or the ask at limit down.
  if (Present(key, bid) && Present(key, ask))
    mid = (std::atof(bidText.c_str()) + std::atof(askText.c_str())) * 0.5;
  else if (Present(key, bid) && bid == key->GetField(kFieldLimitUp))
    mid = std::atof(bidText.c_str());
  else if (Present(key, ask) && ask == key->GetField(kFieldLimitDown))
    mid = std::atof(askText.c_str());
  else
    return kMissingPrice;
  COptSymbolList* list = nullptr;
  if (!GetStrikeLists(series, &list)) return kMissingPrice;
  double best = std::numeric_limits<double>::max();
  double strike = kMissingPrice;
  for (const CSymbolInfoFutOpt* option : list->Items()) {
    const double k = std::atof(option->m_strStrike.c_str());
    // The strict comparison keeps the earlier strike on a tie: for 17850 between 17800 and 17900,
    // the one listed first wins.
    if (std::fabs(mid - k) < best) {
      best = std::fabs(mid - k);
      strike = k;
    }
  }
  return strike;
}

double CRuleBase::StepStrike(double strike, int steps) {
  for (int i = 0; i < std::abs(steps); ++i) {
    // The step is chosen anew from the strike reached so far, so a walk across a ladder boundary
    // changes its step on the way. A strike equal to kLadderLow takes the middle step in both
    // directions.
    const double step = strike < kLadderLow ? kLadderStepLow : strike < kLadderHigh ? kLadderStepMid : kLadderStepHigh;
    strike += steps > 0 ? step : -step;
  }
  return strike;
}

double CRuleBase::GetUnderlyingPrice() const {
  const CStockKey* key = TargetKey();
  if (key == nullptr) return kMissingPrice;
  std::string text;
  const int last = FieldOf(key, kFieldLast, text);
  return Present(key, last) ? std::atof(text.c_str()) : kMissingPrice;
}

int CRuleBase::GetRemainDays(int series) const {
  const CStockKey* key = GetReferenceKey(series);
  if (key == nullptr) return kMissingDays;
  const int days = key->GetField(kFieldDaysToExpiry);
  // Negative counts are folded into the marker, so GetTimeClass has one value to test.
  return days == kMissingDays || days < 0 ? kMissingDays : days;
}

int CRuleBase::GetTimeClass(int series) const {
  const int days = GetRemainDays(series);
  if (days == kMissingDays) return kTimeClassNone;
  // The larger threshold goes first, because a far count would pass the middle test as well.
  if (days >= kTimeClassFarFrom) return kTimeClassFar;
  if (days >= kTimeClassMidFrom) return kTimeClassMid;
  return kTimeClassNear;
}

int CRuleBase::GetSuggestedVolView() const {
  // The quote library keeps its information tables for every key alike.
  const CInfoArray table = CStockKey().GetInfoArray(kRuleInfoVolView);
  // The answer sits in the third column of the first row, so a shorter row means there is no
  // suggestion.
  if (table.empty() || table[0].size() <= 2) return kVolViewNone;
  return std::atoi(table[0][2].c_str()) != 0 ? 1 : 0;
}

int CRuleBase::GetWeekCode(const char* symbol) {
  HQExtAttr* records = nullptr;
  int count = 0;
  int code = kNoWeekCode;
  if (symbol != nullptr && HQGetExtendAttr(symbol, kRuleExtAttrWeek, &records, &count) && records != nullptr &&
      count == 1) {
    std::map<std::string, std::string> values;
    CStockKey::ParseExtAttr(records[0].text, values);
    // V5 has to be present but is not read; the code comes from V6, so a V6 of "2" gives 2.
    if (values.count("V5") != 0 && values.count("V6") != 0) code = std::atoi(values["V6"].c_str());
  }
  // The caller of HQGetExtendAttr frees the records, and this line is reached on each path, with
  // null being harmless to delete.
  delete[] records;
  return code;
}

// The walk does not stop at a match, so the last weekly class wins; out is left alone when there
// is none.
bool CRuleBase::FindWeeklyTargetID(std::string& out) {
  bool found = false;
  for (int i = 0; i < CStockMgr2::arrOption.GetCount(); ++i)
    if (IsWeeklyClass(*CStockMgr2::arrOption.GetAt(i))) {
      out = CStockMgr2::arrOption.GetAt(i)->m_strTargetID;
      found = true;
    }
  return found;
}

// With one tagged contract followed by two untagged ones, weekly gives 0, near gives 1 and next
// gives 2. No match gives 0 too, so an empty vector has to be ruled out by the caller.
int CRuleBase::FindSeriesIndex(int series, const std::vector<CSymbolInfoFutOpt*>& contracts) {
  int monthly = 0;
  for (int i = 0; i < static_cast<int>(contracts.size()); ++i) {
    const bool tagged = !contracts[static_cast<size_t>(i)]->m_strSeries.empty();
    if (series == kSeriesWeekly && tagged) return i;
    if (series == kSeriesNear && !tagged) return i;
    if (series == kSeriesNext && !tagged && ++monthly == 2) return i;
  }
  return 0;
}

CStockKey* CRuleBase::TargetKey() const {
  CStockMgr2* mgr = StockMgr();
  return mgr == nullptr || m_strTarget.empty() ? nullptr : mgr->GetPoolStockKey(m_strTarget);
}

double CRuleBase::TargetPrice() const {
  CStockMgr2* mgr = StockMgr();
  // Without a manager the price is 0, the value BuildPack refuses for recipes that need a price.
  return mgr == nullptr ? 0.0 : mgr->GetPriceNow(m_strTarget);
}
