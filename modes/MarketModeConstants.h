#pragma once
// Numbers of the settings sheets of the market panes: the bar graphs (mode 2), the market breadth (mode 3), the
// sector views (mode 9) and the performance comparison (mode 16): their identity texts, templates, texts, messages
// and control ids.

#include "platform/core/WinTypes.h"

// ---- Bar sheet ------------------------------------------------------------------------------------------------
constexpr const char* kBarSheetIdentity = "262B7523-E397-4573-9811-B45578A90449";
constexpr int kBarSheetMode = 2;
constexpr UINT IDD_MODE_BAR_1 = 304;
// The first of the 9 texts of the bar page (see the page).
constexpr UINT IDS_MODE_BAR_TEXT_FIRST = 36700;
// No bar chosen; no chosen bar switched on.
constexpr UINT IDS_BAR_NONE_CHOSEN = 43502;
constexpr UINT IDS_BAR_NONE_SELECTED = 43503;

constexpr int IDC_BAR_ADD = 1101;
constexpr int IDC_BAR_REMOVE = 1102;
constexpr int IDC_BAR_UP = 1103;
constexpr int IDC_BAR_DOWN = 1104;
constexpr int IDC_BAR_SEPARATOR = 1151;
constexpr int IDC_BAR_SHOW_TITLE = 1199;
constexpr int IDC_BAR_AVAILABLE = 1225;
constexpr int IDC_BAR_CHOSEN = 1226;
constexpr int IDC_BAR_CATEGORY = 1275;
constexpr int IDC_BAR_FONT_SIZE = 1276;
constexpr int IDC_BAR_TEXT_FACE = 1277;
constexpr int IDC_BAR_DIGIT_FACE = 1279;

// ---- Market-breadth sheet -------------------------------------------------------------------------------------
constexpr const char* kAdvSheetIdentity = "ACEA367F-CC39-4df6-B2A6-B5912269885E";
constexpr int kAdvSheetMode = 3;
constexpr UINT IDD_MODE_ADV_1 = 305;
// The first of the 9 texts of the breadth page (see the page).
constexpr UINT IDS_MODE_ADV_TEXT_FIRST = 36710;
// The markets the combo offers: names from 44005, item data 1 to 10. Markets 11 and 12 are kept but not offered:
// they show kind 2 only and never overlap; only market 1 may overlap.
constexpr UINT IDS_ADV_MARKET_FIRST = 44005;
constexpr int kAdvOfferedMarkets = 10;
constexpr int kAdvHiddenMarketA = 11;
constexpr int kAdvHiddenMarketB = 12;
// Whether the breadth pages leave the market out of their choice.
constexpr bool IsAdvHiddenMarket(int market) { return market == kAdvHiddenMarketA || market == kAdvHiddenMarketB; }
constexpr int kAdvOverlapMarket = 1;
constexpr int kAdvKindLines = 1;
constexpr int kAdvKindBars = 2;

constexpr int IDC_ADV_SEPARATOR = 1151;
constexpr int IDC_ADV_KIND_1 = 1178;
constexpr int IDC_ADV_KIND_2 = 1179;
constexpr int IDC_ADV_SHOW_TITLE = 1199;
constexpr int IDC_ADV_OVERLAP = 1200;
constexpr int IDC_ADV_MARKET = 1275;
constexpr int IDC_ADV_FONT_SIZE = 1276;
constexpr int IDC_ADV_LINE_WIDTH = 1277;
constexpr int IDC_ADV_TEXT_FACE = 1278;
constexpr int IDC_ADV_DIGIT_FACE = 1279;

// ---- Sector sheet ---------------------------------------------------------------------------------------------
constexpr const char* kSectorSheetIdentity = "FA7BF1CA-48C2-4475-9638-0D18DA89F87A";
constexpr int kSectorSheetMode = 9;
constexpr UINT IDD_MODE_SECTOR_1 = 318;
// The first of the 19 texts of the sector page (see the page).
constexpr UINT IDS_MODE_SECTOR_TEXT_FIRST = 36720;
// Neither the table nor the chart shown; no field column chosen.
constexpr UINT IDS_SECTOR_NOTHING_SHOWN = 43504;
constexpr UINT IDS_SECTOR_NO_FIELD = 43522;
constexpr int kSectorFieldCount = 8;
// Field columns from this one on need a group with sub-groups.
constexpr int kSectorFirstSubGroupField = 4;
constexpr int kSectorCycleMin = 3;
constexpr int kSectorCycleMax = 180;

