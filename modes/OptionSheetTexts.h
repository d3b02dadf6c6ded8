#pragma once
// The option chain's texts shared by its settings sheet and its wizard steps, and the rule that greys the
// choices a layout has no use for.

#include <string>

#include "ext/base/RcFile.h"
#include "modes/OptionSheetConstants.h"

class CDialog;
class CDialogTemplate;

// The page's texts, in the order of their strings from IDS_MODE_OPTION_TEXT_FIRST.
enum OptionTextId : UINT {
  kTextOptPage1 = 0,
  kTextOptProduct,
  kTextOptKind,
  kTextOptKind1,
  kTextOptKind2,
  kTextOptLayout,
  kTextOptLayout1,
  kTextOptLayout2,
  kTextOptLayout3,
  kTextOptLayout4,
  kTextOptSort,
  kTextOptSort1,
  kTextOptSort2,
  kTextOptField,
  kTextOptField1,
  kTextOptField2,
  kTextOptQuote,
  kTextOptArbitrage,
  kTextOptCycle,
  kTextOptSeconds,
  kTextOptFont,
  kTextOptPage2,
  kTextOptOffered,
  kTextOptChosen,
  kTextOptAdd,
  kTextOptRemove,
};

inline std::string OptionText(OptionTextId text) { return LoadString(IDS_MODE_OPTION_TEXT_FIRST + text); }

// The bare layout (4) greys the kind, order, field and both switches; the arbitrage columns are offered only
// in the arbitrage layout.
void ApplyOptionLayoutRule(CDialog& page, bool bare, bool arbitrageLayout);
// The kind, layout, order and field radios and the quote and arbitrage switches, their first row at `top`.
void BuildOptionDisplayChoices(CDialogTemplate& tpl, int top);
