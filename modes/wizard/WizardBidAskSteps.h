#pragma once
// What the bid/ask pane's four wizard steps share: their templates, the step list's titles and descriptions,
// and the controls' ids.

#include <string>

#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_BIDASK_1 = 268;
constexpr UINT IDD_WIZARD_BIDASK_2 = 269;
constexpr UINT IDD_WIZARD_BIDASK_3 = 270;
constexpr UINT IDD_WIZARD_BIDASK_4 = 271;

// ---- Step 1: the market, the orders at the day's limits, the summed series ----
constexpr int IDC_WIZARD_BA_GROUP = 1275;
constexpr int IDC_WIZARD_BA_LIMIT_ON = 1178;
constexpr int IDC_WIZARD_BA_LIMIT_OFF = 1179;
constexpr int IDC_WIZARD_BA_DATA_TYPE_OFF = 1180;
constexpr int IDC_WIZARD_BA_DATA_TYPE_ON = 1181;
constexpr int IDC_WIZARD_BA_DATA_TYPE_FIRST = 1198;  // to 1201, "BidAskSet" 0 to 3

// ---- Step 2: chart and table ----
constexpr int IDC_WIZARD_BA_SHOW_CHART = 1199;
constexpr int IDC_WIZARD_BA_SHOW_TAB = 1198;
constexpr int IDC_WIZARD_BA_SHOW_TABLE = 1200;
constexpr int IDC_WIZARD_BA_TYPE = 1276;
constexpr int IDC_WIZARD_BA_ROTATE = 1201;
constexpr int IDC_WIZARD_BA_CYCLE = 1121;
constexpr int IDC_WIZARD_BA_LINE_WIDTH = 1275;
constexpr int IDC_WIZARD_BA_FREQ_1 = 1180;
constexpr int IDC_WIZARD_BA_FREQ_5 = 1179;
constexpr int IDC_WIZARD_BA_FREQ_TICK = 1187;
constexpr int IDC_WIZARD_BA_DATA_MODE_1 = 1181;
constexpr int IDC_WIZARD_BA_DATA_MODE_0 = 1182;
constexpr int IDC_WIZARD_BA_COLUMN_FIRST = 1202;  // to 1213, "ShowCol" 0 to 11
constexpr int IDC_WIZARD_BA_SEPARATOR = 1152;

// ---- Step 3: the charts offered (the settings sheet's lists and buttons) ----

// ---- Step 4: fonts and title ----
constexpr int IDC_WIZARD_BA_FONT_SIZE = 1277;
constexpr int IDC_WIZARD_BA_TEXT_FACE = 1278;
constexpr int IDC_WIZARD_BA_DIGIT_FACE = 1279;
constexpr int IDC_WIZARD_BA_SHOW_TITLE = 1201;

// The bid/ask pane's steps in the step list.
CWizardStepPage::StepTexts BidAskWizardStepTexts();
// A label of the steps: the settings sheet's text `text` (IDS_MODE_BIDASK_TEXT_FIRST + text).
std::string BidAskStepText(UINT text);
