#pragma once
// The quick-trade settings sheet's numbers: its pages' templates, their controls, and the strings and messages
// they show.

#include "platform/core/WinTypes.h"

// Page templates.
constexpr UINT IDD_QTMODE4_GENERAL = 11055;
constexpr UINT IDD_QTMODE4_KEYS = 11056;
constexpr UINT IDD_QTMODE4_COLORS = 11057;

// Controls of the pages (each page has its own; the same number may stand on two pages).
constexpr int IDC_QT4_DEFAULT = 1101;
constexpr int IDC_QT4_HIDDEN_BUTTON = 1102;
constexpr int IDC_QT4_VOL_FIRST = 1121;  // eight edits, 1121 to 1128
constexpr int kQT4VolEdits = 8;
constexpr int IDC_QT4_SEPARATOR_1 = 1151;
constexpr int IDC_QT4_SEPARATOR_2 = 1152;
constexpr int IDC_QT4_SEPARATOR_3 = 1153;
constexpr int IDC_QT4_SEPARATOR_4 = 1154;
constexpr int IDC_QT4_MIT_BUY_LABEL = 1155;
constexpr int IDC_QT4_SEPARATOR_5 = 1156;
constexpr int IDC_QT4_MIT_SELL_LABEL = 1157;
constexpr int IDC_QT4_SINGLE_CLICK = 1178;
constexpr int IDC_QT4_DOUBLE_CLICK = 1179;
constexpr int IDC_QT4_RBTN_DEL = 1198;
constexpr int IDC_QT4_KEY_ENABLE = 1198;
constexpr int IDC_QT4_SHOW_COM = 1199;
constexpr int IDC_QT4_SPREAD = 1200;
constexpr int IDC_QT4_MIT = 1201;
constexpr int IDC_QT4_ALL_MATCH_KEEP = 1202;
constexpr int IDC_QT4_LIST = 1225;
constexpr int IDC_QT4_SPREAD_PT = 1275;
constexpr int IDC_QT4_FONT_SIZE = 1275;
constexpr int IDC_QT4_SPREAD_NUM = 1276;
constexpr int IDC_QT4_MIT_BUY = 1277;
constexpr int IDC_QT4_MIT_SELL = 1278;
// The MIT controls the general page hides when the trade login does not grant MIT orders (the ones it does not
// have are left out of the walk).
constexpr int kQT4MITControls[] = {1201, 1155, 1277, 1156, 1157, 1278, 1158, 1159, 1160, 1154, 1162};

// Quantities: each preset 1 to 499, at most three digits.
constexpr int kQT4VolMin = 1;
constexpr int kQT4VolMax = 499;
constexpr int kQT4VolChars = 3;
constexpr unsigned kQT4DefaultVols[kQT4VolEdits] = {1, 2, 3, 5, 10, 15, 20, 50};
// Spread lists: 1 to 3 ticks, 1 to 10 orders.
constexpr int kQT4SpreadPtCount = 3;
constexpr int kQT4SpreadNumCount = 10;
// MIT price lists: -1, -2, then 0 to 10 ticks.
constexpr int kQT4MITPriceLast = 10;
// The keys page's rows and the colour page's items and font sizes.
constexpr int kQT4KeyRows = 9;
constexpr int kQT4FontSizes = 4;
// A colour column is at most this wide, in pixels.
constexpr int kQT4ColorColumnMax = 150;
// The width of a vertical scroll bar (the system's scroll-arrow width).
constexpr int kQT4ScrollBarWidth = 17;
// The room a list's frame takes of its client width.
constexpr int kQT4ListFrame = 4;
// The colour page's pop-up offers this many colours of the colour set's first selectable list.
constexpr int kQT4PopupColors = 64;
constexpr int kQT4PopupPalette = 0;

// Strings.
constexpr UINT IDS_QT4_KEY_HEAD_FIRST = 59701;  // 59701 to 59703
constexpr UINT IDS_QT4_KEY_NAME_FIRST = 59704;  // row i: 59704 + i
constexpr UINT IDS_QT4_KEY_ACTION_FIRST = 59720;
constexpr UINT IDS_QT4_COLOR_HEAD_FIRST = 59740;  // 59740 to 59742
constexpr UINT IDS_QT4_COLOR_ITEM_FIRST = 59743;  // item n: 59743 + n
constexpr UINT IDS_QT4_FONT_SIZE_FIRST = 59760;   // choices 0 to 3
constexpr UINT IDS_QT4_ASK_KEYBOARD = 59764;
constexpr UINT IDS_QT4_ASK_MIT = 59765;
constexpr UINT IDS_QT4_MIT_TICKS = 59767;
constexpr UINT IDS_QT4_MIT_BUY_SIM = 59769;
constexpr UINT IDS_QT4_MIT_SELL_SIM = 59770;
constexpr UINT IDS_QT4_MIT_TOUCH = 59771;
constexpr UINT IDS_QT4_MIT_BUY_MARKET = 59772;
constexpr UINT IDS_QT4_MIT_SELL_MARKET = 59773;
constexpr UINT IDS_QT4_GENERAL_CAPTION = 59774;
constexpr UINT IDS_QT4_VOL_LABEL = 59775;
constexpr UINT IDS_QT4_SINGLE_CLICK = 59776;
constexpr UINT IDS_QT4_DOUBLE_CLICK = 59777;
constexpr UINT IDS_QT4_RBTN_DEL = 59778;
constexpr UINT IDS_QT4_SHOW_COM = 59779;
constexpr UINT IDS_QT4_SPREAD = 59780;
constexpr UINT IDS_QT4_SPREAD_PT = 59781;
constexpr UINT IDS_QT4_SPREAD_NUM = 59782;
constexpr UINT IDS_QT4_MIT = 59783;
constexpr UINT IDS_QT4_MIT_BUY_LABEL = 59784;
constexpr UINT IDS_QT4_MIT_SELL_LABEL = 59785;
constexpr UINT IDS_QT4_ALL_MATCH_KEEP = 59786;
constexpr UINT IDS_QT4_DEFAULT = 59787;
constexpr UINT IDS_QT4_KEYS_CAPTION = 59788;
constexpr UINT IDS_QT4_KEY_ENABLE = 59789;
constexpr UINT IDS_QT4_COLORS_CAPTION = 59790;
constexpr UINT IDS_QT4_FONT_SIZE = 59791;
// Messages of the quantity check and the confirmation switch.
constexpr UINT IDS_QT4_VOL_NOT_NUMBER = 37460;
constexpr UINT IDS_QT4_VOL_ZERO = 59590;
constexpr UINT IDS_QT4_VOL_TOO_LARGE = 63109;
constexpr UINT IDS_QT4_ASK_NO_CONFIRM = 63110;
// The trade service's MIT authorisation warning (its HTML message).
constexpr int kQT4MITWarningMessage = 10018;
inline constexpr const char* kQT4MITWarningKey = "MITAuthWarning";
