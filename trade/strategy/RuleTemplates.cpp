/*
 * Holds each option strategy as a recipe of two functions and runs them for the rule classes. A
 * recipe's build picks the one suggested pack around the target price U, and its enumerate emits a
 * candidate for each starting option that has all its partners. CRuleTemplate::Resolve turns a
 * series into the lists a recipe reads, BuildPack runs build into m_pack, and EnumPacks runs
 * BuildPack first so that it can flag the candidate equal to m_pack. The constructors tie each
 * class to its recipe by RuleId, and the registration at the end makes the classes known to the
 * runtime class system.
 */
#include "trade/strategy/RuleTemplates.h"
#include "trade/strategy/WizardRules.h"

#include <limits>
#include <memory>

#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPackVector.h"

namespace {

using Opt = CSymbolInfoFutOpt*;
constexpr int B = kPackSideBuy;
constexpr int S = kPackSideSell;
// C and P are the values of the call parameter taken by Kind, Up, Down, Plus and Each.
constexpr bool C = true;
constexpr bool P = false;

double K(const CSymbolInfoFutOpt* o) { return CStockMgr2::Str2Dbl(o->m_strStrike); }
// The comparison with 0 turns m_nCall into a bool, so any nonzero value counts as a call.
bool Kind(const CSymbolInfoFutOpt* o, bool call) { return (o->m_nCall != 0) == call; }

// Up: from the head, the first of the kind above U; down: from the tail, the first at or below U. A test narrows
// the walk to options that have their partner.
Opt Up(const COptSymbolList* l, bool call, double u, const std::function<bool(Opt)>& has = nullptr) {
  for (Opt o : l->Items())
    if (Kind(o, call) && K(o) > u && (!has || has(o))) return o;
  return nullptr;
}
// Both walks take the first hit, which is the nearest strike only while the list runs from low to
// high. With strikes 100, 200, 300 and U at 200, Up gives 300 and Down gives 200, so a strike
// equal to U belongs to Down.
Opt Down(const COptSymbolList* l, bool call, double u, const std::function<bool(Opt)>& has = nullptr) {
  for (auto it = l->Items().rbegin(); it != l->Items().rend(); ++it)
    if (Kind(*it, call) && K(*it) <= u && (!has || has(*it))) return *it;
  return nullptr;
}
// The same strike of the other kind, in the same list and month.
Opt OtherKind(const COptSymbolList* l, const CSymbolInfoFutOpt* o) {
  return l->GetOptSymbolInfo(K(o), o->m_nYear, o->m_nMonth, o->m_nCall != 0 ? 0 : 1);
}
// The same strike and kind in the other month's list, by the strike's text.
Opt SameIn(const COptSymbolList* l, const CSymbolInfoFutOpt* o) { return l->GetOptSymbolInfo(o->m_strStrike, o->m_nCall); }
// The strike plus the gap: of the same month in a one-list template, in the other month's list otherwise.
Opt Plus(const COptSymbolList* l, const CSymbolInfoFutOpt* o, int gap, bool call) {
  // The lookup wants exactly the strike plus the gap and does not fall back to a neighbour. The
  // kind is passed separately, so a walk over puts can ask for a call.
  return l->GetOptSymbolInfo(K(o) + gap, o->m_nYear, o->m_nMonth, call ? 1 : 0);
}
Opt PlusOther(const COptSymbolList* l, const CSymbolInfoFutOpt* o, int gap, bool call) {
  return l->GetOptSymbolInfo(K(o) + gap, call ? 1 : 0);
}

void Add(CStrategyPack& pack, Opt o, int side) {
  // A leg that was not found is dropped quietly here; BuildPack notices it because the pack then
  // has fewer legs than the recipe states.
  if (o != nullptr) pack.AddLeg(o, side);
}

// Every option of the kind, from the head.
void Each(const COptSymbolList* l, bool call, const std::function<void(Opt)>& fn) {
  for (Opt o : l->Items())
    if (Kind(o, call)) fn(o);
}
// Emits the candidate when every leg was found.
void Emit(const std::function<void(const RuleLegs&)>& emit, const RuleLegs& legs) {
  // The enumerations pass their lookups in unchecked, so this test is what keeps null legs out of
  // the candidates.
  for (const RuleLeg& leg : legs)
    if (leg.first == nullptr) return;
  emit(legs);
}

// The nearest strike pair: the first option nearest U (strictly nearer wins) and the option after it.
bool NearestPair(const COptSymbolList* l, double u, Opt& call, Opt& put) {
  // With the order 100 call, 100 put, 200 call, 200 put and U at 160, index 2 wins and the pair is
  // the 200 strike; at 150 the tie stays with index 0, the 100 strike. The method relies on the
  // list keeping the call and put of a strike side by side.
  double best = std::numeric_limits<double>::max();
  int at = -1;
  for (int i = 0; i < l->GetCount(); ++i)
    if (std::fabs(u - K(l->GetAt(i))) < best) {
      best = std::fabs(u - K(l->GetAt(i)));
      at = i;
    }
  // An empty list leaves at at -1, and a nearest option in last place has no neighbour to pair
  // with.
  if (at < 0 || at + 1 >= l->GetCount()) return false;
  Opt a = l->GetAt(at), b = l->GetAt(at + 1);
  // Either kind may come first in the pair, so the first one's kind decides which output each
  // gets.
  call = a->m_nCall != 0 ? a : b;
  put = a->m_nCall != 0 ? b : a;
  return true;
}

using Build = std::function<bool(const RuleLists&, double, const CRuleBase&, CStrategyPack&)>;
using Enumerate = std::function<void(const RuleLists&, int, const std::function<void(const RuleLegs&)>&)>;

// legs is the exact count BuildPack demands. gap is 1 for the recipes whose enumeration reads its
// gap argument and 0 for the rest.
RuleRecipe One(int gap, int legs, Build build, Enumerate enumerate, bool needsPrice = false) {
  RuleRecipe r;
  r.lists = 1;
  r.gap = gap;
  r.legs = legs;
  r.needsPrice = needsPrice;
  r.build = std::move(build);
  r.enumerate = std::move(enumerate);
  return r;
}
RuleRecipe Two(int gap, int legs, Build build, Enumerate enumerate) {
  RuleRecipe r = One(gap, legs, std::move(build), std::move(enumerate));
  // A count of 2 makes Resolve fill nearList and farList and leave one unset, so these recipes
  // must not read l.one.
  r.lists = 2;
  return r;
}
RuleRecipe WithFutures(int legs, Build build, Enumerate enumerate) {
  RuleRecipe r = One(0, legs, std::move(build), std::move(enumerate));
  // The flag makes Resolve look up a futures contract in addition to the single option list.
  r.futures = true;
  return r;
}

// The values index the recipe vector, so a new id goes before kRuleCount and needs its own entry
// in Recipes.
enum RuleId {
  k00, k01, k02, k03, k04, k05, k06, k07, k08, k09, k010,
  k10, k11, k12, k13, k14, k15, k16, k17, k18, k19, k110,
  k20, k21, k22, k23, k24, k25, k26, k27, k30, k31, k32, kRuleCount
};

const std::vector<RuleRecipe>& Recipes() {
  // The vector is built on the first call and lives until the program ends, so the reference stays
  // valid for each constructor. The outer lambdas capture nothing and get their state as
  // arguments, which lets the rules share them.
  static const std::vector<RuleRecipe> recipes = [] {
    std::vector<RuleRecipe> r(kRuleCount);
    // ---- bullish ----
    r[k00] = One(0, 1, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      // A bought call at or below U. The trailing true of this recipe sets needsPrice, so a U of 0
      // is refused before the walk.
      Add(p, Down(l.one, C, u), B);
      return true;
    }, [](const RuleLists& l, int, const auto& emit) { Each(l.one, C, [&](Opt o) { Emit(emit, {{o, B}}); }); }, true);
    // A sold put at or below U: with strikes 200 and 300 and U at 250, the 200 put.
    r[k01] = One(0, 1, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Down(l.one, P, u), S);
      return true;
    }, [](const RuleLists& l, int, const auto& emit) { Each(l.one, P, [&](Opt o) { Emit(emit, {{o, S}}); }); });
    // A bull call spread. For U at 250 the build sells the 300 call and buys the 200 call; the
    // enumeration fixes the bought strike and looks for the sold one at the gap above it.
    r[k02] = One(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Up(l.one, C, u), S);
      Add(p, Down(l.one, C, u), B);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, C, [&](Opt o) { Emit(emit, {{Plus(l.one, o, g, C), S}, {o, B}}); });
    });
    // The same two strikes as the call spread above, made of puts: the lower one is bought and the
    // higher one sold.
    r[k03] = One(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Down(l.one, P, u), B);
      Add(p, Up(l.one, P, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, P, [&](Opt o) { Emit(emit, {{o, B}, {Plus(l.one, o, g, P), S}}); });
    });
    r[k04] = One(0, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      // The test makes the walk pass over calls with no put at their strike. If 200 lacks a put, U
      // at 250 settles on 100 for both legs instead of leaving the position half built.
      Opt c = Down(l.one, C, u, [&](Opt o) { return OtherKind(l.one, o) != nullptr; });
      if (c != nullptr) {
        Add(p, c, B);
        Add(p, OtherKind(l.one, c), S);
      }
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.one, C, [&](Opt o) { Emit(emit, {{o, B}, {OtherKind(l.one, o), S}}); });
    });
    r[k05] = One(1, 3, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Opt up = Up(l.one, C, u);
      Add(p, up, B);
      // The higher call is added a second time because the strategy holds two of it against one
      // sold; the recipe counts them as two of its three legs.
      Add(p, up, B);
      Add(p, Down(l.one, C, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, C, [&](Opt o) {
        Opt up = Plus(l.one, o, g, C);
        Emit(emit, {{up, B}, {up, B}, {o, S}});
      });
    });
    // A diagonal: the far month's lower call is bought and the near month's higher one sold. The
    // enumeration walks the far list, so a far 200 with a gap of 100 needs a near 300.
    r[k06] = Two(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Down(l.farList, C, u), B);
      Add(p, Up(l.nearList, C, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.farList, C, [&](Opt o) { Emit(emit, {{o, B}, {PlusOther(l.nearList, o, g, C), S}}); });
    });
    // The diagonal the other way round: the near call is the lower strike, so the enumeration
    // starts from the near list and adds the gap in the far one.
    r[k07] = Two(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Up(l.farList, C, u), B);
      Add(p, Down(l.nearList, C, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.nearList, C, [&](Opt o) { Emit(emit, {{o, S}, {PlusOther(l.farList, o, g, C), B}}); });
    });
    // This is the two-to-one call position spread over two months: two higher calls of the far
    // month against one lower call of the near month.
    r[k08] = Two(1, 3, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Opt up = Up(l.farList, C, u);
      Add(p, up, B);
      Add(p, up, B);
      Add(p, Down(l.nearList, C, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.nearList, C, [&](Opt o) {
        Opt up = PlusOther(l.farList, o, g, C);
        Emit(emit, {{up, B}, {up, B}, {o, S}});
      });
    });
    r[k09] = Two(0, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      // A calendar spread needs one strike listed in both months, so far calls without a near
      // partner are passed over. SameIn compares the strike's text, so both lists have to write it
      // alike.
      Opt far = Up(l.farList, C, u, [&](Opt o) { return SameIn(l.nearList, o) != nullptr; });
      if (far != nullptr) {
        Add(p, far, B);
        Add(p, SameIn(l.nearList, far), S);
      }
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.farList, C, [&](Opt o) { Emit(emit, {{o, B}, {SameIn(l.nearList, o), S}}); });
    });
    r[k010] = WithFutures(2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      // A covered call: the futures contract is bought against the sold call. Resolve fills
      // l.futures for recipes made by WithFutures and fails when there is no contract.
      Add(p, l.futures, B);
      Add(p, Up(l.one, C, u), S);
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.one, C, [&](Opt o) { Emit(emit, {{l.futures, B}, {o, S}}); });
    });
    // ---- bearish ----
    r[k10] = One(0, 1, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      // A bought put above U. Without the needsPrice flag at the end of this recipe, a U of 0
      // would make Up return the first put of the list.
      Add(p, Up(l.one, P, u), B);
      return true;
    }, [](const RuleLists& l, int, const auto& emit) { Each(l.one, P, [&](Opt o) { Emit(emit, {{o, B}}); }); }, true);
    r[k11] = One(0, 1, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Up(l.one, C, u), S);
      return true;
    }, [](const RuleLists& l, int, const auto& emit) { Each(l.one, C, [&](Opt o) { Emit(emit, {{o, S}}); }); });
    // A bear put spread: for U at 250 the 300 put is bought and the 200 put sold, and the
    // enumeration starts from the sold one.
    r[k12] = One(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Up(l.one, P, u), B);
      Add(p, Down(l.one, P, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, P, [&](Opt o) { Emit(emit, {{Plus(l.one, o, g, P), B}, {o, S}}); });
    });
    // A bear call spread, which takes the strikes of the bull call spread with the two sides
    // exchanged.
    r[k13] = One(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Up(l.one, C, u), B);
      Add(p, Down(l.one, C, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, C, [&](Opt o) { Emit(emit, {{Plus(l.one, o, g, C), B}, {o, S}}); });
    });
    r[k14] = One(0, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      // The put above U is chosen first and the call follows from its strike, so the walk tests
      // for that call and moves higher when it is missing.
      Opt put = Up(l.one, P, u, [&](Opt o) { return OtherKind(l.one, o) != nullptr; });
      if (put != nullptr) {
        Add(p, OtherKind(l.one, put), S);
        Add(p, put, B);
      }
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.one, P, [&](Opt o) { Emit(emit, {{OtherKind(l.one, o), S}, {o, B}}); });
    });
    // The mirror of the two-to-one call position: two puts at or below U are bought against one
    // sold put above it. In the enumeration the gap leads from the doubled strike up to the single
    // one.
    r[k15] = One(1, 3, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Opt down = Down(l.one, P, u);
      Add(p, down, B);
      Add(p, down, B);
      Add(p, Up(l.one, P, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, P, [&](Opt o) { Emit(emit, {{o, B}, {o, B}, {Plus(l.one, o, g, P), S}}); });
    });
    // The far put is the higher strike here, so the walk starts from the near put that is sold and
    // adds the gap in the far list.
    r[k16] = Two(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Up(l.farList, P, u), B);
      Add(p, Down(l.nearList, P, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.nearList, P, [&](Opt o) { Emit(emit, {{PlusOther(l.farList, o, g, P), B}, {o, S}}); });
    });
    // Here the bought far put is the lower strike, so the walk runs over the far list and the gap
    // leads to the near put that is sold.
    r[k17] = Two(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Down(l.farList, P, u), B);
      Add(p, Up(l.nearList, P, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.farList, P, [&](Opt o) { Emit(emit, {{o, B}, {PlusOther(l.nearList, o, g, P), S}}); });
    });
    // Two far puts at or below U are bought against one near put above it; both additions use the
    // same option, so a missing one leaves the pack two legs short.
    r[k18] = Two(1, 3, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Opt down = Down(l.farList, P, u);
      Add(p, down, B);
      Add(p, down, B);
      Add(p, Up(l.nearList, P, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.farList, P, [&](Opt o) { Emit(emit, {{o, B}, {o, B}, {PlusOther(l.nearList, o, g, P), S}}); });
    });
    r[k19] = Two(0, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      // A put calendar at or below U; a far strike missing from the near list sends the walk on to
      // the next lower one.
      Opt far = Down(l.farList, P, u, [&](Opt o) { return SameIn(l.nearList, o) != nullptr; });
      if (far != nullptr) {
        Add(p, far, B);
        Add(p, SameIn(l.nearList, far), S);
      }
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.farList, P, [&](Opt o) { Emit(emit, {{o, B}, {SameIn(l.nearList, o), S}}); });
    });
    r[k110] = WithFutures(2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      // Both legs are sold: the short futures contract is paired with a short put at or below U.
      Add(p, l.futures, S);
      Add(p, Down(l.one, P, u), S);
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.one, P, [&](Opt o) { Emit(emit, {{l.futures, S}, {o, S}}); });
    });
    // ---- range ----
    r[k20] = One(0, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Opt call = nullptr, put = nullptr;
      // A sold straddle. When no pair is found, false makes BuildPack report 0 with the pack still
      // empty.
      if (!NearestPair(l.one, u, call, put)) return false;
      Add(p, call, S);
      Add(p, put, S);
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.one, C, [&](Opt o) { Emit(emit, {{o, S}, {OtherKind(l.one, o), S}}); });
    });
    // A sold strangle: for U at 250 the 300 call and the 200 put. The enumeration starts from the
    // put and asks Plus for the call above it.
    r[k21] = One(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Up(l.one, C, u), S);
      Add(p, Down(l.one, P, u), S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, P, [&](Opt o) { Emit(emit, {{Plus(l.one, o, g, C), S}, {o, S}}); });
    });
    // A call calendar at or below U, with the sold near leg added before the bought far one, the
    // order its enumeration uses too.
    r[k22] = Two(0, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Opt far = Down(l.farList, C, u, [&](Opt o) { return SameIn(l.nearList, o) != nullptr; });
      if (far != nullptr) {
        Add(p, SameIn(l.nearList, far), S);
        Add(p, far, B);
      }
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.farList, C, [&](Opt o) { Emit(emit, {{SameIn(l.nearList, o), S}, {o, B}}); });
    });
    // The put version of the calendar, placed at the first shared strike above U.
    r[k23] = Two(0, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Opt far = Up(l.farList, P, u, [&](Opt o) { return SameIn(l.nearList, o) != nullptr; });
      if (far != nullptr) {
        Add(p, SameIn(l.nearList, far), S);
        Add(p, far, B);
      }
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.farList, P, [&](Opt o) { Emit(emit, {{SameIn(l.nearList, o), S}, {o, B}}); });
    });
    r[k24] = One(1, 4, [](const RuleLists& l, double u, const CRuleBase& rule, CStrategyPack& p) {
      Opt c0 = nullptr, p0 = nullptr;
      if (!NearestPair(l.one, u, c0, p0)) return false;
      const CStrikeMonth* month = CStockMgr2::arrOption.LookupFromTargetID(rule.m_strTarget);
      // The sold pair comes from l.one, but the bought legs are sought in the list for the same
      // expiry month under the rule's target, so that class must carry the month.
      const COptSymbolList* list = month == nullptr ? nullptr : month->GetStrikeListOnMonth(c0->m_nYear, c0->m_nMonth);
      if (list == nullptr) return false;
      Opt below = nullptr, above = nullptr;
      // With strikes 100, 200, 300 and U at 210, the 200 call and put are sold, and the 100 call
      // and 300 put are bought. Scanning calls from the tail and puts from the head finds the
      // nearest strike on each side.
      for (auto it = list->Items().rbegin(); it != list->Items().rend() && below == nullptr; ++it)
        if (Kind(*it, C) && K(*it) < K(c0)) below = *it;
      for (Opt o : list->Items())
        if (Kind(o, P) && K(o) > K(p0)) {
          above = o;
          break;
        }
      // All four options are known before the first Add, so a failed search leaves the pack empty.
      if (below == nullptr || above == nullptr) return false;
      Add(p, c0, S);
      Add(p, below, B);
      Add(p, p0, S);
      Add(p, above, B);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      const auto& items = l.one->Items();
      for (size_t i = 0; i + 1 < items.size(); ++i) {
        Opt c = items[i], put = items[i + 1];
        // Just neighbours that are a call and then a put with the same strike text form a centre;
        // other neighbours are skipped.
        if (!Kind(c, C) || !Kind(put, P) || c->m_strStrike != put->m_strStrike) continue;
        // The gap is a minimum distance here, not an exact one. For a centre of 300 and a gap of
        // 100, the lower leg is the 200 call or, if that is missing, the next call below it, and
        // the upper leg is the first put from 400 up.
        Opt below = Down(l.one, C, K(c) - g);
        Opt above = nullptr;
        for (Opt o : items)
          if (Kind(o, P) && K(o) >= K(put) + g) {
            above = o;
            break;
          }
        Emit(emit, {{c, S}, {below, B}, {put, S}, {above, B}});
      }
    });
    r[k25] = One(1, 4, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      const auto& items = l.one->Items();
      // The indexes mark the sold call (i1), the bought call below it (i0), the sold put (i2) and
      // the bought put above it (i3), with -1 for not found. For strikes 100 to 400 in steps of
      // 100 and U at 250, they land on the 200 and 100 calls and the 300 and 400 puts.
      int i1 = -1, i0 = -1, i2 = -1, i3 = -1;
      for (int i = static_cast<int>(items.size()) - 1; i >= 0 && i1 < 0; --i)
        if (Kind(items[static_cast<size_t>(i)], C) && K(items[static_cast<size_t>(i)]) <= u) i1 = i;
      for (int i = i1 - 1; i1 >= 0 && i >= 0 && i0 < 0; --i)
        if (Kind(items[static_cast<size_t>(i)], C) && K(items[static_cast<size_t>(i)]) < K(items[static_cast<size_t>(i1)])) i0 = i;
      for (int i = 0; i < static_cast<int>(items.size()) && i2 < 0; ++i)
        if (Kind(items[static_cast<size_t>(i)], P) && K(items[static_cast<size_t>(i)]) > u) i2 = i;
      // The test of i2 is needed because a missing sold put would otherwise start this scan at
      // index 0.
      for (int i = i2 + 1; i2 >= 0 && i < static_cast<int>(items.size()) && i3 < 0; ++i)
        if (Kind(items[static_cast<size_t>(i)], P) && K(items[static_cast<size_t>(i)]) > K(items[static_cast<size_t>(i2)])) i3 = i;
      if (i0 < 0 || i1 < 0 || i2 < 0 || i3 < 0) return false;
      Add(p, items[static_cast<size_t>(i1)], S);
      Add(p, items[static_cast<size_t>(i0)], B);
      Add(p, items[static_cast<size_t>(i2)], S);
      Add(p, items[static_cast<size_t>(i3)], B);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, C, [&](Opt o) {
        // Only the distance between the two sold strikes follows the gap; each bought leg is the
        // next strike outward, whatever its distance.
        Opt below = nullptr;
        for (auto it = l.one->Items().rbegin(); it != l.one->Items().rend() && below == nullptr; ++it)
          if (Kind(*it, C) && K(*it) < K(o)) below = *it;
        Opt put = Plus(l.one, o, g, P);
        Opt above = nullptr;
        for (Opt x : l.one->Items())
          if (put != nullptr && Kind(x, P) && K(x) > K(put)) {
            above = x;
            break;
          }
        Emit(emit, {{o, S}, {below, B}, {put, S}, {above, B}});
      });
    });
    // A ratio spread with the doubled side sold: for U at 250, one 200 call is bought and two 300
    // calls are sold.
    r[k26] = One(1, 3, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Down(l.one, C, u), B);
      Opt up = Up(l.one, C, u);
      Add(p, up, S);
      Add(p, up, S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, C, [&](Opt o) {
        Opt up = Plus(l.one, o, g, C);
        Emit(emit, {{o, B}, {up, S}, {up, S}});
      });
    });
    // The put form of the ratio spread: one put above U is bought and two at or below it are sold.
    r[k27] = One(1, 3, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Up(l.one, P, u), B);
      Opt down = Down(l.one, P, u);
      Add(p, down, S);
      Add(p, down, S);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, P, [&](Opt o) { Emit(emit, {{Plus(l.one, o, g, P), B}, {o, S}, {o, S}}); });
    });
    // ---- breakout ----
    r[k30] = One(0, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Opt call = nullptr, put = nullptr;
      // A bought straddle, which picks its strike the same way as the sold one and differs in the
      // sides.
      if (!NearestPair(l.one, u, call, put)) return false;
      Add(p, call, B);
      Add(p, put, B);
      return true;
    }, [](const RuleLists& l, int, const auto& emit) {
      Each(l.one, C, [&](Opt o) { Emit(emit, {{o, B}, {OtherKind(l.one, o), B}}); });
    });
    // A bought strangle; U lies between its strikes, or on the lower one when U equals a strike.
    r[k31] = One(1, 2, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      Add(p, Up(l.one, C, u), B);
      Add(p, Down(l.one, P, u), B);
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.one, P, [&](Opt o) { Emit(emit, {{Plus(l.one, o, g, C), B}, {o, B}}); });
    });
    r[k32] = Two(1, 4, [](const RuleLists& l, double u, const CRuleBase&, CStrategyPack& p) {
      // Two calendars in one pack: calls at a strike above U and puts at one at or below it. Each
      // half is added as a pair, so if one is missing the pack has two legs instead of four and
      // BuildPack returns 0.
      Opt farCall = Up(l.farList, C, u, [&](Opt o) { return SameIn(l.nearList, o) != nullptr; });
      if (farCall != nullptr) {
        Add(p, farCall, B);
        Add(p, SameIn(l.nearList, farCall), S);
      }
      Opt farPut = Down(l.farList, P, u, [&](Opt o) { return SameIn(l.nearList, o) != nullptr; });
      if (farPut != nullptr) {
        Add(p, farPut, B);
        Add(p, SameIn(l.nearList, farPut), S);
      }
      return true;
    }, [](const RuleLists& l, int g, const auto& emit) {
      Each(l.farList, P, [&](Opt o) {
        Opt nearPut = SameIn(l.nearList, o);
        if (nearPut == nullptr) return;
        // For a put strike of 200 and a gap of 100, both calls are at 300. The near call is looked
        // up by the far call's strike text, so the far call has to be found first.
        Opt farCall = l.farList->GetOptSymbolInfo(K(o) + g, 1);
        Opt nearCall = farCall == nullptr ? nullptr : l.nearList->GetOptSymbolInfo(farCall->m_strStrike, 1);
        Emit(emit, {{farCall, B}, {nearCall, S}, {o, B}, {nearPut, S}});
      });
    });
    return r;
  }();
  return recipes;
}

}  // namespace

