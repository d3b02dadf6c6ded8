#pragma once
// Numbers of the modes' settings sheets: commands, strings, bitmaps, control ids of the sheet base and of the
// tick sheet's pages, the tick mode's identity text and the sub-window kinds the pages offer.

#include "platform/core/WinTypes.h"
#include "tick/TickConstants.h"

// ---- Sheet base --------------------------------------------------------------------------------------------
// The two default buttons (their captions are the strings of the same numbers).
constexpr UINT ID_MODE_SAVE_DEFAULT = 5051;
constexpr UINT ID_MODE_LOAD_DEFAULT = 5052;
constexpr UINT IDS_MODE_SAVE_DEFAULT = 5051;
constexpr UINT IDS_MODE_LOAD_DEFAULT = 5052;
// The first mode name (mode m is string 36001 + m), OK and Cancel, the caption and the default question.
constexpr UINT IDS_MODE_NAME_FIRST = 36001;
constexpr UINT IDS_MODE_SHEET_OK = 36041;
constexpr UINT IDS_MODE_SHEET_CANCEL = 36042;
constexpr UINT IDS_MODE_SHEET_CAPTION = 36043;
constexpr UINT IDS_MODE_DEFAULT_QUESTION = 36044;
// The strip of the sheets' small pictures (16 x 16; 0 load, 1 store, 2 search, 3 up, 4 down) and its
// transparent colour.
constexpr UINT IDB_MODE_BUTTONS = 55;
constexpr int kModeButtonImageSize = 16;
constexpr COLORREF kModeButtonTransparent = 0x00C0C0C0;
constexpr int kModeImageLoadDefault = 0;
constexpr int kModeImageSaveDefault = 1;
constexpr int kModeImageSearch = 2;
constexpr int kModeImageUp = 3;
constexpr int kModeImageDown = 4;
// The new and edit pictures of the column-set buttons.
constexpr int kModeImageNew = 5;
constexpr int kModeImageEdit = 6;
// The icon button's flat style, and the list style of the pages' small buttons.
constexpr int kModeIconStyleFlat = 1;
constexpr int kModeIconStyleList = 2;
// The default buttons: room round the captions' text and the gap between the two (pixels).
constexpr int kModeDefaultButtonExtraWidth = 26;
constexpr int kModeDefaultButtonExtraHeight = 10;
constexpr int kModeDefaultButtonGap = 6;
// The trade-bar state in which the default buttons are not shown.
constexpr int kModeTradeBarStateNoDefaults = 1;
// Page selectors of the sheets of more than one page: command 1115 + n selects page n.
constexpr UINT ID_MODE_PAGE_SELECTOR_FIRST = 1115;
// The message of a page command without a selection.
constexpr UINT IDS_MODE_NO_SELECTION = 43500;
// The message of a column page applied with no column chosen.
constexpr UINT IDS_MODE_NO_COLUMN = 43524;

