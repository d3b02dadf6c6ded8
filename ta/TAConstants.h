#pragma once
// Numbers of the technical-analysis engine: the missing-value marker, string ids of names, units and texts,
// colour indexes of the chart's colour set, the indicator ids and the menu-command ranges of the indicator catalog.

#include <cstddef>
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
inline constexpr unsigned IDS_INFO_INDEX_SHORT = 62901;   // short-form title of the information-table indicators
inline constexpr unsigned IDS_PLAYER_SUFFIX = 41153;      // the big players' title suffix
inline constexpr unsigned IDS_PLAYER_SUFFIX_TYPE2 = 41155; // the same for symbols of type 2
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
// The price-volume histogram: fill, outline and text of a bin, each followed by the form of the bin that holds
// the reference price.
inline constexpr int CLR_PVH_FILL = 293;
inline constexpr int CLR_PVH_FILL_CURRENT = 294;
inline constexpr int CLR_PVH_EDGE = 295;
inline constexpr int CLR_PVH_EDGE_CURRENT = 296;
inline constexpr int CLR_PVH_TEXT = 297;
inline constexpr int CLR_PVH_TEXT_CURRENT = 298;
inline constexpr int CLR_LINE_FIRST = 223;
inline constexpr int CLR_MA_OFFSET = 2786;  // id - 2786: colours 215 to 222 for ids 3001 to 3008
inline constexpr int CLR_ALLIGATOR_FIRST = 226;
inline constexpr int CLR_MACHANNEL_BASE = 229;
inline constexpr int CLR_BBANDS_BASE = 240;
inline constexpr int CLR_SAR = 251;
inline constexpr int CLR_CDP_FIRST = 252;
inline constexpr int CLR_MACD_OTHER = 268;

// Indicator ids (the catalog's families and the overlays of the main chart): the ranges, then each id the
// calculators tell apart.
inline constexpr int IND_CHIP_FIRST = 1;
inline constexpr int IND_CHIP_LAST = 54;
inline constexpr int IND_BREADTH_FIRST = 101;
inline constexpr int IND_BREADTH_LAST = 107;
inline constexpr int IND_OPTION_FIRST = 201;
inline constexpr int IND_OPTION_LAST = 237;
inline constexpr int IND_OSCILLATOR_FIRST = 1001;
inline constexpr int IND_OSCILLATOR_LAST = 1033;
inline constexpr int IND_VOLUME_FIRST = 2001;
inline constexpr int IND_VOLUME_LAST = 2017;
inline constexpr int IND_VOLUME_MENU_LAST = 2018;  // the volume range of the sub-chart menu commands
inline constexpr int IND_OVERLAY_FIRST = 3001;
inline constexpr int IND_OVERLAY_LAST = 3017;
// Ids below this one (and a few named ones) fill their bars from a product series.
inline constexpr int IND_PRODUCT_SERIES_LIMIT = 239;

