#pragma once
// CKIndicatorParamRows: the parameter rows of every indicator that has integer parameters (each row's label,
// range, decimals and default), the one table the settings sheet's sub-chart page and the indicator dialogs
// label and range their rows from.

#include "platform/core/WinTypes.h"

// One parameter row of an indicator: its label string (0: the row has a check box instead of a label), range,
// the default the sheet offers and the decimals the spin box shows.
struct KSubParamRow {
  UINT label;
  int lo;
  int hi;
  int def;
  int decimals;
};

class CKIndicatorParamRows {
 public:
  // The rows of an indicator with parameters; null and 0 for the others.
  static const KSubParamRow* Find(int id, int* count);
  // Indicators whose second parameter may not be below the first (row 1's minimum follows row 0).
  static bool SecondFollowsFirst(int id);
  // FALSE for the indicators that have no built-in argument record: the dialogs then show their ranges only and
  // take the values from the mode data, while the sheet offers the row defaults.
  static bool HasBuiltInDefault(int id);
};