// ---- Tick sheet ---------------------------------------------------------------------------------------------
constexpr const char* kTickSheetIdentity = "11547113-A908-4e8f-AF01-2F454F5898B0";
constexpr int kTickSheetMode = 1;
constexpr UINT IDD_MODE_TICK_1 = 301;
constexpr UINT IDD_MODE_TICK_2 = 302;
constexpr UINT IDD_MODE_TICK_3 = 303;
// The five layout pictures (64 x 64, black transparent) and the tool tips of the layouts.
constexpr UINT IDB_TICK_LAYOUTS = 54;
constexpr int kTickLayoutImageSize = 64;
constexpr int kTickLayoutCount = 5;
constexpr UINT IDS_TICK_LAYOUT_TIP_FIRST = 43600;
constexpr UINT IDS_TICK_SEARCH_TIP = 43610;
constexpr UINT IDS_TICK_MOVE_UP_TIP = 43615;
constexpr UINT IDS_TICK_MOVE_DOWN_TIP = 43616;
// The default faces shown when the mode's face is empty or not listed.
constexpr UINT IDS_TICK_DEFAULT_TEXT_FACE = 36021;
constexpr UINT IDS_TICK_DEFAULT_DIGIT_FACE = 36022;
// The name of sub-window kind k is string 39050 + k (kinds kTickKindFirst to kTickKindLast of the tick pane).
constexpr UINT IDS_TICK_KIND_NAME_BASE = 39050;
// The first of the 17 texts of the tick sheet's general page (see the page).
constexpr UINT IDS_TICK1_TEXT_FIRST = 36100;
// The first of the 33 texts of the tick sheet's chart page (see the page).
constexpr UINT IDS_TICK2_TEXT_FIRST = 36130;
// The first of the 5 texts of the tick sheet's rotation page (see the page).
constexpr UINT IDS_TICK3_TEXT_FIRST = 36170;
// The first of the 9 texts of the fills report's settings page (see the page).
constexpr UINT IDS_MODE_MATCH_REPORT_TEXT_FIRST = 36180;
// The first of the 14 texts of the multi-chart settings page (see the page).
constexpr UINT IDS_MODE_MULTI_CHART_TEXT_FIRST = 36190;
// The first of the 13 texts of the news settings pages (see the page).
constexpr UINT IDS_MODE_NEWS_TEXT_FIRST = 36210;
// The first of the 23 texts of the quote sheet's general page and of the 5 of its group page (see the pages).
constexpr UINT IDS_MODE_QUOTE_TEXT_FIRST = 36800;
constexpr UINT IDS_MODE_QUOTE_GROUP_TEXT_FIRST = 36830;
// The first of the 12 texts of the quote sheet's alert page (see the page).
constexpr UINT IDS_MODE_QUOTE_ALERT_TEXT_FIRST = 36900;
// The first of the 16 texts of the time-and-sales sheet's view page and of the 7 of its field page.
constexpr UINT IDS_MODE_TS_VIEW_TEXT_FIRST = 36850;
constexpr UINT IDS_MODE_TS_FIELD_TEXT_FIRST = 36870;
// The first of the 3 texts of the trade report's settings page (see the page).
constexpr UINT IDS_MODE_TRADE_REPORT_TEXT_FIRST = 36250;
// The first of the 3 texts of the own web page's settings page (see the page).
constexpr UINT IDS_MODE_USER_TEXT_FIRST = 36255;
// The first of the 1 texts of the K-chart sheet's averages page (see the page).
constexpr UINT IDS_MODE_K_AVERAGES_TEXT_FIRST = 36260;
// The first of the 1 texts of the K-chart sheet's overlays page (see the page).
constexpr UINT IDS_MODE_K_OVERLAYS_TEXT_FIRST = 36261;
// The first of the 2 texts of the K-chart sheet's sub-chart page (see the page).
constexpr UINT IDS_MODE_K_SUB_CHARTS_TEXT_FIRST = 36262;
// The first of the 2 texts of the K-chart sheet's frequency pages (see the page).
constexpr UINT IDS_MODE_K_FREQ_TEXT_FIRST = 36264;
// The first of the 1 texts of the dialog that applies a frequency's settings to others (see the page).
constexpr UINT IDS_MODE_APPLY_FREQS_TEXT_FIRST = 36266;
// The first of the 36 texts of the K-chart sheet's general and main-chart pages (see the page).
constexpr UINT IDS_MODE_K_SHEET_TEXT_FIRST = 36270;
// Kinds only system-page editing offers on the rotation page.
constexpr int kTickKindSystemA = 45;
constexpr int kTickKindSystemB = 46;
// The cycle times' range (seconds) and the percent scale's range.
constexpr int kTickCycleMin = 3;
constexpr int kTickCycleMax = 180;
constexpr int kTickPercentMin = 1;
constexpr int kTickPercentMax = 100;
constexpr int kTickSpinStart = 3;
// The separators' margin (dialog units) and the line-width combo's entries.
constexpr int kTickSeparatorMargin = 7;
// Symbol types whose CDP the chart page switches off.
constexpr int kTickNoCdpTypeA = 26;
constexpr int kTickNoCdpTypeB = 27;
// The symbol type and sub type whose price difference may be shown.
constexpr int kTickPriceDiffType = 6;
constexpr int kTickPriceDiffNoSubType = 1;

// Page 1 controls.
constexpr int IDC_TICK_SEARCH = 1101;
constexpr int IDC_TICK_LIST_CHOOSE = 1102;
constexpr int IDC_TICK_LAYOUT_FIRST = 1103;
constexpr int IDC_TICK_SYMBOL = 1121;
constexpr int IDC_TICK_LIST_NAME = 1122;
constexpr int IDC_TICK_CYCLE = 1123;
constexpr int IDC_TICK_SYMBOL_CYCLE = 1124;
constexpr int IDC_TICK_SEPARATOR_1 = 1151;
constexpr int IDC_TICK_SEPARATOR_2 = 1152;
constexpr int IDC_TICK_LOCK = 1178;
constexpr int IDC_TICK_UNLOCK = 1179;
constexpr int IDC_TICK_TAB_TOP = 1180;
constexpr int IDC_TICK_TAB_BOTTOM = 1181;
constexpr int IDC_TICK_SHOW_TAB = 1198;
constexpr int IDC_TICK_SHOW_TITLE = 1199;
constexpr int IDC_TICK_ROTATE = 1200;
constexpr int IDC_TICK_SYMBOL_ROTATE = 1201;
constexpr int IDC_TICK_SHOW_SYMBOL_ID = 1202;
constexpr int IDC_TICK_GROUP_INFO = 1203;
constexpr int IDC_TICK_SUBCHART = 1275;
constexpr int IDC_TICK_FONT_SIZE = 1276;
constexpr int IDC_TICK_TEXT_FACE = 1277;
constexpr int IDC_TICK_DIGIT_FACE = 1278;

