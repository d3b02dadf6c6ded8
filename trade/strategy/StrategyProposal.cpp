/*
 * Turns views of the market into option legs. ClassifyDetailedView reduces a detailed case and its
 * numbers to a direction class; ProposeStrategy uses such a class, with a volatility view and a
 * time class, to pick a table row, and BuildProposalPack looks up that row's legs around the
 * at-the-money strike. kNoDirection lies outside the table's range, so passing it on yields a
 * proposal without legs. The catalogues, the parameter lists and the classifier share one
 * numbering of directions and cases and have to change together.
 */
#include "trade/strategy/StrategyProposal.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>

#include "ext/trade/OptSymbolList.h"
#include "ext/trade/StrategyPack.h"
#include "platform/ui/ImageList.h"
#include "trade/strategy/RuleBase.h"
#include "trade/strategy/StrategyConstants.h"

namespace {

// These counts size the table, bound the arguments of ProposeStrategy and act as its index
// multipliers: 5 * 2 * 3 gives 30 rows.
constexpr int kDirections = 5;
constexpr int kVolViews = 2;
constexpr int kTimeClasses = 3;
// The pair searches stop once the moving offset has passed two steps beyond the at-the-money strike.
constexpr int kPairOffsetLimit = 2;
// The strategy pictures.
constexpr UINT kPictureRising = 64;
constexpr UINT kPictureFalling = 65;
constexpr UINT kPictureWings = 66;
constexpr UINT kPictureBreakout = 67;
// The last strategy strip, 64 + 5 - 1 = 68; GetStrategyIcon uses it as the upper end of the
// strategy range.
constexpr UINT kPictureCustom = kFirstStrategyPictures + kStrategyPicturePages - 1;

// The number of legs has to equal TemplatesOf(builder), or the pack comes back empty. In pair rows
// the order of the legs matters too, because the search limit tests the second leg going down and
// the first going up.
struct ProposalRow {
  UINT name;
  UINT bitmap;
  int picture;
  ProposalBuilder builder;
  std::vector<LegTemplate> legs;
};

using Builder = ProposalBuilder;
// The argument is the offset in strike steps: BC(2) is a bought call at offset 2, SP(-1) a sold
// put at offset -1.
constexpr LegTemplate BC(int k) { return {true, 1, k}; }
constexpr LegTemplate SC(int k) { return {false, 1, k}; }
constexpr LegTemplate BP(int k) { return {true, 0, k}; }
constexpr LegTemplate SP(int k) { return {false, 0, k}; }

// By direction class, then volatility view, then time class (far, mid, near).
const std::array<ProposalRow, kDirections * kVolViews * kTimeClasses>& ProposalTable() {
  static const std::array<ProposalRow, kDirections * kVolViews * kTimeClasses> table = {{
      {63572, kPictureRising, 0, Builder::SingleDown, {BC(4)}},
      {63572, kPictureRising, 0, Builder::SingleDown, {BC(2)}},
      {63572, kPictureRising, 0, Builder::SingleDown, {BC(0)}},
      {63572, kPictureRising, 0, Builder::SingleDown, {BC(2)}},
      {63580, kPictureRising, 2, Builder::PairDown, {BC(2), SC(3)}},
      {63572, kPictureRising, 0, Builder::SingleDown, {BC(-2)}},

      {63580, kPictureRising, 2, Builder::PairDown, {BC(2), SC(3)}},
      {63580, kPictureRising, 2, Builder::PairDown, {BC(1), SC(2)}},
      {63580, kPictureRising, 2, Builder::PairDown, {BC(0), SC(1)}},
      {63581, kPictureRising, 3, Builder::PairDown, {SP(-2), BP(-3)}},
      {63581, kPictureRising, 3, Builder::PairDown, {SP(-1), BP(-2)}},
      {63581, kPictureRising, 3, Builder::PairDown, {SP(0), BP(-1)}},

      {63576, kPictureBreakout, 1, Builder::FixedPair, {BC(3), BP(-3)}},
      {63576, kPictureBreakout, 1, Builder::FixedPair, {BC(2), BP(-2)}},
      {63577, kPictureBreakout, 0, Builder::FixedPair, {BC(0), BP(0)}},
      {63578, kPictureWings, 5, Builder::FixedFour, {SP(-1), BP(-2), SC(1), BC(2)}},
      {63578, kPictureWings, 5, Builder::FixedFour, {SP(-1), BP(-2), SC(1), BC(2)}},
      {63579, kPictureWings, 4, Builder::FixedFour, {SP(0), BP(-1), SC(0), BC(1)}},

      {63583, kPictureFalling, 2, Builder::PairUp, {BP(-2), SP(-3)}},
      {63583, kPictureFalling, 2, Builder::PairUp, {BP(-1), SP(-2)}},
      {63583, kPictureFalling, 2, Builder::PairUp, {BP(0), SP(-1)}},
      {63582, kPictureFalling, 3, Builder::PairUp, {SC(2), BC(3)}},
      {63582, kPictureFalling, 3, Builder::PairUp, {SC(1), BC(2)}},
      {63582, kPictureFalling, 3, Builder::PairUp, {SC(0), BC(1)}},

      {63573, kPictureFalling, 0, Builder::SingleUp, {BP(-4)}},
      {63573, kPictureFalling, 0, Builder::SingleUp, {BP(-2)}},
      {63573, kPictureFalling, 0, Builder::SingleUp, {BP(0)}},
      {63573, kPictureFalling, 0, Builder::SingleUp, {BP(-2)}},
      {63583, kPictureFalling, 2, Builder::PairUp, {BP(-2), SP(-3)}},
      {63573, kPictureFalling, 0, Builder::SingleUp, {BP(1)}},
  }};
  return table;
}

// BuildProposalPack compares this count with the legs it is given before its pair search indexes
// legs[0] and legs[1].
size_t TemplatesOf(ProposalBuilder builder) {
  switch (builder) {
    case Builder::SingleDown:
    case Builder::SingleUp:
      return 1;
    case Builder::PairDown:
    case Builder::PairUp:
    case Builder::FixedPair:
      return 2;
    case Builder::FixedFour:
      return 4;
  }
  return 0;
}

// Every leg of the form at its offset plus `shift`, appended to the pack; nothing appended unless all are listed.
bool TryForm(const COptSymbolList* list, double atm, const std::vector<LegTemplate>& legs, int shift,
             CStrategyPack& pack) {
  std::vector<CSymbolInfoFutOpt*> found;
  for (const LegTemplate& leg : legs) {
    // The shift moves the whole form and keeps the distance between its legs: with shift -1, BC(2)
    // and SC(3) are looked up at offsets 1 and 2.
    CSymbolInfoFutOpt* option = FindOptionByStrike(list, leg.call, CRuleBase::StepStrike(atm, leg.offset + shift));
    if (option == nullptr) return false;
    found.push_back(option);
  }
  for (size_t i = 0; i < legs.size(); ++i) pack.AddLeg(found[i], legs[i].buy ? kPackSideBuy : kPackSideSell);
  // Set only once all legs are in, so a failed attempt leaves the pack as it was for the next
  // shift.
  pack.m_bSuggested = 1;
  return true;
}

bool IsMissing(double value) { return value == kMissingPrice; }

// One number per direction and case (direction 1, case 4 is 14); -1 for a pair outside the catalogue's range.
constexpr int kCasesPerDirection = 10;
int CaseKey(int direction, int caseId) {
  // Without the case bound, direction 0 with case 14 would give the same key as direction 1 with
  // case 4.
  if (direction < 0 || direction >= kDirections || caseId < 0 || caseId >= kCasesPerDirection) return -1;
  return direction * kCasesPerDirection + caseId;
}

}  // namespace