// Clearing lists first means a recipe sees null for the lists it did not ask for. The lists and
// the contract stay with the option and futures tables; RuleLists just points to them.
bool CRuleTemplate::Resolve(int series, RuleLists& lists, bool forEnumeration) const {
  lists = RuleLists();
  if (m_recipe.lists == 2) {
    if (!GetStrikeLists(series, &lists.nearList, &lists.farList)) return false;
  } else if (!GetStrikeLists(series, &lists.one)) {
    return false;
  }
  if (!m_recipe.futures) return true;
  const CStrikeMonth* futures = CStockMgr2::arrFutures.LookupFromTargetID(kStrategyFuturesClass);
  if (futures == nullptr || futures->Contracts().empty()) return false;
  const auto& contracts = futures->Contracts();
  // The build takes the contract at the series' position; the enumeration the one that matches the series.
  const int at = forEnumeration ? FindSeriesIndex(series, contracts) : series;
  // The series number is used as a position by the build, so it can lie past the last contract;
  // this check turns that into a plain failure.
  if (at < 0 || at >= static_cast<int>(contracts.size())) return false;
  lists.futures = contracts[static_cast<size_t>(at)];
  return true;
}

// Returns 1 only when the walk succeeded and gave the full number of legs. The pack is cleared at
// the start, so an early failure leaves it empty, but a 0 from the last line can leave some legs
// in m_pack, and callers have to go by the result.
int CRuleTemplate::BuildPack(int series) {
  m_pack.Clear();
  RuleLists lists;
  if (!Resolve(series, lists, false)) return 0;
  if (TargetKey() == nullptr) return 0;
  const double u = TargetPrice();
  // TargetPrice gives 0 when there is no manager, and recipes that need a price stop here.
  if (m_recipe.needsPrice && u == 0) return 0;
  const bool walked = m_recipe.build(lists, u, *this, m_pack);
  m_pack.m_bSuggested = 1;
  return walked && m_pack.GetCount() == m_recipe.legs ? 1 : 0;
}

