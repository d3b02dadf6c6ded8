#pragma once
// Numbers of the K-chart settings: record defaults, display states, chart types, indicator groups, the page
// document versions at which older settings are repaired, and the zoom levels.

#include <array>
#include <cstddef>
#include <utility>

namespace kchart {

// The pane mode whose settings these are.
inline constexpr int kKChartMode = 10;

// Display states of a record.
inline constexpr int kStateSaved = 1;
inline constexpr int kStateMagnified = 2;
inline constexpr int kStateHidden = 3;

// Main chart types 0 to 6; 5 is no main chart, 4 compares with another symbol.
inline constexpr int kChartTypeFirst = 0;
inline constexpr int kChartTypeLast = 6;
inline constexpr int kChartTypeCompare = 4;
inline constexpr int kChartTypeNone = 5;
inline constexpr int kDefaultChartType = 1;
inline constexpr int kCoordLinear = 1;
inline constexpr int kCoordLog = 2;
inline constexpr int kMACalcTypeLast = 2;
inline constexpr int kMABasisTypeLast = 5;

// List lengths of the records and the fewest values an older document carries.
inline constexpr size_t kMACount = 8;
inline constexpr size_t kMAMinCount = 6;
inline constexpr size_t kChannelCount = 4;
inline constexpr size_t kChannelMinCount = 3;
inline constexpr size_t kSubParamCount = 4;
inline constexpr int kSubChartCount = 6;

// Indicator groups and the ids they hold.
inline constexpr int kGroupOscillator = 1000;
inline constexpr int kGroupVolume = 2000;
inline constexpr int kGroupOther = 0;
inline constexpr int kOscillatorFirst = 1001;
inline constexpr int kOscillatorLast = 1033;
inline constexpr int kVolumeFirst = 2001;
inline constexpr int kVolumeLast = 2018;
// An id older documents stored, read as the one that replaced it.
inline constexpr int kRetiredVolumeId = 2018;
inline constexpr int kReplacingVolumeId = 2004;

// Page document versions at which stored settings are brought to the present form.
inline constexpr int kVersionBBandScaled = 107;    // this and below: band widths stored unscaled
inline constexpr int kVersionNoRepair = 109;       // exempt from the parameter repairs
inline constexpr int kVersionDefaultsPerFreq = 109;  // from this on, a missing record takes its frequency's defaults
inline constexpr int kVersionQuarterAs17 = 111;    // this and below: records of code 14 belong to code 17
inline constexpr int kVersionFreq14Kept = 112;     // below this a stored frequency 14 is 17
inline constexpr int kVersionParamsRepaired = 113; // below this the KD, MACD and volume parameters are repaired
inline constexpr int kVersionSymbolPrice = 115;    // below this the symbol-price parameter is repaired

// Zoom levels: the default and the widest (the steps themselves are the zoom-step list, ZoomSteps.h).
inline constexpr int kDefaultZoom = 3;
inline constexpr int kWidestZoom = 20;

inline constexpr int kDefaultFreq = 8;
inline constexpr int kDefaultNullSize = 3;
inline constexpr int kDefaultInspWndWidth = 165;
inline constexpr int kDefaultSymbolCycleTime = 5;
inline constexpr int kShowPanCount = 4;
inline constexpr int kListTypeSymbols = 5;   // a list id of this type ends validation
inline constexpr int kSymbolTableQuery = 110;
// Symbols of the Taiwan exchange kept under its old id are moved to its current one when settings are checked.
inline constexpr const char* kOldTaiwanExchange = "TE";
inline constexpr const char* kTaiwanExchange = "TW";
// The named chart styles: their file (user data folder, system copy in the System folder), the document version
// each style is written and read in, the error code of a file that does not parse, and the pane's limits.
inline constexpr const char* kChartStyleFile = "ChartStyle.xml";
inline constexpr int kChartStyleVersion = 109;
inline constexpr unsigned kErrStyleFileUnreadable = 35052;
inline constexpr int kMaxChartStyles = 100;
inline constexpr int kMaxCheckedChartStyles = 20;

// The chart-style dialogs: templates, controls, messages and the name limits.
inline constexpr unsigned IDD_ADD_GRA_SET = 25304;
inline constexpr unsigned IDD_KCHART_GRA_SET = 25305;
inline constexpr unsigned IDD_KCHART_SEL_GRA = 25306;
inline constexpr int IDC_GRA_NAME = 1121;
inline constexpr int IDC_GRA_SEL_LIST = 1225;   // the selection list; also the rename edit inside the editing list
inline constexpr int IDC_GRA_SET_LIST = 1226;
inline constexpr int IDC_GRA_RENAME = 1101;
inline constexpr int IDC_GRA_DELETE = 1102;
inline constexpr int IDC_GRA_MOVE_UP = 1103;
inline constexpr int IDC_GRA_MOVE_DOWN = 1104;
inline constexpr unsigned IDS_GRA_NAME_USED = 62971;
inline constexpr unsigned IDS_GRA_TOO_MANY = 62972;
inline constexpr unsigned IDS_GRA_NAME_EMPTY = 63513;
inline constexpr unsigned IDS_GRA_NAME_AT_LIMIT = 63514;
inline constexpr size_t kMaxStyleNameChars = 60;
inline constexpr size_t kMaxRenameChars = 65;
inline constexpr int kGraItemExtraHeight = 4;
// The style lists' tips wrap at this width (pixels).
inline constexpr int kStyleTipMaxWidth = 500;

// Labels of the indicator parameter rows (strings).
inline constexpr unsigned kLabelPeriod = 44070;
inline constexpr unsigned kLabelFirst = 44071;
inline constexpr unsigned kLabelSecond = 44072;
inline constexpr unsigned kLabelThird = 44073;
inline constexpr unsigned kLabelFast = 44074;
inline constexpr unsigned kLabelSlow = 44075;
inline constexpr unsigned kLabelSignal = 44076;
inline constexpr unsigned kLabelSmooth = 44079;
inline constexpr unsigned kLabelKSmooth = 54488;
inline constexpr unsigned kLabelDSmooth = 54489;
inline constexpr unsigned kLabelJLine = 54490;
inline constexpr unsigned kLabelUpper = 54481;
inline constexpr unsigned kLabelLower = 54482;
inline constexpr unsigned kLabelBandSmooth = 54483;
// The captions of the volume's four average lines.
inline constexpr unsigned kVolumeLineLabels[] = {44077, 44078, 54479, 54480};

// The numbered list of the parameter dialogs: digits typed within this many seconds of a number's first digit
// make one number.
inline constexpr int kIndexListTypingSeconds = 2;

// The numbered list dialog (template 342): the frequency list (caption 47364, one item per frequency) and the
// main chart types (caption 47365, items 47370 to 47376: types 0 to 4, then 6, then 5).
inline constexpr unsigned IDD_KCHART_PARAM = 342;
inline constexpr unsigned IDD_KSUBCHART_PARAM = 343;
inline constexpr unsigned IDD_KCHART_PARAM2 = 344;
inline constexpr int IDC_KPARAM_LIST = 1225;
inline constexpr int IDC_KPARAM_FRAME = 1151;
inline constexpr unsigned IDS_KCHART_FREQ_CAPTION = 47364;
inline constexpr unsigned IDS_KCHART_TYPE_CAPTION = 47365;
inline constexpr unsigned IDS_KCHART_TYPE_FIRST = 47370;
inline constexpr int kMainTypeListOrder[] = {0, 1, 2, 3, 4, 6, 5};
inline constexpr int kMainTypeUnknownIndex = 1;
inline constexpr unsigned IDS_KCHART_DLG_OK = 37148;
inline constexpr unsigned IDS_KCHART_DLG_CANCEL = 37073;
// The list dialog laid out in pixels: the list inside its frame, the buttons below; the dialog fits itself to
// its items when it opens.
inline constexpr int kParamDlgWidth = 220;
inline constexpr int kParamDlgHeight = 420;
inline constexpr int kParamDlgListLeft = 16;
inline constexpr int kParamDlgListTop = 16;
inline constexpr int kParamDlgListRight = 204;
inline constexpr int kParamDlgListBottom = 364;
inline constexpr int kParamDlgFrameMargin = 8;
inline constexpr int kParamDlgButtonTop = 380;
inline constexpr int kParamDlgButtonHeight = 26;
inline constexpr int kParamDlgButtonWidth = 80;

// The indicator and sub-chart dialogs (templates 344 and 343): four parameter rows of a label (1151-1154), a spin
// box (1121-1124) and its companion (1245-1248), a line check box per row (1198-1201), the KDJ (1178, 1179) and
// price (1188, 1189) choices, the parameter-text group (its label, the edit 1125, the search button 1104 and the
// hint 1156) and, in the sub-chart dialog, the numbered indicator list 1225.
inline constexpr int kIndicatorRows = 4;
inline constexpr int IDC_KROW_SPIN = 1121;
inline constexpr int IDC_KROW_LABEL = 1151;
inline constexpr int IDC_KROW_CHECK = 1198;
inline constexpr int IDC_KROW_MATE = 1245;
inline constexpr int IDC_KTEXT_EDIT = 1125;
inline constexpr int IDC_KTEXT_BUTTON = 1104;
inline constexpr int IDC_KTEXT_HINT = 1156;
inline constexpr int IDC_KTEXT_LABEL_DLG2 = 1157;
inline constexpr int IDC_KTEXT_LABEL_SUB = 1155;
inline constexpr int IDC_KINDICATOR_CAPTION = 1155;
inline constexpr int IDC_KDJ_CHOICE1 = 1178;
inline constexpr int IDC_KDJ_CHOICE2 = 1179;
inline constexpr int IDC_PRICE_CHOICE1 = 1188;
inline constexpr int IDC_PRICE_CHOICE2 = 1189;
inline constexpr unsigned IDS_KTEXT_BUTTON_TIP = 43610;
// The search button's picture: image 2 (the magnifier) of the 16 x 16 strip 55, grey as its transparent colour.
inline constexpr unsigned IDB_KTEXT_BUTTON = 55;
inline constexpr int kTextButtonImageSize = 16;
inline constexpr int kTextButtonImage = 2;
inline constexpr COLORREF kTextButtonTransparent = 0x00C0C0C0;
// The kit's list-button style the button keeps for its look.
inline constexpr int kTextButtonStyle = 2;
inline constexpr unsigned IDS_KPARAM_TITLE_SUFFIX = 47412;
inline constexpr unsigned IDS_KPARAM_NONE = 47413;
inline constexpr unsigned IDS_KSUB_ADD = 47435;
inline constexpr unsigned IDS_KSUB_CHANGE = 47436;
inline constexpr unsigned IDS_KSUB_NO_INDICATOR = 47437;
inline constexpr unsigned IDS_KTEXT_LABEL = 47438;
inline constexpr unsigned IDS_KCHOICE_FIRST = 47443;
inline constexpr unsigned IDS_KCHOICE_SECOND = 47444;
inline constexpr unsigned IDS_RAW_MATERIAL_CAPTION_A = 41450;
inline constexpr unsigned IDS_RAW_MATERIAL_CAPTION_B = 41451;
// The rows are checked against these fixed ends unless a row holds its own range; a cleared row holds 2.
inline constexpr int kExchangeLo = 1;
inline constexpr int kExchangeHi = 90;
inline constexpr int kClearedRowValue = 2;
// The indicators the handlers treat apart, and the information table each market-data indicator names its code
// in (0: a symbol).
inline constexpr int kIndicatorKD = 1002;
inline constexpr int kIndicatorKDSlow = 1003;
inline constexpr int kIndicatorKDJ = 1030;
inline constexpr int kIndicatorVolume = 2001;
inline constexpr int kIndicatorCompare = 37;
inline constexpr int kIndicatorFinance = 38;
inline constexpr int kIndicatorCommodity = 39;
inline constexpr int kIndicatorOption = 40;
inline constexpr int kIndicatorRawMaterial = 46;
inline constexpr int kInfoTableCommodity = 10;
inline constexpr int kInfoTableOption = 11;
inline constexpr int kInfoTableRawMaterial = 24;
inline constexpr std::pair<int, int> kTextIndicators[] = {{37, 0}, {38, 8}, {39, 10}, {40, 11}, {46, 24}};
// The indicator families in list order, and the handler keys whose choices show (1030's and 37's).
inline constexpr int kFamilyOrder[] = {1000, 2000, 0, 100, 200};
inline constexpr int kKeyKdjChoice = 130;
inline constexpr int kKeyPriceChoice = 325;
// The two dialogs laid out in pixels.
inline constexpr int kDlgMargin = 12;
inline constexpr int kRowPitch = 30;
inline constexpr int kRowHeight = 22;
inline constexpr int kRowLabelWidth = 120;
inline constexpr int kRowSpinWidth = 90;
inline constexpr int kRowMateWidth = 16;
inline constexpr int kRowGap = 8;
inline constexpr int kChoiceWidth = 70;
inline constexpr int kTextEditWidth = 150;
inline constexpr int kTextButtonWidth = 26;
inline constexpr int kParamDlg2Width = 440;
inline constexpr int kParamDlg2Height = 230;
inline constexpr int kParamDlg2RowsTop = 40;
inline constexpr int kSubDlgRowsLeft = 250;
inline constexpr int kSubDlgWidth = 690;
inline constexpr int kSubDlgHeight = 360;

}  // namespace kchart