// Covers both empty forms: no pack at all, when the views were out of range, and a pack in which
// no legs were placed.
bool StrategyProposal::HasLegs() const { return pack && pack->GetCount() > 0; }

CSymbolInfoFutOpt* FindOptionByStrike(const COptSymbolList* list, int call, double strike) {
  return list == nullptr ? nullptr : list->GetOptSymbolInfo(strike, call);
}

// The result is never null. It is an empty pack when the rule is null, the leg count does not fit
// the builder, the at-the-money strike is missing, the series has no list or the search fails.
std::shared_ptr<CStrategyPack> BuildProposalPack(const CRuleBase* rule, int series, ProposalBuilder builder,
                                                 const std::vector<LegTemplate>& legs) {
  auto pack = std::make_shared<CStrategyPack>();
  if (rule == nullptr || legs.size() != TemplatesOf(builder)) return pack;
  const double atm = rule->GetAtmStrike(series);
  COptSymbolList* list = nullptr;
  if (IsMissing(atm) || !rule->GetStrikeLists(series, &list) || list == nullptr) return pack;
  // Fixed forms get a single try at their own offsets; one unlisted leg leaves the pack empty.
  if (builder == Builder::FixedPair || builder == Builder::FixedFour) {
    TryForm(list, atm, legs, 0, *pack);
    return pack;
  }
  const bool down = builder == Builder::SingleDown || builder == Builder::PairDown;
  // Only pairs have the offset limit. PairDown with offsets 2 and 3 is tried down to -3 and -2,
  // shift -5, since the next shift would take its second leg to -3. A pair that starts beyond the
  // limit, such as -2 and -3, still gets its unshifted try because the limit is skipped at attempt
  // 0.
  const bool pair = builder == Builder::PairDown || builder == Builder::PairUp;
  // The list's count bounds the number of shifts, which is the only bound a single leg has.
  for (int attempt = 0; attempt < list->GetCount(); ++attempt) {
    const int shift = down ? -attempt : attempt;
    // A pair stops before its moving end passes two steps beyond the at-the-money strike.
    if (pair && attempt > 0 &&
        (down ? legs[1].offset + shift < -kPairOffsetLimit : legs[0].offset + shift > kPairOffsetLimit))
      break;
    if (TryForm(list, atm, legs, shift, *pack)) break;
  }
  return pack;
}