// Appends to out without clearing it, and returns 1 once the lists were resolved, even if no
// candidate was complete.
int CRuleTemplate::EnumPacks(int gap, CStrategyPackVector* out, int series) {
  RuleLists lists;
  if (out == nullptr || !Resolve(series, lists, true)) return 0;
  // m_pack has to be fresh for this series, since each candidate is compared with it below. The
  // result is not needed: enumeration goes on without a suggestion too.
  BuildPack(series);
  bool matched = false;
  m_recipe.enumerate(lists, gap, [&](const RuleLegs& legs) {
    auto pack = std::unique_ptr<CStrategyPack>(new (std::nothrow) CStrategyPack());
    if (!pack) return;
    for (const RuleLeg& leg : legs) pack->AddLeg(leg.first, leg.second);
    // matched lets at most one candidate carry the flag: if the second and third both equal
    // m_pack, the flags run 0, 1, 0.
    pack->m_bSuggested = !matched && *pack == m_pack ? 1 : 0;
    matched = matched || pack->m_bSuggested != 0;
    // release gives up the unique_ptr's ownership as the pack goes into out; keeping it would
    // delete the pack at the end of this lambda.
    out->Add(pack.release());
  });
  return 1;
}

// Each use defines one constructor that hands its recipe to CRuleTemplate, so the rule classes
// differ here by recipe alone.
#define VK_STRATEGY_RULE_CTOR(name, id) \
  name::name() : CRuleTemplate(Recipes()[id]) {}