// Page 2 controls.
constexpr int IDC_TICK2_CHART_1 = 1178;
constexpr int IDC_TICK2_CHART_2 = 1179;
constexpr int IDC_TICK2_CHART_3 = 1180;
constexpr int IDC_TICK2_CHART_4 = 1194;
constexpr int IDC_TICK2_CHART_5 = 1195;
constexpr int IDC_TICK2_CHART_6 = 1196;
constexpr int IDC_TICK2_SCALE_1 = 1181;
constexpr int IDC_TICK2_SCALE_2 = 1182;
constexpr int IDC_TICK2_SCALE_3 = 1183;
constexpr int IDC_TICK2_SCALE_4 = 1184;
constexpr int IDC_TICK2_SCALE_5 = 1191;
constexpr int IDC_TICK2_PERCENT = 1121;
constexpr int IDC_TICK2_LABEL_1 = 1185;
constexpr int IDC_TICK2_LABEL_2 = 1186;
constexpr int IDC_TICK2_COLOR_1 = 1187;
constexpr int IDC_TICK2_COLOR_2 = 1188;
constexpr int IDC_TICK2_VOLUME_SCALE_1 = 1189;
constexpr int IDC_TICK2_VOLUME_SCALE_2 = 1190;
constexpr int IDC_TICK2_VOLUME = 1198;
constexpr int IDC_TICK2_VOLUME_SEPARATE = 1199;
constexpr int IDC_TICK2_SHOW_IND = 1200;
constexpr int IDC_TICK2_BENCHMARK = 1201;
constexpr int IDC_TICK2_MO_PRICE = 1202;
constexpr int IDC_TICK2_ALERT_PRICE = 1203;
constexpr int IDC_TICK2_MAX_MIN_PRICE = 1204;
constexpr int IDC_TICK2_CDP = 1205;
constexpr int IDC_TICK2_PRICE_DIFF = 1206;
constexpr int IDC_TICK2_MAX_MINUTE_VOL = 1207;
constexpr int IDC_TICK2_AVG_LINE = 1208;
constexpr int IDC_TICK2_LINE_WIDTH = 1275;

// Page 3 controls.
constexpr int IDC_TICK3_ADD = 1101;
constexpr int IDC_TICK3_REMOVE = 1102;
constexpr int IDC_TICK3_UP = 1103;
constexpr int IDC_TICK3_DOWN = 1104;
constexpr int IDC_TICK3_OFFERED = 1225;
constexpr int IDC_TICK3_ROTATION = 1226;

// ---- News sheet ---------------------------------------------------------------------------------------------
constexpr const char* kNewsSheetIdentity = "0C61C97E-AFA5-45a1-81C1-86AAB17840AC";
constexpr int kNewsSheetMode = 11;
constexpr UINT IDD_MODE_NEWS_1 = 324;
constexpr UINT IDD_MODE_NEWS_2 = 325;
// The three scrolling speeds' names (slow, normal, fast) and the filters' refusals.
constexpr UINT IDS_NEWS_SPEED_FIRST = 44002;
constexpr int kNewsSpeedCount = 3;
constexpr UINT IDS_NEWS_NO_PROVIDER = 43513;
constexpr UINT IDS_NEWS_NO_CATEGORY = 43514;
constexpr int kNewsTypeList = 1;
constexpr int kNewsTypeDetail = 2;
constexpr int kNewsTypeScroll = 3;
constexpr int kNewsSeparatorMargin = 7;
// Page 1 controls.
constexpr int IDC_NEWS_TYPE_SCROLL = 1178;
constexpr int IDC_NEWS_TYPE_LIST = 1179;
constexpr int IDC_NEWS_TYPE_DETAIL = 1180;
constexpr int IDC_NEWS_SPEED = 1277;
constexpr int IDC_NEWS_FONT_SIZE = 1276;
constexpr int IDC_NEWS_TEXT_FACE = 1275;
constexpr int IDC_NEWS_SHOW_TITLE = 1199;
constexpr int IDC_NEWS_SEPARATOR_1 = 1151;
constexpr int IDC_NEWS_SEPARATOR_2 = 1152;
// Page 2 controls.
constexpr int IDC_NEWS2_FILTER_SYMBOL = 1200;
constexpr int IDC_NEWS2_LIST_NAME = 1122;
constexpr int IDC_NEWS2_LIST_CHOOSE = 1102;
constexpr int IDC_NEWS2_FILTER_PROVIDER = 1198;
constexpr int IDC_NEWS2_PROVIDERS = 1225;
constexpr int IDC_NEWS2_FILTER_CAT = 1199;
constexpr int IDC_NEWS2_CATEGORIES = 1226;

