#pragma once
// The texts of the strategy analysis, its payoff graph, numerical list and summary, by their resource numbers.

#include <string>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "platform/core/WinTypes.h"
#include "trade/reports/ReportConstants.h"

// The six series: the profit or loss, then the five greeks.
constexpr UINT kStrAnaSeriesFirst = 37353;
constexpr UINT kStrAnaGraphTab = 37349;
constexpr UINT kStrAnaListTab = 37350;
constexpr UINT kStrAnaPriceLabel = 37352;
constexpr UINT kStrAnaStrategy = 37360;
// A leg's entry of the curve box: the side word and the leg's name.
constexpr UINT kStrAnaLegEntry = 37361;
constexpr UINT kStrAnaGreeksCaption = 37362;
constexpr UINT kStrAnaValueLabel = 37363;
constexpr UINT kStrAnaLongShort = 37371;
constexpr UINT kStrAnaAllCurves = 37372;
// The summary's row names, rows 0 to 9.
constexpr UINT kStrSummaryFirstRow = 37339;

// The size of the analysis' texts, in tenths of a point.
constexpr int kAnaFontPoints10 = 90;

// The side word of a leg: bought or sold.
inline std::string AnaSideWord(char side) {
  return LoadString(side == kOrderSideBuy ? kDetailStrSideBuy : kDetailStrSideSell);
}
// The strategy panes round every number they show to single precision first.
inline double AnaSingle(double v) { return static_cast<double>(static_cast<float>(v)); }
