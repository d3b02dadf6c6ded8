#pragma once
// Numbers of the market panes' views: the warrant analysis condition panel's controls, sizes and texts.

#include "config/FontSize.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/panes/PaneConstants.h"
#include "platform/core/WinTypes.h"

// The condition bar: its dialog, the symbol box and its label, the three fields (base price, volatility in %,
// hold days) with their labels, the submit button; its texts (the symbol's label, the fields' labels, the button,
// the refusal's heading, the length rule of a field and the missing symbol, the box's caption); the pixels of its
// layout (a row is the text's height and this much, a label this much wider than its text, the gaps between the
// controls, between rows and before the button, the widths of the symbol box, a field and the button); and the
// print flags (client, children, owned windows).
constexpr UINT kConditionDialogId = 8160;
constexpr int IDC_CONDITION_SYMBOL_LABEL = 650;
constexpr int IDC_CONDITION_FIRST_LABEL = 651;
constexpr int IDC_CONDITION_SYMBOL = 5030;
constexpr int IDC_CONDITION_BASE_PRICE = 1121;
constexpr int IDC_CONDITION_VOLATILITY = 1122;
constexpr int IDC_CONDITION_HOLD_DAYS = 1123;
constexpr int IDC_CONDITION_APPLY = 1101;
constexpr UINT IDS_CONDITION_SYMBOL = 40137;
constexpr UINT IDS_CONDITION_BASE_PRICE = 40155;
constexpr UINT IDS_CONDITION_VOLATILITY = 40156;
constexpr UINT IDS_CONDITION_HOLD_DAYS = 40157;
constexpr UINT IDS_CONDITION_APPLY = 40158;
constexpr UINT IDS_CONDITION_NOT_A_NUMBER = 40159;
constexpr UINT IDS_CONDITION_LENGTH = 40144;
constexpr UINT IDS_CONDITION_NO_SYMBOL = 40145;
constexpr UINT IDS_CONDITION_CAPTION = 0xE000;
constexpr int kConditionRowPad = 4;
constexpr int kConditionLabelSlack = 2;
constexpr int kConditionGap = 10;
constexpr int kConditionRowGap = 2;
constexpr int kConditionButtonGap = 20;
constexpr int kConditionSymbolWidth = 110;
constexpr int kConditionEditWidth = 78;
constexpr int kConditionButtonWidth = 48;
constexpr LPARAM kConditionPrintFlags = 52;

// The analysis chart: its frame's colours on the dark scheme until the pane hands its own, the colour of the
// chart's parts until then, the tab strip (its id, its top and height) and the gap under it, the command of the
// pane's it swallows, its texts and the missing value of a point.
constexpr COLORREF kEffectBackground = RGB(0, 0, 0);
constexpr COLORREF kEffectTextColour = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kEffectDefaultChartColour = 0xFF0000;
constexpr UINT kEffectTabStripId = 8426;
constexpr int kEffectTabTop = 4;
constexpr int kEffectTabHeight = 17;
constexpr int kEffectChartGap = 5;
constexpr UINT kEffectSwallowedCommand = 6118;
constexpr UINT IDS_EFFECT_POINT_TIP = 40147;
constexpr UINT IDS_EFFECT_TAB_LINES = 40162;
constexpr UINT IDS_EFFECT_TAB_BARS = 40163;
constexpr UINT IDS_EFFECT_BAR_TIP = 40164;
constexpr UINT IDS_EFFECT_BAR_TIP_NONE = 40165;
constexpr double kEffectMissing = -2147483648.0;

