#pragma once
// The base of the option strategy templates: the rule's own suggested pack, the three symbols it watches, the
// resolution of a contract series into option strike lists, and the market operations the strategy wizard asks
// of its rule. Templates are made by class name from the trade layout.

#include <string>
#include <vector>

#include "ext/trade/StrategyPack.h"
#include "platform/core/Object.h"
#include "trade/strategy/StrategyConstants.h"

class CStockKey;
class CStrategyPackVector;
class CSymbolInfoFutOpt;
class COptSymbolList;
class CWnd;

class CRuleBase : public CObject {
 public:
  DECLARE_DYNCREATE(CRuleBase, CObject)
  CRuleBase() = default;
  CRuleBase(const CRuleBase&) = delete;
  CRuleBase& operator=(const CRuleBase&) = delete;
  // Gives back the pool reference of each watched symbol.
  ~CRuleBase() override;

  virtual int UsesStrikeGap() { return 0; }
  virtual int BuildPack(int series);
  virtual int EnumPacks(int gap, CStrategyPackVector* out, int series);
  virtual int RunSetup(CWnd* parent, CWnd* frame, int selection);

  void SetSymbols(const std::string& target, const std::string& nearRef, const std::string& nextRef);
  int RefreshQuotes();
  bool GetStrikeLists(int series, COptSymbolList** first, COptSymbolList** second = nullptr) const;
  CStockKey* GetReferenceKey(int series) const;
  double GetAtmStrike(int series) const;
  static double StepStrike(double strike, int steps);
  double GetUnderlyingPrice() const;
  int GetRemainDays(int series) const;
  int GetTimeClass(int series) const;
  int GetMinRemainDays() const { return kMinRemainDays; }
  int GetSuggestedVolView() const;
  static int GetWeekCode(const char* symbol);
  static bool FindWeeklyTargetID(std::string& out);
  static int FindSeriesIndex(int series, const std::vector<CSymbolInfoFutOpt*>& contracts);

  CStrategyPack m_pack;
  std::string m_strTarget;
  std::string m_strNearRef;
  std::string m_strNextRef;

 protected:
  // The target's pool key (null without one) and its current price U.
  CStockKey* TargetKey() const;
  double TargetPrice() const;
};