constexpr int IDC_SECTOR_CYCLE_SEC = 1121;
constexpr int IDC_SECTOR_CHART_CYCLE = 1122;
constexpr int IDC_SECTOR_SEPARATOR_1 = 1151;
constexpr int IDC_SECTOR_SEPARATOR_2 = 1152;
constexpr int IDC_SECTOR_TYPE_1 = 1178;
constexpr int IDC_SECTOR_TYPE_2 = 1179;
constexpr int IDC_SECTOR_TYPE_3 = 1180;
constexpr int IDC_SECTOR_LAYOUT_1 = 1183;
constexpr int IDC_SECTOR_LAYOUT_2 = 1184;
constexpr int IDC_SECTOR_SHOW_TAB = 1198;
constexpr int IDC_SECTOR_SHOW_TABLE = 1199;
constexpr int IDC_SECTOR_SHOW_CHART = 1200;
constexpr int IDC_SECTOR_SHOW_TITLE = 1201;
constexpr int IDC_SECTOR_CYCLE_MODE = 1202;
constexpr int IDC_SECTOR_CHART_ROTATE = 1203;
constexpr int IDC_SECTOR_SHOW_HEADER = 1205;
constexpr int IDC_SECTOR_UP_DOWN = 1206;
constexpr int IDC_SECTOR_IDX_INFO = 1207;
constexpr int IDC_SECTOR_SCATTER = 1215;
// The eight field columns' check boxes, in field order.
constexpr int kSectorFieldIds[kSectorFieldCount] = {1204, 1208, 1209, 1210, 1211, 1212, 1213, 1214};
constexpr int IDC_SECTOR_SUB_GROUP = 1275;
constexpr int IDC_SECTOR_FONT_SIZE = 1276;
constexpr int IDC_SECTOR_GROUP = 1277;
constexpr int IDC_SECTOR_TEXT_FACE = 1278;
constexpr int IDC_SECTOR_DIGIT_FACE = 1279;

// ---- Performance sheet ----------------------------------------------------------------------------------------
constexpr const char* kPerfSheetIdentity = "D472D564-07FC-4925-A1E0-922FA4167627";
constexpr int kPerfSheetMode = 16;
constexpr UINT IDD_MODE_PERF_1 = 331;
// The first of the 20 texts of the performance page (see the page).
constexpr UINT IDS_MODE_PERF_TEXT_FIRST = 36750;
// The six frequencies and the ten relative ranges the combos offer.
constexpr UINT IDS_PERF_FREQ_FIRST = 60002;
constexpr int kPerfFreqCount = 6;
constexpr UINT IDS_PERF_RANGE_FIRST = 60012;
constexpr int kPerfRangeCount = 10;
// Start and end in one period (60050 with the period's name); a date not typed as year/month/day; a date out of
// range.
constexpr UINT IDS_PERF_PERIOD_REFUSED = 60050;
constexpr UINT IDS_PERF_PERIOD_DAYS = 60051;
constexpr UINT IDS_PERF_PERIOD_WEEKS = 60052;
constexpr UINT IDS_PERF_PERIOD_MONTHS = 60053;
constexpr UINT IDS_PERF_DATE_FORMAT = 60072;
constexpr UINT IDS_PERF_DATE_RANGE = 60073;
constexpr UINT IDS_PERF_SEARCH_TIP = 43610;
// The tip of the period step's date buttons.
constexpr UINT IDS_PERF_DATE_TIP = 43611;
constexpr int kPerfCycleMin = 3;
constexpr int kPerfCycleMax = 180;

constexpr int IDC_PERF_SEARCH = 1101;
constexpr int IDC_PERF_LIST_CHOOSE = 1102;
// The comparison symbols' search buttons and edits, in order.
constexpr int IDC_PERF_OTHER_SEARCH_FIRST = 1103;
constexpr int IDC_PERF_OTHER_FIRST = 1123;
constexpr int IDC_PERF_HIST_PICK = 1109;
constexpr int IDC_PERF_START_PICK = 1110;
constexpr int IDC_PERF_END_PICK = 1111;
constexpr int IDC_PERF_SYMBOL = 1121;
constexpr int IDC_PERF_LIST_NAME = 1122;
constexpr int IDC_PERF_HIST_DATE = 1129;
constexpr int IDC_PERF_START_DATE = 1130;
constexpr int IDC_PERF_END_DATE = 1131;
constexpr int IDC_PERF_CYCLE = 1132;
constexpr int IDC_PERF_SEPARATOR_FIRST = 1151;
constexpr int kPerfSeparatorCount = 4;
constexpr int IDC_PERF_LOCK = 1178;
constexpr int IDC_PERF_UNLOCK = 1179;
constexpr int IDC_PERF_RANGE_RELATIVE = 1180;
constexpr int IDC_PERF_RANGE_HIST = 1181;
constexpr int IDC_PERF_RANGE_START_END = 1182;
constexpr int IDC_PERF_SHOW_SYMBOL_ID = 1198;
constexpr int IDC_PERF_ROTATE = 1199;
constexpr int IDC_PERF_DRAW_GRID = 1200;
constexpr int IDC_PERF_FREQ = 1275;
constexpr int IDC_PERF_RANGE_TYPE = 1276;
constexpr int IDC_PERF_FONT_SIZE = 1277;
constexpr int IDC_PERF_TEXT_FACE = 1278;
constexpr int IDC_PERF_DIGIT_FACE = 1279;
constexpr int IDC_PERF_LINE_WIDTH = 1280;
constexpr int IDC_PERF_DRAW_TITLE = 25002;
constexpr int IDC_PERF_HIDE_PRICE = 25003;