// The bid/ask statistics pane (mode 7): its split window's id, the frequency and chart-type commands, the title
// strings by market and frequency, its context menu and the frame commands its keys and menu send.
constexpr UINT kBidAskSplitId = 1;
constexpr UINT ID_BIDASK_FREQ_ONE_MINUTE = 8512;
constexpr UINT ID_BIDASK_FREQ_FIVE_MINUTES = 8513;
constexpr UINT ID_BIDASK_FREQ_EVERY_TICK = 8514;
constexpr UINT ID_BIDASK_TYPE_FIRST = 8515;
constexpr UINT ID_BIDASK_TYPE_LAST = 8524;
constexpr int kBidAskKeyMapKind = 5;
// The title's format (one text placeholder: the chart type) by market, then by frequency 105, 101, 115.
constexpr UINT IDS_BIDASK_TITLE_TSE = 40213;
constexpr UINT IDS_BIDASK_TITLE_OTC = 40216;
constexpr UINT IDS_BIDASK_TITLE_OTHER = 40219;
constexpr UINT IDS_BIDASK_TYPE_BEFORE_FIRST = 42029;
// The markets' names in the frame's tab, by their place in the statistics group.
constexpr UINT IDS_BIDASK_GROUP_FIRST = 43141;
constexpr UINT IDS_BIDASK_GROUP_SECOND = 43142;
constexpr UINT IDS_BIDASK_GROUP_THIRD = 43146;
// The context menu's captions: the frequencies, then the chart types (42030 + chart id).
constexpr UINT IDS_BIDASK_MENU_ONE_MINUTE = 40252;
constexpr UINT IDS_BIDASK_MENU_FIVE_MINUTES = 40253;
constexpr UINT IDS_BIDASK_MENU_EVERY_TICK = 40254;
constexpr UINT IDS_BIDASK_MENU_SETTINGS = 40255;

// The performance pane (mode 16): its chart's child id, and the K-bar frequency of its first frequency code (the
// codes 0 to 5 follow it: day, week, month, then their adjusted forms).
constexpr UINT kEffectPaneChartId = 9206;
// The performance pane's frequency commands (FreqType 0 to 5) and its preset ranges (RangeType 0 to 9).
constexpr UINT kCmdEffectFreqFirst = 8595;
constexpr UINT kCmdEffectFreqLast = 8600;
constexpr UINT kCmdEffectRangeFirst = 60026;
constexpr UINT kCmdEffectRangeLast = 60035;
// A preset range ends today: with a clock at 1970 or before there is no today to end at.
constexpr int kEffectEarliestYear = 1970;
constexpr int kEffectPaneFirstFreq = 8;

// The performance pane's date-range bar: its child id in the pane, its period button and range box, the caption,
// the period menu's items (the preset commands 60026 to 60035 take texts of their own numbers), the button's
// picture strip (16-pixel images, grey mask), the fonts' face and heights and the caption's colour.
constexpr UINT kPFTimeWndId = 9207;
constexpr UINT kPFTimePeriodButtonId = 60036;
constexpr UINT kPFTimeRangeEditId = 60065;
constexpr UINT IDS_PFTIME_CAPTION = 60037;
constexpr UINT kPFTimeButtonBitmap = 57;
constexpr int kPFTimeButtonImage = 0;
constexpr int kPFTimeButtonSize = 16;
constexpr COLORREF kPFTimeButtonMask = RGB(0xC0, 0xC0, 0xC0);
constexpr const char* kPFTimeFontFace = "Arial";
constexpr int kPFTimeRangeFontHeight = 14;
constexpr int kPFTimeCaptionFontHeight = 16;
constexpr int kPFTimeCaptionColor = 378;
// The widest range the box must hold, and the places of the bar's parts (pixels from its edges).
constexpr const char* kPFTimeWidestRange = "9999/99/99 - 9999/99/99";
constexpr int kPFTimeEdge = 4;
constexpr int kPFTimeEditPad = 6;
constexpr int kPFTimeInnerTop = 2;
constexpr int kPFTimeCaptionLeft = 24;
constexpr int kPFTimeCaptionTop = 3;
// The room beside the range and the caption that the pane gives the bar in its strip.
constexpr int kPFTimeExtraWidth = 38;
// The printed range box's frame.
constexpr COLORREF kPFEditFrameTopLeft = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kPFEditFrameBottomRight = RGB(0xFF, 0xFF, 0xFF);