// ---- Multi-chart sheet ----------------------------------------------------------------------------------------
constexpr const char* kMultiChartSheetIdentity = "CD3C1079-3857-46b2-98AD-192CD19086D0";
constexpr int kMultiChartSheetMode = 12;
constexpr UINT IDD_MODE_MULTICHART_1 = 326;
constexpr UINT IDS_MULTICHART_NO_MARK = 43519;
constexpr int kMultiChartGridMin = 1;
constexpr int kMultiChartGridMax = 5;
constexpr int kMultiChartCycleMin = 3;
constexpr int kMultiChartCycleMax = 180;
constexpr int IDC_MULTI_LIST_NAME = 1121;
constexpr int IDC_MULTI_LIST_CHOOSE = 1101;
constexpr int IDC_MULTI_ROW = 1123;
constexpr int IDC_MULTI_COL = 1124;
constexpr int IDC_MULTI_CYCLE_MODE = 1202;
constexpr int IDC_MULTI_CYCLE_TIME = 1122;
constexpr int IDC_MULTI_LOCK = 1198;
constexpr int IDC_MULTI_MARK = 1199;
constexpr int IDC_MULTI_MARK_SYMBOL = 1125;
constexpr int IDC_MULTI_MARK_SEARCH = 1102;
constexpr int IDC_MULTI_VOL_CHART = 1200;
constexpr int IDC_MULTI_SHOW_SYMBOL_ID = 1201;
constexpr int IDC_MULTI_LINE_WIDTH = 1275;
constexpr int IDC_MULTI_FONT_SIZE = 1278;
constexpr int IDC_MULTI_TEXT_FACE = 1276;
constexpr int IDC_MULTI_DIGIT_FACE = 1277;
constexpr int IDC_MULTI_SEPARATOR_1 = 1156;
constexpr int IDC_MULTI_SEPARATOR_2 = 1157;

// ---- User page sheet ----------------------------------------------------------------------------------------
constexpr const char* kUserSheetIdentity = "72FF4F47-5057-44bd-A237-E13515492216";
constexpr int kUserSheetMode = 13;
constexpr UINT IDD_MODE_USER_1 = 327;
constexpr int IDC_USER_LINK_ADDR = 1121;
constexpr int IDC_USER_SHOW_SCROLL = 1198;

// ---- Time-and-sales sheet ----------------------------------------------------------------------------------------
constexpr const char* kTSSheetIdentity = "D1BFAC37-51B6-4d57-A79A-69FC5EF07F99";
constexpr int kTSSheetMode = 5;
constexpr UINT IDD_MODE_TS_1 = 309;
constexpr UINT IDD_MODE_TS_2 = 310;
// The view page.
constexpr int IDC_TS_LIST_CHOOSE = 1101;
constexpr int IDC_TS_MONITOR_LIST_CHOOSE = 1102;
constexpr int IDC_TS_LIST_NAME = 1121;
constexpr int IDC_TS_MONITOR_LIST_NAME = 1122;
constexpr int IDC_TS_LABEL_1 = 1151;
constexpr int IDC_TS_LABEL_2 = 1152;
constexpr int IDC_TS_LABEL_3 = 1153;
constexpr int IDC_TS_SEPARATOR_1 = 1156;
constexpr int IDC_TS_SEPARATOR_2 = 1157;
constexpr int IDC_TS_TYPE_MARQUEE = 1178;
constexpr int IDC_TS_TYPE_GRIDS = 1179;
constexpr int IDC_TS_SORT_ARRIVAL = 1180;
constexpr int IDC_TS_SORT_COLUMN = 1181;
constexpr int IDC_TS_LOCK_SYMBOL = 1198;
constexpr int IDC_TS_SHOW_TITLE = 1199;
constexpr int IDC_TS_SHOW_HEADER = 1200;
constexpr int IDC_TS_SHOW_UPDOWN = 1201;
constexpr int IDC_TS_FILTER_PROD = 1202;
constexpr int IDC_TS_TEXT_FACE = 1275;
constexpr int IDC_TS_SPEED = 1276;
constexpr int IDC_TS_FONT_SIZE = 1277;
constexpr int IDC_TS_COLUMNS = 1278;
constexpr int IDC_TS_DIGIT_FACE = 1279;
constexpr int IDC_TS_UI_TYPE = 1280;
constexpr int kTSColumnsMax = 5;
// The marquee's three speeds are 0, 3 and 6 (entry n stores 3n).
constexpr int kTSSpeedCount = 3;
constexpr int kTSSpeedStep = 3;
// The list text of a pane without a list of its own.
constexpr UINT IDS_TS_DEFAULT_LIST = 44001;
// The field page.
constexpr int IDC_TS_FIELD_ADD = 1101;
constexpr int IDC_TS_FIELD_REMOVE = 1102;
constexpr int IDC_TS_FIELD_UP = 1103;
constexpr int IDC_TS_FIELD_DOWN = 1104;
constexpr int IDC_TS_SHOW_SYMBOL_ID = 1198;
constexpr int IDC_TS_SHOW_SYMBOL_NAME = 1199;
constexpr int IDC_TS_FIELD_AVAILABLE = 1225;
constexpr int IDC_TS_FIELD_CHOSEN = 1226;
constexpr int IDC_TS_NAME_FIELD = 1275;
// The field page's column codes: 2 to 11 but 10, and for the alert monitor -1 to -9.
constexpr int kTSCodeFirst = 2;
constexpr int kTSCodeLast = 11;
constexpr int kTSCodeNone = 10;
constexpr int kTSMonitorCodeCount = 9;
// The names a row may give its symbol ("NameField" 0 to 4), and the refusal of a page without symbol columns.
constexpr UINT kTSNameFieldTexts[] = {42003, 42014, 42015, 42016, 42017};
constexpr UINT IDS_TS_NO_SYMBOL_COLUMN = 43521;

