#pragma once
// The numbers of the system parameter sheet: its page templates, the controls of its three pages, its messages
// and texts, and the codes of the settings broadcast by which the windows hear that a parameter changed.

#include "platform/core/WinTypes.h"

// Page templates.
constexpr UINT IDD_SYSPARAM_GENERAL = 219;
constexpr UINT IDD_SYSPARAM_START = 220;
constexpr UINT IDD_SYSPARAM_EXCHANGE = 223;

// Page 1: general settings.
constexpr int IDC_SP1_INVALID_ID_0 = 1180;
constexpr int IDC_SP1_INVALID_ID_1 = 1181;
constexpr int IDC_SP1_INVALID_ID_2 = 1182;
constexpr int IDC_SP1_CUSTOM0_NONE = 1183;
constexpr int IDC_SP1_CUSTOM0_FILE = 1184;
constexpr int IDC_SP1_CUSTOM0_PATH = 1121;
constexpr int IDC_SP1_CUSTOM0_BROWSE = 1101;
constexpr int IDC_SP1_CUSTOM1_NONE = 1185;
constexpr int IDC_SP1_CUSTOM1_FILE = 1186;
constexpr int IDC_SP1_CUSTOM1_PATH = 1122;
constexpr int IDC_SP1_CUSTOM1_BROWSE = 1102;
// Commands 1187 and 1188 enable both custom-page rows (no control of the page sends them).
constexpr int IDC_SP1_ENABLE_BOTH_FIRST = 1187;
constexpr int IDC_SP1_ENABLE_BOTH_LAST = 1188;
constexpr int IDC_SP1_FONT_SIZE = 1275;
constexpr int IDC_SP1_TEXT_FACE = 1276;
constexpr int IDC_SP1_DIGIT_FACE = 1277;
constexpr int IDC_SP1_HOTKEY0 = 1278;
constexpr int IDC_SP1_HOTKEY1 = 1279;
constexpr int IDC_SP1_SAVE_BY_ACCOUNT = 1198;
constexpr int IDC_SP1_AUTO_TIME = 1199;
constexpr int kSysparamCustomPathLimit = 256;
// The hot-key boxes list F1 to F12; an entry's index is the key's virtual-key code less that of F1.
constexpr UINT kSysparamVkF1 = 112;
constexpr int kSysparamFunctionKeyCount = 12;

// Page 2: start and display.
constexpr int IDC_SP2_KEYBOARD_0 = 1178;
constexpr int IDC_SP2_KEYBOARD_1 = 1179;
constexpr int IDC_SP2_KEYBOARD_HELP = 1104;
constexpr int IDC_SP2_LAST_PAGES = 1183;
constexpr int IDC_SP2_HOME_PAGES = 1184;
constexpr int IDC_SP2_LAST_PAGE = 1200;
constexpr int IDC_SP2_LAST_TV_MODE = 1203;
constexpr int IDC_SP2_SLOT = 1275;
constexpr int IDC_SP2_TYPE_DEFAULT = 1180;
constexpr int IDC_SP2_TYPE_LAST = 1181;
constexpr int IDC_SP2_TYPE_CUSTOM = 1182;
constexpr int IDC_SP2_DEFAULT_NAME = 1121;
constexpr int IDC_SP2_CUSTOM_NAME = 1122;
constexpr int IDC_SP2_USE_CURRENT = 1101;
constexpr int IDC_SP2_SINGLE_TAB = 1201;
constexpr int IDC_SP2_SINGLE_BIG_TAB = 1204;
constexpr int IDC_SP2_DOCKING_INSPECT = 1202;
constexpr int IDC_SP2_AUTO_SAVE = 1198;
constexpr int IDC_SP2_REM_RECENT = 1199;
constexpr int IDC_SP2_CLEAR_RECENT = 1102;
constexpr int IDC_SP2_GRID_LINES = 1276;
constexpr int IDC_SP2_UPDATE_BACK = 1277;
constexpr int IDC_SP2_ALERT_HIST = 1205;
constexpr int kSysparamHomeSlots = 2;
constexpr int kHomePageTypeCustom = 2;

// Page 3: exchanges.
constexpr int IDC_SP3_ALL_EXCHANGES = 1180;
constexpr int IDC_SP3_USER_EXCHANGES = 1181;
constexpr int IDC_SP3_LIST = 1226;
constexpr int IDC_SP3_UP = 1102;
constexpr int IDC_SP3_DOWN = 1103;
constexpr int IDC_SP3_TSE_K = 1198;
constexpr int IDC_SP3_SIM_QUOTE = 1199;
constexpr int kSysparamExchColumn0Width = 50;
constexpr int kSysparamExchColumn1Width = 138;

// Messages and texts.
constexpr UINT IDS_SP_SAME_HOTKEYS = 62714;
constexpr UINT IDS_SP_NO_CUSTOM_PAGE0 = 43505;
constexpr UINT IDS_SP_NO_CUSTOM_PAGE1 = 43506;
constexpr UINT IDS_SP_SAVE_BY_ACCOUNT = 62900;
constexpr UINT IDS_SP_DEFAULT_TEXT_FACE = 36021;
constexpr UINT IDS_SP_DEFAULT_DIGIT_FACE = 36022;
constexpr UINT IDS_SP_HOME_PAGE = 37373;
constexpr UINT IDS_SP_NO_DEFAULT_PAGE = 6484;
constexpr UINT IDS_SP_GRID_LINES_FIRST = 40132;  // 40132 to 40134
constexpr UINT IDS_SP_UPDATE_BACK_NONE = 40135;
constexpr UINT IDS_SP_UPDATE_BACK_FLASH = 40136;
constexpr UINT IDS_SP_RECENT_CLEARED = 62504;
constexpr UINT IDS_SP_KEYBOARD_HELP_TITLE = 51305;
constexpr UINT IDS_SP_NO_ACTIVE_PAGE = 62958;
constexpr UINT IDS_SP_MOVE_UP_TIP = 43615;
constexpr UINT IDS_SP_MOVE_DOWN_TIP = 43616;
// The keyboard help the trade service gives as an HTML message.
constexpr int kSysparamKeyboardHelpMessage = 10025;
inline constexpr const char* kSysparamKeyboardHelpKey = "KEYBOARD1HELP";

// The settings broadcast (KVSCall with the code; windows hear WM_KVS_NOTIFY with wParam 3 and the code).
constexpr int kSettingsExchangesChanged = 25;
constexpr int kSettingsDockingInspectChanged = 26;
constexpr int kSettingsGridLinesChanged = 27;
constexpr int kSettingsUpdateBackChanged = 28;
constexpr int kSettingsTseKDataChanged = 30;
constexpr int kSettingsSimQuoteChanged = 31;