// Chip and order-flow statistics, computed from product series.
inline constexpr int IND_PRODUCT_BUY = 1;
inline constexpr int IND_PRODUCT_SELL = 2;
inline constexpr int IND_PRODUCT_BUY_SELL = 3;
inline constexpr int IND_PRODUCT_EQUAL = 4;
inline constexpr int IND_PRODUCT_FOREIGN = 5;
inline constexpr int IND_PRODUCT_FUND = 6;
inline constexpr int IND_PRODUCT_DEALER = 7;
inline constexpr int IND_PRODUCT_INST = 8;
inline constexpr int IND_PRODUCT_INST_PERCENT = 9;
inline constexpr int IND_PRODUCT_DECLARE = 10;
inline constexpr int IND_PRODUCT_GDP = 11;
inline constexpr int IND_PRODUCT_MAJOR_PLAYER = 12;
inline constexpr int IND_PRODUCT_INCOME = 13;
inline constexpr int IND_PRODUCT_IN_OUT_VOLUME = 14;
inline constexpr int IND_PRODUCT_IN_OUT = 15;
inline constexpr int IND_PRODUCT_AVG_IN_OUT = 16;
inline constexpr int IND_PRODUCT_OPEN_BID = 17;
inline constexpr int IND_PRODUCT_OPEN_ASK = 18;
inline constexpr int IND_PRODUCT_BID_ASK = 19;
inline constexpr int IND_PRODUCT_AVG_BID_ASK = 20;
inline constexpr int IND_PRODUCT_AVG_TRADE = 21;
inline constexpr int IND_PRODUCT_UP_DOWN = 22;
inline constexpr int IND_PRODUCT_UP_DOWN_FALL = 23;
inline constexpr int IND_PRODUCT_ADR = 24;
inline constexpr int IND_PRODUCT_OBOS = 25;
inline constexpr int IND_PRODUCT_UP_DOWN_LIMIT = 26;
inline constexpr int IND_PRODUCT_UP_DOWN_VOL = 27;
inline constexpr int IND_PRODUCT_SECTOR_VOL_PERCENT = 28;
inline constexpr int IND_PRODUCT_REAL_BID = 29;
inline constexpr int IND_PRODUCT_REAL_ASK = 30;
inline constexpr int IND_PRODUCT_OI = 31;
inline constexpr int IND_PRODUCT_BASE_DIF = 32;
inline constexpr int IND_PRODUCT_IN_VALUE = 33;
inline constexpr int IND_PRODUCT_PERSON_BUY = 34;
inline constexpr int IND_PRODUCT_PERSON_SELL = 35;
inline constexpr int IND_PRODUCT_STRONG_WEAK = 36;
inline constexpr int IND_PRODUCT_SYMBOL_PRICE = 37;
inline constexpr int IND_PRODUCT_FIN_INDEX = 38;
inline constexpr int IND_PRODUCT_INTL_COMMODITIES = 39;
inline constexpr int IND_PRODUCT_INTL_FUTURES = 40;
inline constexpr int IND_PRODUCT_FOREIGN_PERCENT = 41;
inline constexpr int IND_PRODUCT_FUND_PERCENT = 42;
inline constexpr int IND_PRODUCT_DEALER_PERCENT = 43;
inline constexpr int IND_PRODUCT_BUY_SELL_USE = 44;
inline constexpr int IND_PRODUCT_BUY_SELL_COUNT = 45;
inline constexpr int IND_PRODUCT_RAW_MATERIAL = 46;
inline constexpr int IND_CONTROLLER_BID_ASK = 47;
inline constexpr int IND_DISTRI_INDEX = 48;
inline constexpr int IND_MASS_ORDER = 49;
inline constexpr int IND_REAL_ORDER = 50;
inline constexpr int IND_MAJOR_ORDER = 51;
inline constexpr int IND_BUY_ORDER3 = 52;
inline constexpr int IND_SELL_ORDER3 = 53;
inline constexpr int IND_PRODUCT_BID_ASK_DIFF = 54;

// Market breadth.
inline constexpr int IND_BREADTH_ABI = 101;
inline constexpr int IND_BREADTH_ADL = 102;
inline constexpr int IND_BREADTH_ARMS = 103;
inline constexpr int IND_BREADTH_BB_RATIO = 105;
inline constexpr int IND_BREADTH_OTI = 106;
inline constexpr int IND_BREADTH_STIX = 107;

// Options and futures.
inline constexpr int IND_OPTION_TIME_VALUE = 201;
inline constexpr int IND_OPTION_VOLATILITY = 202;
inline constexpr int IND_OPTION_DELTA = 203;
inline constexpr int IND_OPTION_RHO = 207;
inline constexpr int IND_OPTION_CONTRACT = 209;
inline constexpr int IND_OPTION_VOL_IMPLY = 210;
inline constexpr int IND_OPTION_IMPLY = 211;
inline constexpr int IND_OPTION_VOL_PC = 212;
inline constexpr int IND_OPTION_OI_PC = 213;
inline constexpr int IND_PRODUCT_PRICE_DIF = 214;
inline constexpr int IND_OPTION_TRADE_OI_POS = 215;
inline constexpr int IND_OPTION_BIG3_COR_SIZE = 216;
inline constexpr int IND_OPTION_BIG3_COR_OI = 217;
inline constexpr int IND_OPTION_VIX = 218;
inline constexpr int IND_OPTION_FOREIGN_SIZE = 219;
inline constexpr int IND_OPTION_FUND_SIZE = 220;
inline constexpr int IND_OPTION_DEALER_SIZE = 221;
inline constexpr int IND_OPTION_FOREIGN_OI = 222;
inline constexpr int IND_OPTION_FUND_OI = 223;
inline constexpr int IND_OPTION_DEALER_OI = 224;
inline constexpr int IND_OPTION_TRADE_OI_BASE_FIRST = 225;
inline constexpr int IND_OPTION_TRADE_OI_BASE_LAST = 232;
inline constexpr int IND_OPTION_TRADE_VALUE_1 = 233;
inline constexpr int IND_OPTION_TRADE_VALUE_2 = 234;
inline constexpr int IND_OPTION_TRADE_VALUE_3 = 235;
inline constexpr int IND_OPTION_TRADE_VALUE_4 = 236;
inline constexpr int IND_OPTION_SERIES_ONLY = 237;

