#pragma once
// Numbers of the option chain's settings sheet (pane mode 6): its identity, page templates, control ids, the
// columns it offers and its texts.

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"

constexpr const char* kOptionSheetIdentity = "90509C04-73F6-4620-A16A-05F2FEE41C07";
constexpr int kOptionSheetMode = 6;
constexpr UINT IDD_MODE_OPTION_1 = 311;
constexpr UINT IDD_MODE_OPTION_2 = 312;

// ---- Page 1: product, layout, switches, cycling, fonts ----
constexpr int IDC_OPT1_GROUP = 1279;
constexpr int IDC_OPT1_SUBGROUP = 1280;
constexpr int IDC_OPT1_PRODUCT = 1275;
constexpr int IDC_OPT1_TYPE_1 = 1178;
constexpr int IDC_OPT1_TYPE_2 = 1179;
constexpr int IDC_OPT1_SHOW_1 = 1180;
constexpr int IDC_OPT1_SHOW_2 = 1181;
constexpr int IDC_OPT1_SHOW_3 = 1182;
constexpr int IDC_OPT1_SHOW_4 = 1187;
constexpr int IDC_OPT1_SORT_1 = 1183;
constexpr int IDC_OPT1_SORT_2 = 1184;
constexpr int IDC_OPT1_FIELD_1 = 1185;
constexpr int IDC_OPT1_FIELD_2 = 1186;
constexpr int IDC_OPT1_SHOW_QUOTE = 1198;
constexpr int IDC_OPT1_SHOW_ARBITRAGE = 1199;
constexpr int IDC_OPT1_CYCLE = 1202;
constexpr int IDC_OPT1_CYCLE_SEC = 1121;
constexpr int IDC_OPT1_FONT_SIZE = 1276;
constexpr int IDC_OPT1_TEXT_FACE = 1277;
constexpr int IDC_OPT1_DIGIT_FACE = 1278;
constexpr int IDC_OPT1_SEPARATOR = 1151;
// The cycling period's range in seconds.
constexpr int kOptionCycleMin = 3;
constexpr int kOptionCycleMax = 180;
// The layout whose chain has none of the other choices, and the one that alone offers the arbitrage columns.
constexpr int kOptionShowTypeBare = 4;
constexpr int kOptionShowTypeArbitrage = 1;
constexpr int kOptionSeparatorMargin = 7;

// ---- Page 2: the chain's columns ----
constexpr int IDC_OPT2_ADD = 1101;
constexpr int IDC_OPT2_REMOVE = 1102;
constexpr int IDC_OPT2_UP = 1103;
constexpr int IDC_OPT2_DOWN = 1104;
constexpr int IDC_OPT2_OFFERED = 1225;
constexpr int IDC_OPT2_CHOSEN = 1226;
// The fields the chain can show, in the order they are offered.
constexpr UINT kOptionOfferedFields[] = {kFieldBid, kFieldAsk, kFieldLast, kFieldChange, kFieldChangeRatio,
                                         kTickFieldVolume, kFieldTotalVolume, kFieldBidSize, kFieldAskSize, kFieldHigh,
                                         kFieldLow, kFieldOpen, kFieldReference, kFieldAverage, kFieldOuterShare,
                                         kFieldOpenInterest, kFieldOpenInterestChange, kFieldChainPrice,
                                         kOptTheoretical, kOptImpliedVol, kCalcUnderlyingPrice, kOptPremium,
                                         kFieldTheoreticalPrice, kCalcDelta, kCalcGamma, kCalcVega, kCalcTheta,
                                         kCalcRho, kCalcImpliedVol, kCalcEffectiveGearing, kCalcMoneyness,
                                         kOptBreakEven, kOptUnderlyingChangeRatio,
                                         kOptUnderlyingChange, kFieldUnderlyingRatio, kFieldChainExerciseRatio};
// The chosen list's last entry, where a column added with nothing else selected goes.
constexpr const char* kOptionColumnPlaceholder = " ";
constexpr UINT_PTR kOptionPlaceholderData = static_cast<UINT_PTR>(-1);

// The first of the 26 texts of the option pages (see the pages).
constexpr UINT IDS_MODE_OPTION_TEXT_FIRST = 36420;
