#pragma once
// Numbers of the signal pane's settings sheet (pane mode 8): its identity, page and dialog templates, control
// ids, the conditions' and thresholds' ranges and the texts.

#include "platform/core/WinTypes.h"

constexpr const char* kSignalSheetIdentity = "A02525CC-0C58-487b-B3C6-62344183FE66";
constexpr int kSignalSheetMode = 8;
constexpr UINT IDD_MODE_SIGNAL_1 = 315;
constexpr UINT IDD_MODE_SIGNAL_2 = 316;
constexpr UINT IDD_MODE_SIGNAL_3 = 317;
constexpr UINT IDD_MODE_SIGNAL_4 = 340;
constexpr UINT IDD_SIGNAL_PRICE_CONDITION = 332;
constexpr UINT IDD_SIGNAL_AVGVOL_CONDITION = 333;

// The market kinds of the pages, and the bits of the thresholds dialogs' market mask.
constexpr int kSignalMarketTaiwan = 1;
constexpr int kSignalMarketHongKong = 7;
constexpr int kSignalMarketShanghai = 8;
constexpr int kSignalMarketShenzhen = 9;
constexpr BYTE kSignalMaskTaiwan = 1;
constexpr BYTE kSignalMaskHongKong = 2;
constexpr BYTE kSignalMaskChina = 4;
// The names of the signal categories that tell their market (Taiwan, Hong Kong, mainland China).
constexpr UINT IDS_SIGNAL_MARKET_NAME_TAIWAN = 47343;
constexpr UINT IDS_SIGNAL_MARKET_NAME_HONGKONG = 47344;
constexpr UINT IDS_SIGNAL_MARKET_NAME_CHINA = 47345;
// The symbol-list groups of the signal categories, and of the broker's own signals.
constexpr int kSignalGroupType = 12;
constexpr int kSignalBrokerGroupType = 102;

// ---- The thresholds dialogs: six rows (Shanghai A, Shanghai B, Shenzhen A, Shenzhen B, Hong Kong, Taiwan) ----
constexpr int kSignalThresholdRows = 6;
constexpr int IDC_SIGTH_CHECK_FIRST = 1198;
constexpr int IDC_SIGTH_SPIN_FIRST = 1121;
constexpr int IDC_SIGTH_LABEL_FIRST = 1151;
constexpr int IDC_SIGTH_UNIT_FIRST = 1245;
constexpr int kSignalPriceMin = 1;
constexpr int kSignalPriceMax = 999999;
constexpr int kSignalPriceDecimals = 2;
constexpr int kSignalAvgVolMin = 1;
constexpr int kSignalAvgVolMax = 100000;

// ---- The filter page ----
constexpr int IDC_SIG3_PRICE = 1198;
constexpr int IDC_SIG3_PRICE_SET = 1101;
constexpr int IDC_SIG3_AVGVOL = 1199;
constexpr int IDC_SIG3_AVGVOL_SET = 1102;
constexpr int IDC_SIG3_EXCH = 1200;
constexpr int IDC_SIG3_EXCH_LIST = 1225;
constexpr int IDC_SIG3_SYMBOL_LIST = 1201;
constexpr int IDC_SIG3_LIST_NAME = 1121;
constexpr int IDC_SIG3_LIST_CHOOSE = 1103;
// The exchange entries of Taiwan (listed and over the counter) and of Hong Kong (stocks, futures and options).
constexpr UINT IDS_SIGNAL_EXCH_TSE = 43200;
constexpr UINT IDS_SIGNAL_EXCH_OTC = 43201;
constexpr UINT IDS_SIGNAL_EXCH_HKSTOCK = 43202;
constexpr UINT IDS_SIGNAL_EXCH_HKFUTOPT = 43203;
// The filters switched on with nothing to filter by.
constexpr UINT IDS_SIGNAL_NO_EXCHANGE = 43512;
constexpr UINT IDS_SIGNAL_NO_PRICE = 43527;
constexpr UINT IDS_SIGNAL_NO_AVGVOL = 43528;

// ---- The condition page: two conditions for each of three markets ----
constexpr int kSignalConditionRows = 6;
constexpr int IDC_SIG4_CHECK_FIRST = 1198;
constexpr int IDC_SIG4_SPIN_FIRST = 1121;
constexpr int IDC_SIG4_LABEL_FIRST = 1245;
constexpr int IDC_SIG4_UNIT_FIRST = 651;

// The first of the texts of the signal pages and dialogs (see them).
constexpr UINT IDS_MODE_SIGNAL_TEXT_FIRST = 36480;

// ---- The layout page ----
constexpr int IDC_SIG1_GRID = 1179;
constexpr int IDC_SIG1_MARQUEE = 1178;
constexpr int IDC_SIG1_SPEED = 1278;
constexpr int IDC_SIG1_ROTATE = 1199;
constexpr int IDC_SIG1_CYCLE = 1122;
constexpr int IDC_SIG1_SHOW_TAB = 1198;
constexpr int IDC_SIG1_COLUMNS = 1225;
constexpr int IDC_SIG1_UP = 1101;
constexpr int IDC_SIG1_DOWN = 1102;
constexpr int IDC_SIG1_FONT_SIZE = 1276;
constexpr int IDC_SIG1_TEXT_FACE = 1277;
constexpr int IDC_SIG1_DIGIT_FACE = 1279;
constexpr int IDC_SIG1_SHOW_DB = 1200;
// The marquee's three speeds.
constexpr UINT IDS_SIGNAL_SPEED_FIRST = 44002;
// The grid's columns: 0, 1 and 7 fixed, 2 to 6 optional.
constexpr int kSignalColumnCount = 8;
constexpr int kSignalFirstOptionalColumn = 2;
constexpr int kSignalLastOptionalColumn = 6;
constexpr int kSignalCycleMin = 3;
constexpr int kSignalCycleMax = 180;
constexpr UINT IDS_SIGNAL_NO_COLUMN = 43529;

// ---- The alerts page ----
constexpr int IDC_SIG2_CATEGORY = 1275;
constexpr int IDC_SIG2_SUBCATEGORY = 1276;
constexpr int IDC_SIG2_OFFERED = 1225;
constexpr int IDC_SIG2_CHOSEN = 1226;
constexpr int IDC_SIG2_UP = 1101;
constexpr int IDC_SIG2_DOWN = 1102;
constexpr int IDC_SIG2_ADD = 1103;
constexpr int IDC_SIG2_REMOVE = 1104;
// The login's feature that offers the broker's own signals (group type 102) beside the market's is the second
// family of alert groups' (kQuoteFeatureSecondAlerts, ModeConstants.h).
// The chosen alerts' market suffixes (Taiwan, Hong Kong, mainland China).
constexpr UINT IDS_SIGNAL_SUFFIX_TAIWAN = 47340;
constexpr UINT IDS_SIGNAL_SUFFIX_HONGKONG = 47341;
constexpr UINT IDS_SIGNAL_SUFFIX_CHINA = 47342;
constexpr UINT IDS_SIGNAL_NO_ALERT = 43523;
constexpr UINT IDS_SIGNAL_NO_ACTIVE_ALERT = 43509;
constexpr int kSignalAlertLevels = 3;