StrategyProposal ProposeStrategy(const CRuleBase* rule, int series, int direction, int volView, int timeClass) {
  StrategyProposal proposal;
  // This name stays, with no bitmap, unless legs are found.
  proposal.name = IDS_PROPOSAL_NONE;
  if (direction < 0 || direction >= kDirections || volView < 0 || volView >= kVolViews || timeClass < 0 ||
      timeClass >= kTimeClasses)
    return proposal;
  // Direction 1, volatility view 0 and time class 2 give (1 * 2 + 0) * 3 + 2 = 8, the row with
  // BC(0) and SC(1). Reordering rows changes which form a view gets.
  const ProposalRow& row =
      ProposalTable()[static_cast<size_t>((direction * kVolViews + volView) * kTimeClasses + timeClass)];
  proposal.pack = BuildProposalPack(rule, series, row.builder, row.legs);
  if (proposal.HasLegs()) {
    proposal.name = row.name;
    proposal.bitmap = row.bitmap;
    proposal.picture = row.picture;
  }
  return proposal;
}

int ClassifyDetailedView(const CRuleBase* rule, int series, int direction, int caseId, double target, int days,
                         double low, double high) {
  if (rule == nullptr) return kNoDirection;
  const double p = rule->GetUnderlyingPrice();
  const int d = rule->GetRemainDays(series);
  const bool haveP = !IsMissing(p), haveD = d != kMissingDays;
  const double mid = (low + high) / 2;
  auto step = [](double value, int steps) { return CRuleBase::StepStrike(value, steps); };
  // Each case reads P, D or both; a missing one leaves no class.
  auto byP = [&](bool condition, int yes, int no) { return haveP ? (condition ? yes : no) : kNoDirection; };
  auto byD = [&](bool condition, int yes, int no) { return haveD ? (condition ? yes : no) : kNoDirection; };
  switch (CaseKey(direction, caseId)) {
    // The comparison is strict: a target exactly four steps from P gives 1, not 0.
    case 0: return byP(target > step(p, 4), 0, 1);
    case 1:
    case 5:
      if (!haveP || !haveD) return kNoDirection;
      // Reaching D days gives 2 whatever the price. Otherwise the middle of the range decides:
      // with low 100 and high 120, a P of 105 gives 1, while 110 or more gives 2.
      return days >= d ? 2 : (p < mid ? 1 : 2);
    case 2:
    case 3: return 1;
    case 4: return byP(p < step(target, 2), 1, 2);
    // Keys 10 to 15 mirror 0 to 5: comparisons and steps are reversed, and classes 4 and 3 take
    // the places of 0 and 1.
    case 10: return byP(target < step(p, -4), 4, 3);
    case 11:
    case 15:
      if (!haveP || !haveD) return kNoDirection;
      return days >= d ? 2 : (p > mid ? 3 : 2);
    case 12:
    case 13: return 3;
    case 14: return byP(p < step(target, -2), 3, 2);
    case 20: return 2;
    case 30: return byD(days < d, 1, 2);
    case 31: return byD(days < d, 3, 2);
    case 32: return 2;
    // Keys 40 and 41 go against the target's direction: a target under P stepped by -2 gives 1,
    // one over P stepped by 2 gives 3, and anything between gives 2.
    case 40: return byP(target < step(p, -2), 1, 2);
    case 41: return byP(target > step(p, 2), 3, 2);
    case 42: return 2;
    case 43: return 1;
    case 44: return 3;
    default: return kNoDirection;
  }
}