// The performance pane's commands beyond the frequencies and ranges: the typed symbol joins (the pane's form of
// the pages' "add the typed symbol") or leaves the comparison, the chart's prices and the title line on or off.
constexpr UINT kCmdEffectAddCompare = ID_PANE_ADD_TYPED_TO_LIST;
constexpr UINT kCmdEffectRemoveCompare = 6134;
constexpr UINT kCmdEffectHidePrice = 60074;
constexpr UINT kCmdEffectDrawTitle = 60075;
// The rotation through the watch list (every CycleTime seconds).
constexpr UINT_PTR kEffectRotateTimer = 3;
constexpr int kEffectMsPerSecond = 1000;
// The pane's messages: already compared, six compared already, none to remove, not compared, the pane's own
// symbol, duplicates removed.
constexpr UINT IDS_EFFECT_ALREADY_COMPARED = 60060;
constexpr UINT IDS_EFFECT_SIX_COMPARED = 60061;
constexpr UINT IDS_EFFECT_NONE_TO_REMOVE = 60062;
constexpr UINT IDS_EFFECT_NOT_COMPARED = 60063;
constexpr UINT IDS_EFFECT_OWN_SYMBOL = 60064;
constexpr UINT IDS_EFFECT_DUPLICATES_REMOVED = 60071;
// The layout: the strip at the foot, the title's insets and its height against the digit font's (per cent, plus
// the room below).
constexpr int kEffectStripHeight = 20;
constexpr int kEffectTitleInsetX = 2;
constexpr int kEffectTitleInsetTop = 4;
constexpr int kEffectTitlePercent = 108;
constexpr int kEffectTitleExtra = 6;
// The title line: the labels of close, change, percent and the two volumes (60018 + the item's field), the units
// after the close by symbol type, its font kinds and what the printer's wider glyphs take more room by.
constexpr UINT IDS_EFFECT_TITLE_CLOSE = 60066;
constexpr UINT IDS_EFFECT_TITLE_CHANGE = 60067;
constexpr UINT IDS_EFFECT_TITLE_PERCENT = 60068;
constexpr UINT IDS_EFFECT_TITLE_VOLUME_BASE = 60018;
constexpr UINT IDS_EFFECT_UNIT_CURRENCY = 41055;
constexpr UINT IDS_EFFECT_UNIT_POINTS = 41056;
constexpr int kEffectTitleWordFont = 0;
constexpr int kEffectTitleDigitFont = 1;
constexpr double kEffectPrintWidthFactor = 1.1;
// The title's items by the quote field each shows.
constexpr int kEffectItemName = 2;
constexpr int kEffectItemDate = 47;
constexpr int kEffectItemClose = 48;
constexpr int kEffectItemChange = 78;
constexpr int kEffectItemPercent = 79;
constexpr int kEffectItemTradeVolume = 51;
constexpr int kEffectItemTotalVolume = 52;
// The title's colours beyond the colour set's common ones: unchanged values.
constexpr int kEffectColorUnchanged = 27;
// The triangle of the change is the font size and two (17 without settings).
constexpr int kEffectTriangleExtra = 2;
constexpr int kEffectTriangleDefault = 17;
// The status icon's font is two sizes below the settings'.
constexpr int kEffectStatusFontShrink = 2;
// The item of the symbol's menu on the title's name that adds it to a symbol list, and the buffers a reload of the
// keys clears and fills again.
constexpr UINT IDS_EFFECT_ADD_TO_LIST = 40031;
constexpr int kEffectReloadBuffers = 5;

