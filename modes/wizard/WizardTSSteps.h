#pragma once
// What the time-and-sales mode's two wizard steps share: their templates, the step list's titles and
// descriptions, and the controls' ids.

#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_TS_1 = 262;
constexpr UINT IDD_WIZARD_TS_2 = 263;

// ---- Step 1: what the pane shows and how ----
constexpr int IDC_WIZARD_TS_UI_TYPE = 1280;
constexpr int IDC_WIZARD_TS_LIST_NAME = 1121;
constexpr int IDC_WIZARD_TS_LIST_CHOOSE = 1101;
constexpr int IDC_WIZARD_TS_ALERT_LIST_NAME = 1122;
constexpr int IDC_WIZARD_TS_ALERT_LIST_CHOOSE = 1102;
constexpr int IDC_WIZARD_TS_TABLE = 1179;
constexpr int IDC_WIZARD_TS_MARQUEE = 1178;
constexpr int IDC_WIZARD_TS_COLUMN = 1278;
constexpr int IDC_WIZARD_TS_SPEED = 1276;
constexpr int IDC_WIZARD_TS_FONT_SIZE = 1277;
constexpr int IDC_WIZARD_TS_TEXT_FACE = 1275;
constexpr int IDC_WIZARD_TS_DIGIT_FACE = 1279;
constexpr int IDC_WIZARD_TS_SHOW_HEADER = 1198;
constexpr int IDC_WIZARD_TS_SHOW_TITLE = 1199;
constexpr int IDC_WIZARD_TS_SHOW_UPDOWN = 1200;
constexpr int IDC_WIZARD_TS_LOCK = 1201;
constexpr int IDC_WIZARD_TS_FILTER_PROD = 1202;
constexpr int IDC_WIZARD_TS_SORT_0 = 1180;
constexpr int IDC_WIZARD_TS_SORT_1 = 1181;
constexpr int IDC_WIZARD_TS_LABEL_FIRST = 1151;  // to 1153, the labels of the UI type 0 layout

// ---- Step 2: the fields ----
constexpr int IDC_WIZARD_TS_OFFERED = 1225;
constexpr int IDC_WIZARD_TS_CHOSEN = 1226;
constexpr int IDC_WIZARD_TS_ADD = 1101;
constexpr int IDC_WIZARD_TS_REMOVE = 1102;
constexpr int IDC_WIZARD_TS_UP = 1103;
constexpr int IDC_WIZARD_TS_DOWN = 1104;
constexpr int IDC_WIZARD_TS_SHOW_SYMBOL_ID = 1198;
constexpr int IDC_WIZARD_TS_SHOW_SYMBOL_NAME = 1199;
constexpr int IDC_WIZARD_TS_NAME_FIELD = 1275;

// The first of the 20 texts of the steps' own labels.
constexpr UINT IDS_WIZARD_TS_TEXT_FIRST = 36530;

// The two steps in the step list.
CWizardStepPage::StepTexts TSWizardStepTexts();