// Class and id have to be kept in step by hand: CRule010 and CRule10 are different rules, a
// covered call and a bought put.
VK_STRATEGY_RULE_CTOR(CRule00, k00)
VK_STRATEGY_RULE_CTOR(CRule01, k01)
VK_STRATEGY_RULE_CTOR(CRule02, k02)
VK_STRATEGY_RULE_CTOR(CRule03, k03)
VK_STRATEGY_RULE_CTOR(CRule04, k04)
VK_STRATEGY_RULE_CTOR(CRule05, k05)
VK_STRATEGY_RULE_CTOR(CRule06, k06)
VK_STRATEGY_RULE_CTOR(CRule07, k07)
VK_STRATEGY_RULE_CTOR(CRule08, k08)
VK_STRATEGY_RULE_CTOR(CRule09, k09)
VK_STRATEGY_RULE_CTOR(CRule010, k010)
VK_STRATEGY_RULE_CTOR(CRule10, k10)
VK_STRATEGY_RULE_CTOR(CRule11, k11)
VK_STRATEGY_RULE_CTOR(CRule12, k12)
VK_STRATEGY_RULE_CTOR(CRule13, k13)
VK_STRATEGY_RULE_CTOR(CRule14, k14)
VK_STRATEGY_RULE_CTOR(CRule15, k15)
VK_STRATEGY_RULE_CTOR(CRule16, k16)
VK_STRATEGY_RULE_CTOR(CRule17, k17)
VK_STRATEGY_RULE_CTOR(CRule18, k18)
VK_STRATEGY_RULE_CTOR(CRule19, k19)
VK_STRATEGY_RULE_CTOR(CRule110, k110)
VK_STRATEGY_RULE_CTOR(CRule20, k20)
VK_STRATEGY_RULE_CTOR(CRule21, k21)
VK_STRATEGY_RULE_CTOR(CRule22, k22)
VK_STRATEGY_RULE_CTOR(CRule23, k23)
VK_STRATEGY_RULE_CTOR(CRule24, k24)
VK_STRATEGY_RULE_CTOR(CRule25, k25)
VK_STRATEGY_RULE_CTOR(CRule26, k26)
VK_STRATEGY_RULE_CTOR(CRule27, k27)
VK_STRATEGY_RULE_CTOR(CRule30, k30)
VK_STRATEGY_RULE_CTOR(CRule31, k31)
VK_STRATEGY_RULE_CTOR(CRule32, k32)

