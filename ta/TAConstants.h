#pragma once
// Numbers of the technical-analysis engine: the missing-value marker, string ids of names, units and texts,
// colour indexes of the chart's colour set and the menu-command ranges of the indicator catalog.

#include <cstdint>

// The value that marks a number that does not exist, in extras, outputs, ranges and texts.
inline constexpr double MISSING_VALUE = -2147483648.0;
// The integer form of the same marker, as quote fields carry it.
inline constexpr int32_t MISSING_INT = INT32_MIN;
// The start value of a running minimum that has not seen a value yet.
inline constexpr double UNSET_MINIMUM = 2147483648.0;

namespace ta {

// Texts of the language resource.
inline constexpr unsigned IDS_MISSING_VALUE = 41169;
inline constexpr unsigned IDS_NO_DATA_ALT = 39128;
inline constexpr unsigned IDS_COMPARE_TITLE = 39016;
inline constexpr unsigned IDS_CANDLE_OPEN = 41051;
inline constexpr unsigned IDS_UNIT_SHEET = 41059;
inline constexpr unsigned IDS_UNIT_BOTH_PREFIX = 41167;
inline constexpr unsigned IDS_UNIT_PERCENT = 41063;
inline constexpr unsigned IDS_UNIT_CONTRACT = 41061;
inline constexpr unsigned IDS_UNIT_HUNDRED_MILLION = 41062;
inline constexpr unsigned IDS_UNIT_COUNT = 41147;
inline constexpr unsigned IDS_UNIT_MODE1 = 41168;
inline constexpr unsigned IDS_UNIT_PRODUCT_1 = 41055;
inline constexpr unsigned IDS_UNIT_PRODUCT_2 = 41067;

// Line names.
inline constexpr unsigned IDS_MA_SIMPLE = 44090;
inline constexpr unsigned IDS_MA_EXPONENTIAL = 44091;
inline constexpr unsigned IDS_MA_WEIGHTED = 44092;
inline constexpr unsigned IDS_BAND_UPPER = 41129;
inline constexpr unsigned IDS_BAND_LOWER = 41130;
inline constexpr unsigned IDS_BAND_AVERAGE = 41173;
inline constexpr unsigned IDS_BBAND_PREFIX = 41179;
inline constexpr unsigned IDS_ALLIGATOR_FIRST = 41175;
inline constexpr unsigned IDS_SAR = 41180;
inline constexpr unsigned IDS_CDP_FIRST = 41181;
inline constexpr unsigned IDS_KD_K = 41133;
inline constexpr unsigned IDS_KD_D = 41134;
inline constexpr unsigned IDS_KDJ_J = 41135;
inline constexpr unsigned IDS_FASTKD_RSV = 41136;
inline constexpr unsigned IDS_FASTKD_SMOOTH = 41137;
inline constexpr unsigned IDS_MACD_DIF = 41138;
inline constexpr unsigned IDS_MACD_SIGNAL = 41139;
inline constexpr unsigned IDS_MACD_OSC = 41140;
inline constexpr unsigned IDS_DMI_FIRST = 41141;
inline constexpr unsigned IDS_KD_RSV = 41171;
inline constexpr unsigned IDS_RSV_FIRST = 52000;

// Colour indexes of the chart's colour set.
inline constexpr int CLR_TEXT = 21;
inline constexpr int CLR_LINE_FIRST = 223;
inline constexpr int CLR_MA_OFFSET = 2786;  // id - 2786: colours 215 to 222 for ids 3001 to 3008
inline constexpr int CLR_ALLIGATOR_FIRST = 226;
inline constexpr int CLR_MACHANNEL_BASE = 229;
inline constexpr int CLR_BBANDS_BASE = 240;
inline constexpr int CLR_SAR = 251;
inline constexpr int CLR_CDP_FIRST = 252;
inline constexpr int CLR_MACD_OTHER = 268;

// Bars that the oscillators answering a fixed warm-up ask the chart to load.
inline constexpr int FIXED_REQUIRED_BARS = 420;

// Sub-chart menu commands: command = base + id within each range.
inline constexpr int CMD_BASE_CHIP = 8650;       // ids 1 to 54
inline constexpr int CMD_BASE_BREADTH = 8620;    // ids 101 to 107
inline constexpr int CMD_BASE_OPTION = 8550;     // ids 201 to 237
inline constexpr int CMD_BASE_OSCILLATOR = 7800; // ids 1001 to 1033
inline constexpr int CMD_BASE_VOLUME = 6850;     // ids 2001 to 2018

}  // namespace ta