// ---- Fills (match-report) sheet -------------------------------------------------------------------------------
constexpr const char* kMatchReportSheetIdentity = "019A0778-1123-44b5-9F83-D36B924ABEBE";
constexpr int kMatchReportSheetMode = 14;
constexpr UINT IDD_MODE_MATCHREPORT_1 = 328;
constexpr UINT IDD_MODE_MATCHREPORT_2 = 329;
// The first of the 8 further texts of the fills report's pages (see the pages).
constexpr UINT IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST = 36780;
// Page 1: the view (grid or marquee), the marquee's speed, the title strip, the two record kinds, the fonts.
constexpr int IDC_MR_VIEW_GRID = 1178;
constexpr int IDC_MR_VIEW_MARQUEE = 1179;
constexpr int IDC_MR_SPEED = 1275;
constexpr int IDC_MR_SHOW_TITLE = 1198;
constexpr int IDC_MR_TYPE_1 = 1199;
constexpr int IDC_MR_TYPE_2 = 1200;
constexpr int IDC_MR_FONT_SIZE = 1276;
constexpr int IDC_MR_TEXT_FACE = 1277;
constexpr int IDC_MR_DIGIT_FACE = 1278;
constexpr int IDC_MR_SEPARATOR_1 = 1151;
constexpr int IDC_MR_SEPARATOR_2 = 1152;
// Page 2: the account and its verification text, add and remove, the verified accounts.
constexpr int IDC_MR_ACCOUNT = 1121;
constexpr int IDC_MR_VERIFY_TEXT = 1122;
constexpr int IDC_MR_ADD = 1101;
constexpr int IDC_MR_REMOVE = 1102;
constexpr int IDC_MR_ACCOUNTS = 1225;
constexpr int IDC_MR_ACCOUNTS_SEPARATOR = 1151;