#undef VK_STRATEGY_RULE_CTOR

void RegisterStrategyRuleClasses() {
  REGISTER_RUNTIME_CLASS(CRuleBase);
  // A new rule class needs an entry here in addition to its id, recipe and constructor, or it
  // stays unregistered.
  for (const CRuntimeClass* cls :
       {RUNTIME_CLASS(CRule00), RUNTIME_CLASS(CRule01), RUNTIME_CLASS(CRule02), RUNTIME_CLASS(CRule03),
        RUNTIME_CLASS(CRule04), RUNTIME_CLASS(CRule05), RUNTIME_CLASS(CRule06), RUNTIME_CLASS(CRule07),
        RUNTIME_CLASS(CRule08), RUNTIME_CLASS(CRule09), RUNTIME_CLASS(CRule010), RUNTIME_CLASS(CRule10),
        RUNTIME_CLASS(CRule11), RUNTIME_CLASS(CRule12), RUNTIME_CLASS(CRule13), RUNTIME_CLASS(CRule14),
        RUNTIME_CLASS(CRule15), RUNTIME_CLASS(CRule16), RUNTIME_CLASS(CRule17), RUNTIME_CLASS(CRule18),
        RUNTIME_CLASS(CRule19), RUNTIME_CLASS(CRule110), RUNTIME_CLASS(CRule20), RUNTIME_CLASS(CRule21),
        RUNTIME_CLASS(CRule22), RUNTIME_CLASS(CRule23), RUNTIME_CLASS(CRule24), RUNTIME_CLASS(CRule25),
        RUNTIME_CLASS(CRule26), RUNTIME_CLASS(CRule27), RUNTIME_CLASS(CRule30), RUNTIME_CLASS(CRule31),
        RUNTIME_CLASS(CRule32)})
    CRuntimeClass::Register(cls);
  // The wizard's rule classes are registered by the same call, so start-up code needs to call just
  // this function.
  RegisterWizardRuleClasses();
}
