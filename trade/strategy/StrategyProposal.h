#pragma once
// The strategy wizard's proposal table: three views of the market (a direction class, a volatility view and a
// time class) pick one strategy form, whose legs are placed on the strike ladder about the at-the-money strike
// of a contract series and looked up in that series' option list. Also the detailed wizard's catalogue of
// directions, cases and the numbers each case asks for, and the rules that turn a case and its numbers into a
// direction class.

#include <memory>
#include <vector>

#include "platform/core/WinTypes.h"

class CImageList;
class CRuleBase;
class CStrategyPack;
class CSymbolInfoFutOpt;
class COptSymbolList;

// One leg of a form: bought or sold, call or put, and its strike's steps from the at-the-money strike.
struct LegTemplate {
  bool buy;
  int call;  // 1 a call, 0 a put
  int offset;
};

// How a form's legs are searched for when a strike is not listed.
enum class ProposalBuilder { SingleDown, SingleUp, PairDown, PairUp, FixedPair, FixedFour };

struct StrategyProposal {
  UINT name = 0;    // a string id
  UINT bitmap = 0;  // 0: no picture
  int picture = 0;
  std::shared_ptr<CStrategyPack> pack;  // empty when no form was chosen
  bool HasLegs() const;
};

// A direction or a case of the detailed wizard: its id, name string and picture.
struct WizardChoice {
  int id;
  UINT name;
  UINT bitmap;
  int picture;
};

// The texts and pictures of the proposals and the catalogue.
constexpr UINT IDS_PROPOSAL_NONE = 63571;
constexpr UINT IDS_VOL_SUGGESTED = 63590;
constexpr UINT kDirectionBitmap = 26020;
constexpr UINT kRefreshBitmap = 26026;
constexpr UINT kQuickDirectionBitmap = 26027;
// The strategy pictures: one strip per page of the strategy group, the wizard's proposals among them.
constexpr UINT kFirstStrategyPictures = 64;
constexpr int kStrategyPicturePages = 5;

// The numbers a case asks for.
constexpr int kParamTarget = 0;
constexpr int kParamDays = 1;
constexpr int kParamRange = 2;
constexpr int kParamTargetNotAbove = 3;
constexpr int kParamTargetNotBelow = 4;

// The direction classes, volatility views and time classes that choose nothing.
constexpr int kNoDirection = 5;
constexpr int kNoCase = 6;

StrategyProposal ProposeStrategy(const CRuleBase* rule, int series, int direction, int volView, int timeClass);
// The list's first option of the kind whose strike reads as exactly `strike`; null when none.
CSymbolInfoFutOpt* FindOptionByStrike(const COptSymbolList* list, int call, double strike);
// Builds a form's pack for a series by the builder's search; empty when a leg is not found.
std::shared_ptr<CStrategyPack> BuildProposalPack(const CRuleBase* rule, int series, ProposalBuilder builder,
                                                 const std::vector<LegTemplate>& legs);
// The direction class of a detailed case with its numbers, 0 to 4; kNoDirection when it has none.
int ClassifyDetailedView(const CRuleBase* rule, int series, int direction, int caseId, double target, int days,
                         double low, double high);

std::vector<WizardChoice> GetDirectionCatalogue();
std::vector<WizardChoice> GetCaseCatalogue(int direction);
std::vector<int> GetCaseParameters(int direction, int caseId);
// The choice of that id in a catalogue; null when it has none.
const WizardChoice* FindWizardChoice(const std::vector<WizardChoice>& choices, int id);

// One picture of a resource strip: the strip (kept for the run) and the picture's index in it.
struct StrategyIcon {
  const CImageList* images = nullptr;
  int index = 0;
  explicit operator bool() const { return images != nullptr; }
};
// The picture `index` of the strip of a bitmap id the wizard shows; none for another id, an index outside the
// strip or a strip that cannot be read (tried again at the next call).
StrategyIcon GetStrategyIcon(UINT bitmap, int index);