// Oscillators.
inline constexpr int IND_RSI = 1001;
inline constexpr int IND_KD = 1002;
inline constexpr int IND_FAST_KD = 1003;
inline constexpr int IND_MACD = 1004;
inline constexpr int IND_AR = 1005;
inline constexpr int IND_BIAS = 1007;
inline constexpr int IND_BIAS_DIFF = 1008;
inline constexpr int IND_MTM = 1010;
inline constexpr int IND_ACC = 1011;
inline constexpr int IND_WILLR = 1012;
inline constexpr int IND_PSY = 1015;
inline constexpr int IND_ADO = 1017;
inline constexpr int IND_HLO = 1019;
inline constexpr int IND_TWR = 1020;
inline constexpr int IND_ATR = 1021;
inline constexpr int IND_DPO = 1022;
inline constexpr int IND_MO = 1024;
inline constexpr int IND_WAD = 1028;
inline constexpr int IND_MAM = 1029;
inline constexpr int IND_KDJ = 1030;
inline constexpr int IND_TLB = 1031;
inline constexpr int IND_RSV = 1032;
inline constexpr int IND_BAND_B = 1033;

// Volume indicators.
inline constexpr int IND_VOL = 2001;
inline constexpr int IND_OBV = 2002;
inline constexpr int IND_VAO = 2003;
inline constexpr int IND_VA = 2004;
inline constexpr int IND_VR = 2005;
inline constexpr int IND_TAPI = 2006;
inline constexpr int IND_VOL_PRICE = 2007;
inline constexpr int IND_CVI = 2008;
inline constexpr int IND_CV = 2009;
inline constexpr int IND_EMV = 2010;
inline constexpr int IND_MFI = 2011;
inline constexpr int IND_NVI = 2012;
inline constexpr int IND_PVI = 2013;
inline constexpr int IND_PVT = 2014;
inline constexpr int IND_VVA = 2015;
inline constexpr int IND_VRC = 2016;
inline constexpr int IND_PVC = 2017;

// Main-chart overlays.
inline constexpr int IND_MA_FIRST = 3001;
inline constexpr int IND_MA_LAST = 3008;
inline constexpr int IND_MA_CHANNEL = 3010;
inline constexpr int IND_BBANDS = 3011;
inline constexpr int IND_PVH_ACCUM = 3015;
inline constexpr int IND_ZIGZAG = 3016;
inline constexpr int IND_CTRL_COST = 3017;
// Bars that the oscillators answering a fixed warm-up ask the chart to load.
inline constexpr int FIXED_REQUIRED_BARS = 420;

// Sub-chart menu commands: command = base + id within each range.
inline constexpr int CMD_BASE_CHIP = 8650;       // ids 1 to 54
inline constexpr int CMD_BASE_BREADTH = 8620;    // ids 101 to 107
inline constexpr int CMD_BASE_OPTION = 8550;     // ids 201 to 237
inline constexpr int CMD_BASE_OSCILLATOR = 7800; // ids 1001 to 1033
inline constexpr int CMD_BASE_VOLUME = 6850;     // ids 2001 to 2018

// The quote library's information tables whose entries the index and commodity indicators chart.
inline constexpr int kInfoTableFinIndex = 8;
inline constexpr int kInfoTableCommodities = 10;
inline constexpr int kInfoTableFutures = 11;
inline constexpr int kInfoTableRawMaterial = 24;

// An indicator's parameter record holds four parameters and four line flags.
inline constexpr size_t kIndicatorParamCount = 4;

}  // namespace ta
