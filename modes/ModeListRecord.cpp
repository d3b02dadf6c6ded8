#include "modes/ModeListRecord.h"

#include "platform/ui/ListBox.h"
#include "platform/ui/SysColor.h"

COLORREF ModeListTextColor(std::int16_t mark, bool enabled) {
  if (mark == kModeListMarkRed) return kModeListRedText;
  if (mark == kModeListMarkGreen) return kModeListGreenText;
  return enabled ? GetSysColor(COLOR_WINDOWTEXT) : kModeListDisabledText;
}

const ModeListRecord* ModeListRecordOf(UINT_PTR itemData) {
  // A list box answers LB_ERR as the data of an entry that is none.
  if (itemData == 0 || itemData == static_cast<UINT_PTR>(LB_ERR)) return nullptr;
  return reinterpret_cast<const ModeListRecord*>(itemData);
}