// The bar-graph pane (mode 2): the side labels of its bars (orders, trades, ticks), its tips' formats (two values
// over fifteen minutes, averages over fifteen minutes, two values then and now, five values over fifteen minutes,
// five values then and now). The tick bars' labels and the bar menu's caption take numbers of their own: the
// warrant condition panel holds 40155 to 40157.
constexpr UINT IDS_BAR_LABEL_SELL_ORDERS = 40151;
constexpr UINT IDS_BAR_LABEL_BUY_ORDERS = 40152;
constexpr UINT IDS_BAR_LABEL_BUY = 40153;
constexpr UINT IDS_BAR_LABEL_SELL = 40154;
constexpr UINT IDS_BAR_LABEL_UP = 43134;
constexpr UINT IDS_BAR_LABEL_DOWN = 43135;
constexpr UINT IDS_BAR_MENU_BARS = 43136;
constexpr UINT IDS_BAR_TIP_INCREMENTS = 43127;
constexpr UINT IDS_BAR_TIP_SNAPSHOT = 43128;
constexpr UINT IDS_BAR_TIP_FIVE_INCREMENTS = 43131;
constexpr UINT IDS_BAR_TIP_FIVE_SNAPSHOT = 43132;
constexpr UINT IDS_BAR_TIP_AVERAGES = 43133;
// The bar-graph pane's layouts (titles beside the bars, titles above them), the room beside the widest title in
// characters, the bar menu's commands (one per offered bar, the first 61), the bars' colours and the tips' width
// and delay.
constexpr int kBarLayoutBeside = 101;
constexpr int kBarLayoutAbove = 100;
constexpr int kBarLayoutSpareChars = 22;
constexpr UINT kCmdBarToggleFirst = 8212;
constexpr UINT kCmdBarToggleLast = 8272;
constexpr int kBarColorFrame = 301;
constexpr int kBarColorEmpty = 302;
constexpr int kBarColorFiveFirst = 304;
constexpr int kBarColorFiveThird = 303;
constexpr int kBarColorFiveFifth = 305;
constexpr int kBarColorLabel = 27;
constexpr int kBarTipMaxWidth = 500;
constexpr int kBarTextFont = 0;

// The option chain's call/put contract window: its rows' titles, the calculator's fields of rows 0 to 6, the
// contract's own fields (its last price, the underlying's too, and the theoretical price and implied volatility
// as the quote library gives them), the underlying's historical volatility (a fraction a year; the calculator
// takes it in %, and implies one from the contract's price without it), the information kinds that change the
// values, its two fonts (height, width, faces) and its colours (the colour set's background and text; the
// text's without a colour set).
constexpr UINT IDS_OPT_CONTRACT_DELTA = 39267;
constexpr UINT IDS_OPT_CONTRACT_GAMMA = 39268;
constexpr UINT IDS_OPT_CONTRACT_VEGA = 39269;
constexpr UINT IDS_OPT_CONTRACT_THETA = 39270;
constexpr UINT IDS_OPT_CONTRACT_RHO = 39274;
constexpr UINT IDS_OPT_CONTRACT_IMPLIED = 39272;
constexpr UINT IDS_OPT_CONTRACT_THEORETICAL = 39273;
constexpr UINT IDS_OPT_CONTRACT_LESS_THEORETICAL = 39280;
constexpr UINT IDS_OPT_CONTRACT_QUOTED_THEORETICAL = 39281;
constexpr UINT IDS_OPT_CONTRACT_QUOTED_IMPLIED = 39278;
constexpr int kOptContractDelta = kCalcDelta;
constexpr int kOptContractGamma = kCalcGamma;
constexpr int kOptContractVega = kCalcVega;
constexpr int kOptContractTheta = kCalcTheta;
constexpr int kOptContractImplied = kCalcImpliedVol;
constexpr int kOptContractTheoretical = kCalcTheoretical;
constexpr int kOptContractRho = kCalcRho;
constexpr int kOptContractLastPrice = kFieldLast;
constexpr int kOptContractQuotedTheoretical = kOptTheoretical;
constexpr int kOptContractQuotedImplied = kOptImpliedVol;
constexpr int kOptContractUnderlyingVolatility = kFieldHistVolatility;
constexpr double kOptContractPercent = 100.0;
constexpr unsigned short kOptContractInfoKindFirst = 14;
constexpr unsigned short kOptContractInfoKindLast = 15;
constexpr int kOptContractFontHeight = 20;
constexpr int kOptContractFontWidth = 10;
constexpr const char* kOptContractTitleFace = "標楷體";
constexpr const char* kOptContractValueFace = "新細明體";
constexpr int kOptContractClrBackground = 20;
constexpr int kOptContractClrText = 21;
constexpr COLORREF kOptContractDefaultText = 0xFF0000;

// The option chain's call and put boards: the list type that takes no first symbol from a watch list and the
// one-place layout (the frame's commands they pass to the main frame are the tick modules', TickModuleConstants.h).
constexpr int kOptBoardListType = 5;
constexpr int kOptBoardLayout = 1;
