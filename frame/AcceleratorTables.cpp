/*
 * Turns a keyboard type into accelerator entries in two steps, type to resource id and id to
 * vector; the vectors are filled from the header's arrays on first use.
 */
#include "frame/AcceleratorTables.h"

#include <iterator>

UINT AcceleratorResourceId(int keyboardType) {
  return keyboardType == kKeyBoardTypeFunctionKeys ? kAccelResourceKeyboard1 : kAccelResourceDefault;
}

const std::vector<AccelEntry>& AcceleratorResource(UINT resourceId) {
  static const std::vector<AccelEntry> kDefault(std::begin(kAccelTableDefault), std::end(kAccelTableDefault));
  static const std::vector<AccelEntry> kKeyboard1(std::begin(kAccelTableKeyboard1), std::end(kAccelTableKeyboard1));
  static const std::vector<AccelEntry> kNone;
  // The returned references stay valid between calls because the vectors are static.
  if (resourceId == kAccelResourceDefault) return kDefault;
  if (resourceId == kAccelResourceKeyboard1) return kKeyboard1;
  return kNone;
}

const std::vector<AccelEntry>& AcceleratorTable(int keyboardType) {
  return AcceleratorResource(AcceleratorResourceId(keyboardType));
}
