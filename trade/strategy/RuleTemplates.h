#pragma once
// The option strategy templates: one class per button of the strategy pages, each fixing which options make up
// its combination and whether each is bought or sold. They share one build and one enumeration recipe
// (CRuleTemplate) and differ only in the legs they choose, so they stand together here rather than in
// thirty-three files of two functions each.

#include <functional>
#include <utility>
#include <vector>

#include "trade/strategy/RuleBase.h"

class CStrikeMonth;

// What a template chooses from: the one list of a series (one), or the near and far list of a two-month series.
struct RuleLists {
  COptSymbolList* one = nullptr;
  COptSymbolList* nearList = nullptr;
  COptSymbolList* farList = nullptr;
  CSymbolInfoFutOpt* futures = nullptr;  // the futures leg of the futures templates
};
using RuleLeg = std::pair<CSymbolInfoFutOpt*, int>;
using RuleLegs = std::vector<RuleLeg>;

// How one template chooses: how many lists, whether it uses a strike gap, its leg count, its suggested legs
// (appended to the pack as found; FALSE when a step fails outright) and its candidates (each reported complete).
struct RuleRecipe {
  int lists = 1;  // 1 one list, 2 two months
  bool futures = false;
  int gap = 0;
  int legs = 0;
  bool needsPrice = false;  // fails at once when U is 0
  std::function<bool(const RuleLists&, double u, const CRuleBase&, CStrategyPack&)> build;
  std::function<void(const RuleLists&, int gap, const std::function<void(const RuleLegs&)>& emit)> enumerate;
};

class CRuleTemplate : public CRuleBase {
 public:
  explicit CRuleTemplate(const RuleRecipe& recipe) : m_recipe(recipe) {}
  int UsesStrikeGap() override { return m_recipe.gap; }
  int BuildPack(int series) override;
  int EnumPacks(int gap, CStrategyPackVector* out, int series) override;

 private:
  bool Resolve(int series, RuleLists& lists, bool forEnumeration) const;
  const RuleRecipe& m_recipe;
};

#define VK_STRATEGY_RULE(name)                                  \
  class name : public CRuleTemplate {                           \
   public:                                                      \
    DECLARE_DYNCREATE(name, CRuleBase)                          \
    name();                                                     \
  };

VK_STRATEGY_RULE(CRule00)
VK_STRATEGY_RULE(CRule01)
VK_STRATEGY_RULE(CRule02)
VK_STRATEGY_RULE(CRule03)
VK_STRATEGY_RULE(CRule04)
VK_STRATEGY_RULE(CRule05)
VK_STRATEGY_RULE(CRule06)
VK_STRATEGY_RULE(CRule07)
VK_STRATEGY_RULE(CRule08)
VK_STRATEGY_RULE(CRule09)
VK_STRATEGY_RULE(CRule010)
VK_STRATEGY_RULE(CRule10)
VK_STRATEGY_RULE(CRule11)
VK_STRATEGY_RULE(CRule12)
VK_STRATEGY_RULE(CRule13)
VK_STRATEGY_RULE(CRule14)
VK_STRATEGY_RULE(CRule15)
VK_STRATEGY_RULE(CRule16)
VK_STRATEGY_RULE(CRule17)
VK_STRATEGY_RULE(CRule18)
VK_STRATEGY_RULE(CRule19)
VK_STRATEGY_RULE(CRule110)
VK_STRATEGY_RULE(CRule20)
VK_STRATEGY_RULE(CRule21)
VK_STRATEGY_RULE(CRule22)
VK_STRATEGY_RULE(CRule23)
VK_STRATEGY_RULE(CRule24)
VK_STRATEGY_RULE(CRule25)
VK_STRATEGY_RULE(CRule26)
VK_STRATEGY_RULE(CRule27)
VK_STRATEGY_RULE(CRule30)
VK_STRATEGY_RULE(CRule31)
VK_STRATEGY_RULE(CRule32)

#undef VK_STRATEGY_RULE

// Registers every template's run-time class, so that a layout's ClassRule finds it by name.
void RegisterStrategyRuleClasses();