// ---- Quote table sheet ----------------------------------------------------------------------------------------
constexpr const char* kQuoteSheetIdentity = "29F9FFB3-CEEA-47b3-8B4F-E1BC7A5F57EE";
constexpr int kQuoteSheetMode = 4;
constexpr UINT IDD_MODE_QUOTE_1 = 306;
constexpr UINT IDD_MODE_QUOTE_2 = 307;
constexpr UINT IDD_MODE_QUOTE_3 = 308;
// The general page.
constexpr int IDC_QUOTE_LIST_CHOOSE = 1101;
constexpr int IDC_QUOTE_TITLE_NEW = 1102;
constexpr int IDC_QUOTE_TITLE_EDIT = 1103;
constexpr int IDC_QUOTE_LIST_GROUPS = 1104;
constexpr int IDC_QUOTE_LIST_NAME = 1121;
constexpr int IDC_QUOTE_CYCLE_TIME = 1122;
constexpr int IDC_QUOTE_FIELD_TEXT = 1123;
constexpr int IDC_QUOTE_GRID_ROWS = 1124;
constexpr int IDC_QUOTE_GRID_COLUMNS = 1125;
constexpr int IDC_QUOTE_SEPARATOR_1 = 1156;
constexpr int IDC_QUOTE_SEPARATOR_2 = 1157;
constexpr int IDC_QUOTE_SORT_WHOLE = 1178;
constexpr int IDC_QUOTE_SORT_PARTIAL = 1179;
constexpr int IDC_QUOTE_LOCK_SYMBOL = 1198;
constexpr int IDC_QUOTE_SHOW_TITLE = 1199;
constexpr int IDC_QUOTE_SHOW_HEADER = 1200;
constexpr int IDC_QUOTE_SHOW_UPDOWN = 1201;
constexpr int IDC_QUOTE_CYCLE_MODE = 1202;
constexpr int IDC_QUOTE_SHOW_SUTTLE = 1203;
constexpr int IDC_QUOTE_SHOW_CURSOR = 1204;
constexpr int IDC_QUOTE_LOCK_GROUP = 1205;
constexpr int IDC_QUOTE_SHOW_SUBTITLE = 1206;
constexpr int IDC_QUOTE_BK_CUE = 1207;
constexpr int IDC_QUOTE_TITLE_LIST = 1275;
constexpr int IDC_QUOTE_TEXT_FACE = 1276;
constexpr int IDC_QUOTE_FONT_SIZE = 1278;
constexpr int IDC_QUOTE_DIGIT_FACE = 1279;
// Rows and grids side by side, each 1 to 5; the cycling period in seconds.
constexpr int kQuoteGridsMin = 1;
constexpr int kQuoteGridsMax = 5;
constexpr int kQuoteCycleSecondsMin = 3;
constexpr int kQuoteCycleSecondsMax = 180;
// The field names of a column set run in lines of about this many pixels.
constexpr int kQuoteFieldLineWidth = 370;
// The column-set buttons' button style.
constexpr DWORD kModeTitleButtonStyle = 16;
// The group page.
constexpr int IDC_QUOTE_GROUP_UP = 1101;
constexpr int IDC_QUOTE_GROUP_DOWN = 1102;
constexpr int IDC_QUOTE_GROUP_ADD = 1103;
constexpr int IDC_QUOTE_GROUP_REMOVE = 1104;
constexpr int IDC_QUOTE_GROUP_AVAILABLE = 1225;
constexpr int IDC_QUOTE_GROUP_CHOSEN = 1226;
// The alert page.
constexpr int IDC_QUOTE_ALERT_UP = 1105;
constexpr int IDC_QUOTE_ALERT_DOWN = 1106;
constexpr int IDC_QUOTE_ALERT_ADD = 1107;
constexpr int IDC_QUOTE_ALERT_REMOVE = 1108;
constexpr int IDC_QUOTE_ALERT_VALUE_TW = 1121;
constexpr int IDC_QUOTE_ALERT_VALUE_HK = 1122;
constexpr int IDC_QUOTE_ALERT_VALUE_SH = 1123;
constexpr int IDC_QUOTE_ALERT_UNIT_HK = 1157;
constexpr int IDC_QUOTE_ALERT_UNIT_SH = 1158;
constexpr int IDC_QUOTE_ALERT_MARKET_TW = 1198;
constexpr int IDC_QUOTE_ALERT_MARKET_HK = 1199;
constexpr int IDC_QUOTE_ALERT_MARKET_SH = 1200;
constexpr int IDC_QUOTE_ALERT_SHOW_MESSAGE = 1201;
constexpr int IDC_QUOTE_ALERT_AVAILABLE = 1227;
constexpr int IDC_QUOTE_ALERT_CHOSEN = 1228;
constexpr int IDC_QUOTE_ALERT_LABEL_HK = 1246;
constexpr int IDC_QUOTE_ALERT_LABEL_SH = 1247;
constexpr int IDC_QUOTE_ALERT_GROUP = 1275;
constexpr int IDC_QUOTE_ALERT_SUB = 1276;
// The alert groups' market names (a group's display name holds its market's) and the markets' suffixes.
constexpr UINT IDS_QUOTE_ALERT_SUFFIX_TW = 47340;
constexpr UINT IDS_QUOTE_ALERT_SUFFIX_HK = 47341;
constexpr UINT IDS_QUOTE_ALERT_SUFFIX_SH = 47342;
constexpr UINT IDS_QUOTE_ALERT_GROUP_TW = 47343;
constexpr UINT IDS_QUOTE_ALERT_GROUP_HK = 47344;
constexpr UINT IDS_QUOTE_ALERT_GROUP_SH = 47345;
// The feature code of the second family of alert groups.
constexpr const char* kQuoteFeatureSecondAlerts = "ZEP04";

