/*
 * Runs the registration functions of the mode-data classes one after another and folds their
 * results into a single answer.
 */
#include "modes/ModeDataClasses.h"

#include "alerts/SignalModeData.h"
#include "news/NewsModeData.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/SeamModeData.h"
#include "quote/option/OptionModeData.h"
#include "ta/compare/EffectModeData.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/MultiChartModeData.h"
#include "tick/TickModeData.h"
#include "tick/bidask/BidAskModeData.h"
#include "web/UserPaneModeData.h"
#include "web/ZRTradePaneModeData.h"

bool RegisterModeDataClasses() {
  bool ok = RegisterKChartModeDataClass();
  // The call stands left of && so that it runs whatever ok holds; written as `ok && ...`, the
  // first failure would skip the classes after it. One failure still leaves the final result
  // false.
  ok = RegisterTickModeDataClass() && ok;
  ok = RegisterBidAskModeDataClass() && ok;
  ok = RegisterSeamModeDataClasses() && ok;
  ok = RegisterNewsModeDataClass() && ok;
  ok = RegisterSignalModeDataClass() && ok;
  ok = RegisterMultiChartModeDataClass() && ok;
  ok = RegisterUserPaneModeDataClass() && ok;
  ok = RegisterOptionModeDataClass() && ok;
  ok = RegisterMatchReportModeDataClass() && ok;
  ok = RegisterEffectModeDataClass() && ok;
  ok = RegisterZRTradePaneModeDataClass() && ok;
  return ok;
}
