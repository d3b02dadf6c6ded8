#pragma once
// Numbers of the bid/ask pane's settings sheet (pane mode 7): its identity, page templates, control ids and
// texts.

#include "platform/core/WinTypes.h"

constexpr const char* kBidAskSheetIdentity = "C7ACBC65-0FE9-4031-889D-62EA06D65AC0";
constexpr int kBidAskSheetMode = 7;
constexpr UINT IDD_MODE_BIDASK_1 = 313;
constexpr UINT IDD_MODE_BIDASK_2 = 314;

// ---- Page 1: market, parts, chart, frequency, table ----
constexpr int IDC_BA1_GROUP = 1275;
constexpr int IDC_BA1_SHOW_CHART = 1199;
constexpr int IDC_BA1_SHOW_TABLE = 1200;
constexpr int IDC_BA1_SHOW_TAB = 1198;
constexpr int IDC_BA1_TYPE = 1276;
constexpr int IDC_BA1_LINE_WIDTH = 1278;
constexpr int IDC_BA1_ROTATE = 1202;
constexpr int IDC_BA1_CYCLE = 1121;
constexpr int IDC_BA1_FREQ_5 = 1179;
constexpr int IDC_BA1_FREQ_1 = 1180;
constexpr int IDC_BA1_FREQ_TICK = 1187;
constexpr int IDC_BA1_DATA_MODE_1 = 1181;
constexpr int IDC_BA1_DATA_MODE_0 = 1182;
constexpr int IDC_BA1_COLUMN_FIRST = 1203;  // to 1214, "ShowCol" 0 to 11
constexpr int IDC_BA1_LIMIT_ON = 1183;
constexpr int IDC_BA1_LIMIT_OFF = 1184;
constexpr int IDC_BA1_DATA_TYPE_OFF = 1185;
constexpr int IDC_BA1_DATA_TYPE_ON = 1186;
constexpr int IDC_BA1_DATA_TYPE_FIRST = 1215;  // to 1218, the thousands to the units digit
constexpr int IDC_BA1_SEPARATOR_1 = 1151;
constexpr int IDC_BA1_SEPARATOR_2 = 1153;
constexpr int kBidAskColumnBoxes = 12;
constexpr int kBidAskDataTypeBoxes = 4;
constexpr int kBidAskCycleMin = 3;
constexpr int kBidAskCycleMax = 180;
constexpr int kBidAskSeparatorMargin = 7;

// ---- Page 2: the charts offered, title, fonts ----
constexpr int IDC_BA2_ADD = 1101;
constexpr int IDC_BA2_REMOVE = 1102;
constexpr int IDC_BA2_UP = 1103;
constexpr int IDC_BA2_DOWN = 1104;
constexpr int IDC_BA2_OFFERED = 1225;
constexpr int IDC_BA2_CHOSEN = 1226;
constexpr int IDC_BA2_FONT_SIZE = 1275;
constexpr int IDC_BA2_TEXT_FACE = 1276;
constexpr int IDC_BA2_DIGIT_FACE = 1277;
constexpr int IDC_BA2_SHOW_TITLE = 1198;
constexpr int IDC_BA2_SEPARATOR = 1151;

// Neither the chart nor the table shown, and the data-type filter on with no digit.
constexpr UINT IDS_BIDASK_NO_PART = 43504;
constexpr UINT IDS_BIDASK_NO_DATA_TYPE = 43533;
// The first of the 30 texts of the bid/ask pages (see the pages).
constexpr UINT IDS_MODE_BIDASK_TEXT_FIRST = 36450;