// The ids are the direction classes used throughout; the picture indexes follow the strip's own
// order, so direction 2 shows picture 3.
std::vector<WizardChoice> GetDirectionCatalogue() {
  return {{0, 63585, kDirectionBitmap, 0},
          {1, 63586, kDirectionBitmap, 1},
          {2, 63587, kDirectionBitmap, 3},
          {3, 63588, kDirectionBitmap, 4},
          {4, 63589, kDirectionBitmap, 2}};
}

std::vector<WizardChoice> GetCaseCatalogue(int direction) {
  struct Cases {
    int count;
    UINT firstName;
  };
  // The counts match the keys ClassifyDetailedView handles, and names are consecutive string ids.
  // Direction 3, case 1 gets name 63622, bitmap 26024 and picture 1.
  static constexpr Cases kCases[kDirections] = {{6, 63591}, {6, 63601}, {1, 63611}, {3, 63621}, {5, 63631}};
  constexpr UINT kFirstCaseBitmap = 26021;
  std::vector<WizardChoice> cases;
  if (direction < 0 || direction >= kDirections) return cases;
  const Cases& c = kCases[direction];
  for (int i = 0; i < c.count; ++i)
    cases.push_back({i, c.firstName + static_cast<UINT>(i), kFirstCaseBitmap + static_cast<UINT>(direction), i});
  return cases;
}

// The result points into the caller's vector, so the catalogue has to outlive it; a temporary one
// would leave the pointer dangling.
const WizardChoice* FindWizardChoice(const std::vector<WizardChoice>& choices, int id) {
  for (const WizardChoice& choice : choices)
    if (choice.id == id) return &choice;
  return nullptr;
}

// A case with an empty list is one whose class is fixed in ClassifyDetailedView, such as 2 or 32;
// an unknown pair, key -1, also gets an empty list.
std::vector<int> GetCaseParameters(int direction, int caseId) {
  const std::vector<int> none;
  const std::vector<int> daysAndRange = {kParamDays, kParamRange};
  switch (CaseKey(direction, caseId)) {
    case 0: return {kParamTarget};
    case 1:
    case 5:
    case 11:
    case 15:
    case 30:
    case 31: return daysAndRange;
    case 4: return {kParamTargetNotAbove};
    case 10: return {kParamTarget};
    case 14: return {kParamTargetNotBelow};
    case 40: return {kParamTargetNotAbove};
    case 41: return {kParamTargetNotBelow};
    default: return none;
  }
}

StrategyIcon GetStrategyIcon(UINT bitmap, int index) {
  struct Strip {
    UINT first, last;
    int width;
  };
  // The strips and their pictures' widths: directions, the cases of each direction, the refresh button, the quick
  // wizard's directions and the strategy pictures (the custom page's strip beside the four of the proposals).
  static constexpr Strip kStrips[] = {{26020, 26020, 96}, {26021, 26025, 32}, {26026, 26026, 24},
                                      {26027, 26027, 48}, {kFirstStrategyPictures, kPictureCustom, 204}};
  constexpr COLORREF kStripMask = RGB(192, 192, 192);
  static std::map<UINT, std::unique_ptr<CImageList>> cache;
  int width = 0;
  for (const Strip& strip : kStrips)
    if (bitmap >= strip.first && bitmap <= strip.last) width = strip.width;
  // Ids outside the strips return before the cache is touched, so they add no entry.
  if (width == 0) return {};
  // A failed load leaves this entry null, which is what makes the next call try again. Loaded
  // lists are never erased, so the raw pointer handed out stays valid while the static cache
  // lives.
  std::unique_ptr<CImageList>& images = cache[bitmap];
  if (!images) {
    auto loaded = std::make_unique<CImageList>();
    if (!loaded->Create(GetResBitmapPath(bitmap), width, kStripMask)) return {};
    images = std::move(loaded);
  }
  // The index can be checked only now, as the picture count comes from the loaded strip.
  if (index < 0 || index >= images->GetImageCount()) return {};
  return {images.get(), index};
}
