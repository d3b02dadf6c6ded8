#pragma once
// The labels of the K-line chart's settings, shared by its settings sheet and its wizard steps: strings from
// IDS_MODE_K_SHEET_TEXT_FIRST in this order.

#include <string>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"

enum KSheetTextId : UINT {
  kTextKGeneralPage = 0,
  kTextKMainPage,
  kTextKLock,
  kTextKUnlock,
  kTextKGrid,
  kTextKSymbolId,
  kTextKHighLow,
  kTextKFixedInspect,
  kTextKDR,
  kTextKTitle,
  kTextKShowPan,
  kTextKFreq,
  kTextKSymbol,
  kTextKList,
  kTextKChooseList,
  kTextKRotate,
  kTextKSeconds,
  kTextKFontSize,
  kTextKTextFace,
  kTextKDigitFace,
  kTextKOXKind,
  kTextKOXBox,
  kTextKOXReversal,
  kTextKTLB,
  kTextKCompare,
  kTextKLineWidth,
  kTextKLinear,
  kTextKLog,
  kTextKTickSignal,
  kTextKMainTypes1,
  kTextKMainTypes2,
  kTextKMainTypes3,
  kTextKMainTypes4,
  kTextKMainTypes5,
  kTextKMainTypes6,
  kTextKMainTypes7,
};

inline std::string KSheetText(KSheetTextId text) { return LoadString(IDS_MODE_K_SHEET_TEXT_FIRST + text); }

// The main chart types' radio captions.
inline constexpr KSheetTextId kTextKMainTypes[] = {kTextKMainTypes1, kTextKMainTypes2, kTextKMainTypes3, kTextKMainTypes4,
                                                   kTextKMainTypes5, kTextKMainTypes6, kTextKMainTypes7};