// ---- K-chart sheet --------------------------------------------------------------------------------------------
constexpr const char* kKChartSheetIdentity = "A6E715F1-89A3-44e6-939F-A30771894DA9";
constexpr int kKChartSheetMode = 10;
// The sheet's five pages (general, main chart, moving averages, overlays, sub charts) and the page sets its
// callers ask for: 2 the indicator pages 3 to 5, 3 pages 3 and 4, any other all five.
constexpr int kKChartPageCount = 5;
constexpr int kKChartPageSetAll = 1;
constexpr int kKChartPageSetIndicators = 2;
constexpr int kKChartPageSetAverages = 3;
constexpr UINT IDD_MODE_K_1 = 319;
constexpr UINT IDD_MODE_K_2 = 320;
// Page 1: the symbol lock, the display switches and the page's own ShowPan entry 0.
constexpr int IDC_K_LOCK_ON = 1178;
constexpr int IDC_K_LOCK_OFF = 1179;
constexpr int IDC_K_SHOW_GRID = 1198;
constexpr int IDC_K_SHOW_SYMBOL_ID = 1200;
constexpr int IDC_K_SHOW_HIGH_LOW = 1201;
constexpr int IDC_K_FIXED_INSPECT = 1202;
constexpr int IDC_K_SHOW_DR = 1203;
constexpr int IDC_K_SHOW_TITLE = 1204;
constexpr int IDC_K_SHOW_PAN = 1212;
// The general page's symbol (edit, search button, its tip), the symbol list (name, choose button), the
// rotation switch and its cycle time in seconds, the font size and faces, the separator anchors.
constexpr int IDC_K_SYMBOL = 1121;
constexpr int IDC_K_SEARCH = 1101;
constexpr UINT IDS_K_SEARCH_TIP = 43610;
constexpr int IDC_K_LIST_NAME = 1122;
constexpr int IDC_K_LIST_CHOOSE = 1102;
constexpr int IDC_K_SYMBOL_ROTATE = 1199;
constexpr int IDC_K_CYCLE_TIME = 1123;
constexpr int kKChartCycleTimeMin = 3;
constexpr int kKChartCycleTimeMax = 180;
constexpr int IDC_K_FONT_SIZE = 1276;
constexpr int IDC_K_TEXT_FACE = 1278;
constexpr int IDC_K_DIGIT_FACE = 1279;
constexpr UINT IDS_K_DEFAULT_TEXT_FACE = 36021;
constexpr UINT IDS_K_DEFAULT_DIGIT_FACE = 36022;
constexpr int IDC_K_SEPARATORS[] = {1151, 1152, 1153, 1154};
// The main-chart page's separator anchors (1151 there is the percent mark).
constexpr int IDC_K_MAIN_SEPARATORS[] = {1152, 1157};
constexpr int kKChartSeparatorMargin = 7;
// The general page's line width list: widths 1 to 5.
constexpr int IDC_K_LINE_WIDTH = 1277;
constexpr int kKChartLineWidthMin = 1;
constexpr int kKChartLineWidthMax = 5;
// Page 2: the main chart type radios (types 0 to 6 in order), the price coordinate pair (1 and 2), the tick
// signal switch and ShowPan entry 1.
constexpr int IDC_K_MAIN_TYPES[] = {1181, 1183, 1185, 1186, 1187, 1188, 1189};
constexpr int IDC_K_COORD_LINEAR = 1182;
constexpr int IDC_K_COORD_LOG = 1184;
constexpr int IDC_K_TICK_SIGNAL = 6687;
constexpr int kKChartCoordLog = 2;
constexpr int kKChartCoordLinear = 1;
// Page 2's point-and-figure controls: the box kind list (0 a price box, 1 a percent box), the box size spin
// (its range and decimals by the kind), the reversal spin, the percent mark; the three-line-break spin; the
// compare symbol's edit (its search button is IDC_K_SEARCH).
constexpr int kKChartMainTypeOX = 3;
constexpr int kKChartMainTypeCompare = 4;
constexpr int kKChartMainTypeTLB = 6;
constexpr int IDC_K_OX_KIND = 1277;
constexpr UINT IDS_K_OX_PRICE_BOX = 44068;
constexpr UINT IDS_K_OX_PERCENT_BOX = 44069;
constexpr int kKChartOXPriceBox = 0;
constexpr int kKChartOXPercentBox = 1;
constexpr int IDC_K_OX_BOX = 1124;
constexpr int IDC_K_OX_REVERSAL = 1123;
constexpr int IDC_K_OX_PERCENT = 1151;
constexpr int IDC_K_TLB = 1126;
constexpr int IDC_K_COMPARE_SYMBOL = 1125;
constexpr int kKChartOXPercentBoxMax = 10000;
constexpr int kKChartOXPercentDecimals = 2;
constexpr int kKChartOXPriceBoxMax = 327670000;
constexpr int kKChartOXPriceDecimals = 4;
constexpr int kKChartOXBoxMin = 1;
constexpr int kKChartOXBoxLimit = 32767;
constexpr int kKChartOXReversalMin = 1;
constexpr int kKChartOXReversalMax = 10;
constexpr int kKChartTLBMin = 1;
constexpr int kKChartTLBMax = 1000;
// The main chart type "none" needs a shown sub chart among the first five.
constexpr int kKChartMainTypeNone = 5;
constexpr int kKChartCheckedSubCharts = 5;
constexpr UINT IDS_K_NOTHING_SHOWN = 43520;
// Pages 3 and 4 (moving averages, overlays): per-frequency pages with their frequency list, the copy to other
// frequencies and their ShowPan entries 2 and 3.
constexpr UINT IDD_MODE_K_3 = 321;
constexpr UINT IDD_MODE_K_4 = 322;
constexpr UINT IDD_APPLY_MAIN_FREQ = 246;
constexpr int IDC_K_FREQ_LIST = 1275;
constexpr int IDC_K_APPLY_FREQS = 1101;
constexpr int IDC_K_FREQ_SHOW_PAN = 1215;
constexpr int kKChartAveragesShowPan = 2;
constexpr int kKChartOverlaysShowPan = 3;
// The copy dialog's boxes, one per frequency in table order.
constexpr int IDC_K_APPLY_FREQ_FIRST = 1198;
// Page 3: line i's switch, period, calculation type and basis.
constexpr int kKChartMALines = 8;
constexpr int IDC_K_MA_SHOWN = 1198;
constexpr int IDC_K_MA_PERIOD = 1121;
constexpr int IDC_K_MA_CALC = 1276;
constexpr int IDC_K_MA_BASIS = 1284;
constexpr UINT IDS_K_MA_CALC_FIRST = 44090;
constexpr int kKChartMACalcTypes = 3;
constexpr UINT IDS_K_MA_BASIS_FIRST = 44093;
constexpr int kKChartMABasisTypes = 6;
// Page 4: the overlays' switches, parameter boxes and lists.
constexpr int IDC_K_ALLIGATOR = 1206;
constexpr int IDC_K_MA_CHANNEL = 1207;
constexpr int IDC_K_MA_CHANNEL_PARAM = 1129;
constexpr int IDC_K_BBAND = 1208;
constexpr int IDC_K_BBAND_PARAM = 1133;
constexpr int IDC_K_SAR = 1209;
constexpr int IDC_K_SAR_PARAM = 1137;
constexpr int IDC_K_CDP = 1210;
constexpr int IDC_K_IKH = 1211;
constexpr int IDC_K_IKH_PARAM = 1140;
constexpr int IDC_K_PVH = 1212;
constexpr int IDC_K_PVH_PARAM = 1143;
constexpr int IDC_K_PV_DISPLAY = 1292;
constexpr int IDC_K_ZIGZAG = 1213;
constexpr int IDC_K_ZIGZAG_PARAM = 1144;
constexpr int IDC_K_ZIGZAG_TYPE = 1293;
constexpr int IDC_K_ZIGZAG_BASIS = 1294;
constexpr UINT IDS_K_PV_DISPLAY_FIRST = 44082;
constexpr int kKChartPVDisplayTypes = 4;
constexpr UINT IDS_K_ZIGZAG_TYPES[] = {44084, 40050};
constexpr UINT IDS_K_ZIGZAG_BASIS_FIRST = 41225;
constexpr int kKChartZigZagBases = 4;
constexpr UINT IDS_K_SAR_ORDER = 43517;
// Page 5 of the K-chart sheet: the sub charts (i = sub chart 0-4, r = parameter row 0-19, row r of sub chart r / 4).
constexpr UINT IDD_MODE_K_5 = 323;
constexpr int kKChartSubChartsPage = 6;      // sub charts 0-5 have a shown box
constexpr int kKChartEditedSubCharts = 5;    // sub charts 0-4 have their indicator edited
constexpr int kKChartSubRows = 4;            // parameter rows per sub chart
constexpr int kKChartSubTypes = 5;
constexpr int kKChartSubsShowPan = 4;
constexpr int IDC_K_SUB_SHOWN = 1198;        // + i, 0-5
constexpr int IDC_K_SUB_LINE = 1204;         // + r
constexpr int IDC_K_SUB_SHOW_PAN = 1224;
constexpr int IDC_K_SUB_TYPE = 1280;         // + i
constexpr int IDC_K_SUB_INDICATOR = 1275;    // + i
constexpr int IDC_K_SUB_PARAM = 1121;        // + r
constexpr int IDC_K_SUB_LABEL = 1151;        // + r
constexpr int IDC_K_SUB_SYMBOL_LABEL = 1171; // + i
constexpr int IDC_K_SUB_SYMBOL = 1141;       // + i
constexpr int IDC_K_SUB_SEARCH = 1116;       // + i
constexpr int IDC_K_SUB_OPTION = 1178;       // + 2i, + 2i + 1
constexpr int IDC_K_SUB_MODE = 1188;         // + 2i, + 2i + 1
constexpr int IDC_K_SUB_FREQ_LIST = 1285;
constexpr UINT IDS_K_SUB_TYPES[kKChartSubTypes] = {44100, 44121, 44128, 44190, 44191};
constexpr int kKChartSubFamilies[kKChartSubTypes] = {1000, 2000, 0, 100, 200};
constexpr UINT IDS_K_SUB_SEARCH_CAPTION_A = 41450;
constexpr UINT IDS_K_SUB_SEARCH_CAPTION_B = 41451;
